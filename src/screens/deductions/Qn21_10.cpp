// Page 3610: whether a car was sold, disposed of, stolen or destroyed; No clears the
// balancing adjustment and leaves the item.
#include "screens/deductions/WorkExpenseClaims.h"

#include "screens/common/QuestionScreen.h"
#include "shell/ScreenClasses.h"

namespace Qn21_10Unit {

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Was your car sold, disposed of, stolen or destroyed?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblGuide",
     .text = "Answer Yes if a car whose expenses you claimed under the one-third of actual expenses or logbook "
             "method left your hands this year."},
};

} // namespace Qn21_10Unit

class TQ21_10 : public TQuestionScreen {
public:
    explicit TQ21_10(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn21_10Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        if (!IsYes(sender))
            ClearBalancingAdjustment();
        RouteYesNo(sender, 3611, NextQuestion);
    }
};

QARN_REGISTER_SCREEN(Qn21_10, TQ21_10, QARN_SCREEN_HANDLER(TQ21_10, UserYesNo))
