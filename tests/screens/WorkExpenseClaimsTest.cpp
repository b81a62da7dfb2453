// The claims of D1 to D4 as plain functions over rows and the field store.
#include "screens/deductions/WorkExpenseClaims.h"

#include "core/FieldStore.h"

#include <gtest/gtest.h>

namespace WorkExpenseClaimsTestUnit {

TEST(WorkExpenseClaims, CentsPerKmRoundsRowByRowAndCutsTheKilometres)
{
    TTableRows rows{{"Car", "1", "O", "1"}};
    EXPECT_EQ(CentsPerKmClaim(rows), 1);
    rows.append({"Van", "1", "O", "1"});
    EXPECT_EQ(CentsPerKmClaim(rows), 2);

    TTableRows stored{{"Rollover", "6000", "R", "2"}};
    EXPECT_EQ(CentsPerKmClaim(stored), 3800);
    EXPECT_EQ(stored[0][1], "5000");
}

TEST(WorkExpenseClaims, OriginalValueCapsTheCostAndScalesToAFullYear)
{
    bool capped = false;
    TTableRows rows{{"Car", "60000", "365", "6000"}};
    EXPECT_EQ(OriginalValueClaim(rows, &capped), 6896);
    EXPECT_TRUE(capped);
    EXPECT_EQ(rows[0][1], "57466");

    TTableRows part{{"Car", "57466", "182", "3000"}};
    EXPECT_EQ(OriginalValueClaim(part, &capped), 3439);
    EXPECT_FALSE(capped);

    TTableRows noDays{{"Car", "30000", "", "9000"}};
    EXPECT_EQ(OriginalValueClaim(noDays), 0);
    TTableRows tooMany{{"Car", "10000", "400", "6000"}};
    EXPECT_EQ(OriginalValueClaim(tooMany), 1200);
    EXPECT_EQ(tooMany[0][2], "365");
}

TEST(WorkExpenseClaims, OneThirdCountsAFullYearAndSkipsRowsWithoutAnOdometer)
{
    QList<int> shortRows;
    const TTableRows rows{{"Car", "2000", "3000", "100", "5000", "100"},
                          {"Ute", "2000", "3000", "100", "5000", "365"},
                          {"Old", "9000", "3000", "100", "", "365"}};
    EXPECT_EQ(OneThirdClaim(rows, &shortRows), 1000);
    EXPECT_EQ(shortRows, QList<int>{1});
}

TEST(WorkExpenseClaims, LogbookRoundsOnceAtTheEnd)
{
    // Each row alone gives 0.5 (rounds to 0); together 1.
    EXPECT_EQ(LogbookClaim({{"A", "1", "50"}, {"B", "1", "50"}}), 1);
    EXPECT_EQ(LogbookClaim({{"A", "1000", "12.5"}}), 125);
}

TEST(WorkExpenseClaims, CalcReturnPicksTheLargestMethodAndKeepsTheEarlierOnATie)
{
    struct Case {
        double m1, m2, m3, m4;
        const char* code;
    };
    for (const Case& c : {Case{100, 100, 0, 0, "S"}, Case{0, 0, 0, 0, ""}, Case{10, 20, 30, 30, "O"},
                          Case{0, 0, 0, 5, "B"}}) {
        SetFieldVal(555, c.m1);
        SetFieldVal(557, c.m2);
        SetFieldVal(559, c.m3);
        SetFieldVal(561, c.m4);
        SetFieldVal(562, 999);
        CalcReturn();
        EXPECT_EQ(GetFieldVal(81), c.m1 + c.m2 + c.m3 + c.m4);
        EXPECT_EQ(GetFieldStr(82), QLatin1String(c.code));
    }
}

TEST(WorkExpenseClaims, ClearMotVehMethodsKeepsOnlyTheChosenMethods)
{
    ClearCarMethodFlags();
    SetFieldChecked(831);
    for (int field : {555, 557, 559, 562, 563})
        SetFieldVal(field, 10);
    ClearMotVehMethods();
    EXPECT_TRUE(CarExpenseMethodFlags[0]);
    EXPECT_FALSE(IsNULL(555));
    for (int field : {557, 559, 562, 563, 81})
        EXPECT_TRUE(IsNULL(field)) << field;

    // A new return starts with no method chosen.
    FreeFields(false);
    InitFields();
    EXPECT_FALSE(CarExpenseMethodFlags[0]);
}

TEST(WorkExpenseClaims, CalcRebateReducesCategoryA)
{
    struct Case {
        bool flagA;
        double a, b, c, d, e, total;
    };
    for (const Case& c : {Case{true, 400, 0, 100, 0, 0, 350}, Case{true, 400, 50, 100, 0, 0, 400},
                          Case{true, 100, 0, 0, 0, 0, 0}, Case{true, 300, 0, 0, 0, 300, 300},
                          Case{true, 300, 0, 100, 100, 50, 500}, Case{false, 0, 70, 0, 0, 0, 70}}) {
        SelfEducationCategoryFlags.fill(false);
        SelfEducationCategoryFlags[0] = c.flagA;
        SelfEducationCategoryFlags[4] = c.flagA;
        SelfEducationCategoryFlags[1] = c.b > 0;
        const double totals[] = {c.a, c.b, c.c, c.d, c.e};
        for (int k = 1; k <= 5; ++k)
            SetFieldVal(563 + 2 * k, totals[k - 1]);
        EXPECT_EQ(CalcRebate(), c.total);
        EXPECT_EQ(GetFieldVal(86), c.total);
    }
}

TEST(WorkExpenseClaims, SelfEducationTablesFollowTheFlags)
{
    SelfEducationCategoryFlags = {true, false, false, true, true};
    EXPECT_EQ(SelfEducationNextPage(1), 3906);
    EXPECT_EQ(SelfEducationNextPage(4), 3907);
    EXPECT_EQ(SelfEducationNextPage(5), 3908);
    EXPECT_EQ(AmountColumnTotal({{"Fees", "120"}, {"Bus", "35"}, {"Note", ""}}), 155);
}

} // namespace WorkExpenseClaimsTestUnit

namespace WorkExpenseClaimsTestUnit {

TEST(WorkExpenseClaims, OtherWorkExpensesCarryCentsOfTwoOrMoreUp)
{
    EXPECT_EQ(OtherWorkExpensesTotal(150.50, 100, 0), 251);
    EXPECT_EQ(OtherWorkExpensesTotal(100.01, 0, 0), 100);
    EXPECT_EQ(OtherWorkExpensesTotal(100.02, 0, 0), 101);
    EXPECT_EQ(OtherWorkExpensesTotal(100, 0, 35), 135) << "the D1 balancing deduction counts";
}

} // namespace WorkExpenseClaimsTestUnit
