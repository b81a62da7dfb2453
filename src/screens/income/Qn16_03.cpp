// Page 2407: another rental property? Yes starts a new schedule, No moves to item 22.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace Qn16_03Unit {

// Yes leads to a lower page number than this page's own 2407, so the user goes back to the
// schedule page and can meet this question again after the next property.
constexpr int SchedulePage = 2403;

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<bold>Do you have another rental property?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblGuide",
     .text = "You are required to complete a rental property schedule for each rental property that you own or had "
             "an interest in.\nSelect <T1>Yes<T0> if you have more than one property and you have not completed a "
             "schedule for each one.\nSelect <T1>No<T0> if you have entered a schedule for each rental property."},
};

} // namespace Qn16_03Unit

// The answer is used for routing alone: no field is passed along with it, so saying No here leaves
// the schedules already entered as they are.
class TQ16_03 : public TQuestionScreen {
public:
    explicit TQ16_03(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn16_03Unit::Controls); }
    void UserYesNo(QObject* sender) { RouteYesNo(sender, Qn16_03Unit::SchedulePage, NextQuestion); }
};

QARN_REGISTER_SCREEN(Qn16_03, TQ16_03, QARN_SCREEN_HANDLER(TQ16_03, UserYesNo))
