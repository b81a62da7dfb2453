// Page 391: what the alerts service does, and whether to subscribe or change the
// subscription. Yes checks the tax file number with the KVO and leads to the sign-in
// that fits.
#include "screens/common/QuestionScreen.h"
#include "screens/online/ShownScreen.h"
#include "screens/online/AlertsSteps.h"
#include "screens/online/ConnectToInternet.h"

#include "Morvik/TaxButton.h"
#include "core/FieldStore.h"
#include "core/HistList.h"
#include "core/InterviewPosition.h"
#include "online/ServerCommunicationCommon.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QPointer>

namespace QnDescribeAlertsUnit {

// Set by the alerts button of QnPrePopConfirmation just before it opens this page, and cleared
// here once the question is answered.
constexpr int FromAlertsButtonField = 2365;
constexpr int FromAlertsField = 2370;
constexpr int FlowField = 3015;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "<bold>The KVO's alerts service</bold>\n"
             "The KVO can send you an email or an SMS when new or changed pre-fill information is available for "
             "your tax return: payment summaries, interest, dividends, government payments, private health "
             "insurance and other information the KVO receives."},
    {.kind = TCtl::Text,
     .name = "TextLbl2",
     .text = "An alert does not change the date your tax return is due: lodge by the usual date even if you are "
             "still waiting for an alert."},
    {.kind = TCtl::Text,
     .name = "TextLbl3",
     .text = "To subscribe or to change your subscription you need your Qarn password, or your myGov details.",
     .box = tlkAttention},
    {.kind = TCtl::Text,
     .name = "TextLbl4",
     .text = "<bold>Do you want to subscribe to the alerts service or alter your current subscription "
             "details?</bold>"},
};

} // namespace QnDescribeAlertsUnit

// Yes goes through Subscribe, which needs a connection and a verified tax file number; No leaves
// the section. Both may move the page index, so UserYesNo compares it before and after to decide
// whether a page still has to be shown.
class TQDescribeAlerts : public TQuestionScreen {
public:
    explicit TQDescribeAlerts(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnDescribeAlertsUnit::Controls); }

    void FormShow(QObject*) { SetFieldStr(QnDescribeAlertsUnit::FlowField, QStringLiteral("alerts")); }

    // Back: the page the section was opened from.
    void PrevClicked(QObject*) { Global::SetPageIndex(HistoryList.GoBackScreen(0)); }

    void UserYesNo(QObject* sender)
    {
        namespace U = QnDescribeAlertsUnit;
        SetFieldChecked(U::FromAlertsField);
        // This must be read before either branch runs, because it is the only way to tell
        // afterwards whether one of them chose another page.
        const int before = Global::PageIndex();
        if (IsYes(sender))
            DoCursorHandling([this] { Subscribe(); });
        else
            LeaveAlertsSection();
        // Cleared after the branches, so that Subscribe and LeaveAlertsSection still find the
        // field as it was when the user answered.
        SetFieldUnchecked(U::FromAlertsButtonField);
        // Both tests are needed. An unchanged index means there is nowhere to go, and if Subscribe
        // has already shown the next page this form is no longer the shown one, so the page is not
        // shown a second time.
        if (Global::PageIndex() != before && StillShown())
            ShowPage();
    }

    void Subscribe()
    {
        TInterviewForm* host = Host();
        if (!host)
            return;
        // The buttons stay off while the connection and the tax file number are checked, so the
        // question cannot be answered twice.
        host->SetButtonStates(false, false);
        if (!ConnectedToInternet()) {
            // Without a connection the user stays here. Yes is enabled and gets the focus, so that
            // the attempt can be repeated at once.
            host->SetButtonStates(true, true);
            host->btnYes->setEnabled(true);
            host->btnYes->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (AlertsSteps().VerifyTFN()) {
            ShowPage();
            return;
        }
        // A failed check may itself have led to another page, whose button states must not be
        // overwritten from here.
        if (StillShown())
            host->SetButtonStates(true, true);
    }

private:
    bool StillShown() const { return IsShownScreen(this); }
};

QARN_REGISTER_SCREEN(QnDescribeAlerts, TQDescribeAlerts, QARN_SCREEN_HANDLER(TQDescribeAlerts, FormShow),
                     QARN_SCREEN_HANDLER(TQDescribeAlerts, PrevClicked), QARN_SCREEN_HANDLER(TQDescribeAlerts, UserYesNo))
