// Page 3604: what to know about the 12% of original value method before its table.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace Qn21_04Unit {

// Shows fixed guidance for the 12% method and has no logic of its own. The $57,466 is plain text
// here, while page 3605 takes its limit from CarCostLimit, so a change to one does not reach the
// other.
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblText1", .text = "<bold>12% of original value method</bold>"},
    {.kind = TCtl::Text, .name = "lblText2", .text = "You can use this method when you travelled more than 5,000 business kilometres in the car in the year, or would have travelled that far had you owned or leased it for the whole year."},
    {.kind = TCtl::Text, .name = "lblText3", .text = "Your claim is 12% of the car's original value, reduced for each day you did not own or lease the car. The value used is limited to the car limit of $57,466."},
};

} // namespace Qn21_04Unit

class TQ21_04 : public TQuestionScreen {
public:
    explicit TQ21_04(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn21_04Unit::Controls); }
};

// Registered without handlers, so no check, calculation or routing is added here.
QARN_REGISTER_SCREEN(Qn21_04, TQ21_04)
