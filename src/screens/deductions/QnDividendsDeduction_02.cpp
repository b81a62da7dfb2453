// Page 4402: a dividend deduction needs a value at item 11; the program may write an entered zero there.
#include "screens/common/QuestionScreen.h"
#include "core/AmountSums.h"

#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace QnDividendsDeduction_02Unit {

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblGuide", .text = "You can claim a deduction for dividend expenses only when you show an amount at item 11 - Dividends."},
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<bold>Do you want Qarn to insert a value of zero at item 11 - Dividends?</bold>"},
};

} // namespace QnDividendsDeduction_02Unit

// Stands between the dividend question and the table: Yes makes item 11 ready and opens the table,
// No gives up the deduction.
class TQDividendsDeduction_02 : public TQuestionScreen {
public:
    explicit TQDividendsDeduction_02(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnDividendsDeduction_02Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        if (IsYes(sender)) {
            // The sum is tested again before writing, so an amount already at item 11, say 120 of
            // franked dividends, is not joined by an entered zero.
            if (FieldAmountSum({UnfrankedDividendsField, FrankedDividendsField}) <= 0)
                SetFieldVal(UnfrankedDividendsField, EnteredZero);
            SetTarget(4403);
        } else {
            // Without a value at item 11 nothing may be claimed, so both the rows and the amount
            // made from them are cleared.
            ClearField(DividendDeductionsGrid::Field);
            ClearField(2686);
            SetTarget(4301);
        }
        // Moves on at once, after either branch has set its target.
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(QnDividendsDeduction_02, TQDividendsDeduction_02, QARN_SCREEN_HANDLER(TQDividendsDeduction_02, UserYesNo))
