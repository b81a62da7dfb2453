// Page 4201: whether there were expenses of earning the interest declared at item 10.
#include "core/FieldCatalogue.h"
#include "core/AmountSums.h"
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace Qn29_01Unit {

// Opens the interest deductions item, where the page for Yes depends on the gross interest amount
// and No goes on to 4401.
const int ItemFields[] = {89, InterestDeductionsGrid::Field};

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<bold>Did you have any expenses incurred in earning the interest you declared at item 10?</bold>"},
    {.kind = TCtl::Text, .name = "lblGuide", .text = "For example, account-keeping fees on an investment account, or interest on money borrowed to invest in an interest-bearing account."},
};

} // namespace Qn29_01Unit

class TQ29_01 : public TQuestionScreen {
public:
    explicit TQ29_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn29_01Unit::Controls); }

    // With gross interest of zero or less, Yes goes to 4202, which offers to enter a zero at item
    // 10; with 250 there it goes straight to the table at 4203.
    void UserYesNo(QObject* sender) { YesNoQuestion(sender, FieldAmount(GrossInterestField) <= 0 ? 4202 : 4203, Qn29_01Unit::ItemFields, 4401); }
};

QARN_REGISTER_SCREEN(Qn29_01, TQ29_01, QARN_SCREEN_HANDLER(TQ29_01, UserYesNo))
