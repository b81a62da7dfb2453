// Page 343: the taxpayer signs in with myGov, and the current alerts subscription is
// fetched with the Qarn password the sign-in issues.
#include "screens/common/QuestionScreen.h"
#include "screens/online/AlertsSteps.h"
#include "screens/online/MyGovDetails.h"

#include "Morvik/TaxButton.h"
#include "core/FieldStore.h"
#include "core/LogManager.h"
#include "online/ServerCommunicationCommon.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QPointer>

namespace MyGovAlertsUnit {

constexpr int DescribePage = 391;
constexpr int FromAlertsField = 2370;

const TControlDef Controls[] = {
    {.kind = TCtl::Picture, .name = "imgMyGov", .text = "MyGovLogo"},
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "Enter your myGov user name and password, then select <bold>Check alert status</bold> to see your "
             "current alerts subscription."},
    {.kind = TCtl::Edit,
     .name = "edtUsername",
     .text = "myGov username",
     .validChars = "A..Z,a..z,0..9,@,.,_",
     .maxLength = 12},
    {.kind = TCtl::Text, .name = "TextLbl2", .text = "Forgotten your user name? Recover it on the myGov website."},
    {.kind = TCtl::Edit, .name = "edtPassword", .text = "myGov password"},
    {.kind = TCtl::Text, .name = "TextLbl3", .text = "Forgotten your password? Reset it on the myGov website."},
    {.kind = TCtl::Button, .name = "btnCheckAlert", .text = "Check alert status"},
    {.kind = TCtl::Text,
     .name = "TextLbl4",
     .text = "You need a myGov account linked to the KVO. Create a myGov account and link it to the KVO on the myGov "
             "website.",
     .box = tlkDirection},
};

} // namespace MyGovAlertsUnit

class TMyGovAlerts : public TQuestionScreen {
public:
    explicit TMyGovAlerts(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(MyGovAlertsUnit::Controls);
        SetUpMyGovEdits(*this);
        OnClick("btnCheckAlert", [this] { btnCheckAlertClick(); });
    }

    void FormCreate(QObject*) { inThreadedProcess = false; }

    // Back: the description of the service, which the host shows directly.
    void PrevClicked(QObject*) { SetTarget(MyGovAlertsUnit::DescribePage); }

    void btnCheckAlertClick()
    {
        bool testUser = false;
        if (inThreadedProcess || !MyGovDetailsGiven(*this, testUser))
            return;
        inThreadedProcess = true;
        if (testUser) {
            // The built-in test user signs in with a Qarn password instead.
            SetFieldChecked(MyGovAlertsUnit::FromAlertsField);
            SetTarget(QarnPasswordPage(MyGovAlertsPage));
            ShowPage(true);
            return;
        }
        TMyGovSignInScreen screen = MyGovSignInFor(this, MyGovAlertsPage, [this](bool enabled) {
            Control<TTaxButton>("btnCheckAlert")->setEnabled(enabled);
            if (enabled)
                inThreadedProcess = false;
        });
        const std::function<bool()> shown = screen.IsShown;
        const std::function<void()> focusUser = screen.FocusUserName;
        screen.SignedIn = [shown, focusUser](const QString& pic) {
            TAlertsStatusScreen status;
            status.Page = MyGovAlertsPage;
            status.Password = pic;
            status.IsShown = shown;
            status.FocusUserName = focusUser;
            DoCursorHandling([&status] { AlertsSteps().CheckStatus(status); });
        };
        try {
            DoCursorHandling([&screen] { AlertsSteps().SignInMyGov(screen); });
        } catch (const std::exception& e) {
            WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::MYGOV, ExceptionText(e));
        }
    }

    bool inThreadedProcess = false;
};

QARN_REGISTER_SCREEN(MyGovAlerts, TMyGovAlerts, QARN_SCREEN_HANDLER(TMyGovAlerts, FormCreate),
                     QARN_SCREEN_HANDLER(TMyGovAlerts, PrevClicked))
