// Page 1901: the question of item 17, farm management deposits or repayments.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace Qn12_01Unit {

// Asks one yes or no question and leaves the outcome to the shared YesNoQuestion, which is given
// the next page and this list. The list ties the question to the page in Qn12_02: 433 is the grid
// there, and 2054, 2276, 2874, 2876 and 2877 are amounts that page writes. A stored field added
// there needs a place here too.
const int ItemFields[] = {167, 433, 2054, 2276, 2874, 2876, 2877};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Did you make Farm Management Deposits (FMD) or have repayments during <@IncomeYear>?</bold>"},
    {.kind = TCtl::Text, .name = "lblAttention", .text = "This item is for primary producers only.", .box = tlkAttention},
    {.kind = TCtl::Text,
     .name = "lblNotes",
     .text = "A trust beneficiary who is a primary producer may also use this item for amounts the trust "
             "deposited on their behalf. Early access is allowed after a natural disaster.\n"
             "Deposits are deductible only when your non-primary-production income is $100,000 or less, each "
             "deposit is at least $1,000, your deposits total no more than $400,000, and the 120-day and 12-month "
             "rules are met."},
};

} // namespace Qn12_01Unit

class TQ12_01 : public TQuestionScreen {
public:
    explicit TQ12_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn12_01Unit::Controls); }
    // Has no branch of its own; the sender carries the answer and YesNoQuestion tells Yes from No.
    void UserYesNo(QObject* sender) { YesNoQuestion(sender, NextScreen, Qn12_01Unit::ItemFields); }
};

QARN_REGISTER_SCREEN(Qn12_01, TQ12_01, QARN_SCREEN_HANDLER(TQ12_01, UserYesNo))
