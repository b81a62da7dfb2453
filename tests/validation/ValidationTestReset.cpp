// Puts the validation seams back before every test.
#include "../support/TestSupport.h"

#include "core/ValidationHooks.h"
#include "validation/VError01.h"
#include "validation/ValidationServices.h"

namespace ValidationTestResetUnit {

const qarn::test::Registrar Reset([] {
    PrefillSegmentHooks() = TPrefillSegmentHooks();
    ValidationServices() = TValidationServices();
    ValidationHooks() = TValidationHooks();
});

} // namespace ValidationTestResetUnit
