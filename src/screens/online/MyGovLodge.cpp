// Page 8240: the taxpayer signs in with myGov and the return is lodged with the Qarn
// password the sign-in issues.
#include "screens/common/QuestionScreen.h"
#include "screens/online/LodgeCommon.h"

#include "screens/online/MyGovDetails.h"
#include "screens/online/ShownScreen.h"

#include "Morvik/TaxButton.h"
#include "core/LogManager.h"
#include "online/ServerCommunicationCommon.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QPointer>

namespace MyGovLodgeUnit {

constexpr int LodgingOnlinePage = 8230;

const TControlDef Controls[] = {
    {.kind = TCtl::Picture, .name = "imgMyGov", .text = "MyGovLogo"},
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "To lodge online, enter your myGov details and select <T1>Lodge to the KVO<.>."},
    {.kind = TCtl::Text, .name = "TextLbl2", .text = "<T1>Enter your myGov details<.> "},
    {.kind = TCtl::Edit,
     .name = "edtUsername",
     .text = "myGov username",
     .validChars = "A..Z,a..z,0..9,@,.,_",
     .maxLength = 12},
    {.kind = TCtl::Text, .name = "TextLbl3", .text = "Forgotten your user name? Recover it on the myGov website."},
    {.kind = TCtl::Edit, .name = "edtPassword", .text = "myGov password"},
    {.kind = TCtl::Text, .name = "TextLbl4", .text = "Forgotten your password? Reset it on the myGov website."},
    {.kind = TCtl::Button, .name = "btnLodge", .text = "Lodge to the KVO"},
    {.kind = TCtl::Text,
     .name = "TextLbl5",
     .text = "You need a myGov account linked to the KVO. Create a myGov account and link it to the KVO on the myGov "
             "website.",
     .box = tlkDirection},
    {.kind = TCtl::Text,
     .name = "TextLbl6",
     .text = "<bold>Important</bold>\nYour return is sent to the KVO over a secure connection. When the KVO accepts "
             "it, Qarn shows and keeps your receipt details: the lodgment reference, date and time.",
     .box = tlkAttention},
    {.kind = TCtl::Text,
     .name = "TextLbl7",
     .text = "Read the privacy notice in help.\nIf you do not receive a confirmation receipt of your lodgment, try and "
             "lodge again."},
};

} // namespace MyGovLodgeUnit

class TMyGovLodge : public TQuestionScreen {
public:
    explicit TMyGovLodge(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(MyGovLodgeUnit::Controls);
        SetUpMyGovEdits(*this);
        OnClick("btnLodge", [this] { btnLodgeClick(); });
    }

    void ChildFormShow(QObject*)
    {
        inThreadedProcess = false;
        Control<TTaxButton>("btnLodge")->setEnabled(LodgeButtonAllowed());
    }

    // Back: the lodging-online question.
    void PrevClicked(QObject*)
    {
        SetTarget(MyGovLodgeUnit::LodgingOnlinePage);
        ShowPage();
    }

    void btnLodgeClick()
    {
        bool testUser = false;
        if (inThreadedProcess || !MyGovDetailsGiven(*this, testUser))
            return;
        inThreadedProcess = true;
        Control<TTaxButton>("btnLodge")->setEnabled(false);
        if (testUser) {
            // The built-in test user lodges with a Qarn password instead.
            SetTarget(QarnPasswordPage(MyGovLodgePage));
            ShowPage(true);
            return;
        }
        const QPointer<TMyGovLodge> self(this);
        const auto setOwnButtons = [this](bool enabled) {
            Control<TTaxButton>("btnLodge")->setEnabled(enabled && LodgeButtonAllowed());
            if (enabled)
                inThreadedProcess = false;
        };
        TMyGovSignInScreen screen = MyGovSignInFor(this, MyGovLodgePage, setOwnButtons);
        screen.SignedIn = [this, setOwnButtons](const QString& pic) {
            const TLodgeScreen lodge =
                LodgeScreenFor(this, MyGovLodgePage, pic, setOwnButtons, [this] { FocusMyGovUserName(*this); });
            DoCursorHandling([&lodge] { RunLodgeAction(lodge); });
        };
        DoCursorHandling([&screen] { RunMyGovSignIn(screen); });
        if (IsShownScreen(self.data()))
            FocusMyGovUserName(*this);
    }

    bool inThreadedProcess = false;
};

QARN_REGISTER_SCREEN(MyGovLodge, TMyGovLodge, QARN_SCREEN_HANDLER(TMyGovLodge, ChildFormShow),
                     QARN_SCREEN_HANDLER(TMyGovLodge, PrevClicked))
