// The deductions of the supplementary section.
#include "model/QarnSection.h"

namespace QarnDataSupplementDeductionsUnit {

// Ties the published deduction values to their field numbers in one table, which StandardLoad
// works from, so no loading code is needed here; amounts are doubles, names and account details
// strings.
const TValueDesc SupplementDeductionsValues[] = {
    vDouble("TotalSupplementDeductions", 94, soMarkerAsZero),
    vDouble("UndeductedPurchaseOfForeignPensionAnnuity", 211, soMarkerAsZero),
    vString("SuperFundName", 212),
    vString("SuperAccountNumber", 213),
    vDouble("SuperDeduction", 214, soMarkerAsZero),
    vString("SuperABN", 1437),
    vString("SuperTFN", 1467),
    vDouble("ProjectPool", 1304, soMarkerAsZero),
    vString("OtherDeductionsDesciption", 215),
    vDouble("ElectionExpenses", 216, soMarkerAsZero),
    vDouble("OtherDeductions", 217, soMarkerAsZero),
};
// StandardLoad fills the first load slot only; RunLoad throws for operations whose slot is null.
const TClassDesc SupplementDeductions = {"TSupplementDeductions", TShape::Section, SupplementDeductionsValues,
    CountOf(SupplementDeductionsValues), nullptr, {}, {StandardLoad}, nullptr};

} // namespace QarnDataSupplementDeductionsUnit

QARN_REGISTER_MODEL_CLASS(QarnDataSupplementDeductionsUnit::SupplementDeductions);
