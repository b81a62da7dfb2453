// Page 6901: C1, payments made more than 14 days early. No clears the item (asking
// first) and goes to the other items summary whatever the answer.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace Qn45_01Unit {

constexpr int SummaryPage = 7303;
const int ItemFields[] = {226, 509};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>During <@IncomeYear>, did you make any of the following payments to us more than 14 days before "
             "the due date:<.>\n"
             "<X10>- income tax on a notice of assessment\n"
             "<X10>- a compulsory HELP or SFSS repayment\n"
             "<X10>- interest on distributions from non-resident trust estates\n"
             "<X10>- certain penalties, or general or shortfall interest charges?"},
    {.kind = TCtl::Text,
     .name = "lblAlreadyClaimed",
     .text = "Do not claim here interest you have already asked us for directly."},
};

} // namespace Qn45_01Unit

class TQ45_01 : public TQuestionScreen {
public:
    explicit TQ45_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn45_01Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        YesNoQuestion(sender, NextScreen, Qn45_01Unit::ItemFields, Qn45_01Unit::SummaryPage);
    }
};

QARN_REGISTER_SCREEN(Qn45_01, TQ45_01, QARN_SCREEN_HANDLER(TQ45_01, UserYesNo))
