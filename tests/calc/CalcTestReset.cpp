// Every calculation test starts with an empty field store and the estimate's working
// values as a new run finds them.
#include "calc/Calculat.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"
#include "../support/TestSupport.h"

namespace CalcTestResetUnit {

const qarn::test::Registrar reset([] {
    CreateFields();
    FreeFields(true);
    DataChanged = false;
    OpenWorksheetKind = 0;
    OpenWorksheetNo = 0;
    InstallWorksheetCollections(nullptr);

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
