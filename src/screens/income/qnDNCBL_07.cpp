// Page 1808: whether the loss comes within the primary production or arts exception.
#include "screens/income/DeferredLoss.h"

#include "shell/ScreenClasses.h"

namespace qnDNCBL_07Unit {
constexpr int CategoryPage = 1809;
constexpr int TestsPage = 1810;
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl2",
     .text = "<bold>Does this loss from this business activity come within one of the exceptions described "
             "below?</bold>\n"
             "It is from a primary production or professional arts business, and\n"
             "your assessable income for the year (except net capital gain) from other sources was below $40,000."},
};
} // namespace qnDNCBL_07Unit

// Each answer drops what belongs to the branch not taken, then sets the target. Fields 714 and 715
// are the boxes of page 1809, so No clears them before going on to the tests. ChildFormCreate is
// registered below but comes from the base class.
class TQDNCBL_07 : public TDeferredLossTestScreen {
public:
    explicit TQDNCBL_07(QWidget* owner) : TDeferredLossTestScreen(owner, qnDNCBL_07Unit::Controls) {}

    void UserYesNo(QObject* sender)
    {
        using namespace qnDNCBL_07Unit;
        // Yes needs no Commissioner's ruling, so any details left from an earlier pass through
        // page 1813 are dropped.
        if (IsYes(sender)) {
            ClearDeferredLossRuling();
            SetTarget(CategoryPage);
        } else {
            ClearField(714);
            ClearField(715);
            SetTarget(TestsPage);
        }
        // Comes last because the target must be set before the page is shown.
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(qnDNCBL_07, TQDNCBL_07, QARN_SCREEN_HANDLER(TQDNCBL_07, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQDNCBL_07, UserYesNo))
