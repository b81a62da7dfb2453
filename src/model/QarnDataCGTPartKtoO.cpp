// Parts K to O of the full capital gains schedule: rollovers and the earnout of worksheet
// 469.
#include "model/CGTScheduleLoad.h"
#include "model/QarnSection.h"

#include "core/FieldStore.h"

namespace QarnDataCGTPartKtoOUnit {

// 1 for a buyer, 2 for a seller, 0 for neither; the buyer's box wins.
void EarnoutBuyerOrSeller(TQarnSection&, TQarnField& value, const TZltTagMap*)
{
    // The boxes are tested in order, so with both ticked the result is "1" and 1181 is not looked
    // at. The result is text, which fits the String kind given in the table below.
    static_cast<TQarnStringField&>(value).SetValue(FieldChecked(1180)   ? QStringLiteral("1")
                                                   : FieldChecked(1181) ? QStringLiteral("2")
                                                                        : QStringLiteral("0"));
}

// Boxes, amounts and texts each have their own reader. The earnout values from 1183 on are read as
// text, the proceeds and the gain or loss included. Boxes 1180 and 1181 have no entries of their
// own, since EarnoutBuyerOrSeller merges them into one value. Some of these numbers, such as 1151,
// mean something else in other capital gains worksheets.
const TValueDesc CGTPartKtoOValues[] = {
    vCheckMinus1("RolloverChosen", 1136),
    wAmount("OriginalInterestsCB", 1137),
    wAmount("ReplacementInterests", 1138),
    wAmount("CashOtherConsiderations", 1139),
    vCheckMinus1("AcquiringEntity", 1140),
    wAmount("NumberOriginalEntities", 1142),
    wAmount("TaxpayerTFN", 1143),
    wAmount("NumberOfShares", 1144),
    wAmount("NumberOfOptionsRights", 1145),
    wAmount("AmountOfConsiderations", 1146),
    wAmount("FirstElementCBInterests", 1147),
    vCheckMinus1("JointChoiceRollover", 1148),
    wAmount("CBStakeholderInterests", 1150),
    vCheckMinus1("EmployeeShareScheme", 1151),
    vCheckMinus1("SameMajorityPreCGTAssets", 1153),
    wText("EarnoutYearsTotal", 1183),
    wText("CurrentEarnoutYear", 1184),
    vComputed(TValueKind::String, "EarnoutBuyerOrSeller", EarnoutBuyerOrSeller),
    wText("EarnoutCapitalProceeds", 1185),
    wText("EarnoutCapitalGainOrLoss", 1186),
    wText("EarnoutCapitalLossMarker", 1187),
};
// Uses the same loader as parts H to J, so both sections depend on how it selects its records.
const TClassDesc CGTPartKtoO = {"TCGTPartKtoO", TShape::Section, CGTPartKtoOValues, CountOf(CGTPartKtoOValues),
                                nullptr, {}, {LoadCGTScheduleHToO}, nullptr};

} // namespace QarnDataCGTPartKtoOUnit

QARN_REGISTER_MODEL_CLASS(QarnDataCGTPartKtoOUnit::CGTPartKtoO);
