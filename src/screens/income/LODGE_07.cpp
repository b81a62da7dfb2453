// Page 213: dividends or distributions with franking credits or amounts withheld.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace LODGE_07Unit {

// Yes goes to page 218, the same target as Yes on pages 205, 206, 211 and 212. No goes on to page
// 214, which asks about other entitlements.
constexpr int YesPage = 218;
constexpr int NoPage = 214;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Did you receive dividends or distributions above the threshold?</bold>\nThey were more than "
             "the threshold ($416 if you were under 18), and you had franking credits or amounts withheld because "
             "you did not give your tax file number or ABN."},
};

} // namespace LODGE_07Unit

class TLodge07 : public TQuestionScreen {
public:
    explicit TLodge07(QWidget* owner) : TQuestionScreen(owner) { BuildForm(LODGE_07Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        using namespace LODGE_07Unit;
        // Passing the sender on lets RouteYesNo tell which answer was chosen; no field is set in
        // this method.
        RouteYesNo(sender, YesPage, NoPage);
    }
};

QARN_REGISTER_SCREEN(LODGE_07, TLodge07, QARN_SCREEN_HANDLER(TLodge07, UserYesNo))
