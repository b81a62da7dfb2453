// Page 6106: the spouse's income is too high for the spouse contributions offset.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace Qnr6_05Unit {

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblInfo",
     .text = "As the sum of your spouse's assessable income, total reportable fringe benefits amounts and reportable "
             "employer superannuation contributions is $13,800 or more, you are not eligible for this tax offset."},
};

} // namespace Qnr6_05Unit

class TQr6_05 : public TQuestionScreen {
public:
    explicit TQr6_05(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qnr6_05Unit::Controls); }

    // The sender is ignored, so each call sets the same target, NextQuestion, whichever control
    // made it. Nothing is read, stored or cleared here; a page that must tell Next from another
    // button has to test the sender with IsNext.
    void UserYesNo(QObject*) { SetTarget(NextQuestion); }
};

QARN_REGISTER_SCREEN(Qnr6_05, TQr6_05, QARN_SCREEN_HANDLER(TQr6_05, UserYesNo))
