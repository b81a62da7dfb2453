// Page 2304: a foreign pension with an undeducted purchase price. No clears its grid
// (asking first) and moves on to foreign employment.
#include "screens/common/QuestionScreen.h"
#include "screens/income/ForeignIncome.h"

#include "shell/ScreenClasses.h"

namespace Qn15_10aUnit {

constexpr int NoPage = 2306;
const int ItemFields[] = {189, 835, 836, 837, 442};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Did you receive a <C12;J759>foreign pension or annuity<.;T1> taxable in Australia that has or "
             "did have a deductible amount of an undeducted purchase price?<.>"},
};

} // namespace Qn15_10aUnit

class TQ15_10a : public TQuestionScreen {
public:
    explicit TQ15_10a(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn15_10aUnit::Controls); }

    void UserYesNo(QObject* sender)
    {
        using namespace Qn15_10aUnit;
        if (IsYes(sender)) {
            SetTarget(NextScreen);
        } else {
            ClearForeignIncomeList(ItemFields, {"TQ15_10a", "TQ15_12a", "TQForeignIncome_02"});
            SetTarget(NoPage);
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qn15_10a, TQ15_10a, QARN_SCREEN_HANDLER(TQ15_10a, UserYesNo))
