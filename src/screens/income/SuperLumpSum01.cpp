// Page 2901: whether the taxpayer received Australian superannuation lump sums
// (item 8). No clears every lump sum worksheet, asking first, and moves on whatever the
// answer.
#include "screens/common/QuestionScreen.h"

#include "calc/CalcIncomeTotals.h"
#include "shell/ScreenClasses.h"

namespace SuperLumpSum01Unit {

// The worksheet page that a Yes opens.
constexpr int WorksheetPage = 2902;
constexpr int NextItemPage = 1101;
// An array even for one field, as that is the form in which ClearItemOnNo is given the item's
// fields.
const int ItemFields[] = {2433};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Did you receive Australian superannuation lump sum payments?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblIncludes",
     .text = "This item covers lump sums and death benefits paid by super funds, approved deposit funds, retirement "
             "savings accounts and life insurers, and superannuation guarantee and unclaimed money payments.\nDo not "
             "show tax-free components or co-contribution payments.\nYou need a PAYG payment summary \u2013 "
             "superannuation lump sum showing a taxed or untaxed element. Foreign lump sums go at item 20."},
};

} // namespace SuperLumpSum01Unit

class TQSuperLumpSum01 : public TQuestionScreen {
public:
    explicit TQSuperLumpSum01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(SuperLumpSum01Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        using namespace SuperLumpSum01Unit;
        // Only a Yes sender takes this branch; any other sender counts as No.
        if (IsYes(sender)) {
            SetTarget(WorksheetPage);
        } else {
            // The totals are worked out again only when ClearItemOnNo reports true, so a declined
            // clearing leaves worksheets and totals as they were. The target below is set in both
            // cases.
            if (ClearItemOnNo(ItemFields))
                CalculateSuperLumpSumTotals();
            SetTarget(NextItemPage);
        }
        // Comes last because the target has to be set before the page is shown; both branches
        // share it.
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(SuperLumpSum01, TQSuperLumpSum01, QARN_SCREEN_HANDLER(TQSuperLumpSum01, UserYesNo))
