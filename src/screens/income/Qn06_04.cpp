// Page 1004: another superannuation income stream goes on a worksheet of its own.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace Qn06_04Unit {

// Closes the loop over superannuation income streams: Yes returns to the worksheet page, No moves
// on to annuities, and nothing is stored or cleared.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Did you receive another superannuation income stream payment?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblNote",
     .text = "Each PAYG payment summary \u2013 superannuation income stream you received requires a separate "
             "worksheet."},
};

} // namespace Qn06_04Unit

class TQ06_04 : public TQuestionScreen {
public:
    explicit TQ06_04(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn06_04Unit::Controls); }

    // The Yes page comes first, then the No page; page 1002 uses the same two numbers.
    void UserYesNo(QObject* sender) { RouteYesNo(sender, 1003, 1005); }
};

QARN_REGISTER_SCREEN(Qn06_04, TQ06_04, QARN_SCREEN_HANDLER(TQ06_04, UserYesNo))
