// Pages 339 and 8229: what the taxpayer needs before signing in with myGov, to pre-fill
// and lodge (339) or to lodge only (8229).
#include "screens/common/QuestionScreen.h"

#include "core/InterviewPosition.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace MyGovIntroUnit {

constexpr int PrefillIntroPage = 339;

const TControlDef Controls[] = {
    {.kind = TCtl::Picture, .name = "imgMyGov", .text = "MyGovLogo"},
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "<bold>This year you sign in with your myGov account.</bold>"},
    {.kind = TCtl::Text,
     .name = "lblAccountNeeded",
     .text = "<s1>To pre-fill and lodge your tax return online you need a myGov account linked to the KVO.\n"
             "<s2>To lodge your tax return online you need a myGov account linked to the KVO."},
    {.kind = TCtl::Text,
     .name = "lblSignInNext",
     .text = "<s1>Have your myGov user name and password ready: you enter them on the next screen, and the KVO "
             "sends your pre-fill information to Qarn.\n"
             "<s2>Have your myGov user name and password ready: you enter them on the next screen to lodge your "
             "return."},
    {.kind = TCtl::Text,
     .name = "TextLbl4",
     .text = "If you do not have a myGov account, you can create one and link it to the KVO on the myGov website."},
    {.kind = TCtl::Text, .name = "TextLbl5", .text = "Your myGov details are sent only to the KVO."},
    {.kind = TCtl::Text, .name = "txtlbl1", .text = "Select <bold>Next</bold> to continue."},
};

} // namespace MyGovIntroUnit

class TMyGovIntro : public TQuestionScreen {
public:
    explicit TMyGovIntro(QWidget* owner) : TQuestionScreen(owner) { BuildForm(MyGovIntroUnit::Controls); }

    void FormShow(QObject*)
    {
        const bool prefill = Global::PageIndex() == MyGovIntroUnit::PrefillIntroPage;
        if (Host())
            Host()->SetCaptionText(prefill ? QStringLiteral("What you need to pre-fill and lodge online")
                                           : QStringLiteral("What you need to lodge online"));
        for (const char* name : {"lblAccountNeeded", "lblSignInNext"})
            Control<TTextLbl>(name)->SetCurrentSection(prefill ? 1 : 2);
    }

    // Next: the sign-in screen of the same flow (339 to 340, 8229 to 8240).
    void UserYesNo(QObject*)
    {
        Global::SetQuestionAndScreen(CurrentQuestion, 40);
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(MyGovIntro, TMyGovIntro, QARN_SCREEN_HANDLER(TMyGovIntro, FormShow),
                     QARN_SCREEN_HANDLER(TMyGovIntro, UserYesNo))
