// Every calculation test starts with the estimate's working values as a new run finds
// them (the field store is emptied by the shared test support).
#include "calc/Calculat.h"
#include "../support/TestSupport.h"

namespace CalcTestResetUnit {

const qarn::test::Registrar reset([] {
    TaxableIncomeToTax = 0;
    TaxOnIncome = 0;
    TaxFreeThreshold = 0;
    ResidentFlag = false;
    MinorFlag = false;
    SeniorFlag = false;
    SpouseSeniorFlag = false;
    PensionerFlag = false;
    ZeroRateLumpSums = 0;
    ApportionableDeductions = 0;
});

} // namespace CalcTestResetUnit
