// Page 7103: A2, a government pension or allowance other than those listed. Yes rules
// the part-year threshold out (the full threshold applies).
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "shell/ScreenClasses.h"

namespace Qn47_02bUnit {

// Records the pension answer in field 458 and moves on to the threshold page whichever button was
// pressed. The answer changes the calculation there, not the route, because that page reads 458
// when it is shown.
constexpr int PensionField = 458;
constexpr int ClearedOnLeavingField = 869;
// A step from the current screen, not a page number: 7103 plus 2 is 7105. It depends on the order
// of the screens in this question.
constexpr int ThresholdScreens = 2; // page 7105

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Did you receive any Australian Government pension or allowance, which you showed at item 5 or "
             "item 6 other than:<.>\n"
             "<X10>- youth allowance\n"
             "<X10>- Newstart allowance\n"
             "<X10>- a sickness allowance\n"
             "<X10>- a special benefit, or\n"
             "<X10>- a payment under the Community Development Employment Projects (CDEP) Scheme?"},
};

} // namespace Qn47_02bUnit

class TQ47_02b : public TQuestionScreen {
public:
    explicit TQ47_02b(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn47_02bUnit::Controls); }

    void UserYesNo(QObject* sender)
    {
        namespace U = Qn47_02bUnit;
        // No unticks the field explicitly, so that changing an earlier Yes to No takes effect in
        // the threshold.
        if (IsYes(sender))
            SetFieldChecked(U::PensionField);
        else
            SetFieldUnchecked(U::PensionField);
        Global::SetQuestionAndScreen(CurrentQuestion, CurrentScreen + U::ThresholdScreens);
        // Cleared for Yes and No alike, so a value left in 869 does not outlast a new answer.
        ClearField(U::ClearedOnLeavingField);
        // Has to follow the field writes: the threshold page calculates from 458 on showing, so
        // the tick must be in place by then.
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qn47_02b, TQ47_02b, QARN_SCREEN_HANDLER(TQ47_02b, UserYesNo))
