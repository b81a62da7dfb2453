// The project pool and low-value pool worksheets' arithmetic.
#include "calc/PoolArithmetic.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"

#include <gtest/gtest.h>

namespace PoolArithmeticTestUnit {

using namespace PoolArithmetic;

// Expects day/month/year text, as StrToDate is used for it here.
TDateTime Day(const char* text)
{
    return StrToDate(QLatin1String(text));
}

TEST(ProjectPoolArithmetic, LifeDeductionAndClosingPool)
{
    EXPECT_DOUBLE_EQ(ProjectLife(Day("01/07/2014"), Day("30/06/2019")), 5.00) << "1825 days / 365.25 = 4.9966";
    // 914 days / 365.25 = 2.5024, which is rounded to 2.5.
    EXPECT_DOUBLE_EQ(ProjectLife(Day("01/07/2014"), Day("31/12/2016")), 2.5);
    // A start of 0 stands for a missing date and gives a life of 0, which CalculateProject then
    // has to cope with.
    EXPECT_EQ(ProjectLife(0, Day("30/06/2019")), 0);

    // The pool is costs plus opening value, and the deduction is pool x rate / life: 10000 x 200 %
    // / 4 = 5000, or 10000 x 150 % / 4 = 3750. It is capped at the pool, so 1000 x 200 % / 1
    // yields 1000. A life of 0 gives no deduction instead of a division, and a project that ended
    // deducts its whole pool. An empty taxable percentage counts as 100.
    const struct {
        const char* name;
        TProjectInput input;
        TProjectResult expected;
    } cases[] = {
        {"200 %, 60 % taxable", {.costs = 6000, .opening = 4000, .life = 4, .taxablePercent = 60,
                                 .twoHundredPercent = true},
         {.pool = 10000, .deduction = 5000, .closing = 5000, .taxableDeduction = 3000}},
        {"150 %, proportion empty", {.costs = 10000, .life = 4}, {10000, 3750, 6250, 3750}},
        {"at most the pool", {.costs = 1000, .life = 1, .twoHundredPercent = true}, {1000, 1000, EnteredZero, 1000}},
        {"life 0", {.costs = 10000, .life = 0, .taxablePercent = 50}, {10000, EnteredZero, 10000, EnteredZero}},
        {"ended in the year", {.costs = 8000, .life = 4, .taxablePercent = 50, .ended = true},
         {8000, 8000, EnteredZero, 4000}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const TProjectResult result = CalculateProject(row.input);
        EXPECT_DOUBLE_EQ(result.pool, row.expected.pool);
        EXPECT_DOUBLE_EQ(result.deduction, row.expected.deduction);
        EXPECT_DOUBLE_EQ(result.closing, row.expected.closing);
        EXPECT_DOUBLE_EQ(result.taxableDeduction, row.expected.taxableDeduction);
    }
}

TEST(ProjectPoolArithmetic, TheRateFollowsTheStartAndTheBudgetAnswer)
{
    EXPECT_FALSE(TwoHundredPercent(Day("09/05/2006"), false, true, true)) << "not after the budget day";
    // A budget answer outranks the grid in both directions: here it gives the higher rate against
    // the grid, and on the next line it refuses it although the grid says yes.
    EXPECT_TRUE(TwoHundredPercent(Day("01/07/2010"), false, true, false));
    EXPECT_FALSE(TwoHundredPercent(Day("01/07/2010"), true, false, true));
    EXPECT_TRUE(TwoHundredPercent(Day("01/07/2010"), false, false, true)) << "neither answered: the grid decides";
    EXPECT_FALSE(TwoHundredPercent(Day("01/07/2010"), false, false, false));
}

TEST(LowValuePoolArithmetic, DeclineClosingBalanceAndSplit)
{
    const TLowValueRowResult half = ReduceRow({.opening = 600, .taxablePercent = 50});
    EXPECT_EQ(half.reducedOpening, 300);
    const TLowValueRowResult both = ReduceRow({.opening = 600, .lowCost = 900, .termination = 125});
    EXPECT_EQ(both.reducedOpening, 0) << "a low-cost amount empties the reduced opening value";
    EXPECT_EQ(both.reducedCost, 900);
    EXPECT_EQ(both.reducedTermination, 125);

    // 1000 + 300 = 1300, of which 37.5 % is 487.5. The half goes to the even 488, and 1300 - 488
    // leaves 812.
    const TLowValuePoolResult pool = CalcDepreciation({.closingBalance = 1000, .reducedOpening = 300});
    EXPECT_EQ(pool.c, 1300);
    EXPECT_EQ(pool.d, 488) << "487.5 to the even dollar";
    EXPECT_EQ(pool.p, 812);
    EXPECT_EQ(pool.assessable, 0);
    // The rate here is half the other one: 900 x 18.75 % = 168.75.
    EXPECT_EQ(CalcDepreciation({.reducedCost = 900}).f, 169) << "168.75";

    // The termination value exceeds what is left after the decline, 1000 - 375 = 625. The balance
    // stops at zero and the excess of 1375 becomes assessable.
    const TLowValuePoolResult sold =
        CalcDepreciation({.closingBalance = 1000, .reducedTermination = 2000});
    EXPECT_EQ(sold.p, EnteredZero);
    EXPECT_EQ(sold.assessable, 2000 - 1000 + 375);

    // 1001 x 70 % = 700.7 is rounded to 701, and the two parts still add up to 1001.
    const TPoolSplit split = SplitAmount(1001, 70, 30);
    EXPECT_EQ(split.pp, 701);
    EXPECT_EQ(split.npp, 300);
    // A share of 0 % is flagged as not set, so it can be told from an entered amount.
    EXPECT_FALSE(SplitAmount(1001, 100, 0).nppSet);
}

} // namespace PoolArithmeticTestUnit
