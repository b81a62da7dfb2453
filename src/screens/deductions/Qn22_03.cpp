// Page 3702: the travel expenses table; leaving it by any way makes the item's amount of its total.
#include "screens/deductions/WorkExpenseTable.h"

#include "core/ReviewLabels.h"
#include "shell/ScreenClasses.h"

namespace Qn22_03Unit {

// Shows a table of travel expense rows above an attention note whose section follows the cell the
// user is in. The base class is given the table's field and the page's controls. Moving on removes
// the page's review label and targets the next question, while StoreControls hands field 83 to
// StoreItemAmount.
constexpr int TableField = 449;
constexpr int AmountField = 83;

const TGridColumnDef Columns[] = {
    {.header = "Description\n(Not sent to the KVO)", .width = 260, .maxLength = 30},
    {.header = "Amount\nclaimed", .width = 100, .type = ctNumeric, .maxLength = 8, .validChars = "0..9",
     .totalled = true},
};

const TControlDef Above[] = {
    {.kind = TCtl::Text, .name = "lblIntro", .text = "Enter each work-related travel expense on a row of its own."},
};

const TControlDef Below[] = {
    {.kind = TCtl::Text,
     .name = "lblAttention",
     .text = "<s1>Claim the decline in value of depreciating assets at other work-related expenses, not here. "
             "You need written evidence for the whole of your claim.\n"
             "<s2>Enter your expenses in whole dollars.",
     .box = tlkAttention},
};

} // namespace Qn22_03Unit

class TQ22_03 : public TWorkExpenseTable {
public:
    explicit TQ22_03(QWidget* owner)
        : TWorkExpenseTable(owner, Qn22_03Unit::Above, Qn22_03Unit::Columns, Qn22_03Unit::TableField,
                            Qn22_03Unit::Below)
    {
        // Grid columns count from 0 and the note's sections from 1, so the description column (0)
        // shows section 1 on assets and evidence, and the amount column (1) shows section 2 on
        // whole dollars.
        fGrid->OnCurrentCellChanged = [this](QObject*, int column, int) { ShowAttentionSection(column + 1); };
    }

    // Starts on section 1, so that a section is picked before a cell change is reported.
    void FormShow(QObject*) { ShowAttentionSection(1); }

    void UserYesNo(QObject*)
    {
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        SetTarget(NextQuestion);
    }

    void StoreControls(QObject*) { StoreItemAmount(Qn22_03Unit::AmountField); }
};

QARN_REGISTER_SCREEN(Qn22_03, TQ22_03, QARN_SCREEN_HANDLER(TQ22_03, FormShow), QARN_SCREEN_HANDLER(TQ22_03, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ22_03, StoreControls))
