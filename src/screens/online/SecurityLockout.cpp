// Page 323: too many earlier download attempts; downloading is locked.
#include "screens/common/QuestionScreen.h"

#include "core/VariableManager.h"
#include "shell/ScreenClasses.h"

namespace SecurityLockoutUnit {

constexpr int PrefillQuestionPage = 310;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "Our records show that there have been at least five earlier attempts to download your information.\n"
             "For your security, access to download your information has been locked."},
    {.kind = TCtl::Text, .name = "lblHelpDesk"},
};

} // namespace SecurityLockoutUnit

class TSecurityLockout : public TQuestionScreen {
public:
    explicit TSecurityLockout(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(SecurityLockoutUnit::Controls);
        Control<TTextLbl>("lblHelpDesk")->FMSetText(
            {TVariableManager::HelpDeskSentence(QStringLiteral("To have access restored, phone the Qarn IT Help Desk on %1."), &TTextLbl::EscapeMarkup)});
    }

    void UserYesNo(QObject*) { SetTarget(SecurityLockoutUnit::PrefillQuestionPage); }
};

QARN_REGISTER_SCREEN(SecurityLockout, TSecurityLockout, QARN_SCREEN_HANDLER(TSecurityLockout, UserYesNo))
