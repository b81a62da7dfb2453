// Page 390: the alerts service needs a pre-fill first; the taxpayer has none yet.
#include "screens/common/QuestionScreen.h"
#include "screens/online/AlertsSteps.h"

#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace QnCantUseAlertsUnit {

constexpr int FromAlertsButtonField = 2365;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "<bold>You cannot use the alerts service yet</bold>\n"
             "The KVO's records show that you have not pre-filled your tax return. The alerts service tells you "
             "about new pre-fill information, so you must try to pre-fill first."},
    {.kind = TCtl::Text,
     .name = "TextLbl2",
     .text = "To pre-fill, choose pre-fill from the menu or select the <bold>Pre-fill</bold> button of the "
             "navigator. You can subscribe to alerts after that."},
};

} // namespace QnCantUseAlertsUnit

class TQCantUseAlerts : public TQuestionScreen {
public:
    explicit TQCantUseAlerts(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnCantUseAlertsUnit::Controls); }

    // Next: back to where the section was opened, else on through the interview.
    void UserYesNo(QObject*)
    {
        LeaveAlertsSection();
        SetFieldUnchecked(QnCantUseAlertsUnit::FromAlertsButtonField);
    }
};

QARN_REGISTER_SCREEN(QnCantUseAlerts, TQCantUseAlerts, QARN_SCREEN_HANDLER(TQCantUseAlerts, UserYesNo))
