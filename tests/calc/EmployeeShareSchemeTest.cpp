/*
 * Checks how discounts on employee shares are collected, reduced and tested against an income
 * limit. Worksheets of kind 1985 are turned by CalculateESS into the rows of grid 2737 and its
 * totals; the reduction tests write that grid directly and call CalculateESSDiscount instead.
 * Field 2903 supplies the taxable income without the discounts, and 2578 receives the discount
 * that remains after the reduction. All of it passes through the shared field store, so cases that
 * must not see earlier amounts empty it first.
 */
#include "calc/CalcIncomeTotals.h"
#include "calc/uCalcEmployeeShareScheme.h"
#include "CalcTotalsTestSupport.h"
#include "core/FieldStore.h"

#include <gtest/gtest.h>

namespace EmployeeShareSchemeTestUnit {

using CalcTotalsTestSupport::AddRecord;
using CalcTotalsTestSupport::List;
using CalcTotalsTestSupport::SetGrid;

QString Amount(double value) { return FloatToStr(value); }

// One summary row: eligible, not eligible, deferral and pre-2009 discounts.
void SetSummary(double eligible, double notEligible, double deferral = 0, double assessable = 0)
{
    SetGrid(2737, 9,
            {{QStringLiteral("Employer"), QString(), Amount(eligible), Amount(notEligible), Amount(deferral),
              Amount(assessable)}});
}

TEST(EmployeeShareScheme, ReductionByIncomeForTheTest)
{
    // The reduction takes up to 1,000 off the eligible part alone: 5,000 - 1,000 + 250 = 4,250,
    // while 800 ends at 0 and not at -200. At 180,000.01 the full 5,250 stays.
    const struct {
        const char* What;
        double Eligible;
        double Others;
        double IncomeForTest;
        double Expected;
    } cases[] = {
        {"small eligible discount reduced to nothing", 800, 0, 60000, 0},
        {"1,000 off a larger one", 5000, 250, 60000, 4250},
        {"limit itself still qualifies", 5000, 0, 180000, 4000},
        {"a cent above the limit", 5000, 250, 180000.01, 5250},
        {"no eligible discount", 0, 700, 60000, 700},
    };
    for (const auto& c : cases) {
        FreeFields(true);
        // The income test adds the unreduced discounts back, so they are taken off here first:
        // 60,000 - 5,000 - 250 = 54,750 in the second row.
        SetSummary(c.Eligible, c.Others);
        // Taxable income less the discounts.
        SetFieldVal(2903, c.IncomeForTest - c.Eligible - c.Others);
        CalculateESSDiscount();
        EXPECT_EQ(CalculateESSIncomeTest(), c.IncomeForTest) << c.What;
        EXPECT_EQ(GetFieldVal(2578), c.Expected) << c.What;
    }
}

TEST(EmployeeShareScheme, IncomeForTheTest)
{
    // A loss counts as no income before the other amounts are added.
    SetSummary(3000, 0);
    // -13,000 + 3,000 is still a loss, and the result is 0.
    SetFieldVal(2903, -13000);
    CalculateESSDiscount();
    EXPECT_EQ(CalculateESSIncomeTest(), 0);

    // Fringe benefits count only from 3,773; the other amounts always.
    const struct {
        double FringeBenefits;
        double Expected;
    } cases[] = {{3772.99, 1000}, {3773, 4773}};
    // The loss from above stays in the store. Four amounts of 250 give 1,000, so the expected
    // 4,773 shows that the loss does not eat into them.
    for (const auto& c : cases) {
        SetFieldVal(126, c.FringeBenefits);
        for (int field : {2680, 2683, 2684, 214})
            SetFieldVal(field, 250);
        EXPECT_EQ(CalculateESSIncomeTest(), c.Expected) << c.FringeBenefits;
    }
}

TEST(EmployeeShareScheme, ScenarioTests)
{
    // Scenarios 1, 3 and 4 lie within the income limit: no eligible discount, one below 1,000, and
    // one from 1,000 up.
    SetFieldVal(2903, 100000);
    EXPECT_TRUE(IsScenario1());
    SetFieldVal(2693, 999.99);
    EXPECT_FALSE(IsScenario1());
    EXPECT_TRUE(IsScenario3());
    SetFieldVal(2693, 1000);
    EXPECT_TRUE(IsScenario4());
    EXPECT_FALSE(IsScenario2());
    // With the 1,000 discount the income is 180,000.01, a cent over the limit, which moves the
    // case from scenario 4 to 2.
    SetFieldVal(2903, 179000.01);
    EXPECT_TRUE(IsScenario2());
    EXPECT_FALSE(IsScenario4());
}

TEST(EmployeeShareScheme, WorksheetsBuildTheSummaryGrid)
{
    AddRecord(1985, {{712, 1200.5}, {713, EnteredZero}, {714, 300}, {716, 45.5}, {717, 99.6}, {718, 12.25}},
              {{710, "Acme Pty Ltd"}, {711, "12 345 678 901"}});
    // The fields left out here must appear as zeros in the second row, not as empty cells.
    AddRecord(1985, {{712, 100}}, {{710, "Beta"}});
    SetFieldVal(2903, 50000);
    CalculateESS();

    // Discounts as numbers (entered zero as 0), withheld and foreign tax as currency, the
    // foreign discount in whole dollars.
    const QStringList expected{QStringLiteral("Acme Pty Ltd"), QStringLiteral("12 345 678 901"),
                               QStringLiteral("1200.5"),       QStringLiteral("0"),
                               QStringLiteral("300"),          QStringLiteral("0"),
                               QStringLiteral("45.50"),        QStringLiteral("100"),
                               QStringLiteral("12.25"),        QStringLiteral("Beta"),
                               QString(),                      QStringLiteral("100"),
                               QStringLiteral("0"),            QStringLiteral("0"),
                               QStringLiteral("0"),            QStringLiteral("0.00"),
                               QStringLiteral("0"),            QStringLiteral("0.00")};
    EXPECT_EQ(List(2737), expected);
    EXPECT_EQ(GetFieldVal(2693), 1300.5);
    EXPECT_EQ(GetFieldVal(2695), 300);
    EXPECT_EQ(GetFieldVal(2698), 45.5);
    EXPECT_EQ(GetFieldVal(2707), 100);
    EXPECT_EQ(GetFieldVal(2743), 12.25);
    // (1,300.5 - 1,000) + 0 + 300 = 600.5: the 1,000 comes off once for all employers, not once
    // for each.
    EXPECT_EQ(GetFieldVal(2578), 600.5);

    // Without worksheets the grid is emptied and the totals drop to 0.
    FreeFields(true);
    SetSummary(5000, 0);
    CalculateESS();
    EXPECT_TRUE(List(2737).isEmpty());
    EXPECT_EQ(GetFieldVal(2693), 0);
    EXPECT_EQ(GetFieldVal(2578), 0);
}

} // namespace EmployeeShareSchemeTestUnit
