// Page 4203: the interest deductions table; leaving it by any way makes the item's amount of its total.
#include "screens/deductions/WorkExpenseTable.h"

#include "core/FieldCatalogue.h"
#include "core/ReviewLabels.h"
#include "shell/ScreenClasses.h"

namespace Qn29_02Unit {

// Takes the interest expenses in a two-column grid bound to the InterestDeductionsGrid field.
// UserYesNo only removes the review label and names the next page, while StoreControls writes the
// item's amount.
constexpr int TableField = InterestDeductionsGrid::Field;

const TGridColumnDef Columns[] = {
    {.header = "Description\n(Not sent to the KVO)", .width = 260, .maxLength = 30},
    {.header = "Amount\nclaimed", .width = 100, .type = ctNumeric, .maxLength = 8, .validChars = "0..9", .totalled = true},
};

const TControlDef Above[] = {
    {.kind = TCtl::Text, .name = "lblIntro", .text = "Enter each expense of earning your interest income on a row of its own, in whole dollars."},
};

} // namespace Qn29_02Unit

class TQ29_02 : public TWorkExpenseTable {
public:
    explicit TQ29_02(QWidget* owner)
        : TWorkExpenseTable(owner, Qn29_02Unit::Above, Qn29_02Unit::Columns, Qn29_02Unit::TableField, {})
    {
    }

    void UserYesNo(QObject*)
    {
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        SetTarget(4401);
    }

    // The amount is stored here and not in UserYesNo, because a way off the page that bypasses
    // that handler would otherwise leave an amount that no longer agrees with the rows.
    void StoreControls(QObject*) { StoreItemAmount(InterestDeductionsField); }
};

QARN_REGISTER_SCREEN(Qn29_02, TQ29_02, QARN_SCREEN_HANDLER(TQ29_02, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ29_02, StoreControls))
