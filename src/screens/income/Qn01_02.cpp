// Page 801: whether the taxpayer had Australian Government allowances or payments
// (item 5). No clears the item, asking first.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace Qn01_02Unit {

// Asks one yes/no question and hands the answer, the grid page and the item's fields to the shared
// YesNoQuestion.
constexpr int GridPage = 802;
// Fields 64 and 65 are the tax withheld and gross totals that page 802 stores, so a field added to
// that page's totals belongs in this list too.
const int ItemFields[] = {401, 64, 65, 423};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Did you receive any of the following Australian Government allowances and payments?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblList",
     .text = "- Newstart allowance, Youth allowance or Austudy payment\n- parenting payment (partnered), partner "
             "allowance, sickness allowance, special benefit or widow allowance\n- farm household allowance\n- "
             "education payments for students aged 16 or older and other taxable Commonwealth education or training "
             "payments\n- the income support component of a Community Development Employment Project (CDEP) payment "
             "and a CDEP scheme participant supplement\n- disaster recovery allowance"},
    {.kind = TCtl::Text,
     .name = "lblElsewhere",
     .text = "The interim farm household allowance goes at item 24. Tax-free payments go at item IT3. Parental leave "
             "pay and dad and partner pay go at item 1."},
};

} // namespace Qn01_02Unit

// Holds no state of its own; the constructor only lays out the text.
class TQ01_02 : public TQuestionScreen {
public:
    explicit TQ01_02(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn01_02Unit::Controls); }

    // The sender carries the answer, so this one handler serves both Yes and No.
    void UserYesNo(QObject* sender) { YesNoQuestion(sender, Qn01_02Unit::GridPage, Qn01_02Unit::ItemFields); }
};

QARN_REGISTER_SCREEN(Qn01_02, TQ01_02, QARN_SCREEN_HANDLER(TQ01_02, UserYesNo))
