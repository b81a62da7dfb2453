/*
 * Builds a deduction grid whose rows may be typed or downloaded, and keeps the description and
 * amount of downloaded rows from being changed. The constructor installs the shared pre-fill
 * wiring and then wraps the grid's handlers, calling the earlier ones along the way. Key presses
 * on a downloaded cell are refused first, and a change that still gets through is undone when the
 * cell text is set. Edits and deletions end in RowsChanged, where a derived table can redraw its
 * totals.
 */
#include "screens/deductions/PrefilledDeductionTable.h"

#include "screens/common/DownloadedRowsGrid.h"

#include "Morvik/Textlbl.h"
#include "Morvik/PrefilledGridRows.h"
#include "Morvik/TaxStringColumn.h"
#include "core/FieldQueries.h"
#include "core/MessageDlg.h"

// ShowDownloadedNote finds this control by its name, so the two must stay the same.
const TControlDef DownloadedRowsNote{
    .kind = TCtl::Text,
    .name = "AttentionDownloaded",
    .text = "If you have any questions about the pre-filled data, refer to your payment summary or contact your payer. "
            "If you have received an amended payment summary for <@IncomeYear>, you should update the data in the "
            "table above to show the correct details.",
    .box = tlkAttention};

// The order is fixed: the code addresses description and amount as columns 0 and 1, and the
// marker, source and delete box through the Prefilled constants. A column inserted among them
// would shift what the wiring and the lock look at.
std::array<TGridColumnDef, 6> PrefilledDeductionColumns(const char* amountChars, int amountDecimals)
{
    return {{
        {.header = "Description\n(Not sent to the KVO)", .width = 240, .maxLength = 30, .sortable = true},
        {.header = "Amount\nclaimed", .width = 100, .type = ctNumeric, .maxLength = 8, .validChars = amountChars,
         .totalled = true, .sortable = true, .decimals = amountDecimals},
        {.header = "Downloaded", .hidden = true},
        {.kind = TCol::Source, .header = "Source", .width = 90, .sortable = true},
        {.kind = TCol::Check, .header = "Select to\ndelete", .width = 60},
        {.header = "ID", .maxLength = 30, .hidden = true},
    }};
}

TPrefilledDeductionTable::TPrefilledDeductionTable(QWidget* owner, std::span<const TControlDef> above,
                                                   std::span<const TGridColumnDef> columns, int listField,
                                                   std::span<const TControlDef> below, bool appendAfterRowBeforeLast)
    : TWorkExpenseTable(owner, above, columns, listField, below), fAppendAfterRowBeforeLast(appendAfterRowBeforeLast)
{
    fGrid->SetMustSupplyCol1(false);
    const TPrefillGridColumns wiring{.first = 0,
                                     .lastData = 1,
                                     .flag = PrefilledFlagColumn,
                                     .source = PrefilledSourceColumn,
                                     .deleteCheck = PrefilledDeleteColumn};
    fWiring.Install(fGrid, wiring, TypedRowDefaults(fGrid, wiring, 1, 0));
    // Every data cell of a downloaded row is for information only here: the grid drops the
    // key, or the whole paste, and says why once.
    const TXGridKeyPress keyPress = fGrid->OnKeyPress;
    fGrid->OnKeyPress = [this, keyPress](QObject* sender, QChar& keyChar) {
        // Codes below 32 are control characters, such as the 3 sent by Ctrl+C, and are let through
        // so that copying from a downloaded cell still works.
        if (DownloadedDataCell() && keyChar.unicode() >= 32)
            fGrid->RefuseEntry(GetReadOnlyMessage());
        if (keyPress)
            keyPress(sender, keyChar);
    };
    const TKeyEvent keyDown = fGrid->OnKeyDown;
    fGrid->OnKeyDown = [this, keyDown](QObject* sender, int& key, QChar& keyChar, Qt::KeyboardModifiers shift) {
        if (DownloadedDataCell() && (key == Qt::Key_Backspace || key == Qt::Key_Delete)
            && !(shift & Qt::ControlModifier))
            fGrid->RefuseEntry(GetReadOnlyMessage());
        if (keyDown)
            keyDown(sender, key, keyChar, shift);
    };
    const TXGrid1SetEditText wired = fGrid->OnSetEditText;
    fGrid->OnSetEditText = [this, wired](QObject* sender, int column, int row, const QString& text) {
        if (wired)
            wired(sender, column, row, text);
        // A downloaded cell changed some way past the key handling gets its text back (as
        // the cell shows it while it is being edited).
        if (column <= 1 && column == fGrid->Col() && row == fGrid->Row() && DownloadedDataCell()) {
            // The text the cell had on entry may be formatted while the typed text is not, so both
            // forms count as unchanged. Otherwise merely opening a downloaded cell could look like
            // an edit.
            QString kept = fGrid->CellTextOnEntry();
            if (const auto* typed = dynamic_cast<const TTaxStringColumn*>(fGrid->Columns(column)))
                kept = typed->UnFormatStrText(kept);
            if (text != kept && text != fGrid->CellTextOnEntry()) {
                // The old text is put back and the handler ends, because the rows are as they were
                // and no redraw is needed.
                fGrid->SetCell(column, row, kept);
                return;
            }
        }
        // A value beside an empty description does not stay.
        if (column == 1 && !text.isEmpty() && fGrid->GetCell(0, row).trimmed().isEmpty())
            fGrid->SetCell(column, row, QString());
        RowsChanged();
    };
    const TXGridOnRowDeletedEvent deleted = fGrid->OnRowDeleted;
    fGrid->OnRowDeleted = [this, deleted] {
        if (deleted)
            deleted();
        ShowDownloadedNote();
        RowsChanged();
    };
    const TKeyEvent keyUp = fGrid->OnKeyUp;
    fGrid->OnKeyUp = [this, keyUp](QObject* sender, int& key, QChar& keyChar, Qt::KeyboardModifiers shift) {
        if (keyUp)
            keyUp(sender, key, keyChar, shift);
        // Checked after the earlier handler, since a key may have altered the rows.
        ShowDownloadedNote();
    };
}

// Rows count from 1, so row 0 is never taken for data. The source and delete columns are not
// covered, which leaves downloaded rows open to being ticked for deletion.
bool TPrefilledDeductionTable::DownloadedDataCell() const
{
    return fGrid->Col() <= 1 && fGrid->Row() >= 1 && fGrid->GetCell(PrefilledFlagColumn, fGrid->Row()) == QLatin1String("Y");
}

void TPrefilledDeductionTable::ShowRows()
{
    // The rows must be in place first, because the note and RowsChanged both depend on them.
    fWiring.ShowRows(fAppendAfterRowBeforeLast ? TSpareRow::AfterRowBeforeLastOnly : TSpareRow::AfterLastRow);
    ShowDownloadedNote();
    RowsChanged();
}

void TPrefilledDeductionTable::ShowDownloadedNote()
{
    bool downloaded = false;
    for (int row = 1; row <= fGrid->RowCount() && !downloaded; ++row)
        downloaded = fGrid->GetCell(PrefilledFlagColumn, row) == QLatin1String("Y");
    // A page that does not include the note among its controls is simply skipped.
    if (auto* note = Control<TTextLbl>("AttentionDownloaded"))
        note->setVisible(downloaded);
}

double TPrefilledDeductionTable::TableTotal() const
{
    double total = 0;
    for (int row = 1; row <= fGrid->RowCount(); ++row)
        total += fGrid->GetCell(1, row).trimmed().remove(QLatin1Char(',')).toDouble();
    return total;
}

void TPrefilledDeductionTable::CheckValid(QObject*, TCloseAction&)
{
    fWiring.OnLeave();
}

void TPrefilledDeductionTable::DeleteGridRows(QObject*)
{
    fWiring.DeleteTickedRows();
    RowsChanged();
}

void TPrefilledDeductionTable::RefreshChildForm()
{
    TWorkExpenseTable::RefreshChildForm();
    fWiring.Refresh();
}
