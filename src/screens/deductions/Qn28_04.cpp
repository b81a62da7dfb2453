// Page 4802: whether the contributions may be deducted; No clears the item as 4801 does.
#include "screens/common/QuestionScreen.h"

#include "core/ReviewLabels.h"
#include "screens/deductions/SuperContributionItem.h"
#include "shell/ScreenClasses.h"

namespace Qn28_04Unit {

// Sends Yes to the contributions table and No past the whole item, trying to clear the item's
// fields on the way. The handler sets a target in either branch and then shows the page.
constexpr int TablePage = 4804;

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<bold>Are you eligible to claim a deduction?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblGuide",
     .text = "You are eligible when you meet the age conditions, you gave your fund a notice of your intention to "
             "claim and the fund acknowledged it, and, if you were an employee, less than 10% of your assessable "
             "income plus reportable employer superannuation contributions and reportable fringe benefits came from "
             "that employment."},
};

} // namespace Qn28_04Unit

class TQ28_04 : public TQuestionScreen {
public:
    explicit TQ28_04(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn28_04Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        namespace Item = SuperContributionItem;
        if (IsYes(sender)) {
            SetTarget(Qn28_04Unit::TablePage);
        } else {
            // The review label goes only when ClearSectionFields returns true; on false it stays,
            // though the target is still the next item. The label is named by Item::QuestionClass,
            // as it belongs to the item's question.
            if (ClearSectionFields(QList<int>(std::begin(Item::Fields), std::end(Item::Fields)), true))
                RemoveReviewLabelVisible(QLatin1String(Item::QuestionClass));
            SetTarget(Item::NextItemPage);
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qn28_04, TQ28_04, QARN_SCREEN_HANDLER(TQ28_04, UserYesNo))
