// Every calculation test starts without the capital gains and income-screen routines
// that a test may have installed as doubles.
#include "calc/CalcNeighbourHooks.h"
#include "../support/TestSupport.h"

namespace CalcNeighbourHooksResetUnit {

const qarn::test::Registrar reset([] { CalcNeighbourHooks() = TCalcNeighbourHooks(); });

} // namespace CalcNeighbourHooksResetUnit
