// Page 1605: the personal services income one source.
#include "screens/income/PsiScreens.h"

#include "shell/ScreenClasses.h"

namespace qnPSI_16Unit {
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "<bold>Did you receive 80% or more of your personal services income (PSI) from one source?</bold>"},
};
// A yes ends the tests at the rules-apply page, so the answers in 826 to 828 are listed for
// clearing. The results test on page 1603 lists these too, along with this page's own 1337 and
// 1338. A no goes on to page 1606.
const TPsiTest Test{.yesBox = 1337,
                    .noBox = 1338,
                    .clearOnYes = {826, 827, 828},
                    .untickOnYes = {},
                    .laterLabels = {"TQPSI_06", "TQPSI_07", "TQPSI_08"},
                    .yesTarget = PsiScreens::RulesApplyPage,
                    .noTarget = 1606};
} // namespace qnPSI_16Unit

class TQPSI_16 : public TPsiTestScreen {
public:
    explicit TQPSI_16(QWidget* owner) : TPsiTestScreen(owner, qnPSI_16Unit::Controls, qnPSI_16Unit::Test) {}
};

QARN_REGISTER_SCREEN(qnPSI_16, TQPSI_16, QARN_SCREEN_HANDLER(TQPSI_16, UserYesNo))
