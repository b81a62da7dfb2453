// Page 340: the taxpayer signs in with myGov, and the pre-fill download starts.
#include "screens/common/QuestionScreen.h"

#include "screens/online/MyGovDetails.h"

#include "Morvik/TaxButton.h"
#include "core/InterviewPosition.h"
#include "core/LogManager.h"
#include "online/ServerCommunicationCommon.h"
#include "shell/ScreenClasses.h"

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
        SetUpMyGovEdits(*this);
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
        bool testUser = false;
        if (inThreadedProcess || !MyGovDetailsGiven(*this, testUser))
            return;
        inThreadedProcess = true;
        if (testUser) {
            // The built-in test user signs in with a Qarn password instead.
            SetTarget(QarnPasswordPage(340));
            ShowPage(true);
            return;
        }
        const TMyGovSignInScreen screen = MyGovSignInFor(this, 340, [this](bool enabled) {
            Control<TTaxButton>("btnPrefill")->setEnabled(enabled);
            if (enabled)
                inThreadedProcess = false;
        });
        DoCursorHandling([&screen] { RunMyGovSignIn(screen); });
    }

    bool inThreadedProcess = false;
};

QARN_REGISTER_SCREEN(MyGovPrefill, TMyGovPrefill, QARN_SCREEN_HANDLER(TMyGovPrefill, PrevClicked))
