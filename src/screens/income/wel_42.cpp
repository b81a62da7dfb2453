// Page 42: keyboard shortcuts for screen-reader users; Next offers the guide first.
#include "screens/common/QuestionScreen.h"

#include "shell/FirstRunPrompt.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace wel_42Unit {

constexpr int GuidePage = 5;
constexpr int UpdatesPage = 51;

// Each shortcut is one line opened by its own marker, so a new key needs both the marker and the
// line break before it.
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblShortcuts", .text = "<bold>Keyboard shortcuts</bold>"},
    {.kind = TCtl::Text,
     .name = "lblKeys",
     .text = "<*>F9 lists the shortcuts of the page you are on.\n<*>F1 opens the help for the page.\n<*>F6 "
             "takes you out of a table to the next control.\n<*>Alt opens the menu bar; the arrow keys move "
             "through its menus."},
};

} // namespace wel_42Unit

class TWelcome42 : public TQuestionScreen {
public:
    explicit TWelcome42(QWidget* owner) : TQuestionScreen(owner) { BuildForm(wel_42Unit::Controls); }

    // Acts on Next only, not on a navigator selection.
    void UserYesNo(QObject* sender)
    {
        using namespace wel_42Unit;
        // Without this test a navigator selection would raise the prompt too, and its target would
        // be replaced by page 5 or 51.
        if (!IsNext(sender))
            return;
        // Uses the top-level window, not the page. A window at x 100, y 50, 800 wide and 600 high
        // has its centre at x 499, y 349.
        const QRect main = Host()->window()->geometry();
        // The vertical position is passed first. The prompt must come before GuideAnswer is read
        // below.
        TFirstTimePopUp::FirstTimeUsingQarnPopUp(main.center().y(), main.center().x());
        SetTarget(TFirstTimePopUp::GuideAnswer() ? GuidePage : UpdatesPage);
    }
};

QARN_REGISTER_SCREEN(wel_42, TWelcome42, QARN_SCREEN_HANDLER(TWelcome42, UserYesNo))
