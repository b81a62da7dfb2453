// Page 2309: whether a foreign pension or annuity was received. No clears both pension
// grids (asking first) and moves on to foreign employment.
#include "screens/common/QuestionScreen.h"
#include "screens/income/ForeignIncome.h"

#include "shell/ScreenClasses.h"

namespace ForeignIncome_02Unit {

// Page numbers for SetTarget, one for each answer.
constexpr int YesPage = 2302;
constexpr int NoPage = 2306;
// The fields handed to ClearForeignIncomeList when the answer is No.
const int ItemFields[] = {441, 442};

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "Did you receive a <C12;J759>foreign pension or annuity?<.>"},
    {.kind = TCtl::Text,
     .name = "lblNotes",
     .text = "A foreign pension is taxable in Australia unless a tax treaty says otherwise; you may be able to "
             "claim a foreign income tax offset for foreign tax paid on it.\n"
             "A pension that is not taxable in Australia is not shown anywhere on your return."},
};

} // namespace ForeignIncome_02Unit

class TQForeignIncome_02 : public TQuestionScreen {
public:
    explicit TQForeignIncome_02(QWidget* owner) : TQuestionScreen(owner) { BuildForm(ForeignIncome_02Unit::Controls); }

    // The buttons are tied to InterviewButtonClick when the form is shown, so the answer is
    // handled there and not in a UserYesNo handler as on the grid pages.
    void FormShow(QObject*) { SetYesNoHandler(&TQForeignIncome_02::InterviewButtonClick); }

    void InterviewButtonClick(QObject* sender)
    {
        using namespace ForeignIncome_02Unit;
        // Yes leaves the entered pension data alone and only picks the page; clearing belongs to
        // the other branch.
        if (IsYes(sender)) {
            SetTarget(YesPage);
        } else {
            ClearForeignIncomeList(ItemFields, {"TQForeignIncome_02", "TQ15_16", "TQ15_12", "TQ15_10", "TQ15_12a",
                                                "TQ15_10a"});
            SetTarget(NoPage);
        }
        // Both branches set the target before this call, so the page shown is the one that fits
        // the answer.
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(ForeignIncome_02, TQForeignIncome_02, QARN_SCREEN_HANDLER(TQForeignIncome_02, FormShow))
