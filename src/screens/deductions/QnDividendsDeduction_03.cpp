// Page 4403: the dividend deductions table; leaving it by any way makes the item's amount of its total.
#include "screens/deductions/WorkExpenseTable.h"

#include "core/FieldCatalogue.h"
#include "core/ReviewLabels.h"
#include "shell/ScreenClasses.h"

namespace QnDividendsDeduction_03Unit {

constexpr int TableField = DividendDeductionsGrid::Field;
// The same field is shown for D8 in the deductions summary and is cleared by pages 4401 and 4402
// when the deduction is given up.
constexpr int AmountField = 2686;

// The amount column alone is totalled; the descriptions are for the taxpayer's own use.
const TGridColumnDef Columns[] = {
    {.header = "Description\n(Not sent to the KVO)", .width = 260, .maxLength = 30},
    {.header = "Amount\nclaimed", .width = 100, .type = ctNumeric, .maxLength = 8, .totalled = true},
};

const TControlDef Above[] = {
    {.kind = TCtl::Text, .name = "lblIntro", .text = "Enter each expense of earning your dividend income on a row of its own, in whole dollars."},
};

} // namespace QnDividendsDeduction_03Unit

class TQDividendsDeduction_03 : public TWorkExpenseTable {
public:
    explicit TQDividendsDeduction_03(QWidget* owner)
        : TWorkExpenseTable(owner, QnDividendsDeduction_03Unit::Above, QnDividendsDeduction_03Unit::Columns, QnDividendsDeduction_03Unit::TableField, {})
    {
    }

    // Next removes this screen's review label and goes to the gifts item. The amount is not stored
    // here but in StoreControls, so it does not depend on which way the page is left.
    void UserYesNo(QObject*)
    {
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        SetTarget(4301);
    }

    // Hands the amount field to the shared table code, which fills it from the table's total.
    void StoreControls(QObject*) { StoreItemAmount(QnDividendsDeduction_03Unit::AmountField); }
};

QARN_REGISTER_SCREEN(QnDividendsDeduction_03, TQDividendsDeduction_03, QARN_SCREEN_HANDLER(TQDividendsDeduction_03, UserYesNo),
                     QARN_SCREEN_HANDLER(TQDividendsDeduction_03, StoreControls))
