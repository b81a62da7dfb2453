// Page 1814: the loss is deferred to a later year.
#include "screens/income/DeferredLoss.h"

#include "shell/ScreenClasses.h"

namespace qnDNCBL_13Unit {
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl2",
     .text = "This loss cannot be offset against your other income this year; it is deferred.\n"
             "A deferred loss can be offset against income from the same or a similar activity in a later year."},
};
} // namespace qnDNCBL_13Unit

// There is nothing to decide here: going on records the outcome in field 721 and returns to the
// question about another activity.
class TQDNCBL_13 : public TDeferredLossTestScreen {
public:
    explicit TQDNCBL_13(QWidget* owner) : TDeferredLossTestScreen(owner, qnDNCBL_13Unit::Controls) {}

    void UserYesNo(QObject*)
    {
        // Set in the handler and not when the page opens, so merely looking at the page does not
        // mark the activity's loss as deferred.
        SetFieldChecked(721);
        SetTarget(DeferredLoss::AnotherActivityPage);
    }
};

QARN_REGISTER_SCREEN(qnDNCBL_13, TQDNCBL_13, QARN_SCREEN_HANDLER(TQDNCBL_13, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQDNCBL_13, UserYesNo))
