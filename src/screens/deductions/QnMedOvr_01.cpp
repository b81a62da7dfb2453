// Page 7304: the overview of the Medicare items section; Next takes the host's way on to
// M1. A vision-impaired user reads the second texts, which leave out the navigator.
#include "screens/common/QuestionScreen.h"
#include "screens/common/ScreenConventions.h"

#include "shell/ScreenClasses.h"

namespace QnMedOvr_01Unit {

// Both labels hold two complete texts, told apart by the s1 or s2 mark at the start of each line.
// A new line needs its mark, and a change to one text usually needs its counterpart in the other.
// The first text announces three ways and lists three, the second announces two and lists two, so
// the number in the sentence has to follow the list.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblMoving",
     .text = "<s1>This section holds the Medicare levy exemptions and reductions, the Medicare levy surcharge and "
             "your private health insurance policy details. Item M2 must be answered.\n"
             "<s1>You can move through this section in three ways:\n"
             "<s1><*>answer each question with <bold>Yes</bold> or <bold>No</bold>, and select <bold>Next</bold> "
             "when you have finished a screen\n"
             "<s1><*>choose <bold>Medicare items</bold> from the Menu bar, then the item or <bold>Medicare items "
             "summary</bold>\n"
             "<s1><*>select an item in the Navigator on the left of the screen.\n"
             "<s2>This section holds the Medicare levy exemptions and reductions, the Medicare levy surcharge and "
             "your private health insurance policy details. Item M2 must be answered.\n"
             "<s2>You can move through this section in two ways:\n"
             "<s2><*>answer each question with the <bold>Yes</bold> or <bold>No</bold> button, and select the "
             "<bold>Next</bold> button when you have finished a screen\n"
             "<s2><*>choose <bold>Medicare items</bold> from the Menu bar, then the item or <bold>Medicare items "
             "summary</bold>."},
    {.kind = TCtl::Text,
     .name = "lblMenuNote",
     .text = "<s1>The Menu bar and the Navigator cannot be used in certain parts of the interview.\n"
             "<s2>The Menu bar cannot be used in certain parts of the interview.",
     .box = tlkAttention},
};

} // namespace QnMedOvr_01Unit

// This page only informs: it has no edits, touches no fields and sets no target, which is why a
// single handler is registered.
class TQMedOvr_01 : public TQuestionScreen {
public:
    explicit TQMedOvr_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnMedOvr_01Unit::Controls); }

    // The whole screen is passed rather than one label, because lblMoving and lblMenuNote both
    // carry the two texts and have to switch together; otherwise the note could still mention the
    // Navigator to a user whose main text leaves it out.
    void ChildFormCreate(QObject*) { ShowSecondTextsWhenVisionImpaired(*this); }
};

QARN_REGISTER_SCREEN(QnMedOvr_01, TQMedOvr_01, QARN_SCREEN_HANDLER(TQMedOvr_01, ChildFormCreate))
