// The tax offsets of the supplementary section, the family trust distribution tax and
// the early payment interest credit. OffsetNetMedicalExpensesValidNo is never loaded:
// when the printed No box should carry a cross is not settled.
#include "model/QarnSection.h"

namespace QarnDataSupplementOffsetsAdjustmentsCreditsUnit {

const TValueDesc SupplementOffsetsValues[] = {
    vDouble("TotalSupplementTaxOffsets", 111, soMarkerAsZero),
    vDouble("SuperContributionsPaid", 218, soMarkerAsZero),
    vDouble("SuperTaxOffsets", 219, soMarkerAsZero),
    vDouble("ZoneOverseasForces", 220, soMarkerAsZero),
    vFixed("OffsetPercentageRateOfClaim", "20"),
    vDouble("OffsetNetMedicalExpenses", 221, soMarkerAsZero),
    vDouble("Parent", 222, soMarkerAsZero),
    vDouble("Landcare", 955, soMarkerAsZero),
    vDouble("Other", 223, soMarkerAsZero),
    vString("OtherType", 224),
    vDouble("OtherRefundableAmount", 2897, soMarkerAsZero),
    vString("OtherRefundableCode", 2898),
    vCheckTrueFalse("OffsetNetMedicalExpensesValidYes", 2999),
    vNotLoaded(TValueKind::String, "OffsetNetMedicalExpensesValidNo"),
};
const TClassDesc SupplementOffsets = {"TSupplementOffsets", TShape::Section, SupplementOffsetsValues,
    CountOf(SupplementOffsetsValues), nullptr, {}, {StandardLoad}, nullptr};

const TValueDesc AdjustmentsAndCreditValues[] = {
    vDouble("FamilyTrustDistributionTaxPaid", 107, soMarkerAsZero),
    vDouble("CreditForInterestOnTaxPaid", 226),
};
const TClassDesc AdjustmentsAndCredit = {"TAdjustmentsAndCredit", TShape::Section, AdjustmentsAndCreditValues,
    CountOf(AdjustmentsAndCreditValues), nullptr, {}, {StandardLoad}, nullptr};

} // namespace QarnDataSupplementOffsetsAdjustmentsCreditsUnit

QARN_REGISTER_MODEL_CLASS(QarnDataSupplementOffsetsAdjustmentsCreditsUnit::SupplementOffsets);
QARN_REGISTER_MODEL_CLASS(QarnDataSupplementOffsetsAdjustmentsCreditsUnit::AdjustmentsAndCredit);
