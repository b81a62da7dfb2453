// Page 1803: no partnership income, so straight on to the activity details.
#include "screens/common/QuestionScreen.h"
#include "screens/income/DeferredLoss.h"

#include "shell/ScreenClasses.h"

namespace qnDNCBL_05Unit {
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "As you have shown nothing at item 13, no partnership information is needed.\n"
             "Select Next to give the details of your sole trader activities."},
};
} // namespace qnDNCBL_05Unit

// Needs no input: the form is a single block of text, and its one handler sends the user to
// DeferredLoss::EntryPage, the page TQDNCBL_14 also opens when there is a further activity.
class TQDNCBL_05 : public TQuestionScreen {
public:
    explicit TQDNCBL_05(QWidget* owner) : TQuestionScreen(owner) { BuildForm(qnDNCBL_05Unit::Controls); }
    // The sender is left unnamed because there is no answer to tell apart; the target is the same
    // whatever raised the handler.
    void UserYesNo(QObject*) { SetTarget(DeferredLoss::EntryPage); }
};

QARN_REGISTER_SCREEN(qnDNCBL_05, TQDNCBL_05, QARN_SCREEN_HANDLER(TQDNCBL_05, UserYesNo))
