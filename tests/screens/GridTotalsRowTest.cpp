// The totals row under the grids: every grid whose columns total gets it from its column
// table, linked both ways and laid out right under the grid; a grid without a totalled
// column has none; and with a totals row a column total wider than its column is refused.
#include "ScreenFixture.h"

#include "Morvik/TaxGridTotals.h"
#include "Morvik/TaxStringColumn.h"
#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace GridTotalsRowTestUnit {

using ScreenFixtureUnit::ScreenTest;

bool HasTotalledColumn(const QarnGrid& grid)
{
    for (int c = 0; c < grid.ColCount(); ++c) {
        const auto* column = dynamic_cast<const TTaxStringColumn*>(grid.Columns(c));
        if (column && !column->NoTotal())
            return true;
    }
    return false;
}

// Pages showing a grid whose columns total, one or more for each kind of grid screen:
// payment summaries, allowances, pensions, streams, PSI, interest, dividends, share
// schemes, deposits, bonuses, business, pools, cost elements, other and foreign income,
// the deduction tables, the UPP table, offsets, medical, health policies,
// co-contributions, trust distributions and the application of choices.
const int PagesWithTotals[] = {504,  602,  802,  902,  1008, 1102, 1302, 1304, 1402, 1404, 3205, 1902, 2502,
                               1706, 1707, 1708, 1746, 1747, 1749, 1752, 1612, 1613, 1614, 2606, 2607, 2609,
                               2203, 2205, 2303, 3702, 3804, 3903, 4002, 4203, 4403, 4502, 4702, 5002, 6002,
                               6302, 4605, 7820, 2019, 2103};

class GridTotalsRow : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The application of choices is shown only with a row to work on.
        SetFieldLst(1201, new QStringList{"", "Boat", "ON", "", "", "", "", "", "", "", "10", "", "", "", "", "", "",
                                          "", "", "", "", "", ""});
        SetFieldLst(801, new QStringList{"Shop", "", "100", "", "", "", "", "1201", "0"});
    }
};

} // namespace GridTotalsRowTestUnit

using namespace GridTotalsRowTestUnit;

TEST_F(GridTotalsRow, EveryGridWithATotalledColumnHasItsRowRightUnderIt)
{
    for (const int page : PagesWithTotals) {
        SCOPED_TRACE("page " + std::to_string(page));
        Go(page);
        ASSERT_EQ(driver->Page(), page);
        int totalled = 0;
        for (QarnGrid* grid : driver->Screen()->findChildren<QarnGrid*>()) {
            auto* strip = qobject_cast<TTaxGridTotals*>(grid->TaxGridTotals());
            if (!HasTotalledColumn(*grid)) {
                EXPECT_EQ(strip, nullptr) << grid->objectName().toStdString();
                continue;
            }
            ++totalled;
            ASSERT_NE(strip, nullptr) << grid->objectName().toStdString();
            EXPECT_EQ(strip->XGrid(), grid);
            if (!grid->isVisible())
                continue;
            EXPECT_TRUE(strip->isVisible());
            strip->AdjustSizeToGrid();
            const QPoint gridBottom = grid->mapTo(driver->Screen(), QPoint(0, grid->height() - 1));
            const QPoint stripTop = strip->mapTo(driver->Screen(), QPoint(0, 0));
            EXPECT_EQ(stripTop, gridBottom) << grid->objectName().toStdString();
            EXPECT_EQ(strip->width(), grid->width());
        }
        EXPECT_GE(totalled, 1);
        // Gone without the page's leave checks, which each case would have to answer.
        host->UnloadChild(true);
    }
}

TEST_F(GridTotalsRow, TheConcessionsTableTotalsNothing)
{
    Go(2104);
    ASSERT_EQ(driver->Page(), 2104);
    EXPECT_EQ(Named<QarnGrid>("XGrid1")->TaxGridTotals(), nullptr);
}

TEST_F(GridTotalsRow, AColumnTotalWiderThanItsColumnIsRefused)
{
    constexpr int Gross = 2;
    const QString refused = QStringLiteral("Column total of 'Gross salary' \rexceeds allowed number of digits (8).");
    const struct {
        const char* first;
        const char* typed;
        bool refused;
    } cases[] = {
        {"50000000", "49999999", false},
        {"99999999", "99999999", true},
        {"99999999", "1", true},
    };
    Go(504);
    auto* grid = Named<QarnGrid>("XGrid1");
    ASSERT_NE(grid, nullptr);
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.first) + " + " + row.typed);
        grid->SetRowCount(2);
        grid->Clear();
        grid->SetCell(Gross, 1, QLatin1String(row.first));
        qarn::test::Dialogs().Reset();
        if (row.refused)
            qarn::test::Dialogs().Answer(mrOk);
        grid->FocusCell(Gross, 2);
        QTest::keyClicks(QApplication::focusWidget(), QLatin1String(row.typed));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QStringList shown = Texts();
        EXPECT_EQ(shown.contains(refused), row.refused) << shown.join(" | ").toStdString();
        EXPECT_EQ(grid->Col(), row.refused ? Gross : Gross + 1) << "a refused total keeps the cell";
    }
}
