// Page 218: will the taxpayer need to lodge in future years? One of fields 30 (Yes)
// and 32 (No, a final return) is always ticked.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace Wel_06kUnit {

constexpr int WillLodgeField = 30;
constexpr int FinalReturnField = 32;
constexpr int SpousePage = 230;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblReasons",
     .text = "This may be your last tax return if, for example:\n<*>your taxable income in the next income year "
             "will be below the tax-free threshold of $19,400\n<*>your only income will be an Australian "
             "Government pension\n<*>you are leaving Australia permanently."},
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Will you need to lodge an Australian tax return in the future?</bold>"},
};

} // namespace Wel_06kUnit

class TWelcome06K : public TQuestionScreen {
public:
    explicit TWelcome06K(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Wel_06kUnit::Controls); }

    void UserYesNo(QObject* sender)
    {
        using namespace Wel_06kUnit;
        SetYesNoBoxes(WillLodgeField, FinalReturnField, IsYes(sender));
        SetTarget(SpousePage);
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Wel_06k, TWelcome06K, QARN_SCREEN_HANDLER(TWelcome06K, UserYesNo))
