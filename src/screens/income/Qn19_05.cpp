// Page 2601: the question of special professional income, which leads into item 24's
// other income whatever the answer.
#include "screens/common/QuestionScreen.h"
#include "screens/income/OtherIncome.h"

#include "shell/ScreenClasses.h"

namespace Qn19_05Unit {

constexpr int OtherIncomePage = 2603;
// The first four are the fields behind the boxes of Qn19_06, and 543 is the professional income
// that screen works out from them. A new amount there belongs in this list too, or it would
// outlive a No.
const int ItemFields[] = {412, 413, 414, 415, 543};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Did you receive income from activities as a special professional (author of a literary, "
             "dramatic, musical or artistic work, inventor, performing artist, production associate or active "
             "sportsperson)?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblNotes",
     .text = "Amounts you already showed at items 1, 2, 13, 14 or 15 may also belong here; they are not taxed "
             "twice."},
};

} // namespace Qn19_05Unit

// Sends a Yes on to the next screen for the amounts, and on a No empties the item and goes
// straight to the other income page.
class TQ19_05 : public TQuestionScreen {
public:
    explicit TQ19_05(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn19_05Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        using namespace Qn19_05Unit;
        if (IsYes(sender)) {
            // Yes changes no field, so nothing is recalculated here. The target is set before
            // ShowPage in both branches.
            SetTarget(NextScreen);
            ShowPage();
            return;
        }
        // The fields are cleared before the calculation, which would otherwise still count the old
        // professional income.
        ClearItemOnNo(ItemFields);
        CalcOtherIncomeReturn();
        SetTarget(OtherIncomePage);
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qn19_05, TQ19_05, QARN_SCREEN_HANDLER(TQ19_05, UserYesNo))
