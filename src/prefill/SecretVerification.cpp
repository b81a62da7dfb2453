#include "prefill/SecretVerification.h"

#include "core/FieldCatalogue.h"
#include "online/RequiredInstaller.h"
#include "core/DependentFieldCascades.h"
#include "core/FieldStore.h"
#include "core/InterviewHost.h"
#include "core/InterviewPosition.h"
#include "core/InterviewShortcuts.h"
#include "core/LogManager.h"
#include "core/MessageDlg.h"
#include "core/TaxpayerPredicates.h"
#include "core/VariableManager.h"
#include "online/RegistrationInput.h"
#include "online/ServerCommunicationCommon.h"

#include <QtCore/QScopeGuard>

#include <algorithm>

#include <functional>
#include <memory>

namespace SecretVerificationUnit {

const QString Caption = QStringLiteral("Qarn 2015");

bool Blank(const QString& text)
{
    return text.trimmed().isEmpty();
}

std::optional<TVerificationProblem> Problem(const QString& message, const char* focus)
{
    return TVerificationProblem{message, QString::fromLatin1(focus)};
}

void Log(const QString& text)
{
    WriteLog(TLogMessageType::INFO, TLogFunctionalArea::VERIFICATION, text);
}

// The frame both steps share around their call; run reads the answer into code,
// message and report and sets the page.
struct TStep {
    QString Code;
    QString Message;
    bool Report = true;
};

void FirstProcessMessage(const TQarnVerify& verify, TStep& step)
{
    const auto& messages = verify.ProcessMessages();
    if (messages.empty())
        return;
    step.Code = messages.front()->GetText("MessageCode");
    step.Message = messages.front()->GetText("Description");
}

// Reporting: a log line, or the error box and the page stays.
void Report(const TStep& step, const QString& what)
{
    if (step.Code == QLatin1String("0") || step.Code.isEmpty() || !step.Report) {
        if (step.Code == QLatin1String("0"))
            Log(what + QStringLiteral(" (End)"));
        else
            Log(what + QStringLiteral(" (Error ") + step.Code + step.Message + QStringLiteral(")"));
        return;
    }
    qarnShowMessage(QStringLiteral("An error has occurred during the authentication process.\n\n") + step.Message +
                    QStringLiteral("\n"));
}

QString NameOnPOI()
{
    const QString given = GetFieldStr(VerificationGivenNameField).trimmed();
    const QString family = GetFieldStr(VerificationFamilyNameField).trimmed();
    return given.isEmpty() ? family : given + QLatin1Char(' ') + family;
}

void StartCall()
{
    TInterviewHostHooks& host = InterviewHost();
    host.RefreshChildForm();
    host.SetStatusText(QStringLiteral("Verifying your identity"));
    host.SetProgressPosition(0);
    host.SetButtonStates(false, false);
    host.IncreaseProgress(10);
}

// Whether the answer may be read: a transport failure or a stopping information leaves
// the page as it is.
bool Answered(TQarnVerify& verify, int formPage)
{
    const QString information = verify.InformationContinue();
    const bool goOn = information.trimmed().isEmpty() || processInformation(information);
    if (verify.IsWebCallSuccess() && goOn)
        return true;
    InterviewHost().SetButtonStates(true, true);
    Global::SetPageIndex(formPage);
    return false;
}

// The call on a new client between the busy steps, logged as what it is; nullptr when the
// answer may not be read. The caller hides the progress bar once it has routed.
std::unique_ptr<TQarnVerify> CallVerify(int formPage, const QString& what, const std::function<void(TQarnVerify&)>& call)
{
    Log(what + QStringLiteral(" (Start)"));
    StartCall();
    auto verify = std::make_unique<TQarnVerify>();
    InterviewHost().IncreaseProgress(20);
    call(*verify);
    InterviewHost().IncreaseProgress(30);
    if (!Answered(*verify, formPage))
        return nullptr;
    return verify;
}

// The error codes that move to another page: the lock-out, the update, and the step's
// own code that leads to the attention page with its mark.
bool Redirected(const TQarnVerify& verify, bool prefill, int attentionCode, int mark, TStep& step)
{
    const int code = verify.ErrorCode();
    if (code == 2001) {
        step.Report = false;
        Global::SetPageIndex(prefill ? 312 : 8206);
        return true;
    }
    if (code == UpdateRequiredErrorCode) {
        StoreRequiredInstaller(verify.PatchInstallerChecksum(), verify.PatchInstallerLocation());
        Global::SetQuestionAndScreen(0, 52);
        return true;
    }
    if (code == attentionCode) {
        SetFieldChecked(mark);
        step.Report = false;
        Global::SetPageIndex(prefill ? 330 : 8225);
        return true;
    }
    return false;
}

bool IsZeroMarker(const QString& amount)
{
    bool ok = false;
    const double value = amount.trimmed().toDouble(&ok);
    return ok && value == 0;
}

} // namespace SecretVerificationUnit

std::optional<TVerificationProblem> CheckRecordOwnership(const TFirstTimeDetails& d)
{
    using namespace SecretVerificationUnit;
    if (Blank(d.Family))
        return Problem(QStringLiteral("Family name must be entered."), "edFamily");
    if (auto problem = CheckPhonePair(d.AreaCode, d.Phone))
        return problem;
    if (d.Email != d.ConfirmEmail)
        return Problem(QStringLiteral("Your email address does not match. Re-enter the details."), "edtConfirmEmail");
    return std::nullopt;
}

TSecretOutcome MatchRecordOwnership(int formPage, const TRegistrationInput& request)
{
    using namespace SecretVerificationUnit;
    const bool prefill = formPage < 8000;
    TSecretOutcome outcome;
    const auto finish = qScopeGuard([] { InterviewHost().HideProgressBar(); });
    const std::unique_ptr<TQarnVerify> verify =
        CallVerify(formPage, QStringLiteral("Verify Identity"), [&](TQarnVerify& client) { client.POIMatch(request, 2015); });
    if (!verify)
        return outcome;
    TStep step{QString::number(verify->ErrorCode()), verify->ErrorMessage()};
    const int attention = prefill ? 330 : 8225;
    Global::SetPageIndex(formPage);
    switch (verify->ErrorCode()) {
    case 0:
        if (verify->IsProcessMessageReturned(QStringLiteral("APS101"))) {
            outcome.Keep = true;
            Global::SetPageIndex(formPage + 1);
        } else if (verify->IsRestrictedUser()) {
            SetFieldChecked(2667);
            outcome.Keep = true;
            step.Report = false;
            Global::SetPageIndex(attention);
        } else if (verify->IsProcessMessageReturned(QStringLiteral("APS102"))) {
            SetFieldChecked(2666);
            outcome.Keep = true;
            step.Report = false;
            Global::SetPageIndex(attention);
        } else if (verify->IsProcessMessageReturned(QStringLiteral("APE023"))) {
            SetFieldChecked(IdentityCannotBeVerifiedField);
            outcome.Keep = true;
            step.Report = false;
            Global::SetPageIndex(attention);
        } else {
            static const char* const unmatched[3][2] = {
                {"APE004", "The Korrin is unable to match the name you have provided"},
                {"APE005", "The Korrin is unable to match the name and date of birth you have provided"},
                {"APE006", "The Korrin is unable to match the date of birth you have provided"},
            };
            bool known = false;
            for (const auto& entry : unmatched) {
                if (!verify->IsProcessMessageReturned(QString::fromLatin1(entry[0])))
                    continue;
                const QString text = QString::fromLatin1(entry[1]);
                qarnShowMessage(text + QLatin1Char('.'));
                Log(QStringLiteral("Verify Identity (") + text + QLatin1Char(')'));
                known = true;
                break;
            }
            if (!known)
                FirstProcessMessage(*verify, step);
        }
        break;
    default:
        outcome.Redirect = Redirected(*verify, prefill, 5022, 2664, step);
        break;
    }
    Report(step, QStringLiteral("Verify Identity"));
    return outcome;
}

bool VerifyRecordOwnership(bool savingOrClosing, const TFirstTimeDetails& details,
                           const std::function<TSecretOutcome()>& call)
{
    if (savingOrClosing)
        return true;
    SaveCurrentVerificationData();
    ApplyFirstTime(details);
    TSecretOutcome outcome;
    DoCursorHandling([&] { outcome = call(); });
    if (outcome.Keep || outcome.Redirect)
        return true;
    RestoreSavedVerificationData();
    return false;
}

TRegistrationInput RecordOwnershipRequest(const TFirstTimeDetails& d)
{
    // The first-time form's request without what marks a registration.
    TRegistrationInput input = FirstTimeRequest(d);
    input.RegistrationType.clear();
    input.IsFirstTimeLodger = FirstTimeLodgerFlag;
    input.NameOnNoticeOfAssessment.clear();
    return input;
}

TRegistrationInput SecretRequest()
{
    TRegistrationInput input = CreateRegistrationInput();
    input.Title = GetFieldStr(1485);
    input.GivenName = GetFieldStr(VerificationGivenNameField);
    input.OtherName = GetFieldStr(1473);
    input.FamilyName = GetFieldStr(VerificationFamilyNameField);
    input.ContactCode = GetFieldStr(VerificationAreaCodeField);
    input.ContactPhone = GetFieldStr(VerificationPhoneField);
    input.Email = GetFieldStr(EmailField);
    return input;
}

TDNAInput TSecretAnswers::Input() const
{
    const auto amount = [](QString text) { return text.remove(QStringLiteral(".00")); };
    TDNAInput input;
    input.PriorBSB = PriorBsb;
    input.PriorAccountNo = PriorAccNo;
    input.PriorAccountName = PriorAccName;
    input.PriorGrossAmount = amount(PriorGross);
    input.PriorIRN = PriorRefNo;
    input.PriorTaxableInc = amount(PriorTaxAmt);
    input.CurrentBSB = CurrentBsb;
    input.CurrentAccountNo = CurrentAccNo;
    input.CurrentAccountName = CurrentAccName;
    input.CurrentGrossAmount = amount(CurrentGross);
    input.CurrentIRN = CurrentIRN;
    input.CurrentTaxableInc = amount(CurrentTaxAmt);
    return input;
}

std::optional<QString> CheckBsb(const QString& bsb)
{
    if (bsb.isEmpty())
        return std::nullopt;
    if (bsb.length() != 6)
        return QStringLiteral("The Bank/State/Branch (BSB) number entered is invalid. Check the details you have "
                              "entered. The BSB number must contain six digits.");
    if (bsb.toInt() <= 12000)
        return QStringLiteral("The Bank/State/Branch (BSB) number entered must be greater than 012000. Check and "
                              "correct the number you have entered in this field. ");
    return std::nullopt;
}

std::optional<TVerificationProblem> CheckSecretAnswers(const TSecretAnswers& a)
{
    using namespace SecretVerificationUnit;
    const QString all[12] = {a.CurrentGross, a.PriorGross, a.CurrentTaxAmt, a.PriorTaxAmt, a.CurrentBsb, a.PriorBsb,
                             a.CurrentAccNo, a.PriorAccNo, a.CurrentAccName, a.PriorAccName, a.CurrentIRN, a.PriorRefNo};
    if (std::all_of(std::begin(all), std::end(all), [](const QString& t) { return Blank(t); }))
        return Problem(QStringLiteral("You must enter a value for at least one of the details on this screen."),
                       "edCurrentBsb");
    const auto bank = [](const QString& bsb, const QString& no, const QString& name, const char* bsbEdit,
                         const char* noEdit, const char* nameEdit) -> std::optional<TVerificationProblem> {
        const int filled = int(!Blank(bsb)) + int(!Blank(no)) + int(!Blank(name));
        if (filled == 0 || filled == 3)
            return std::nullopt;
        const QString text = QStringLiteral(
            "If any of the BSB, account number and account name is completed, you must complete all three fields.");
        return Problem(text, Blank(bsb) ? bsbEdit : Blank(no) ? noEdit : nameEdit);
    };
    if (auto p = bank(a.CurrentBsb, a.CurrentAccNo, a.CurrentAccName, "edCurrentBsb", "edCurrentAccNo",
                      "edCurrentAccName"))
        return p;
    if (auto p = bank(a.PriorBsb, a.PriorAccNo, a.PriorAccName, "edPriorBsb", "edPriorAccNo", "edPriorAccName"))
        return p;
    const QString year = TVariableManager::ReplaceVariables(QStringLiteral("<@IncomeYear>"));
    const QString previous = TVariableManager::ReplaceVariables(QStringLiteral("<@PreviousIncomeYear>"));
    const QString gross = QStringLiteral("If you enter an amount for PAYG payment summary - Gross payment for\n");
    const QString taxable = QStringLiteral("If you enter an amount for Centrelink - Taxable amount for\n");
    const QString tail = QStringLiteral(", the amount you enter must be greater than 0.");
    const struct {
        QString Amount;
        QString Text;
        const char* Edit;
    } amounts[4] = {{a.CurrentGross, gross + year + tail, "edCurrentGross"},
                    {a.PriorGross, gross + previous + tail, "edPriorGross"},
                    {a.CurrentTaxAmt, taxable + year + tail, "edCurrentTaxAmt"},
                    {a.PriorTaxAmt, taxable + previous + tail, "edPriorTaxAmt"}};
    for (const auto& amount : amounts)
        if (!Blank(amount.Amount) && IsZeroMarker(amount.Amount))
            return Problem(amount.Text, amount.Edit);
    return std::nullopt;
}

bool SecretEditReadOnly(const QString& editName)
{
    if (!DNADataTypes)
        return false;
    const TDNADataTypes& t = *DNADataTypes;
    const bool current = editName.startsWith(QLatin1String("edCurrent"));
    if (editName.endsWith(QLatin1String("Gross")))
        return !(current ? t.HasCurrentPAYGSummary : t.HasPriorPAYGSummary);
    if (editName.endsWith(QLatin1String("TaxAmt")))
        return !(current ? t.HasCurrentCentrelink : t.HasPriorCentrelink);
    if (editName.endsWith(QLatin1String("Bsb")) || editName.endsWith(QLatin1String("AccNo")) ||
        editName.endsWith(QLatin1String("AccName")))
        return !(current ? t.HasCurrentBankDetails : t.HasPriorBankDetails);
    return !(current ? t.HasCurrentDividends : t.HasPriorDividends);
}

TSecretOutcome MatchSecretAnswers(int formPage, const TSecretAnswers& answers)
{
    using namespace SecretVerificationUnit;
    const bool prefill = formPage < 8000;
    TSecretOutcome outcome;
    const auto finish = qScopeGuard([] { InterviewHost().HideProgressBar(); });
    const std::unique_ptr<TQarnVerify> verify =
        CallVerify(formPage, QStringLiteral("Verify shared secret information"), [&](TQarnVerify& client) { client.DNAMatch(SecretRequest(), answers.Input(), 2015); });
    if (!verify)
        return outcome;
    TStep step{QString::number(verify->ErrorCode()), verify->ErrorMessage()};
    const int attention = prefill ? 330 : 8225;
    Global::SetPageIndex(formPage);
    switch (verify->ErrorCode()) {
    case 0:
        if (verify->IsProcessMessageReturned(QStringLiteral("APS103"))) {
            outcome.Matched = true;
            if (GetFieldStr(1484) == QLatin1String("N"))
                SetFieldStr(VerificationGivenNameField, NameOnPOI());
            StorePassword(verify->PIC(), verify->RegistrationId());
            Global::SetPageIndex(prefill ? 317 : 8211);
        } else if (verify->IsProcessMessageReturned(QStringLiteral("APE023"))) {
            SetFieldChecked(IdentityCannotBeVerifiedField);
            outcome.Redirect = true;
            step.Report = false;
            Global::SetPageIndex(attention);
        } else if (verify->IsProcessMessageReturned(QStringLiteral("APS104"))) {
            qarnShowMessage(
                QStringLiteral("The KVO is unable to match the information you have provided at this point in time."));
        } else {
            FirstProcessMessage(*verify, step);
        }
        break;
    default:
        outcome.Redirect = Redirected(*verify, prefill, 5023, 2665, step);
        break;
    }
    Report(step, QStringLiteral("Verify shared secret information"));
    return outcome;
}
