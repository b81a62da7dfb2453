// Page 395: the change was refused because the subscription was changed elsewhere in the
// meantime; Yes checks the status again so that the change goes with the new count.
#include "screens/common/QuestionScreen.h"
#include "screens/online/AlertsSteps.h"

#include "shell/ScreenClasses.h"

namespace QnAlertsFailureUnit {

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "<bold>Your alerts subscription was not changed</bold>\n"
             "Your subscription details were changed somewhere else while you were making this change, so the KVO "
             "did not accept it."},
    {.kind = TCtl::Text,
     .name = "TextLbl2",
     .text = "<bold>Do you want to check your alerts subscription again and make the change?</bold>"},
};

} // namespace QnAlertsFailureUnit

class TQAlertsFailure : public TQuestionScreen {
public:
    explicit TQAlertsFailure(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnAlertsFailureUnit::Controls); }

    void UserYesNo(QObject* sender) { RouteYesNo(sender, AlertsVerifyPage, DownloadStatusPage); }
};

QARN_REGISTER_SCREEN(QnAlertsFailure, TQAlertsFailure, QARN_SCREEN_HANDLER(TQAlertsFailure, UserYesNo))
