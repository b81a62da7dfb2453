// The return grid's keyboard, mouse and focus handling: the moves between cells with the
// checks of the cell being left, the keys of the cell editors and the table-entry
// announcement of the vision-impaired mode.
#include "Morvik/XGrid.h"

#include "Morvik/MorvikFocus.h"
#include "Morvik/MorvikKeys.h"
#include "Morvik/MorvikStyle.h"
#include "Morvik/TaxCheckColumn.h"
#include "Morvik/TaxPickListColumn.h"
#include "Morvik/TaxStringColumn.h"
#include "QarnFramework/Common/RunTime.h"
#include "core/MessageDlg.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollBar>

#include <utility>

namespace XGridKeysUnit {

// Sets a re-entrance flag for a scope and puts back what it held, also when an error passes.
class TFlag {
public:
    explicit TFlag(bool& flag) : fFlag(flag), fOld(flag) { flag = true; }
    ~TFlag() { fFlag = fOld; }
    TFlag(const TFlag&) = delete;
    TFlag& operator=(const TFlag&) = delete;

private:
    bool& fFlag;
    bool fOld;
};

// The keys that move between cells.
bool IsNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

// Tab, Shift+Tab and the up and down arrows reach the grid before the cell editor.
bool IsDialogKey(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers shift = MorvikKeys::ShiftState(event);
    if (shift & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

bool IsBackTab(int key, Qt::KeyboardModifiers shift)
{
    return key == Qt::Key_Backtab || (key == Qt::Key_Tab && (shift & Qt::ShiftModifier));
}

void Discard(int& key, QChar& keyChar)
{
    key = 0;
    keyChar = QChar(0);
}

// A page's key hook refuses a key by taking away its code or its character: the whole key
// is dropped then, so that the editor never types what the page refused.
void RunKeyHook(const TKeyEvent& hook, QObject* sender, int& key, QChar& keyChar, Qt::KeyboardModifiers shift)
{
    if (!hook)
        return;
    const int code = key;
    const QChar typed = keyChar;
    hook(sender, key, keyChar, shift);
    if ((code != 0 && key == 0) || (!typed.isNull() && keyChar.isNull()))
        Discard(key, keyChar);
}

// The page's key hooks for one key, run once a key by every path that hands the grid a
// key (the cell editors' keys, each character of a paste or drop, the menu's cut and
// delete, the grid's own keys): OnKeyDown, then OnKeyPress while the key has not moved
// the cell. A refusal (the code or the character taken away, or the entry refused) drops
// the whole key.
void RunPageKeyHooks(QarnGrid& grid, QObject* sender, int& key, QChar& keyChar, Qt::KeyboardModifiers shift)
{
    const int column = grid.Col();
    const int row = grid.Row();
    RunKeyHook(grid.OnKeyDown, sender, key, keyChar, shift);
    if (grid.Col() == column && grid.Row() == row && grid.OnKeyPress) {
        const QChar typed = keyChar;
        grid.OnKeyPress(sender, keyChar);
        // A character taken away is the key refused: the editor must not type it.
        if (!typed.isNull() && keyChar.isNull())
            Discard(key, keyChar);
    }
}

QarnGrid::TLeaveHook& LeaveHook()
{
    static QarnGrid::TLeaveHook hook;
    return hook;
}

// Ctrl+Tab or Ctrl+Shift+Tab (Qt's keys for leaving a widget that keeps Tab); 1 forwards,
// -1 backwards, 0 for any other key.
int LeaveDirection(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers shift = MorvikKeys::ShiftState(event);
    if (!(shift & Qt::ControlModifier) || (shift & (Qt::AltModifier | Qt::MetaModifier)))
        return 0;
    if (event->key() == Qt::Key_Backtab || (event->key() == Qt::Key_Tab && (shift & Qt::ShiftModifier)))
        return -1;
    return event->key() == Qt::Key_Tab ? 1 : 0;
}

// A widget of some return grid: the grid itself or anything inside it.
bool IsGridPart(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<const QarnGrid*>(w))
            return true;
    }
    return false;
}

// Where Tab from the grid goes when the grid has no cell left in that direction: the
// next (previous) control of the window's focus chain outside the grid that takes
// the focus by Tab, as Tab from any other control finds it.
QWidget* ControlOutside(QWidget* grid, bool forward)
{
    QWidget* top = grid->window();
    QWidget* found = nullptr;
    for (QWidget* w = grid->nextInFocusChain(); w && w != grid; w = w->nextInFocusChain()) {
        if (grid->isAncestorOf(w) || w->window() != top || w->focusProxy())
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || !w->isEnabled() || !w->isVisibleTo(top))
            continue;
        found = w;
        // Backwards: the last one met before coming round to the grid again.
        if (forward)
            break;
    }
    return found;
}

// Tab past the last cell that takes the focus, or Shift+Tab before the first: the focus
// goes to the next (previous) control. The cell's editor loses it and runs the cell's
// exit checks as it does for any other control; a refused cell takes the focus back.
void LeaveByTab(QarnGrid& grid, bool forward)
{
    QWidget* next = ControlOutside(&grid, forward);
    if (!next)
        return;
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    grid.DoGridExit();
}

} // namespace XGridKeysUnit

// Focus and cell selection ------------------------------------------------------------------

bool QarnGrid::AmIFocussed() const
{
    const QWidget* focused = QApplication::focusWidget();
    return focused && (focused == this || isAncestorOf(focused));
}

void QarnGrid::GridSetFocus()
{
    if (!AmIFocussed())
        setFocus(Qt::OtherFocusReason);
}

bool QarnGrid::IsColFocussable(int column) const
{
    const TGridColumn* item = Columns(column);
    if (!item || !item->Visible() || item->Width() <= 0 || !item->TabStop())
        return false;
    if (FVisionImpairedMode)
        return true;
    return !item->ReadOnly() && !ColCalculated(column);
}

bool QarnGrid::SelectCell(int column, int row)
{
    if ((column == Col() && row == Row()) || column >= GetColCount() || row > fRowCount || column < 0 || row < 1)
        return false;
    XGridKeysUnit::TFlag selecting(FIsInSelectCellEvent);
    fLeavingCol = Col();
    fLeavingRow = Row();
    SetCurrentCell(column, row - 1);
    return true;
}

void QarnGrid::FocusCell(int column, int row)
{
    if (!Columns(column) || row < 1 || row > fRowCount)
        return;
    SetCurrentCell(column, row - 1);
    PlaceEditors();
    FocusCurrentEditor(Qt::OtherFocusReason);
}

void QarnGrid::FocusCellWithShowEditor(int column, int platformRow)
{
    TGridColumn* item = Columns(column);
    if (!item || platformRow < 0 || platformRow >= fRowCount)
        return;
    PlaceEditors();
    UpdateCanSelect();
    QWidget* editor = item->CellControlIfCreated();
    // Without an editor on that row (a read-only column outside the vision-impaired
    // mode) the grid keeps the focus.
    if (!editor || !editor->isVisible() || item->EditorRow() != platformRow)
        return;
    editor->setFocus(Qt::OtherFocusReason);
}

void QarnGrid::InitialFocus()
{
    if (fRowCount == 0 || GetColCount() == 0) {
        if (!hasFocus())
            setFocus(Qt::OtherFocusReason);
        return;
    }
    if (FIsInDialogKeyEvent || FIsInMouseEvent || FIsInCanSelectEvent || FIsInSelectCellEvent || FIsInCellExitEvent)
        return;
    const int start = Col() < 1 ? fFixedCols : Col();
    int column = GetColCount() - 1;
    for (int c = std::max(start, 0); c < GetColCount(); ++c) {
        const TGridColumn* item = Columns(c);
        if (!item->Visible() || item->Width() <= 0)
            continue;
        if (!FVisionImpairedMode && ColCalculated(c))
            continue;
        column = c;
        break;
    }
    SetCurrentCell(column, std::max(Selected(), 0));
    FocusCellWithShowEditor(column, Selected());
}

void QarnGrid::DoGridExit()
{
    // The focused look goes from every cell the focus has left.
    for (TGridColumn* column : fColumns) {
        QWidget* editor = column->CellControlIfCreated();
        if (editor && !editor->hasFocus()) {
            SetControlColour(editor, QPalette::Base, MorvikColours::Normal);
            editor->update();
        }
    }
    viewport()->update();
}

void QarnGrid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    // The window names the grid as focused once this returns; the cell (or its editor)
    // that has the focus is told after that.
    if (QAccessible::isActive())
        QMetaObject::invokeMethod(this, &QarnGrid::AnnounceCurrentCell, Qt::QueuedConnection);
    // A click picks its own cell; a move between cells passes through the grid; the
    // focus on its way back to another control only passes through.
    const Qt::FocusReason reason = event->reason();
    if (fMovingCell || fInEntry || reason == Qt::MouseFocusReason || reason == Qt::PopupFocusReason ||
        TFocusKeeper::IsPassingThrough(this))
        return;
    XGridKeysUnit::TFlag entry(fInEntry);
    InitialFocus();
}

void QarnGrid::FocusChanged(QWidget* previous, QWidget* now)
{
    if (!now)
        return;
    if (now == this) {
        // On its way to a cell: the cell is entered from where the focus came.
        fFocusCameFrom = previous;
        return;
    }
    if (!ColumnOfEditor(now))
        return;
    QWidget* from = previous == this ? fFocusCameFrom.data() : previous;
    fFocusCameFrom = nullptr;
    if (FVisionImpairedMode)
        fVINotifyGridEntry = !XGridKeysUnit::IsGridPart(from) || from == now;
}

// Cell entry and exit ---------------------------------------------------------------------

TGridColumn* QarnGrid::ColumnOfEditor(const QObject* editor) const
{
    if (!editor || !editor->isWidgetType())
        return nullptr;
    const auto* widget = static_cast<const QWidget*>(editor);
    for (TGridColumn* column : fColumns) {
        const QWidget* cell = column->CellControlIfCreated();
        if (cell && (cell == widget || cell->isAncestorOf(widget)))
            return column;
    }
    return nullptr;
}

void QarnGrid::HookCellEditor(TGridColumn* column)
{
    QWidget* editor = column ? column->CellControlIfCreated() : nullptr;
    if (!editor)
        return;
    if (auto* events = dynamic_cast<TGridCellEvents*>(editor)) {
        const QPointer<QarnGrid> grid(this);
        events->OnKeyDown = [grid](QObject* sender, int& key, QChar& keyChar, Qt::KeyboardModifiers shift) {
            if (grid)
                grid->DoXGridCellKeyDown(sender, key, keyChar, shift);
        };
        // A check cell keeps its key release to itself.
        if (!dynamic_cast<TTaxCheckColumn*>(column)) {
            events->OnKeyUp = [grid](QObject* sender, int& key, QChar& keyChar, Qt::KeyboardModifiers shift) {
                if (grid)
                    grid->DoXGridCellKeyUp(sender, key, keyChar, shift);
            };
        }
    }
    // The dialog-key stage and the clicks on cells that are not the current one.
    editor->installEventFilter(this);
    for (QWidget* part : editor->findChildren<QWidget*>())
        part->installEventFilter(this);
}

void QarnGrid::DoXGridCellEnter(QObject* sender)
{
    TGridColumn* column = ColumnOfEditor(sender);
    if (!column)
        return;
    auto* editor = qobject_cast<QWidget*>(sender);
    // Back after a refused exit: the cell was never left.
    if (TFocusKeeper::IsReturning(editor))
        return;
    if (column->Index() != Col() || column->EditorRow() != Selected())
        return;
    column->DoEnter(editor);
    // The focus handed back by a control disabled under it returns to the cell it left: the
    // cell is set up as entered, but the screen hears no entry (its rules for an entered
    // cell must not decide how the page is left).
    const bool handedBack = fFocusLeftTo && !fFocusLeftTo->isEnabled() && fFocusLeftCol == Col()
                            && fFocusLeftRow == Row();
    fFocusLeftTo = nullptr;
    if (handedBack) {
        const auto onEnter = std::exchange(OnEnterCell, nullptr);
        DoCellEnter(Col(), Row());
        OnEnterCell = onEnter;
        return;
    }
    try {
        DoCellEnter(Col(), Row());
    } catch (const EAbort&) {
    }
}

void QarnGrid::DoXGridCellTextExit(QObject* sender)
{
    TGridColumn* column = ColumnOfEditor(sender);
    if (!column)
        return;
    // Only the editor of the current cell leaves it.
    if (column->Index() != Col() || column->EditorRow() != Selected())
        return;
    fFocusLeftTo = QApplication::focusWidget();
    fFocusLeftCol = Col();
    fFocusLeftRow = Row();
    TFocusKeeper::TExitScope scope;
    column->DoTextExit(qobject_cast<QWidget*>(sender));
    // A grid hidden with its page cannot take the focus back: the page is being left, and
    // the way off it has run the cell's exit check already (MayLeavePage).
    if (!isVisible())
        return;
    if (fExitChecked) {
        DoCellExit(Col(), Row());
        return;
    }
    // The focus went to the grid itself, which hands it back to the current cell.
    if (QApplication::focusWidget() == this)
        return;
    try {
        if (DoCanCellExit(Col(), Row(), false))
            DoCellExit(Col(), Row());
    } catch (const EAbort&) {
        // The cell has the focus back (or it is on its way).
    }
}

void QarnGrid::DoXGridCellClick(QObject*)
{
    RepaintTotals();
}

void QarnGrid::DoXGridCellTextChanged(QObject* sender)
{
    TGridColumn* column = ColumnOfEditor(sender);
    if (!column || column->LoadingEditor())
        return;
    column->DoTextChanged(qobject_cast<QWidget*>(sender));
    // The entry is checked before the page is left, whatever kind of cell holds it.
    if (column->Index() == Col() && column->EditorRow() == Selected())
        MarkCellEdited();
}

void QarnGrid::DoCellEnter(int column, int row)
{
    fCellTextOnEntry = GetCell(Col(), Row());
    fCellEdited = false;
    fRefusedCol = fRefusedRow = -1;
    // The editor shows the plain value while the user types.
    if (auto* stringColumn = dynamic_cast<TTaxStringColumn*>(Columns(Col()))) {
        const QString plain = stringColumn->UnFormatStrText(fCellTextOnEntry);
        if (plain != fCellTextOnEntry)
            SetCell(Col(), Row(), plain);
    }
    if (OnEnterCell)
        OnEnterCell(this, column, row);
}

void QarnGrid::DoCellExit(int column, int row)
{
    XGridKeysUnit::TFlag exiting(FIsInCellExitEvent);
    fRefusedCol = fRefusedRow = -1;
    if (OnExitCell)
        OnExitCell(this, column, row);
    fLeavingCol = column;
    fLeavingRow = row;
    viewport()->update();
}

// Exit and selection checks -----------------------------------------------------------------

bool QarnGrid::DoCanCellExit(int column, int row, bool testOnly)
{
    bool valid = true;
    if (fNoReentrantFlag)
        return valid;
    XGridKeysUnit::TFlag checking(fNoReentrantFlag);

    TGridColumn* item = Columns(column);
    // What the editor holds and has not handed over yet is checked too.
    if (column == Col() && row == Row() && item) {
        if (QWidget* editor = CurrentEditor())
            item->DoTextExit(editor);
    }
    if (row > 0) {
        auto* stringColumn = dynamic_cast<TTaxStringColumn*>(item);
        if (stringColumn && !stringColumn->Calculated() && !stringColumn->ReadOnly()) {
            const QString text = stringColumn->FormatAndValidate(GetCell(column, row), valid,
                                                                 fTaxGridTotals != nullptr, GetColumnSum(column));
            SetCell(column, row, text);
        } else if (auto* pickList = dynamic_cast<TTaxPickListColumn*>(item)) {
            SetCell(column, row, pickList->ClearInvalidCellValue(GetCell(column, row)));
        }
    }

    int newColumn = column;
    int newRow = row;
    if (valid && OnCanExitCell)
        OnCanExitCell(this, column, row, newColumn, newRow, valid);
    if (!testOnly && (!valid || newColumn != column || newRow != row)) {
        // A move to the cell the check names is no refusal.
        fExitRefused = !valid;
        Redirect(newColumn, newRow - 1);
        throw EAbort();
    }
    if (!testOnly) {
        fExitRefused = false;
        if (valid && column == Col() && row == Row())
            fCellEdited = false;
    }
    return valid;
}

bool QarnGrid::CellKeptFocusFrom(const QWidget* control)
{
    if (!TFocusKeeper::FocusKeptFrom(control))
        return false;
    const QWidget* keeper = TFocusKeeper::Returning();
    for (const QWidget* w = keeper ? keeper : QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (const auto* grid = qobject_cast<const QarnGrid*>(w))
            return grid->fExitRefused;
    }
    return false;
}

bool QarnGrid::MayLeavePage(bool silently)
{
    if (!isVisible() || fRowCount < 1 || !Columns(Col()) || Row() < 1)
        return true;
    QWidget* editor = CurrentEditor();
    // The focus is on its way back to a cell of this grid that refused: the user has
    // just been told why.
    if (fExitRefused && (TFocusKeeper::IsReturning(editor) || TFocusKeeper::IsReturning(this)))
        return false;
    // A cell left by the focus has had its exit check; one not typed into needs none.
    if (!AmIFocussed() || !fCellEdited)
        return true;
    // The text the user is typing into: the cell's own edit or a list's.
    QLineEdit* typing = qobject_cast<QLineEdit*>(editor);
    if (auto* list = qobject_cast<QComboBox*>(editor))
        typing = list->lineEdit();
    const QString typed = typing ? typing->text() : QString();
    const int caret = typing ? typing->cursorPosition() : 0;
    const int selectionStart = typing ? typing->selectionStart() : -1;
    const int selectionLength = typing ? int(typing->selectionLength()) : 0;
    bool valid = true;
    try {
        valid = DoCanCellExit(Col(), Row(), true);
    } catch (const EAbort&) {
        valid = false;
    }
    if (silently) {
        // The cell is left as Tab leaves it (its screen's exit works out what follows
        // from it) and goes on being edited.
        if (valid)
            LeaveCellForPage();
        if (typing && typing->text() != typed) {
            // Put back as the user left it: no entry of the user's.
            const QSignalBlocker quiet(typing);
            typing->setText(typed);
            if (selectionStart >= 0 && selectionLength > 0)
                typing->setSelection(selectionStart, selectionLength);
            else
                typing->setCursorPosition(caret);
        }
        return valid;
    }
    // Only a refusal keeps the page; the cell it names is the one being edited.
    if (!valid) {
        Redirect(Col(), Row() - 1);
        return false;
    }
    fCellEdited = false;
    LeaveCellForPage();
    return true;
}

void QarnGrid::LeaveCellForPage()
{
    try {
        DoCellExit(Col(), Row());
    } catch (const EAbort&) {
    }
}

void QarnGrid::MarkCellEdited()
{
    fCellEdited = true;
}

bool QarnGrid::CanExitCurrentCell()
{
    try {
        return DoCanCellExit(Col(), Row(), true);
    } catch (...) {
        return true;
    }
}

void QarnGrid::Redirect(int column, int platformRow)
{
    if (Columns(column) && platformRow >= 0 && platformRow < fRowCount)
        SetCurrentCell(column, platformRow);
    PlaceEditors();
    UpdateCanSelect();
    QWidget* target = CurrentEditor();
    if (!target)
        target = this;
    if (AmIFocussed())
        target->setFocus(Qt::OtherFocusReason);
    else
        // The focus has gone to another control already: it comes back.
        TFocusKeeper::KeepFocus(target);
    DoXGridCellClick(target);
    MouseEventClear();
}

bool QarnGrid::DoCanSelectCell(int column, int platformRow, int& destColumn, int& destPlatformRow)
{
    XGridKeysUnit::TFlag selecting(FIsInCanSelectEvent);
    if (!OnCanSelectCell)
        return true;
    const int wantedColumn = destColumn;
    const int wantedRow = destPlatformRow;
    const bool allowed = OnCanSelectCell(this, column, platformRow, destColumn, destPlatformRow);
    if (!allowed && (destColumn != wantedColumn || destPlatformRow != wantedRow) && Columns(destColumn) &&
        destPlatformRow >= 0 && destPlatformRow < fRowCount)
        SetCurrentCell(destColumn, destPlatformRow);
    return allowed;
}

void QarnGrid::DoAfterCellChange(TEventType eventType, int column, int platformRow)
{
    if (OnAfterCellChange)
        OnAfterCellChange(eventType, column, platformRow);
    if (eventType != etDialogKey || !Columns(Col()))
        return;
    // The current column's left edge comes into view.
    const int left = columnViewportPosition(Col());
    if (left < 0 && horizontalScrollBar())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + left);
}

bool QarnGrid::MoveCell(int column, int platformRow)
{
    if (!Columns(column) || platformRow < 0 || platformRow >= fRowCount)
        return false;
    if (column == Col() && platformRow == Selected())
        return true;
    if (OnSelectCell) {
        bool canSelect = true;
        OnSelectCell(this, column, platformRow, canSelect);
        if (!canSelect)
            return false;
    }
    if (AmIFocussed() && currentIndex().isValid()) {
        try {
            DoCanCellExit(Col(), Row(), false);
        } catch (const EAbort&) {
            return false;
        }
        // The editor's exit now only reports the cell left.
        fExitChecked = true;
        LeaveEditor();
        fExitChecked = false;
    }
    SetCurrentCell(column, platformRow);
    return true;
}

// Dialog keys -------------------------------------------------------------------------------

void QarnGrid::SetLeaveHook(TLeaveHook hook)
{
    XGridKeysUnit::LeaveHook() = std::move(hook);
}

bool QarnGrid::DialogKey(int key, Qt::KeyboardModifiers shift)
{
    using namespace XGridKeysUnit;
    const bool tab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
    const bool backTab = IsBackTab(key, shift);
    if (!tab && key != Qt::Key_Up && key != Qt::Key_Down)
        return false;
    const int column = Col();
    const int row = Selected();
    if (!AmIFocussed() || column < 0 || row < 0 || (key == Qt::Key_Up && row == 0))
        return false;
    TFlag dialogKey(FIsInDialogKeyEvent);
    const int last = GetColCount() - 1;

    // Where the platform would go.
    int destColumn = column;
    int destRow = row;
    if (tab && !backTab) {
        destColumn = column < last ? column + 1 : 0;
        destRow = column < last ? row : row + 1;
    } else if (backTab) {
        destColumn = column > 0 ? column - 1 : last;
        destRow = column > 0 ? row : row - 1;
    } else {
        destRow = key == Qt::Key_Up ? row - 1 : row + 1;
    }
    if (OnBeforeCellChange)
        OnBeforeCellChange(etDialogKey, destColumn, destRow);

    // Tab goes to the next column that takes the focus, over the rows but not past the
    // first or last row.
    bool found = false;
    if (tab && !backTab) {
        for (int c = column + 1; c <= last && !found; ++c) {
            if (IsColFocussable(c)) {
                destColumn = c;
                destRow = row;
                found = true;
            }
        }
        for (int c = 0; c <= column && !found; ++c) {
            if (IsColFocussable(c)) {
                destColumn = c;
                destRow = row + 1;
                found = destRow < fRowCount;
                break;
            }
        }
    } else if (backTab) {
        for (int c = column - 1; c >= 0 && !found; --c) {
            if (IsColFocussable(c)) {
                destColumn = c;
                destRow = row;
                found = true;
            }
        }
        for (int c = last; c >= 0 && !found; --c) {
            if (IsColFocussable(c)) {
                destColumn = c;
                destRow = row - 1;
                found = destRow >= 0;
                break;
            }
        }
    }
    if (destColumn > last)
        destColumn = 0;
    if (tab && !found) {
        // Past the last cell that takes the focus (before the first with Shift+Tab) the
        // user leaves the table.
        LeaveByTab(*this, !backTab);
        return true;
    }

    // The screen's selection check; a refusal cancels the key.
    if (!tab || found) {
        int checkColumn = destColumn;
        int checkRow = destRow;
        if (!DoCanSelectCell(column, row, checkColumn, checkRow))
            return true;
    }
    if (found)
        MoveCell(destColumn, destRow);
    DoAfterCellChange(etDialogKey, Col(), Selected());
    // Tab is used up here; the arrows go on to the cell's key handling, which moves.
    return tab;
}

bool QarnGrid::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        const QWidget* focused = QApplication::focusWidget();
        const bool ours = watched == focused && (watched == this || ColumnOfEditor(watched));
        if (const int leave = XGridKeysUnit::LeaveDirection(keyEvent); ours && leave != 0) {
            keyEvent->accept();
            if (const TLeaveHook hook = XGridKeysUnit::LeaveHook())
                hook(leave > 0);
            return true;
        }
        if (ours && XGridKeysUnit::IsDialogKey(keyEvent) && DialogKey(keyEvent->key(), MorvikKeys::ShiftState(keyEvent))) {
            keyEvent->accept();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        TGridColumn* column = watched != this ? ColumnOfEditor(watched) : nullptr;
        if (!column)
            break;
        QWidget* editor = column->CellControlIfCreated();
        if (column->Index() != Col() || column->EditorRow() != Selected()) {
            // A click on the editor of another cell (vision-impaired mode shows them all):
            // the grid moves there first.
            if (!MouseDownAt(column->Index(), column->EditorRow()))
                return true;
        }
        // A read-only tick box or list is focused but not changed by the click.
        if (column->ReadOnly() && !qobject_cast<QLineEdit*>(editor)) {
            editor->setFocus(Qt::MouseFocusReason);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QTableView::eventFilter(watched, event);
}

// Cell keys -------------------------------------------------------------------------------

void QarnGrid::ApplyMustSupplyCol1(int& key, QChar& keyChar) const
{
    if (!fMustSupplyCol1 || Col() <= 0 || !Trim(GetCell(0, Row())).isEmpty())
        return;
    const ushort code = keyChar.unicode();
    if (code >= 32 && code <= 126)
        XGridKeysUnit::Discard(key, keyChar);
}

void QarnGrid::FromControlKeyDown(QObject* sender, int& key, QChar& keyChar, Qt::KeyboardModifiers shift)
{
    fLeavingCol = Col();
    fLeavingRow = Row();
    ApplyMustSupplyCol1(key, keyChar);
    XGridKeysUnit::RunPageKeyHooks(*this, sender, key, keyChar, shift);
    if (key == Qt::Key_Down && !(shift & Qt::AltModifier) && Selected() == fRowCount - 1 && FRowAutoInc)
        InsertRow(fRowCount);
}

void QarnGrid::RefuseEntry(const QString& message)
{
    if (message.isEmpty())
        throw EAbort();
    // Characters typed on into the cell that has just said why are one refusal.
    if (fKeyIsTyping && fRefusedCol == Col() && fRefusedRow == Row()) {
        QApplication::beep();
        throw EAbort();
    }
    fRefusedCol = fKeyIsTyping ? Col() : -1;
    fRefusedRow = fKeyIsTyping ? Row() : -1;
    qarnShowMessage(message);
    throw EAbort();
}

void QarnGrid::DoXGridCellKeyDown(QObject* sender, int& key, QChar& keyChar, Qt::KeyboardModifiers shift)
{
    using namespace XGridKeysUnit;
    shift &= ~Qt::KeypadModifier;
    fKeyIsTyping = keyChar.unicode() >= 32 && keyChar.unicode() != 127;
    try {
        // A read-only cell takes no typing.
        const TGridColumn* current = Columns(Col());
        if (!IsNavigationKey(key) && current && current->ReadOnly())
            Discard(key, keyChar);
        FromControlKeyDown(sender, key, keyChar, shift);

        // The column's own key handling.
        const int platformRow = Selected();
        TGridColumn* column = Columns(Col());
        if (auto* stringColumn = dynamic_cast<TTaxStringColumn*>(column)) {
            stringColumn->DoStringCellKeyDown(sender, key, keyChar, shift, platformRow);
        } else if (auto* checkColumn = dynamic_cast<TTaxCheckColumn*>(column)) {
            checkColumn->DoCheckBoxCellKeyDown(sender, key, keyChar, shift, platformRow);
        } else if (auto* pickList = dynamic_cast<TTaxPickListColumn*>(column)) {
            pickList->DoTaxPickListCellKeyDown(sender, key, keyChar, shift, platformRow);
            if (FVisionImpairedMode)
                fVINotifyGridEntry = false;
        }

        {
            TFlag entry(fInEntry);
            // The arrows move the current row; the editor has nothing to do with them.
            if ((key == Qt::Key_Up || key == Qt::Key_Down) && !(shift & Qt::AltModifier)) {
                if (!(key == Qt::Key_Up && Selected() <= 0))
                    MoveCell(Col(), key == Qt::Key_Up ? Selected() - 1 : Selected() + 1);
                Discard(key, keyChar);
            }
            if (FVisionImpairedMode) {
                if (CurColRealReadOnly() && !IsNavigationKey(key))
                    Discard(key, keyChar);
                if (sender == this)
                    InitialFocus();
                if (QWidget* focused = QApplication::focusWidget())
                    AnnounceFocus(focused);
            }
        }

        // Deleting and inserting rows belong to the key's release.
        if (shift == Qt::ControlModifier && (key == Qt::Key_Delete || key == Qt::Key_D))
            Discard(key, keyChar);
        // A key taken ends a run of refused ones.
        if (key != 0 && !IsNavigationKey(key))
            fRefusedCol = fRefusedRow = -1;
    } catch (const EAbort&) {
        Discard(key, keyChar);
    }
}

void QarnGrid::FromControlKeyUp(int key, Qt::KeyboardModifiers shift)
{
    if (!(shift & Qt::ControlModifier))
        return;
    if (key == Qt::Key_Insert || key == Qt::Key_I) {
        if (!CanExitCurrentCell() || FDisableInsert)
            return;
        InsertRow(Row() - 1);
    } else if (key == Qt::Key_Delete || key == Qt::Key_D) {
        if (FDisableDelete)
            return;
        if (FDoNotDelete) {
            qarnMessageDlg(QStringLiteral("Row deletion not allowed on this grid"), mtError, mbOK, false, false,
                           QarnCaption, 0);
            return;
        }
        if (qarnMessageDlg(QStringLiteral("Are you sure you want to delete this row?"), mtConfirmation, mbOKCancel,
                           false, false, QarnCaption, 0) == mrOk)
            DeleteRow(Row());
    }
}

void QarnGrid::DoXGridCellKeyUp(QObject* sender, int& key, QChar& keyChar, Qt::KeyboardModifiers shift)
{
    shift &= ~Qt::KeypadModifier;
    try {
        if (auto* stringColumn = dynamic_cast<TTaxStringColumn*>(Columns(Col())))
            stringColumn->DoStringCellKeyUp(sender, key, keyChar, shift, Selected());
        FromControlKeyUp(key, shift);
        if (OnKeyUp)
            OnKeyUp(sender, key, keyChar, shift);
    } catch (const EAbort&) {
    }
}

// The grid's own keys ------------------------------------------------------------------------

void QarnGrid::keyPressEvent(QKeyEvent* event)
{
    int key = event->key();
    QChar keyChar = MorvikKeys::TypedChar(event);
    const Qt::KeyboardModifiers shift = MorvikKeys::ShiftState(event);
    // Keys a cell editor passed on are only the view's moves.
    if (QApplication::focusWidget() == this) {
        fKeyIsTyping = keyChar.unicode() >= 32 && keyChar.unicode() != 127;
        if (FVisionImpairedMode) {
            if (!fInEntry)
                DoXGridCellKeyDown(this, key, keyChar, shift);
        } else {
            try {
                XGridKeysUnit::RunPageKeyHooks(*this, this, key, keyChar, shift);
            } catch (const EAbort&) {
                XGridKeysUnit::Discard(key, keyChar);
            }
            // Return ticks or unticks the box of a check column.
            auto* checkColumn = dynamic_cast<TTaxCheckColumn*>(Columns(Col()));
            if (checkColumn && MorvikKeys::IsEnter(key) && !checkColumn->ReadOnly() && Row() > 0) {
                const bool ticked = GetVarCell(Col(), Row()).AsBool();
                SetCell(Col(), Row(), ticked ? QStringLiteral("False") : QStringLiteral("True"));
                XGridKeysUnit::Discard(key, keyChar);
            }
        }
        if (key == 0 && keyChar.isNull()) {
            event->accept();
            return;
        }
    }
    // The view's own moves for the keys that the cell editors pass on.
    CursorAction action = MoveNext;
    bool moves = !(shift & (Qt::ControlModifier | Qt::AltModifier));
    switch (key) {
    case Qt::Key_Left: action = MoveLeft; break;
    case Qt::Key_Right: action = MoveRight; break;
    case Qt::Key_Up: action = MoveUp; break;
    case Qt::Key_Down: action = MoveDown; break;
    case Qt::Key_PageUp: action = MovePageUp; break;
    case Qt::Key_PageDown: action = MovePageDown; break;
    case Qt::Key_Home: action = MoveHome; break;
    case Qt::Key_End: action = MoveEnd; break;
    default: moves = false; break;
    }
    if (moves) {
        const QModelIndex target = moveCursor(action, event->modifiers());
        if (target.isValid())
            MoveCell(target.column(), target.row());
        event->accept();
        return;
    }
    event->ignore();
}

void QarnGrid::keyReleaseEvent(QKeyEvent* event)
{
    QTableView::keyReleaseEvent(event);
    if (OnKeyUp) {
        int key = event->key();
        QChar keyChar = MorvikKeys::TypedChar(event);
        try {
            OnKeyUp(this, key, keyChar, MorvikKeys::ShiftState(event));
        } catch (const EAbort&) {
        }
    }
}

// Mouse -------------------------------------------------------------------------------------

bool QarnGrid::MouseDownAt(int column, int platformRow)
{
    if (!Columns(column) || platformRow < 0 || platformRow >= fRowCount)
        return false;
    XGridKeysUnit::TFlag mouse(FIsInMouseEvent);
    if (OnBeforeCellChange)
        OnBeforeCellChange(etMouseDown, column, platformRow);
    if (column != Col() || platformRow != Selected()) {
        int destColumn = column;
        int destRow = platformRow;
        if (!DoCanSelectCell(Col(), Selected(), destColumn, destRow))
            return false;
        if (!MoveCell(column, platformRow))
            return false;
    }
    if (!EditorHasFocus()) {
        QWidget* editor = CurrentEditor();
        if (editor && editor->focusPolicy() != Qt::NoFocus)
            editor->setFocus(Qt::MouseFocusReason);
        else if (!hasFocus())
            setFocus(Qt::MouseFocusReason);
    }
    viewport()->update();
    DoAfterCellChange(etMouseDown, Col(), Selected());
    return true;
}

void QarnGrid::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    const QModelIndex target = indexAt(event->position().toPoint());
    const int column = target.isValid() ? target.column() : Col();
    const int platformRow = target.isValid() ? target.row() : Selected();
    MouseDownAt(column, platformRow);
}

void QarnGrid::mouseReleaseEvent(QMouseEvent* event)
{
    MouseEventClear();
    event->accept();
    if (OnMouseUp)
        OnMouseUp(this, event->button(), event->modifiers(), event->position());
}

void QarnGrid::MouseEventClear()
{
    setState(QAbstractItemView::NoState);
}

bool QarnGrid::MouseCoordYIsZero(double, double y)
{
    return y == 0;
}

void QarnGrid::contextMenuEvent(QContextMenuEvent* event)
{
    bool handled = false;
    if (OnContextPopup)
        OnContextPopup(this, event->pos(), handled);
    if (handled)
        event->accept();
    else
        QTableView::contextMenuEvent(event);
}
