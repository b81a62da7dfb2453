// Page 6213: the remote area allowance, which reduces the zone offset.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace Qn38_06Unit {
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<T1>How much remote area allowance did you receive?<.>"},
    {.kind = TCtl::Edit, .name = "txdtAllowance", .tag = 491, .field = dtCurrency, .text = "Remote area allowance",
     .validChars = "-,0..9", .maxLength = 8, .numeric = ntCurrency},
};
} // namespace Qn38_06Unit

class TQ38_06 : public TQuestionScreen {
public:
    explicit TQ38_06(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn38_06Unit::Controls); }
};

QARN_REGISTER_SCREEN(Qn38_06, TQ38_06)
