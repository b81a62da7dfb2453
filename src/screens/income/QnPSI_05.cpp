// Page 1606: with less than 80% from one source, one of three tests must be met.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace QnPSI_05Unit {
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "As less than 80% of your personal services income came from each source, you need to meet one of "
             "these tests:\nthe unrelated clients test\nthe employment test\nthe business premises test."},
};
} // namespace QnPSI_05Unit

class TQPSI_05 : public TQuestionScreen {
public:
    explicit TQPSI_05(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnPSI_05Unit::Controls); }
};

QARN_REGISTER_SCREEN(QnPSI_05, TQPSI_05)
