// Page 1602: what the personal services income rules can deny; Next moves one screen on.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace QnPSI_02Unit {
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "The personal services income (PSI) rules can stop you claiming some deductions, such as rent, "
             "mortgage interest and payments to associates.\n"
             "The next questions decide whether the rules affect you.\n"
             "Special rules apply to commission agents."},
};
} // namespace QnPSI_02Unit

class TQPSI_02 : public TQuestionScreen {
public:
    explicit TQPSI_02(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnPSI_02Unit::Controls); }
};

QARN_REGISTER_SCREEN(QnPSI_02, TQPSI_02)
