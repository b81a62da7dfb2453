// Page 6002: the refundable tax offsets, one a row. An amount needs its description;
// the total goes into the return only when it is above 0.
#include "screens/common/BoundGrid.h"
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "core/ReviewLabels.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace RefundableTaxOffsets_02Unit {
constexpr int TableField = 2899;
constexpr int TotalField = 2897;
constexpr int CodeField = 2898;
constexpr int OffsetsSummaryPage = 6701;
constexpr int DescriptionCol = 0;
constexpr int AmountCol = 1;
// Indexed by grid column. CheckValid puts the amount's entry in front of " must be completed.", so
// its single quotes show in the message.
const char* const ColumnNames[] = {"", "'Tax offset amount'"};

const TGridColumnDef Columns[] = {
    {.header = "Description\r\n(Not sent to the KVO)", .width = 300, .maxLength = 36},
    {.header = "Tax offset\r\namount", .width = 110, .type = ctNumeric, .maxLength = 6, .validChars = "0..9",
     .totalled = true},
};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "Enter the details of the refundable tax offset in the table below. Use a separate row for each "
             "refundable tax offset."},
};
} // namespace RefundableTaxOffsets_02Unit

class TRefundableTaxOffsets_02 : public TQuestionScreen {
public:
    explicit TRefundableTaxOffsets_02(QWidget* owner) : TQuestionScreen(owner)
    {
        namespace U = RefundableTaxOffsets_02Unit;
        BuildForm(U::Controls);
        fGrid = NewBoundGrid(this, "RefundableOffsetsXGrid", U::Columns, U::TableField, 230);
        fGrid->SetRowAutoInc(true);
        AddFullWidthRow(fGrid);
        // Entering and leaving a cell run the same check, so a row without a description loses its
        // amount and sends the cursor back to the description either way.
        fGrid->OnEnterCell = [this](QObject*, int, int row) { EnforceDescriptionColumn(row, true); };
        fGrid->OnExitCell = [this](QObject*, int, int row) { EnforceDescriptionColumn(row, true); };
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        namespace U = RefundableTaxOffsets_02Unit;
        ScreenValid = true;
        // This pass has to come first: it empties each amount that has no description, which
        // leaves the pass below one case to look for, a description without an amount. It passes
        // false so that the cursor stays put while the rows are walked.
        for (int row = 1; row <= fGrid->RowCount(); ++row)
            EnforceDescriptionColumn(row, false);
        // A row blank in both columns passes, and so does a full one. The first row with a
        // description and no amount gets the cursor and refuses the leave; later rows wait for the
        // next try.
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            if (fGrid->GetCell(U::DescriptionCol, row).trimmed().isEmpty() ||
                !fGrid->GetCell(U::AmountCol, row).trimmed().isEmpty())
                continue;
            fGrid->FocusCell(U::AmountCol, row);
            RefuseLeave(QString::fromLatin1(U::ColumnNames[U::AmountCol]) + QStringLiteral(" must be completed."),
                        fGrid);
            return;
        }
    }

    void UserYesNo(QObject*)
    {
        namespace U = RefundableTaxOffsets_02Unit;
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        RemoveReviewLabelVisible(QStringLiteral("TRefundableTaxOffsets_01"));
        SetTarget(U::OffsetsSummaryPage);
    }

    // The offset's total and code from the table as left, by every way off.
    void StoreControls(QObject*)
    {
        namespace U = RefundableTaxOffsets_02Unit;
        // Both fields are emptied first, so a table that adds up to 0 leaves neither an old total
        // nor an old code behind. Rows of 120 and 80 store 200 and the code S.
        ClearField(U::TotalField);
        ClearField(U::CodeField);
        const int64_t total = MoneyMath::Round(fGrid->GetColumnSum(U::AmountCol));
        if (total > 0) {
            SetFieldVal(U::TotalField, static_cast<double>(total));
            SetFieldStr(U::CodeField, QStringLiteral("S"));
        }
    }

private:
    // An amount without its description is emptied.
    void EnforceDescriptionColumn(int row, bool move)
    {
        namespace U = RefundableTaxOffsets_02Unit;
        // If SetCell or SelectCell below raises the grid's enter or exit event, control comes back
        // here; the flag makes such a nested call return at once. Rows outside 1 to RowCount are
        // skipped as well.
        if (inLeavingColumn || row < 1 || row > fGrid->RowCount())
            return;
        inLeavingColumn = true;
        if (fGrid->GetCell(U::DescriptionCol, row).trimmed().isEmpty()) {
            if (!fGrid->GetCell(U::AmountCol, row).isEmpty())
                fGrid->SetCell(U::AmountCol, row, QString());
            if (move && fGrid->Col() != U::DescriptionCol)
                fGrid->SelectCell(U::DescriptionCol, row);
        }
        inLeavingColumn = false;
    }

    QarnGrid* fGrid = nullptr;
    bool inLeavingColumn = false;
};

QARN_REGISTER_SCREEN(RefundableTaxOffsets_02, TRefundableTaxOffsets_02,
                     QARN_SCREEN_HANDLER(TRefundableTaxOffsets_02, CheckValid),
                     QARN_SCREEN_HANDLER(TRefundableTaxOffsets_02, UserYesNo),
                     QARN_SCREEN_HANDLER(TRefundableTaxOffsets_02, StoreControls))
