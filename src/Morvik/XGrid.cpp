/*
 * Shows a table of typed cells in a Qt view that paints the cells itself and has its columns place
 * editors over them. The nested model, delegate and header hold no cell data; they ask the grid,
 * which reads a row store through the columns' conversions. Columns are added first, then LoadGrid
 * fills the store. The cell methods count data rows from 1, with row 0 as the heading, while
 * "platform" rows count from 0 as Qt and the store do. A change goes to the store first, then to
 * the view, the column's editor and the totals, unless a batch is running.
 */
#include "Morvik/XGrid.h"

#include "Morvik/MorvikStyle.h"
#include "Morvik/TaxStringColumn.h"
#include "Morvik/TypedText.h"
#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "core/LogManager.h"
#include "core/MessageDlg.h"
#include "core/MoneyMath.h"

#include <QtCore/QScopedValueRollback>
#include <QtCore/QAbstractTableModel>
#include <QtCore/QHash>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyledItemDelegate>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace XGridUnit {

const QString GridEnteringText = QStringLiteral(
    "You are now in a table. To read the columns heading in the table, use the F8 key or Function + F8 keys. To "
    "access other columns, use the Tab key. To access other rows, use the up and down arrow keys.");

// Header texts keep carriage returns as their line breaks; double blanks and line feeds go.
QString TidyHeader(QString text)
{
    // The replacement is one pass from the left, so a run of four blanks comes out as two. Line
    // feeds are removed afterwards, without a blank in their place.
    text.replace(QStringLiteral("  "), QStringLiteral(" "));
    text.remove(QLatin1Char('\n'));
    return text;
}

QVariant ToVariant(const TCellValue& value)
{
    // The value keeps its type on the way to the view. A value that is neither boolean, integer
    // nor text, a null among them, becomes an invalid QVariant, which VariantText reads as empty
    // text.
    if (value.IsBool())
        return QVariant(value.AsBool());
    if (value.IsInteger())
        return QVariant(int(value.AsInteger()));
    if (value.IsText())
        return QVariant(value.AsText());
    return QVariant();
}

// The text of a value handed over by the view; booleans read "True" and "False".
QString VariantText(const QVariant& value)
{
    if (value.isNull())
        return QString();
    // QVariant's own conversion would give "true" and "false" in lower case.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return value.toString();
}

TCellValue FromVariant(const QVariant& value)
{
    if (value.isNull())
        return TCellValue();
    // The reverse of ToVariant. Booleans and ints keep their type; another type, a double for
    // example, is stored as its text.
    switch (value.typeId()) {
    case QMetaType::Bool:
        return TCellValue(value.toBool());
    case QMetaType::Int:
        return TCellValue(int32_t(value.toInt()));
    default:
        return TCellValue(value.toString());
    }
}

bool IsSumChar(QChar c, QChar separator)
{
    // Only the plain digits 0 to 9 count, not the digits of other scripts that QChar::isDigit
    // would accept. GetColumnSum drops the rest, so with a point as separator "$1,250.00" is read
    // as "1250.00".
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') || c == separator;
}

} // namespace XGridUnit

// The view's model: every question goes back to the grid and its row store.
class QarnGrid::TModel final : public QAbstractTableModel {
public:
    explicit TModel(QarnGrid* grid) : QAbstractTableModel(grid), fGrid(grid) {}

    // A valid parent means a question about the children of a cell, and a flat table has none. The
    // count must still be the old one when BeginRows is called, as Qt requires.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : fGrid->fRowCount; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : fGrid->GetColCount(); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // Only the display role is answered. Font, colours and alignment are chosen when the grid
        // paints the cell, so the model has no say in them.
        if (role == Qt::DisplayRole && index.isValid())
            return fGrid->GetValue(index.column(), index.row());
        return QVariant();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal)
            return QVariant();
        switch (role) {
        case Qt::DisplayRole: {
            // Row 0 of GetCell is the heading.
            QString text = fGrid->GetCell(section, 0);
            // The order matters: line feeds go first, then the carriage returns become line feeds
            // for Qt to break at. The other way round the breaks just made would be removed.
            // "Amount\r\nPaid" becomes "Amount\nPaid".
            text.remove(QLatin1Char('\n'));
            text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
            return text;
        }
        case Qt::TextAlignmentRole:
            return QVariant(int(Qt::AlignCenter));
        default:
            return QVariant();
        }
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        // Without the editable flag Qt's own editing has nothing to open; the editors belong to
        // the columns.
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    // Opens the model's protected insert and remove notices to the grid. Both bounds are included,
    // and the grid must change its count between this call and EndRows with the same insert value.
    void BeginRows(int first, int last, bool insert)
    {
        if (insert)
            beginInsertRows(QModelIndex(), first, last);
        else
            beginRemoveRows(QModelIndex(), first, last);
    }
    void EndRows(bool insert)
    {
        if (insert)
            endInsertRows();
        else
            endRemoveRows();
    }
    // The same pairing as for rows: the grid's column list changes between this call and
    // EndColumns.
    void BeginColumns(int first, int last, bool insert)
    {
        if (insert)
            beginInsertColumns(QModelIndex(), first, last);
        else
            beginRemoveColumns(QModelIndex(), first, last);
    }
    void EndColumns(bool insert)
    {
        if (insert)
            endInsertColumns();
        else
            endRemoveColumns();
    }

private:
    QarnGrid* fGrid;
};

// Cells are painted by the grid itself.
class QarnGrid::TDelegate final : public QStyledItemDelegate {
public:
    explicit TDelegate(QarnGrid* grid) : QStyledItemDelegate(grid), fGrid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The grid sets pens and fonts freely while it draws; saving and restoring keeps them from
        // leaking into the next cell.
        painter->save();
        fGrid->DoDrawColumnCell(*painter, option.rect, index.column(), index.row());
        painter->restore();
    }

private:
    QarnGrid* fGrid;
};

// The column header. A sortable text column shows its sort mark at the right of its
// header item; a click on the mark sorts the rows by that column.
class QarnGrid::THeader final : public QHeaderView {
public:
    explicit THeader(QarnGrid* grid) : QHeaderView(Qt::Horizontal, grid), fGrid(grid) {}

protected:
    // Every added column makes the view ask the header's height afresh, which measures
    // every heading again: a heading's size is measured once for its text.
    QSize sectionSizeFromContents(int logicalIndex) const override
    {
        // The key is the heading text plus the sort indicator's state, since an indicator needs
        // room of its own. Columns with the same heading share one entry.
        const QString key = model() ? model()->headerData(logicalIndex, orientation()).toString() +
                                          QLatin1Char(isSortIndicatorShown() ? '1' : '0')
                                    : QString();
        if (const auto found = fMeasured.constFind(key); found != fMeasured.cend())
            return found.value();
        const QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
        fMeasured.insert(key, size);
        return size;
    }
    void changeEvent(QEvent* event) override
    {
        // The measured sizes hold for one font and style, so a change of either empties the cache
        // before the base class reacts.
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            fMeasured.clear();
        QHeaderView::changeEvent(event);
    }

    void paintEvent(QPaintEvent* event) override
    {
        QHeaderView::paintEvent(event);
        // The marks go on top of the painted items, with a painter of their own.
        QPainter painter(viewport());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < count(); ++i) {
            // A column gets no mark when it is not sortable, is hidden or is narrower than 16
            // pixels, where the mark of 8 and its margin would crowd the heading.
            const TCustomStringColumn* column = SortableColumn(i);
            if (!column || isSectionHidden(i) || sectionSize(i) < 16)
                continue;
            const QRect mark = MarkRect(QRect(sectionViewportPosition(i), 0, sectionSize(i), height()));
            const QPointF c = QRectF(mark).center();
            // Half the mark's width, 4 for a mark of 8. Each triangle is then 8 wide and 5 high:
            // the upward one runs from 2 below the centre to its tip 3 above it.
            const qreal h = mark.width() / 2.0;
            const QPolygonF up({QPointF(c.x() - h, c.y() + h / 2), QPointF(c.x() + h, c.y() + h / 2),
                                QPointF(c.x(), c.y() - h / 2 - 1)});
            const QPolygonF down({QPointF(c.x() - h, c.y() - h / 2), QPointF(c.x() + h, c.y() - h / 2),
                                  QPointF(c.x(), c.y() + h / 2 + 1)});
            switch (column->SortImageState()) {
            case ssNone:
                // Unsorted shows both triangles in grey, moved 3 pixels apart from the centre each
                // way. The upper one ends 1 pixel above the centre and the lower starts 1 below,
                // so they do not touch.
                painter.setBrush(QColor(0x9A, 0x9A, 0x9A));
                painter.drawPolygon(up.translated(0, -h / 2 - 1));
                painter.drawPolygon(down.translated(0, h / 2 + 1));
                break;
            case ssUp:
                painter.setBrush(Qt::black);
                painter.drawPolygon(up);
                break;
            case ssDown:
                painter.setBrush(Qt::black);
                painter.drawPolygon(down);
                break;
            }
        }
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        const QPoint at = event->position().toPoint();
        // This is -1 past the last section, which SortableColumn answers with null.
        const int logicalIndex = logicalIndexAt(at);
        if (TCustomStringColumn* column = SortableColumn(logicalIndex)) {
            const QRect section(sectionViewportPosition(logicalIndex), 0, sectionSize(logicalIndex), height());
            // The clickable area is 3 pixels larger than the mark on each side, 14 by 14 in all. A
            // hit ends here, so the base class does not see it as a press on the section.
            if (MarkRect(section).adjusted(-3, -3, 3, 3).contains(at)) {
                event->accept();
                column->SortImageClick();
                return;
            }
        }
        QHeaderView::mousePressEvent(event);
    }

private:
    TCustomStringColumn* SortableColumn(int logicalIndex) const
    {
        // Columns gives null for an index out of range and the cast passes null on, so callers may
        // hand in an unchecked index. A negative HeaderColumnNo also rules a column out.
        auto* column = dynamic_cast<TCustomStringColumn*>(fGrid->Columns(logicalIndex));
        return column && column->Sortable() && column->HeaderColumnNo() >= 0 ? column : nullptr;
    }
    static QRect MarkRect(const QRect& section)
    {
        constexpr int side = 8;
        // Counted from the right edge and centred in height: in a section 100 wide that starts at
        // 0 the mark covers x 87 to 94. Painting and clicking both use this rectangle, so they
        // agree.
        return QRect(section.right() - side - 4, section.center().y() - side / 2, side, side);
    }

    QarnGrid* fGrid;
    // Mutable because sectionSizeFromContents is const and still fills it.
    mutable QHash<QString, QSize> fMeasured;
};

// ---------------------------------------------------------------------------------------

QarnGrid::QarnGrid(QWidget* parent) : QTableView(parent)
{
    InstallMorvikAccessibility();
    // Model, delegate and header are made with the grid as parent, so Qt deletes them with it.
    fModel = new TModel(this);
    fDelegate = new TDelegate(this);
    setModel(fModel);
    setItemDelegate(fDelegate);
    setHorizontalHeader(new THeader(this));

    // The grid places its own editors; the view never opens one.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab moves between the cells through the grid's dialog-key stage.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // A click never focuses the grid itself: the grid leaves the current cell through its
    // checks first and then focuses the clicked one.
    setFocusPolicy(Qt::TabFocus);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
    setStyleSheet(QStringLiteral("QTableView { gridline-color: #C8C8C8; background-color: white; }"));

    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Without this the style's own minimum could keep rows taller than the height asked for.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fRowHeight);

    // Header items keep the width of their column: they cannot be dragged.
    QHeaderView* header = horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setMinimumSectionSize(0);
    header->setStretchLastSection(false);
    header->setHighlightSections(false);
    // Qt's section clicks stay off; sorting goes through the header's own mousePressEvent.
    header->setSectionsClickable(false);
    header->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: #ECECEC; color: black; "
                                         "border: none; border-right: 1px solid #B4B4B4; "
                                         "border-bottom: 1px solid #B4B4B4; padding: 1px; }"));
    QFont headerFont(FFontName);
    headerFont.setPixelSize(11);
    header->setFont(headerFont);

    QFont cellFont(FFontName);
    cellFont.setPixelSize(FFontSize);
    setFont(cellFont);

    // The focus is followed for the whole application, because it may rest on the grid or on a
    // widget inside it. A move between the two is neither an entry nor an exit. OnExit also needs
    // a new focus widget: when the application loses activation there is none, so the user has not
    // left the grid, though coming back raises OnEnter again.
    fFocusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        const bool wasInside = old && (old == this || isAncestorOf(old));
        const bool isInside = now && (now == this || isAncestorOf(now));
        if (!wasInside && isInside && OnEnter)
            OnEnter(this);
        else if (wasInside && !isInside && now && OnExit)
            OnExit(this);
        FocusChanged(old, now);
    });
    installEventFilter(this);
}

QarnGrid::~QarnGrid()
{
    // Focus moves while the grid goes are no entry or exit of the screen's.
    disconnect(fFocusWatch);
    // The columns go first, while the grid they ask is still whole.
    const std::vector<TGridColumn*> columns = fColumns;
    // The grid owns its columns. They are cut off from it and taken out of its list before the
    // first delete, so a column being destroyed has no way back to the grid, and the copy keeps
    // the loop independent of the list.
    for (TGridColumn* column : columns)
        column->fGrid = nullptr;
    fColumns.clear();
    for (TGridColumn* column : columns)
        delete column;
}

// Columns and platform rows ---------------------------------------------------------------

TGridColumn* QarnGrid::Columns(int index) const
{
    // The bounds check other methods lean on: they pass an index straight in, even -1 for no
    // column, and test for null.
    if (index < 0 || index >= GetColCount())
        return nullptr;
    return fColumns[size_t(index)];
}

void QarnGrid::AddColumn(TGridColumn* column)
{
    // The store is built with the column count of that moment, so a later column would have no
    // place in it. Reading or writing a data cell is enough to build it; add the columns before
    // that.
    if (FTaxDataInterface)
        throw std::logic_error("The columns of a grid are fixed once it holds cells");
    const int index = GetColCount();
    fModel->BeginColumns(index, index, true);
    fColumns.push_back(column);
    fModel->EndColumns(true);
    // Comes after EndColumns, as the header has no section for the column until the insertion is
    // complete.
    ColumnGeometryChanged(column);
}

void QarnGrid::RemoveColumn(TGridColumn* column)
{
    // An unknown column is ignored. The column is taken out of the list and not deleted, so
    // whoever calls this keeps the responsibility for it.
    const auto it = std::find(fColumns.begin(), fColumns.end(), column);
    if (it == fColumns.end())
        return;
    const int index = int(it - fColumns.begin());
    fModel->BeginColumns(index, index, false);
    fColumns.erase(it);
    fModel->EndColumns(false);
}

void QarnGrid::ColumnGeometryChanged(TGridColumn* column)
{
    const int index = column->Index();
    // A column that is not in the grid's list yet has nothing to lay out; AddColumn calls this
    // again once it is.
    if (index < 0)
        return;
    // A width of 0 counts as hidden, whatever Visible says. The width is set just for a shown
    // column, rounded to whole pixels: 79.6 becomes 80.
    const bool shown = column->Visible() && column->Width() > 0;
    if (shown)
        setColumnWidth(index, int(std::lround(column->Width())));
    setColumnHidden(index, !shown);
    // The columns beside this one have moved, so the editors and the totals must follow.
    PlaceEditors();
    RepaintTotals();
}

void QarnGrid::HeaderChanged(int column)
{
    if (column >= 0)
        fModel->headerDataChanged(Qt::Horizontal, column, column);
}

void QarnGrid::SetRowCount(int value)
{
    // A negative count is taken as 0, and an unchanged one sends no notice.
    value = std::max(value, 0);
    if (value == fRowCount)
        return;
    const bool insert = value > fRowCount;
    // The range names the rows that appear or go, both ends included: from 3 to 5 inserts rows 3
    // and 4, and from 5 to 3 removes rows 3 and 4.
    const int first = insert ? fRowCount : value;
    const int last = insert ? value - 1 : fRowCount - 1;
    // Qt requires the notice before the count changes and its counterpart after; otherwise the
    // view's selection and scroll state would no longer match the model.
    fModel->BeginRows(first, last, insert);
    fRowCount = value;
    fModel->EndRows(insert);
    PlaceEditors();
    RepaintTotals();
}

void QarnGrid::SetRowHeight(int value)
{
    fRowHeight = std::max(value, 1);
    verticalHeader()->setDefaultSectionSize(fRowHeight);
}

TTaxDataInterface& QarnGrid::GetTaxDataInterface() const
{
    // Built on first use from the counts of that moment, and mutable in effect, since const
    // readers such as GetCell may be the first to need it. From then on AddColumn refuses new
    // columns.
    if (!FTaxDataInterface)
        FTaxDataInterface = std::make_unique<TTaxDataInterface>(GetColCount(), fRowCount);
    return *FTaxDataInterface;
}

IQarnColumn* QarnGrid::QarnColumn(int column) const
{
    // Null both for a missing column and for one without the conversion interface; callers then
    // use the value as it is.
    return dynamic_cast<IQarnColumn*>(Columns(column));
}

// Cell access ---------------------------------------------------------------------------------

QString QarnGrid::GetCell(int column, int row) const
{
    // Row 0 is the heading and is answered without the store; data row 1 is store row 0.
    if (row == 0) {
        const TGridColumn* item = Columns(column);
        return item ? item->Header() : QString();
    }
    if (!Columns(column))
        return QString();
    const TCellValue value = GetTaxDataInterface().GetCell(column, row - 1);
    // A null cell reads as empty text and skips the column's conversion, unlike GetValue, which
    // passes the null on to the column.
    if (value.IsNull())
        return QString();
    if (const IQarnColumn* qarnColumn = QarnColumn(column))
        return qarnColumn->InternalStoreToDisplay(value);
    return value.AsText();
}

void QarnGrid::SetCell(int column, int row, const QString& text)
{
    TGridColumn* item = Columns(column);
    if (!item)
        return;
    // Writing to row 0 changes the heading and leaves the store alone.
    if (row == 0) {
        item->SetHeader(text);
        return;
    }
    const IQarnColumn* qarnColumn = QarnColumn(column);
    // The text is taken as shown to the user and turned into the column's stored form; a column
    // without conversions stores the text itself.
    GetTaxDataInterface().SetCell(column, row - 1, qarnColumn ? qarnColumn->DisplayToInternalStore(text) : TCellValue(text));
    // During a batch the value is stored silently, and ReLoadFromDataInterface sends one notice at
    // the end.
    if (fBatchDepth > 0)
        return;
    NotifyCellsChanged(row - 1, row - 1);
    RefreshEditor(column);
    RepaintTotals();
}

TCellValue QarnGrid::GetVarCell(int column, int row) const
{
    // The stored value without the column's conversion. Rows count from 1 here, as the heading has
    // no stored value.
    return GetTaxDataInterface().GetCell(column, row - 1);
}

void QarnGrid::SetVarCell(int column, int row, const TCellValue& value)
{
    if (!Columns(column))
        return;
    // No conversion: the value must already be in the column's stored form. SetValue converts
    // first and then ends up here.
    GetTaxDataInterface().SetCell(column, row - 1, value);
    if (fBatchDepth > 0)
        return;
    NotifyCellsChanged(row - 1, row - 1);
    RefreshEditor(column);
    RepaintTotals();
}

void QarnGrid::RefreshCell(int column, int row)
{
    TGridColumn* item = Columns(column);
    // Row 0 and rows beyond the shown ones are ignored.
    if (!item || row < 1 || row > fRowCount)
        return;
    NotifyCellsChanged(row - 1, row - 1);
    // The column's editor may stand on another row, and then it must keep its text. When it stands
    // on this one it is reloaded, and a line edit gets its cursor at the end with nothing
    // selected.
    if (item->EditorRow() == row - 1) {
        item->LoadEditorValue(GetValue(column, row - 1));
        if (auto* edit = qobject_cast<QLineEdit*>(item->CellControlIfCreated()))
            edit->end(false);
    }
}

TDIrow* QarnGrid::GetRows(int row) const
{
    return GetTaxDataInterface().GetRows(row - 1);
}

QVariant QarnGrid::GetValue(int column, int platformRow) const
{
    if (!Columns(column))
        return QVariant();
    // The platform row is the store's row, so nothing is subtracted here. Columns with conversions
    // answer with their display text; the others keep the type of the value.
    const TCellValue value = GetTaxDataInterface().GetCell(column, platformRow);
    if (const IQarnColumn* qarnColumn = QarnColumn(column))
        return qarnColumn->InternalStoreToDisplay(value);
    return XGridUnit::ToVariant(value);
}

void QarnGrid::SetValue(int column, int platformRow, const QVariant& value)
{
    if (!Columns(column))
        return;
    // When the first column must be filled, emptying it is first put to FirstColumnEmptied. If
    // that returns true the emptying has been dealt with and nothing is written here.
    if (fMustSupplyCol1 && column == 0 && XGridUnit::VariantText(value).isEmpty() && FirstColumnEmptied(platformRow))
        return;
    TCellValue stored;
    // A boolean is stored as one, before the column's text conversion could turn it into words.
    // Anything else goes through the column as text, or keeps its type where there is no
    // conversion.
    if (value.typeId() == QMetaType::Bool)
        stored = TCellValue(value.toBool());
    else if (const IQarnColumn* qarnColumn = QarnColumn(column))
        stored = qarnColumn->DisplayToInternalStore(XGridUnit::VariantText(value));
    else
        stored = XGridUnit::FromVariant(value);
    SetVarCell(column, platformRow + 1, stored);
    // Called after the store holds the value, with the row counted from 1, so a handler that reads
    // the cell finds the new content.
    if (OnSetEditText)
        OnSetEditText(this, column, platformRow + 1, XGridUnit::VariantText(value));
}

void QarnGrid::NotifyCellsChanged(int firstRow, int lastRow)
{
    if (fRowCount == 0 || GetColCount() == 0)
        return;
    // The range is cut to the shown rows. A write to a store row below them leaves the range empty
    // and sends nothing, and the same holds for a grid without rows or columns.
    firstRow = std::max(firstRow, 0);
    lastRow = std::min(lastRow, fRowCount - 1);
    if (firstRow > lastRow)
        return;
    // Whole rows are reported, even for one changed cell.
    emit fModel->dataChanged(fModel->index(firstRow, 0), fModel->index(lastRow, GetColCount() - 1));
}

// Loading and saving -----------------------------------------------------------------------

void QarnGrid::LoadGrid(const QStringList* list)
{
    // An empty grid still gets one row, so there is a cell to stand in.
    if (fRowCount == 0)
        SetRowCount(1);

    // Moves the current column to the first one the user can fill in, searching from the present
    // column to the right; if none qualifies it stays. With the vision-impaired mode on, read-only
    // cells can be entered too, so the position is left as it is.
    if (!FVisionImpairedMode) {
        for (int c = std::max(Col(), 0); c < GetColCount(); ++c) {
            const TGridColumn* column = Columns(c);
            if (column->Width() > 0 && column->Visible() && !ColCalculated(c) && !column->ReadOnly()) {
                if (c != Col())
                    SetColumnIndexAlias(c);
                break;
            }
        }
    }

    // The screen's chance to adjust the grid before style, headings and rows are worked out below.
    if (OnBeforeGridLoad)
        OnBeforeGridLoad();
    ApplyStyle();

    // Shown columns get their headings tidied. One that is invisible or has no width is brought to
    // a single state, hidden with width 0 and without focus, so later tests need not tell the two
    // cases apart.
    for (TGridColumn* column : fColumns) {
        if (column->Visible() && column->Width() > 0) {
            column->SetHeader(XGridUnit::TidyHeader(column->Header()));
        } else {
            column->SetVisible(false);
            column->SetCanFocus(false);
            column->SetReadOnly(false);
            column->SetWidth(0);
        }
    }

    TTaxDataInterface& store = GetTaxDataInterface();
    int loaded = 0;
    try {
        // On a mismatch the assignment does not happen and loaded stays 0, so no rows are added.
        // The failure flag then makes SaveGrid leave the list alone and GetIsModified return
        // false.
        loaded = store.LoadGrid(list);
        fLoadFailed = false;
    } catch (const EGridDataMismatch& error) {
        // The page still shows; the field keeps the list this grid cannot take.
        fLoadFailed = true;
        WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::GENERAL,
                 error.Message() + QStringLiteral(" (field ") + IntToStr(Tag()) + QLatin1Char(')'));
        qarnMessageDlg(error.Message(), mtError, mbOK, false, false, QarnCaption, 0);
    }

    // Every loaded row is shown before the reload, so that all of them pass through
    // their columns' conversions.
    if (fRowCount < loaded)
        SetRowCount(loaded);
    ReLoadFromDataInterface();
    // Taken after the reload, so it holds the converted text of the current cell and not the raw
    // one.
    fCellTextOnEntry = GetCell(Col(), Row());
    if (QScrollBar* bar = verticalScrollBar()) {
        // Qt ignores setting a bar to the value it already has. Moving it away first makes the
        // return to the top a real change, as far as the bar's range allows.
        bar->setValue(FDefaultRowHeight * FTitleLines + 1);
        bar->setValue(0);
    }

    // An editor not built yet is set up as it is built (SetUpEditor).
    fEditorsOnDemand = true;
    for (TGridColumn* column : fColumns) {
        if (auto* qarnColumn = dynamic_cast<IQarnColumn*>(column))
            qarnColumn->SetColumnEvents();
        if (auto* stringColumn = dynamic_cast<TTaxStringColumn*>(column)) {
            stringColumn->SetColumnAlignment();
            stringColumn->setColumnFont(FFontName, FFontSize);
        }
        HookCellEditor(column);
    }

    // A grid that already has a current cell keeps it over a reload. Otherwise the first row is
    // taken, in the column last asked for while there was no cell to stand in.
    if (Selected() < 0 && fRowCount > 0)
        SetCurrentCell(std::max(fWantedCol, 0), 0);
    // Must run before the baseline is taken: with fixed columns or rows it writes the cells
    // through their conversions once more, which would otherwise look like an edit.
    UpdateColumns();
    // What the load itself converted is no change of the user's.
    fModifiedBaseline = store.Modified();
}

void QarnGrid::ReLoadFromDataInterface()
{
    // A counter, not a flag, so batches may nest. A grid of 3 columns and 40 rows makes 120 writes
    // here and sends one notice.
    ++fBatchDepth;
    for (int c = 0; c < GetColCount(); ++c) {
        // Each cell is read as display text and written back, which passes its stored value
        // through the column's conversions both ways. Starting at row 1 leaves the headings out.
        for (int r = 1; r <= fRowCount; ++r)
            SetCell(c, r, GetCell(c, r));
    }
    --fBatchDepth;
    // Sends what SetCell left out during the batch: the notice to the view, the editors' texts and
    // the totals.
    NotifyCellsChanged(0, fRowCount - 1);
    RefreshEditors();
    RepaintTotals();
}

void QarnGrid::Clear()
{
    const QStringList empty;
    // Clearing is a load of an empty list, with the hook, the reload and a new modified baseline.
    // The grid therefore does not count as modified because of the clearing alone.
    LoadGrid(&empty);
    viewport()->update();
}

void QarnGrid::SaveGrid(QStringList*& list) const
{
    // After a failed load the store does not hold the field's content, and saving it would
    // overwrite what the user had. A null list is still replaced by an empty one, so the caller
    // gets a list either way and has to take care of it.
    if (fLoadFailed) {
        // The list holds what the grid could not show; it stays as it is.
        if (!list)
            list = new QStringList;
        return;
    }
    GetTaxDataInterface().SaveGrid(list);
    // A list item is one line of the return file, whatever a screen wrote into a cell.
    for (QString& item : *list)
        item = TypedText::OneLine(item);
}

bool QarnGrid::GetIsModified() const
{
    // The store's state is compared with the one at the end of the load, not with zero, as the
    // load itself writes cells.
    return !fLoadFailed && GetTaxDataInterface().Modified() != fModifiedBaseline;
}

// Column state -------------------------------------------------------------------------------

void QarnGrid::SetColReadOnly(int column, bool readOnly, bool temporary)
{
    TGridColumn* item = Columns(column);
    if (!item)
        return;
    // Columns without the interface are left unchanged, since they have nowhere to keep the
    // lasting value.
    auto* qarnColumn = dynamic_cast<IQarnColumn*>(item);
    if (!qarnColumn)
        return;
    item->SetReadOnly(readOnly);
    // A temporary change leaves the lasting value alone, and CurColRealReadOnly goes on reporting
    // that one.
    if (!temporary)
        qarnColumn->SetRealReadOnlyValue(readOnly);
    item->SetCanFocus(!readOnly);
    UpdateCanSelect();
}

bool QarnGrid::ColReadOnly(int column) const
{
    const TGridColumn* item = Columns(column);
    // Source columns answer false here even when they are read-only. A missing column fails the
    // first cast, so the pointer is valid below.
    if (!dynamic_cast<const IQarnColumn*>(item) || dynamic_cast<const TTaxSourceStrColumn*>(item))
        return false;
    return item->ReadOnly();
}

bool QarnGrid::CurColRealReadOnly() const
{
    const TGridColumn* item = Columns(Col());
    const auto* qarnColumn = dynamic_cast<const IQarnColumn*>(item);
    if (!qarnColumn)
        return false;
    // Outside the vision-impaired mode a source column does not count as read-only; within it, its
    // lasting value decides.
    if (dynamic_cast<const TTaxSourceStrColumn*>(item) && !FVisionImpairedMode)
        return false;
    return qarnColumn->GetRealReadOnlyValue();
}

void QarnGrid::SetColCalc(int column)
{
    TGridColumn* item = Columns(column);
    if (!item)
        return;
    // Read-only is set on a column of whatever type, the calculated mark just on string columns.
    // The lasting read-only value is not touched.
    item->SetReadOnly(true);
    if (auto* stringColumn = dynamic_cast<TTaxStringColumn*>(item))
        stringColumn->SetCalculated(true);
    UpdateCanSelect();
}

void QarnGrid::SetColUnCalc(int column)
{
    TGridColumn* item = Columns(column);
    if (!item)
        return;
    // The state before SetColCalc is not remembered: the column becomes writable, even if it was
    // read-only earlier.
    item->SetReadOnly(false);
    if (auto* stringColumn = dynamic_cast<TTaxStringColumn*>(item))
        stringColumn->SetCalculated(false);
    UpdateCanSelect();
}

bool QarnGrid::ColCalculated(int column) const
{
    const auto* stringColumn = dynamic_cast<const TTaxStringColumn*>(Columns(column));
    return stringColumn && stringColumn->Calculated();
}

bool QarnGrid::ColNOTotal(int column) const
{
    const auto* stringColumn = dynamic_cast<const TTaxStringColumn*>(Columns(column));
    return stringColumn && stringColumn->NoTotal();
}

bool QarnGrid::ColSorted(int column) const
{
    const auto* stringColumn = dynamic_cast<const TCustomStringColumn*>(Columns(column));
    return stringColumn && stringColumn->Sortable();
}

void QarnGrid::SetColSorted(int column, bool state)
{
    if (auto* stringColumn = dynamic_cast<TCustomStringColumn*>(Columns(column)))
        stringColumn->SetSortable(state);
}

TColumnType QarnGrid::ColType(int column) const
{
    const TGridColumn* item = Columns(column);
    // A string column knows its own type. A missing column and one of an unlisted class both count
    // as plain text.
    if (const auto* stringColumn = dynamic_cast<const TTaxStringColumn*>(item))
        return stringColumn->ColType();
    if (dynamic_cast<const TTaxSourceStrColumn*>(item))
        return ctSource;
    return ctText;
}

void QarnGrid::SetColMaxValue(int column, double value)
{
    auto* stringColumn = dynamic_cast<TTaxStringColumn*>(Columns(column));
    // Unlike the setters that ignore an unsuitable column, this one throws, so a wrong column
    // number in a screen shows up at once.
    if (!stringColumn)
        throw std::logic_error(Format(QStringLiteral("Cannot assign MaxValue to column '%d'"), {column}).toStdString());
    stringColumn->SetMaxValue(value);
}

void QarnGrid::SetColMaxLength(int column, int length)
{
    auto* stringColumn = dynamic_cast<TTaxStringColumn*>(Columns(column));
    if (!stringColumn)
        throw std::logic_error(
            Format(QStringLiteral("Cannot assign MaxLength to column '%d'"), {column}).toStdString());
    stringColumn->SetMaxLength(length);
}

int QarnGrid::GetColWidths(int column) const
{
    const TGridColumn* item = Columns(column);
    // -1 stands for a column that does not exist, as 0 is a possible width.
    return item ? int(std::lround(item->Width())) : -1;
}

void QarnGrid::SetColWidths(int column, int width)
{
    TGridColumn* item = Columns(column);
    if (!item || width < -1)
        return;
    item->SetWidth(width);
    viewport()->update();
    RepaintTotals();
}

int QarnGrid::GetColumnIndexAlias() const
{
    const QModelIndex current = currentIndex();
    // With no current cell, in a grid without rows for example, the column last asked for is
    // given.
    return current.isValid() ? current.column() : fWantedCol;
}

void QarnGrid::SetColumnIndexAlias(int index)
{
    if (!Columns(index))
        return;
    // Remembered even when there is no current row, so that LoadGrid can start in this column
    // later.
    fWantedCol = index;
    if (Selected() >= 0)
        SetCurrentCell(index, Selected());
}

void QarnGrid::SetSelectedAlias(int row)
{
    // The row counts from 1; the heading and rows beyond the end are refused and the current cell
    // stays.
    if (row < 1 || row > fRowCount)
        return;
    SetCurrentCell(std::max(Col(), 0), row - 1);
}

int QarnGrid::Selected() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void QarnGrid::SetCurrentCell(int column, int platformRow)
{
    const QModelIndex index = fModel->index(platformRow, column);
    // The model gives an invalid index for a position outside the table. Setting that would clear
    // the current cell, so it is dropped.
    if (index.isValid())
        setCurrentIndex(index);
}

void QarnGrid::ForceScrollTo(int x, int y)
{
    // A negative value leaves that direction as it is; Qt cuts the others to the bar's range.
    if (x >= 0 && horizontalScrollBar())
        horizontalScrollBar()->setValue(x);
    if (y >= 0 && verticalScrollBar())
        verticalScrollBar()->setValue(y);
}

void QarnGrid::CommonSetColumnEvents(QarnGrid* grid, QWidget* cellEditor)
{
    // An editor without the event interface has nothing to connect and is passed over.
    auto* events = dynamic_cast<TGridCellEvents*>(cellEditor);
    if (!grid || !events)
        return;
    // The handlers live in the editor and may be called late. The QPointer turns null when the
    // grid is destroyed, and the call then does nothing.
    const QPointer<QarnGrid> target(grid);
    events->OnEnter = [target](QObject* sender) {
        if (target)
            target->DoXGridCellEnter(sender);
    };
    events->OnExit = [target](QObject* sender) {
        if (target)
            target->DoXGridCellTextExit(sender);
    };
    events->OnClick = [target](QObject* sender) {
        if (target)
            target->DoXGridCellClick(sender);
    };
    events->OnTyping = [target](QObject* sender) {
        if (target)
            target->DoXGridCellTextChanged(sender);
    };
}

// Column sums ---------------------------------------------------------------------------------

double QarnGrid::GetColumnSum(int column) const
{
    const auto* stringColumn = dynamic_cast<const TTaxStringColumn*>(Columns(column));
    // A missing column, one of another type and one marked as having no total give 0.
    if (!stringColumn || stringColumn->NoTotal())
        return 0;
    const QChar separator = FormatSettings().DecimalSeparator;
    // Added in ten-thousandths: cents summed as binary fractions miss the whole dollar.
    MoneyMath::TAmount sum;
    bool zeroEntered = false;
    for (int row = 1; row <= fRowCount; ++row) {
        const QString text = GetCell(column, row);
        QString number;
        QString signs;
        bool hasDigit = false;
        // Keeps just the characters of a number and collects its minus signs and separators apart
        // in signs. With a point as separator "$1,250.50" leaves "1250.50" and "." there.
        for (const QChar c : text) {
            if (!XGridUnit::IsSumChar(c, separator))
                continue;
            number += c;
            if (c == QLatin1Char('-') || c == separator)
                signs += c;
            else
                hasDigit = true;
        }
        // Leaves out a text that cannot be one number: no digit ("N/A"), more than two signs, two
        // minus signs or two separators ("1.2.3"). "-5.00" has the signs "-." and passes.
        if (number.isEmpty() || !hasDigit || signs.size() > 2 || signs == QStringLiteral("--") ||
            (signs.size() == 2 && signs.at(0) == separator && signs.at(1) == separator))
            continue;
        // A typed zero, "0" or "0.00" with a point as separator, adds nothing but is remembered
        // for the result.
        if (number == QStringLiteral("0") || number == QStringLiteral("0") + separator + QStringLiteral("00")) {
            zeroEntered = true;
            continue;
        }
        sum += MoneyMath::FromDollars(StrToFloatDef(number, 0));
    }
    // Tells a column where a zero was typed from an empty one. The rows "0.00" and "" give
    // EnteredZero, while two empty rows, or "5" and "-5", give 0.
    if (sum == 0 && zeroEntered)
        return EnteredZero;
    return MoneyMath::ToDollars(sum);
}

QString QarnGrid::GetColumnSumStr(int column) const
{
    const auto* stringColumn = dynamic_cast<const TTaxStringColumn*>(Columns(column));
    if (!stringColumn || stringColumn->NoTotal())
        return QString();
    const int width = std::max(stringColumn->MaxLength(), 0);
    // Keeps the number of decimals within what the format is asked to handle, whatever the column
    // says. A sum of 1250.5 with 2 decimals gives "1250.50"; padding from the width is trimmed
    // off.
    const int decimals = std::clamp(stringColumn->Decimals(), 0, 18);
    return Format(QStringLiteral("%*.*f"), {width, decimals, GetColumnSum(column)}).trimmed();
}

// Look and editors ----------------------------------------------------------------------------

void QarnGrid::UpdateColumns()
{
    // The flag is up just while the editors are placed and their state is set, and is down again
    // before the reload.
    fInUpdateColumns = true;
    PlaceEditors();
    UpdateCanSelect();
    fInUpdateColumns = false;
    // The rest concerns grids with fixed columns, fixed rows or read-only rows; the others are
    // finished here.
    if (fReadOnlyRows == 0 && FFixedRows == 0 && fFixedCols == 0)
        return;
    // The leading fixed columns paint as read-only cells (DoDrawColumnCell).
    ReLoadFromDataInterface();
    viewport()->update();
}

void QarnGrid::UpdateCanSelect()
{
    RepaintTotals();
    for (TGridColumn* column : fColumns) {
        // Once loaded, a column whose editor is not built yet counts as having it.
        if (!column->CellControlIfCreated() && !fEditorsOnDemand)
            continue;
        // For a string column, focusability is worked out afresh when it is the current one; the
        // others keep theirs until the user gets there.
        if (column->Index() == Col() && dynamic_cast<TTaxStringColumn*>(column))
            column->SetCanFocus(EditorFocusable(column));
        ApplyEditorState(column);
    }
}

bool QarnGrid::EditorFocusable(const TGridColumn* column) const
{
    bool focusable = column->Visible() && column->Width() > 0;
    // In the vision-impaired mode a read-only or calculated cell may take the focus too, so that
    // its content can be read out. A hidden column cannot in either mode.
    if (focusable && !FVisionImpairedMode)
        focusable = !column->ReadOnly() && !ColCalculated(column->Index());
    return focusable;
}

void QarnGrid::ApplyEditorState(TGridColumn* column)
{
    // Asks for the editor without building one, here and in the other places that merely adjust
    // it.
    QWidget* editor = column->CellControlIfCreated();
    if (!editor)
        return;
    const int index = column->Index();
    // Only the current cell's editor is in the window's focus chain: the grid moves
    // the focus between its cells itself.
    editor->setFocusPolicy(EditorFocusable(column) && index == Col() ? Qt::StrongFocus : Qt::NoFocus);
    // A read-only cell that takes the focus (vision-impaired mode) is read, not changed.
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        edit->setReadOnly(column->ReadOnly() || ColCalculated(index));
    else if (auto* combo = qobject_cast<QComboBox*>(editor); combo && combo->lineEdit())
        combo->lineEdit()->setReadOnly(column->ReadOnly());
}

void QarnGrid::SetUpEditor(TGridColumn* column)
{
    // One built before the first load is set up by the load.
    if (!fEditorsOnDemand)
        return;
    // The events are in place before EditorBuilt and HookCellEditor run, and the focus policy and
    // read-only state are applied last, to the finished editor.
    CommonSetColumnEvents(this, column->CellControlIfCreated());
    column->EditorBuilt();
    HookCellEditor(column);
    ApplyEditorState(column);
}

void QarnGrid::ApplyStyle()
{
    fHeaderHeight = float(FDefaultRowHeight);
    if (FTitleLines > 0) {
        // One pixel more than the title lines need: with rows of 20 and two lines the header is 41
        // high. Without title lines the height is recorded but the header widget keeps its size.
        fHeaderHeight = float(FDefaultRowHeight * FTitleLines + 1);
        horizontalHeader()->setFixedHeight(int(fHeaderHeight));
    }
    RepaintTotals();
}

void QarnGrid::SetTitleLines(int value)
{
    // Takes effect with the next ApplyStyle, which LoadGrid calls.
    FTitleLines = value;
}

void QarnGrid::SetFixedCols(int value)
{
    if (value < 0)
        return;
    // Cells left of this count are painted in the read-only colour; the frozen view is brought in
    // line at once.
    fFixedCols = value;
    SyncFrozenView();
    viewport()->update();
}

void QarnGrid::SetFixedRows(int value)
{
    FFixedRows = value;
}

void QarnGrid::SetAllowEditing(bool value)
{
    // The columns decide about their editors when they are placed, so a change is passed on by
    // placing them again.
    fAllowEditing = value;
    PlaceEditors();
}

QRect QarnGrid::CellRect(int column, int platformRow) const
{
    // The rectangle is in the viewport's coordinates and empty for a cell outside the table.
    return visualRect(fModel->index(platformRow, column));
}

void QarnGrid::DoDrawColumnCell(QPainter& painter, const QRect& rect, int column, int platformRow)
{
    TGridColumn* item = Columns(column);
    if (!item)
        return;
    QRgb background = MorvikColours::Normal;
    // The selected row comes first, so its colour also runs through the fixed columns.
    if (platformRow == Selected())
        background = SelectedRowColour;
    else if (column < fFixedCols)
        background = ReadOnlyCellColour;
    painter.fillRect(rect, QColor::fromRgba(background));
    painter.setPen(QColor::fromRgba(MorvikColours::Text));
    // Text columns are drawn by the grid; another type draws itself and gets the value with its
    // type kept. The delegate saves and restores the painter around this call.
    if (dynamic_cast<TCustomStringColumn*>(item)) {
        DrawColumnCell(painter, rect, column, platformRow);
    } else {
        painter.setFont(ControlFont(FFontSize, false));
        item->DrawCell(painter, rect, platformRow, GetValue(column, platformRow));
    }
}

void QarnGrid::DrawColumnCell(QPainter& painter, const QRect& rect, int column, int platformRow)
{
    const auto* stringColumn = dynamic_cast<const TCustomStringColumn*>(Columns(column));
    const Qt::Alignment alignment = stringColumn ? stringColumn->GetTextAlignment() : Qt::AlignLeft;
    QFont font(FFontName);
    // Qt refuses a pixel size of 0 or less, hence the lower bound of 1.
    font.setPixelSize(std::max(FFontSize, 1));
    font.setBold(false);
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(MorvikColours::Text));
    // The text starts 2 pixels in from the cell's left edge and stays on one line.
    painter.drawText(rect.adjusted(2, 0, 0, 0), int(alignment | Qt::AlignVCenter) | Qt::TextSingleLine,
                     XGridUnit::VariantText(GetValue(column, platformRow)));
}

void QarnGrid::PlaceEditors()
{
    // Run after whatever moves cells: scrolling, resizing, changed columns or rows and a new
    // current cell.
    for (TGridColumn* column : fColumns)
        column->UpdateEditor();
}

void QarnGrid::RefreshEditors()
{
    for (int c = 0; c < GetColCount(); ++c)
        RefreshEditor(c);
}

void QarnGrid::RefreshEditor(int column)
{
    TGridColumn* item = Columns(column);
    // Reloads an editor that exists and stands on a row; no editor is built just to be refreshed.
    if (item && item->CellControlIfCreated() && item->EditorRow() >= 0)
        item->LoadEditorValue(GetValue(column, item->EditorRow()));
}

void QarnGrid::RepaintTotals()
{
    if (fTaxGridTotals)
        fTaxGridTotals->update();
}

QWidget* QarnGrid::CurrentEditor() const
{
    const TGridColumn* column = Columns(Col());
    QWidget* editor = column ? column->CellControlIfCreated() : nullptr;
    // An editor that exists but is hidden does not count, so the focus is not sent to a widget the
    // user cannot see.
    return editor && editor->isVisible() ? editor : nullptr;
}

bool QarnGrid::EditorHasFocus() const
{
    const QWidget* focused = QApplication::focusWidget();
    // The grid's own focus does not count here; the focused widget must be inside it.
    return focused && focused != this && isAncestorOf(focused);
}

void QarnGrid::LeaveEditor()
{
    if (!EditorHasFocus())
        return;
    // The flag is up during setFocus, so the focus handling that the call sets off at once can see
    // that the grid moves the focus itself.
    fMovingCell = true;
    setFocus(Qt::OtherFocusReason);
    fMovingCell = false;
}

void QarnGrid::FocusCurrentEditor(Qt::FocusReason reason)
{
    QWidget* editor = CurrentEditor();
    // ApplyEditorState gives NoFocus to an editor that must not be entered, and the focus then
    // stays where it is.
    if (editor && editor->focusPolicy() != Qt::NoFocus)
        editor->setFocus(reason);
}

// Accessibility ---------------------------------------------------------------------------------

QString QarnGrid::GetIsGridEnteringText() const
{
    return fVINotifyGridEntry ? XGridUnit::GridEnteringText : QString();
}

QString QarnGrid::GetControlText() const
{
    if (fVINotifyGridEntry) {
        // The text is fetched before the flag falls, as GetIsGridEnteringText returns nothing once
        // it is down. The entry notice is thus given once, and the next call returns the grid's
        // own text.
        const QString text = GetIsGridEnteringText();
        fVINotifyGridEntry = false;
        return text;
    }
    return fVIText;
}

TAccessibleRole QarnGrid::GetRole() const
{
    return TAccessibleRole::Grid;
}

void QarnGrid::SetVIText(const QString& value)
{
    TQarnCtrlBinding::SetVIText(value);
    // Qt's accessible name is kept in step with the text of the binding.
    setAccessibleName(AccessibleLine(value));
}

// The view's own handling -------------------------------------------------------------------------

void QarnGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // Noted first, because LeaveEditor takes the focus from the editor and the later steps could
    // not tell any more.
    const bool hadFocus = hasFocus() || EditorHasFocus();
    // A move made by the program: the editor leaves before it moves.
    LeaveEditor();
    // The table view's own notice would name a cell of its own numbering, focused or not;
    // the grid tells the reader itself.
    QAbstractItemView::currentChanged(current, previous);
    if (current.isValid())
        fWantedCol = current.column();
    // The editors are placed before their focus policy is set, and both come before
    // FocusCurrentEditor, which needs a visible editor that accepts the focus.
    PlaceEditors();
    UpdateCanSelect();
    viewport()->update();
    if (hadFocus)
        FocusCurrentEditor(Qt::OtherFocusReason);
    // True when no editor took the focus, for example on a cell that cannot be edited; the grid
    // then announces the cell itself.
    if (hasFocus())
        AnnounceCurrentCell();
    // The page hears every move of the shown grid once (not the loads, nor a move its own
    // reaction makes).
    if (!OnCurrentCellChanged || !current.isValid() || current == previous || fBatchDepth > 0 || !isVisible()
        || fInCurrentCellChanged)
        return;
    // Keeps a handler that moves the current cell from being called again for its own move; the
    // flag is put back even when it throws.
    const QScopedValueRollback<bool> raising(fInCurrentCellChanged, true);
    try {
        // The row is passed counting from 1. An EAbort from the handler just ends it quietly,
        // while other exceptions go on to the caller.
        OnCurrentCellChanged(this, current.column(), current.row() + 1);
    } catch (const EAbort&) {
    }
}

void QarnGrid::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    // Past the table view's notices, which number the cells in their own way.
    QAbstractItemView::selectionChanged(selected, deselected);
}

void QarnGrid::scrollContentsBy(int dx, int dy)
{
    // The base class scrolls first, so the editors are placed by the cells' new positions; the
    // totals follow the columns.
    QTableView::scrollContentsBy(dx, dy);
    PlaceEditors();
    RepaintTotals();
}

void QarnGrid::updateGeometries()
{
    // Qt calls this when the size, header or scroll ranges change. The cells may have moved under
    // the editors and the frozen view, so both are lined up again once the base class is done.
    QTableView::updateGeometries();
    PlaceEditors();
    SyncFrozenView();
}
