// Page 2603: the question of item 24, other income. No clears the item (asking first
// when it holds data) and moves to the income summary whatever the answer.
#include "screens/common/QuestionScreen.h"
#include "screens/income/OtherIncome.h"

#include "core/ReviewLabels.h"
#include "shell/ScreenClasses.h"

namespace Qn19_01Unit {

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<bold>Did you receive any other income?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblIncludes",
     .text = "Other income includes:\n"
             "- superannuation released above the amount of a release authority;\n"
             "- lump sum payments in arrears;\n"
             "- jury attendance fees;\n"
             "- foreign exchange gains;\n"
             "- royalties;\n"
             "- bonuses from friendly societies;\n"
             "- taxable scholarships;\n"
             "- lottery prizes related to an investment;\n"
             "- reimbursed tax-related expenses;\n"
             "- assessable balancing adjustments;\n"
             "- income-protection payments;\n"
             "- interest on infrastructure borrowings;\n"
             "- gains on traditional securities;\n"
             "- council allowances and other government allowances;\n"
             "- work-in-progress amounts.\n"
             "Income you showed at another item does not belong here."},
};

// Includes the mask 552, the flag 2606 and the data and downloaded markers 2446, 2447 and 2381
// used by the categories page. A field added to a category there is needed here too, or No would
// leave it behind. Clearing the markers matters because the categories page ticks a box again for
// any marker still set.
const QList<int> ItemFields = {206, 447, 448, 542, 552, 846, 847, 848, 849, 850, 851, 852, 2606, 2447, 2446, 2381};

} // namespace Qn19_01Unit

class TQ19_01 : public TQuestionScreen {
public:
    explicit TQ19_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn19_01Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        // Yes changes no data, so the return early here keeps everything entered before and skips
        // the recalculation.
        if (IsYes(sender)) {
            SetTarget(NextScreen);
            ShowPage();
            return;
        }
        // The label goes only when ClearFields reports that the fields were cleared. If the user
        // declines, the data stays and so does its label.
        if (ClearFields(Qn19_01Unit::ItemFields, true))
            RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        // Runs after the clearing so that the calculation sees the emptied fields.
        CalcOtherIncomeReturn();
        SetTarget(NextQuestion);
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qn19_01, TQ19_01, QARN_SCREEN_HANDLER(TQ19_01, UserYesNo))
