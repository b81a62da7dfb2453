// Page 1007: another annuity goes on a worksheet of its own; otherwise the summary.
#include "screens/common/QuestionScreen.h"
#include "screens/income/AnnuityScreens.h"

#include "shell/ScreenClasses.h"

namespace Qn06_07Unit {

// Closes the loop over annuities: Yes opens the worksheet page again, and No leads to the summary
// only if there is something to summarise.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Did you receive another Australian annuity payment (also known as a non-superannuation "
             "annuity)?</bold>"},
};

} // namespace Qn06_07Unit

class TQ06_07 : public TQuestionScreen {
public:
    explicit TQ06_07(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn06_07Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        // The data test is made whichever button was pressed, but its result matters only for No.
        RouteYesNo(sender, 1006, AnnuityItemHasData() ? AnnuitySummaryPage : SuperLumpSumPage);
    }
};

QARN_REGISTER_SCREEN(Qn06_07, TQ06_07, QARN_SCREEN_HANDLER(TQ06_07, UserYesNo))
