// Page 1812: whether the Commissioner's discretion allows the loss this year.
#include "screens/income/DeferredLoss.h"

#include "shell/ScreenClasses.h"

namespace qnDNCBL_11Unit {
constexpr int RulingPage = 1813;
constexpr int DeferredPage = 1814;
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl2",
     .text = "<bold>Has the KVO advised you in writing that the Commissioner will exercise his discretion to allow "
             "a net loss from this activity this year?</bold>\n"
             "The discretion may be exercised where special circumstances or the nature of the activity kept it "
             "from passing the tests. You apply for it in writing."},
};
} // namespace qnDNCBL_11Unit

// Yes moves to the ruling details and leaves the stored ones as they are, so they can be seen and
// changed there. No removes them and takes the activity to the page that defers the loss.
class TQDNCBL_11 : public TDeferredLossTestScreen {
public:
    explicit TQDNCBL_11(QWidget* owner) : TDeferredLossTestScreen(owner, qnDNCBL_11Unit::Controls) {}

    void UserYesNo(QObject* sender)
    {
        using namespace qnDNCBL_11Unit;
        if (IsYes(sender)) {
            SetTarget(RulingPage);
        } else {
            // Field 720 is ticked by TQDNCBL_12 when the user goes on from the ruling page, so an
            // answer changed to No has to take it back along with the ruling itself.
            ClearField(720);
            ClearDeferredLossRuling();
            SetTarget(DeferredPage);
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(qnDNCBL_11, TQDNCBL_11, QARN_SCREEN_HANDLER(TQDNCBL_11, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQDNCBL_11, UserYesNo))
