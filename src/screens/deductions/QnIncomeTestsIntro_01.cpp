// Page 3101: the overview of the income tests section: how to move through it. Next
// goes to IT1.
#include "screens/common/QuestionScreen.h"
#include "screens/common/ScreenConventions.h"

#include "Morvik/TaxButton.h"
#include "shell/InterviewForm.h"
#include "shell/NavigationAction.h"
#include "shell/ScreenClasses.h"

namespace QnIncomeTestsIntro_01Unit {

// Section 2 is what a vision-impaired user reads: the buttons and the menu, no navigator.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblMoving",
     .text = "<s1><bold>Moving through the income tests</bold>\n"
             "<s1>You can move through this section in three ways:\n"
             "<s1><*>answer each question with <bold>Yes</bold> or <bold>No</bold>, and select <bold>Next</bold> "
             "when you have finished a screen\n"
             "<s1><*>choose an item from the <bold>Income tests</bold> menu\n"
             "<s1><*>select an item in the navigator on the left of the screen.\n"
             "<s2><bold>Moving through the income tests</bold>\n"
             "<s2>Answer each question with the <bold>Yes</bold> or <bold>No</bold> button, and select the "
             "<bold>Next</bold> button when you have finished a screen. You can also choose an item from the "
             "<bold>Income tests</bold> menu."},
    {.kind = TCtl::Text,
     .name = "lblWhy",
     .text = "<s999>The agency uses these amounts, besides your taxable income, to work out whether you can "
             "get some offsets and rebates and whether you pay the Medicare levy surcharge. Every item must be "
             "answered before you lodge; Qarn works out IT5 and IT6 for you."},
};

} // namespace QnIncomeTestsIntro_01Unit

// A static page with no answers to store: the constructor builds the texts, ChildFormCreate picks
// the wording for the reader, and FormShow connects the interview buttons. The one way on from
// here that this class handles is InterviewButtonClick.
class TQIncomeTestsIntro_01 : public TQuestionScreen {
public:
    explicit TQIncomeTestsIntro_01(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(QnIncomeTestsIntro_01Unit::Controls);
    }

    // The controls must already be built, because this works on the texts in place. The s1 and s2
    // passages say the same thing for different readers, so a change to one needs the matching
    // change in the other.
    void ChildFormCreate(QObject*) { ShowSecondTextsWhenVisionImpaired(*this); }

    void FormShow(QObject*)
    {
        // Both the host and its Help button may be null, so each is tested before the button is
        // hidden.
        if (TInterviewForm* host = Host(); host && host->btnHelp)
            host->btnHelp->hide();
        // InterviewButtonClick is not in the registration list below, so this call is what
        // connects it to the interview buttons.
        SetYesNoHandler(&TQIncomeTestsIntro_01::InterviewButtonClick);
    }

    // The sender is ignored, so whichever button calls this leads to IT1.
    void InterviewButtonClick(QObject*) { GoToIT1(); }
};

QARN_REGISTER_SCREEN(QnIncomeTestsIntro_01, TQIncomeTestsIntro_01,
                     QARN_SCREEN_HANDLER(TQIncomeTestsIntro_01, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQIncomeTestsIntro_01, FormShow))
