// Page 7807: A3, another joint income group. While a group worksheet awaits review the
// user must look at the groups again: No is disabled.
#include "screens/common/QuestionScreen.h"

#include "calc/uCalcSCCIncomeTests.h"
#include "screens/deductions/SuperCoItem.h"
#include "Morvik/TaxButton.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace QnSuperCoContribution_08Unit {

// The attention text is built along with the question, and FormShow decides whether it is visible.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblAttention",
     .text = "All joint income groups must be reviewed, click yes to view all joint income groups listed in the "
             "existing navigator box",
     .box = tlkAttention},
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Were you in another <C12;J1489>joint income group<.;T1> in <@IncomeYear>?<.>"},
};

} // namespace QnSuperCoContribution_08Unit

// FormShow reads the review state and sets both the notice and the No button from it, so the two
// cannot disagree. UserYesNo then chooses between returning to the joint groups and going on to
// solely earned income.
class TQSuperCoContribution_08 : public TQuestionScreen {
public:
    explicit TQSuperCoContribution_08(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(QnSuperCoContribution_08Unit::Controls);
    }

    void FormShow(QObject*)
    {
        // Read afresh at each showing. The button is set both ways, so No becomes available again
        // once IsReviewed returns true.
        const bool reviewed = TSuperCoContributionsCalc::IsReviewed();
        Control<TTextLbl>("lblAttention")->setVisible(!reviewed);
        if (TInterviewForm* host = Host(); host && host->btnNo)
            host->btnNo->setEnabled(reviewed);
    }

    void UserYesNo(QObject* sender)
    {
        // Yes leads to the joint income page, No to the solely earned page.
        RouteYesNo(sender, SuperCoItem::JointIncomePage, SuperCoItem::SolelyEarnedPage);
    }
};

QARN_REGISTER_SCREEN(QnSuperCoContribution_08, TQSuperCoContribution_08,
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_08, FormShow),
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_08, UserYesNo))
