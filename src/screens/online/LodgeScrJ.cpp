// Page 8213: the return is lodged with the Qarn password, typed or shown from the one the
// verification just issued.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"
#include "screens/online/HexPasswordKeys.h"
#include "screens/online/LodgeCommon.h"
#include "screens/online/ShownScreen.h"

#include "Morvik/TaxButton.h"
#include "core/FieldStore.h"
#include "core/LogManager.h"
#include "online/Lodgement.h"
#include "online/ServerCommunicationCommon.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QPointer>

namespace LodgeScrJUnit {

// Takes the password and hands it, with a set of callbacks, to the shared lodge action.
// ChildFormShow fills the edit from the stored field; btnLodgeClick copies the text, blocks
// further clicks and starts RunLodgeAction with callbacks for the check, the keeping of the
// password and the buttons. The inThreadedProcess flag and the two buttons are released together
// in SetOwnButtons, which also serves as the way back after an exception.
constexpr int EditableField = 2155;
constexpr int NewPasswordPage = 8205;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "To lodge online, enter your <@qarn> password and select <T1>Lodge to the KVO<.>."},
    {.kind = TCtl::Edit, .name = "edtPIC", .text = "Qarn password", .validChars = "A..F,a..f,0..9"},
    {.kind = TCtl::Button, .name = "btnLodge", .text = "&Lodge to the KVO"},
    {.kind = TCtl::Text,
     .name = "TextLbl2",
     .text = "You are responsible for the information you give in your tax return."},
    {.kind = TCtl::Text,
     .name = "TextLbl3",
     .text = "If you have lost your password or need a new one, you must go through the verification process again: "
             "select <T1>New password<.>."},
    {.kind = TCtl::Button, .name = "btnNewPassword", .text = "N&ew password"},
    {.kind = TCtl::Text,
     .name = "TextLbl4",
     .text = "<bold>Important</bold>\nYour return is sent to the KVO over a secure connection. When the KVO accepts "
             "it, Qarn shows and keeps your receipt details: the lodgment reference, date and time.",
     .box = tlkAttention},
    {.kind = TCtl::Text, .name = "TextLbl5", .text = "Read the privacy notice in help."},
    {.kind = TCtl::Text,
     .name = "TextLbl6",
     .text = "If you do not receive a confirmation receipt of your lodgment, try and lodge again."},
};

} // namespace LodgeScrJUnit

class TLodgeScrJ : public TQuestionScreen {
public:
    explicit TLodgeScrJ(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(LodgeScrJUnit::Controls);
        auto* edit = PasswordEdit();
        edit->SetKVODataType(atText);
        edit->SetValidChars(QStringLiteral("A..F,a..f,0..9"));
        // Masked: the password never reaches the speech hook, the log or the accessible name.
        edit->setEchoMode(QLineEdit::Password);
        QFont font = edit->font();
        font.setBold(true);
        font.setPointSize(17);
        edit->setFont(font);
        edit->OnCheckText = HexPasswordText;
        // Key and character come by reference, so the filter can change or drop them in place.
        edit->OnKeyDown = [this](QObject*, int& key, QChar& keyChar, Qt::KeyboardModifiers) {
            edtPICKeyDown(key, keyChar);
        };
        OnClick("btnLodge", [this] { btnLodgeClick(); });
        OnClick("btnNewPassword", [this] { btnNewPasswordClick(); });
    }

    void ChildFormShow(QObject*)
    {
        namespace U = LodgeScrJUnit;
        inThreadedProcess = false;
        Control<TTaxButton>("btnLodge")->setEnabled(LodgeButtonAllowed());
        const QString stored = GetFieldStr(PasswordField);
        // Three cases: with "True" the stored text is put in and can be edited; otherwise a stored
        // password is shown read-only; with nothing stored the edit is left for typing. Page 8230
        // writes "False" to this same field, 2155, at the start of its check.
        if (GetFieldStr(U::EditableField) == QLatin1String("True")) {
            PasswordEdit()->setText(stored);
        } else if (!stored.isEmpty()) {
            PasswordEdit()->setText(stored);
            PasswordEdit()->setReadOnly(true);
        }
        PasswordEdit()->setFocus(Qt::OtherFocusReason);
    }

    // A hex digit stays (in upper case); any other typed character is dropped.
    void edtPICKeyDown(int& key, QChar& keyChar) { FilterHexPasswordKey(*Control<TTaxEdit>("edtPIC"), key, keyChar); }

    // Judges the text it is given, not the edit, so the answer is about the copy made at the
    // click. A refusal shows its own message, and the caller needs only the result.
    bool PasswordCorrect(const QString& password)
    {
        if (ValidPassword(password))
            return true;
        MessageDlg(password.isEmpty() ? QStringLiteral("You have not entered your password. Enter before proceeding.")
                                      : QStringLiteral("The password you entered is invalid. Re-enter it."),
                   mtError, mbOK, 0);
        // A disabled widget cannot take the focus in Qt.
        if (PasswordEdit()->isEnabled())
            PasswordEdit()->setFocus(Qt::OtherFocusReason);
        return false;
    }

    void btnLodgeClick()
    {
        // A second click while a lodgment is running is dropped here. The flag is set before
        // anything else happens and is cleared again in SetOwnButtons(true) or at the next show.
        if (inThreadedProcess)
            return;
        inThreadedProcess = true;
        SetOwnButtons(false);
        const QString password = PasswordEdit()->text();
        // The page may change while the action runs. If this screen is deleted by then, the
        // pointer reads null in the catch block instead of dangling.
        const QPointer<TLodgeScrJ> self(this);
        // The empty function stands where a user name would get the focus, as this page has no
        // such edit. The check uses the captured copy of the password, while the last callback
        // reads the edit again at the time it is called.
        const TLodgeScreen lodge = LodgeScreenFor(
            this, PasswordLodgePage, password, [this](bool enabled) { SetOwnButtons(enabled); }, [] {},
            [this, password] { return PasswordCorrect(password); },
            [this] { SetFieldStr(PasswordField, PasswordEdit()->text()); });
        try {
            DoCursorHandling([&lodge] { RunLodgeAction(lodge); });
        } catch (const std::exception& e) {
            WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::LODGMENT, ExceptionText(e));
            // Another page may be shown now; this screen then waits only to be freed.
            if (IsShownScreen(self.data()))
                SetOwnButtons(true);
        }
    }

    void btnNewPasswordClick()
    {
        // Cleared before the page change is asked for, so that this handler does not judge the
        // password of a user who is leaving to get a new one.
        ChildCheckValid = nullptr;
        SetTarget(LodgeScrJUnit::NewPasswordPage);
        ShowPage(true);
    }

    bool inThreadedProcess = false;

private:
    TTaxEdit* PasswordEdit() const { return Control<TTaxEdit>("edtPIC"); }

    void SetOwnButtons(bool enabled)
    {
        // Lodge needs both conditions: the end of a lodgment cannot switch it on where
        // LodgeButtonAllowed says no. The New password button follows the argument alone.
        Control<TTaxButton>("btnLodge")->setEnabled(enabled && LodgeButtonAllowed());
        Control<TTaxButton>("btnNewPassword")->setEnabled(enabled);
        if (enabled)
            inThreadedProcess = false;
    }
};

QARN_REGISTER_SCREEN(LodgeScrJ, TLodgeScrJ, QARN_SCREEN_HANDLER(TLodgeScrJ, ChildFormShow))
