// Page 41: the introduction for screen-reader users; Next is the host's.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace wel_41Unit {

// The text tells the user that Tab goes from text to text, so three labels give three stops;
// merged into one they would be read as a single long passage. The wording also describes how
// other pages behave, such as their closing buttons and tables that announce themselves, and has
// to follow when that changes.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "<bold>Welcome to <@qarn></bold>\nThis introduction explains how to move around the program with a "
             "screen reader."},
    {.kind = TCtl::Text,
     .name = "lblMoving",
     .text = "Press Tab to move to the next text or control on a page, and Shift and Tab to move back. Each page "
             "ends with its buttons, such as Back, Next, Yes and No."},
    {.kind = TCtl::Text,
     .name = "lblScreenTypes",
     .text = "Most pages ask one question to answer with Yes or No. Others hold fields to fill in, or a table "
             "of rows that you can add to. A table announces itself when you enter it."},
};

} // namespace wel_41Unit

class TWelcome41 : public TQuestionScreen {
public:
    explicit TWelcome41(QWidget* owner) : TQuestionScreen(owner) { BuildForm(wel_41Unit::Controls); }
};

QARN_REGISTER_SCREEN(wel_41, TWelcome41)
