#include "calc/CalcATI.h"
#include "core/FieldStore.h"

#include <gtest/gtest.h>

namespace CalcATITestUnit {

void Spouse(const QString& from, const QString& to, double taxableIncome)
{
    SetFieldStr(262, QStringLiteral("Smith"));
    SetFieldStr(268, from);
    SetFieldStr(269, to);
    SetFieldVal(270, taxableIncome);
}

TEST(TaxPayerATI, ComponentsAndFringeBenefitsThreshold)
{
    struct TCase {
        double TaxableIncome, FringeBenefits, ChildSupport, Ati;
    };
    const TCase cases[] = {
        {0, 3772, 0, 0},
        {0, 3773, 0, 1999}, // Trunc(1,999.69)
        {-5000, 0, 0, 0},
        {-5000, 0, 1000, -1000},
        {40000, 10000, 0, 45300},
    };
    for (const TCase& c : cases) {
        FreeFields(true);
        SetFieldVal(96, c.TaxableIncome);
        SetFieldVal(126, c.FringeBenefits);
        SetFieldVal(2685, c.ChildSupport);
        EXPECT_DOUBLE_EQ(MoneyMath::ToDollars(CalculateTaxPayerTotalATI()), c.Ati) << c.FringeBenefits;
        EXPECT_DOUBLE_EQ(GetFieldVal(2976), c.Ati);
    }

    FreeFields(true);
    SetFieldVal(96, 30000);
    SetFieldVal(2682, 1);
    SetFieldVal(2681, 10);
    SetFieldVal(2683, 100);
    SetFieldVal(2684, 1000);
    SetFieldVal(2680, 10000);
    SetFieldVal(214, 100000);
    EXPECT_DOUBLE_EQ(MoneyMath::ToDollars(CalculateTaxPayerTotalATI()), 141111);
    // The rebate income leaves out target foreign income and tax-free pensions.
    EXPECT_DOUBLE_EQ(MoneyMath::ToDollars(CalculateTaxPayerRebateIncome()), 141100);
}

TEST(SpouseATI, PartYearSpouseAndTheSpouseTotalField)
{
    Spouse(QStringLiteral("01/01/2015"), QStringLiteral("30/06/2015"), 36500);
    SetFieldVal(96, 20000);
    // 180 whole days between the dates: 181 days of 365.
    EXPECT_DOUBLE_EQ(CalculateSpouseTotalATI(false), 36500.0 * 181 / 365);
    EXPECT_DOUBLE_EQ(CalculateAdjustedTaxableIncome(false), 20000 + 18100);
    EXPECT_EQ(GetFieldVal(2676), 36500); // the full-year amount, not the share
    EXPECT_EQ(GetFieldVal(2976), 20000);

    SetFieldChecked(266);
    EXPECT_DOUBLE_EQ(CalculateSpouseTotalATI(false), 36500);

    // The part-year amount of the spouse screens, read as stored.
    SetFieldUnchecked(266);
    SetFieldVal(2750, EnteredZero);
    EXPECT_EQ(CalculateSpouseTotalATI(true), EnteredZero);
}

TEST(SpouseATI, ZeroShareIsStoredAsEnteredZero)
{
    Spouse(QStringLiteral("01/01/2015"), QStringLiteral("30/06/2015"), 0);
    SetFieldVal(2676, 5);
    CalculateAdjustedTaxableIncome(false);
    EXPECT_EQ(GetFieldVal(2676), EnteredZero);

    // No spouse details: no spouse amount and field 2676 is left alone.
    FreeFields(true);
    SetFieldVal(270, 50000);
    SetFieldVal(2676, 5);
    EXPECT_EQ(CalculateAdjustedTaxableIncome(false), 0);
    EXPECT_EQ(GetFieldVal(2676), 5);
}

TEST(SpouseATI, NetMedicalExpenses)
{
    // Died 31/12/2014: 184 days, annualised and truncated.
    Spouse(QString(), QStringLiteral("31/12/2014"), 10000);
    SetFieldChecked(1312);
    EXPECT_EQ(CalculateSpouseATIForNetMedicalExpenses(), 19836); // 10,000 / 184 x 365 = 19,836.96
    SetFieldVal(96, 1000);
    EXPECT_EQ(CalculateAdjustedTaxableIncomeForNetMedicalExpenses(), 20836);

    // Ended 31/03/2015 without death: nothing here, a part-year share elsewhere.
    SetFieldUnchecked(1312);
    SetFieldStr(269, QStringLiteral("31/03/2015"));
    EXPECT_EQ(CalculateSpouseATIForNetMedicalExpenses(), 0);
    EXPECT_DOUBLE_EQ(CalculateSpouseTotalATI(false), 10000.0 * 274 / 365);

    // Spouse at the end of the year.
    SetFieldStr(269, QString());
    EXPECT_EQ(CalculateSpouseATIForNetMedicalExpenses(), 10000);
}

TEST(SpouseATI, FullYearComponentsAndRebateIncome)
{
    SetFieldVal(270, -100);
    SetFieldVal(808, 4000); // 2,120
    SetFieldVal(2689, 1);
    SetFieldVal(272, 10);
    SetFieldVal(2688, 100);
    SetFieldVal(2690, 1000);
    SetFieldVal(2687, 10000);
    SetFieldVal(2691, 20000);
    EXPECT_DOUBLE_EQ(CalculateSpouseFullYearATI(), 2120 + 11111 - 20000);
    EXPECT_DOUBLE_EQ(MoneyMath::ToDollars(CalculateSpouseRebateIncome()), 2120 + 11000);
}

TEST(ATIKnown, EveryComponentEnteredOrTheSpouseBox)
{
    for (int field : {126, 2680, 2681, 2682, 2683, 2684})
        SetFieldVal(field, EnteredZero);
    EXPECT_FALSE(TaxPayerATIKnown());
    SetFieldVal(2685, EnteredZero);
    EXPECT_TRUE(TaxPayerATIKnown());

    EXPECT_FALSE(SpouseATIKnown());
    EXPECT_FALSE(CombinedATIKnown());
    SetFieldChecked(2746);
    EXPECT_TRUE(SpouseATIKnown());
    EXPECT_TRUE(CombinedATIKnown());

    SetFieldUnchecked(2746);
    for (int field : {270, 808, 272, 2687, 2688, 2689, 2690, 2691})
        SetFieldVal(field, 1);
    EXPECT_TRUE(SpouseATIKnown());
}

} // namespace CalcATITestUnit
