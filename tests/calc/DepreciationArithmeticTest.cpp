// The depreciating asset arithmetic: rates, the share of the year, the decline with its
// caps and rounding, the balancing adjustment, the kind 12 split and the indexation.
#include "calc/DepreciationArithmetic.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "core/FieldStore.h"

#include <gtest/gtest.h>

#include <functional>

namespace DepreciationArithmeticTestUnit {

using namespace Depreciation;

// Leaves the dates and private use at their defaults; with no acquisition date the decline covers
// the whole year, as the expected amounts below show.
TDepreciationAsset PrimeCost(double costLess, double rate, double openingAdjustable, double openingWritten)
{
    TDepreciationAsset asset;
    asset.primeCost = true;
    asset.cost = costLess;
    asset.rate = rate;
    asset.openingAdjustable = openingAdjustable;
    asset.openingWritten = openingWritten;
    return asset;
}

} // namespace DepreciationArithmeticTestUnit

using namespace DepreciationArithmeticTestUnit;

TEST(DepreciationArithmeticTest, RateFromEffectiveLife)
{
    // Prime cost is 100 / life: 100 / 8 = 12.5. Diminishing value is 150 / life for the 2006 date
    // and 200 / life for the 2010 one: 50 and 66.67 for three years. At 1.5 years the latter would
    // be 133.33 and is held at 100.
    const struct {
        bool prime;
        TDateTime acquired;
        double life;
        double rate;
    } cases[] = {
        {true, 0, 8, 12.5},
        {false, EncodeDate(2006, 1, 1), 3, 50},
        {false, EncodeDate(2010, 1, 1), 3, 66.67},
        {false, EncodeDate(2006, 1, 1), 1.5, 100},
        {false, EncodeDate(2010, 1, 1), 1.5, 100},
    };
    for (const auto& c : cases) {
        TDepreciationAsset asset;
        asset.primeCost = c.prime;
        asset.diminishingValue = !c.prime;
        asset.acquired = c.acquired;
        asset.effectiveLife = c.life;
        // The tolerance covers a few last binary digits at most, so 66.67 demands a rate already
        // rounded to two decimals.
        EXPECT_DOUBLE_EQ(RateFromLife(asset, 0), c.rate) << c.life;
    }
}

TEST(DepreciationArithmeticTest, ShareOfTheYear)
{
    // A date of 0 means not set. From 1 January to 30 June 2015 is 181 days with both ends
    // counted, and 1 July to 31 December 2014 is 184, so the day of disposal counts too. The 300
    // asset gets the full year despite the same January purchase, so cost also decides the share.
    const struct {
        double cost;
        TDateTime acquired;
        TDateTime disposed;
        double share;
    } cases[] = {
        {1000, EncodeDate(2015, 1, 1), 0, 181.0 / 365},
        {300, EncodeDate(2015, 1, 1), 0, 1},
        {1000, EncodeDate(2010, 1, 1), EncodeDate(2014, 12, 31), 184.0 / 365},
        {1000, EncodeDate(2010, 1, 1), EncodeDate(2015, 6, 30), 1},
    };
    for (const auto& c : cases) {
        TDepreciationAsset asset;
        asset.cost = c.cost;
        asset.acquired = c.acquired;
        asset.disposed = c.disposed;
        EXPECT_DOUBLE_EQ(ShareOfYear(asset), c.share) << c.cost;
    }
}

TEST(DepreciationArithmeticTest, DeclineIsCappedAndRoundedHalfToEven)
{
    // 20 % of 10,000 is 2,000, but no more than the opening adjustable value of 1,500 can decline.
    EXPECT_EQ(Calculate(PrimeCost(10000, 20, 1500, 1500), 1).declinePrime, 1500);

    // Private use cuts the deduction, not the decline: 75 % of 1,001 is 750.75, rounded to 751,
    // while the closing value falls by the full 1,001.
    TDepreciationAsset privateUse = PrimeCost(1001, 100, 5000, 5000);
    privateUse.privateUse = 25;
    const TDepreciationResult r = Calculate(privateUse, 1);
    EXPECT_EQ(r.declinePrime, 1001);
    EXPECT_EQ(r.deductible, 751);
    EXPECT_EQ(r.closingAdjustable, 3999);

    // The exact declines are 2.5 and 3.5, which go to the even dollars 2 and 4. In the last line
    // the opening adjustable value of 0 stops the decline although the written value is 100.
    EXPECT_EQ(Calculate(PrimeCost(25, 10, 100, 100), 1).declinePrime, 2);
    EXPECT_EQ(Calculate(PrimeCost(35, 10, 100, 100), 1).declinePrime, 4);
    EXPECT_EQ(Calculate(PrimeCost(35, 10, 0, 100), 1).declinePrime, 0);
}

TEST(DepreciationArithmeticTest, APercentageTypedAsZeroIsNoPercent)
{
    // A typed zero is held as the entered-zero mark; read as 0.0011 % it would take a
    // dollar off a large deduction, or give a dollar of decline at a 0 % rate.
    TDepreciationAsset fullUse = PrimeCost(50000, 100, 50000, 50000);
    fullUse.privateUse = EnteredZero;
    // 50,000 x 0.0011 % is 0.55, enough to turn 50,000 into 49,999 here and 0 into 1 in the next
    // check.
    EXPECT_EQ(Calculate(fullUse, 1).deductible, 50000);
    EXPECT_EQ(Calculate(PrimeCost(50000, EnteredZero, 50000, 50000), 1).declinePrime, 0);
}

TEST(DepreciationArithmeticTest, BalancingAdjustmentOnDisposal)
{
    // The 1,200 received is split at the cost: 1,000 - 400 = 600 is assessable and the 200 above
    // cost is the further part.
    const TBalancing above = BalancingAdjustment(1000, 400, 400, 1200);
    EXPECT_DOUBLE_EQ(above.fraction, 1);
    EXPECT_EQ(above.assessable, 600);
    EXPECT_EQ(above.further, 200);

    // A negative assessable amount stands for a deduction: 100 - 400 = -300.
    EXPECT_EQ(BalancingAdjustment(1000, 400, 400, 100).assessable, -300);
    // Cost equals the written values, so there is no past decline to base a fraction on. The
    // fraction stays unset and both parts are 0, although the sale is 300 below value.
    const TBalancing none = BalancingAdjustment(400, 400, 400, 100);
    EXPECT_FALSE(none.fractionSet);
    EXPECT_EQ(none.assessable, 0);
    EXPECT_EQ(none.further, 0);

    // Through the worksheet: a sale for less gives a deductible amount.
    TDepreciationAsset sold = PrimeCost(1000, 60, 1000, 1000);
    // Disposal on the last day of the year keeps the full share, so 600 declines and 400 is left.
    // Selling for 100 then gives the 300 deduction.
    sold.acquired = EncodeDate(2010, 1, 1);
    sold.disposed = EncodeDate(2015, 6, 30);
    sold.terminationTyped = true;
    sold.termination = 100;
    sold.offsets = 50;
    const TDepreciationResult r = Calculate(sold, 1);
    EXPECT_TRUE(r.balancingEvent);
    EXPECT_EQ(r.deductibleAdjustment, 300);
    // The offsets of 50 are dropped when the adjustment is a deduction, and the total deductible
    // is the adjustment without the year's decline.
    EXPECT_EQ(r.offsets, 0);
    EXPECT_EQ(r.totalDeductible, 300);
    EXPECT_EQ(r.closingAdjustable, 0);
}

TEST(DepreciationArithmeticTest, KindTwelveSplitsOnlyWhenThePercentagesMakeAHundred)
{
    TDepreciationAsset asset = PrimeCost(1000, 30, 1000, 1000);
    asset.kind = 12;
    // The decline is 300; 33.33 % of it is 99.99 and 66.67 % is 200.01, rounded to 100 and 200.
    asset.pp = 33.33;
    asset.npp = 66.67;
    const TDepreciationResult split = Calculate(asset, 1);
    ASSERT_TRUE(split.splitSet);
    EXPECT_EQ(split.split[4], 100);
    EXPECT_EQ(split.split[5], 200);

    asset.pp = 50;
    // 50 + 49.4 = 99.4 is not close enough to a hundred, so every part must stay 0 rather than
    // hold a partial split.
    asset.npp = 49.4;
    const TDepreciationResult none = Calculate(asset, 1);
    EXPECT_FALSE(none.splitSet);
    for (double value : none.split)
        EXPECT_EQ(value, 0);
}

TEST(DepreciationArithmeticTest, IndexationOfCostElements)
{
    // After 1999 the index is frozen: factor 1, indexed is amount less excluded; an
    // excluded part above the amount is capped.
    const TIndexation late = CalcIndexation({{"01/01/2005", "500", "100"}, {"01/01/2006", "50", "80"}},
                                            "30/06/2015", 1, 0, 10000);
    // Stops the test on a wrong count, because the next lines index the rows.
    ASSERT_EQ(late.rows.size(), 2);
    EXPECT_EQ(late.rows[0].factor, 1);
    EXPECT_EQ(late.rows[0].indexed, 400);
    // The excluded 80 is cut to the 50 of its row, giving 0 and not -30.
    EXPECT_EQ(late.rows[1].indexed, 0);

    // A reduction above the adjustment: all of it, and the entered-zero remainder.
    const TIndexation capped =
        CalcIndexation({{"01/01/1990", "1000", ""}, {"01/01/1990", "5000", ""}}, "30/06/2015", 1, 1000, 200);
    EXPECT_EQ(capped.reduction, 200);
    EXPECT_EQ(capped.remainder, EnteredZero);

    // Before the first published index: the first index stands in, never a division by zero.
    const TIndexation early = CalcIndexation({{"15/02/1985", "100", ""}}, "30/06/2015", 1, 0, 0);
    const TIndexation first = CalcIndexation({{"15/08/1985", "100", ""}}, "30/06/2015", 1, 0, 0);
    EXPECT_GT(early.rows[0].cpi, 0);
    EXPECT_EQ(early.rows[0].factor, first.rows[0].factor);
    // An index of 0 as divisor yields the neutral factor 1.
    EXPECT_EQ(IndexationFactor(120, 0), 1);
    EXPECT_EQ(IndexationFactor(120, 100), 1.2);
}

TEST(DepreciationArithmeticTest, IndexationReducesTheTotalAssessable)
{
    // 551 assessable, 500 further of which indexation took 120, offsets 51.
    TIndexedTotals indexed;
    indexed.assessable = 551;
    indexed.furtherAssessable = 500;
    indexed.furtherBeforeIndexation = 500;
    indexed.offsets = 51;
    indexed.reduction = 120;
    indexed.fbaNo = true;
    indexed.acquired = EncodeDate(1998, 1, 1);
    // 551 + (500 - 120) - 51 = 880: the reduction comes off the further part before the offsets
    // are taken.
    EXPECT_EQ(TotalsAfterIndexation(indexed).totalAssessable, 880);

    // Each change alone switches the indexed total off. What remains is 551 - 51 = 500, in which
    // the further 500 has no share.
    const struct {
        const char* name;
        std::function<void(TIndexedTotals&)> change;
    } withoutIndexation[] = {
        {"excluded", [](TIndexedTotals& t) { t.fbaNo = false; }},
        {"no further adjustment", [](TIndexedTotals& t) { t.furtherAssessable = EnteredZero; }},
        {"acquired from 21/09/1999", [](TIndexedTotals& t) { t.acquired = EncodeDate(1999, 9, 21); }},
    };
    for (const auto& row : withoutIndexation) {
        // A fresh copy for each row keeps one change from hiding the effect of the next.
        TIndexedTotals totals = indexed;
        row.change(totals);
        EXPECT_EQ(TotalsAfterIndexation(totals).totalAssessable, 500) << row.name;
    }

    // The business kind splits the new total when PP % and NPP % make 100.
    indexed.kind = 12;
    indexed.pp = 33.33;
    indexed.npp = 66.67;
    const TIndexedTotalsResult split = TotalsAfterIndexation(indexed);
    ASSERT_TRUE(split.splitSet);
    EXPECT_EQ(split.pp, 293); // 293.304
    // 586.696 rounds up, so the two parts still add up to 880.
    EXPECT_EQ(split.npp, 587);
    // 33.33 + 66 = 99.33, so the split is refused.
    indexed.npp = 66;
    EXPECT_FALSE(TotalsAfterIndexation(indexed).splitSet);
}
