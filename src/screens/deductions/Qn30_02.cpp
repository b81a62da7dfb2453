// Page 4302: the gifts and donations table, which may hold downloaded rows; Next makes
// the item's amount of its total.
#include "screens/deductions/PrefilledDeductionTable.h"

#include "Morvik/Textlbl.h"
#include "core/DeductionTableTotals.h"
#include "core/FieldCatalogue.h"
#include "core/ReviewLabels.h"
#include "shell/ScreenClasses.h"

namespace Qn30_02Unit {

// Sets up the gifts table on top of TPrefilledDeductionTable, which supplies the row handling, and
// adds a limit on amounts and a note about joint names. FormShow fills the grid through ShowRows,
// UserYesNo names the next page, and StoreControls writes the item's amount.
constexpr int TableField = GiftsGrid::Field;
constexpr int AmountColumn = GiftsGrid::AmountClaimed;

const auto Columns = PrefilledDeductionColumns("0..9");

const TControlDef Above[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Enter each gift or donation of $2 or more to a deductible gift recipient on a row of its own, in whole "
             "dollars. Your gifts can reduce your assessable income to zero but not below; Qarn checks this before "
             "you lodge."},
};

const TControlDef Below[] = {
    {.kind = TCtl::Text,
     .name = "lblJointName",
     .text = "If you made donations in a joint name, include only your share.",
     .box = tlkAttention},
    DownloadedRowsNote,
    {.kind = TCtl::Text,
     .name = "lblReceipts",
     .text = "You need a receipt for each gift, except for bucket collections: up to $10 in total of contributions of "
             "$2 or more to approved disaster appeals. Receipts may come by web or phone, or from a third party; "
             "workplace giving is shown on your payment summary."},
};

} // namespace Qn30_02Unit

class TQ30_02 : public TPrefilledDeductionTable {
public:
    explicit TQ30_02(QWidget* owner)
        : TPrefilledDeductionTable(owner, Qn30_02Unit::Above, Qn30_02Unit::Columns, Qn30_02Unit::TableField,
                                   Qn30_02Unit::Below, true)
    {
        // The largest amount is eight digits, 99,999,999.
        fGrid->SetColMaxValue(Qn30_02Unit::AmountColumn, 99999999);
        Control<TTextLbl>("lblJointName")->hide();
        // The handler already on the grid is kept and called first; assigning the new one alone
        // would lose what it does.
        const TXGridCellEvent entered = fGrid->OnEnterCell;
        fGrid->OnEnterCell = [this, entered](QObject* sender, int column, int row) {
            if (entered)
                entered(sender, column, row);
            // The column is read from the grid after the earlier handler has run, so the note
            // follows the cell that is current by then, and not the one the event named.
            Control<TTextLbl>("lblJointName")->setVisible(fGrid->Col() == Qn30_02Unit::AmountColumn);
        };
    }

    void FormShow(QObject*) { ShowRows(); }

    void UserYesNo(QObject*)
    {
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        SetTarget(4501);
    }

    // The item's amount from the table as stored, by every way off.
    void StoreControls(QObject*) { StoreGiftsTotal(); }
};

// CheckValid and DeleteGridRows are not defined in this class but inherited, and are registered
// here under this screen.
QARN_REGISTER_SCREEN(Qn30_02, TQ30_02, QARN_SCREEN_HANDLER(TQ30_02, FormShow), QARN_SCREEN_HANDLER(TQ30_02, CheckValid),
                     QARN_SCREEN_HANDLER(TQ30_02, DeleteGridRows), QARN_SCREEN_HANDLER(TQ30_02, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ30_02, StoreControls))
