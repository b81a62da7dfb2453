// Page 4703: without net foreign pension or annuity income with an undeducted purchase
// price at item 20 there is no deduction to claim.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace Qn31_05Unit {

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblTitle", .text = "<bold>You cannot claim this deduction</bold>"},
    {.kind = TCtl::Text,
     .name = "lblText",
     .text = "You have not shown net foreign pension or annuity income with an undeducted purchase price at item 20. "
             "The deductible amount can only be claimed against that income. Select Next to continue."},
};

} // namespace Qn31_05Unit

class TQ31_05 : public TQuestionScreen {
public:
    explicit TQ31_05(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn31_05Unit::Controls); }
};

QARN_REGISTER_SCREEN(Qn31_05, TQ31_05)
