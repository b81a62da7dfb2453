/*
 * Gives a screen with one prefilled grid its common behaviour: building the page, wiring the grid,
 * checking its rows and refusing to leave. A derived screen calls BuildGridPage first, since the
 * other steps use the grid it creates, then InstallWiring, then AfterEdit or AfterEnterCell to add
 * steps of its own. RowsPass applies a table of rules to the filled rows and reports the first
 * failure through RefuseAt.
 */
#include "screens/common/PrefilledGridScreen.h"

#include "screens/common/BoundGrid.h"
#include "screens/common/DownloadedRowsGrid.h"

#include "Morvik/PrefilledGridRows.h"
#include "Morvik/XGrid.h"
#include "QarnFramework/Common/RunTime.h"
#include "core/Globals.h"
#include "shell/InterviewForm.h"

QString TGridRow::Cell(int column) const
{
    return fGrid.GetCell(column, fRow).trimmed();
}

double TGridRow::Number(int column) const
{
    // An empty cell or text that is not a number counts as 0.
    return StrToFloatDef(Cell(column), 0);
}

void TGridRow::SetCell(int column, const QString& text) const
{
    fGrid.SetCell(column, fRow, text);
}

QarnGrid* TPrefilledGridScreen::BuildGridPage(std::span<const TControlDef> above, const char* gridName, int listField,
                                              std::span<const TGridColumnDef> columns,
                                              std::span<const TControlDef> below, bool tableNote, int minimumHeight)
{
    if (tableNote)
        BuildForm({&KeyboardShortcutsNote, 1});
    BuildForm(above);
    fGrid = NewBoundGrid(this, gridName, columns, listField, minimumHeight);
    AddFullWidthRow(fGrid);
    if (!below.empty())
        BuildInto(this, below);
    // The note is built hidden; ShowRows decides whether it appears.
    if (tableNote)
        Control<TTextLbl>(KeyboardShortcutsNote.name)->hide();
    return fGrid;
}

void TPrefilledGridScreen::InstallWiring(const TPrefillGridColumns& columns, TNewRowHandler rowDefaults)
{
    // The range from 1 to 0 is empty, so the standard defaults fill no information-only columns.
    fWiring.Install(fGrid, columns, rowDefaults ? std::move(rowDefaults) : TypedRowDefaults(fGrid, columns, 1, 0));
}

void TPrefilledGridScreen::AfterEdit(std::function<void(int column, int row, const QString& text)> step)
{
    // The handler in place now runs before the new step. Call this after InstallWiring, which
    // assigns OnSetEditText afresh and would drop a step added earlier.
    const TXGrid1SetEditText wired = fGrid->OnSetEditText;
    fGrid->OnSetEditText = [wired, step](QObject* sender, int column, int row, const QString& text) {
        if (wired)
            wired(sender, column, row, text);
        step(column, row, text);
    };
}

void TPrefilledGridScreen::AfterEnterCell(std::function<void(int column, int row)> step)
{
    const TXGridCellEvent entered = fGrid->OnEnterCell;
    fGrid->OnEnterCell = [entered, step](QObject* sender, int column, int row) {
        if (entered)
            entered(sender, column, row);
        step(column, row);
    };
}

bool TPrefilledGridScreen::ShowRows(TSpareRow spare)
{
    // Each showing starts afresh, so a warning given on an earlier visit can be given again.
    fWarned = false;
    fBackPressed = false;
    if (auto* note = Control<TTextLbl>(KeyboardShortcutsNote.name))
        note->setVisible(VisionImpairedActive);
    return fWiring.ShowRows(spare);
}

bool TPrefilledGridScreen::LeavingBack()
{
    // The flag is used up by this call, so a later attempt to leave is not mistaken for going
    // back.
    const bool back = fBackPressed || LeavingByBack();
    fBackPressed = false;
    return back;
}

void TPrefilledGridScreen::DropEmptyRows()
{
    DeleteEmptyRows(*fGrid, fWiring.Columns().first, fWiring.Columns().lastData);
}

bool TPrefilledGridScreen::RowsPass(std::span<const TGridRowRule> rules, bool back, bool showMessages)
{
    const TPrefillGridColumns& columns = fWiring.Columns();
    for (int row = 1; row <= fGrid->RowCount(); ++row) {
        const TGridRow cells(*fGrid, row);
        bool empty = true;
        // A row counts as empty when none of its data columns holds anything; such a row is
        // skipped, not refused.
        for (int column = columns.first; column <= columns.lastData && empty; ++column)
            empty = !cells.Has(column);
        if (empty)
            continue;
        for (const TGridRowRule& rule : rules) {
            // A warning stops the user once: the first attempt sets fWarned and is refused, and
            // the next one passes over the rules marked skipAfterWarning. The flag belongs to the
            // whole screen, so one rule's warning silences those rules in every row.
            if ((back && rule.nextOnly) || (fWarned && rule.skipAfterWarning) || !rule.fails(cells))
                continue;
            if (rule.warns)
                fWarned = true;
            if (showMessages)
                RefuseAt(rule.messageOf ? rule.messageOf(cells) : QString::fromUtf8(rule.message), rule.box,
                         rule.focusColumn, row);
            else if (rule.focusColumn >= 0)
                RefuseAt({}, rule.box, rule.focusColumn, row);
            else
                ScreenValid = false;
            return false;
        }
    }
    return true;
}

QString TPrefilledGridScreen::Cell(int column, int row) const
{
    return fGrid->GetCell(column, row).trimmed();
}

void TPrefilledGridScreen::RefuseAt(const QString& message, TMsgDlgType box, int column, int row)
{
    ScreenValid = false;
    // An empty message shows no box, which is how RowsPass refuses silently.
    if (!message.isEmpty())
        MessageDlg(message, box, mbOK, 0);
    fGrid->setFocus(Qt::OtherFocusReason);
    // A column of -1 or a row outside the grid leaves the current cell where it is.
    if (column >= 0 && row >= 1 && row <= fGrid->RowCount())
        fGrid->FocusCell(column, row);
    fGrid->viewport()->update();
}

void TPrefilledGridScreen::DeleteGridRows(QObject*)
{
    fWiring.DeleteTickedRows();
}

void TPrefilledGridScreen::RefreshChildForm()
{
    TQuestionScreen::RefreshChildForm();
    fWiring.Refresh();
}
