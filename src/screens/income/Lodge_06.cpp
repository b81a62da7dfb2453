// Page 212: eleven further reasons for lodging.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace Lodge_06Unit {

// Yes goes to page 218. No leads to page 213, the question on dividends with franking credits or
// amounts withheld.
constexpr int YesPage = 218;
constexpr int NoPage = 213;

// One answer covers the whole list, so a single point that applies is enough for Yes. The page
// does not learn which point it was, and adding a reason changes the text but not the routing.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Did any of the following apply to you?</bold>\n- You are liable for child support or had a "
             "reportable fringe benefits amount.\n- You had reportable employer superannuation contributions.\n- "
             "You must repay part of the private health insurance rebate.\n- You carried on a business, or made a "
             "loss or can claim a loss from an earlier year.\n- You received a superannuation lump sum with an "
             "untaxed element, or one while under 60 with a taxed element.\n- You had a share of primary "
             "production income from a trust or partnership.\n- You had exempt foreign employment income, or "
             "income as a special professional."},
};

} // namespace Lodge_06Unit

class TLodge06 : public TQuestionScreen {
public:
    explicit TLodge06(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Lodge_06Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        using namespace Lodge_06Unit;
        RouteYesNo(sender, YesPage, NoPage);
    }
};

QARN_REGISTER_SCREEN(Lodge_06, TLodge06, QARN_SCREEN_HANDLER(TLodge06, UserYesNo))
