// Page 4401: whether there were expenses of earning the dividends declared at item 11.
#include "screens/common/QuestionScreen.h"
#include "core/AmountSums.h"

#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace QnDividendsDeduction_01Unit {

// The item's amount and its table go together: clearing just one would leave a total without rows,
// or rows without a total.
const int ItemFields[] = {2686, DividendDeductionsGrid::Field};

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<bold>Did you have any expenses incurred in earning the dividends you declared at item 11?</bold>"},
    {.kind = TCtl::Text, .name = "lblGuide", .text = "For example, interest on money borrowed to buy shares, or fees for advice about changing your investments."},
};

} // namespace QnDividendsDeduction_01Unit

class TQDividendsDeduction_01 : public TQuestionScreen {
public:
    explicit TQDividendsDeduction_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnDividendsDeduction_01Unit::Controls); }

    // Yes depends on item 11: with unfranked 0 and franked 120 the sum is 120 and the table at
    // 4403 opens, while a sum of 0 leads to 4402, which offers to fill item 11 first. No leads to
    // 4301, the gifts item.
    void UserYesNo(QObject* sender) { YesNoQuestion(sender, FieldAmountSum({UnfrankedDividendsField, FrankedDividendsField}) <= 0 ? 4402 : 4403, QnDividendsDeduction_01Unit::ItemFields, 4301); }
};

QARN_REGISTER_SCREEN(QnDividendsDeduction_01, TQDividendsDeduction_01, QARN_SCREEN_HANDLER(TQDividendsDeduction_01, UserYesNo))
