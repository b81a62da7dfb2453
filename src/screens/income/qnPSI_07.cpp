// Page 1608: the personal services income employment test.
#include "screens/income/PsiScreens.h"

#include "shell/ScreenClasses.h"

namespace qnPSI_07Unit {
// Supplies the wording and the settings of the second linked test; the shared test screen handles
// the answer.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "<bold>Did you satisfy the employment test?</bold>\nYou meet it when employees or contractors did at least 20% of your principal work, measured by market value, or you had an apprentice for at least half of the year."},
};
// Only box 828 and the label of page 1609 are listed, because just one test follows. Box 826
// belongs to the test before and is left out, so its answer is kept. A No leads to page 1609.
const TPsiTest Test{.yesBox = 827,
                    .noBox = 0,
                    .clearOnYes = {},
                    .untickOnYes = {828},
                    .laterLabels = {"TQPSI_08"},
                    .yesTarget = PsiScreens::ExcludedPage,
                    .noTarget = 1609};
} // namespace qnPSI_07Unit

class TQPSI_07 : public TPsiTestScreen {
public:
    explicit TQPSI_07(QWidget* owner) : TPsiTestScreen(owner, qnPSI_07Unit::Controls, qnPSI_07Unit::Test) {}
};

QARN_REGISTER_SCREEN(qnPSI_07, TQPSI_07, QARN_SCREEN_HANDLER(TQPSI_07, UserYesNo))
