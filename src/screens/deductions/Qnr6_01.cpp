// Page 6101: whether the taxpayer paid super contributions for a low-income spouse.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace Qnr6_01Unit {

// Asks the opening question of the spouse contributions item and leaves the answer to the shared
// YesNoQuestion, which receives the sender, NextScreen and these fields. Qnr6_02 keeps the same
// three numbers, so a field added to the item belongs in both lists.
const int ItemFields[] = {218, 219, 856};

// The $540 is the most the offset can reach by the rule quoted in Qnr6_04: 18% of $3,000.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Did you make contributions to a complying superannuation fund or a retirement savings account (RSA) "
             "<C12;T5;J824>on behalf of your spouse – (married or de facto) –  who is earning a low income or not "
             "working<.;T1>?<.>\n"
             "A retirement savings account is an account offered by a bank or another institution that holds "
             "superannuation savings.\n"
             "If you had more than one spouse in the year, the offset is the lesser of the sum of the offsets for "
             "each spouse and $540."},
};

} // namespace Qnr6_01Unit

class TQr6_01 : public TQuestionScreen {
public:
    explicit TQr6_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qnr6_01Unit::Controls); }

    void UserYesNo(QObject* sender) { YesNoQuestion(sender, NextScreen, Qnr6_01Unit::ItemFields); }
};

QARN_REGISTER_SCREEN(Qnr6_01, TQr6_01, QARN_SCREEN_HANDLER(TQr6_01, UserYesNo))
