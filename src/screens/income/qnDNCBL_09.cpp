// Page 1810: the income requirement and the four business activity tests.
#include "screens/income/DeferredLoss.h"

#include "shell/ScreenClasses.h"

namespace qnDNCBL_09Unit {
constexpr int WhichTestPage = 1811;
constexpr int DiscretionPage = 1812;
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl2",
     .text = "<bold>Did you meet the income requirement, and did the loss satisfy at least one of these "
             "tests?</bold>\n"
             "Assessable income from the activity of at least $20,000\n"
             "A profit in three of the past five years\n"
             "Real property used in the activity of at least $500,000\n"
             "Other assets used in the activity of at least $100,000"},
};
} // namespace qnDNCBL_09Unit

// Works like TQDNCBL_07 one step further on: Yes leads to the page that asks which test was met,
// No to the question about the Commissioner's discretion. Either way the data of the other branch
// is cleared before the move.
class TQDNCBL_09 : public TDeferredLossTestScreen {
public:
    explicit TQDNCBL_09(QWidget* owner) : TDeferredLossTestScreen(owner, qnDNCBL_09Unit::Controls) {}

    void UserYesNo(QObject* sender)
    {
        using namespace qnDNCBL_09Unit;
        if (IsYes(sender)) {
            ClearDeferredLossRuling();
            SetTarget(WhichTestPage);
        } else {
            // These are the four boxes of page 1811. TQDNCBL_14 looks for a tick in them across
            // the stored worksheets, so one left behind would still count as a passed test.
            for (int field : {716, 717, 718, 719})
                ClearField(field);
            SetTarget(DiscretionPage);
        }
        // Shown only after the fields are cleared and the target is set, whichever answer was
        // given.
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(qnDNCBL_09, TQDNCBL_09, QARN_SCREEN_HANDLER(TQDNCBL_09, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQDNCBL_09, UserYesNo))
