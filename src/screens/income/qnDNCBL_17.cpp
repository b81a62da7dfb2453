// Page 1806: a partnership loss from passive investment income is offset this year.
#include "screens/income/DeferredLoss.h"

#include "shell/ScreenClasses.h"

namespace qnDNCBL_17Unit {
// Records whether the deferred loss came from passive investment income and picks the next page.
// The inherited test screen supplies the rest of the form; UserYesNo keeps box 723 in step with
// the answer before it moves on.
constexpr int OffsetPage = 1807;
constexpr int ExceptionsPage = 1808;
constexpr int PassiveInvestmentBox = 723;
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl2",
     .text = "<bold>Was this partnership loss derived from passive investment income?</bold>"},
};
} // namespace qnDNCBL_17Unit

class TQDNCBL_17 : public TDeferredLossTestScreen {
public:
    explicit TQDNCBL_17(QWidget* owner) : TDeferredLossTestScreen(owner, qnDNCBL_17Unit::Controls) {}

    // Both branches write box 723, so changing Yes to No leaves no old tick. SetTarget must come
    // before ShowPage, which takes no page of its own.
    void UserYesNo(QObject* sender)
    {
        using namespace qnDNCBL_17Unit;
        if (IsYes(sender)) {
            ClearDeferredLossRuling();
            SetFieldChecked(PassiveInvestmentBox);
            SetTarget(OffsetPage);
        } else {
            ClearField(PassiveInvestmentBox);
            SetTarget(ExceptionsPage);
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(qnDNCBL_17, TQDNCBL_17, QARN_SCREEN_HANDLER(TQDNCBL_17, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQDNCBL_17, UserYesNo))
