// Puts the menus' global state back before every test of this binary.
#include "../support/TestSupport.h"

#include "core/Globals.h"
#include "core/InterviewPosition.h"
#include "shell/MenuHooks.h"
#include "shell/UIMenu.h"

namespace MenuTestResetUnit {

const qarn::test::Registrar reset([] {
    MenuHostHooks() = TMenuHostHooks();
    // The model reads the recent-file list when it is made: each test makes its own.
    ReleaseMainMenuModel();
    Global::SetQuestionAndScreen(0, 0);
    CGTModuleActive = false;
    VisionImpairedActive = false;
});

} // namespace MenuTestResetUnit
