/*
 * Paints a row of column totals beneath a grid and keeps it lined up with that grid. An event
 * filter on the grid moves, shows and hides the strip along with it. Each paint first settles the
 * geometry, then turns the header into plain column records, lays them out and draws the sums
 * obtained from the grid. Layout and text fitting work on numbers alone and touch no widget.
 */
#include "Morvik/TaxGridTotals.h"

#include "Morvik/MorvikStyle.h"
#include "Morvik/TaxStringColumn.h"
#include "Morvik/XGrid.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtWidgets/QHeaderView>

#include <algorithm>

namespace TaxGridTotalsUnit {

QRectF ToQRectF(const TTotalsRect& rect)
{
    return QRectF(QPointF(rect.left, rect.top), QPointF(rect.right, rect.bottom));
}

QFont TotalsFont()
{
    return ControlFont(12, false);
}

} // namespace TaxGridTotalsUnit

// Each total carries its column's position in the input. With offset 30 and grid width 400, a
// totalled column at 100 of width 80 runs from 70 to 150: its total spans 71 to 147 and its
// separator stands at 151.5.
TTotalsLayout LayoutGridTotals(const std::vector<TTotalsColumn>& columns, double scrollOffset, double gridWidth,
                               double stripWidth, double stripHeight)
{
    TTotalsLayout layout;
    layout.frame = {1.5, 0, stripWidth - 1, stripHeight};
    layout.band = layout.frame;
    layout.band.top += 1;
    layout.band.bottom = layout.band.top + stripHeight - 2;
    for (int c = 0; c < int(columns.size()); ++c) {
        const TTotalsColumn& column = columns[size_t(c)];
        if (column.width <= 1)
            continue;
        double x = column.left - scrollOffset;
        const double right = x + column.width;
        // Scrolled out of view to the left.
        if (right + 1 <= 0)
            continue;
        // A column cut by the left edge keeps its right edge, so its total does not shift.
        x = std::max(x, 0.0);
        if (column.totalled && x < gridWidth)
            layout.totals.push_back({c, {x + 1, layout.band.top, right - 3, layout.band.bottom - 1}});
        if (right + 1 >= gridWidth)
            layout.separators.push_back({layout.band.right + 0.5, 1});
        else
            layout.separators.push_back({right + 1.5, 0.5});
    }
    return layout;
}

// The text is drawn right-aligned, so the right edge moves left by the width of each dropped
// character to hold the start in place. With strip width 200, an M of 10 and characters of 7, a
// right edge of 220 goes to 213, then 206, and two characters are lost.
TFittedTotal FitTotalToStrip(QString text, double right, double stripWidth,
                             const std::function<double(const QString&)>& textWidth)
{
    const double letter = textWidth(QStringLiteral("M"));
    while (!text.isEmpty() && right - letter > stripWidth) {
        const QString shorter = text.left(text.size() - 1);
        right -= textWidth(text) - textWidth(shorter);
        text = shorter;
    }
    return {text, right};
}

TTaxGridTotals::TTaxGridTotals(QWidget* parent) : QWidget(parent)
{
    resize(width(), 23);
    move(10, y());
    setFocusPolicy(Qt::NoFocus);
}

void TTaxGridTotals::SetXGrid(QarnGrid* grid)
{
    if (fXGrid == grid)
        return;
    if (fXGrid)
        fXGrid->removeEventFilter(this);
    fXGrid = grid;
    if (fXGrid)
        fXGrid->installEventFilter(this);
    update();
}

void TTaxGridTotals::AdjustSizeToGrid()
{
    if (!fXGrid)
        return;
    QPoint topLeft = fXGrid->pos();
    // A grid inside another container has a position relative to that container, so both are
    // measured from the window. mapTo needs an ancestor, so the grid must be in the strip's
    // window.
    if (parentWidget() && fXGrid->parentWidget() != parentWidget())
        topLeft = fXGrid->mapTo(window(), QPoint(0, 0)) - parentWidget()->mapTo(window(), QPoint(0, 0));
    const QRect wanted(topLeft.x(), topLeft.y() + fXGrid->height() - 1, fXGrid->width(), fXGrid->RowHeight() + 2);
    if (geometry() != wanted)
        setGeometry(wanted);
}

TTotalsLayout TTaxGridTotals::CurrentLayout() const
{
    std::vector<TTotalsColumn> columns;
    double scrollOffset = 0;
    double gridWidth = 0;
    if (fXGrid) {
        const QHeaderView* header = fXGrid->horizontalHeader();
        // The view draws the line after a column on the column's last pixel: measured
        // from here, a separator (the column's right edge + 1.5) stands under that line.
        const double origin = fXGrid->viewport()->x() - 2;
        for (int c = 0; c < fXGrid->GetColCount(); ++c) {
            // Any other column type gives null here and so shows no total.
            const auto* column = dynamic_cast<const TTaxStringColumn*>(fXGrid->Columns(c));
            // Hidden columns still go in, with width 0: the layout skips them and later positions
            // keep matching the grid's column numbers.
            const bool hidden = header->isSectionHidden(c);
            columns.push_back({origin + header->sectionPosition(c), hidden ? 0.0 : double(header->sectionSize(c)),
                               column && !column->NoTotal()});
        }
        scrollOffset = header->offset();
        gridWidth = fXGrid->width();
    }
    return LayoutGridTotals(columns, scrollOffset, gridWidth, width(), height());
}

void TTaxGridTotals::DoTextOut(QPainter& painter, const QString& text, double left, double top, double right,
                               double bottom)
{
    if (text.isEmpty())
        return;
    painter.save();
    const QFont font = TaxGridTotalsUnit::TotalsFont();
    painter.setFont(font);
    painter.setPen(QPen(Qt::black, 1));
    const QFontMetricsF metrics(font);
    const TFittedTotal fitted = FitTotalToStrip(text, right, width(), [&metrics](const QString& part) {
        return metrics.horizontalAdvance(part);
    });
    painter.drawText(QRectF(QPointF(left, top), QPointF(fitted.right, bottom)),
                     int(Qt::AlignRight | Qt::AlignVCenter) | Qt::TextSingleLine, fitted.text);
    // Fitting stops within one letter of the end, so the text may still overhang. White painted
    // over it also covers the strip's last 3 pixels.
    if (fitted.right > width()) {
        double end = fitted.right;
        if (parentWidget() && end >= parentWidget()->width() - 1)
            end = parentWidget()->width() - 1;
        painter.fillRect(QRectF(QPointF(width() - 3, top), QPointF(end, bottom)), Qt::white);
    }
    painter.restore();
}

void TTaxGridTotals::Paint(QPainter& painter)
{
    if (!fXGrid)
        return;
    // Must come before the layout, which reads the strip's current width and height.
    AdjustSizeToGrid();
    const TTotalsLayout layout = CurrentLayout();
    const QColor line = QColor::fromRgba(LineColour);
    const QRectF frame = TaxGridTotalsUnit::ToQRectF(layout.frame);
    painter.fillRect(frame, Qt::white);
    painter.setPen(QPen(line, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(frame);

    for (const TTotalsText& total : layout.totals) {
        const TTotalsRect& r = total.rect;
        DoTextOut(painter, fXGrid->GetColumnSumStr(total.column), r.left, r.top, r.right, r.bottom);
    }
    // Drawn after the totals so that the white patch of an overlong total does not wipe them out.
    for (const TTotalsSeparator& separator : layout.separators) {
        painter.setPen(QPen(line, separator.thickness));
        painter.drawLine(QPointF(separator.x, layout.band.bottom), QPointF(separator.x, layout.band.top));
    }
}

void TTaxGridTotals::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Paint(painter);
}

bool TTaxGridTotals::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == fXGrid) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            AdjustSizeToGrid();
            update();
            break;
        // The row goes and comes with its grid.
        case QEvent::ShowToParent:
            // Sent for the grid's own showing and hiding; hiding a common parent sends neither, so
            // the strip's own visibility is then left alone.
            show();
            break;
        case QEvent::HideToParent:
            hide();
            break;
        default:
            break;
        }
    }
    // The event is only observed: the base filter returns false, so the grid still handles it.
    return QWidget::eventFilter(watched, event);
}
