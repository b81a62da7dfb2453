/*
 * Signs the user in through myGov from the pre-fill, lodgement or alerts page and sends the
 * interview on according to the result. The screen is locked while the call runs, and a scope
 * guard unlocks it on every way out. The result code is stored and then picks the next page, with
 * the calling page often choosing between variants. On success the returned code is kept as the
 * password, and either the screen's own callback or the pre-fill request takes over.
 */
#include "prefill/MyGovSignIn.h"

#include "core/FieldCatalogue.h"
#include "prefill/PrefillRun.h"

#include "core/DependentFieldCascades.h"
#include "core/FieldStore.h"
#include "core/InterviewHost.h"
#include "core/InterviewPosition.h"
#include "core/InterviewShortcuts.h"
#include "core/LogManager.h"
#include "core/MessageDlg.h"
#include "online/RegistrationInput.h"
#include "online/RequiredInstaller.h"
#include "online/ServerCommunicationCommon.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QScopeGuard>

#include <memory>

namespace MyGovSignInUnit {

constexpr int CheckTFNBoxField = 3009;
constexpr int SignInCodeField = 3013;
const QString Caption = QStringLiteral("Qarn 2015");
const QString MyGov = QStringLiteral("myGov");

constexpr int PrefillPage = 340;
constexpr int LodgePage = 8240;
constexpr int AlertsPage = 343;
constexpr int FromAlertsField = 2370;

void Show(int page)
{
    Global::SetPageIndex(page);
    InterviewHost().ShowNewScreen();
}

} // namespace MyGovSignInUnit

// Both older and newer verification lead to a password page chosen by the calling page. A page
// other than lodgement or alerts falls through to the last line, so pre-fill gets 318 or 311.
int QarnPasswordPage(int signInPage)
{
    const bool legacy = HasVerifiedWithLegacyAuth();
    if (signInPage == MyGovSignInUnit::LodgePage)
        return legacy ? 8212 : 8205;
    if (signInPage == MyGovSignInUnit::AlertsPage)
        return legacy ? 392 : 311;
    return legacy ? 318 : 311;
}

void RunMyGovSignIn(const TMyGovSignInScreen& screen)
{
    using namespace MyGovSignInUnit;
    TInterviewHostHooks& host = InterviewHost();
    host.RefreshChildForm();
    host.SetStatusText(QStringLiteral("Checking your myGov credentials. Wait for confirmation."));
    host.SetProgressPosition(0);
    host.SetButtonStates(false, false);
    screen.SetOwnButtons(false);
    // Lets the status text and the disabled buttons appear before the verification call holds up
    // this thread.
    QCoreApplication::processEvents();

    std::unique_ptr<TQarnVerify> verify;
    // Declared after verify and outside the try, so it still finds verify alive and runs after an
    // early return or a logged exception alike. IsShown is asked first because the screen may have
    // been replaced by then.
    const auto finish = qScopeGuard([&] {
        InterviewHost().SetButtonStates(true, true);
        InterviewHost().HideProgressBar();
        verify.reset();
        if (screen.IsShown())
            screen.SetOwnButtons(true);
        // The verification pages come back to the alerts section.
        if (screen.Page == AlertsPage)
            SetFieldChecked(FromAlertsField);
    });
    try {
        host.IncreaseProgress(30);
        verify = std::make_unique<TQarnVerify>();
        verify->MyGovAuthentication(CreateRegistrationInput(), 2015, screen.UserName, screen.Password);
        host.IncreaseProgress(30);
        // Blank information is passed over. Otherwise a refusal from processInformation ends the
        // sign-in before any result code is stored.
        if (!verify->InformationContinue().trimmed().isEmpty() && !processInformation(verify->InformationContinue()))
            return;
        if (!verify->IsWebCallSuccess()) {
            screen.FocusUserName();
            return;
        }
        host.SetProgressPosition(100);
        const int code = verify->ErrorCode();
        SetFieldNum(SignInCodeField, code);
        host.HideProgressBar();
        const bool lodge = screen.Page == LodgePage;
        const bool alerts = screen.Page == AlertsPage;
        switch (code) {
        case 0: {
            // Copied into a local because verify is released before the value is handed on.
            const QString pic = verify->PIC();
            SetFieldStr(PasswordField, pic);
            SetFieldStr(RegistrationIdField, verify->RegistrationId());
            SetFieldStr(LatestSignInField, MyGov);
            // Written only while empty, so it keeps the first method used, whereas the latest one
            // is overwritten at each sign-in.
            if (GetFieldStr(FirstSignInField).isEmpty())
                SetFieldStr(FirstSignInField, MyGov);
            verify.reset();
            // Lodgement and alerts continue through their own callback; only the remaining case
            // goes on to request the pre-fill data.
            if (lodge || alerts) {
                screen.SignedIn(pic);
                break;
            }
            TPrefillRequestScreen request;
            request.Page = MyGovPrefillPage;
            request.Password = pic;
            request.IsShown = screen.IsShown;
            request.FocusUserName = screen.FocusUserName;
            RunPrefillRequest(request);
            break;
        }
        case 2081:
            Show(lodge ? 8215 : 315);
            break;
        case UpdateRequiredErrorCode:
            StoreRequiredInstaller(verify->PatchInstallerChecksum(), verify->PatchInstallerLocation());
            // The target position is set before the message, and the screen is drawn only after
            // the user has closed it.
            Global::SetQuestionAndScreen(0, 52);
            qarnMessageDlg(verify->ErrorMessage(), mtInformation, mbOK, 0, Caption);
            host.ShowNewScreen();
            break;
        case 5011:
        case 5076:
        case 5078:
        case 5082:
            Show(lodge ? 8241 : alerts ? 344 : 341);
            break;
        case 5070:
            Show(QarnPasswordPage(screen.Page));
            break;
        // Alerts unchecks the box and pre-fill checks it, while lodgement leaves it as it was and
        // has its own page.
        case 5075:
            if (alerts)
                SetFieldUnchecked(CheckTFNBoxField);
            else if (!lodge)
                SetFieldChecked(CheckTFNBoxField);
            Show(lodge ? 8214 : 320);
            break;
        default:
            ProcessServerError(code, verify->ErrorMessage(),
                               alerts ? QStringLiteral("alerts") : QStringLiteral("verification"), !lodge && !alerts);
            screen.FocusUserName();
            break;
        }
    } catch (const std::exception& e) {
        WriteLog(TLogMessageType::ERROR,
                 screen.Page == PrefillPage ? TLogFunctionalArea::PREFILLING : TLogFunctionalArea::MYGOV, ExceptionText(e));
    }
}
