/*
 * Checks the identity details typed by a taxpayer, copies them into numbered answer fields, builds
 * a registration request and turns the service's reply into a page change. The checks stop at the
 * first problem and hand back its message with the control to focus. VerifyAfterChecks then saves
 * the verification fields, runs the caller's apply step and call, and restores the saved copy
 * unless the outcome says Keep. RegisterWithNotice makes the service call and stores an issued
 * password. UpdateDateOfIssueMark and CheckPrior share field 2445, so the mark must be refreshed
 * after a date change and before the check reads it.
 */
#include "prefill/NoticeVerification.h"

#include "core/FieldCatalogue.h"
#include "online/RequiredInstaller.h"
#include "core/DependentFieldCascades.h"
#include "core/FieldStore.h"
#include "core/InterviewHost.h"
#include "core/InterviewPosition.h"
#include "core/InterviewShortcuts.h"
#include "core/MessageDlg.h"
#include "core/TaxpayerPredicates.h"
#include "online/RegistrationInput.h"
#include "online/ServerCommunicationCommon.h"

#include <QtCore/QScopeGuard>

#include <memory>

namespace NoticeVerificationUnit {

const QString Caption = QStringLiteral("Qarn 2015");
const QString EmailMismatch = QStringLiteral("Your email address does not match. Re-enter the details.");
constexpr int InvalidDateOfIssueField = 2445;

// Splits the flows by page number: 313 is pre-fill, 8207 is not. RegisterWithNotice uses the
// answer to pick between page pairs such as 317 and 8211.
bool IsPrefillFlow(int formPage)
{
    return formPage < 8000;
}

std::optional<TVerificationProblem> Problem(const QString& message, const char* focus)
{
    return TVerificationProblem{message, QString::fromLatin1(focus)};
}

bool Blank(const QString& text)
{
    return text.trimmed().isEmpty();
}

} // namespace NoticeVerificationUnit

// Pads the parts so that the text parses as dd/MM/yyyy: 5, 3 and 2014 give 05/03/2014. The
// calendar is not consulted here, so 31, 2 and 2014 give 31/02/2014, which UpdateDateOfIssueMark
// then marks.
QString TPriorDetails::DateOfIssue() const
{
    if (Day <= 0 || Month <= 0 || Year <= 0)
        return {};
    return QStringLiteral("%1/%2/%3")
        .arg(Day, 2, 10, QLatin1Char('0'))
        .arg(Month, 2, 10, QLatin1Char('0'))
        .arg(Year, 4, 10, QLatin1Char('0'));
}

QStringList NoticeYears()
{
    return {QStringLiteral("2010"), QStringLiteral("2011"), QStringLiteral("2012"),
            QStringLiteral("2013"), QStringLiteral("2014"), QStringLiteral("2015")};
}

bool UpdateDateOfIssueMark(const TPriorDetails& details)
{
    using namespace NoticeVerificationUnit;
    const QString date = details.DateOfIssue();
    // An incomplete date leaves field 2445 as it was. CheckPrior tests for the empty date before
    // it reads the mark, so an older mark does not decide that case.
    if (date.isEmpty())
        return false;
    if (QDate::fromString(date, QStringLiteral("dd/MM/yyyy")).isValid()) {
        SetFieldUnchecked(InvalidDateOfIssueField);
        return true;
    }
    SetFieldChecked(InvalidDateOfIssueField);
    return false;
}

// Text of blanks only counts as not entered. The focus goes to the empty half of the pair, and two
// blank halves pass.
std::optional<TVerificationProblem> CheckPhonePair(const QString& areaCode, const QString& phone)
{
    using namespace NoticeVerificationUnit;
    if (!Blank(areaCode) && Blank(phone))
        return Problem(QStringLiteral("Daytime phone number is required. If you prefer, you can leave both area code "
                                      "and number fields blank for the daytime phone number."),
                       "edContactPhone");
    if (Blank(areaCode) && !Blank(phone))
        return Problem(QStringLiteral("Area code is required. If you prefer, you can leave both area code and "
                                      "number fields blank for the daytime phone number."),
                       "edContactCode");
    return std::nullopt;
}

void StorePassword(const QString& password, const QString& registrationId)
{
    SetFieldStr(PasswordField, password);
    SetFieldStr(RegistrationIdField, registrationId);
    SetFieldChecked(3016);
    SetFieldStr(LatestSignInField, QStringLiteral("legacy"));
    // The first sign-in method is written once and then kept, while the latest one is overwritten
    // on each issue.
    if (GetFieldStr(FirstSignInField).isEmpty())
        SetFieldStr(FirstSignInField, QStringLiteral("legacy"));
}

std::optional<TVerificationProblem> CheckFirstTime(const TFirstTimeDetails& d)
{
    using namespace NoticeVerificationUnit;
    // The addresses are compared exactly, including case and blanks. Two empty addresses are
    // equal, so an email address is optional here.
    if (d.Email != d.ConfirmEmail)
        return Problem(EmailMismatch, "edtConfirmEmail");
    if (Blank(d.Family))
        return Problem(QStringLiteral("Family name must be entered."), "edFamily");
    if (!Blank(d.AreaCode) && Blank(d.Phone))
        return Problem(QStringLiteral("If an area code is entered, then a phone number must also be entered."),
                       "edContactCode");
    if (Blank(d.AreaCode) && !Blank(d.Phone))
        return Problem(QStringLiteral("If a phone number is entered, then an area code must also be entered."),
                       "edContactCode");
    return std::nullopt;
}

std::optional<TVerificationProblem> CheckPrior(const TPriorDetails& d, const QDate& today)
{
    using namespace NoticeVerificationUnit;
    if (Blank(d.FullName))
        return Problem(QStringLiteral("Name must be entered as shown on your notice of assessment."), "edName");
    const QString date = d.DateOfIssue();
    if (date.isEmpty())
        return Problem(QStringLiteral("Date of issue must be entered as shown on your notice of assessment."),
                       "DateComboBox1");
    // The stored mark is read rather than worked out again, so UpdateDateOfIssueMark must have run
    // for this same date.
    if (FieldChecked(InvalidDateOfIssueField))
        return Problem(QStringLiteral("'%1' is not a valid date.").arg(date), "DateComboBox1");
    const QDate issued = QDate::fromString(date, QStringLiteral("dd/MM/yyyy"));
    // A notice issued today passes; only a later date is refused.
    if (issued.isValid() && issued > today)
        return Problem(QStringLiteral("The date you have entered is after today's date.\n"
                                      "You will not be able to lodge your return using Qarn 2015 if the notice of "
                                      "assessment\nyou are using was issued after today's date."),
                       "DateComboBox1");
    static const char* const refEdits[4] = {"edRefNo1", "edRefNo2", "edRefNo3", "edRefNo4"};
    // The reference is typed in parts of 3, 3, 3 and 4 characters, 13 in all. The focus goes to
    // the first part that is blank or of another length.
    for (int i = 0; i < 4; ++i) {
        const int length = i < 3 ? 3 : 4;
        if (Blank(d.Ref[i]) || d.Ref[i].length() != length)
            return Problem(QStringLiteral("Reference number must be entered as shown on your notice of assessment."),
                           refEdits[i]);
    }
    if (auto problem = CheckPhonePair(d.AreaCode, d.Phone))
        return problem;
    if (d.Email != d.ConfirmEmail)
        return Problem(EmailMismatch, "edtConfirmEmail");
    return std::nullopt;
}

void ApplyFirstTime(const TFirstTimeDetails& d)
{
    SetFieldStr(VerificationGivenNameOnlyField, d.Given);
    SetFieldStr(1485, d.TitleCode);
    SetFieldStr(VerificationFamilyNameField, d.Family);
    SetFieldStr(VerificationGivenNameField, d.Given);
    SetFieldStr(1473, d.Other);
    SetFieldStr(1474, d.DOB);
    SetFieldStr(1475, d.TFN);
    // Takes the year out of a dd/mm/yyyy text: 01/07/1980 gives 1980. Another date layout would
    // put the wrong characters in field 1486.
    SetFieldStr(1486, d.DOB.mid(6, 4));
    SetFieldStr(VerificationAreaCodeField, d.AreaCode);
    SetFieldStr(VerificationPhoneField, d.Phone);
    SetFieldStr(EmailField, d.Email);
}

void ApplyPrior(const TPriorDetails& d)
{
    // The whole name from the notice goes into the field that ApplyFirstTime fills with the given
    // name; the given name alone has its own field below.
    SetFieldStr(VerificationGivenNameField, d.FullName);
    SetFieldStr(VerificationGivenNameOnlyField, d.GivenName);
    SetFieldStr(1474, d.DOB);
    SetFieldStr(1475, d.TFN);
    // The four parts go into consecutive field numbers, so those fields must stay next to each
    // other and in this order.
    for (int i = 0; i < 4; ++i)
        SetFieldStr(VerificationNoticeReferenceFirstField + i, d.Ref[i]);
    SetFieldStr(VerificationNoticeIssueDateField, d.DateOfIssue());
    SetFieldStr(VerificationAreaCodeField, d.AreaCode);
    SetFieldStr(VerificationPhoneField, d.Phone);
    SetFieldStr(EmailField, d.Email);
}

TRegistrationInput FirstTimeRequest(const TFirstTimeDetails& d)
{
    TRegistrationInput input = CreateRegistrationInput();
    input.Title = d.Title;
    input.GivenName = d.Given;
    input.OtherName = d.Other;
    input.FamilyName = d.Family;
    input.DOB = d.DOB;
    input.ContactCode = d.AreaCode;
    input.ContactPhone = d.Phone;
    input.Email = d.Email;
    input.RegistrationType = QStringLiteral("F");
    input.IsFirstTimeLodger = true;
    input.NameOnNoticeOfAssessment = NameOnNOA();
    return input;
}

TRegistrationInput PriorRequest(const TPriorDetails& d)
{
    TRegistrationInput input = CreateRegistrationInput();
    // The separate name parts are emptied so that nothing CreateRegistrationInput put there
    // travels beside FullName.
    input.Title.clear();
    input.GivenName.clear();
    input.OtherName.clear();
    input.FamilyName.clear();
    input.FullName = d.FullName;
    input.DOB = d.DOB;
    input.ContactCode = d.AreaCode;
    input.ContactPhone = d.Phone;
    input.Email = d.Email;
    input.RegistrationType = QStringLiteral("R");
    input.IsFirstTimeLodger = false;
    input.DateOfIssue = d.DateOfIssue();
    // The parts are joined without separators: 123, 456, 789 and 0123 become 1234567890123.
    input.ReferenceNumber = d.Ref[0] + d.Ref[1] + d.Ref[2] + d.Ref[3];
    return input;
}

TNoticeOutcome RegisterWithNotice(TNoticeForm form, int formPage, const TRegistrationInput& request)
{
    using namespace NoticeVerificationUnit;
    TInterviewHostHooks& host = InterviewHost();
    const bool prefill = IsPrefillFlow(formPage);
    TNoticeOutcome outcome;
    host.RefreshChildForm();
    host.SetStatusText(QStringLiteral("Verifying your identity"));
    host.SetProgressPosition(0);
    host.SetButtonStates(false, false);
    std::unique_ptr<TQarnVerify> verify;
    // Runs on every way out, also when a call below throws. It is declared after verify because it
    // releases that object through a reference.
    const auto finish = qScopeGuard([&] {
        host.HideProgressBar();
        verify.reset();
    });
    host.IncreaseProgress(10);
    verify = std::make_unique<TQarnVerify>();
    host.IncreaseProgress(20);
    verify->Registration(request, 2015);
    host.IncreaseProgress(30);
    const QString information = verify->InformationContinue();
    // processInformation is asked only when the service sent a text that is not blank; its refusal
    // ends the registration like a failed call.
    const bool goOn = information.trimmed().isEmpty() || processInformation(information);
    // The error code is not looked at on this path. The form gets its buttons and page back, and
    // the untouched outcome makes VerifyAfterChecks restore the fields.
    if (!verify->IsWebCallSuccess() || !goOn) {
        host.SetButtonStates(true, true);
        Global::SetPageIndex(formPage);
        return outcome;
    }
    const int code = verify->ErrorCode();
    switch (code) {
    case 0:
        StorePassword(verify->PIC(), verify->RegistrationId());
        outcome.Keep = true;
        Global::SetPageIndex(prefill ? 317 : 8211);
        break;
    // No password is stored here, yet the applied fields are kept because the flow moves on to
    // another page.
    case 2001:
        outcome.Keep = true;
        Global::SetPageIndex(prefill ? 312 : 8206);
        break;
    case UpdateRequiredErrorCode:
        if (form == TNoticeForm::FirstTime) {
            StoreRequiredInstaller(verify->PatchInstallerChecksum(), verify->PatchInstallerLocation());
        }
        outcome.Keep = true;
        Global::SetQuestionAndScreen(0, 52);
        ProcessServerError(code, verify->ErrorMessage(), QStringLiteral("verification"), true);
        break;
    // Both forms return to their own page and leave Keep false; they differ only in how the
    // service's message is shown.
    case 5041:
        Global::SetPageIndex(formPage);
        if (form == TNoticeForm::FirstTime)
            qarnMessageDlg(verify->ErrorMessage(), mtWarning, mbOK, 0, Caption);
        else
            ProcessServerError(code, verify->ErrorMessage(), QStringLiteral("verification"), true);
        break;
    default:
        Global::SetPageIndex(formPage);
        ProcessServerError(code, verify->ErrorMessage(), QStringLiteral("verification"), true);
        break;
    }
    return outcome;
}

bool VerifyAfterChecks(bool savingOrClosing, const std::function<void()>& apply,
                       const std::function<TNoticeOutcome()>& call)
{
    // While saving or closing, nothing is saved, applied or sent, and the page change is allowed.
    if (savingOrClosing)
        return true;
    // The copy must be taken before apply overwrites the fields, or the restore below would bring
    // back the new values.
    SaveCurrentVerificationData();
    apply();
    TNoticeOutcome outcome;
    DoCursorHandling([&] { outcome = call(); });
    if (outcome.Keep)
        return true;
    RestoreSavedVerificationData();
    return false;
}
