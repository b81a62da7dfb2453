// Page 6801: the overview of the other items section; Next opens A1 (which the host
// turns into its later page for a taxpayer of 18 or more). A vision-impaired user reads
// the second texts, which leave out the navigator.
#include "screens/common/QuestionScreen.h"
#include "screens/common/ScreenConventions.h"

#include "core/InterviewShortcuts.h"
#include "shell/ScreenClasses.h"

namespace QnOthOvr_01Unit {

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblMoving",
     .text = "<s1>This section holds the details of other items you may need to complete.\n"
             "<s1>You can move through this section in three ways:\n"
             "<s1><*>answer each question with <bold>Yes</bold> or <bold>No</bold>, and select <bold>Next</bold> "
             "when you have finished a screen\n"
             "<s1><*>choose <bold>Other items</bold> from the Menu bar, then the item\n"
             "<s1><*>select an item in the Navigator on the left of the screen.\n"
             "<s1>To see the items you have entered, choose <bold>Other items summary</bold> from the Menu bar or "
             "the Navigator. To see what Qarn has written to your tax return, choose <bold>View</bold>, then "
             "<bold>Tax return view</bold>; choose <bold>View</bold>, <bold>Return to interview</bold> to come "
             "back.\n"
             "<s2>This section holds the details of other items you may need to complete.\n"
             "<s2>You can move through this section in two ways:\n"
             "<s2><*>answer each question with the <bold>Yes</bold> or <bold>No</bold> button, and select the "
             "<bold>Next</bold> button when you have finished a screen\n"
             "<s2><*>choose <bold>Other items</bold> from the Menu bar, then the item.\n"
             "<s2>To see the items you have entered, choose <bold>Other items summary</bold> from the Menu bar. To "
             "see what Qarn has written to your tax return, choose <bold>View</bold>, then <bold>Tax return "
             "view</bold>; choose <bold>View</bold>, <bold>Return to interview</bold> to come back."},
    {.kind = TCtl::Text,
     .name = "lblMenuNote",
     .text = "<s1>The Menu bar and the Navigator are not available in certain sections of the interview.\n"
             "<s2>The Menu bar is not available in certain sections of the interview.",
     .box = tlkAttention},
};

} // namespace QnOthOvr_01Unit

class TQOthOvr_01 : public TQuestionScreen {
public:
    explicit TQOthOvr_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnOthOvr_01Unit::Controls); }

    void ChildFormCreate(QObject*) { ShowSecondTextsWhenVisionImpaired(*this); }
    void ChildFormShow(QObject*) { SetYesNoHandler(&TQOthOvr_01::InterviewButtonClick); }
    void InterviewButtonClick(QObject*) { GotoA1Under18(); }
};

QARN_REGISTER_SCREEN(QnOthOvr_01, TQOthOvr_01, QARN_SCREEN_HANDLER(TQOthOvr_01, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQOthOvr_01, ChildFormShow))
