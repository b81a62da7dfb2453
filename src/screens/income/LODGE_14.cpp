// Page 214: no reason to lodge applied; other entitlements may still make a return
// worth lodging. No goes on to the page that says no return is needed.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace LODGE_14Unit {

constexpr int NoReturnNeededPage = 216;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Do you have other entitlements?</bold>\nYou may still want to lodge a return to claim:\n- a refund "
             "of franking credits on dividends, or of amounts withheld from your income;\n- the government "
             "contribution to a first home saver account.\nIf so, close <@qarn> now and come back when you are ready "
             "to lodge, or select <bold>No</bold> to go on."},
};

} // namespace LODGE_14Unit

class TLodge14 : public TQuestionScreen {
public:
    explicit TLodge14(QWidget* owner) : TQuestionScreen(owner) { BuildForm(LODGE_14Unit::Controls); }

    // Only No is offered.
    void UserYesNo(QObject* sender)
    {
        RouteYesNo(sender, LODGE_14Unit::NoReturnNeededPage, LODGE_14Unit::NoReturnNeededPage);
    }
};

QARN_REGISTER_SCREEN(LODGE_14, TLodge14, QARN_SCREEN_HANDLER(TLodge14, UserYesNo))
