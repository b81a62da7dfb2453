// Foreign source income, the foreign tax credits and the question on assets held
// outside Australia.
#include "core/FieldCatalogue.h"
#include "model/QarnSection.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"

namespace QarnDataForeignSourceIncomeUnit {

// The credits as a text; an entered zero shows as 0.00. The printed form reads the
// value under its own tag, whatever the map says.
void TaxCredits(TQarnSection&, TQarnField& value, const TZltTagMap*)
{
    const double credits = GetFieldVal(ForeignIncomeTaxOffsetField);
    if (IsNotNULL(ForeignIncomeTaxOffsetField) && (credits >= EnteredZero || credits < 0))
        static_cast<TQarnStringField&>(value).SetValue(FormatFloat(QStringLiteral("0.00"), credits));
    else
        value.Clear();
    value.SetZLTTag(QStringLiteral("AWJ"));
}

const TValueDesc ForeignIncomeValues[] = {
    vDouble("AssessableIncome", 970, soMarkerAsZero),
    vDouble("NetForeignEmploymentIncome", 2699, soMarkerAsZero),
    vLossSign("NetForeignEmploymentIncomeType", "NetForeignEmploymentIncome"),
    vDouble("NetForeignEmploymentIncomePaySumm", 2700, soMarkerAsZero),
    vLossSign("NetForeignEmploymentIncomePaySummType", "NetForeignEmploymentIncomePaySumm"),
    vDouble("NetEmploymentPensionIncome", 2705, soMarkerAsZero),
    vLossSign("NetEmploymentPensionIncomeType", "NetEmploymentPensionIncome"),
    vDouble("NetPensionWithUndeductedPurchasePrice", 189, soMarkerAsZero),
    vLossSign("NetPensionWithUndeductedPurchasePriceType", "NetPensionWithUndeductedPurchasePrice"),
    vDouble("NetRent", 2608, soMarkerAsZero),
    vLossSign("NetRentType", "NetRent"),
    vDouble("OtherNetIncome", 190, soMarkerAsZero),
    vLossSign("OtherNetIncomeType", "OtherNetIncome"),
    vDouble("AustralianFrankingCredits", 2006, soMarkerAsZero),
    vDouble("ExemptEmploymentIncome", 191, soMarkerAsZero),
    vComputed(TValueKind::String, "TaxCredits", TaxCredits),
    vCheckTrueFalse("OwnAssetsOutsideAusYes", 194),
    vCheckTrueFalse("OwnAssetsOutsideAusNo", 193),
};
const TClassDesc ForeignIncome = {"TForeignIncome", TShape::Section, ForeignIncomeValues, CountOf(ForeignIncomeValues),
    nullptr, {}, {StandardLoad}, nullptr};

} // namespace QarnDataForeignSourceIncomeUnit

QARN_REGISTER_MODEL_CLASS(QarnDataForeignSourceIncomeUnit::ForeignIncome);
