// Page 394: the alerts subscription was changed; what it now is.
#include "screens/common/QuestionScreen.h"
#include "screens/online/AlertsSteps.h"

#include "shell/ScreenClasses.h"

namespace QnAlertsUpdatedUnit {

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "TextLbl1", .text = "<bold>Your alerts subscription has been updated</bold>"},
    {.kind = TCtl::Text, .name = "subscriptionDetails"},
    {.kind = TCtl::Text,
     .name = "TextLbl2",
     .text = "You can change your subscription at any time with the <bold>Alerts service</bold> button."},
};

} // namespace QnAlertsUpdatedUnit

// The form is built from the control table once, in the constructor; the wording that depends on
// the recorded subscription is put in when the screen shows, and Next leads on to the download
// status.
class TQAlertsUpdated : public TQuestionScreen {
public:
    explicit TQAlertsUpdated(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnAlertsUpdatedUnit::Controls); }

    void FormShow(QObject*)
    {
        // FMSetText reads markup, so the recorded text is escaped first. Without that, a character
        // in an address that looks like the start of a tag would be taken as markup and not shown.
        Control<TTextLbl>("subscriptionDetails")->FMSetText({TTextLbl::EscapeMarkup(AlertsRecordedText())});
    }

    // Next: the download status.
    void UserYesNo(QObject*) { SetTarget(DownloadStatusPage); }
};

QARN_REGISTER_SCREEN(QnAlertsUpdated, TQAlertsUpdated, QARN_SCREEN_HANDLER(TQAlertsUpdated, FormShow),
                     QARN_SCREEN_HANDLER(TQAlertsUpdated, UserYesNo))
