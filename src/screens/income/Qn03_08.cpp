// Page 701: whether the taxpayer received an employment termination payment (item 4).
// No clears every ETP worksheet, asking first, and moves on whatever the answer.
#include "screens/common/QuestionScreen.h"

#include "calc/CalcIncomeTotals.h"
#include "shell/ScreenClasses.h"

namespace Qn03_08Unit {

constexpr int WorksheetPage = 702;
constexpr int NextItemPage = 801;
const int ItemFields[] = {2435};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Did you receive an employment termination payment (ETP)?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblIncludes",
     .text = "This item covers payments you received because your employment ended, shown on a PAYG payment summary "
             "\u2013 employment termination payment. It includes death benefit ETPs, foreign ETPs that were exempt "
             "abroad and late termination payments.\nSome payments are not shown anywhere on your return: foreign "
             "termination payments that were not exempt abroad, ETPs you received as trustee of a deceased estate and "
             "departing Australia superannuation payments."},
};

} // namespace Qn03_08Unit

// A single handler serves both answers: each branch sets a target page, and the shared last step
// goes there.
class TQ03_08 : public TQuestionScreen {
public:
    explicit TQ03_08(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn03_08Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        using namespace Qn03_08Unit;
        if (IsYes(sender)) {
            SetTarget(WorksheetPage);
        } else {
            // The totals are worked out again just when ClearItemOnNo reports that it cleared the
            // item. If the user declines, worksheets and totals stay as they are, and the page
            // still moves on to 801.
            if (ClearItemOnNo(ItemFields))
                CalculateETPTotals();
            SetTarget(NextItemPage);
        }
        // Comes last because it acts on the target set above; run earlier, it would not know the
        // page for this answer.
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qn03_08, TQ03_08, QARN_SCREEN_HANDLER(TQ03_08, UserYesNo))
