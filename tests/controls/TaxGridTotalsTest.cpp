// The totals strip under a grid: which columns show a total and where, as the grid
// scrolls and clips them, how a total too wide for the strip is cut, and the strip
// painted under a real grid.
#include "ControlsTestSupport.h"
#include "Morvik/TaxCheckColumn.h"
#include "Morvik/TaxGridTotals.h"
#include "Morvik/TaxStringColumn.h"
#include "Morvik/XGrid.h"

#include <QtGui/QImage>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>

#include <vector>

namespace TaxGridTotalsTestUnit {

// A text column without a total, a 100-wide amount column and a 50-wide check column.
const std::vector<TTotalsColumn> ThreeColumns = {{0, 100, false}, {100, 100, true}, {200, 50, false}};

// Scans row by row and stops at the first pixel that differs. QRect's right() and bottom() name
// the last pixels inside the rectangle, hence <= in both loops. The comparison includes alpha, so
// transparent black and opaque black count as different colours.
bool HasPixelOtherThan(const QImage& image, const QRect& area, QRgb colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != colour)
                return true;
        }
    }
    return false;
}

QImage Render(QWidget& widget)
{
    // A new QImage holds uninitialised memory, so it is cleared before painting. Leaving
    // DrawWindowBackground out of the render flags keeps the widget's background away, so a pixel
    // the strip does not paint itself stays at alpha 0.
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace TaxGridTotalsTestUnit

using TaxGridTotalsTestUnit::Render;
using TaxGridTotalsTestUnit::ThreeColumns;

TEST(TaxGridTotals, WhichColumnsShowATotalAndWhere)
{
    // A column is its left edge, its width and whether it has a total; a rectangle is left, top,
    // right, bottom. With a scroll of 40 the amount column spans 60 to 160, so its total runs from
    // 60 + 1 to 160 - 3 = 157 and its separator stands at 160 + 1.5 = 161.5. With a grid width of
    // 180, the columns ending at 200 and 250 both put their separator at 399.5, yet the total
    // keeps its right edge of 197. A width of 1 counts as hidden, just like 0.
    const struct {
        const char* name;
        std::vector<TTotalsColumn> columns;
        double scroll;
        double gridWidth;
        std::vector<TTotalsText> totals;
        std::vector<TTotalsSeparator> separators;
    } rows[] = {
        {"one total, right-aligned 3 before the column's edge", ThreeColumns, 0, 400,
         {{1, {101, 1, 197, 21}}}, {{101.5, 0.5}, {201.5, 0.5}, {251.5, 0.5}}},
        {"scrolled: the totals move with their columns", ThreeColumns, 40, 400,
         {{1, {61, 1, 157, 21}}}, {{61.5, 0.5}, {161.5, 0.5}, {211.5, 0.5}}},
        {"a column partly out of view starts at the strip's left edge", ThreeColumns, 150, 400,
         {{1, {1, 1, 47, 21}}}, {{51.5, 0.5}, {101.5, 0.5}}},
        {"a column just out of view shows nothing", ThreeColumns, 101, 400,
         {{1, {1, 1, 96, 21}}}, {{100.5, 0.5}, {150.5, 0.5}}},
        {"a column one point in view keeps its separator", ThreeColumns, 100, 400,
         {{1, {1, 1, 97, 21}}}, {{1.5, 0.5}, {101.5, 0.5}, {151.5, 0.5}}},
        {"columns reaching the grid's right edge end at the strip's edge", ThreeColumns, 0, 180,
         {{1, {101, 1, 197, 21}}}, {{101.5, 0.5}, {399.5, 1}, {399.5, 1}}},
        {"a total column beyond the grid's width shows nothing", {{0, 200, false}, {200, 100, true}}, 0, 180,
         {}, {{399.5, 1}, {399.5, 1}}},
        {"hidden columns are skipped", {{0, 0, true}, {0, 1, true}, {1, 100, true}}, 0, 400,
         {{2, {2, 1, 98, 21}}}, {{102.5, 0.5}}},
    };
    for (const auto& row : rows) {
        // The strip is 400 by 23 in every row, so frame and band must come out the same whatever
        // the scroll and the grid width are.
        const TTotalsLayout layout = LayoutGridTotals(row.columns, row.scroll, row.gridWidth, 400, 23);
        EXPECT_EQ(layout.frame, TTotalsRect({1.5, 0, 399, 23})) << row.name;
        EXPECT_EQ(layout.band, TTotalsRect({1.5, 1, 399, 22})) << row.name;
        EXPECT_EQ(layout.totals, row.totals) << row.name;
        EXPECT_EQ(layout.separators, row.separators) << row.name;
    }
}

TEST(TaxGridTotals, ATotalTooWideForTheStripLosesItsLastCharacters)
{
    // Every character 10 wide, "M" too.
    const auto width = [](const QString& text) { return 10.0 * double(text.size()); };
    const struct {
        const char* text;
        double right;
        const char* fitted;
        double fittedRight;
    } rows[] = {
        {"123456", 130, "1234", 110},
        {"123456", 110, "123456", 110},
        {"12", 95, "12", 95},
        {"12", 300, "", 280},
    };
    for (const auto& row : rows) {
        // The strip is 100 wide and one "M" is 10, which puts the limit at 110. "123456" at 130
        // drops two characters, each moving the right edge 10 to the left, and stops at "1234" and
        // 110. At exactly 110 nothing is cut. "12" at 300 runs out of characters first and ends
        // empty at 280, still beyond the limit.
        const TFittedTotal fitted = FitTotalToStrip(row.text, row.right, 100, width);
        EXPECT_EQ(fitted.text, row.fitted) << row.text << " at " << row.right;
        EXPECT_EQ(fitted.right, row.fittedRight) << row.text << " at " << row.right;
    }
}

TEST(TaxGridTotals, TheStripUnderARealGrid)
{
    qarn::test::ShownForm form;
    // The grid and the strip are stack objects with the form's window as parent, so they must be
    // declared after the form. They are then destroyed first and detach themselves; in the other
    // order the window would delete its children itself.
    QarnGrid grid(&form.window);
    grid.setGeometry(10, 10, 300, 150);
    auto* name = new TTaxStringColumn(&grid);
    name->SetHeader("Name");
    name->SetWidth(100);
    name->SetNoTotal(true);
    auto* amount = new TTaxStringColumn(&grid);
    amount->SetHeader("Amount");
    amount->SetWidth(100);
    amount->SetColType(ctNumeric);
    amount->SetMaxLength(11);
    amount->SetDecimals(2);
    // The check column is never told to leave out its total, yet the layout below must hold a
    // single total, that of the amount column.
    auto* ticks = new TTaxCheckColumn(&grid);
    ticks->SetHeader("Tick");
    ticks->SetWidth(50);
    grid.SetRowCount(3);
    grid.LoadGrid(nullptr);
    grid.SetCell(1, 1, "1,200");
    grid.SetCell(1, 2, "-300");

    TTaxGridTotals strip(&form.window);
    const QImage unlinked = Render(strip);
    EXPECT_FALSE(TaxGridTotalsTestUnit::HasPixelOtherThan(unlinked, unlinked.rect(), qRgba(0, 0, 0, 0)))
        << "a strip without a grid paints nothing";

    // The link is made in both directions: the strip reads columns and scroll position from the
    // grid, and the grid knows which strip goes with it.
    strip.SetXGrid(&grid);
    grid.SetTaxGridTotals(&strip);
    form.Show();
    strip.AdjustSizeToGrid();
    // The grid's bottom edge is at 10 + 150 = 160, and the strip starts at 159, overlapping it by
    // one pixel. After the move below, the same sum gives 30 + 150 - 1 = 179, this time without a
    // call to AdjustSizeToGrid.
    EXPECT_EQ(strip.geometry(), QRect(10, 159, 300, grid.RowHeight() + 2));
    grid.move(20, 30);
    EXPECT_EQ(strip.geometry(), QRect(20, 179, 300, grid.RowHeight() + 2)) << "the strip follows its grid";

    // The pixel column of the grid's line after a column.
    const auto lineAfter = [&grid](int column) {
        // columnViewportPosition already takes the scroll into account, so the same formula serves
        // before and after scrolling. The viewport's x turns it into the grid's own coordinates,
        // which the strip shares because both have the same left edge.
        return grid.viewport()->x() + grid.columnViewportPosition(column) + grid.columnWidth(column) - 1;
    };
    TTotalsLayout layout = strip.CurrentLayout();
    ASSERT_EQ(layout.totals.size(), 1u);
    EXPECT_EQ(layout.totals[0].column, 1);
    EXPECT_EQ(layout.totals[0].rect.left, lineAfter(0));
    EXPECT_EQ(layout.totals[0].rect.right, lineAfter(1) - 4);
    ASSERT_EQ(layout.separators.size(), 3u);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(layout.separators[size_t(c)].x, lineAfter(c) + 0.5) << "under the grid's line after column " << c;
    // 1,200 and -300 add up to 900: the thousands comma is read as part of the number, the empty
    // third row adds nothing, and the sum carries the column's two decimals.
    EXPECT_EQ(grid.GetColumnSumStr(1), "900.00");

    // The total is drawn into its rectangle; the text column's stays white.
    const QImage painted = Render(strip);
    const TTotalsRect& r = layout.totals[0].rect;
    EXPECT_TRUE(TaxGridTotalsTestUnit::HasPixelOtherThan(
        painted, QRect(int(r.left), int(r.top) + 1, int(r.right - r.left), int(r.bottom - r.top) - 2), qRgb(255, 255, 255)));
    // This area lies inside the name column, clear of the frame and of the separator after it.
    // White here is opaque, so the check also shows that the strip fills its background.
    EXPECT_FALSE(TaxGridTotalsTestUnit::HasPixelOtherThan(painted, QRect(5, 4, 90, 14), qRgb(255, 255, 255)));

    // Scrolled sideways, the total moves with its column.
    grid.resize(150, 150);
    qarn::test::ShownForm::Spin();
    // The columns are 250 wide in a grid of 150, which leaves room to scroll by 50. Without that
    // room the scroll would be cut short and the positions below would fail for the wrong reason.
    ASSERT_GT(grid.horizontalScrollBar()->maximum(), 50);
    grid.ForceScrollTo(50, -1);
    // The layout held so far is a copy from before the scroll, so it has to be fetched again.
    layout = strip.CurrentLayout();
    ASSERT_EQ(layout.totals.size(), 1u);
    EXPECT_EQ(layout.totals[0].rect.left, lineAfter(0));
    EXPECT_EQ(layout.totals[0].rect.right, lineAfter(1) - 4);
    EXPECT_EQ(lineAfter(0), grid.viewport()->x() + 49) << "scrolled 50 to the left";
}
