// Page 3608: what to know about the logbook method before its table.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace Qn21_08Unit {

// Shows fixed guidance for the logbook method, the last of the four, and has no logic of its own;
// the figures it describes are entered on page 3609.
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblText1", .text = "<bold>Logbook method</bold>"},
    {.kind = TCtl::Text, .name = "lblText2", .text = "Your claim is the business-use percentage of each expense of running the car, including its decline in value."},
    {.kind = TCtl::Text, .name = "lblText3", .text = "The business-use percentage comes from a logbook kept for at least 12 continuous weeks, together with odometer readings for the year. You need written evidence of all expenses except fuel and oil."},
};

} // namespace Qn21_08Unit

class TQ21_08 : public TQuestionScreen {
public:
    explicit TQ21_08(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn21_08Unit::Controls); }
};

// Registered without handlers, so nothing is calculated, checked or stored by this class.
QARN_REGISTER_SCREEN(Qn21_08, TQ21_08)
