/*
 * Runs the two exchanges with the alerts service, the status check and the change, and routes the
 * interview by the outcome. Both fill a TQarnAlerts request, call DoAlerts and read the result in
 * layers: success of the web call, then the numeric error code, then the process message code.
 * They share the one TAlertsData instance: the check stores the response there, and the change
 * reads it to choose between add and update. A change sent with no answer kept therefore goes out
 * as an add. The sentence functions read the same state.
 */
#include "prefill/AlertsService.h"

#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/HistList.h"
#include "core/InterviewHost.h"
#include "core/InterviewPosition.h"
#include "core/InterviewShortcuts.h"
#include "core/LogManager.h"
#include "core/MessageDlg.h"
#include "online/QarnAlerts.h"
#include "online/RequiredInstaller.h"
#include "online/ServerCommunicationCommon.h"

namespace AlertsServiceUnit {

constexpr int UpdatedPage = 394;
constexpr int FailurePage = 395;
constexpr int NotOnDatabasePage = 315;
constexpr int CheckTFNPage = 320;
constexpr int WrongPasswordCode = 3052;
constexpr int BusyCode = 5041;

const QString TryAgain = QStringLiteral("If you wish to try again, click ''OK''.");
const QString TryLater = QStringLiteral("If you wish to try later, click ''Cancel''.");

void Log(const QString& text) { WriteLog(TLogMessageType::INFO, TLogFunctionalArea::ALERTS, text); }

void Show(int page)
{
    // ShowNewScreen is given no page, so the index has to be set before the call.
    Global::SetPageIndex(page);
    InterviewHost().ShowNewScreen();
}

// The retry box: true for OK (try again), false for Cancel, which leaves for the download status.
bool Retry(const QString& heading, const QString& detail, const QString& lineBreak)
{
    // The line break goes only between the two closing sentences; a detail that needs a break
    // before "If you wish to try again" has to end with its own.
    const QString text = heading + detail + TryAgain + lineBreak + TryLater;
    // Only Cancel changes the page. True resends nothing by itself: the user stays where they are
    // unless the caller acts on the result.
    if (qarnMessageDlg(text, mtError, mbOKCancel, 0, QarnCaption) == mrCancel) {
        Show(DownloadStatusPage);
        return false;
    }
    return true;
}

bool DownloadRetry(const QString& detail)
{
    return Retry(QStringLiteral("An error has occurred during the download process - Alerts\r\n\r\n"), detail,
                 QStringLiteral("\r\n\r\n"));
}

bool UpdateRetry(const QString& detail)
{
    return Retry(QStringLiteral("An error has occurred during the update process - Alerts\r\n"), detail,
                 QStringLiteral("\r\n"));
}

// The service asks for a newer program: the installer kept, the update page, the message.
void UpdateRequired(const TQarnAlerts& alerts)
{
    StoreRequiredInstaller(alerts.PatchInstallerChecksum(), alerts.PatchInstallerLocation());
    // The position is set before the box opens, but the screen changes only once the user has
    // closed it.
    Global::SetQuestionAndScreen(0, 52);
    qarnMessageDlg(alerts.ErrorMessage(), mtInformation, mbOK, 0, QarnCaption);
    InterviewHost().ShowNewScreen();
}

const TSoapObject* RetrievePart(const X22000* response)
{
    // Null when no answer is kept or it has no such part; the readers below pass that on as an
    // empty text or 0.
    return response ? response->GetObject(QStringLiteral("X22001")) : nullptr;
}

QString ItemText(const QString& name)
{
    const TSoapObject* part = RetrievePart(GetAlertsData().GetAlertsRetrieveResponse());
    const TSoapObject* item = part ? part->GetObject(name) : nullptr;
    return item ? item->GetText(QStringLiteral("Value")) : QString();
}

int64_t ItemNumber(const QString& name)
{
    const TSoapObject* part = RetrievePart(GetAlertsData().GetAlertsRetrieveResponse());
    const TSoapObject* item = part ? part->GetObject(name) : nullptr;
    // A missing item reads as 0, so without an answer IsUndeliverable is false and UpdateCount is
    // 0.
    return item ? item->GetNumber(QStringLiteral("Value")) : 0;
}

QString Subscribed(bool email, const QString& value)
{
    return (email ? QStringLiteral("You are subscribed for email alerts to ")
                  : QStringLiteral("You are subscribed for SMS alerts to ")) +
           value;
}

} // namespace AlertsServiceUnit

// TAlertsData ----------------------------------------------------------------------------

bool TAlertsData::previousSubscriptionExists() const
{
    const TSoapObject* part = AlertsServiceUnit::RetrievePart(AlertsRetrieveResponse.get());
    // The presence of the object decides, not its text: a delivery type with an empty value still
    // counts as a subscription.
    return part && part->GetObject(QStringLiteral("DeliveryType"));
}

void TAlertsData::SetAlertsRetrieveResponse(std::unique_ptr<X22000> response)
{
    // Destroys the answer kept before, so pointers taken from it earlier become invalid. A null
    // response leaves no answer kept.
    AlertsRetrieveResponse = std::move(response);
}

void TAlertsData::SetAlertDetails(bool isEmail, const QString& address, const QString& number)
{
    emailAlert = isEmail;
    if (isEmail)
        emailAddress = address;
    else
        smsNumber = number;
}

// These four read through GetAlertsData and not through this object, so they describe the shared
// instance whichever object they are called on.
QString TAlertsData::DeliveryType() const { return AlertsServiceUnit::ItemText(QStringLiteral("DeliveryType")); }
QString TAlertsData::DeliveryValue() const { return AlertsServiceUnit::ItemText(QStringLiteral("DeliveryValue")); }
bool TAlertsData::IsUndeliverable() const { return AlertsServiceUnit::ItemNumber(QStringLiteral("IsUndeliverable")) != 0; }
int TAlertsData::UpdateCount() const { return int(AlertsServiceUnit::ItemNumber(QStringLiteral("UpdateCount"))); }

TAlertsData& GetAlertsData()
{
    static TAlertsData data;
    return data;
}

QString AlertsStatusText()
{
    const TAlertsData& data = GetAlertsData();
    if (!data.previousSubscriptionExists())
        return QStringLiteral("Not subscribed");
    // Only the exact text EMAIL is worded as e-mail; a different delivery type is worded as SMS.
    return AlertsServiceUnit::Subscribed(data.DeliveryType() == QLatin1String("EMAIL"), data.DeliveryValue());
}

QString AlertsRecordedText()
{
    // Reads the recorded change and not the kept answer, which RunAlertsUpdate does not renew and
    // which still describes the subscription before the change.
    const TAlertsData& data = GetAlertsData();
    if (!data.currentSubscriptionExists())
        return QStringLiteral("You are not subscribed for email or SMS alerts.");
    return AlertsServiceUnit::Subscribed(data.GetIsEmailAlert(), data.GetIsEmailAlert() ? data.GetEmail() : data.GetSMS());
}

// The status check -----------------------------------------------------------------------

void RunAlertsStatusCheck(const TAlertsStatusScreen& screen)
{
    using namespace AlertsServiceUnit;
    const bool myGov = screen.Page == MyGovAlertsPage;
    Log(QStringLiteral("Alerts status check (Start)"));
    InterviewHost().RefreshChildForm();
    auto alerts = std::make_unique<TQarnAlerts>();
    alerts->SetPIC(screen.Password);
    alerts->SetActionType(Action::Retrieve);
    alerts->DoAlerts();
    // Stored before the outcome is tested, so a failed check also replaces the earlier answer.
    GetAlertsData().SetAlertsRetrieveResponse(alerts->TakeResponse());
    if (!alerts->InformationContinue().isEmpty())
        processInformation(alerts->InformationContinue());

    if (!alerts->IsWebCallSuccess()) {
        if (!alerts->WebCallErrorMessage().isEmpty())
            DownloadRetry(alerts->WebCallErrorMessage());
        return;
    }
    const int code = alerts->ErrorCode();
    if (code == 0) {
        Log(QStringLiteral("Alerts status check (End)"));
        const QString message = alerts->ProcessMessageCode();
        static const QStringList known = {QStringLiteral("APS004"), QStringLiteral("APS005"),
                                          QStringLiteral("APS006"), QStringLiteral("APE003")};
        if (known.contains(message)) {
            // RunAlertsUpdate later takes its password from this field. After the myGov sign-in
            // the field is left as it is.
            if (!myGov)
                SetFieldStr(PasswordField, screen.Password);
            Show(AlertsViewPage);
        } else if (DownloadRetry(message + QStringLiteral(": ") + alerts->ProcessMessageDesc() + QStringLiteral("\r\n")) &&
                   myGov) {
            // Reached only from the myGov page, when the user answers OK; on page 392 the user is
            // already at the password entry and simply stays.
            Show(AlertsVerifyPage);
        }
        return;
    }
    // On the myGov page the same code goes on to the switch and ends in the default retry box.
    if (code == WrongPasswordCode && !myGov) {
        ProcessServerError(code, alerts->ErrorMessage(), QStringLiteral("alerts"), true);
        // Asked only after the error has been dealt with, because the callback belongs to a screen
        // that a page change frees.
        if (screen.IsShown())
            screen.FocusCheckButton();
        return;
    }
    switch (code) {
    case UpdateRequiredErrorCode:
        UpdateRequired(*alerts);
        break;
    case BusyCode:
        qarnMessageDlg(alerts->ErrorMessage(), mtWarning, mbOK, 0, QarnCaption);
        if (myGov && screen.IsShown())
            screen.FocusUserName();
        break;
    default:
        DownloadRetry(QString::number(code) + QStringLiteral(": ") + alerts->ErrorMessage() + QStringLiteral("\r\n\r\n"));
        break;
    }
}

// The change -----------------------------------------------------------------------------

void RunAlertsUpdate(const TAlertsChange& change)
{
    using namespace AlertsServiceUnit;
    Log(QStringLiteral("Update alerts (Start)"));
    InterviewHost().RefreshChildForm();
    TAlertsData& data = GetAlertsData();
    auto alerts = std::make_unique<TQarnAlerts>();
    alerts->SetPIC(GetFieldStr(PasswordField));
    if (change.Choice == TAlertsChoice::Unsubscribe) {
        // An unsubscribe sends no delivery type, value or update count.
        alerts->SetActionType(Action::Delete);
        data.SetSubscriptionExists(false);
    } else {
        const bool email = change.Choice == TAlertsChoice::Email;
        alerts->SetDeliveryType(email ? QStringLiteral("EMAIL") : QStringLiteral("SMS"));
        alerts->SetDeliveryValue(change.Value);
        // The same value is passed twice; the e-mail flag decides which of the two stored values
        // it replaces.
        data.SetAlertDetails(email, change.Value, change.Value);
        if (data.previousSubscriptionExists()) {
            alerts->SetActionType(Action::Update);
            // An update carries the count of the kept status answer; an add has none to send.
            alerts->SetUpdateCount(data.UpdateCount());
        } else {
            alerts->SetActionType(Action::Add);
        }
        data.SetSubscriptionExists(true);
    }
    alerts->DoAlerts();
    bool proceed = true;
    if (!alerts->InformationContinue().isEmpty())
        proceed = processInformation(alerts->InformationContinue());

    if (!alerts->IsWebCallSuccess()) {
        // When processInformation returned false, the failed call ends without a further box.
        if (proceed)
            UpdateRetry(alerts->WebCallErrorMessage());
        return;
    }
    const int code = alerts->ErrorCode();
    if (code != 0) {
        Log(QStringLiteral("Update alerts error %1 - %2").arg(code).arg(alerts->ErrorMessage()));
        // The previous page is read while Show's argument is evaluated, before the page changes.
        // Coming from 392 leads to 315, from elsewhere to 320.
        if (code == WrongPasswordCode)
            Show(HistoryList.GetPreviousPageIdx() == AlertsVerifyPage ? NotOnDatabasePage : CheckTFNPage);
        else if (code == BusyCode)
            qarnMessageDlg(alerts->ErrorMessage(), mtWarning, mbOK, 0, QarnCaption);
        else
            UpdateRetry(QString::number(code) + QStringLiteral(": ") + alerts->ErrorMessage() + QStringLiteral("\r\n"));
        return;
    }
    const QString message = alerts->ProcessMessageCode();
    if (message == QLatin1String("APS001") || message == QLatin1String("APS002") || message == QLatin1String("APS003")) {
        Log(QStringLiteral("Update alerts successful"));
        Show(UpdatedPage);
    } else if (message == QLatin1String("APE020")) {
        Log(QStringLiteral("Update alerts unsuccessful"));
        Show(FailurePage);
    } else {
        UpdateRetry(message + QStringLiteral(": ") + alerts->ProcessMessageDesc() + QStringLiteral("\r\n"));
        Log(QStringLiteral("Update alerts unsuccessful"));
    }
}
