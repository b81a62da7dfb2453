// The income test amounts of the return.
#include "model/QarnSection.h"

namespace QarnDataIncomeTestsUnit {

// All rows treat the marker as zero; NetFinInvestmentLoss alone adds soEvenIfNull, so keep that
// flag when the rows are edited.
const TValueDesc IncomeTestsValues[] = {
    vDouble("FringeBenefits", 126, soMarkerAsZero),
    vDouble("EmployerSuperContributions", 2680, soMarkerAsZero),
    vDouble("TaxFreeGovtPension", 2681, soMarkerAsZero),
    vDouble("TargetForeignIncomeAmt", 2682, soMarkerAsZero),
    vDouble("NetFinInvestmentLoss", 2683, soMarkerAsZero | soEvenIfNull),
    vDouble("NetRentalPropertyLoss", 2684, soMarkerAsZero),
    vDouble("ChildSupportPaidAmt", 2685, soMarkerAsZero),
};
// StandardLoad does the loading from the table, so a new amount needs only a row above.
const TClassDesc IncomeTests = {"TIncomeTests", TShape::Section, IncomeTestsValues, CountOf(IncomeTestsValues),
                                nullptr, {}, {StandardLoad}, nullptr};

} // namespace QarnDataIncomeTestsUnit

QARN_REGISTER_MODEL_CLASS(QarnDataIncomeTestsUnit::IncomeTests);
