// The tree's children for a reader are, as Qt numbers them in its focus events, a row of
// column headings and then each shown row's cells, top to bottom. Cells and headings are
// built when the reader asks and kept per place.
#include "Morvik/QarnTree.h"

#include "Morvik/AccessibleItemTable.h"

#include <QtCore/QHash>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QPointer>
#include <QtGui/QWindow>
#include <QtWidgets/QAccessibleWidget>
#include <QtWidgets/QHeaderView>

#include <algorithm>

namespace QarnTreeUnit {

int ColumnCount(const QTreeView* tree)
{
    // A tree without a model has no columns, so child, childCount and isValid need no model check
    // of their own for headings.
    return tree->model() ? tree->model()->columnCount(tree->rootIndex()) : 0;
}

// The shown rows, top to bottom, in the first column.
QModelIndexList ShownRows(const QTreeView* tree)
{
    QModelIndexList rows;
    const QAbstractItemModel* model = tree->model();
    if (!model)
        return rows;
    int first = 0;
    // The walk needs a shown row to start from, as indexBelow gives only the rows after it. If all
    // top rows are hidden or there are none, first ends at the row count, index() is invalid and
    // the list stays empty.
    while (first < model->rowCount(tree->rootIndex()) && tree->isRowHidden(first, tree->rootIndex()))
        ++first;
    for (QModelIndex at = model->index(first, 0, tree->rootIndex()); at.isValid(); at = tree->indexBelow(at))
        rows << at;
    return rows;
}

// A column heading (an invalid index) or a cell of the tree.
class TTreePartAccessible final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // A heading is made with an invalid index and then marked by MarkHeader; until then it would
    // count as an invalid cell.
    TTreePartAccessible(QTreeView* tree, const QModelIndex& index, int column)
        : fTree(tree), fIndex(index), fColumn(column)
    {
    }

    bool IsHeader() const { return fIsHeader; }
    QModelIndex Index() const { return fIndex; }
    int ColumnOf() const { return fColumn; }
    void MarkHeader() { fIsHeader = true; }

    bool isValid() const override
    {
        // A cell lives as long as its persistent index, which follows the row when others are
        // inserted or removed and turns invalid when its own row goes. A heading lives as long as
        // its column number exists.
        return fTree && fTree->model() && (fIsHeader ? fColumn < ColumnCount(fTree) : fIndex.isValid());
    }
    // A part has no QObject behind it, so it is known to Qt only by the id it gets when Kept
    // registers it.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return fTree ? fTree->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return fTree ? QAccessible::queryAccessibleInterface(fTree.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return QString();
        if (fIsHeader)
            return AccessibleLine(fTree->model()->headerData(fColumn, Qt::Horizontal).toString());
        // A text the model gives for accessibility goes before the displayed one.
        const QString spoken = fIndex.data(Qt::AccessibleTextRole).toString();
        return AccessibleLine(spoken.isEmpty() ? fIndex.data(Qt::DisplayRole).toString() : spoken);
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        if (fIsHeader) {
            const QHeaderView* header = fTree->header();
            // Section positions are relative to the header's viewport and include the horizontal
            // scrolling, so the rectangle follows the heading as the tree scrolls.
            return AccessibleGlobalRect(header, QRect(header->sectionViewportPosition(fColumn), 0,
                                                      header->sectionSize(fColumn), header->height()));
        }
        return AccessibleGlobalRect(fTree->viewport(), fTree->visualRect(fIndex));
    }

    QAccessible::Role role() const override { return fIsHeader ? QAccessible::ColumnHeader : QAccessible::TreeItem; }

    QAccessible::State state() const override
    {
        QAccessible::State st;
        if (!isValid())
            return st;
        // Invisible means a hidden column or a rectangle wholly outside the area that shows it:
        // the header for a heading, the viewport for a cell. Both rectangles are in screen
        // coordinates, so they can be compared.
        const QWidget* area = fIsHeader ? static_cast<QWidget*>(fTree->header()) : fTree->viewport();
        if (fTree->header()->isSectionHidden(fColumn) || !rect().intersects(AccessibleGlobalRect(area, area->rect())))
            st.invisible = true;
        if (fIsHeader)
            return st;
        st.focusable = fTree->isEnabled();
        st.selectable = true;
        st.selected = fTree->selectionModel() && fTree->selectionModel()->isSelected(fIndex);
        // Only while the tree holds the focus: the current cell of a tree left behind is
        // not where the user is.
        st.focused = fTree->hasFocus() && fTree->currentIndex() == QModelIndex(fIndex);
        // and is read out even while it lies outside the shown part.
        if (st.focused)
            st.invisible = false;
        // Only the first column's cell carries the expand state, so a row of several cells reports
        // it once.
        if (fColumn == 0 && fTree->model()->hasChildren(fIndex)) {
            st.expandable = true;
            st.expanded = fTree->isExpanded(fIndex);
            st.collapsed = !st.expanded;
        }
        return st;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast to the cell interface is needed before the pointer becomes void*: with two base
        // classes the address may differ from this. Headings offer no cell interface.
        if (type == QAccessible::TableCellInterface && !fIsHeader)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    // The cell.
    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        QAccessibleInterface* tree = parent();
        // The tree's first children are the headings, so the column number is also the heading's
        // child index.
        QAccessibleInterface* header = tree ? tree->child(fColumn) : nullptr;
        return header ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>();
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return fColumn; }
    int rowIndex() const override
    {
        // Rows are listed by their first column, so the cell's index is moved there before the
        // search. A cell under a collapsed parent is valid but not in the list, which gives -1.
        // Each call walks all shown rows.
        return fTree && isValid() ? int(ShownRows(fTree).indexOf(QModelIndex(fIndex).siblingAtColumn(0))) : -1;
    }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<QTreeView> fTree;
    QPersistentModelIndex fIndex;
    int fColumn;
    bool fIsHeader = false;
};

class TTreeAccessible final : public TAccessibleItemTable {
public:
    explicit TTreeAccessible(QTreeView* tree) : TAccessibleItemTable(tree, QAccessible::Tree) {}
    // The parts are registered with Qt by id and would outlast this object if they were not
    // dropped here.
    ~TTreeAccessible() override { Drop(true); }

    QTreeView* Tree() const { return static_cast<QTreeView*>(widget()); }

    QAccessibleInterface* focusChild() const override
    {
        const QModelIndex current = Tree()->currentIndex();
        if (!current.isValid() || !Tree()->hasFocus())
            return nullptr;
        return Cell(current);
    }

    // The one extra row is the headings. It is counted even when no row is shown.
    int childCount() const override { return (int(ShownRows(Tree()).size()) + 1) * ColumnCount(Tree()); }
    QAccessibleInterface* child(int index) const override
    {
        const int columns = ColumnCount(Tree());
        if (index < 0 || columns == 0)
            return nullptr;
        if (index < columns)
            return Header(index);
        // With 3 columns, children 0 to 2 are headings; child 7 gives row 7 / 3 - 1 = 1 and column
        // 7 % 3 = 1. indexOfChild reverses this: (1 + 1) * 3 + 1 = 7.
        return cellAt(index / columns - 1, index % columns);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // The pointer is compared with our own parts before it is cast, since a reader may ask
        // about an interface that is not one of them.
        const auto found = std::find_if(fParts.cbegin(), fParts.cend(), [child](QAccessible::Id id) {
            return QAccessible::accessibleInterface(id) == child;
        });
        // A null child can match an id whose interface is gone, so it is turned down here whatever
        // the search found.
        if (!child || found == fParts.cend())
            return -1;
        const auto* part = static_cast<const TTreePartAccessible*>(child);
        if (!part->isValid())
            return -1;
        if (part->IsHeader())
            return part->ColumnOf();
        const int row = part->rowIndex();
        return row < 0 ? -1 : (row + 1) * ColumnCount(Tree()) + part->ColumnOf();
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The reader gives screen coordinates, indexAt wants those of the viewport. A point on no
        // cell is left to the base class.
        const QModelIndex index = Tree()->indexAt(Tree()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? Cell(index) : QAccessibleWidget::childAt(x, y);
    }

    // The table.
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        const QModelIndexList rows = ShownRows(Tree());
        if (row < 0 || row >= rows.size() || column < 0 || column >= ColumnCount(Tree()))
            return nullptr;
        // Rows are counted among the shown ones, so the same row number names another cell after a
        // node is expanded or collapsed above it.
        return Cell(rows[row].siblingAtColumn(column));
    }
    int selectedCellCount() const override { return int(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> cells;
        // Goes by the selection model and not by the shown rows, so a selected cell under a
        // collapsed parent can be in the list with a row index of -1.
        if (Tree()->selectionModel())
            for (const QModelIndex& index : Tree()->selectionModel()->selectedIndexes())
                if (QAccessibleInterface* cell = Cell(index))
                    cells << cell;
        return cells;
    }
    QString columnDescription(int column) const override
    {
        QAccessibleInterface* header = Header(column);
        return header ? header->text(QAccessible::Name) : QString();
    }
    int columnCount() const override { return ColumnCount(Tree()); }
    int rowCount() const override { return int(ShownRows(Tree()).size()); }

    void modelChange(QAccessibleTableModelChangeEvent* event) override
    {
        // After a reset no old index holds, so every part goes. After other changes the parts that
        // are still valid stay.
        Drop(event->modelChangeType() == QAccessibleTableModelChangeEvent::ModelReset);
    }

private:
    static quint64 HeaderKey(int column) { return quint64(quint32(column)); }

    QAccessibleInterface* Header(int column) const
    {
        if (column < 0 || column >= ColumnCount(Tree()))
            return nullptr;
        return Kept(HeaderKey(column), QModelIndex(), column);
    }
    QAccessibleInterface* Cell(const QModelIndex& index) const
    {
        // An index of another model, such as one set before, would be meaningless to this tree.
        if (!index.isValid() || index.model() != Tree()->model())
            return nullptr;
        // A cell stands for its index: where the place now holds another, it is built anew.
        const quint64 key = (quint64(index.internalId()) * 1000003u) ^ (quint64(quint32(index.row())) << 20)
                            ^ quint64(quint32(index.column())) ^ (quint64(1) << 63);
        // The key only finds a place quickly; different cells may share one. Kept decides by
        // comparing the index and the column.
        return Kept(key, index, index.column());
    }
    QAccessibleInterface* Kept(quint64 key, const QModelIndex& index, int column) const
    {
        // The map holds ids instead of pointers, so a part deleted elsewhere is found as null and
        // not as a dangling address.
        if (const auto found = fParts.constFind(key); found != fParts.cend()) {
            auto* kept = static_cast<TTreePartAccessible*>(QAccessible::accessibleInterface(found.value()));
            // All the conditions must hold for reuse. The persistent index may have moved to
            // another row since the part was stored under this key, and then it no longer equals
            // the index asked for.
            if (kept && kept->isValid() && kept->Index() == index && kept->ColumnOf() == column)
                return kept;
            if (kept)
                QAccessible::deleteAccessibleInterface(found.value());
            // The stale entry goes together with its interface, and the code below fills the place
            // again.
            fParts.remove(key);
        }
        auto* part = new TTreePartAccessible(Tree(), index, column);
        if (!index.isValid())
            part->MarkHeader();
        // Registering gives the part to Qt's accessibility cache, which owns it from then on; it
        // is freed through deleteAccessibleInterface, not by delete.
        fParts.insert(key, QAccessible::registerAccessibleInterface(part));
        return part;
    }

    // Every part, or only those whose place has gone.
    void Drop(bool all)
    {
        DropAccessibleParts<const TTreePartAccessible>(
            fParts, [all](const TTreePartAccessible* part) { return all || !part->isValid(); });
    }

    // Mutable because the const queries of the reader build parts on demand.
    mutable QHash<quint64, QAccessible::Id> fParts;
};

} // namespace QarnTreeUnit

TQarnTree::TQarnTree(QWidget* parent) : QTreeWidget(parent)
{
    InstallMorvikAccessibility();
}

QAccessibleInterface* TQarnTree::NewAccessibleInterface()
{
    // Each call makes a new interface with an empty set of parts; nothing here keeps it.
    return new QarnTreeUnit::TTreeAccessible(this);
}
