/*
 * Decides whether a service may be called and hands out its address. GetService first requires an
 * https address, then a passed connectivity test, unless connectivity is the service asked for.
 * The test's outcome lives in the session state, so a pass is reused by later calls. Both checks
 * report their own refusals, which lets a caller such as TQarnClientPatch::ClientPatch return
 * without a message.
 */
#include "online/QarnConnectivity.h"

#include "online/QarnConnectivityProxy.h"
#include "online/ServerCertificateCheck.h"
#include "online/ServerCommunicationCommon.h"

#include "core/LogManager.h"
#include "core/MessageDlg.h"
#include "core/TaxpayerPredicates.h"

#include "platform/net/HttpTransport.h"

QString GetConfigURL(int index)
{
    // An index outside 0 to 5 gives an empty address instead of reading past the six settings.
    if (index < 0 || index > 5)
        return {};
    return OnlineConfig().ServiceURL[index];
}

QString GetConnectivityURL() { return GetConfigURL(int(TOnlineService::Connectivity)); }
QString GetVerificationURL() { return GetConfigURL(int(TOnlineService::Verification)); }
QString GetPreFillURL() { return GetConfigURL(int(TOnlineService::Prefill)); }
QString GetAlertsURL() { return GetConfigURL(int(TOnlineService::Alerts)); }
QString GetLodgementURL() { return GetConfigURL(int(TOnlineService::Lodgement)); }
QString GetClientPatchURL() { return GetConfigURL(int(TOnlineService::ClientPatch)); }

bool GetSessionProxySettings(QString& server, int& port, QString& userName, QString& password)
{
    Q_UNUSED(server);
    Q_UNUSED(port);
    Q_UNUSED(userName);
    Q_UNUSED(password);
    return false;
}

bool GetSSL() { return true; }

bool IsSecureServiceAddress(TOnlineService service)
{
    // Indexed by the service's enumeration value, so the names must keep the order of
    // TOnlineService.
    static const char* const processNames[6] = {"connectivity", "verification", "prefilling",
                                                 "alert",        "lodgement",    "clientpatch"};
    const QString address = GetConfigURL(int(service));
    if (IsHttpsAddress(address))
        return true;
    WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::GENERAL,
             QStringLiteral("The online setting %1 is not an https address; the service is not called.")
                 .arg(ServiceURLSetting(service)));
    HandleWebServiceError(address, QString::fromLatin1(processNames[int(service)]), HttpsRequiredText());
    return false;
}

bool IsConnectivityOk()
{
    if (!GetSSL())
        return true;
    // Only a non-empty state text counts as a pass. A failed test leaves it empty, so the next
    // call tests again.
    TQarnConnectivityState state = SessionConnectivityState().value_or(TQarnConnectivityState());
    if (state.FConnectivityState.isEmpty()) {
        // The test's own handshake is checked for issuer and dates only.
        state.FIsSubsequentRequest = false;
        // Stored before the client runs, so that code reading the session during the test sees the
        // flag as false.
        SetSessionConnectivityState(state);
        int code = 0;
        QString message;
        bool shown = false;
        {
            TQarnConnectivity client(GetTFN());
            client.TestConnectivity();
            state.FConnectivityState = client.ConnectivityState();
            code = client.ErrorCode();
            message = client.ErrorMessage();
            // A failed call has already shown its mapped error.
            shown = !client.IsWebCallSuccess();
        }
        // Set after a failed test as well as a passed one.
        state.FIsSubsequentRequest = true;
        SetSessionConnectivityState(state);
        // A code with a message is shown as text; without one, only 3066 is reported here. Another
        // code, such as 5 with no message, is reported below if the state is empty.
        if (!shown && code != 0) {
            if (!message.isEmpty()) {
                qarnShowMessage(QStringLiteral("An error has occurred during testing connectivity.\n\n") + message
                                + QStringLiteral("\n\n"));
                shown = true;
            } else if (code == 3066) {
                ProcessServerError(code, QString(), QStringLiteral("connectivity"), true);
                shown = true;
            }
        }
        // Never refuse without a word: the user would see nothing happen at all.
        if (state.FConnectivityState.isEmpty() && !shown)
            ProcessServerError(code != 0 ? code : GenericClientErrorCode, QString(), QStringLiteral("connectivity"), true);
    }
    // An error shown above does not by itself refuse the service: with a non-empty state the
    // result is still true.
    return !state.FConnectivityState.isEmpty();
}

bool GetService(TOnlineService service, QString& address)
{
    // Cleared first, so a refused caller is left with an empty address and not an old one.
    address.clear();
    if (!IsSecureServiceAddress(service))
        return false;
    // Connectivity is exempt because IsConnectivityOk is itself that test. Checking https first
    // avoids a test call for a service that would be refused anyway.
    if (service != TOnlineService::Connectivity && !IsConnectivityOk())
        return false;
    address = GetConfigURL(int(service));
    return true;
}
