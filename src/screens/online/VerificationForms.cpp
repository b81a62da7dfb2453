#include "screens/online/VerificationForms.h"

#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxButton.h"
#include "core/CodeLists.h"
#include "core/EmailChecks.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/InterviewHost.h"
#include "core/InterviewPosition.h"
#include "core/LogManager.h"
#include "screens/online/VerificationFlow.h"
#include "shell/InterviewForm.h"

#include <QtCore/QCoreApplication>

namespace VerificationFormsUnit {


void Log(const QString& text)
{
    WriteLog(TLogMessageType::INFO, TLogFunctionalArea::VERIFICATION, text);
}

bool CanTakeFocus(const QWidget* control)
{
    return control && control->isEnabled() && control->isVisible();
}

// The confirmation edit open (enabled, a tab stop) or shut.
void SetConfirmOpen(TTaxEdit* confirm, bool open)
{
    confirm->DoSetEnabled(open, false);
    confirm->setFocusPolicy(open ? Qt::StrongFocus : Qt::NoFocus);
}

const char* const NameChars = "A..Z,a..z,0..9,-, ,'";
const char* const EmailChars = "A..Z,a..z,0..9,`,!,@,#,$,%,&,_,-,=,{,},|,',.,?,/, ";

} // namespace VerificationFormsUnit

const TControlDef NameRows[3] = {
    {.kind = TCtl::Edit,
     .name = "edFamily",
     .text = "Family name",
     .validChars = VerificationFormsUnit::NameChars,
     .maxLength = 30},
    {.kind = TCtl::Edit,
     .name = "edGiven",
     .text = "Given name",
     .validChars = VerificationFormsUnit::NameChars,
     .maxLength = 15},
    {.kind = TCtl::Edit,
     .name = "edOther",
     .text = "Other given names",
     .validChars = VerificationFormsUnit::NameChars,
     .maxLength = 30},
};

const TControlDef PhoneRows[2] = {
    {.kind = TCtl::Edit,
     .name = "edContactCode",
     .tag = DaytimePhoneAreaCodeField,
     .field = dtString,
     .text = "Daytime phone: area code",
     .validChars = "0..9",
     .maxLength = 4},
    {.kind = TCtl::Edit,
     .name = "edContactPhone",
     .tag = DaytimePhoneNumberField,
     .field = dtString,
     .text = "Daytime phone number",
     .validChars = "0..9",
     .maxLength = 15},
};

const TControlDef MobileRow[1] = {
    {.kind = TCtl::Edit,
     .name = "edMobile",
     .tag = MobilePhoneField,
     .field = dtString,
     .text = "Mobile phone number",
     .validChars = "0..9",
     .maxLength = 10},
};

const TControlDef EmailRows[2] = {
    {.kind = TCtl::Edit,
     .name = "edEmail",
     .tag = 2852,
     .field = dtString,
     .text = "Email address",
     .validChars = VerificationFormsUnit::EmailChars,
     .maxLength = 76},
    {.kind = TCtl::Edit,
     .name = "edtConfirmEmail",
     .tag = 2864,
     .field = dtString,
     .text = "Confirm email address",
     .validChars = VerificationFormsUnit::EmailChars,
     .maxLength = 76},
};

TVerificationCalls& VerificationCalls()
{
    static TVerificationCalls calls;
    return calls;
}

TVerificationForm::TVerificationForm(QWidget* owner) : TQuestionScreen(owner) {}

void TVerificationForm::UserYesNo(QObject* sender)
{
    isBtnNextClicked = IsNext(sender);
    VerificationFormsUnit::Log(QStringLiteral("UserYesNo - isBtnNextClicked = ") +
                               (isBtnNextClicked ? QStringLiteral("-1") : QStringLiteral("0")));
    QCoreApplication::processEvents();
    Global::SetQuestionAndScreen(CurrentQuestion, CurrentScreen + 1);
}

void TVerificationForm::PrevClicked(QObject*)
{
    if (const int start = VerificationStartPage(true))
        Global::SetPageIndex(start);
}

void TVerificationForm::StartShow()
{
    fFormPage = Global::PageIndex();
    isBtnNextClicked = false;
    fTFN = GetFieldStr(TaxFileNumberField);
    fDOB = GetFieldStr(DateOfBirthField);
    AnswerScreenTag(1, fTFN);
    AnswerScreenTag(2, fDOB);
    AnswerScreenTag(99999, QStringLiteral("2015"));
}

bool TVerificationForm::LeavingByNext()
{
    ScreenValid = true;
    const bool next = isBtnNextClicked;
    isBtnNextClicked = false;
    if (!next) {
        VerificationFormsUnit::Log(QStringLiteral("UserYesNo - isBtnNextClicked = False"));
        return false;
    }
    return !LeavingByBack();
}

bool TVerificationForm::Refused(const std::optional<TVerificationProblem>& problem)
{
    if (!problem)
        return false;
    auto* focus = findChild<QWidget*>(problem->Focus);
    RefuseLeave(problem->Message, VerificationFormsUnit::CanTakeFocus(focus) ? focus : nullptr);
    return true;
}

bool TVerificationForm::SavingOrClosing()
{
    return Host() && (Host()->getIsSaving() || Host()->getIsClosing());
}

void TVerificationForm::FillTitles(TQarnComboBox* titles)
{
    QStringList items;
    const int index = GetTitleIndex(items);
    titles->clear();
    titles->addItems(items);
    titles->SetItemIndex(index);
}

void TVerificationForm::SetUpNames()
{
    for (const char* name : {"edFamily", "edGiven", "edOther"})
        Control<TTaxEdit>(name)->SetCapitaliseWords(true);
    Control<TTaxEdit>("edFamily")->SetMandatory(true);
}

void TVerificationForm::LoadIdentity() const
{
    SetText("edContactCode", GetFieldStr(DaytimePhoneAreaCodeField));
    SetText("edContactPhone", GetFieldStr(DaytimePhoneNumberField));
    SetText("edFamily", GetFieldStr(FamilyNameField));
    SetText("edGiven", GetFieldStr(GivenNameField));
    SetText("edOther", GetFieldStr(OtherGivenNamesField));
}

TFirstTimeDetails TVerificationForm::IdentityDetails(const char* titleList) const
{
    const auto* titles = Control<TQarnComboBox>(titleList);
    TFirstTimeDetails d;
    d.Title = titles->currentText();
    QString longName;
    if (!d.Title.isEmpty())
        GetTitle(titles->currentIndex(), longName, d.TitleCode);
    d.Family = Text("edFamily");
    d.Given = Text("edGiven");
    d.Other = Text("edOther");
    ReadContact(d);
    return d;
}

void TVerificationForm::SetUpEmailPair(bool keepFocus)
{
    auto* email = Control<TTaxEdit>("edEmail");
    VerificationFormsUnit::SetConfirmOpen(Control<TTaxEdit>("edtConfirmEmail"), false);
    email->SetCanCopyPaste(false);
    Control<TTaxEdit>("edtConfirmEmail")->SetCanCopyPaste(false);
    connect(email, &QLineEdit::textChanged, this, [this] { edEmailChange(); });
    email->OnExit = [this, keepFocus](QObject*) { edEmailExit(keepFocus); };
}

void TVerificationForm::LoadEmail()
{
    SetText("edEmail", GetFieldStr(EmailField));
    auto* confirm = Control<TTaxEdit>("edtConfirmEmail");
    if (!confirm->text().isEmpty())
        VerificationFormsUnit::SetConfirmOpen(confirm, true);
}

QString TVerificationForm::Email() const
{
    return Text("edEmail");
}

QString TVerificationForm::ConfirmEmail() const
{
    return Text("edtConfirmEmail");
}

void TVerificationForm::edEmailChange()
{
    auto* confirm = Control<TTaxEdit>("edtConfirmEmail");
    const QString email = Email();
    if (email.isEmpty())
        confirm->setFocusPolicy(Qt::NoFocus);
    else if (ValidateEmail(email))
        VerificationFormsUnit::SetConfirmOpen(confirm, true);
}

void TVerificationForm::edEmailExit(bool keepFocus)
{
    auto* email = Control<TTaxEdit>("edEmail");
    if (email->text().isEmpty()) {
        auto* confirm = Control<TTaxEdit>("edtConfirmEmail");
        confirm->clear();
        VerificationFormsUnit::SetConfirmOpen(confirm, false);
        return;
    }
    if (ValidateEmail(email->text()))
        return;
    const QString example = QStringLiteral("Enter a valid email address in the form: name@example.com.au.");
    const QString blank = QStringLiteral("If you do not have an email address, leave this field blank.");
    if (keepFocus) {
        MessageDlg(example + QLatin1Char('\n') + blank, mtInformation, mbOK, 0);
        email->PreventExit();
    } else {
        if (VerificationFormsUnit::CanTakeFocus(email))
            email->setFocus(Qt::OtherFocusReason);
        MessageDlg(example + QLatin1Char(' ') + blank, mtInformation, mbOK, 0);
    }
}

void TVerificationForm::SetUpMobile()
{
    Control<TTaxEdit>("edMobile")->OnExit = [this](QObject*) { edMobileExit(); };
}

void TVerificationForm::SetUpChange()
{
    OnClick("btnChangeDOBTFN", [this] { btnChangeDOBTFNClick(); });
}

void TVerificationForm::edMobileExit()
{
    auto* mobile = Control<TTaxEdit>("edMobile");
    if (ValidMobileNumber(mobile->text()) || !VerificationFormsUnit::CanTakeFocus(mobile))
        return;
    MessageDlg(QStringLiteral("Your Australian mobile phone number should start with '04' and be followed by 8 numeric "
                              "characters."),
               mtInformation, mbOK, 0);
    mobile->PreventExit();
}

void TVerificationForm::btnChangeDOBTFNClick()
{
    // The tax file number or date of birth is corrected elsewhere: no check, no call.
    ChildCheckValid = nullptr;
    Global::SetPageIndex(PrefillFlow() ? 325 : 8221);
    ShowPage(true);
}

QString TVerificationForm::Text(const char* editName) const
{
    auto* edit = Control<QLineEdit>(editName);
    return edit ? edit->text() : QString();
}

void TVerificationForm::SetText(const char* editName, const QString& text) const
{
    if (auto* edit = Control<QLineEdit>(editName))
        edit->setText(text);
}
