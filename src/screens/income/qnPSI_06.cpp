// Page 1607: the personal services income unrelated clients test.
#include "screens/income/PsiScreens.h"

#include "shell/ScreenClasses.h"

namespace qnPSI_06Unit {
// Describes the first of three linked tests as data for the shared test screen, which supplies
// UserYesNo and acts on the answer.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "<bold>Did you satisfy the unrelated clients test?</bold>\nYou meet it when you provided services to two or more unrelated clients as a result of offers or invitations made to the public."},
};
// A Yes settles the matter, so boxes 827 and 828 and the labels of the two later tests are named
// for removal. A No goes on to page 1608, the employment test.
const TPsiTest Test{.yesBox = 826,
                    .noBox = 0,
                    .clearOnYes = {},
                    .untickOnYes = {827, 828},
                    .laterLabels = {"TQPSI_07", "TQPSI_08"},
                    .yesTarget = PsiScreens::ExcludedPage,
                    .noTarget = 1608};
} // namespace qnPSI_06Unit

class TQPSI_06 : public TPsiTestScreen {
public:
    explicit TQPSI_06(QWidget* owner) : TPsiTestScreen(owner, qnPSI_06Unit::Controls, qnPSI_06Unit::Test) {}
};

QARN_REGISTER_SCREEN(qnPSI_06, TQPSI_06, QARN_SCREEN_HANDLER(TQPSI_06, UserYesNo))
