// The return grid: a table view whose cells live in a row store of its own, shown
// through the program's typed columns and bound to one list field of the return.
// Columns count from 0; rows count from 1, row 0 being the column header. The view's
// own rows ("platform rows") count from 0: row r is platform row r - 1.
//
// Qt cannot veto a move between cells, so the grid moves between its cells itself: a
// move the user asks for (Tab, an arrow, a click) first runs the leaving cell's exit
// check and only then happens. A refused exit leaves the user on the cell the check
// names and ends the move without a message of the grid's (a silent abort, EAbort,
// which the grid's own handlers catch). When the focus leaves the grid for another
// control, the refusing cell takes the focus back through TFocusKeeper.
#pragma once

#include "Morvik/GridColumn.h"
#include "Morvik/MorvikAccessibility.h"
#include "Morvik/MorvikInterfaces.h"
#include "core/TaxDataInterface.h"

#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtGui/QRgb>
#include <QtWidgets/QTableView>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class TTextLbl;

// What caused a cell change.
enum TEventType : uint8_t { etMouseDown = 0, etDialogKey = 1 };

// The kind of a grid column.
enum TColumnType : uint8_t { ctText = 0, ctNumeric = 1, ctDate = 2, ctAbn = 3, ctTFN = 4, ctSource = 5 };

// Every column class converts between the value kept in the row store and the text
// shown, hooks its editor to the grid and keeps its lasting read-only state (the grid
// may make a column editable for a moment without changing it).
class IQarnColumn {
public:
    virtual ~IQarnColumn() = default;
    virtual void SetColumnEvents() = 0;
    virtual QString InternalStoreToDisplay(const TCellValue& value) const = 0;
    virtual TCellValue DisplayToInternalStore(const QString& text) const = 0;
    virtual bool GetRealReadOnlyValue() const = 0;
    virtual void SetRealReadOnlyValue(bool value) = 0;
};

// A column number kept with the column by the grid's design.
class IDataColumn {
public:
    virtual ~IDataColumn() = default;
    virtual int getColumnNumber() const = 0;
    virtual void setColumnNumber(int value) = 0;
};

using TXGridCellEvent = std::function<void(QObject* sender, int column, int row)>;
using TXGridCanExitCellEvent =
    std::function<void(QObject* sender, int column, int row, int& newColumn, int& newRow, bool& canExit)>;
using TXGridContextPopUpEvent = std::function<void(QObject* sender, const QPoint& position, bool& handled)>;
using TXGridOnCanSelectCell =
    std::function<bool(QObject* sender, int column, int row, int& wasWillBeColumn, int& wasWillBeRow)>;
using TXGridOnBeforeGridLoad = std::function<void()>;
using TXGridKeyPress = std::function<void(QObject* sender, QChar& keyChar)>;
using TXGrid1SetEditText = std::function<void(QObject* sender, int column, int row, const QString& text)>;
using TXGridOnBeforeCellChangeEvent = std::function<void(TEventType eventType, int column, int row)>;
using TXGridOnAfterCellChangeEvent = std::function<void(TEventType eventType, int column, int row)>;
using TXGridOnRowDeletedEvent = std::function<void()>;
using TXGridOnRowInsertedEvent = std::function<void()>;
using TXGridOnSorted = std::function<void(QObject* sender)>;
// The view's selection check of a user move, by platform row.
using TSelectCellEvent = std::function<void(QObject* sender, int column, int platformRow, bool& canSelect)>;
using TMouseEvent = std::function<void(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                       const QPointF& position)>;

class QarnGrid : public QTableView, public TQarnCtrlBinding, public IMorvikAccessible {
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)

public:
    // The colour of the selected row's cells.
    static constexpr QRgb SelectedRowColour = 0xFFF0E68C;
    // The colour of cells shown read-only (the leading fixed columns).
    static constexpr QRgb ReadOnlyCellColour = 0xFFEFEFEF;

    explicit QarnGrid(QWidget* parent = nullptr);
    ~QarnGrid() override;

    // Columns and platform rows ------------------------------------------------------
    int GetColCount() const { return int(fColumns.size()); }
    int ColCount() const { return GetColCount(); }
    int ColumnCount() const { return GetColCount(); }
    // nullptr for an index out of range.
    TGridColumn* Columns(int index) const;
    int RowCount() const { return fRowCount; }
    void SetRowCount(int value);
    int RowHeight() const { return fRowHeight; }
    void SetRowHeight(int value);

    // The row store, created on first use with the columns and platform rows there are
    // then; columns cannot be added once it exists.
    TTaxDataInterface& GetTaxDataInterface() const;

    // Cell access ----------------------------------------------------------------------
    QString GetCell(int column, int row) const;
    void SetCell(int column, int row, const QString& text);
    TCellValue GetVarCell(int column, int row) const;
    void SetVarCell(int column, int row, const TCellValue& value);
    void RefreshCell(int column, int row);
    TDIrow* GetRows(int row) const;

    // The value the view shows for a platform row, and the value it hands over.
    QVariant GetValue(int column, int platformRow) const;
    void SetValue(int column, int platformRow, const QVariant& value);

    // Loading and saving ----------------------------------------------------------------
    // A stored list that does not fit the columns is reported (log and message) instead
    // of loaded; the cells keep what they held and SaveGrid leaves the list alone until
    // a load succeeds, so the field keeps its data.
    void LoadGrid(const QStringList* list);
    void ReLoadFromDataInterface();
    void Clear();
    // Fills the list (or creates one for the caller when it is null).
    void SaveGrid(QStringList*& list) const;
    // A cell changed since the last load (the load's own conversions do not count).
    bool GetIsModified() const;
    bool Modified() const { return GetIsModified(); }
    // The last load met a list that does not fit the columns.
    bool LoadFailed() const { return fLoadFailed; }

    // Column state ---------------------------------------------------------------------
    void SetColReadOnly(int column, bool readOnly, bool temporary);
    bool ColReadOnly(int column) const;
    bool CurColRealReadOnly() const;
    void SetColCalc(int column);
    void SetColUnCalc(int column);
    bool ColCalculated(int column) const;
    bool ColNOTotal(int column) const;
    bool ColSorted(int column) const;
    void SetColSorted(int column, bool state);
    TColumnType ColType(int column) const;
    void SetColMaxValue(int column, double value);
    void SetColMaxLength(int column, int length);
    int GetColWidths(int column) const;
    void SetColWidths(int column, int width);
    int ColWidths(int column) const { return GetColWidths(column); }

    // The current column and the current row (from 1).
    int GetColumnIndexAlias() const;
    void SetColumnIndexAlias(int index);
    int Col() const { return GetColumnIndexAlias(); }
    void SetCol(int index) { SetColumnIndexAlias(index); }
    int GetSelectedAlias() const { return Selected() + 1; }
    void SetSelectedAlias(int row);
    int Row() const { return GetSelectedAlias(); }
    void SetRow(int row) { SetSelectedAlias(row); }
    // The selected platform row; -1 when none.
    int Selected() const;

    void ForceScrollTo(int x, int y);
    static void CommonSetColumnEvents(QarnGrid* grid, QWidget* cellEditor);

    // Column sums ----------------------------------------------------------------------
    double GetColumnSum(int column) const;
    double ColSum(int column) const { return GetColumnSum(column); }
    QString GetColumnSumStr(int column) const;
    QString ColSumStr(int column) const { return GetColumnSumStr(column); }

    // Look and editors -----------------------------------------------------------------
    virtual void UpdateColumns();
    void UpdateCanSelect();
    void ApplyStyle();
    bool InUpdateColumns() const { return fInUpdateColumns; }
    // Paints one cell; the delegate of the view calls it.
    void DoDrawColumnCell(QPainter& painter, const QRect& rect, int column, int platformRow);
    // Draws a cell's text in the grid's font with the column's alignment.
    void DrawColumnCell(QPainter& painter, const QRect& rect, int column, int platformRow);
    // The rectangle of a cell in the view's viewport.
    QRect CellRect(int column, int platformRow) const;

    // Cell entry and exit (the editors' events lead here) --------------------------------
    void DoXGridCellEnter(QObject* sender);
    void DoXGridCellTextExit(QObject* sender);
    // A press of the mouse on a cell's editor: only the totals are redrawn. No page reacts
    // to it: keys never raise it (see OnCurrentCellChanged and OnExitCell).
    void DoXGridCellClick(QObject* sender);
    // Every cell editor's one routine of an entry (its OnTyping): the value it shows is
    // taken, and the current cell holds an entry to check before the page is left.
    void DoXGridCellTextChanged(QObject* sender);
    void DoCellEnter(int column, int row);
    void DoCellExit(int column, int row);
    QString CellTextOnEntry() const { return fCellTextOnEntry; }

    // Rows ------------------------------------------------------------------------------
    // The shown text is empty; a check cell also counts as empty while it holds false.
    bool CellIsEmpty(int column, int row) const;
    // Every cell from FixedCols on is empty.
    bool RowIsEmpty(int row) const;
    // Some cell from FixedCols on is empty and some is not; the outputs hold the first
    // of each kind met (-1 for none).
    bool RowIsIncomplete(int row, int& firstEmptyCol, int& firstNonEmptyCol) const;
    // Inserts an empty row at the store position (it becomes row position + 1); at or
    // beyond the last row it is appended.
    void InsertRow(int position);
    // Deleting the only row leaves one empty row.
    void DeleteRow(int row);
    // Unticks every row of a check column.
    void ClearCheckboxColumns(int markerColumn);
    // Deletes the rows ticked in the marker column after one confirmation and logs them;
    // true when rows were deleted.
    bool DeleteSelectedRows(int markerColumn);
    // False when the user chose to stay and delete the ticked rows first.
    bool ContinueWithCheckedCheckbox(int markerColumn);

    // Sorting -----------------------------------------------------------------------------
    // The rows sorted by the listed columns ("1,0"), empty cells last. A list whose parts
    // are not whole numbers raises EConvertError before any row moves.
    void SortXGrid(const QString& columns);
    // The same; descending[i] sorts the i-th listed column descending.
    void SortXGridWithOrder(const QString& columns, const std::vector<bool>& descending);
    // Rows 1 to lastRow by one column.
    void SortXGridDesc(int column, int lastRow, bool ascending);
    // The header's sort: only when the current cell may be left.
    void SortXGridColumn(int column, bool ascending);

    // Where deleted rows are recorded; nothing is written until the program installs its
    // general information log.
    using TLogHook = std::function<void(const QString& text)>;
    static void SetLogHook(TLogHook hook);

    // Focus and cell selection ----------------------------------------------------------
    // Makes (column, row) current; false when it already is or lies outside the grid.
    bool SelectCell(int column, int row);
    // Makes (column, row) current and gives its editor the focus.
    void FocusCell(int column, int row);
    void FocusCellWithShowEditor(int column, int platformRow);
    // The focus a grid takes when it is entered: the current cell, or the first column
    // that may take the focus.
    void InitialFocus();
    // The host moved the focus out of the grid by its own navigation.
    void DoGridExit();
    // The grid or one of its cell editors has the focus.
    bool AmIFocussed() const;
    void GridSetFocus();
    // Tab visits the column: in vision-impaired mode every shown column, otherwise only
    // editable, not calculated ones.
    bool IsColFocussable(int column) const;

    // Exit and selection checks -----------------------------------------------------------
    // Checks and formats the cell being left. Unless testOnly, a refusal moves to the cell
    // the check names and raises EAbort.
    bool DoCanCellExit(int column, int row, bool testOnly);
    // The exit check without moving; an error in it counts as permission.
    bool CanExitCurrentCell();
    // A click or key gave the control the focus and a grid cell that refused to be left
    // kept it or is taking it back (TFocusKeeper::FocusKeptFrom): the click presses nothing.
    static bool CellKeptFocusFrom(const QWidget* control);
    // The page holding the grid is about to be left, by whatever way. A cell holding an
    // entry not yet checked (typed, pasted, picked, ticked; the grid holds the focus) runs
    // its exit check now;
    // while the focus is on its way back to a cell that has just refused (and said why),
    // the answer is no without a further message. False when the page must stay.
    // silently (the autosave, under a silent judgement): a refused cell keeps its place,
    // and the cell, judged and handed over, stays typed into with its caret, to be checked
    // again when it is left.
    bool MayLeavePage(bool silently = false);
    // The grid holds the focus with a cell holding an entry not yet checked, whatever
    // kind of cell it is.
    bool HasUncheckedCell() const { return fCellEdited && AmIFocussed(); }
    // The screen's selection check of a move (platform rows).
    bool DoCanSelectCell(int column, int platformRow, int& destColumn, int& destPlatformRow);
    void DoAfterCellChange(TEventType eventType, int column, int platformRow);

    // Keys --------------------------------------------------------------------------------
    // Tab and the arrows reach the grid here before the cell editor sees them; true when
    // the key is used up.
    bool DialogKey(int key, Qt::KeyboardModifiers shift);
    // Ctrl+Tab and Ctrl+Shift+Tab leave the grid forwards and backwards, as the window's
    // grid-leaving commands do; the program installs those (nothing happens without).
    using TLeaveHook = std::function<void(bool forward)>;
    static void SetLeaveHook(TLeaveHook hook);
    // The key handling of every cell editor; a discarded key comes back with key and
    // character cleared.
    void DoXGridCellKeyDown(QObject* sender, int& key, QChar& keyChar, Qt::KeyboardModifiers shift);
    void DoXGridCellKeyUp(QObject* sender, int& key, QChar& keyChar, Qt::KeyboardModifiers shift);
    // A page's refusal of an entry into the current cell, from its key hooks (OnKeyDown,
    // OnKeyPress): the entry (a key, a whole paste or drop) is dropped and the message
    // shown; characters typed on into the same cell before it takes a key or is left are
    // dropped with a beep only, so a typed run or a paste says why once (a refused Delete
    // or Backspace is an action of its own and says why each time). An empty message
    // drops the key silently. Raises EAbort, which the grid's key handling turns into the
    // key discarded.
    [[noreturn]] void RefuseEntry(const QString& message);

    // Mouse -------------------------------------------------------------------------------
    void MouseEventClear();
    static bool MouseCoordYIsZero(double x, double y);

    // Settings --------------------------------------------------------------------------
    int TitleLines() const { return FTitleLines; }
    void SetTitleLines(int value);
    int FixedCols() const { return fFixedCols; }
    // The leading columns stay in place when the grid scrolls sideways.
    void SetFixedCols(int value);
    // The view that shows the fixed columns over the scrolling ones; nullptr without any.
    QTableView* FrozenView() const;
    int FixedRows() const { return FFixedRows; }
    void SetFixedRows(int value);
    QWidget* TaxGridTotals() const { return fTaxGridTotals; }
    void SetTaxGridTotals(QWidget* value) { fTaxGridTotals = value; }
    bool PreventDefaultFocus() const { return false; }
    void SetPreventDefaultFocus(bool) {}
    bool RowAutoInc() const { return FRowAutoInc; }
    void SetRowAutoInc(bool value) { FRowAutoInc = value; }
    bool DoNotDelete() const { return FDoNotDelete; }
    void SetDoNotDelete(bool value) { FDoNotDelete = value; }
    bool DisableDelete() const { return FDisableDelete; }
    void SetDisableDelete(bool value) { FDisableDelete = value; }
    bool DisableInsert() const { return FDisableInsert; }
    void SetDisableInsert(bool value) { FDisableInsert = value; }
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool value) { FTabStop = value; }
    bool MustSupplyCol1() const { return fMustSupplyCol1; }
    void SetMustSupplyCol1(bool value) { fMustSupplyCol1 = value; }
    int ReadOnlyRows() const { return fReadOnlyRows; }
    void SetReadOnlyRows(int value) { fReadOnlyRows = value; }
    float HeaderHeight() const { return fHeaderHeight; }
    int DataSourceCol() const { return fDataSourceCol; }
    void SetDataSourceCol(int value) { fDataSourceCol = value; }
    int DeleteCheckCol() const { return fDeleteCheckCol; }
    void SetDeleteCheckCol(int value) { fDeleteCheckCol = value; }
    TTextLbl* GetAttentionLabel() const { return FAttentionLabel; }
    void SetAttentionLabel(TTextLbl* value) { FAttentionLabel = value; }
    int DefaultRowHeight() const { return FDefaultRowHeight; }
    void SetDefaultRowHeight(int value) { FDefaultRowHeight = value; }
    bool GetVisionImpairedMode() const { return FVisionImpairedMode; }
    void SetVisionImpairedMode(bool value) { FVisionImpairedMode = value; }
    bool VINotifyGridEntry() const { return fVINotifyGridEntry; }
    void SetVINotifyGridEntry(bool value) { fVINotifyGridEntry = value; }
    int GridFontSize() const { return FFontSize; }
    void SetGridFontSize(int value) { FFontSize = value; }
    QString GridFontName() const { return FFontName; }
    void SetGridFontName(const QString& value) { FFontName = value; }
    // Whether the grid lets its cells be edited at all.
    bool AllowEditing() const { return fAllowEditing; }
    void SetAllowEditing(bool value);

    // Accessibility -------------------------------------------------------------------
    // The announcement of entering the table while VINotifyGridEntry is set, else empty.
    QString GetIsGridEnteringText() const;
    QString GetControlText() const override;
    TAccessibleRole GetRole() const override;
    // The table's name for the screen reader follows the spoken text.
    void SetVIText(const QString& value) override;
    // The reader meets the grid as a table: its column headers, then its cells row after
    // row; the current cell holds the focus while the grid does, a shown editor stands
    // for its cell.
    QAccessibleInterface* NewAccessibleInterface() override;
    bool AccessibleCellOf(const QWidget* part, int& row, int& column) const override;

    // Events screens assign -----------------------------------------------------------
    // A page reacts to the grid on these two, which every way raises:
    // - OnExitCell: the cell (column, row) is left with its entry taken, whatever the way
    //   (Tab, the arrows, a click on another cell, the focus going to another control, the
    //   page's gate before any way off it, the autosave); what a row holds (its rules,
    //   totals worked out from it) is reacted to here.
    // - OnCurrentCellChanged: the current cell moved, by keys, the mouse, a refused exit or
    //   the program, once the move is done, with the cell now current; what belongs to the
    //   column the user is on (its help) is reacted to here.
    TXGridCellEvent OnEnterCell;
    TXGridCellEvent OnExitCell;
    TXGridCellEvent OnCurrentCellChanged;
    TXGridCanExitCellEvent OnCanExitCell;
    TXGridContextPopUpEvent OnContextPopup;
    TXGridOnCanSelectCell OnCanSelectCell;
    TXGridOnBeforeGridLoad OnBeforeGridLoad;
    TXGridKeyPress OnKeyPress;
    TXGrid1SetEditText OnSetEditText;
    TXGridOnBeforeCellChangeEvent OnBeforeCellChange;
    TXGridOnAfterCellChangeEvent OnAfterCellChange;
    TXGridOnRowDeletedEvent OnRowDeleted;
    TXGridOnRowInsertedEvent OnRowInserted;
    TXGridOnSorted OnSorted;
    // The view's own events.
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TSelectCellEvent OnSelectCell;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TMouseEvent OnMouseUp;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void keyboardSearch(const QString&) override {}
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    friend class TGridColumn;
    class THeader;
    // A move the user asked for: the screen's selection check, then the leaving cell's
    // exit check; false when the move did not happen.
    bool MoveCell(int column, int platformRow);
    // Where the current cell goes after a refused exit.
    void Redirect(int column, int platformRow);
    void MarkCellEdited();
    // The page is being left from the current cell, its entry judged: the cell's exit
    // (the screen's OnExitCell) runs as leaving the cell by Tab or Next runs it.
    void LeaveCellForPage();
    bool MouseDownAt(int column, int platformRow);
    void FromControlKeyDown(QObject* sender, int& key, QChar& keyChar, Qt::KeyboardModifiers shift);
    void FromControlKeyUp(int key, Qt::KeyboardModifiers shift);
    // A printable character typed beside an empty first column is dropped.
    void ApplyMustSupplyCol1(int& key, QChar& keyChar) const;
    // The first column of a row holding data was emptied: true when the edit ends there.
    bool FirstColumnEmptied(int platformRow);
    // Links a column's editor to the grid's key, mouse and dialog-key handling.
    void HookCellEditor(TGridColumn* column);
    // A column's editor just built after the first load: it takes the grid's events and
    // the focus and read-only state the grid gives it, as if it had been there from the load.
    void SetUpEditor(TGridColumn* column);
    // Whether the column's editor may take the focus; and that state given to a built editor.
    bool EditorFocusable(const TGridColumn* column) const;
    void ApplyEditorState(TGridColumn* column);
    TGridColumn* ColumnOfEditor(const QObject* editor) const;
    // The focus a cell editor of this grid received; sets the table-entry announcement.
    void FocusChanged(QWidget* previous, QWidget* now);
    // Rows r and r + 1 are out of order for the listed columns.
    bool OutOfOrder(int row, const std::vector<int>& columns, const std::vector<bool>& descending) const;
    void AddColumn(TGridColumn* column);
    void RemoveColumn(TGridColumn* column);
    void ColumnGeometryChanged(TGridColumn* column);
    void HeaderChanged(int column);
    // Places every editor on the selected row.
    void PlaceEditors();
    // Shows the stored values of the selected row in the editors.
    void RefreshEditors();
    void RefreshEditor(int column);
    void RepaintTotals();
    // Keeps the fixed columns' view over the grid's first columns.
    void SyncFrozenView();
    // The editor of the current cell, when it is shown.
    QWidget* CurrentEditor() const;
    bool EditorHasFocus() const;
    // Moves the focus off an editor onto the grid, so that its exit runs while its cell
    // is still the current one.
    void LeaveEditor();
    void FocusCurrentEditor(Qt::FocusReason reason);
    void SetCurrentCell(int column, int platformRow);
    void NotifyCellsChanged(int firstRow, int lastRow);
    // Tells the reader which cell has the focus: the current one while the grid itself
    // holds it, else the editor that does.
    void AnnounceCurrentCell();
    IQarnColumn* QarnColumn(int column) const;

    std::vector<TGridColumn*> fColumns;
    class TModel;
    class TDelegate;
    TModel* fModel = nullptr;
    TDelegate* fDelegate = nullptr;
    int fRowCount = 0;
    int fRowHeight = 21;

    int FTitleLines = 0;
    mutable std::unique_ptr<TTaxDataInterface> FTaxDataInterface;
    QPointer<QWidget> fTaxGridTotals;
    int fFixedCols = 0;
    class TFrozenView;
    QPointer<TFrozenView> fFrozenView;
    int FFixedRows = 0;
    bool FRowAutoInc = true;
    bool FDoNotDelete = false;
    bool FDisableDelete = false;
    bool FDisableInsert = false;
    int FDefaultRowHeight = 20;
    bool FTabStop = true;
    bool FVisionImpairedMode = false;
    bool fMustSupplyCol1 = false;
    int fReadOnlyRows = 0;
    int fLeavingRow = -1;
    int fLeavingCol = -1;
    float fHeaderHeight = 0;
    bool fInUpdateColumns = false;
    QString fCellTextOnEntry;
    // The key being handled carries a character (typed, or one of a paste).
    bool fKeyIsTyping = false;
    // The cell whose typing was last refused with a message (RefuseEntry); -1 for none.
    int fRefusedCol = -1;
    int fRefusedRow = -1;
    // OnCurrentCellChanged is being raised.
    bool fInCurrentCellChanged = false;
    int fDeleteCheckCol = -1;
    int fDataSourceCol = -1;
    mutable bool fVINotifyGridEntry = false;
    int FFontSize = 12;
    QString FFontName = QStringLiteral("Arial");
    TTextLbl* FAttentionLabel = nullptr;
    bool fAllowEditing = true;
    // The column the grid wants current while it has no current cell.
    int fWantedCol = -1;
    // Loaded once: the columns' editors are built as they are first needed.
    bool fEditorsOnDemand = false;

    // The modified counter of the store right after the last load.
    int fModifiedBaseline = 0;
    bool fLoadFailed = false;
    // Cell writes that only the end of a batch shows (loading and reloading).
    int fBatchDepth = 0;
    bool fMovingCell = false;
    QMetaObject::Connection fFocusWatch;

    // Re-entrance guards of the focus, key and mouse handling.
    bool fNoReentrantFlag = false;
    bool fInEntry = false;
    bool FIsInDialogKeyEvent = false;
    bool FIsInMouseEvent = false;
    bool FIsInCanSelectEvent = false;
    bool FIsInSelectCellEvent = false;
    bool FIsInCellExitEvent = false;
    // The exit check of the cell being left has passed; its editor's exit only reports it.
    bool fExitChecked = false;
    // The current cell holds an entry (DoXGridCellTextChanged) since it was entered or
    // last passed its exit check: a page change checks it first (MayLeavePage).
    bool fCellEdited = false;
    // The last exit check refused (it did not merely name another cell to go to).
    bool fExitRefused = false;
    // Where the focus came from when it landed on the grid itself on its way to a cell.
    QPointer<QWidget> fFocusCameFrom;
    // Where the focus went when the current cell's editor last lost it, and that cell: a
    // control disabled under the focus (a page's Next while the page is being left) hands it
    // back, which is no entry of the user's.
    QPointer<QWidget> fFocusLeftTo;
    int fFocusLeftCol = -1;
    int fFocusLeftRow = -1;
};
