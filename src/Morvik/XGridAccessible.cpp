// The grid as a screen reader meets it: a table whose first children are its column
// headers, then its cells row after row. Hidden columns hold the grid's own bookkeeping
// and are left out: the table's columns are the shown ones, in order. Only the current cell says it has the focus, and
// only while the grid itself holds it; a shown editor stands in for its cell, so the
// focused editor is the one focused object. Cells and headers are built when the reader
// asks for them and kept per place until the rows they stand on go.
#include "Morvik/XGrid.h"

#include "Morvik/AccessibleItemTable.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtGui/QAccessible>
#include <QtGui/QWindow>
#include <QtWidgets/QAccessibleWidget>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>

#include <algorithm>

namespace XGridAccessibleUnit {

// Where a cell or header stands among the table's children (column among the shown ones).
int ChildIndex(int row, int column, int columnCount)
{
    // Headings take the first columnCount places, so cells start one full row later. With 3 shown
    // columns heading 1 is child 1, and the cell at row 0, column 2 is (0 + 1) * 3 + 2 = 5.
    // TGridAccessible::child() undoes this sum by division and remainder, so the two must change
    // together.
    return row < 0 ? column : (row + 1) * columnCount + column;
}

int ShownCount(const QarnGrid* grid)
{
    // Counted afresh on each call, so hiding or showing a column renumbers the table's children at
    // once.
    int count = 0;
    for (int c = 0; c < grid->GetColCount(); ++c)
        count += grid->isColumnHidden(c) ? 0 : 1;
    return count;
}

// The table's column of a grid column; -1 when it is hidden.
int ShownColumn(const QarnGrid* grid, int gridColumn)
{
    // The range test comes first, so isColumnHidden() is asked only about columns the grid has.
    if (gridColumn < 0 || gridColumn >= grid->GetColCount() || grid->isColumnHidden(gridColumn))
        return -1;
    // The result is the number of shown columns to the left. With column 1 hidden, grid column 2
    // becomes table column 1.
    int shown = 0;
    for (int c = 0; c < gridColumn; ++c)
        shown += grid->isColumnHidden(c) ? 0 : 1;
    return shown;
}

// The grid column of a table's column; -1 past the shown ones.
int GridColumn(const QarnGrid* grid, int shownColumn)
{
    // The count goes down only on shown columns, because && skips the decrement for hidden ones.
    // With column 1 hidden, asking for 1 passes column 0 (1 becomes 0), skips column 1 and returns
    // 2. A negative request never enters the loop, so the -1 from ShownColumn() comes back as -1.
    for (int c = 0; c < grid->GetColCount() && shownColumn >= 0; ++c)
        if (!grid->isColumnHidden(c) && shownColumn-- == 0)
            return c;
    return -1;
}

// A grid without spoken text of its own is named by its caption label, else by the page
// (or window) it stands on.
QString GridName(const QarnGrid* grid)
{
    QString name = grid->accessibleName();
    if (name.isEmpty())
        name = BuddyCaption(grid);
    // The nearest ancestor that yields a non-empty line wins. A window's title counts only when
    // the window has no accessible name of its own, and a nameless window does not end the climb
    // if it has a parent.
    for (const QWidget* up = grid->parentWidget(); up && name.isEmpty(); up = up->parentWidget())
        name = AccessibleLine(up->isWindow() && up->accessibleName().isEmpty() ? up->windowTitle()
                                                                                : up->accessibleName());
    return name;
}

// A column heading or a cell of the grid; row -1 for the heading.
class TGridPartAccessible final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // The column kept here is the grid's own, not the table's, so a part still means the same
    // column after others are hidden or shown.
    TGridPartAccessible(QarnGrid* grid, int row, int column) : fGrid(grid), fRow(row), fColumn(column) {}

    int Row() const { return fRow; }
    int Column() const { return fColumn; }
    bool IsHeader() const { return fRow < 0; }

    bool isValid() const override
    {
        // A heading's row of -1 passes the row test even in an empty grid. Hidden columns also
        // pass: they are reported through the state, not as invalid.
        return fGrid && fColumn < fGrid->GetColCount() && fRow < fGrid->RowCount();
    }
    // There is no QObject behind a part. indexOfChild() relies on this to tell a part from an
    // editor standing in for its cell.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return fGrid ? fGrid->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return fGrid ? QAccessible::queryAccessibleInterface(fGrid.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        const TGridColumn* column = fGrid ? fGrid->Columns(fColumn) : nullptr;
        if (!column)
            return QString();
        if (IsHeader())
            return t == QAccessible::Name ? AccessibleLine(column->Header()).simplified() : QString();
        switch (t) {
        case QAccessible::Name:
            return column->CellAccessibleName(fRow + 1);
        case QAccessible::Value:
            // A check cell gives no value text; whether it is ticked is told by the checked flag
            // in state().
            return IsCheck() ? QString() : Value().toString();
        default:
            return QString();
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!fGrid)
            return QRect();
        if (IsHeader()) {
            const QHeaderView* header = fGrid->horizontalHeader();
            // The section position already takes sideways scrolling into account, so a heading
            // scrolled off to the left gets a negative x here.
            return AccessibleGlobalRect(header, QRect(header->sectionViewportPosition(fColumn), 0,
                                                      header->sectionSize(fColumn), header->height()));
        }
        return AccessibleGlobalRect(fGrid->viewport(), fGrid->visualRect(Index()));
    }

    QAccessible::Role role() const override
    {
        if (IsHeader())
            return QAccessible::ColumnHeader;
        // The role follows the type of the value held now, so the same part can change between
        // check box and cell as its data changes.
        return IsCheck() ? QAccessible::CheckBox : QAccessible::Cell;
    }

    QAccessible::State state() const override
    {
        QAccessible::State st;
        // This test has to stay ahead of the lines below, which use fGrid without looking at it
        // again.
        if (!isValid())
            return st;
        const QWidget* area = IsHeader() ? static_cast<QWidget*>(fGrid->horizontalHeader()) : fGrid->viewport();
        // A part scrolled wholly out of view counts as invisible too. Headings are measured
        // against the header and cells against the viewport, since each scrolls within its own
        // area.
        if (fGrid->horizontalHeader()->isSectionHidden(fColumn)
            || !rect().intersects(AccessibleGlobalRect(area, area->rect())))
            st.invisible = true;
        if (IsHeader())
            return st;
        st.focusable = fGrid->isEnabled();
        st.selectable = true;
        st.selected = fGrid->selectionModel() && fGrid->selectionModel()->isSelected(Index());
        // Both halves are needed: the current cell stays current when the focus leaves the grid,
        // and focusChild() takes its answer from this flag.
        st.focused = fGrid->hasFocus() && fGrid->currentIndex() == Index();
        st.readOnly = !fGrid->AllowEditing() || fGrid->ColReadOnly(fColumn);
        if (IsCheck()) {
            st.checkable = true;
            st.checked = Value().toBool();
        }
        return st;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters because the result is a void pointer: the table cell base lies at a
        // different address from the first base. Headings get null, so a reader does not treat
        // them as cells of some row.
        if (type == QAccessible::TableCellInterface && !IsHeader())
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    // The cell.
    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        QAccessibleInterface* table = parent();
        // Headings are the first children, so a table column number is also its heading's child
        // index. A hidden column gives -1, for which child() returns null, and the list stays
        // empty.
        QAccessibleInterface* header = table ? table->child(columnIndex()) : nullptr;
        return header ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>();
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return fGrid ? ShownColumn(fGrid, fColumn) : -1; }
    int rowIndex() const override { return fRow; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QModelIndex Index() const { return fGrid->model()->index(fRow, fColumn); }
    QVariant Value() const { return fGrid->GetValue(fColumn, fRow); }
    bool IsCheck() const { return Value().typeId() == QMetaType::Bool; }

    QPointer<QarnGrid> fGrid;
    int fRow;
    int fColumn;
};

// Speaks to the reader in table columns and child numbers, and keeps its parts by grid column.
// ShownColumn() and GridColumn() convert at that border, so a column number must be passed through
// one of them before it crosses. Parts are built in Part() and removed by Drop().
class TGridAccessible final : public TAccessibleItemTable {
public:
    explicit TGridAccessible(QarnGrid* grid) : TAccessibleItemTable(grid, QAccessible::Table) {}
    // Registered interfaces stay in Qt's registry until they are removed by id, so the table lets
    // go of its parts when it goes itself.
    ~TGridAccessible() override { Drop([](const TGridPartAccessible*) { return true; }); }

    QarnGrid* Grid() const { return static_cast<QarnGrid*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return GridName(Grid());
        if (t == QAccessible::Description)
            return Grid()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }

    QAccessibleInterface* focusChild() const override
    {
        const QModelIndex current = Grid()->currentIndex();
        if (!current.isValid())
            return nullptr;
        // A current cell in a hidden column turns into column -1, which cellAt() answers with
        // null. When an editor stands in, the state asked below is the editor's own.
        QAccessibleInterface* cell = cellAt(current.row(), ShownColumn(Grid(), current.column()));
        return cell && cell->state().focused ? cell : nullptr;
    }

    // The extra row is the headings: 4 rows and 3 shown columns make 15 children. With no rows the
    // headings remain; with no shown columns there are no children.
    int childCount() const override { return (Grid()->RowCount() + 1) * ShownCount(Grid()); }
    QAccessibleInterface* child(int index) const override
    {
        const int columns = ShownCount(Grid());
        if (index < 0 || columns == 0 || index >= childCount())
            return nullptr;
        // With 3 shown columns, index 7 gives row 7 / 3 - 1 = 1 and column 7 % 3 = 1, while index
        // 1 gives row -1, a heading.
        return Part(index / columns - 1, GridColumn(Grid(), index % columns));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        int row = -1;
        int column = -1;
        // An editor is a widget and is placed by the grid, which already returns a table column. A
        // part has no object and is looked up among the parts built so far, whose keys hold a grid
        // column that still needs converting.
        if (QObject* object = child->object()) {
            if (!object->isWidgetType() || !Grid()->AccessibleCellOf(static_cast<QWidget*>(object), row, column))
                return -1;
        } else {
            const auto found = std::find_if(fParts.cbegin(), fParts.cend(), [child](QAccessible::Id id) {
                return QAccessible::accessibleInterface(id) == child;
            });
            if (found == fParts.cend())
                return -1;
            // The upper half of a heading's key is 0xFFFFFFFF, which turns back into row -1 here.
            row = int(found.key() >> 32);
            column = ShownColumn(Grid(), int(found.key() & 0xFFFFFFFF));
        }
        return column < 0 ? -1 : ChildIndex(row, column, ShownCount(Grid()));
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The reader gives screen coordinates while indexAt() expects viewport ones. A point that
        // meets no cell is left to the widget's own lookup.
        const QPoint at = Grid()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex index = Grid()->indexAt(at);
        if (index.isValid())
            return cellAt(index.row(), ShownColumn(Grid(), index.column()));
        return QAccessibleWidget::childAt(x, y);
    }

    // The table.
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        const int gridColumn = GridColumn(Grid(), column);
        if (row < 0 || row >= Grid()->RowCount() || gridColumn < 0)
            return nullptr;
        return Part(row, gridColumn);
    }
    int selectedCellCount() const override { return int(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> cells;
        // Selected cells in hidden columns come back null from cellAt() and are skipped, so the
        // count above can be smaller than the selection model's.
        for (const QModelIndex& index : SelectedIndexes())
            if (QAccessibleInterface* cell = cellAt(index.row(), ShownColumn(Grid(), index.column())))
                cells << cell;
        return cells;
    }
    QString columnDescription(int column) const override
    {
        const TGridColumn* item = Grid()->Columns(GridColumn(Grid(), column));
        return item ? AccessibleLine(item->Header()).simplified() : QString();
    }
    int columnCount() const override { return ShownCount(Grid()); }
    int rowCount() const override { return Grid()->RowCount(); }

    void modelChange(QAccessibleTableModelChangeEvent* event) override
    {
        if (event->modelChangeType() == QAccessibleTableModelChangeEvent::ModelReset) {
            Drop([](const TGridPartAccessible*) { return true; });
            return;
        }
        // Parts stand for places: only those the rows or columns left behind go.
        Drop([](const TGridPartAccessible* part) { return !part->isValid(); });
    }

private:
    // Row 2, column 3 becomes 0x0000000200000003. Going through quint32 keeps a negative number
    // inside its own half; sign extension of a column would otherwise overwrite the row.
    static quint64 Key(int row, int column) { return (quint64(quint32(row)) << 32) | quint32(column); }

    QModelIndexList SelectedIndexes() const
    {
        return Grid()->selectionModel() ? Grid()->selectionModel()->selectedIndexes() : QModelIndexList();
    }

    // A shown editor stands for its cell; any other cell or heading is kept once built.
    QAccessibleInterface* Part(int row, int column) const
    {
        // The editor is looked for before the kept parts and on each call, so a cell turns into
        // its editor when that is shown and back into its part when it is hidden.
        if (row >= 0) {
            const TGridColumn* item = Grid()->Columns(column);
            QWidget* editor = item ? item->CellControlIfCreated() : nullptr;
            if (editor && editor->isVisible() && item->EditorRow() == row)
                return QAccessible::queryAccessibleInterface(editor);
        }
        const quint64 key = Key(row, column);
        if (const auto found = fParts.constFind(key); found != fParts.cend()) {
            // The id may no longer lead to an interface. In that case a new part is built below
            // and its id replaces the old entry.
            if (QAccessibleInterface* kept = QAccessible::accessibleInterface(found.value()))
                return kept;
        }
        auto* part = new TGridPartAccessible(Grid(), row, column);
        // Registering hands the part to Qt's registry, which owns it from then on. Only the id is
        // kept here, so a part removed elsewhere leaves no dangling pointer.
        fParts.insert(key, QAccessible::registerAccessibleInterface(part));
        return part;
    }

    template <class TPredicate>
    void Drop(TPredicate dropIt)
    {
        DropAccessibleParts<const TGridPartAccessible>(fParts, dropIt);
    }

    // Mutable because child() and cellAt() are const in Qt's interface, yet build parts on demand.
    mutable QHash<quint64, QAccessible::Id> fParts;
};

} // namespace XGridAccessibleUnit

QAccessibleInterface* QarnGrid::NewAccessibleInterface()
{
    return new XGridAccessibleUnit::TGridAccessible(this);
}

// Finds the cell an editor stands in for. The row returned is the grid's and the column is the
// table's, ready for ChildIndex(). Use them only when the result is true: for a hidden column the
// row is already written and the column is -1.
bool QarnGrid::AccessibleCellOf(const QWidget* part, int& row, int& column) const
{
    if (!part)
        return false;
    for (int c = 0; c < GetColCount(); ++c) {
        const TGridColumn* item = fColumns[size_t(c)];
        if (item->CellControlIfCreated() == part) {
            // An editor that is hidden or whose row lies outside the grid stands for no cell,
            // matching the visibility and row test in Part().
            if (!part->isVisible() || item->EditorRow() < 0 || item->EditorRow() >= fRowCount)
                return false;
            row = item->EditorRow();
            column = XGridAccessibleUnit::ShownColumn(this, c);
            return column >= 0;
        }
    }
    return false;
}

void QarnGrid::AnnounceCurrentCell()
{
    // Without an active accessibility client there is nobody to tell, so the column counting below
    // is spared.
    if (!QAccessible::isActive())
        return;
    if (hasFocus()) {
        const QModelIndex current = currentIndex();
        if (!current.isValid())
            return;
        const int column = XGridAccessibleUnit::ShownColumn(this, current.column());
        if (column < 0)
            return;
        QAccessibleEvent event(this, QAccessible::Focus);
        // The event names the grid and a child number, which is resolved through child(). With 3
        // shown columns, row 2, column 1 is sent as (2 + 1) * 3 + 1 = 10.
        event.setChild(XGridAccessibleUnit::ChildIndex(current.row(), column, XGridAccessibleUnit::ShownCount(this)));
        QAccessible::updateAccessibility(&event);
    } else if (EditorHasFocus()) {
        // With the focus inside an editor the focused widget itself is announced, since the cell's
        // own part is not what the table returns then.
        AnnounceFocus(QApplication::focusWidget());
    }
}
