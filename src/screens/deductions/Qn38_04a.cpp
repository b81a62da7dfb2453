// Page 6217: the introduction to the base amount of the zone or overseas forces offset.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace Qn38_04aUnit {
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Working out the base amount<.>\n"
             "Your base amount is made up of tax offsets and notional amounts for invalid and invalid carer, "
             "dependent children or students and sole parent. The next screens ask for each of them."},
};
} // namespace Qn38_04aUnit

class TQ38_04a : public TQuestionScreen {
public:
    explicit TQ38_04a(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn38_04aUnit::Controls); }
};

QARN_REGISTER_SCREEN(Qn38_04a, TQ38_04a)
