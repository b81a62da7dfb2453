/*
 * Checks the rebate entitlement and the validity rules for health insurance policy rows. SetRows
 * replaces the policy grid in field 2906, other fields supply income, spouse and children, and the
 * function under test reads all of it from the shared store. The entitlement run leaves its result
 * in 2910 when rebate is still owed and in 2911 when too much was received, whereas the checks
 * return a plain bool. Rows from Row share one insurer and membership number unless a test changes
 * them, which matters wherever rows are matched by policy.
 */
#include "calc/uCalcPHIPolicyDetails.h"
#include "core/FieldStore.h"

#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <initializer_list>

namespace PHIRebateTestUnit {

// The members stand in the order of the first six grid cells, and TRow is filled positionally, so
// the order must not change.
struct TRow {
    QString Insurer, Membership, Rebatable, Received, Benefit, Code;
};

// The policy grid (12 cells a row; the columns after the claim code stay empty).
void SetRows(std::initializer_list<TRow> rows)
{
    // The list goes to the store and is not deleted here.
    auto* list = new QStringList;
    for (const TRow& row : rows) {
        *list << row.Insurer << row.Membership << row.Rebatable << row.Received << row.Benefit << row.Code;
        for (int i = 0; i < 6; ++i)
            *list << QString();
    }
    ClearField(2906);
    // ASSERT_TRUE leaves only this helper, so the calling test would run on after a failure.
    ASSERT_TRUE(SetFieldLst(2906, list));
}

// At the base tier the defaults give an entitlement of 290.40 against 250 received, so 40.40 is
// owed.
TRow Row(const char* code, const char* rebatable = "1000", const char* received = "250", const char* benefit = "30")
{
    return {QStringLiteral("BUP"), QStringLiteral("123456"), QString::fromLatin1(rebatable),
            QString::fromLatin1(received), QString::fromLatin1(benefit), QString::fromLatin1(code)};
}

// Both the name and the tick are set. The spouse's income in 270 is ignored without them, as the
// family tier cases show.
void Spouse()
{
    SetFieldStr(262, QStringLiteral("Smith"));
    SetFieldChecked(266);
}

TEST(PHIRebate, SingleEntitlementOwedOrReceivedInExcess)
{
    SetRows({Row("A")});
    SetFieldVal(96, 80000);
    CalculatePHIRebateEntitlement();
    EXPECT_EQ(GetFieldVal(2910), 40.4); // 1,000 x 29.04 % = 290.40, less 250
    EXPECT_TRUE(IsNULL(2911));

    SetFieldVal(96, 95000);
    CalculatePHIRebateEntitlement();
    EXPECT_EQ(GetFieldVal(2911), 56.4); // 193.60 - 250
    // The run has to clear the result of the run before, or 40.4 would still stand beside the
    // excess.
    EXPECT_TRUE(IsNULL(2910));

    SetFieldVal(96, 150000); // tier 3: no rebate, all of it received in excess
    CalculatePHIRebateEntitlement();
    EXPECT_EQ(GetFieldVal(2911), 250);
}

TEST(PHIRebate, SmallDifferencesAndRowsThatDoNotCount)
{
    SetFieldVal(96, 80000);
    SetRows({Row("A", "1250", "423", "35")}); // 423.50 - 423
    CalculatePHIRebateEntitlement();
    // A difference of 50 cents is reported neither as owed nor as excess.
    EXPECT_TRUE(IsNULL(2910));
    EXPECT_TRUE(IsNULL(2911));

    // Cents of the entitlement are dropped: 1,234 x 32.457 % = 400.51938.
    SetRows({Row("A", "1234", "300", "36")});
    CalculatePHIRebateEntitlement();
    // Rounding to the nearest cent would give 100.52; the part of a cent is cut off before the 300
    // is subtracted.
    EXPECT_EQ(GetFieldVal(2910), 100.51);

    TRow noMembership = Row("A");
    noMembership.Membership.clear();
    // Of the five rows, the first and the last count; a blank code, code E and a missing
    // membership number each exclude a row. The two results are kept apart and not netted: 40.4
    // owed from the first row, 250 in excess from the last.
    SetRows({Row("A"), Row(""), Row("E"), noMembership, Row("A", "1000", "250", "99")});
    CalculatePHIRebateEntitlement();
    EXPECT_EQ(GetFieldVal(2910), 40.4);
    EXPECT_EQ(GetFieldVal(2911), 250); // benefit code 99 has no rate
}

TEST(PHIRebate, FamilyTiers)
{
    // A family's base tier reaches 180,000 plus 1,500 for each child after the first.
    struct TCase {
        double Taxable, SpouseTaxable, Children;
        bool WithSpouse;
        double Percentage;
    };
    // The limits are inclusive and one cent more moves to the next tier. With three children the
    // base limit is 180,000 + 2 x 1,500 = 183,000; with one child nothing is added.
    const TCase cases[] = {
        {183000, 0, 3, false, 0.2904},    {183000.01, 0, 3, false, 0.1936},
        {100000, 80000, 0, true, 0.2904}, {100000, 80000.01, 0, true, 0.1936},
        {100000, 80000.01, 0, false, 0.2904}, // spouse not there on 30 June
        {280000, 0, 1, false, 0.0968},    {280000.01, 0, 1, false, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Taxable);
        // Without this a spouse set up for one case would still count in the next.
        FreeFields(true);
        if (c.WithSpouse)
            Spouse();
        SetFieldVal(96, c.Taxable);
        SetFieldVal(270, c.SpouseTaxable);
        SetFieldVal(118, c.Children);
        EXPECT_EQ(GetRebatePercentageFamily(30), c.Percentage);
    }

    FreeFields(true);
    SetFieldVal(96, 105000);
    EXPECT_EQ(GetRebatePercentageSingle(41), 0.2782);
    EXPECT_EQ(GetRebatePercentageSingle(31), 0.18547);
    EXPECT_EQ(GetRebatePercentageSingle(32), 0);
    // Counting this amount would make the family income 185,000, above the 180,000 base limit, and
    // the rate would fall below 38.72 %.
    SetFieldVal(809, 80000); // the spouse's trust income is left out
    Spouse();
    SetRows({Row("C", "2000", "500", "40"), Row("D", "2000", "500", "40")});
    CalculatePHIRebateEntitlement();
    EXPECT_EQ(GetFieldVal(2910), 548.8); // twice 2,000 x 38.72 % - 500
}

TEST(PHIPolicyChecks, DetailsAndSpouseClaims)
{
    TRow noMembership = Row("F");
    noMembership.Membership.clear();
    SetRows({noMembership});
    EXPECT_FALSE(IsPHIPolicyDetailsCorrect());
    // The same missing membership number fails with code F and passes with code A, so the check
    // depends on the claim code.
    noMembership.Code = QStringLiteral("A");
    SetRows({noMembership});
    EXPECT_TRUE(IsPHIPolicyDetailsCorrect());

    SetRows({Row("C"), Row("D")});
    EXPECT_TRUE(IsSpouseClaimValid());
    EXPECT_TRUE(HasMatchingRowWithTaxClaimCodeD(1, QStringLiteral("BUP"), QStringLiteral("123456")));
    // One C row does not satisfy the check for two D rows on the same policy.
    SetRows({Row("D"), Row("C"), Row("D")});
    EXPECT_FALSE(IsSpouseClaimValid());
    // An incomplete D row is not checked.
    SetRows({Row("D", "")});
    EXPECT_TRUE(IsSpouseClaimValid());
    SetRows({Row("D")});
    EXPECT_FALSE(IsSpouseClaimValid());
}

TEST(PHIPolicyChecks, CodesDatesAndAmounts)
{
    // A and B clash because both rows carry the same policy; with a different membership number
    // they pass.
    SetRows({Row("A"), Row("B")});
    EXPECT_FALSE(IsPHIClaimCodesValid());
    SetRows({Row("A"), Row("D")});
    EXPECT_TRUE(IsPHIClaimCodesValid());
    TRow otherPolicy = Row("B");
    otherPolicy.Membership = QStringLiteral("999");
    SetRows({Row("A"), otherPolicy});
    EXPECT_TRUE(IsPHIClaimCodesValid());

    EXPECT_FALSE(IsTaxClaimCodeCorDorE());
    SetRows({Row("A"), Row("E")});
    EXPECT_TRUE(IsTaxClaimCodeCorDorE());
    SetRows({Row("CD")}); // the whole text must match
    EXPECT_FALSE(IsTaxClaimCodeCorDorE());

    SetRows({Row("D")});
    EXPECT_FALSE(IsSpouseDateValid());
    SetFieldStr(269, QStringLiteral("30/06/2015"));
    EXPECT_TRUE(IsSpouseDateValid());
    SetFieldStr(269, QStringLiteral("31/03/2015"));
    EXPECT_FALSE(IsSpouseDateValid());
    // With this box ticked, a date other than 30 June is accepted too.
    SetFieldChecked(1312);
    EXPECT_TRUE(IsSpouseDateValid());

    // The rebate received must stay below the rebatable amount; equal is already too much. Rows
    // with code E or with a blank rebatable amount are passed over.
    SetRows({Row("A", "500", "500")});
    EXPECT_FALSE(IsRebateAmountValid());
    SetRows({Row("A", "500", "499")});
    EXPECT_TRUE(IsRebateAmountValid());
    SetRows({Row("E", "500", "500"), Row("A", "500", "0"), Row("B", "", "500")});
    EXPECT_TRUE(IsRebateAmountValid());
}

} // namespace PHIRebateTestUnit
