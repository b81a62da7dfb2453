// Page 206: tax paid or withheld during the year.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace Lodge_05Unit {

// Page 205 sends a No here. Yes leaves the walk through the reasons for page 218, and No carries
// on at page 207.
constexpr int YesPage = 218;
constexpr int NoPage = 207;

// The year is a placeholder in the text, so no fixed year has to be kept up to date in the
// question.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Did any of the following apply to you during <@IncomeYear>?</bold>\n- You were an "
             "Australian resident and paid tax under PAYG withholding or instalments.\n- You had tax withheld "
             "from any payment you received."},
};

} // namespace Lodge_05Unit

class TLodge05 : public TQuestionScreen {
public:
    explicit TLodge05(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Lodge_05Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        using namespace Lodge_05Unit;
        RouteYesNo(sender, YesPage, NoPage);
    }
};

QARN_REGISTER_SCREEN(Lodge_05, TLodge05, QARN_SCREEN_HANDLER(TLodge05, UserYesNo))
