// Page 1609: the personal services income business premises test.
#include "screens/income/PsiScreens.h"

#include "shell/ScreenClasses.h"

namespace qnPSI_08Unit {
// Ends the chain of three tests, so a Yes has no later boxes or labels to clear. The shared screen
// handles the answer, but the page after a No depends on the earlier tests and is worked out in
// NoTarget.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "<bold>Did you satisfy the business premises test?</bold>\nYou meet it when, for the whole year, you had business premises that you controlled exclusively, used mainly for the work, that were physically separate from any home and from the premises of your clients and their associates."},
};
const TPsiTest Test{.yesBox = 828,
                    .noBox = 0,
                    .clearOnYes = {},
                    .untickOnYes = {},
                    .laterLabels = {},
                    .yesTarget = PsiScreens::ExcludedPage,
                    .noTarget = PsiScreens::RulesApplyPage};
} // namespace qnPSI_08Unit

class TQPSI_08 : public TPsiTestScreen {
public:
    explicit TQPSI_08(QWidget* owner) : TPsiTestScreen(owner, qnPSI_08Unit::Controls, qnPSI_08Unit::Test) {}

protected:
    // With one of the other two tests met the rules do not apply either.
    int NoTarget() const override
    {
        // The condition covers both boxes: with 826 ticked and 827 empty the result is
        // ExcludedPage. RulesApplyPage is reached only when both are unticked.
        return FieldChecked(826) || FieldChecked(827) ? PsiScreens::ExcludedPage : PsiScreens::RulesApplyPage;
    }
};

QARN_REGISTER_SCREEN(qnPSI_08, TQPSI_08, QARN_SCREEN_HANDLER(TQPSI_08, UserYesNo))
