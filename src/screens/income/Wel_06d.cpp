// Page 203: the postal address, whether it changed since the last return, and the
// contact details. The identity-verification screens also send the user here to correct
// the address, with a button back to them.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"
#include "screens/income/PersonalDetailsCommon.h"

#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxButton.h"
#include "Morvik/TaxCheckBox.h"
#include "core/EmailChecks.h"
#include "core/ReviewLabels.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"
#include "validation/VError01.h"

#include <QtCore/QRegularExpression>

namespace Wel_06dUnit {

// Collects the postal address, the answer on whether it changed, and the phone and email details,
// and refuses to let the page go while they contradict each other. The constructor builds the rows
// and wires the signals, and FormShow sets the boxes, the verification button and the confirmation
// edit from the stored fields. Exit handlers test single edits as they are left. PageChecks then
// tests the page as a whole, both for ChildFormClose and for the verification button. Fields 17
// and 18 hold the answer about the change and are kept exclusive by ChangedBoxClick.
constexpr int AddressFirst = 11;
// While this field is ticked, FormShow offers the button back to verification; pressing it
// successfully unticks the field, so the button is gone on the next visit.
constexpr int VerificationSentField = 1333;
// At most one of 17 and 18 is ticked by this page; neither ticked means the question is still
// unanswered.
constexpr int NotChangedField = 17;
constexpr int ChangedField = 18;
const char* const EmailChars = "A..Z,a..z,0..9,`,!,@,#,$,%,&,_,-,=,{,},|,',.,?,/, ";

// Kept apart from Controls because the address rows, which come from AddressRows, go between the
// two.
const TControlDef Intro[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "<bold>Your current postal address</bold>\nThe KVO sends your notice of assessment and other letters to "
             "this address."},
};
// Below the address rows.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblChanged",
     .text = "Has this address changed since completing your last tax return?"},
    {.kind = TCtl::Check, .name = "cbChangedAddressYes", .text = "Yes"},
    {.kind = TCtl::Check, .name = "cbChangedAddressNo", .text = "No"},
    {.kind = TCtl::Text,
     .name = "lblContact",
     .text = "<bold>Contact details</bold>\nThe KVO tells you by text message or email when your return has been "
             "processed, and may use these details to contact you about your return."},
    {.kind = TCtl::Edit,
     .name = "edMobile",
     .tag = MobilePhoneField,
     .field = dtString,
     .text = "Your mobile phone number",
     .validChars = "0..9",
     .maxLength = 10},
    {.kind = TCtl::Edit,
     .name = "edAreaCode",
     .tag = DaytimePhoneAreaCodeField,
     .field = dtString,
     .text = "Daytime phone: area code",
     .validChars = "0..9",
     .maxLength = 4},
    {.kind = TCtl::Edit,
     .name = "edPhoneNo",
     .tag = DaytimePhoneNumberField,
     .field = dtString,
     .text = "Number",
     .validChars = "0..9",
     .maxLength = 15},
    {.kind = TCtl::Edit,
     .name = "edEmail",
     .tag = 2852,
     .field = dtString,
     .text = "Your email address",
     .validChars = EmailChars,
     .maxLength = 76},
    {.kind = TCtl::Edit,
     .name = "edtConfirmEmail",
     .tag = 2864,
     .field = dtString,
     .text = "Confirm your email address",
     .validChars = EmailChars,
     .maxLength = 76},
    {.kind = TCtl::Button, .name = "BtnVerification", .text = "Continue &verification"},
};

// Both messages are shared by the exit check and PageChecks, so the user reads the same words
// wherever the line is refused.
const QString CareOfLine1Message = QStringLiteral(
    "Address line 1 field contains incorrect 'care of' reference. The only acceptable 'care of' reference is C/-.");
const QString CareOfLine2Message = QStringLiteral("Address line 2 field cannot contain 'care of' reference. Delete "
                                                  "the 'care of' reference from Address line 2 and enter the full "
                                                  "address.");

// Holds a digit and nothing but digits, blanks, hyphens and slashes.
bool LacksLetter(const QString& line)
{
    // The middle class demands at least one digit, so an empty line or a lone "-" does not match.
    // "12/34" matches and is refused by the caller, while "Unit 3" does not match because of its
    // letters. Being static, the pattern is built once and reused.
    static const QRegularExpression onlyNumbers(QStringLiteral("^[0-9 /-]*[0-9][0-9 /-]*$"));
    return onlyNumbers.match(line).hasMatch();
}

// isVisible is true only when the parents are shown too, so the exit checks stay quiet while the
// page itself is hidden. Holding the user in an edit that cannot have the focus would leave no way
// to correct it.
bool CanTakeFocus(const QWidget* control)
{
    return control->isEnabled() && control->isVisible();
}

} // namespace Wel_06dUnit

class TWelcome06d : public TQuestionScreen {
public:
    // The rows have to be built before anything is looked up, since Control finds its controls by
    // name.
    explicit TWelcome06d(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace Wel_06dUnit;
        BuildForm(Intro);
        // The postcode edit gets its name from this argument, so the lookup below must use the
        // same spelling; the home address page passes a different one.
        BuildForm(AddressRows(AddressFirst, "edPostCode"));
        BuildForm(Controls);
        fAddress = new TAddressBlock(this, Control<TQarnComboBox>("cbxState"), Control<TTaxEdit>("edPostCode"),
                                     Control<TQarnComboBox>("cbxCountry"));
        fAddress->FillLists();
        fYes = Control<TTaxCheckBox>("cbChangedAddressYes");
        fNo = Control<TTaxCheckBox>("cbChangedAddressNo");
        // The handler hangs on clicked, which Qt raises for the user's clicks but not for
        // setChecked. FormShow can therefore set the boxes, and one box can clear the other,
        // without the fields being rewritten.
        connect(fYes, &QAbstractButton::clicked, this, [this] { ChangedBoxClick(fYes, fNo, ChangedField); });
        connect(fNo, &QAbstractButton::clicked, this, [this] { ChangedBoxClick(fNo, fYes, NotChangedField); });
        fEmail = Control<TTaxEdit>("edEmail");
        fConfirm = Control<TTaxEdit>("edtConfirmEmail");
        // textChanged also fires when code sets the text, so the confirmation edit opens for a
        // valid address however it got there.
        connect(fEmail, &QLineEdit::textChanged, this, [this] { EmailChange(); });
        Control<TTaxEdit>("TaxEdit1")->OnExit = [this](QObject* edit) { AddressLineExit(edit, 1); };
        Control<TTaxEdit>("TaxEdit2")->OnExit = [this](QObject* edit) { AddressLineExit(edit, 2); };
        Control<TTaxEdit>("edMobile")->OnExit = [this](QObject* edit) { MobileExit(edit); };
        fEmail->OnExit = [this](QObject*) { EmailExit(); };
        OnClick("BtnVerification", [this] { BtnVerificationClick(); });
    }

    void FormShow(QObject*)
    {
        using namespace Wel_06dUnit;
        auto* verification = Control<TTaxButton>("BtnVerification");
        verification->hide();
        fAddress->AustralianCheck();
        fAddress->CountryCheck();
        // These two boxes have no tag in Controls, so they are set by hand from fields 18 and 17.
        fYes->setChecked(FieldChecked(ChangedField));
        fNo->setChecked(FieldChecked(NotChangedField));
        verification->setVisible(FieldChecked(VerificationSentField));
        // The confirmation opens when it already holds text or when the email is filled and valid.
        // With an empty confirmation, "a" as email keeps it closed, and so does no email at all.
        const bool confirmOpen = !fConfirm->text().isEmpty() || (!fEmail->text().isEmpty() && ValidateEmail(fEmail->text()));
        SetConfirmOpen(confirmOpen);
    }

    // Runs on Back as well.
    void ChildFormClose(QObject*, TCloseAction&)
    {
        ScreenValid = true;
        if (!PageChecks())
            return;
        // The email is written only once the page checks have passed, and not while the host is
        // saving or closing.
        if (Host() && !Host()->getIsSaving() && !Host()->getIsClosing())
            SetFieldStr(EmailField, fEmail->text());
    }

    void UserYesNo(QObject*)
    {
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        SetTarget(NextScreen);
        // Counting from 11, fields 14 to 16 are the state, the postcode and the country.
        fAddress->ClearEmptyFields(14, 16);
    }

private:
    // The first failing test shows its message and ends the run, so the user meets one problem at
    // a time. Care-of references come first, then the question about the change, the phone pair,
    // the email and last the missing address parts.
    bool PageChecks()
    {
        using namespace Wel_06dUnit;
        auto* line1 = Control<TTaxEdit>("TaxEdit1");
        auto* line2 = Control<TTaxEdit>("TaxEdit2");
        if (!line1->text().isEmpty() && ContainsCareOfLine1(line1->text()))
            return Refuse(CareOfLine1Message, line1);
        if (!line2->text().isEmpty() && ContainsCareOfLine2(line2->text()))
            return Refuse(CareOfLine2Message, line2);
        auto* area = Control<TTaxEdit>("edAreaCode");
        auto* phone = Control<TTaxEdit>("edPhoneNo");
        const bool anyData = !line1->text().isEmpty() || !line2->text().isEmpty()
                             || !Control<TTaxEdit>("TaxEdit7")->text().isEmpty()
                             || !fAddress->State()->Text().isEmpty() || !fAddress->Postcode()->text().isEmpty()
                             || !fAddress->Country()->Text().isEmpty() || !area->text().isEmpty()
                             || !phone->text().isEmpty() || !fEmail->text().isEmpty();
        // The answer is demanded only when something has been entered, so an untouched page is not
        // stopped by this test.
        if (anyData && !fYes->isChecked() && !fNo->isChecked())
            return Refuse(QStringLiteral("Select whether or not this address has changed since completing your last "
                                         "tax return."),
                          fYes);
        // Area code and number are taken together or not at all: "03" without a number is refused
        // here, a number without "03" by the next test, and two blanks pass both.
        if (!area->text().isEmpty() && phone->text().isEmpty())
            return Refuse(QStringLiteral("Daytime phone number is required. If you prefer, you can leave both area "
                                         "code and number fields blank for the daytime phone number."),
                          phone);
        if (area->text().isEmpty() && !phone->text().isEmpty())
            return Refuse(QStringLiteral("Area code is required. If you prefer, you can leave both area code and "
                                         "number fields blank for the daytime phone number."),
                          area);
        if (fEmail->text() != fConfirm->text())
            return Refuse(QStringLiteral("Your email address does not match. Re-enter the details."),
                          CanTakeFocus(fConfirm) ? fConfirm : nullptr);
        // MissingMessage returns the text and sets focus to the control concerned; an empty text
        // means that the address passes.
        QWidget* focus = nullptr;
        const QString missing = fAddress->MissingMessage(focus);
        if (!missing.isEmpty())
            return Refuse(missing, focus);
        return true;
    }

    // Returns false each time, so that a check can show its message and fail in a single return
    // statement.
    bool Refuse(const QString& message, QWidget* focus)
    {
        RefuseLeave(message, focus);
        return false;
    }

    // Both fields are cleared before the box is looked at, so unticking a box leaves the question
    // unanswered. Ticking Yes when No was set clears 17 and 18, unticks No and then ticks 18.
    void ChangedBoxClick(TTaxCheckBox* box, TTaxCheckBox* other, int field)
    {
        SetFieldUnchecked(Wel_06dUnit::NotChangedField);
        SetFieldUnchecked(Wel_06dUnit::ChangedField);
        if (!box->isChecked())
            return;
        other->setChecked(false);
        SetFieldChecked(field);
    }

    // The exit checks keep the focus in the edit until the value is right or emptied.
    void AddressLineExit(QObject* sender, int line)
    {
        using namespace Wel_06dUnit;
        auto* edit = static_cast<TTaxEdit*>(sender);
        if (!CanTakeFocus(edit))
            return;
        const QString text = edit->text();
        if (LacksLetter(text)) {
            MessageDlg(QStringLiteral("Address line %1 must contain at least one alpha character.").arg(line),
                       mtInformation, mbOK, 0);
            edit->PreventExit();
        }
        if (line == 1 && ContainsCareOfLine1(text)) {
            MessageDlg(CareOfLine1Message, mtInformation, mbOK, 0);
            edit->PreventExit();
        }
        if (line == 2 && ContainsCareOfLine2(text)) {
            MessageDlg(CareOfLine2Message, mtInformation, mbOK, 0);
            edit->PreventExit();
        }
    }

    // The text goes to ValidMobileNumber as it stands, so whether an empty edit may be left is
    // decided there and not here.
    void MobileExit(QObject* sender)
    {
        auto* edit = static_cast<TTaxEdit*>(sender);
        if (!Wel_06dUnit::CanTakeFocus(edit) || ValidMobileNumber(edit->text()))
            return;
        MessageDlg(QStringLiteral("Your Australian mobile phone number should start with '04' and be followed by 8 "
                                  "numeric characters."),
                   mtInformation, mbOK, 0);
        edit->PreventExit();
    }

    void EmailExit()
    {
        // Without an email there is nothing to confirm, so the confirmation is emptied as well as
        // closed; text left in it would fail the match in PageChecks.
        if (fEmail->text().isEmpty()) {
            fConfirm->clear();
            SetConfirmOpen(false);
            return;
        }
        if (!Wel_06dUnit::CanTakeFocus(fEmail) || ValidateEmail(fEmail->text()))
            return;
        MessageDlg(QStringLiteral("Enter a valid email address in the form name@domain, for example "
                                  "jsmith@example.com.au. If you do not have an email address, leave this field "
                                  "blank."),
                   mtInformation, mbOK, 0);
        fEmail->PreventExit();
    }

    // Runs at every change, so the confirmation opens as soon as the address becomes valid and can
    // be reached with the next Tab. An address that turns invalid again does not close it;
    // emptying the edit only bars the focus here, and EmailExit does the rest.
    void EmailChange()
    {
        if (fEmail->text().isEmpty())
            fConfirm->setFocusPolicy(Qt::NoFocus);
        else if (ValidateEmail(fEmail->text()))
            SetConfirmOpen(true);
    }

    void SetConfirmOpen(bool open)
    {
        fConfirm->DoSetEnabled(open, false);
        // StrongFocus admits both Tab and mouse clicks, NoFocus neither, so the policy has to
        // follow the enabled state.
        fConfirm->setFocusPolicy(open ? Qt::StrongFocus : Qt::NoFocus);
    }

    // The address used to verify the taxpayer's identity must pass the page's checks
    // before the user goes back to the verification screens.
    void BtnVerificationClick()
    {
        if (!PageChecks())
            return;
        // Reached only after the checks pass: after a refusal the field stays ticked and the
        // button stays in place for another try.
        SetFieldUnchecked(Wel_06dUnit::VerificationSentField);
        Control<TTaxButton>("BtnVerification")->hide();
        // Without a positive page number there is no screen to return to, and the user stays on
        // this page.
        if (const int page = PersonalDetailsHooks().VerificationReturnPage(); page > 0) {
            SetTarget(page);
            ShowPage(true);
        }
    }

    // The members below are set in the constructor and used by the handlers without a null test.
    TAddressBlock* fAddress = nullptr;
    TTaxCheckBox* fYes = nullptr;
    TTaxCheckBox* fNo = nullptr;
    TTaxEdit* fEmail = nullptr;
    TTaxEdit* fConfirm = nullptr;
};

QARN_REGISTER_SCREEN(Wel_06d, TWelcome06d, QARN_SCREEN_HANDLER(TWelcome06d, FormShow),
                     QARN_SCREEN_HANDLER(TWelcome06d, ChildFormClose), QARN_SCREEN_HANDLER(TWelcome06d, UserYesNo))
