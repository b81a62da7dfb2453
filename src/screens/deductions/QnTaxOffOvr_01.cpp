// Page 5401: the overview of the tax offsets section: what it holds and the ways through
// it. A vision-impaired user reads the second texts, which name two ways (no navigator),
// and does not get the navigator, summary and return view hints. Next opens T1.
#include "screens/common/QuestionScreen.h"
#include "screens/common/ScreenConventions.h"

#include "core/Globals.h"
#include "core/InterviewPosition.h"
#include "shell/ScreenClasses.h"

namespace QnTaxOffOvr_01Unit {

// Presents the tax offsets introduction in one of two wordings and then jumps to the first
// question. ChildFormCreate chooses the wording from VisionImpairedActive and hides the labels
// that have no second text. UserYesNo ignores who sent it, so every answer leads to screen 1 of
// SeniorsQuestion.
constexpr int SeniorsQuestion = 56;

// Each text holds an s1 and an s2 version, and the two must be kept in step. The count in lblWays
// matches the bullets after it: buttons, menu and Navigator make three in the first version,
// buttons and menu make two in the second. A bullet added to either version changes its count.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "<s1>This is where you enter the details of tax offsets you are entitled to claim.\n"
             "<s2>This is where you enter the details of tax offsets you are entitled to claim."},
    {.kind = TCtl::Text,
     .name = "lblWays",
     .text = "<s1>You can move through this section in three ways:\n"
             "<s2>You can move through this section in two ways:"},
    {.kind = TCtl::Text,
     .name = "lblButtons",
     .text = "<s1><*>answer each question with <bold>Yes</bold> or <bold>No</bold>, and select <bold>Next</bold> "
             "when you have finished a screen\n"
             "<s2><*>answer each question with the <bold>Yes</bold> or <bold>No</bold> button, and select the "
             "<bold>Next</bold> button when you have finished a screen"},
    {.kind = TCtl::Text,
     .name = "lblMenu",
     .text = "<s1><*>choose <bold>Tax offsets</bold> from the Menu bar, then the item\n"
             "<s2><*>choose <bold>Tax offsets</bold> from the Menu bar, then the item."},
    {.kind = TCtl::Text,
     .name = "lblNavigator",
     .text = "<s1><*>select an item in the Navigator on the left of the screen.\n<s2>"},
    {.kind = TCtl::Text,
     .name = "lblSummary",
     .text = "<s1>To see the items you have entered, choose <bold>Tax offsets summary</bold> from the Menu bar or "
             "the Navigator.\n<s2>"},
    {.kind = TCtl::Text,
     .name = "lblReturnView",
     .text = "<s1>To see what Qarn has written to your tax return, choose <bold>View</bold>, then <bold>Tax return "
             "view</bold>; choose <bold>View</bold>, <bold>Return to interview</bold> to come back.\n<s2>"},
    {.kind = TCtl::Text,
     .name = "lblMenuNote",
     .text = "<s1>The Menu bar and the Navigator are not available in some sections of the interview.\n"
             "<s2>The Menu bar is not available in some sections of the interview.",
     .box = tlkAttention},
};

} // namespace QnTaxOffOvr_01Unit

class TQTaxOffOvr_01 : public TQuestionScreen {
public:
    explicit TQTaxOffOvr_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnTaxOffOvr_01Unit::Controls); }

    void ChildFormCreate(QObject*)
    {
        // Switches the texts before the hiding below; the three labels hidden there have an empty
        // s2 text.
        ShowSecondTextsWhenVisionImpaired(*this);
        // An empty label would still be a control on the form, so it is hidden as well. A new
        // label with an empty s2 text must have its name added to this list. Nothing in this class
        // shows the labels again.
        if (VisionImpairedActive)
            for (const char* name : {"lblNavigator", "lblSummary", "lblReturnView"})
                Control<TTextLbl>(name)->hide();
    }

    // Sets the position directly by question and screen number, where the other question screens
    // choose a target through SetTarget.
    void UserYesNo(QObject*) { Global::SetQuestionAndScreen(QnTaxOffOvr_01Unit::SeniorsQuestion, 1); }
};

QARN_REGISTER_SCREEN(QnTaxOffOvr_01, TQTaxOffOvr_01, QARN_SCREEN_HANDLER(TQTaxOffOvr_01, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQTaxOffOvr_01, UserYesNo))
