// Page 8002: the end of the interview for a user who chose "To lodgment" on the
// progressive summary.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace PrelodgUnit {

constexpr int EstimatePage = 8101;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "You chose <T1>To lodgment<.> on the progressive tax return summary: your tax return is complete."},
    {.kind = TCtl::Text,
     .name = "TextLbl2",
     .text = "If you are not sure that you have answered every item that applies to you, select <T1>Back<.> to "
             "return to the summary.",
     .box = tlkAttention},
    {.kind = TCtl::Text,
     .name = "TextLbl3",
     .text = "Select <T1>Next<.> for an estimate of your tax.\n"
             "The validation section follows: any errors it finds must be corrected.\n"
             "After that you can lodge your tax return online.\n"
             "Keep a copy of your tax return for your records."},
};

} // namespace PrelodgUnit

class TPrelodg : public TQuestionScreen {
public:
    explicit TPrelodg(QWidget* owner) : TQuestionScreen(owner) { BuildForm(PrelodgUnit::Controls); }

    void UserYesNo(QObject*) { SetTarget(PrelodgUnit::EstimatePage); }
};

QARN_REGISTER_SCREEN(Prelodg, TPrelodg, QARN_SCREEN_HANDLER(TPrelodg, UserYesNo))
