// Page 3606: what to know about the one-third of actual expenses method before its table.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace Qn21_06Unit {

// Shows fixed guidance for the one-third of actual expenses method and has no logic of its own.
// The 5,000 kilometre condition stated here is the one page 3607 warns about when its table shows
// a shorter distance.
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblText1", .text = "<bold>One-third of actual expenses method</bold>"},
    {.kind = TCtl::Text, .name = "lblText2", .text = "You can use this method when you travelled more than 5,000 business kilometres in the car in the year, or would have travelled that far had you owned or leased it for the whole year."},
    {.kind = TCtl::Text, .name = "lblText3", .text = "Your claim is one-third of each expense of running the car, including its decline in value. You need written evidence of your fuel and oil costs, or odometer records from which they can be worked out."},
};

} // namespace Qn21_06Unit

class TQ21_06 : public TQuestionScreen {
public:
    explicit TQ21_06(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn21_06Unit::Controls); }
};

// Registered without handlers, so this page neither checks input nor sets a target itself.
QARN_REGISTER_SCREEN(Qn21_06, TQ21_06)
