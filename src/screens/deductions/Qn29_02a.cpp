// Page 4202: an interest deduction needs a value at item 10; the program may write an entered zero there.
#include "core/FieldCatalogue.h"
#include "core/AmountSums.h"
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace Qn29_02aUnit {

// Stands between the interest question and its table when item 10 has no positive amount: Yes
// leads on to the table, No drops the deduction and leaves the item.
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblGuide", .text = "You can claim a deduction for interest expenses only when you show an amount at item 10 - Gross interest."},
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<bold>Do you want Qarn to insert a value of zero at item 10 - Gross interest?</bold>"},
};

} // namespace Qn29_02aUnit

class TQ29_02a : public TQuestionScreen {
public:
    explicit TQ29_02a(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn29_02aUnit::Controls); }

    void UserYesNo(QObject* sender)
    {
        if (IsYes(sender)) {
            // The amount is tested again before writing, so a positive figure such as 250 is never
            // replaced by the zero.
            if (FieldAmount(GrossInterestField) <= 0)
                SetFieldVal(GrossInterestField, EnteredZero);
            SetTarget(4203);
        } else {
            // Table and amount go together, so no total is left without its rows.
            ClearField(InterestDeductionsGrid::Field);
            ClearField(InterestDeductionsField);
            SetTarget(4401);
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qn29_02a, TQ29_02a, QARN_SCREEN_HANDLER(TQ29_02a, UserYesNo))
