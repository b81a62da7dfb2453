/*
 * Wires a grid's key, cell and mouse events to the shared routines for downloaded rows and carries
 * the grid through showing, saving and leaving. Install must come first: until then there is no
 * grid and the other methods do nothing. Entering a cell remembers its text, and the edit handler
 * uses that text when a downloaded row is changed. OnLeave tidies the rows and can stop the user
 * from leaving.
 */
#include "screens/common/PrefillGrid.h"

#include "Morvik/XGrid.h"
#include "shell/InterviewForm.h"

void TPrefillGrid::Install(QarnGrid* grid, const TPrefillGridColumns& columns, TNewRowHandler rowDefaults)
{
    fGrid = grid;
    fColumns = columns;
    fRowDefaults = std::move(rowDefaults);
    // The handlers hold this copy, so later events do not depend on the caller's object. Several
    // also hold this object, which must live as long as the grid can raise events.
    const TPrefillGridColumns c = columns;
    grid->OnKeyDown = [grid, c](QObject*, int& key, QChar&, Qt::KeyboardModifiers shift) {
        // Both routines take the key by reference, so the second sees whatever the first made of
        // it.
        GridKeyDownWithReadOnlyColumns(*grid, c.flag, c.first, c.source, key, shift);
        GridKeyDownWithReadOnlyPrefillColumns(*grid, c.flag, c.first, key, shift);
    };
    grid->OnKeyPress = [grid, c](QObject*, QChar& keyChar) {
        GridKeyPressWithReadOnlyPrefillColumns(*grid, c.flag, c.first, keyChar);
    };
    grid->OnKeyUp = [grid, c](QObject*, int& key, QChar&, Qt::KeyboardModifiers shift) {
        GridKeyUpWithReadOnlyColumns(*grid, c.flag, c.first, key, shift);
    };
    grid->OnEnterCell = [this, grid, c](QObject*, int, int) {
        // The defaults are filled in before the cell is remembered, so the remembered text
        // includes them.
        GridEnterCellWithReadOnlyColumns(*grid, c.flag, c.first, fRowDefaults);
        bool changed = false;
        GetCurrentCellValue(*grid, -1, -1, changed, fRemembered);
    };
    // A row typed is completed when a cell of it is left as well, whichever way the page
    // is then left: Tab, Next, the navigator, a menu command, Save and the autosave alike.
    const TXGridCellEvent exitCell = grid->OnExitCell;
    // Wraps the handler found on the grid instead of replacing it, so a second Install would wrap
    // the first one's handler too.
    grid->OnExitCell = [this, grid, c, exitCell](QObject* sender, int column, int row) {
        GridEnterCellWithReadOnlyColumns(*grid, c.flag, c.first, fRowDefaults);
        if (exitCell)
            exitCell(sender, column, row);
    };
    grid->OnSetEditText = [this, grid, c](QObject*, int column, int row, const QString& text) {
        GridSetEditText(*grid, c.first, column, row, text);
        GridSetEditPrefillText(*grid, c.flag, c.first, c.source, column, row, fRemembered, text);
    };
    grid->OnMouseUp = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, const QPointF& position) {
        if (QarnGrid::MouseCoordYIsZero(position.x(), position.y()))
            fRemembered.clear();
    };
}

bool TPrefillGrid::OnShow()
{
    if (!fGrid)
        return false;
    ProcessPreFillGridOnScreenEntry(*fGrid, fColumns.first, fColumns.source);
    return GridContainsDownloadedData(*fGrid, fColumns.flag);
}

bool TPrefillGrid::ShowRows(TSpareRow spare)
{
    if (!fGrid)
        return false;
    // The boxes are cleared at each showing, so ticks from an earlier visit do not carry over to
    // the leave check.
    fGrid->ClearCheckboxColumns(fColumns.deleteCheck);
    fGrid->SetDataSourceCol(fColumns.source);
    fGrid->SetDeleteCheckCol(fColumns.deleteCheck);
    const bool downloaded = OnShow();
    if (downloaded)
        AddSpareRow(spare);
    return downloaded;
}

void TPrefillGrid::AddSpareRow(TSpareRow spare)
{
    const int count = fGrid ? fGrid->RowCount() : 0;
    int probe = count;
    if (spare == TSpareRow::None || count < 1)
        return;
    // Only the probed row decides whether a row is added. With three rows this probes row 2; with
    // one row the probe stays at row 1.
    if (spare == TSpareRow::AfterRowBeforeLast && count > 1)
        probe = count - 1;
    // With one row the probe becomes 0, which fails the test below, so nothing is added.
    if (spare == TSpareRow::AfterRowBeforeLastOnly)
        probe = count - 1;
    if (probe >= 1 && !fGrid->RowIsEmpty(probe))
        fGrid->InsertRow(count);
}

void TPrefillGrid::Refresh()
{
    if (fGrid)
        ProcessPreFillGridOnScreenEntry(*fGrid, fColumns.first, fColumns.source);
}

bool TPrefillGrid::OnLeave(const std::function<void()>& storeTotals)
{
    if (!fGrid)
        return true;
    // Empty rows go before the totals are stored and the ticked rows are asked about, so neither
    // step meets them.
    DeleteEmptyRows(*fGrid, fColumns.first, fColumns.lastData);
    if (storeTotals)
        storeTotals();
    if (!fGrid->ContinueWithCheckedCheckbox(fColumns.deleteCheck)) {
        ScreenValid = false;
        fGrid->FocusCell(0, 1);
        return false;
    }
    // Reached only when the leave goes ahead; a cancelled one keeps the rows as they are on
    // screen.
    ProcessPreFillGridOnScreenExit(*fGrid, fColumns.first, fColumns.source);
    return true;
}

void TPrefillGrid::DeleteTickedRows()
{
    if (fGrid)
        fGrid->DeleteSelectedRows(fColumns.deleteCheck);
}
