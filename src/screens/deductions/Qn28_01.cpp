// Page 4801: whether personal super contributions were made to a complying fund or RSA.
#include "screens/common/QuestionScreen.h"

#include "core/ReviewLabels.h"
#include "screens/deductions/SuperContributionItem.h"
#include "shell/ScreenClasses.h"

namespace Qn28_01Unit {

// Puts the opening question of the personal super item and leaves the answer to YesNoQuestion,
// which is handed the page for Yes, the item's fields and the page that follows the item. The
// field list and that last page come from SuperContributionItem, which the eligibility question on
// page 4802 reads too, so a change there reaches both screens and their No answers stay alike.
constexpr int EligibilityPage = 4802;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Did you make personal contributions in <@IncomeYear> to a complying superannuation fund or "
             "retirement savings account (RSA)?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblGuide",
     .text = "You cannot claim a deduction for contributions the fund received after the end of the income year, "
             "for contributions made more than 28 days after the end of the month in which you turned 75, or when "
             "you have not met the other conditions on the next screen."},
};

} // namespace Qn28_01Unit

class TQ28_01 : public TQuestionScreen {
public:
    explicit TQ28_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn28_01Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        YesNoQuestion(sender, Qn28_01Unit::EligibilityPage, SuperContributionItem::Fields,
                      SuperContributionItem::NextItemPage);
    }
};

QARN_REGISTER_SCREEN(Qn28_01, TQ28_01, QARN_SCREEN_HANDLER(TQ28_01, UserYesNo))
