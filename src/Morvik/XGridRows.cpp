// The return grid's rows: the empty-row tests, inserting and deleting rows, the marker
// column with which the user picks rows to delete, and sorting.
#include "Morvik/XGrid.h"

#include "Morvik/TaxCheckColumn.h"
#include "Morvik/TaxStringColumn.h"
#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/StrProc.h"
#include "core/MessageDlg.h"

#include <QtWidgets/QHeaderView>

namespace XGridRowsUnit {

// One hook serves every grid in the program. It stays empty until SetLogHook fills it, so
// DeleteSelectedRows tests it before calling.
QarnGrid::TLogHook logHook;

// Only the letters a to z change case; everything else compares by its code.
QString UpperAsciiLetters(const QString& text)
{
    QString result = text;
    for (QChar& c : result) {
        // Shifts the code by the distance between the two cases: 'c' is 99, less 97 plus 65 gives
        // 67, 'C'. Accented letters fall outside the range and keep their code.
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return result;
}

// Text that is no number counts as 0, so it sorts between the negative and the positive values
// instead of raising an error in the middle of a sort.
double NumberOf(const QString& text)
{
    return StrToFloatDef(text, 0);
}

// -1, 0 or 1 as a is below, equal to or above b, read by the column's type.
int CompareByType(TColumnType type, const QString& a, const QString& b)
{
    // Needs nothing but "<", so the same lambda orders doubles, whole numbers and strings.
    const auto order = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    switch (type) {
    case ctNumeric:
        return order(NumberOf(a), NumberOf(b));
    case ctDate:
        // A text that is no date becomes day 0 (30/12/1899) and so sorts ahead of later dates.
        return order(StrToDateDef(a, 0), StrToDateDef(b, 0));
    case ctAbn:
    case ctTFN: {
        QString x = a;
        QString y = b;
        // The number conversion allows blanks only at the ends. With its inner blank left in, "12
        // 345" would fail and count as 0; without it, it reads as 12345.
        x.remove(QLatin1Char(' '));
        y.remove(QLatin1Char(' '));
        return order(NumberOf(x), NumberOf(y));
    }
    case ctSource:
        return order(TTaxSourceStrColumn::SortOrderValue(a), TTaxSourceStrColumn::SortOrderValue(b));
    case ctText:
        break;
    }
    // Upper case decides where signs between the two letter ranges fall: "_" (95) comes after "Z"
    // (90), and so after every plain letter.
    return order(UpperAsciiLetters(a), UpperAsciiLetters(b));
}

const QString DeleteRowsQuestion = QStringLiteral("Do you wish to delete the selected record(s)?");
const QString NothingSelectedMessage = QStringLiteral("No records have been selected to delete.");

QString CheckedRowsMessage()
{
    const QString blankLine = QStringLiteral("\r\n\r\n");
    return QStringLiteral("You have selected one or more rows of data to delete using the 'Select to delete' "
                          "checkboxes. However, these rows of data have not yet been deleted. ") +
           blankLine +
           QStringLiteral("If you wish to delete the selected rows of data, select Cancel to close this message and "
                          "remain at this screen. Then choose Delete (appearing on the left-hand side of the screen) "
                          "or use the shortcut key Ctrl+D to delete the selected rows of data. ") +
           blankLine +
           QStringLiteral("If you do not wish to delete the selected rows of data, select OK to continue to the next "
                          "screen without deleting the selected rows of data.");
}

} // namespace XGridRowsUnit

// Replaces the hook for all grids at once; an empty hook turns the logging off.
void QarnGrid::SetLogHook(TLogHook hook)
{
    XGridRowsUnit::logHook = std::move(hook);
}

// Row tests ----------------------------------------------------------------------------------

bool QarnGrid::CellIsEmpty(int column, int row) const
{
    // This test comes first so that a check column with no text is empty without any conversion.
    if (GetCell(column, row).isEmpty())
        return true;
    const auto* checkColumn = dynamic_cast<const TTaxCheckColumn*>(Columns(column));
    if (!checkColumn)
        return false;
    const TCellValue value = GetVarCell(column, row);
    // An unticked box counts as empty, so a row with nothing but unticked boxes is still an empty
    // row. A marker not stored as a boolean is first converted from its display text by the column
    // itself.
    return !(value.IsBool() ? value.AsBool() : checkColumn->DisplayToInternalStore(value.AsText()).AsBool());
}

// Fixed columns are left out, so a row that has text only in those is empty. A grid without
// further columns reports every row as empty.
bool QarnGrid::RowIsEmpty(int row) const
{
    for (int c = fFixedCols; c < GetColCount(); ++c) {
        if (!CellIsEmpty(c, row))
            return false;
    }
    return true;
}

// True when the row has both an empty and a filled cell. With no fixed columns and the cells "A",
// "", "B", the loop stops at column 1 with firstEmptyCol 1 and firstNonEmptyCol 0. On false at
// most one of the two is set: a wholly empty row leaves firstNonEmptyCol at -1, a full one
// firstEmptyCol.
bool QarnGrid::RowIsIncomplete(int row, int& firstEmptyCol, int& firstNonEmptyCol) const
{
    firstEmptyCol = -1;
    firstNonEmptyCol = -1;
    for (int c = fFixedCols; c < GetColCount(); ++c) {
        if (CellIsEmpty(c, row)) {
            if (firstEmptyCol < 0)
                firstEmptyCol = c;
        } else if (firstNonEmptyCol < 0) {
            firstNonEmptyCol = c;
        }
        if (firstEmptyCol >= 0 && firstNonEmptyCol >= 0)
            return true;
    }
    return false;
}

// Inserting and deleting ---------------------------------------------------------------------

void QarnGrid::InsertRow(int position)
{
    TTaxDataInterface& store = GetTaxDataInterface();
    // The store holds every shown row, so that positions mean the same in both.
    while (store.RowCount() < fRowCount)
        store.AddRow();
    // The position goes to the store unchanged and so counts from 0, while grid rows count from 1:
    // position 2 makes the new row grid row 3.
    store.InsertRow(position);
    SetRowCount(fRowCount + 1);
    NotifyCellsChanged(0, fRowCount - 1);
    if (OnRowInserted)
        OnRowInserted();
    // The editors show what now stands on the selected row: the new empty row when it
    // went in at the current row, the current row's own values when it was appended.
    RefreshEditors();
    UpdateColumns();
}

void QarnGrid::DeleteRow(int row)
{
    // Row 0 is the header and can't be deleted; a row past the end is ignored as well.
    if (row < 1 || row > fRowCount)
        return;
    TTaxDataInterface& store = GetTaxDataInterface();
    while (store.RowCount() < fRowCount)
        store.AddRow();
    // The last remaining row gives way to an empty one.
    if (fRowCount == 1) {
        store.AddRow();
        SetRowCount(2);
    }
    // Grid row 1 is store row 0. For a single-row grid the count goes from 1 to 2 and back to 1,
    // so the grid never stands without a row.
    store.DeleteRow(row - 1);
    SetRowCount(fRowCount - 1);
    NotifyCellsChanged(0, fRowCount - 1);
    if (OnRowDeleted)
        OnRowDeleted();
    RepaintTotals();
    RefreshEditors();
    UpdateColumns();
}

// Marker columns -----------------------------------------------------------------------------

void QarnGrid::ClearCheckboxColumns(int markerColumn)
{
    // A column of another kind is left alone, since the loop would overwrite its data with
    // "false".
    if (!dynamic_cast<TTaxCheckColumn*>(Columns(markerColumn)))
        return;
    for (int r = 1; r <= fRowCount; ++r)
        SetCell(markerColumn, r, QStringLiteral("false"));
}

// Returns true only when rows were deleted; a refused question and an empty selection both give
// false.
bool QarnGrid::DeleteSelectedRows(int markerColumn)
{
    QStringList entries;
    bool asked = false;
    // Runs from the bottom up because DeleteRow moves the rows below it up. With rows 2 and 5
    // ticked, row 5 goes first and row 2 keeps its number.
    for (int r = fRowCount; r >= 1; --r) {
        const TCellValue marker = GetVarCell(markerColumn, r);
        const bool ticked = marker.IsBool() ? marker.AsBool()
                                            : marker.AsText().compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0;
        if (CellIsEmpty(markerColumn, r) || !ticked)
            continue;
        // The question comes once, at the first ticked row found and before any deletion, so a
        // refusal leaves the grid as it was.
        if (!asked) {
            asked = true;
            // Only a clear Yes deletes anything.
            if (qarnMessageDlg(XGridRowsUnit::DeleteRowsQuestion, mtConfirmation, mbYesNo, false, false, QarnCaption,
                               0) != mrYes)
                return false;
        }
        // Read before DeleteRow, after which row r holds another row's data. Prepending turns the
        // bottom-up order round, so the log lists rows from the top.
        const QString source = fDataSourceCol == -1 ? QString() : GetCell(fDataSourceCol, r);
        entries.prepend(QStringLiteral("row no: ") + IntToStr(r) + QStringLiteral(" - ") + source);
        DeleteRow(r);
    }
    if (entries.isEmpty()) {
        qarnMessageDlg(XGridRowsUnit::NothingSelectedMessage, mtError, mbOK, false, false, QarnCaption, 0);
        return false;
    }
    if (XGridRowsUnit::logHook)
        XGridRowsUnit::logHook(QStringLiteral("Deleted grid rows (") + entries.join(QStringLiteral(", ")) +
                               QLatin1Char(')'));
    return true;
}

// Returns true when the user may leave the screen: at once if no marker holds a boolean true,
// otherwise only after OK. The rows themselves are not touched.
bool QarnGrid::ContinueWithCheckedCheckbox(int markerColumn)
{
    bool ticked = false;
    for (int r = 1; r <= fRowCount && !ticked; ++r) {
        const TCellValue value = GetVarCell(markerColumn, r);
        ticked = value.IsBool() && value.AsBool();
    }
    if (!ticked)
        return true;
    return qarnMessageDlg(XGridRowsUnit::CheckedRowsMessage(), mtInformation, mbOKCancel, false, false, QarnCaption,
                          0) == mrOk;
}

// Must supply the first column ----------------------------------------------------------------

bool QarnGrid::FirstColumnEmptied(int platformRow)
{
    const int row = platformRow + 1;
    // Emptying a first column that holds nothing is no change.
    if (GetCell(0, row).isEmpty())
        return false;
    bool hasData = false;
    for (int c = 1; c < GetColCount() && !hasData; ++c) {
        const TGridColumn* item = Columns(c);
        // Calculated, hidden, read-only and check columns don't count as data, so values in them
        // alone raise no question.
        if (ColCalculated(c) || item->Width() <= 0 || item->ReadOnly() || dynamic_cast<const TTaxCheckColumn*>(item))
            continue;
        hasData = !GetCell(c, row).isEmpty();
    }
    if (!hasData)
        return false;

    QString header = GetCell(0, 0);
    // Line breaks go first, because a note that wraps over two header lines would not be found by
    // the search below.
    header.remove(QLatin1Char('\r'));
    header.remove(QLatin1Char('\n'));
    // The lodgment note of a header is no part of the column's name.
    for (const QString& note : {QStringLiteral("(Not sent to the KVO)"), QStringLiteral("(sent to the KVO)")}) {
        const qsizetype at = header.indexOf(note, 0, Qt::CaseInsensitive);
        if (at >= 0)
            header.remove(at, note.size());
    }
    header = Trim(header);
    const QString message = QStringLiteral("You have deleted the '") + header +
                            QStringLiteral("' for a row that contains data. ") +
                            QStringLiteral("If you continue, all associated data with that row will be deleted. ") +
                            QStringLiteral("Are you sure you want to continue?");
    if (qarnMessageDlg(message, mtConfirmation, mbYesNo, false, false, QarnCaption, 0) == mrYes)
        DeleteRow(row);
    else
        SetCell(Col(), row, fCellTextOnEntry);
    return true;
}

// Sorting -----------------------------------------------------------------------------------

void QarnGrid::SortXGrid(const QString& columns)
{
    SortXGridWithOrder(columns, {});
}

// Compares a row with the next one. The first listed column whose texts differ decides, and later
// columns only break ties. A column without an entry in descending sorts upward.
bool QarnGrid::OutOfOrder(int row, const std::vector<int>& columns, const std::vector<bool>& descending) const
{
    for (size_t i = 0; i < columns.size(); ++i) {
        const int column = columns[i];
        const QString a = GetCell(column, row);
        const QString b = GetCell(column, row + 1);
        if (a == b)
            continue;
        // Empty cells end up last in either direction.
        if (b.isEmpty())
            return false;
        if (a.isEmpty())
            return true;
        const int order = XGridRowsUnit::CompareByType(ColType(column), a, b);
        const bool down = i < descending.size() && descending[i];
        return down ? order < 0 : order > 0;
    }
    return false;
}

void QarnGrid::SortXGridWithOrder(const QString& columns, const std::vector<bool>& descending)
{
    QStringList parts;
    StrBreakApart(columns, QStringLiteral(","), &parts);
    std::vector<int> numbers;
    for (const QString& part : parts)
        numbers.push_back(StrToInt(part));

    TTaxDataInterface& store = GetTaxDataInterface();
    while (store.RowCount() < fRowCount)
        store.AddRow();
    const int n = fRowCount;
    for (int pass = 0; pass < n; ++pass) {
        // Each pass swaps neighbours and carries the row that belongs last to the bottom: 3, 1, 2
        // becomes 1, 3, 2 and then 1, 2, 3. Rows that compare equal are not swapped and keep their
        // order.
        for (int r = 1; r < n; ++r) {
            if (OutOfOrder(r, numbers, descending))
                store.SwapRows(r - 1, r);
        }
    }
    // The editors must not keep the texts of the rows that stood there before.
    RefreshEditors();
    viewport()->update();
}

// Sorts rows 1 to lastRow by one column, upward when ascending is true, and leaves the rows below
// where they are. Empty cells get no special place here: in a numeric column they count as 0.
void QarnGrid::SortXGridDesc(int column, int lastRow, bool ascending)
{
    TTaxDataInterface& store = GetTaxDataInterface();
    while (store.RowCount() < fRowCount)
        store.AddRow();
    const TColumnType type = ColType(column);
    for (int i = 1; i <= lastRow; ++i) {
        for (int j = i + 1; j <= lastRow; ++j) {
            const bool below = XGridRowsUnit::CompareByType(type, GetCell(column, i), GetCell(column, j)) < 0;
            // Puts the right row in place i before moving on. Ascending 3, 1, 2: 3 is not below 1,
            // so they swap to 1, 3, 2; then 3 and 2 swap to 1, 2, 3.
            if (below != ascending)
                store.SwapRows(i - 1, j - 1);
        }
    }
    RefreshEditors();
    viewport()->update();
}

void QarnGrid::SortXGridColumn(int column, bool ascending)
{
    // Only a cell that may be left lets the rows move under it.
    if (AmIFocussed() && currentIndex().isValid()) {
        try {
            DoCanCellExit(Col(), Row(), false);
        } catch (const EAbort&) {
            // The cell refused to be left, so the sort is dropped before any row or sort image has
            // changed.
            return;
        }
    }
    for (TGridColumn* item : fColumns) {
        auto* stringColumn = dynamic_cast<TCustomStringColumn*>(item);
        // Only the sorted column keeps its sort image; those of the other visible string columns
        // are reset.
        if (stringColumn && item->Index() != column && item->Visible())
            stringColumn->ResetSortImage();
    }
    // Finds the last row with data, so that the empty rows after it stay at the bottom in both
    // directions. If all rows are empty it remains 0 and nothing is sorted.
    int lastRow = 0;
    for (int r = fRowCount; r >= 1 && lastRow == 0; --r) {
        if (!RowIsEmpty(r))
            lastRow = r;
    }
    SortXGridDesc(column, lastRow, ascending);
    ReLoadFromDataInterface();
    if (currentIndex().isValid()) {
        try {
            // The selection keeps its row number but may now stand on other data, so the cell is
            // entered anew. An abort here is swallowed, because the rows have already moved and
            // the repainting and OnSorted must still follow.
            DoCellEnter(Col(), Row());
        } catch (const EAbort&) {
        }
    }
    PlaceEditors();
    RefreshEditors();
    viewport()->update();
    horizontalHeader()->viewport()->update();
    if (OnSorted)
        OnSorted(this);
}
