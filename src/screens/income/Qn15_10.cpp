// Page 2302: a foreign pension without an undeducted purchase price. No clears its grid
// (asking first) and moves on to the pensions with one.
#include "screens/common/QuestionScreen.h"
#include "screens/income/ForeignIncome.h"

#include "shell/ScreenClasses.h"

namespace Qn15_10Unit {

constexpr int NoPage = 2304;
const int ItemFields[] = {434, 435, 436, 441};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Did you receive a <C12;T5;J759>foreign pension or annuity<.;T1> taxable in Australia that never "
             "had an undeducted purchase price?<.>"},
};

} // namespace Qn15_10Unit

class TQ15_10 : public TQuestionScreen {
public:
    explicit TQ15_10(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn15_10Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        using namespace Qn15_10Unit;
        if (IsYes(sender)) {
            SetTarget(NextScreen);
        } else {
            ClearForeignIncomeList(ItemFields, {"TQ15_10", "TQ15_12"});
            SetTarget(NoPage);
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qn15_10, TQ15_10, QARN_SCREEN_HANDLER(TQ15_10, UserYesNo))
