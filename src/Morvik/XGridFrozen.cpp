// The fixed columns of a grid: a second view over the same model and cell painter,
// laid over the grid's first columns, that scrolls up and down with the grid but never
// sideways. Clicks and the wheel go to the grid, which keeps the current cell.
#include "Morvik/XGrid.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>

// Keeps a child view of the grid in step with it through two channels. Sync copies what changes
// over time (column widths, hidden columns, row height, position) and is run by
// QarnGrid::SyncFrozenView, which creates the view on first need. In between, linked scroll bars
// carry vertical scrolling both ways, and an event filter passes on repaints and mouse input.
// QarnGrid::scrollTo does the remaining part, moving a scrolling column out from under this view.
class QarnGrid::TFrozenView final : public QTableView {
public:
    // Model, delegate, style sheets, fonts and header settings are read from the grid once, here;
    // Sync does not renew them.
    explicit TFrozenView(QarnGrid* grid) : QTableView(grid), fGrid(grid)
    {
        setObjectName(QStringLiteral("FrozenColumns"));
        setModel(grid->model());
        setItemDelegate(grid->itemDelegate());
        setFocusPolicy(Qt::NoFocus);
        setFrameShape(QFrame::NoFrame);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setSelectionMode(QAbstractItemView::NoSelection);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollMode(grid->verticalScrollMode());
        setWordWrap(false);
        setCornerButtonEnabled(false);
        setShowGrid(true);
        setGridStyle(Qt::SolidLine);
        setStyleSheet(grid->styleSheet());
        verticalHeader()->hide();
        verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        verticalHeader()->setMinimumSectionSize(1);
        // The header looks and behaves as the grid's own.
        const QHeaderView* own = grid->horizontalHeader();
        QHeaderView* header = horizontalHeader();
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setMinimumSectionSize(own->minimumSectionSize());
        header->setStretchLastSection(own->stretchLastSection());
        header->setHighlightSections(own->highlightSections());
        header->setSectionsClickable(own->sectionsClickable());
        header->setStyleSheet(own->styleSheet());
        header->setFont(own->font());
        setFont(grid->font());

        // The two connections do not loop, because a scroll bar emits valueChanged only when its
        // value really changes. Each bar clamps to its own range, so both need equal ranges, or
        // the shorter one pulls the other back.
        connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
        connect(verticalScrollBar(), &QScrollBar::valueChanged, grid->verticalScrollBar(), &QScrollBar::setValue);
        // The grid repaints its cells (the selected row's colour) on its own viewport.
        grid->viewport()->installEventFilter(this);
        // A filter installed last runs first, so presses reach eventFilter before the view's own
        // handling.
        viewport()->installEventFilter(this);
    }

    void Sync()
    {
        const QHeaderView* gridHeader = fGrid->horizontalHeader();
        int width = 0;
        for (int c = 0; c < model()->columnCount(); ++c) {
            const bool frozen = c < fGrid->FixedCols();
            // The model is shared, so the columns that scroll exist here too and must be hidden.
            setColumnHidden(c, !frozen || gridHeader->isSectionHidden(c));
            if (frozen) {
                setColumnWidth(c, gridHeader->sectionSize(c));
                if (!gridHeader->isSectionHidden(c))
                    width += gridHeader->sectionSize(c);
            }
        }
        verticalHeader()->setDefaultSectionSize(fGrid->verticalHeader()->defaultSectionSize());
        horizontalHeader()->setFixedHeight(gridHeader->height());
        const QRect area = fGrid->viewport()->geometry();
        // Starts one header height above the grid's viewport, so the two headers overlap and the
        // rows line up. With a viewport at (0, 24) of 400 by 300, a 24 high header and fixed
        // columns totalling 100, the result is (0, 0, 100, 324).
        setGeometry(area.left(), area.top() - gridHeader->height(), std::min(width, area.width()),
                    area.height() + gridHeader->height());
        verticalScrollBar()->setValue(fGrid->verticalScrollBar()->value());
        setVisible(width > 0);
        raise();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == fGrid->viewport()) {
            if (event->type() == QEvent::Paint)
                viewport()->update();
            return false;
        }
        if (watched == viewport()) {
            switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick: {
                const QModelIndex target = indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
                // Below the last row the index is invalid: the grid is not called, but the press
                // is still used up.
                if (target.isValid())
                    fGrid->MouseDownAt(target.column(), target.row());
                return true;
            }
            case QEvent::MouseButtonRelease:
                fGrid->MouseEventClear();
                return true;
            case QEvent::Wheel:
                // The grid scrolls, and its scroll bar then moves this view; handling the wheel
                // here as well would scroll twice.
                QCoreApplication::sendEvent(fGrid->viewport(), event);
                return true;
            default:
                break;
            }
        }
        return QTableView::eventFilter(watched, event);
    }

private:
    QarnGrid* fGrid;
};

QTableView* QarnGrid::FrozenView() const
{
    // Null until SyncFrozenView has run with at least one fixed column.
    return fFrozenView.data();
}

void QarnGrid::SyncFrozenView()
{
    if (fFixedCols <= 0) {
        // Hidden, not deleted, so that a later call can use it again.
        if (fFrozenView)
            fFrozenView->hide();
        return;
    }
    if (!fFrozenView)
        fFrozenView = new TFrozenView(this);
    fFrozenView->Sync();
}

void QarnGrid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // A fixed column is always in sight: only the rows scroll to it.
    if (index.isValid() && index.column() < fFixedCols) {
        // The base class may scroll both ways, so the horizontal position is put back afterwards.
        const int sideways = horizontalScrollBar()->value();
        QTableView::scrollTo(index, hint);
        horizontalScrollBar()->setValue(sideways);
        return;
    }
    QTableView::scrollTo(index, hint);
    if (!fFrozenView || !index.isValid() || fFrozenView->isHidden())
        return;
    const int left = columnViewportPosition(index.column());
    const int covered = fFrozenView->width();
    // The base class counts a column lying under the frozen view as visible. With left at 30 and
    // covered at 100, the bar goes back by 70 and the column starts at the frozen edge; this takes
    // the bar to count in pixels.
    if (left < covered)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (covered - left));
}
