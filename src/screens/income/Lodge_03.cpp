// Page 209: an Australian Government pension, allowance or payment of item 5.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace Lodge_03Unit {

// Yes leads to page 210 instead of the page 218 that the neighbouring reason pages use, so this
// answer alone does not take the taxpayer there directly. No continues with the taxable income
// question on page 211.
constexpr int YesPage = 210;
constexpr int NoPage = 211;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Did you receive an Australian Government pension, allowance or payment?</bold>\nFor example "
             "Newstart allowance, Youth allowance or Austudy, as listed at item 5."},
};

} // namespace Lodge_03Unit

class TLodge03 : public TQuestionScreen {
public:
    explicit TLodge03(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Lodge_03Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        using namespace Lodge_03Unit;
        // Swapping the two page arguments would reverse the answers.
        RouteYesNo(sender, YesPage, NoPage);
    }
};

QARN_REGISTER_SCREEN(Lodge_03, TLodge03, QARN_SCREEN_HANDLER(TLodge03, UserYesNo))
