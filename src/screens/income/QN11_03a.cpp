// Page 1705: goods or services sold using the internet, a Yes/No pair of boxes.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace QN11_03aUnit {

constexpr int PaygPage = 1706;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Did you sell any goods or services using the internet?</bold>"},
};

} // namespace QN11_03aUnit

class TQ11_03a : public TQuestionScreen {
public:
    explicit TQ11_03a(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QN11_03aUnit::Controls); }

    void UserYesNo(QObject* sender)
    {
        SetYesNoBoxes(529, 530, IsYes(sender));
        RouteYesNo(sender, QN11_03aUnit::PaygPage, QN11_03aUnit::PaygPage);
    }
};

QARN_REGISTER_SCREEN(QN11_03a, TQ11_03a, QARN_SCREEN_HANDLER(TQ11_03a, UserYesNo))
