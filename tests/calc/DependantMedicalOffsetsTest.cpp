#include "calc/uCalcDependencyTaxOffsets.h"
#include "calc/uCalcNetMedicalExpensesTaxOffset.h"
#include "core/FieldStore.h"

#include <QtCore/QStringList>

#include <gtest/gtest.h>

namespace DependantMedicalOffsetsTestUnit {

void SetList(int field, const QStringList& cells)
{
    ClearField(field);
    ASSERT_TRUE(SetFieldLst(field, new QStringList(cells)));
}

TEST(DependantOffset, OneDependantByDaysAndIncome)
{
    struct TCase {
        const char* Days;
        const char* ATI;
        double Offset;
    };
    const TCase cases[] = {
        {"365", "0", 2535},
        {"100", "1000", 516},     // maximum 695, reduction 179.5 truncated
        {"365", "285.99", 2535},  // no reduction yet
        {"365", "286", 2534},     // reduction 1
        {"365", "10422", 0},      // reduction equals the maximum
        {"365", "10426", 0},      // reduction above the maximum
        {"400", "0", 2535},       // more days than the year has
        {"364", "0", 2530},       // 364 x 6.95 = 2,529.80 up
        {"365", "abc", 2535},     // an ATI that is no number counts 0
        {"", "", 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Days) + " days, ATI " + c.ATI);
        FreeFields(true);
        SetList(480, {QStringLiteral("Mum"), QString::fromLatin1(c.ATI), QString::fromLatin1(c.Days)});
        EXPECT_EQ(CalcDependantInvalidAndCarerTaxOffset(), c.Offset);
    }
}

TEST(DependantOffset, SharesAndSeveralRows)
{
    // 516 + 50 x 6.95 = 347.50: 863.50 up.
    SetList(480, {"Mum", "1000", "100", "Dad", "0", "50"});
    EXPECT_EQ(CalcDependantInvalidAndCarerTaxOffset(), 864);
    EXPECT_EQ(GetPercentageFromDependantRelativesGrid481(1), 100);

    // Empty share grid and box 2987: every row counts 0.
    SetFieldChecked(2987);
    EXPECT_EQ(GetPercentageFromDependantRelativesGrid481(0), 0);
    EXPECT_EQ(CalcDependantInvalidAndCarerTaxOffset(), 0);

    // Shares by row: 516 x 50 % + 347.50 x 33.33 % = 258 + 115.82 up; a row missing
    // from the share grid counts 0.
    SetList(481, {"Mum", "50", "50", "Dad", "33.33", "66.67"});
    EXPECT_EQ(GetPercentageFromDependantRelativesGrid481(1), 33.33);
    EXPECT_EQ(CalcDependantInvalidAndCarerTaxOffset(), 374);
    SetList(481, {"Mum", "50", "50"});
    EXPECT_EQ(GetPercentageFromDependantRelativesGrid481(1), 0);
    EXPECT_EQ(CalcDependantInvalidAndCarerTaxOffset(), 258);
}

struct TMedicalCase {
    const char* Name;
    double Taxable, Expenses, Children;
    double Offset;
};

TEST(NetMedicalExpensesOffset, ThresholdsAndRates)
{
    const TMedicalCase cases[] = {
        {"single at the income threshold", 90000, 3218, 0, 200},
        {"single above it", 90000.01, 6233, 0, 100},
        {"single above it, little expense", 90000.01, 5233, 0, 0},
        {"a cent over the expense threshold", 50000, 2218.01, 0, 1}, // 0.002 up
        {"at the expense threshold", 50000, 2218, 0, 0},
        {"three children raise the threshold", 183000, 3218, 3, 200},
        {"three children, a cent above", 183000.01, 3218, 3, 0},
        {"one child", 180000, 3218, 1, 200},
    };
    for (const TMedicalCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FreeFields(true);
        SetFieldVal(96, c.Taxable);
        SetFieldVal(221, c.Expenses);
        SetFieldVal(118, c.Children);
        EXPECT_EQ(CalculateNetMedicalExpensesTaxOffsets(), c.Offset);
    }
}

TEST(NetMedicalExpensesOffset, SpouseAtTheEndOfTheYear)
{
    SetFieldVal(96, 100000);
    SetFieldVal(221, 3218);
    EXPECT_FALSE(SpousePresentEndYear());
    EXPECT_EQ(CalculateNetMedicalExpensesTaxOffsets(), 0);

    // A spouse who left on 31/03/2015 does not count for the family threshold.
    SetFieldStr(262, QStringLiteral("Smith"));
    SetFieldStr(268, QStringLiteral("01/07/2014"));
    SetFieldStr(269, QStringLiteral("31/03/2015"));
    EXPECT_FALSE(SpousePresentEndYear());
    EXPECT_EQ(CalculateNetMedicalExpensesTaxOffsets(), 0);

    SetFieldChecked(1312); // unless the spouse died
    EXPECT_EQ(CalculateNetMedicalExpensesTaxOffsets(), 200);
    ClearField(1312);

    SetFieldStr(269, QStringLiteral("30/06/2015"));
    EXPECT_TRUE(SpousePresentEndYear());
    EXPECT_EQ(CalculateNetMedicalExpensesTaxOffsets(), 200);
    ClearField(269);
    EXPECT_TRUE(SpousePresentEndYear()); // no end date: the year's end
}

} // namespace DependantMedicalOffsetsTestUnit
