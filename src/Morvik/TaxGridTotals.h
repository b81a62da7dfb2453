// The strip painted directly under a return grid that shows, under each amount column,
// the column's total. It keeps no data: every paint asks the grid for the sums, so it
// always shows the current totals.
#pragma once

#include "Morvik/XGrid.h"

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtGui/QRgb>
#include <QtWidgets/QWidget>

#include <functional>
#include <vector>

class QPainter;

// A column as the strip sees it: its left edge (before scrolling) and width in the
// strip's coordinates, and whether it shows a total.
struct TTotalsColumn {
    double left = 0;
    double width = 0;
    bool totalled = false;
};

// Edges of a rectangle, as the strip measures them.
struct TTotalsRect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    bool operator==(const TTotalsRect&) const = default;
};

struct TTotalsText {
    int column = -1;
    TTotalsRect rect;
    bool operator==(const TTotalsText&) const = default;
};

// A vertical line from the band's bottom to its top.
struct TTotalsSeparator {
    double x = 0;
    double thickness = 0;
    bool operator==(const TTotalsSeparator&) const = default;
};

struct TTotalsLayout {
    // Filled white and outlined.
    TTotalsRect frame;
    // Where the totals and separators stand.
    TTotalsRect band;
    std::vector<TTotalsText> totals;
    std::vector<TTotalsSeparator> separators;
};

// Where the totals and the separators of a strip stand: a pure function of the columns,
// the grid's horizontal scroll offset and width, and the strip's size.
TTotalsLayout LayoutGridTotals(const std::vector<TTotalsColumn>& columns, double scrollOffset, double gridWidth,
                               double stripWidth, double stripHeight);

// A total that reaches past the strip's right end loses trailing characters until its
// right edge lies within one letter "M" of the end; its leading digits keep their place.
struct TFittedTotal {
    QString text;
    double right = 0;
};
TFittedTotal FitTotalToStrip(QString text, double right, double stripWidth,
                             const std::function<double(const QString&)>& textWidth);

class TTaxGridTotals : public QWidget {
    Q_OBJECT

public:
    static constexpr QRgb LineColour = 0xFF8E8E8E;

    explicit TTaxGridTotals(QWidget* parent = nullptr);

    // The grid it totals (not owned); nothing is painted while there is none.
    QarnGrid* XGrid() const { return fXGrid; }
    void SetXGrid(QarnGrid* grid);

    // Left of the grid, its top one point above the grid's bottom edge, as wide as the
    // grid and one row (plus 2) high.
    void AdjustSizeToGrid();
    // The geometry of the linked grid's totals now.
    TTotalsLayout CurrentLayout() const;
    // Draws one total right-aligned into the rectangle.
    void DoTextOut(QPainter& painter, const QString& text, double left, double top, double right, double bottom);

protected:
    virtual void Paint(QPainter& painter);
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QarnGrid> fXGrid;
};
