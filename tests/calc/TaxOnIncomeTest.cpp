#include "calc/Calculat.h"
#include "core/FieldStore.h"

#include <gtest/gtest.h>

namespace TaxOnIncomeTestUnit {

// A resident with the full tax-free threshold.
void Resident()
{
    ResidentFlag = true;
    TaxFreeThreshold = 18200;
}

// A minor whose excepted net income is worked out (code "M").
void Minor(double excepted, const QString& code = QStringLiteral("M"))
{
    MinorFlag = true;
    SetFieldStr(122, code);
    SetFieldVal(121, excepted);
}

TEST(TaxOnTaxableIncome, MinorWithLittleEligibleIncomeIsTaxedAtNormalRates)
{
    // Non-resident, so that normal rates tax 10,000 at all: eligible 300 is at most 416.
    Minor(9700);
    EXPECT_NEAR(GetTaxOnTaxableIncome(10000), 3250, 1e-9);
    EXPECT_NEAR(TaxOnIncome, 3250, 1e-9);
    EXPECT_NEAR(GetFieldVal(2872), 3152.5, 1e-9); // normal tax on 9,700
    EXPECT_EQ(TaxableIncomeToTax, 10000);
    EXPECT_TRUE(MinorFlag);
}

TEST(TaxOnTaxableIncome, MinorInTheShadeInBandPaysTheLargerTax)
{
    struct TCase {
        double Income, Excepted, LumpSum, Tax, ExceptedTax;
        bool Resident;
    };
    const TCase cases[] = {
        // 10,000 / 9,000: normal tax on 9,000 (2,925) plus minors' tax on 1,000 (470) beats 3,250.
        {10000, 9000, 0, 3395, 2925, false},
        // Resident, eligible 1,000: 7,472 + 397.12 beats the normal 7,797.
        {50000, 49000, 0, 7869.12, 7472, true},
        // Resident, eligible 500: the normal tax on the whole income is larger.
        {50000, 49500, 0, 7797, 7634.5, true},
        // Field 62 is taken out of the whole-income tax and taxed at 45 %.
        {50000, 49500, 5000, 8422, 7634.5, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Excepted);
        FreeFields(true);
        ResidentFlag = c.Resident;
        TaxFreeThreshold = c.Resident ? 18200 : 0;
        Minor(c.Excepted);
        if (c.LumpSum)
            SetFieldVal(62, c.LumpSum);
        EXPECT_NEAR(GetTaxOnTaxableIncome(c.Income), c.Tax, 1e-9);
        EXPECT_NEAR(GetFieldVal(2872), c.ExceptedTax, 1e-9);
        EXPECT_EQ(TaxableIncomeToTax, c.Income);
        EXPECT_TRUE(MinorFlag);
    }
}

TEST(TaxOnTaxableIncome, MinorAboveTheShadeInBandPaysMinorsRatesOnEligibleIncome)
{
    Resident();
    Minor(45000, QStringLiteral("N"));
    // Normal tax on 45,000 (6,172) plus minors' tax on 5,000 (2,350).
    EXPECT_NEAR(GetTaxOnTaxableIncome(50000), 8522, 1e-9);
    EXPECT_NEAR(GetFieldVal(2872), 6172, 1e-9);
}

TEST(TaxOnTaxableIncome, LumpSumAtFortyFivePerCentAndCodeAClearsTheMinorFlag)
{
    for (const bool minorWithCodeA : {false, true}) {
        FreeFields(true);
        Resident();
        if (minorWithCodeA)
            Minor(0, QStringLiteral("A"));
        SetFieldVal(2872, 99);
        SetFieldVal(62, 5000);
        // Rate-table tax on 45,000 (6,172) plus 0.45 x 5,000.
        EXPECT_NEAR(GetTaxOnTaxableIncome(50000), 8422, 1e-9);
        EXPECT_FALSE(MinorFlag);
        EXPECT_EQ(TaxableIncomeToTax, 50000);
        EXPECT_EQ(GetFieldVal(2872), 0);
    }
}

TEST(TaxOnTaxableIncome, NonResidentMinorWithLittleEligibleIncome)
{
    struct TCase {
        double Income, Excepted, Total;
    };
    const TCase cases[] = {
        // 9,700 x 0.325 + the two equal comparers (300 x 0.345 = 103.50).
        {10000, 9700, 3256},
        // Across 80,000 the raised rates give the larger comparer: 78 + 34.50.
        {80200, 79900, 25967.5 + 112.5},
    };
    for (const TCase& c : cases) {
        FreeFields(true);
        Minor(c.Excepted);
        SetFieldVal(42, c.Income); // taxable income comes from the income fields
        EXPECT_TRUE(IsNonResidentMinorEligibleIncomeNotExceedingThreshold1());
        EXPECT_NEAR(GetTotalTaxPayable(false, true, c.Income), c.Total, 1e-9);
        EXPECT_EQ(GetTotalTaxPayable(true, true, c.Income), 0);
    }
    ResidentFlag = true;
    EXPECT_FALSE(IsNonResidentMinorEligibleIncomeNotExceedingThreshold1());
}

TEST(TaxOnTaxableIncome, NonResidentRatesForMinors)
{
    EXPECT_NEAR(GetNonResidentTaxOnIncome(false, 200000), 20000 * 0.45 + 100000 * 0.37 + 80000 * 0.325, 1e-9);
    EXPECT_NEAR(GetNonResidentTaxOnIncome(true, 200000), 20000 * 0.47 + 100000 * 0.39 + 80000 * 0.345, 1e-9);
    EXPECT_NEAR(GetNonResidentTaxOnIncome(true, 80000), 80000 * 0.345, 1e-9);
}

TEST(TaxOnTaxableIncome, NonResidentTaxedAsResident)
{
    SetFieldChecked(2);
    SetFieldVal(65, 1000);
    SetFieldVal(67, 1000);
    EXPECT_FALSE(NonResidentTaxedAsResident());

    FreeFields(true);
    SetFieldChecked(3);
    SetFieldVal(67, EnteredZero);
    EXPECT_FALSE(NonResidentTaxedAsResident());
    SetFieldVal(65, 1);
    EXPECT_TRUE(NonResidentTaxedAsResident());

    // Taxed with the resident rates, threshold and all.
    TaxFreeThreshold = 18200;
    TaxableIncomeToTax = 20000;
    CalculateTaxOnTaxableIncome();
    EXPECT_NEAR(TaxOnIncome, 342, 1e-9);
}

TEST(TaxOnTaxableIncome, ExemptForeignEmploymentIncomeAverageRate)
{
    // Tax on 60,000 is 11,047; the average rate 11,047 / 60,000 to 8 places is 0.18411667.
    struct TCase {
        double Deductions, Adjusted, Tax;
    };
    const TCase cases[] = {{0, 50000, 9205.83}, {1000, 50164, 9236.03}};
    for (const TCase& c : cases) {
        FreeFields(true);
        Resident();
        SetFieldVal(191, 10000);
        if (c.Deductions)
            SetFieldVal(90, c.Deductions);
        TaxableIncomeToTax = 50000;
        double medicareIncome = 0;
        double medicareAdjusted = 0;
        TaxOnIncomeWithExemptForeignEmploymentIncome([&](double adjusted) {
            medicareIncome = TaxableIncomeToTax;
            medicareAdjusted = adjusted;
        });
        EXPECT_NEAR(TaxOnIncome, c.Tax, 1e-9);
        EXPECT_EQ(medicareAdjusted, c.Adjusted);
        EXPECT_EQ(medicareIncome, 60000);
        EXPECT_EQ(TaxableIncomeToTax, 50000);
    }
}

} // namespace TaxOnIncomeTestUnit
