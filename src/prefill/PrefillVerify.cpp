#include "prefill/PrefillVerify.h"

#include "core/DependentFieldCascades.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/InterviewHost.h"
#include "core/InterviewPosition.h"
#include "core/InterviewShortcuts.h"
#include "core/MessageDlg.h"
#include "core/TaxpayerPredicates.h"
#include "online/RequiredInstaller.h"
#include "online/QarnVerify.h"
#include "online/ServerCommunicationCommon.h"

#include <QtCore/QScopeGuard>

#include <memory>

namespace PrefillVerifyUnit {

constexpr int FirstTimeLodgerField = 2663;
constexpr int AuthServiceEnabledField = 3001;
constexpr int ManyRegistrationsField = 3002;
constexpr int AuthServiceUnavailableField = 2667;
constexpr int FirstTimeLodgerTextField = 1484;
const QString Caption = QStringLiteral("Qarn 2015");

bool IsLegacy(int field)
{
    return GetFieldStr(field).compare(QLatin1String("legacy"), Qt::CaseInsensitive) == 0;
}

// The sign-in page that follows a successful check.
int SignInPage(bool myGovEnabled)
{
    const bool verified = !GetFieldStr(RegistrationIdField).isEmpty();
    if (myGovEnabled)
        return verified ? (IsLegacy(LatestSignInField) || IsLegacy(FirstSignInField) ? 318 : 340) : 339;
    return HasVerifiedWithLegacyAuth() ? 318 : 311;
}

// The alerts sign-in: the Qarn password after any legacy sign-in (392), else myGov (343)
// when it is enabled, else a verification (311).
int AlertsSignInPage(bool myGovEnabled)
{
    if (myGovEnabled)
        return IsLegacy(FirstSignInField) || IsLegacy(LatestSignInField) ? 392 : 343;
    return HasVerifiedWithLegacyAuth() ? 392 : 311;
}

void SetBox(int field, bool checked)
{
    if (checked)
        SetFieldChecked(field);
    else
        SetFieldUnchecked(field);
}

bool VerifyTFN(bool alerts);

} // namespace PrefillVerifyUnit

// The check of both flows; they differ in the flag 2667, the process named in a box and
// the sign-in page that follows.
bool PrefillVerifyUnit::VerifyTFN(bool alerts)
{
    TInterviewHostHooks& host = InterviewHost();
    host.SetStatusText(QStringLiteral("Connecting to the KVO. Wait for confirmation."));
    host.SetProgressPosition(0);
    host.IncreaseProgress(10);
    std::unique_ptr<TQarnVerify> verify;
    const auto finish = qScopeGuard([&] {
        host.HideProgressBar();
        verify.reset();
    });
    verify = std::make_unique<TQarnVerify>();
    host.IncreaseProgress(20);
    host.IncreaseProgress(30);
    bool firstTime = false;
    verify->TfnValidAndExists(GetTFN(), firstTime, 2015);
    SetBox(FirstTimeLodgerField, firstTime);
    host.IncreaseProgress(40);
    if (!verify->InformationContinue().trimmed().isEmpty() && !processInformation(verify->InformationContinue()))
        return false;
    if (!verify->IsWebCallSuccess())
        return false;
    const int code = verify->ErrorCode();
    switch (code) {
    case 0:
        SetBox(ManyRegistrationsField, verify->PreviousRegistrations() > 4);
        SetBox(AuthServiceEnabledField, verify->IsAuthServiceEnabled());
        // The alerts flow only ever marks the service unavailable.
        if (!alerts || !verify->IsAuthServiceAvailable())
            SetBox(AuthServiceUnavailableField, !verify->IsAuthServiceAvailable());
        SetFieldStr(FirstTimeLodgerTextField, firstTime ? QStringLiteral("Y") : QStringLiteral("N"));
        Global::SetPageIndex(alerts ? AlertsSignInPage(verify->IsMyGovEnabled()) : SignInPage(verify->IsMyGovEnabled()));
        return true;
    case 2081:
        Global::SetQuestionAndScreen(3, 15);
        host.ShowNewScreen();
        return false;
    case UpdateRequiredErrorCode:
        StoreRequiredInstaller(verify->PatchInstallerChecksum(), verify->PatchInstallerLocation());
        Global::SetQuestionAndScreen(0, 52);
        host.ShowNewScreen();
        if (alerts)
            ProcessServerError(code, verify->ErrorMessage(), QStringLiteral("alerts"), true);
        else
            qarnMessageDlg(verify->ErrorMessage(), mtInformation, mbOK, 0, Caption);
        return false;
    case 5041:
        qarnMessageDlg(verify->ErrorMessage(), mtWarning, mbOK, 0, Caption);
        return false;
    default:
        ProcessServerError(code, verify->ErrorMessage(), alerts ? QStringLiteral("alerts") : QStringLiteral("verification"),
                           true);
        return false;
    }
}

bool VerifyTFNForPrefill() { return PrefillVerifyUnit::VerifyTFN(false); }

bool VerifyTFNForAlerts() { return PrefillVerifyUnit::VerifyTFN(true); }
