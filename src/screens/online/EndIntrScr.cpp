// Page 8001: the end of the interview, before the tax estimate.
#include "screens/common/QuestionScreen.h"

#include "Morvik/TaxButton.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace EndIntrScrUnit {

// A page code is the question number times 100 plus the screen number: 8101 is question 81, screen
// 1.
constexpr int EstimatePage = 8101;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "Select <T1>Next<.> for an estimate of your tax based on what you entered in the interview.\n"
             "The validation section follows: any errors it finds must be corrected.\n"
             "Then you can lodge your tax return online.\n"
             "Keep a copy of your tax return for your records."},
    {.kind = TCtl::Text,
     .name = "TextLbl2",
     .text = "If you want to finish later, you can <T1>close Qarn<.> now and come back to this same place.",
     .box = tlkAttention},
};

} // namespace EndIntrScrUnit

// The page holds no state; it hides the help button and sends the user on to the estimate.
class TEndIntrScr : public TQuestionScreen {
public:
    explicit TEndIntrScr(QWidget* owner) : TQuestionScreen(owner) { BuildForm(EndIntrScrUnit::Controls); }

    void FormShow(QObject*)
    {
        // The screen may have no host, and the host may have no help button, so both are tested
        // before the button is hidden.
        if (TInterviewForm* host = Host(); host && host->btnHelp)
            host->btnHelp->hide();
        SetYesNoHandler(&TEndIntrScr::UserYesNo);
    }

    // The sender is not examined: whichever answer reaches this handler leads to the estimate
    // page.
    void UserYesNo(QObject*) { SetTarget(EndIntrScrUnit::EstimatePage); }
};

QARN_REGISTER_SCREEN(EndIntrScr, TEndIntrScr, QARN_SCREEN_HANDLER(TEndIntrScr, FormShow),
                     QARN_SCREEN_HANDLER(TEndIntrScr, UserYesNo))
