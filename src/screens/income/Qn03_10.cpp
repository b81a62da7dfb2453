// Page 601: whether the taxpayer had allowances, earnings, tips or other income from
// working (item 2). No clears the item, asking first.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace Qn03_10Unit {

// A single event drives the page: the pressed button reaches UserYesNo, which passes it on with
// the grid page number and the item's fields to the shared YesNoQuestion. The class itself keeps
// no state and takes no decision.
constexpr int GridPage = 602;
// This list is all YesNoQuestion is told about what the item holds, so a field added to the item
// has to be added here too. 55 and 56 are the totals that page 602 stores.
const int ItemFields[] = {405, 55, 56};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Did you receive any income from working, whether or not it is shown on a PAYG payment summary "
             "\u2013 individual non-business?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblIncludes",
     .text = "This income may include:\n- allowances, such as car, travel, tool or uniform allowances\n- payments "
             "from which no tax was withheld\n- tips, gratuities, consultation fees, honoraria and other payments for "
             "services.\nA travel or overtime meal allowance paid under an award need not be shown when it was not "
             "shown on your payment summary, you spent all of it on deductible expenses and it did not exceed the "
             "reasonable amount for <@IncomeYear>."},
};

} // namespace Qn03_10Unit

class TQ03_10 : public TQuestionScreen {
public:
    explicit TQ03_10(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn03_10Unit::Controls); }

    // The registration below names this method, so the two must be renamed together.
    void UserYesNo(QObject* sender) { YesNoQuestion(sender, Qn03_10Unit::GridPage, Qn03_10Unit::ItemFields); }
};

QARN_REGISTER_SCREEN(Qn03_10, TQ03_10, QARN_SCREEN_HANDLER(TQ03_10, UserYesNo))
