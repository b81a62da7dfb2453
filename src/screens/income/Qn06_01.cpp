// Page 1001: whether the taxpayer received Australian annuities or superannuation
// income streams (item 7). No clears both kinds of worksheet, asking first.
#include "screens/common/QuestionScreen.h"
#include "screens/income/AnnuityScreens.h"

#include "shell/ScreenClasses.h"

namespace Qn06_01Unit {

// Sends the interview into item 7 or past it. UserYesNo picks a target page from the button,
// clears the item's worksheets on the No branch, and shows the page only after that.
constexpr int StreamQuestionPage = 1002;
// 2426 is the field the stream question on page 1002 clears by itself, and 2431 the one the
// annuity question on page 1005 clears.
const int ItemFields[] = {2426, 2431};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Did you receive Australian annuity or superannuation income stream payments?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblIncludes",
     .text = "This item covers annuities and superannuation income streams, including lump sums in arrears. Taxable "
             "superannuation lump sums go at item 8.\nTaxed elements received after your 60th birthday are not "
             "shown; untaxed elements are shown whatever your age."},
};

} // namespace Qn06_01Unit

class TQ06_01 : public TQuestionScreen {
public:
    explicit TQ06_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn06_01Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        if (IsYes(sender)) {
            SetTarget(Qn06_01Unit::StreamQuestionPage);
        } else {
            // A No here answers for both kinds, so the markers of both later questions are passed
            // along with both fields.
            ClearAnnuityWorksheets(Qn06_01Unit::ItemFields, true, {"TQ06_02", "TQ06_05"});
            SetTarget(SuperLumpSumPage);
        }
        // Both branches have set a target by now.
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qn06_01, TQ06_01, QARN_SCREEN_HANDLER(TQ06_01, UserYesNo))
