// Page 1604: the personal services income determination.
#include "screens/income/PsiScreens.h"

#include "shell/ScreenClasses.h"

namespace QnPSI_04Unit {
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "<bold>Have you received a personal services business determination from the Commissioner that was in force for the whole of the period you earned personal services income (PSI)?</bold>"},
};
// With a determination in force, the answers of the later tests no longer count: Yes names their
// fields and review labels for removal and goes to the excluded page. No carries on at 1605.
const TPsiTest Test{.yesBox = 177,
                    .noBox = 176,
                    .clearOnYes = {1337, 1338, 826, 827, 828},
                    .untickOnYes = {},
                    .laterLabels = {"TQPSI_16", "TQPSI_06", "TQPSI_07", "TQPSI_08"},
                    .yesTarget = PsiScreens::ExcludedPage,
                    .noTarget = 1605};
} // namespace QnPSI_04Unit

// UserYesNo, registered below, is inherited from TPsiTestScreen; this class supplies just the
// controls and the Test table.
class TQPSI_04 : public TPsiTestScreen {
public:
    explicit TQPSI_04(QWidget* owner) : TPsiTestScreen(owner, QnPSI_04Unit::Controls, QnPSI_04Unit::Test) {}
};

QARN_REGISTER_SCREEN(QnPSI_04, TQPSI_04, QARN_SCREEN_HANDLER(TQPSI_04, UserYesNo))
