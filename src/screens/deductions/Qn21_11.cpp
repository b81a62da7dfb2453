// Page 3611: whether there is a balancing adjustment; No clears it and leaves the item.
#include "screens/deductions/WorkExpenseClaims.h"

#include "screens/common/QuestionScreen.h"
#include "shell/ScreenClasses.h"

namespace Qn21_11Unit {

// Asks whether a balancing adjustment applies and sends Yes to page 3612, where the amounts are
// entered, and No to the next question. It is reached by a Yes on page 3610, which clears the
// adjustment on No in the same way.
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<bold>Do you have a balancing adjustment?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblGuide",
     .text = "A balancing adjustment is needed when the car's value at the time it was sold, disposed of, stolen "
             "or destroyed differs from its written-down value. One is also needed when you switch between the "
             "one-third of actual expenses or logbook methods and the other methods for the same car."},
};

} // namespace Qn21_11Unit

class TQ21_11 : public TQuestionScreen {
public:
    explicit TQ21_11(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn21_11Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        // Without this, amounts entered on page 3612 before the answer was changed to No would
        // remain.
        if (!IsYes(sender))
            ClearBalancingAdjustment();
        RouteYesNo(sender, 3612, NextQuestion);
    }
};

QARN_REGISTER_SCREEN(Qn21_11, TQ21_11, QARN_SCREEN_HANDLER(TQ21_11, UserYesNo))
