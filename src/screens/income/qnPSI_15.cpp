// Page 1603: the personal services income results test.
#include "screens/income/PsiScreens.h"

#include "shell/ScreenClasses.h"

namespace qnPSI_15Unit {
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "<bold>For at least 75% of your personal services income (PSI), were you paid to produce a result, did you have to supply the plant, equipment or tools of trade needed, and were you liable to rectify any defects?</bold>\nThis is referred to as the results test."},
};
// A yes goes to the excluded page and skips the later tests, so their answers are listed for
// clearing; 1337 and 1338, for example, are the boxes of page 1605. The review labels of the later
// screens are listed with them. A no goes on to page 1604.
const TPsiTest Test{.yesBox = 1335,
                    .noBox = 1336,
                    .clearOnYes = {176, 177, 1337, 1338, 826, 827, 828},
                    .untickOnYes = {},
                    .laterLabels = {"TQPSI_04", "TQPSI_16", "TQPSI_06", "TQPSI_07", "TQPSI_08"},
                    .yesTarget = PsiScreens::ExcludedPage,
                    .noTarget = 1604};
} // namespace qnPSI_15Unit

// The screen is only its data: the UserYesNo registered below is inherited from TPsiTestScreen.
class TQPSI_15 : public TPsiTestScreen {
public:
    explicit TQPSI_15(QWidget* owner) : TPsiTestScreen(owner, qnPSI_15Unit::Controls, qnPSI_15Unit::Test) {}
};

QARN_REGISTER_SCREEN(qnPSI_15, TQPSI_15, QARN_SCREEN_HANDLER(TQPSI_15, UserYesNo))
