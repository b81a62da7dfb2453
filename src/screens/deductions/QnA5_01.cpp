// Page 7201: A4, distributions on which family trust distribution tax has been paid.
// No clears the item (asking first) and moves on to C1 whatever the answer.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace QnA5_01Unit {

constexpr int EarlyPaymentsPage = 6901;
const int ItemFields[] = {107, 129, 130};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>In <@IncomeYear> did a trust, partnership or company distribute anything to you on which family "
             "trust distribution tax has been paid?<.>\n"
             "<X10>- a distribution of income or capital from a trust\n"
             "<X10>- a share of partnership income or capital\n"
             "<X10>- a dividend or other distribution from a company"},
};

} // namespace QnA5_01Unit

class TQA5_01 : public TQuestionScreen {
public:
    explicit TQA5_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnA5_01Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        YesNoQuestion(sender, NextScreen, QnA5_01Unit::ItemFields, QnA5_01Unit::EarlyPaymentsPage);
    }
};

QARN_REGISTER_SCREEN(QnA5_01, TQA5_01, QARN_SCREEN_HANDLER(TQA5_01, UserYesNo))
