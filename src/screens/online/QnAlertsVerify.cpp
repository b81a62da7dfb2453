// Page 392: the taxpayer signs in to the alerts service with the Qarn password, and the
// current subscription is fetched.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"
#include "screens/online/ShownScreen.h"
#include "screens/online/AlertsSteps.h"
#include "screens/online/HexPasswordKeys.h"

#include "Morvik/TaxButton.h"
#include "core/DependentFieldCascades.h"
#include "core/FieldStore.h"
#include "core/HistList.h"
#include "core/LogManager.h"
#include "online/ServerCommunicationCommon.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>

namespace QnAlertsVerifyUnit {

// FormShow compares this field with the text "True". With another value, a password that is
// already stored is shown read-only.
constexpr int EditableField = 2155;
// Set when the user leaves this screen for a new password, and cleared again when the screen
// shows.
constexpr int FromAlertsField = 2370;
constexpr int PasswordIntroPage = 311;
constexpr int IssuedPasswordPage = 317;
// PasswordValid takes this as the least length it accepts.
constexpr int PasswordLength = 16;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "Enter your 16-character Qarn password and select <bold>Check alert status</bold> to see your current "
             "alerts subscription."},
    {.kind = TCtl::Edit, .name = "edtPIC", .text = "Qarn password", .validChars = "0..9,A..F,a..f"},
    {.kind = TCtl::Button, .name = "AlertsButton", .text = "Check alert status"},
    {.kind = TCtl::Text,
     .name = "TextLbl2",
     .text = "If you have lost your Qarn password, you must verify your identity again to get a new one: select "
             "<bold>New password</bold>."},
    {.kind = TCtl::Button, .name = "btnNewPassword", .text = "N&ew password"},
    {.kind = TCtl::Text,
     .name = "TextLbl3",
     .text = "To leave the alerts service without checking your subscription, select <bold>Back</bold>."},
};

} // namespace QnAlertsVerifyUnit

// The check runs in two steps. AlertsButtonClick switches the buttons off, tests the password and
// starts a short timer; the timer's handler then hands CheckStatus a TAlertsStatusScreen holding
// the password and two callbacks into this form. The buttons come back on when the password is
// refused, or after the check if this screen is still the one shown.
class TQAlertsVerify : public TQuestionScreen {
public:
    explicit TQAlertsVerify(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(QnAlertsVerifyUnit::Controls);
        TTaxEdit* edit = PasswordEdit();
        edit->SetKVODataType(atText);
        // The input kind brings its own characters; a password is hex digits only.
        edit->SetValidChars(QStringLiteral("0..9,A..F,a..f"));
        // Masked, also when it shows the issued password: it never reaches the speech hook,
        // the log or the accessible name.
        edit->setEchoMode(QLineEdit::Password);
        edit->OnCheckText = HexPasswordText;
        edit->OnKeyDown = [this](QObject*, int& key, QChar& keyChar, Qt::KeyboardModifiers) {
            FilterHexPasswordKey(*PasswordEdit(), key, keyChar);
        };
        // The timer is a child of the form, so it is destroyed with it and cannot fire into a
        // deleted screen. It is single shot: one click gives one check.
        LittleDirtyHackTimer = new QTimer(this);
        LittleDirtyHackTimer->setInterval(10);
        LittleDirtyHackTimer->setSingleShot(true);
        connect(LittleDirtyHackTimer, &QTimer::timeout, this, [this] { LittleDirtyHackTimerTimer(); });
        OnClick("AlertsButton", [this] { AlertsButtonClick(); });
        OnClick("btnNewPassword", [this] { btnNewPasswordClick(); });
    }

    void FormShow(QObject*)
    {
        namespace U = QnAlertsVerifyUnit;
        // Showing the screen ends a detour for a new password, so the mark that
        // btnNewPasswordClick sets is taken back here.
        SetFieldUnchecked(U::FromAlertsField);
        const QString stored = GetFieldStr(PasswordField);
        PasswordEdit()->setText(stored);
        // Both conditions are needed. With nothing stored the edit must stay open, or the user
        // could not enter a password at all.
        if (GetFieldStr(U::EditableField) != QLatin1String("True") && !stored.isEmpty())
            PasswordEdit()->setReadOnly(true);
        // The history is written after this handler: its top is the page the user came from.
        if (HistoryList.GetCurrentPageIdx() == U::PasswordIntroPage)
            HistoryList.GoBackScreen(0);
        // The history is read again here, because the step back above may have changed its current
        // page. Coming from page 317 the server communication data is kept; coming from elsewhere
        // it is cleared before a new check.
        if (HistoryList.GetCurrentPageIdx() != U::IssuedPasswordPage)
            ClearServerCommunicationData();
    }

    void AlertsButtonClick()
    {
        // The buttons go off before anything else, so that a second click cannot start another
        // check while the first is pending. On success they stay off until the timer's handler has
        // finished.
        SetOwnButtons(false);
        if (PasswordValid())
            LittleDirtyHackTimer->start();
        else
            SetOwnButtons(true);
    }

    bool PasswordValid()
    {
        const QString password = PasswordEdit()->text();
        // The length alone is tested here; the edit's own filters hold the input to hex digits. So
        // 16 characters pass, 15 get the "invalid" message, and an empty edit gets the message
        // about a missing password.
        if (password.size() >= QnAlertsVerifyUnit::PasswordLength)
            return true;
        MessageDlg(password.isEmpty() ? QStringLiteral("You have not entered your password. Please enter before proceeding.")
                                      : QStringLiteral("The password you have entered is invalid. Please re-enter."),
                   mtError, mbOK, 0);
        if (PasswordEdit()->isEnabled() && PasswordEdit()->isVisible())
            PasswordEdit()->setFocus(Qt::OtherFocusReason);
        return false;
    }

    // The check runs once the click has returned and the disabled buttons show.
    void LittleDirtyHackTimerTimer()
    {
        LittleDirtyHackTimer->stop();
        // The check may outlast this form. The QPointer turns null when the form is destroyed, so
        // the callbacks below capture it and not this.
        const QPointer<TQAlertsVerify> self(this);
        TAlertsStatusScreen screen;
        screen.Page = AlertsVerifyPage;
        screen.Password = PasswordEdit()->text();
        screen.IsShown = [self] { return IsShownScreen(self.data()); };
        screen.FocusCheckButton = [self] {
            if (!self)
                return;
            // The button was disabled by AlertsButtonClick, and Qt gives no focus to a disabled
            // widget, so it has to be enabled first.
            auto* button = self->Control<TTaxButton>("AlertsButton");
            button->setEnabled(true);
            button->setFocus(Qt::OtherFocusReason);
        };
        try {
            // The cursor handling wraps the whole call. An exception ends in the log and goes no
            // further, so the code below still runs and can give the buttons back.
            DoCursorHandling([&screen] { AlertsSteps().CheckStatus(screen); });
        } catch (const std::exception& e) {
            WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::ALERTS, ExceptionText(e));
        }
        // CheckStatus may have led to another page. The question goes through the guarded pointer,
        // before a member of this form is used, and the host's Next and Back are left alone once
        // another screen owns them.
        if (screen.IsShown())
            SetOwnButtons(true);
    }

    void btnNewPasswordClick()
    {
        // The mark is set before the page changes, so that the password pages can already read it
        // when they open.
        SetFieldChecked(QnAlertsVerifyUnit::FromAlertsField);
        SetTarget(QnAlertsVerifyUnit::PasswordIntroPage);
        ShowPage(true);
    }

    QTimer* LittleDirtyHackTimer = nullptr;

private:
    TTaxEdit* PasswordEdit() const { return Control<TTaxEdit>("edtPIC"); }

    // The check button and the interview's Next and Back.
    void SetOwnButtons(bool enabled)
    {
        // The check button and the host's buttons are switched together, so they cannot disagree.
        // A form without a host switches its own button and nothing more.
        Control<TTaxButton>("AlertsButton")->setEnabled(enabled);
        if (Host())
            Host()->SetButtonStates(enabled, enabled);
    }
};

QARN_REGISTER_SCREEN(QnAlertsVerify, TQAlertsVerify, QARN_SCREEN_HANDLER(TQAlertsVerify, FormShow))
