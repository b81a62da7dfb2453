// Every capital gains test starts with the seams of the core and the calculation empty.
#include "calc/CalcNeighbourHooks.h"
#include "cgt/CGTChoiceTable.h"
#include "core/CGTHooks.h"
#include "../support/TestSupport.h"

namespace CGTHooksResetUnit {

const qarn::test::Registrar reset([] {
    CalcNeighbourHooks() = TCalcNeighbourHooks();
    CGTHooks() = TCGTHooks();
    ChoiceTableCalcs() = TChoiceTableCalcs();
});

} // namespace CGTHooksResetUnit
