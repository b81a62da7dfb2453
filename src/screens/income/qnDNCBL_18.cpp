// Page 1807: the passive investment loss is offset against assessable income.
#include "screens/income/DeferredLoss.h"

#include "shell/ScreenClasses.h"

namespace qnDNCBL_18Unit {
// Shows the outcome of a Yes on the passive income page and asks nothing, so no field is written
// here.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl2",
     .text = "As this loss was derived from passive investment income, it will be offset against your assessable "
             "income this year."},
};
} // namespace qnDNCBL_18Unit

class TQDNCBL_18 : public TDeferredLossTestScreen {
public:
    explicit TQDNCBL_18(QWidget* owner) : TDeferredLossTestScreen(owner, qnDNCBL_18Unit::Controls) {}
    // The sender is ignored because there is no answer to read: Next leads to the page about
    // another activity whichever button raised it.
    void UserYesNo(QObject*) { SetTarget(DeferredLoss::AnotherActivityPage); }
};

QARN_REGISTER_SCREEN(qnDNCBL_18, TQDNCBL_18, QARN_SCREEN_HANDLER(TQDNCBL_18, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQDNCBL_18, UserYesNo))
