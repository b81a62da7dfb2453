// Page 4502: the costs of managing tax affairs; leaving it by any way makes the item's amount of its total.
#include "screens/deductions/WorkExpenseTable.h"

#include "calc/CalcTotals.h"
#include "core/ReviewLabels.h"
#include "shell/ScreenClasses.h"

namespace Qn32_02Unit {

// Takes the costs of managing tax affairs in a grid bound to field 461 and puts their total in
// field 93. UserYesNo handles only the review label and the next page; the amount and the return's
// totals are brought up to date in StoreControls.
constexpr int TableField = 461;
constexpr int AmountField = 93;

const TGridColumnDef Columns[] = {
    {.header = "Description\n(Not sent to the KVO)", .width = 260, .maxLength = 30},
    {.header = "Amount of\ndeduction", .width = 100, .type = ctNumeric, .maxLength = 8, .validChars = "0..9", .totalled = true},
};

const TControlDef Above[] = {
    KeyboardShortcutsNote,
    {.kind = TCtl::Text, .name = "lblIntro", .text = "Enter each cost of managing your tax affairs on a row of its own, in whole dollars."},
};

} // namespace Qn32_02Unit

class TQ32_02 : public TWorkExpenseTable {
public:
    explicit TQ32_02(QWidget* owner)
        : TWorkExpenseTable(owner, Qn32_02Unit::Above, Qn32_02Unit::Columns, Qn32_02Unit::TableField, {})
    {
    }

    void FormCreate(QObject*) { ShowF9NoteWhenVisionImpaired(); }

    void UserYesNo(QObject*)
    {
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        SetTarget(4701);
    }

    void StoreControls(QObject*)
    {
        // The item's amount has to be stored before CalcTotals runs, or the totals would be worked
        // out from the amount as it was before this visit.
        StoreItemAmount(Qn32_02Unit::AmountField);
        CalcTotals();
    }
};

QARN_REGISTER_SCREEN(Qn32_02, TQ32_02, QARN_SCREEN_HANDLER(TQ32_02, FormCreate), QARN_SCREEN_HANDLER(TQ32_02, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ32_02, StoreControls))
