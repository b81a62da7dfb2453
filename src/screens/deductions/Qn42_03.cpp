// Page 6403: whether someone else helped to maintain the dependant; the shares follow
// only when they did.
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "core/ReviewLabels.h"
#include "shell/ScreenClasses.h"

namespace Qn42_03Unit {

// Records whether the care was shared and chooses the page that follows. Both answers first untick
// the mark that the shares page sets when it shows. No also empties the shares grid and drops that
// page's review label, so shares typed after an earlier Yes do not outlive the change of answer.
constexpr int SharePageShownField = 482;
constexpr int SharedCareField = 2987;
constexpr int ShareGridField = 481;
constexpr int ResultScreens = 2;

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<T1>Did another person help you to maintain your dependant?<.>"},
};

} // namespace Qn42_03Unit

class TQ42_03 : public TQuestionScreen {
public:
    explicit TQ42_03(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn42_03Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        namespace U = Qn42_03Unit;
        SetFieldUnchecked(U::SharePageShownField);
        if (IsYes(sender)) {
            SetFieldChecked(U::SharedCareField);
            SetTarget(NextScreen);
        } else {
            SetFieldUnchecked(U::SharedCareField);
            ClearField(U::ShareGridField);
            RemoveReviewLabelVisible(QStringLiteral("TQ42_04"));
            // Two screens on instead of one passes over the shares page. The target has to be set
            // before ShowPage below acts on it.
            Global::SetQuestionAndScreen(CurrentQuestion, CurrentScreen + U::ResultScreens);
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qn42_03, TQ42_03, QARN_SCREEN_HANDLER(TQ42_03, UserYesNo))
