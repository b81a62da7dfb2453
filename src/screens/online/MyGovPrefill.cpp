// Page 340: the taxpayer signs in with myGov, and the pre-fill download starts.
#include "screens/common/QuestionScreen.h"

#include "prefill/MyGovSignIn.h"

#include "Morvik/TaxButton.h"
#include "core/EmailChecks.h"
#include "core/InterviewPosition.h"
#include "core/LogManager.h"
#include "online/ServerCommunicationCommon.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QPointer>

namespace MyGovPrefillUnit {

constexpr int PrefillQuestionPage = 310;

const TControlDef Controls[] = {
    {.kind = TCtl::Picture, .name = "imgMyGov", .text = "MyGovLogo"},
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "Enter your myGov user name and password, then select <bold>Pre-fill</bold>."},
    {.kind = TCtl::Edit,
     .name = "edtUsername",
     .text = "myGov username",
     .validChars = "A..Z,a..z,0..9,@,.,_",
     .maxLength = 12},
    {.kind = TCtl::Edit, .name = "edtPassword", .text = "myGov password"},
    {.kind = TCtl::Button, .name = "btnPrefill", .text = "Pre-fill"},
    {.kind = TCtl::Text,
     .name = "TextLbl2",
     .text = "Forgotten your user name? Recover it on the myGov website."},
    {.kind = TCtl::Text, .name = "TextLbl3", .text = "Forgotten your password? Reset it on the myGov website."},
    {.kind = TCtl::Text,
     .name = "TextLbl4",
     .text = "You need a myGov account linked to the KVO. If you do not have one, create a myGov account and link "
             "it to the KVO on the myGov website before you go on.",
     .box = tlkAttention},
    {.kind = TCtl::Text,
     .name = "TextLbl5",
     .text = "Your information is protected by law: read the privacy notice in help."},
    {.kind = TCtl::Text,
     .name = "TextLbl6",
     .text = "Not all information is available straight after the end of the income year: check the KVO's website "
             "for when pre-fill information becomes available."},
};

} // namespace MyGovPrefillUnit

class TMyGovPrefill : public TQuestionScreen {
public:
    explicit TMyGovPrefill(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(MyGovPrefillUnit::Controls);
        // Masked: the password never reaches the speech hook, the log or the accessible name.
        auto* password = Control<TTaxEdit>("edtPassword");
        password->SetKVODataType(atMyGovPassword);
        password->setEchoMode(QLineEdit::Password);
        password->setMaxLength(20);
        OnClick("btnPrefill", [this] { btnPrefillClick(); });
    }

    // Back: the pre-fill question.
    void PrevClicked(QObject*)
    {
        SetTarget(MyGovPrefillUnit::PrefillQuestionPage);
        ShowPage();
    }

    void btnPrefillClick()
    {
        if (inThreadedProcess)
            return;
        auto* user = Control<TTaxEdit>("edtUsername");
        auto* password = Control<TTaxEdit>("edtPassword");
        const QString userName = user->text();
        const bool testUser = MyGovUsernameTest(userName);
        if (userName.isEmpty()) {
            Refuse(QStringLiteral("You must enter your myGov username."), user);
            return;
        }
        if (!testUser && password->text().isEmpty()) {
            Refuse(QStringLiteral("You must enter your myGov password."), password);
            return;
        }
        inThreadedProcess = true;
        if (testUser) {
            // The built-in test user signs in with a Qarn password instead.
            SetTarget(QarnPasswordPage(340));
            ShowPage(true);
            return;
        }
        const QPointer<TMyGovPrefill> self(this);
        TMyGovSignInScreen screen;
        screen.UserName = userName;
        screen.Password = password->text();
        screen.IsShown = [self] { return !self.isNull(); };
        screen.SetOwnButtons = [self](bool enabled) {
            if (!self)
                return;
            self->Control<TTaxButton>("btnPrefill")->setEnabled(enabled);
            if (enabled)
                self->inThreadedProcess = false;
        };
        screen.FocusUserName = [self] {
            if (self)
                self->Control<TTaxEdit>("edtUsername")->setFocus(Qt::OtherFocusReason);
        };
        DoCursorHandling([&screen] { RunMyGovSignIn(screen); });
    }

    bool inThreadedProcess = false;

private:
    void Refuse(const QString& message, QWidget* focus)
    {
        MessageDlg(message, mtError, mbOK, 0);
        focus->setFocus(Qt::OtherFocusReason);
    }
};

QARN_REGISTER_SCREEN(MyGovPrefill, TMyGovPrefill, QARN_SCREEN_HANDLER(TMyGovPrefill, PrevClicked))
