// Page 319: the taxpayer starts the pre-fill download with a Qarn password.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"
#include "screens/online/HexPasswordKeys.h"
#include "screens/online/ShownScreen.h"

#include "prefill/PrefillRun.h"

#include "Morvik/TaxButton.h"
#include "core/FieldStore.h"
#include "core/HistList.h"
#include "core/InterviewPosition.h"
#include "online/ServerCommunicationCommon.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QPointer>

namespace HICAutoScrJUnit {

constexpr int ManyRegistrationsField = 3002;
constexpr int NewPasswordPage = 311;
constexpr int LockoutPage = 323;
// Must agree with the "16-character" wording in the first label.
constexpr int PasswordLength = 16;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "Enter the 16-character Qarn password the KVO gave you, then select <bold>Pre-fill</bold>."},
    {.kind = TCtl::Edit, .name = "edtPIC", .text = "Qarn password", .validChars = "0..9,A..F,a..f"},
    {.kind = TCtl::Button, .name = "btnPrefill", .text = "Pre-fill"},
    {.kind = TCtl::Text,
     .name = "TextLbl2",
     .text = "If you have lost your Qarn password or it no longer works, select <bold>New password</bold> to get a "
             "new one."},
    {.kind = TCtl::Button, .name = "btnNewPassword", .text = "N&ew password"},
    {.kind = TCtl::Text,
     .name = "TextLbl3",
     .text = "Your information is protected by law. Read the privacy notice in help before you go on."},
    {.kind = TCtl::Text,
     .name = "lblPasswordAdvice",
     .text = "Not all information is available straight after the end of the income year: check the KVO's website "
             "for when pre-fill information becomes available."},
};

} // namespace HICAutoScrJUnit

// The password passes from the edit box through the checks in btnPrefillClick into a request that
// reports back through callbacks. inThreadedProcess is the guard both buttons share: while it is
// true, a click on either does nothing.
class THICAutoScrJ : public TQuestionScreen {
public:
    explicit THICAutoScrJ(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(HICAutoScrJUnit::Controls);
        auto* edit = Control<TTaxEdit>("edtPIC");
        edit->SetKVODataType(atText);
        // The input kind brings its own characters; a password is hex digits only.
        edit->SetValidChars(QStringLiteral("0..9,A..F,a..f"));
        // Masked: the password never reaches the speech hook, the log or the accessible name.
        edit->setEchoMode(QLineEdit::Password);
        edit->OnCheckText = HexPasswordText;
        // The key and the character are passed by reference, so the filter can change or drop what
        // was typed before the edit box uses it.
        edit->OnKeyDown = [this](QObject*, int& key, QChar& keyChar, Qt::KeyboardModifiers) {
            edtPICKeyDown(key, keyChar);
        };
        OnClick("btnPrefill", [this] { btnPrefillClick(); });
        OnClick("btnNewPassword", [this] { btnNewPasswordClick(); });
    }

    void FormShow(QObject*)
    {
        namespace U = HICAutoScrJUnit;
        // Leaving by New password sets the guard and does not lift it, so it is lifted on each
        // show; otherwise both buttons would stay dead after a return to this page.
        inThreadedProcess = false;
        // Back must not return to the introduction that led here.
        if (HistoryList.GetPreviousPageIdx() == U::NewPasswordPage && HistoryList.Count() >= 2) {
            // Read before the two steps back, which change the current page. A history of 310,
            // 311, 319 becomes 310, 319, so Back from here leads to 310.
            const int self = HistoryList.GetCurrentPageIdx();
            HistoryList.GoBackScreen(0);
            HistoryList.GoBackScreen(0);
            HistoryList.AddScreen(self);
        }
        // Puts back the password stored by an earlier attempt, so the user need not type it again.
        const QString stored = GetFieldStr(PasswordField);
        if (!stored.isEmpty())
            Control<TTaxEdit>("edtPIC")->setText(stored);
    }

    void edtPICKeyDown(int& key, QChar& keyChar) { FilterHexPasswordKey(*Control<TTaxEdit>("edtPIC"), key, keyChar); }

    void btnNewPasswordClick()
    {
        if (inThreadedProcess)
            return;
        // Set before the page change, so a second click during the change is ignored.
        inThreadedProcess = true;
        SetTarget(HICAutoScrJUnit::NewPasswordPage);
        ShowPage(true);
    }

    void btnPrefillClick()
    {
        namespace U = HICAutoScrJUnit;
        if (inThreadedProcess)
            return;
        auto* edit = Control<TTaxEdit>("edtPIC");
        const QString password = edit->text();
        // An empty box gets its own message, so it is tested before the length, which would refuse
        // it as well.
        if (password.isEmpty()) {
            Refuse(QStringLiteral("You have not entered your password. Enter it before proceeding."));
            return;
        }
        // Only the length is tested here; the input rules set in the constructor deal with the
        // characters.
        if (password.size() != U::PasswordLength) {
            Refuse(QStringLiteral("The password you entered is invalid. Re-enter it."));
            return;
        }
        // Comes before the guard is set and the password is stored, so a user sent to the lockout
        // page leaves neither behind.
        if (FieldChecked(U::ManyRegistrationsField)) {
            SetTarget(U::LockoutPage);
            ShowPage(true);
            return;
        }
        inThreadedProcess = true;
        // Stored before the request starts, so FormShow can fill the box again even if the
        // download does not succeed.
        SetFieldStr(PasswordField, password);
        // The callbacks may run after this screen has been deleted. The QPointer turns null then,
        // where a plain pointer would dangle, and each callback asks IsShownScreen before it
        // touches a control.
        const QPointer<THICAutoScrJ> self(this);
        TPrefillRequestScreen screen;
        screen.Page = PasswordPrefillPage;
        screen.Password = password;
        screen.IsShown = [self] { return IsShownScreen(self.data()); };
        // The request switches both buttons together. Enabling them also lifts the guard, which
        // ends the run as far as this page is concerned; disabling them leaves the guard set.
        screen.SetOwnButtons = [self](bool enabled) {
            if (!IsShownScreen(self.data()))
                return;
            self->Control<TTaxButton>("btnPrefill")->setEnabled(enabled);
            self->Control<TTaxButton>("btnNewPassword")->setEnabled(enabled);
            if (enabled)
                self->inThreadedProcess = false;
        };
        screen.FocusPassword = [self] {
            if (IsShownScreen(self.data()))
                self->Control<TTaxEdit>("edtPIC")->setFocus(Qt::OtherFocusReason);
        };
        screen.FocusPrefillButton = [self] {
            if (IsShownScreen(self.data()))
                self->Control<TTaxButton>("btnPrefill")->setFocus(Qt::OtherFocusReason);
        };
        // Called last, when the page number, the password and all the callbacks are in place.
        RunPrefillRequest(screen);
    }

    bool inThreadedProcess = false;

private:
    // The focus moves after the message box has closed, so the user can correct the password
    // straight away. The guard is not yet set when this runs, so Pre-fill can be selected again.
    void Refuse(const QString& message)
    {
        MessageDlg(message, mtError, mbOK, 0);
        Control<TTaxEdit>("edtPIC")->setFocus(Qt::OtherFocusReason);
    }
};

QARN_REGISTER_SCREEN(HICAutoScrJ, THICAutoScrJ, QARN_SCREEN_HANDLER(THICAutoScrJ, FormShow))
