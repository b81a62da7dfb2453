// Parts E to G of the capital gains schedule: the earnout arrangement, the small business
// exemption and the disregarded gains.
#include "model/CGTScheduleLoad.h"
#include "model/QarnSection.h"

#include "core/FieldStore.h"

namespace QarnDataCGTPartEtoGUnit {

// "-1" when neither earnout box is ticked.
void NoEarnout(TQarnSection&, TQarnField& value, const TZltTagMap*)
{
    static_cast<TQarnStringField&>(value).SetValue(!FieldChecked(1101) && !FieldChecked(1102) ? QStringLiteral("-1")
                                                                                               : QStringLiteral("0"));
}

const TValueDesc CGTPartEtoGValues[] = {
    vCheckMinus1("YesBuyer", 1101),
    vCheckMinus1("YesSeller", 1102),
    vComputed(TValueKind::String, "No", NoEarnout),
    wAmount("YearsArrangementRun", 1104),
    wAmount("YearArrangement", 1105),
    wAmount("CapitalProceeds", 1106),
    wAmount("CapitalGainLoss", 1107),
    wString("Loss", 1108),
    wAmount("SmallBusinessExempt", 742),
    wAmount("CapitalGainsDisregardedForeignResident", 744),
    wAmount("CapitalGainsDisregardedRollover", 745),
    wAmount("CapitalGainsDisregardedInterCompanyAssets", 746),
    wAmount("CapitalGainsDisregardedDemerging", 747),
    wString("Code", 743),
};
const TClassDesc CGTPartEtoG = {"TCGTPartEtoG", TShape::Section, CGTPartEtoGValues, CountOf(CGTPartEtoGValues),
                                nullptr, {}, {LoadCGTScheduleAToG}, nullptr};

} // namespace QarnDataCGTPartEtoGUnit

QARN_REGISTER_MODEL_CLASS(QarnDataCGTPartEtoGUnit::CGTPartEtoG);
