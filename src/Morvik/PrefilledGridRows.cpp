/*
 * Handles keys, edits and row clean-up for grids that mix typed rows with pre-filled ones. The
 * marker cell decides which kind a row is, and it is read from the grid at each call, so no state
 * is kept here between events. On cell enter the screen's handler fills in new rows; the key and
 * edit routines test the marker to let a change through, refuse it or put the old text back. A
 * refusal does not return, so any move of the current cell has to come before it.
 */
#include "Morvik/PrefilledGridRows.h"

#include "Morvik/XGrid.h"
#include "QarnFramework/Common/RunTime.h"
#include "core/InterviewPosition.h"
#include "core/MessageDlg.h"

#include <algorithm>
#include <initializer_list>

namespace PrefilledGridRowsUnit {

const QString PrefillMarker = QStringLiteral("Y");

bool IsPrefilled(const QarnGrid& grid, int markerCol, int row)
{
    // The match is exact: "y" or an empty marker counts as a typed row.
    return grid.GetCell(markerCol, row) == PrefillMarker;
}

// The key (or the whole paste) is dropped by the grid, which says why once.
[[noreturn]] void Refuse(QarnGrid& grid, const QString& message)
{
    grid.RefuseEntry(message);
}

bool IsBackTab(int key, Qt::KeyboardModifiers shift)
{
    // Qt usually reports Shift+Tab as Key_Backtab, but Key_Tab with the Shift modifier is accepted
    // as well.
    return key == Qt::Key_Backtab || (key == Qt::Key_Tab && (shift & Qt::ShiftModifier));
}

bool IsOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

void SortBySourceThenSecond(QarnGrid& grid, int secondCol, int sourceCol)
{
    // The grid takes its sort columns as text, most significant first: source column 7 and second
    // column 2 give "7,2".
    grid.SortXGrid(IntToStr(sourceCol) + QLatin1Char(',') + IntToStr(secondCol));
}

} // namespace PrefilledGridRowsUnit

bool GridContainsDownloadedData(const QarnGrid& grid, int markerCol)
{
    for (int r = 1; r <= grid.RowCount(); ++r) {
        if (PrefilledGridRowsUnit::IsPrefilled(grid, markerCol, r))
            return true;
    }
    return false;
}

QString GetPreFilledMessage()
{
    return QStringLiteral("This column cannot be edited as it is a pre-filled record. \r\n"
                          "You can delete the entire row by holding down Ctrl and pressing the Delete key.");
}

QString GetReadOnlyMessage()
{
    using PrefilledGridRowsUnit::IsOneOf;
    const int page = Global::PageIndex();
    QString text = QStringLiteral("You cannot edit this field as it is for information purposes only.\r\n");
    // Page 802 gets no advice on other columns, page 504 is pointed to the "remaining" columns,
    // and a page in neither list, such as 700, to the "Your Share" columns.
    if (!IsOneOf(page, {802, 902, 1102, 2606, 2609})) {
        text += QStringLiteral("Make any necessary adjustments to the ");
        text += IsOneOf(page, {504, 602, 1002, 1202}) ? QStringLiteral("remaining") : QStringLiteral("Your Share");
        text += QStringLiteral(" columns.\r\n");
    }
    text += QStringLiteral("You can delete the entire row by holding down Ctrl and pressing the Delete key.");
    return text;
}

QString GetAutoFilledMessage(int form)
{
    switch (form) {
    case 1:
        return QStringLiteral("To enter or change this amount you will need to visit the item shown on this row. \r\n"
                              "Use the Navigator or Menu bar (where available) to access the item.");
    case 2:
        return QStringLiteral("To enter or change this amount you will need to visit the item shown. \r\n"
                              "Use the Navigator or Menu bar (when available) to access the item.");
    default:
        return QString();
    }
}

void GetCurrentCellValue(const QarnGrid& grid, int column, int row, bool& changed, QString& text)
{
    changed = true;
    text = column >= 0 && row >= 0 ? grid.GetCell(column, row) : grid.GetCell(grid.Col(), grid.Row());
}

void ProcessPreFillGridOnScreenEntry(QarnGrid& grid, int secondCol, int sourceCol)
{
    PrefilledGridRowsUnit::SortBySourceThenSecond(grid, secondCol, sourceCol);
}

void ProcessPreFillGridOnScreenExit(QarnGrid& grid, int secondCol, int sourceCol)
{
    PrefilledGridRowsUnit::SortBySourceThenSecond(grid, secondCol, sourceCol);
}

void DeleteEmptyRows(QarnGrid& grid, int firstDataCol, int lastDataCol)
{
    // Going from the last row up, a deletion moves only rows that have been checked already;
    // counting upwards would skip the row after each deleted one.
    for (int r = grid.RowCount(); r >= 1; --r) {
        int firstEmpty = -1;
        int firstNonEmpty = -1;
        grid.RowIsIncomplete(r, firstEmpty, firstNonEmpty);
        if (firstEmpty == firstDataCol && firstNonEmpty > lastDataCol)
            grid.DeleteRow(r);
    }
}

// Looks for an empty cell from fromCol on and a filled cell after afterCol, and returns true as
// soon as both are found. Filled cells from fromCol to afterCol count for neither. With no fixed
// columns, fromCol 0 and afterCol 3, a row filled only in column 4 gives firstEmptyCol 0 and
// firstNonEmptyCol 4. On false, one of the two may still be set and the other is -1.
bool IsGridRowIncomplete(const QarnGrid& grid, int row, int fromCol, int afterCol, int& firstEmptyCol,
                         int& firstNonEmptyCol)
{
    firstEmptyCol = -1;
    firstNonEmptyCol = -1;
    bool emptySeen = false;
    bool filledSeen = false;
    for (int c = grid.FixedCols(); c < grid.ColCount(); ++c) {
        if (grid.CellIsEmpty(c, row) && c >= fromCol) {
            emptySeen = true;
            if (firstEmptyCol < 0)
                firstEmptyCol = c;
        } else if (c > afterCol) {
            filledSeen = true;
            if (firstNonEmptyCol < 0)
                firstNonEmptyCol = c;
        }
        if (emptySeen && filledSeen)
            return true;
    }
    return false;
}

void DeleteEmptyRowsInARange(QarnGrid& grid, int fromCol, int afterCol)
{
    for (int r = grid.RowCount(); r >= 1; --r) {
        int firstEmpty = -1;
        int firstNonEmpty = -1;
        // A wholly blank row stays: without a filled cell the check returns false.
        if (IsGridRowIncomplete(grid, r, fromCol, afterCol, firstEmpty, firstNonEmpty) && firstEmpty == fromCol &&
            firstNonEmpty > afterCol)
            grid.DeleteRow(r);
    }
}

void GridEnterCellWithReadOnlyColumns(QarnGrid& grid, int markerCol, int keyCol, const TNewRowHandler& newRow)
{
    for (int r = 1; r <= grid.RowCount(); ++r) {
        // An empty handler is allowed and does nothing. A row whose marker the handler leaves
        // empty is passed to it again at the next cell enter.
        if (!grid.GetCell(keyCol, r).isEmpty() && grid.GetCell(markerCol, r).isEmpty() && newRow)
            newRow(r);
    }
}

void GridEnterCellNoReadOnlyCols(QarnGrid& grid, int markerCol, const TNewRowHandler& newRow)
{
    for (int r = 1; r <= grid.RowCount(); ++r) {
        for (int c = 0; c < grid.ColCount(); ++c) {
            // The handler fills the marker, so a new row is handled once.
            if (!grid.GetCell(c, r).isEmpty() && grid.GetCell(markerCol, r).isEmpty() && newRow)
                newRow(r);
        }
    }
}

void GridKeyDownWithReadOnlyColumns(QarnGrid& grid, int markerCol, int insertCol, int passCol, int silentCol, int key,
                                    Qt::KeyboardModifiers shift)
{
    using namespace PrefilledGridRowsUnit;
    const int column = grid.Col();
    const bool prefilled = IsPrefilled(grid, markerCol, grid.Row());
    const bool plainDelete = key == Qt::Key_Delete && !(shift & Qt::ControlModifier);
    // The order of the branches matters: the pass column is tested first, so it wins over the
    // refusals below.
    if (column == passCol && prefilled) {
        // The pass column of a pre-filled row may be changed.
    } else if (column != silentCol && column >= markerCol && prefilled && plainDelete) {
        Refuse(grid, GetReadOnlyMessage());
    } else if (column == silentCol && plainDelete) {
        Refuse(grid, QString());
    } else if (key == Qt::Key_Insert && (shift & Qt::ControlModifier)) {
        grid.SetCol(insertCol);
    }
    // Reached only when nothing was refused. It comes last because it ends in a refusal itself
    // once it has moved the cell.
    DownloadedGridShiftTab(key, shift, grid, markerCol);
}

void GridKeyDownWithReadOnlyColumns(QarnGrid& grid, int markerCol, int insertCol, int passCol, int key,
                                    Qt::KeyboardModifiers shift)
{
    // Columns count from 0, so -1 means that no column is silent.
    GridKeyDownWithReadOnlyColumns(grid, markerCol, insertCol, passCol, -1, key, shift);
}

void GridKeyDownWithReadOnlyPrefillColumns(QarnGrid& grid, int markerCol, int protectedCol, int key,
                                           Qt::KeyboardModifiers shift)
{
    using namespace PrefilledGridRowsUnit;
    // The modifiers are compared as a whole: Ctrl alone lets the key through, but
    // Ctrl+Shift+Delete is still refused.
    if (grid.Col() == protectedCol && (key == Qt::Key_Backspace || key == Qt::Key_Delete) &&
        shift != Qt::ControlModifier && IsPrefilled(grid, markerCol, grid.Row()))
        Refuse(grid, GetPreFilledMessage());
}

void GridKeyPressWithReadOnlyPrefillColumns(QarnGrid& grid, int markerCol, int protectedCol, QChar& keyChar)
{
    using namespace PrefilledGridRowsUnit;
    const ushort code = keyChar.unicode();
    // Tab, line feed and carriage return pass, as does a null character, so that the user can
    // still move out of a protected cell.
    if (code == 0 || grid.Col() != protectedCol || code == 9 || code == 10 || code == 13)
        return;
    if (IsPrefilled(grid, markerCol, grid.Row()))
        Refuse(grid, GetPreFilledMessage());
}

void GridKeyUpWithReadOnlyColumns(QarnGrid& grid, int markerCol, int newCol, int key, Qt::KeyboardModifiers shift)
{
    const int column = grid.Col();
    const int row = grid.Row();
    if (key != Qt::Key_Delete || !(shift & Qt::ControlModifier) ||
        PrefilledGridRowsUnit::IsPrefilled(grid, markerCol, row) || column < markerCol)
        return;
    // The text is held here while the cell is blank and the current column changes, then written
    // back to the same cell.
    const QString kept = grid.GetCell(column, row);
    grid.SetCell(column, row, QString());
    grid.SetCol(newCol);
    grid.SetCell(column, row, kept);
    grid.viewport()->update();
}

void GridSetEditText(QarnGrid& grid, int column, int editedCol, int editedRow, const QString& newText)
{
    if (editedRow == grid.Row() && editedCol == column && column == grid.Col() && !newText.isEmpty() &&
        grid.GetCell(column, editedRow).isEmpty())
        grid.SetVarCell(column, editedRow, TCellValue());
}

void GridSetEditPrefillText(QarnGrid& grid, int markerCol, int protectedCol, int secondProtectedCol, int editedCol,
                            int editedRow, const QString& oldText, const QString& newText)
{
    using PrefilledGridRowsUnit::IsPrefilled;
    // An empty old text never counts as changed, so a protected cell without a value can be filled
    // once. "Smith" edited to "Smit" is put back; "" edited to "Smith" stays.
    const bool changed = !oldText.isEmpty() && oldText != newText;
    if (grid.Col() == protectedCol && editedRow == grid.Row() && editedCol == protectedCol &&
        IsPrefilled(grid, markerCol, editedRow) && changed)
        grid.SetCell(protectedCol, editedRow, oldText);
    if (grid.Col() == secondProtectedCol && editedRow == grid.Row() && editedCol == secondProtectedCol && changed &&
        IsPrefilled(grid, markerCol, editedRow))
        grid.SetCell(secondProtectedCol, editedRow, oldText);
}

void DownloadedGridShiftTab(int key, Qt::KeyboardModifiers shift, QarnGrid& grid, int markerCol)
{
    using namespace PrefilledGridRowsUnit;
    if (!IsBackTab(key, shift) || grid.Col() != 0 || grid.Row() <= 1)
        return;
    const int row = grid.Row() - 1;
    grid.SetRow(row);
    if (IsPrefilled(grid, markerCol, row)) {
        // Calculated columns are passed over from the right. If all are calculated, the column
        // does not change.
        for (int c = grid.ColCount() - 1; c >= 0; --c) {
            if (!grid.ColCalculated(c)) {
                grid.SetCol(c);
                break;
            }
        }
    } else {
        // On a typed row the last cell to go to is the one just before the marker column.
        grid.SetCol(markerCol - 1);
    }
    // The move is done by now; the silent refusal drops the key so that the grid does not act on
    // it a second time.
    Refuse(grid, QString());
}
