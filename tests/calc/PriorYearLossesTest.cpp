/*
 * Checks how losses of earlier years are set against this year's income. The tests enter losses in
 * grid 516 and income in plain fields, or store the calculations grid 1313 directly, then run
 * CalculatePriorYearLosses and compare both the result fields and the rewritten grid. Its argument
 * decides where the figures come from: with false they are worked out from the entered losses and
 * income, with true the stored input rows are taken as they are.
 */
#include "calc/CalcLosses.h"
#include "core/FieldStore.h"

#include <gtest/gtest.h>

namespace PriorYearLossesTestUnit {

// The loss grid (516): description, PP amount, NPP amount per row.
void EnterLosses(std::initializer_list<std::pair<const char*, const char*>> rows)
{
    auto* list = new QStringList;
    for (const auto& [pp, npp] : rows)
        *list << QStringLiteral("Loss") << QString::fromLatin1(pp) << QString::fromLatin1(npp);
    SetFieldLst(516, list);
}

// The calculations grid (1313) as stored: six rows of Empty, Maximum, PP, NPP.
void StoreCalculations(const QStringList& cells) { SetFieldLst(1313, new QStringList(cells)); }

QString Cell(int row, int column)
{
    // A missing grid and a cell past its end both read as an empty string, so the size is checked
    // separately.
    const QStringList* list = GetFieldLst(1313);
    return list ? list->value(row * 4 + column) : QString();
}

// The numbers in the names are the fields compared. 2040 and 2041 hold the losses available before
// any are applied, not what remains afterwards; the remainder is in the carried forward row of the
// grid.
struct TFields {
    double Applied208, Applied209, Forward2040, Forward2041, Total2042;
};

void ExpectFields(const TFields& expected)
{
    EXPECT_DOUBLE_EQ(GetFieldVal(208), expected.Applied208);
    EXPECT_DOUBLE_EQ(GetFieldVal(209), expected.Applied209);
    EXPECT_DOUBLE_EQ(GetFieldVal(2040), expected.Forward2040);
    EXPECT_DOUBLE_EQ(GetFieldVal(2041), expected.Forward2041);
    EXPECT_DOUBLE_EQ(GetFieldVal(2042), expected.Total2042);
}


// The 25,000 of income first absorbs all 10,000 of primary production losses, then 15,000 of the
// other 20,000, which leaves 5,000 to carry forward. The blank amount in the second row counts as
// zero.
TEST(PriorYearLosses, PrimaryProductionLossesAreAppliedFirst)
{
    EnterLosses({{"6000", "20000"}, {"4000", ""}});
    // Income available 26,000 - 2,000 + 1,000 = 25,000.
    SetFieldVal(127, 26000);
    SetFieldVal(1318, 2000);
    SetFieldVal(1325, 1000);
    CalculatePriorYearLosses(false);

    EXPECT_DOUBLE_EQ(GetFieldVal(1324), 1000);
    EXPECT_DOUBLE_EQ(GetFieldVal(1323), 25000);
    ExpectFields({10000, 15000, 10000, 20000, 30000});
    ASSERT_EQ(GetFieldLst(1313)->size(), 24);
    EXPECT_EQ(Cell(LossRowEarlierYears, 2), "10000.00");
    EXPECT_EQ(Cell(LossRowApplied, 1), "25000.00");
    EXPECT_EQ(Cell(LossRowCarriedForward, 2), "0.00");
    EXPECT_EQ(Cell(LossRowCarriedForward, 3), "5000.00");
    EXPECT_EQ(Cell(LossRowCarriedForward, 1), "5000.00");
}

TEST(PriorYearLosses, NothingIsAppliedWithoutIncomeOrLossesLeft)
{
    struct TCase {
        const char* Name;
        double Income;
        const char* ExemptPP;
        const char* ExemptNPP;
        TFields Expected;
    };
    const TCase cases[] = {
        // Negative income: nothing is available, everything is carried forward.
        {"negative income", -5000, "", "", {0, 0, 10000, 20000, 30000}},
        // Net exempt income above the losses: no losses available at all.
        {"net exempt income above the losses", 25000, "15000", "25000", {0, 0, 0, 0, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FreeFields(true);
        EnterLosses({{"10000", "20000"}});
        // Cells 6 and 7 are the PP and NPP columns of row 1, the net exempt income. It is read
        // from the stored grid even though the argument is false.
        StoreCalculations({"", "", "", "", "", "", QString::fromLatin1(c.ExemptPP), QString::fromLatin1(c.ExemptNPP)});
        SetFieldVal(127, c.Income);
        CalculatePriorYearLosses(false);
        // Negative income is stored as 0 available, not as a negative amount.
        EXPECT_DOUBLE_EQ(GetFieldVal(1323), c.Income < 0 ? 0 : c.Income);
        ExpectFields(c.Expected);
    }
}

TEST(PriorYearLosses, UpToDateInputRowsAreUsedAsTheyStand)
{
    // The loss grid says otherwise; only rows 2 and the maximum of row 4 count.
    EnterLosses({{"90000", "90000"}});
    SetFieldVal(127, 90000);
    // Row 2 supplies losses of 3000 and 4000, and row 4 a maximum of 5000: 3000 is applied first
    // and 2000 of the other kind fills the rest. The 20 cells stored here are extended to the full
    // 24.
    StoreCalculations({"", "", "1.00", "1.00",       //
                          "", "", "", "",               //
                          "", "", "3000.00", "4000.00", //
                          "", "", "", "",               //
                          "", "5000.00", "", ""});
    CalculatePriorYearLosses(true);
    ExpectFields({3000, 2000, 3000, 4000, 7000});
    EXPECT_EQ(Cell(LossRowEarlierYears, 2), "1.00");
    EXPECT_EQ(GetFieldLst(1313)->size(), 24);
    // The income available is not worked out in this mode, although 127 holds an amount.
    EXPECT_TRUE(IsNULL(1323));
}

} // namespace PriorYearLossesTestUnit
