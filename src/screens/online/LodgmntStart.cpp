// Page 8230: the start of lodging online. Yes tests the tax file number with the
// verification service and chooses the way of signing in; No goes back to printing.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"
#include "online/RequiredInstaller.h"
#include "screens/online/ConnectToInternet.h"

#include "Morvik/TaxButton.h"
#include "core/DependentFieldCascades.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/InterviewHost.h"
#include "core/InterviewShortcuts.h"
#include "core/MessageDlg.h"
#include "core/TaxpayerPredicates.h"
#include "online/QarnVerify.h"
#include "online/ServerCommunicationCommon.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QScopeGuard>

#include <memory>

namespace LodgmntStartUnit {

// Asks whether to lodge and, on Yes, runs CheckTFN, which makes one call to the verification
// service and turns the result into field values and a target page. A successful answer goes
// through SignInPage, which picks among four pages; the other codes lead to a page, a message or
// the general error handling. CheckTFN works through the host and the field store and touches no
// member of the screen, so it can go on after ShowPage has changed the page.
constexpr int PrintPage = 8103;
constexpr int NotOnDatabasePage = 8209;
constexpr int UpdatePage = 52;
constexpr int PasswordIntroPage = 8205;
constexpr int PreviousPasswordPage = 8212;
constexpr int MyGovIntroPage = 8229;
constexpr int MyGovLodgePage = 8240;

constexpr int FlowField = 3015;
constexpr int TfnTestField = 2155;
constexpr int FirstTimeLodgerField = 2663;
constexpr int FirstTimeLodgerTextField = 1484;
constexpr int AuthServiceUnavailableField = 2667;
constexpr int AuthServiceEnabledField = 3001;
constexpr int ManyRegistrationsField = 3002;
constexpr int ManyRegistrations = 5;

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "TextLbl1", .text = "<T1>Do you want to lodge your tax return?<.>"},
    {.kind = TCtl::Text,
     .name = "TextLbl2",
     .text = "Select <T1>Yes<.> to connect to the KVO and lodge your tax return online.\n"
             "Select <T1>No<.> to go back to printing your tax return."},
};

// Upper and lower case are equal here, so "Legacy" matches too; an empty field does not.
bool IsLegacy(int field)
{
    return GetFieldStr(field).compare(QLatin1String("legacy"), Qt::CaseInsensitive) == 0;
}

void SetBox(int field, bool checked)
{
    if (checked)
        SetFieldChecked(field);
    else
        SetFieldUnchecked(field);
}

// The sign-in page that follows a tax file number the service knows.
int SignInPage(bool myGovEnabled)
{
    // Without myGov: 8212 for a taxpayer who verified the legacy way, else 8205. With myGov: 8229
    // while the identity is unverified, then 8212 if the first or the latest sign-in was legacy,
    // else 8240. The identity test comes first, so a legacy sign-in counts only for a verified
    // taxpayer.
    if (!myGovEnabled)
        return HasVerifiedWithLegacyAuth() ? PreviousPasswordPage : PasswordIntroPage;
    if (!TaxpayerHasVerifiedIdentity())
        return MyGovIntroPage;
    return IsLegacy(FirstSignInField) || IsLegacy(LatestSignInField) ? PreviousPasswordPage : MyGovLodgePage;
}

void EnableNextAndBack()
{
    if (TInterviewForm* host = TQuestionScreen::Host())
        host->SetButtonStates(true, true);
}

} // namespace LodgmntStartUnit

class TLodgmntStart : public TQuestionScreen {
public:
    explicit TLodgmntStart(QWidget* owner) : TQuestionScreen(owner) { BuildForm(LodgmntStartUnit::Controls); }

    // Marks the current flow as lodging as soon as the page is shown, before any answer.
    void FormShow(QObject*) { SetFieldStr(LodgmntStartUnit::FlowField, QStringLiteral("lodgement")); }

    void UserYesNo(QObject* sender)
    {
        if (IsYes(sender)) {
            DoCursorHandling(std::function<bool()>([] { return CheckTFN(); }));
            return;
        }
        SetTarget(LodgmntStartUnit::PrintPage);
        ShowPage();
    }

    // Returns true only when a sign-in page has been chosen. False covers the rest, including the
    // cases that move to another page.
    static bool CheckTFN()
    {
        using namespace LodgmntStartUnit;
        // Reset before anything can fail. Page 8213 reads the same field and shows a stored
        // password read-only unless it says "True".
        SetFieldStr(TfnTestField, QStringLiteral("False"));
        if (!ConnectedToInternet()) {
            // Nothing has been disabled or started yet, so it is enough to give the Yes button
            // back and stay on the page.
            if (TInterviewForm* host = Host(); host && host->btnYes) {
                host->btnYes->setEnabled(true);
                host->btnYes->setFocus(Qt::OtherFocusReason);
            }
            return false;
        }
        TInterviewHostHooks& status = InterviewHost();
        status.SetStatusText(QStringLiteral("Connecting to the KVO. Wait for confirmation."));
        status.ShowProgressBar();
        status.SetProgressPosition(0);
        if (TInterviewForm* host = Host())
            host->SetButtonStates(false, false);
        status.IncreaseProgress(10);
        std::unique_ptr<TQarnVerify> verify;
        // Made before the verifier is created, so the progress bar is hidden even if creating it
        // or the call throws. The pointer is declared above the guard because the guard resets it.
        const auto finish = qScopeGuard([&] {
            status.HideProgressBar();
            verify.reset();
        });
        verify = std::make_unique<TQarnVerify>();
        status.IncreaseProgress(20);
        status.IncreaseProgress(30);
        // Starts as false, so the field is unticked unless the call reports a first-time lodger.
        bool firstTime = false;
        verify->TfnValidAndExists(GetTFN(), firstTime, 2015);
        SetBox(FirstTimeLodgerField, firstTime);
        status.IncreaseProgress(40);
        bool go = true;
        // A blank information text asks nothing and go stays true. Otherwise processInformation
        // decides whether to carry on.
        if (!verify->InformationContinue().trimmed().isEmpty())
            go = processInformation(verify->InformationContinue());
        // A failed call or a stop after the information ends here, before the error code is looked
        // at. Next and Back are released first, as they were switched off above.
        if (!verify->IsWebCallSuccess() || !go) {
            EnableNextAndBack();
            return false;
        }
        EnableNextAndBack();
        const int code = verify->ErrorCode();
        switch (code) {
        case 0:
            // Cleared first, so a tick from an earlier check does not stay. Five earlier
            // registrations tick it again, four do not, and in help-desk mode it stays clear.
            SetFieldUnchecked(ManyRegistrationsField);
            if (verify->PreviousRegistrations() >= ManyRegistrations && !HelpDeskMode)
                SetFieldChecked(ManyRegistrationsField);
            SetBox(AuthServiceEnabledField, verify->IsAuthServiceEnabled());
            if (!verify->IsAuthServiceAvailable())
                SetFieldChecked(AuthServiceUnavailableField);
            SetFieldStr(FirstTimeLodgerTextField, firstTime ? QStringLiteral("Y") : QStringLiteral("N"));
            SetTarget(SignInPage(verify->IsMyGovEnabled()));
            ShowPage();
            return true;
        case 2081:
            SetTarget(NotOnDatabasePage);
            ShowPage();
            return false;
        case UpdateRequiredErrorCode:
            // The installer's checksum and location are stored before page 52 is shown. The error
            // is processed after the page change, and verify is still alive then because the guard
            // runs only on return.
            StoreRequiredInstaller(verify->PatchInstallerChecksum(), verify->PatchInstallerLocation());
            SetTarget(UpdatePage);
            ShowPage();
            ProcessServerError(code, verify->ErrorMessage(), QStringLiteral("verification"), true);
            return false;
        case 5041:
            // The service's own words are shown as a warning and the user stays on this page.
            qarnMessageDlg(verify->ErrorMessage(), mtWarning, mbOK, 0, QStringLiteral("Qarn 2015"));
            return false;
        default:
            ProcessServerError(code, verify->ErrorMessage(), QStringLiteral("verification"), true);
            return false;
        }
    }
};

QARN_REGISTER_SCREEN(LodgmntStart, TLodgmntStart, QARN_SCREEN_HANDLER(TLodgmntStart, FormShow),
                     QARN_SCREEN_HANDLER(TLodgmntStart, UserYesNo))
