// Puts the core's global state back before every test: an empty field store, no
// worksheet open, no seams installed.
#include "TestSupport.h"

#include "core/CalcHooks.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/InterviewShortcuts.h"
#include "core/PrefillResponses.h"
#include "core/ReviewLabels.h"
#include "core/ReviewManager.h"
#include "core/WorksheetStore.h"

namespace qarn::test {

void ResetCoreState()
{
    CreateFields();
    FreeFields(true);
    DataChanged = false;
    OpenWorksheetKind = 0;
    OpenWorksheetNo = 0;
    InstallWorksheetCollections(nullptr);
    CalcHooks() = TCalcHooks();
    TReviewManager::Initialise();
    ClearRolloverReviewLblLst();
    ReturnStateHooks() = TReturnStateHooks();
    VariableDisplayHooks() = TVariableDisplayHooks();
    PrefillResponseHooks() = TPrefillResponseHooks();
    HelpDeskMode = false;
    ShowSystemParams = false;
}

} // namespace qarn::test
