// Page 1101: any attributed personal services income (item 9)?
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace qn08_11Unit {

// Opens item 9 with one yes-or-no question and leaves the handling of the answer to YesNoQuestion.
// That call gets the next screen, the item's fields and page 1301, which is also where the grid on
// page 1102 goes when it is done.
constexpr int GrossInterestPage = 1301;
// Field 385 is the one page 1102 stores its total of tax withheld in, so this list and that page
// have to agree on the item's fields.
const int ItemFields[] = {102, 385, 386};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Did you receive any attributed <J1>personal services income<.>?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblApplies",
     .text = "Answer Yes if you have a PAYG payment summary – business and personal services income marked as "
             "personal services attributed income, or if income was attributed to you through a personal services "
             "entity.\nIf you are a sole trader, show your personal services income at item 14 instead.\nIncome is "
             "attributed to you when a company, partnership or trust received it for your personal services."},
};

} // namespace qn08_11Unit

class TQ08_11 : public TQuestionScreen {
public:
    explicit TQ08_11(QWidget* owner) : TQuestionScreen(owner) { BuildForm(qn08_11Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        YesNoQuestion(sender, NextScreen, qn08_11Unit::ItemFields, qn08_11Unit::GrossInterestPage);
    }
};

QARN_REGISTER_SCREEN(qn08_11, TQ08_11, QARN_SCREEN_HANDLER(TQ08_11, UserYesNo))
