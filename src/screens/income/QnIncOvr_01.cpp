// Page 401: how to move through the income items; Next opens the first salary page.
#include "screens/common/QuestionScreen.h"

#include "core/Globals.h"
#include "core/InterviewShortcuts.h"
#include "shell/ScreenClasses.h"

namespace QnIncOvr_01Unit {

// The labels' wording for keyboard users.
constexpr int KeyboardSection = 2;

// Each label holds two wordings, marked <s1> and <s2>; ChildFormCreate picks the second through
// KeyboardSection. A label added to its list needs an <s2> too.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "<bold>Income</bold>\n<s1>The income items follow one another. For each item, select Yes if it "
             "applies to you and enter the details, or No to go on to the next item. You can also jump straight to "
             "an item from the list on the left.\n<s2>The income items follow one another. For each item, answer Yes "
             "if it applies to you and enter the details, or No to go on to the next item. Use the navigation list "
             "to move straight to an item."},
    {.kind = TCtl::Text,
     .name = "lblSummary",
     .text = "<s1>At the end of the section the income summary lists each item with its amounts; select an item's "
             "name there to return to it.\n<s2>At the end of the section the income summary lists each item with its "
             "amounts; each item's name there is a link back to it.",
     .box = tlkDirection},
};

} // namespace QnIncOvr_01Unit

// The constructor builds the labels, ChildFormCreate then chooses their wording, and UserYesNo
// moves on. No answer is read or stored on this page.
class TQIncOvr_01 : public TQuestionScreen {
public:
    explicit TQIncOvr_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnIncOvr_01Unit::Controls); }

    void ChildFormCreate(QObject*)
    {
        // Without VisionImpairedActive the labels stay at the section they start with.
        if (!VisionImpairedActive)
            return;
        // Control looks labels up by name, so these names must match the ones in Controls.
        for (const char* name : {"lblIntro", "lblSummary"})
            Control<TTextLbl>(name)->SetCurrentSection(QnIncOvr_01Unit::KeyboardSection);
    }

    // The sender is ignored, so whichever button calls this handler leads to the salary page.
    void UserYesNo(QObject*) { GotoSalaryAndWages(); }
};

QARN_REGISTER_SCREEN(QnIncOvr_01, TQIncOvr_01, QARN_SCREEN_HANDLER(TQIncOvr_01, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQIncOvr_01, UserYesNo))
