// The deductions of the main return.
#include "model/QarnSection.h"

namespace QarnDataDeductionsUnit {

// The whole section is a table that the standard load reads, with no code of its own. Amounts
// treat the entered-zero marker as 0, and the expense type codes are plain text beside their
// amounts. SubTotalLoss has no field but refers to SubTotal by name, so the two must be renamed
// together.
const TValueDesc DeductionsValues[] = {
    vDouble("SubTotal", 127, soMarkerAsZero),
    vLossSign("SubTotalLoss", "SubTotal"),
    vDouble("TotalSupplementDeductions", 94, soMarkerAsZero),
    vDouble("TotalDeductions", 95, soMarkerAsZero),
    vDouble("WorkRelatedCarExpenses", 81, soMarkerAsZero),
    vString("WorkRelatedCarExpensesType", 82),
    vDouble("WorkRelatedTravelExpenses", 83, soMarkerAsZero),
    vDouble("WorkRelatedClothingExpenses", 84, soMarkerAsZero),
    vString("WorkRelatedClothingExpensesType", 85),
    vDouble("WorkRelatedSelfEducationExpenses", 86, soMarkerAsZero),
    vString("WorkRelatedSelfEducationExpensesType", 87),
    vDouble("OtherWorkRelatedExpenses", 88, soMarkerAsZero),
    vDouble("LowValuePoolDeduction", 1334, soMarkerAsZero),
    vDouble("InterestDividendDeductions", 89, soMarkerAsZero),
    vDouble("DividendDeductions", 2686, soMarkerAsZero),
    vDouble("GiftsDonations", 90, soMarkerAsZero),
    vDouble("DeductibleAmountUPP", 92, soMarkerAsZero),
    vDouble("CostTaxAffairs", 93, soMarkerAsZero),
};
// There is no step after the load; a value worked out from others would need one in the last slot.
const TClassDesc Deductions = {
    "TDeductions", TShape::Section, DeductionsValues, CountOf(DeductionsValues), nullptr, {}, {StandardLoad}, nullptr};

} // namespace QarnDataDeductionsUnit

QARN_REGISTER_MODEL_CLASS(QarnDataDeductionsUnit::Deductions);
