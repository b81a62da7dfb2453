#include "calc/CalcMedicare.h"
#include "calc/Calculat.h"
#include "calc/uCalcIncomeForSurcharge.h"
#include "core/FieldStore.h"

#include <gtest/gtest.h>

namespace MedicareLevyTestUnit {

// The estimate's state for a resident with the given taxable income.
void Resident(double taxableIncome)
{
    ResidentFlag = true;
    TaxFreeThreshold = 18200;
    SetFieldChecked(2);
    SetFieldVal(96, taxableIncome);
    TaxableIncomeToTax = taxableIncome;
}

double EstimateLevy()
{
    EstimateMedicareStep();
    return MedicareLevy;
}

double LevyOnIncome(double income)
{
    double levy = -1;
    double surcharge = -1;
    GetMedicareOnTaxableIncome(levy, surcharge, 0, income, 0);
    return levy;
}

TEST(MedicareLevy, ShadeInAndFullLevyInBothRoutines)
{
    struct TCase {
        double Income, Levy;
    };
    const TCase cases[] = {
        {20896, 0}, {20897, 0.10}, {24000, 310.40}, {25000, 410.40}, {26120, 522.40}, {26121, 522.42}, {50000, 1000},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Income);
        FreeFields(true);
        Resident(c.Income);
        EXPECT_DOUBLE_EQ(EstimateLevy(), c.Levy);
        EXPECT_NEAR(LevyOnIncome(c.Income), c.Levy, 1e-9);
    }
}

TEST(MedicareLevy, NonResidentPaysNothingUnlessExemptForeignIncome)
{
    SetFieldVal(96, 50000);
    SetFieldVal(117, 0); // surcharge days would otherwise count
    TaxableIncomeToTax = 50000;
    EXPECT_EQ(EstimateLevy(), 0);
    EXPECT_EQ(MedicareLevySurcharge, 0);
    EXPECT_FALSE(FamilyIncomeWithinReductionRange);
    double levy = -1, surcharge = -1;
    GetMedicareOnTaxableIncome(levy, surcharge, 0, 50000, 0);
    EXPECT_EQ(levy, 0);
    EXPECT_EQ(surcharge, 0);

    // The levy income less the zero-rate lump sums passed as the amount.
    SetFieldVal(191, 1000);
    GetMedicareOnTaxableIncome(levy, surcharge, 0, 50000, 10000);
    EXPECT_NEAR(levy, 800, 1e-9);
    EXPECT_EQ(surcharge, 0);
}

TEST(MedicareLevy, SeniorThresholdsOnlyWhenTheSeniorsOffsetBeatsTheBeneficiaryOffset)
{
    Resident(35000);
    SeniorFlag = true;
    SetFieldStr(103, QStringLiteral("A")); // seniors offset 1,890 on rebate income 35,000
    EXPECT_DOUBLE_EQ(EstimateLevy(), 195.60);

    SetFieldVal(65, 35000); // beneficiary offset 4,350
    EXPECT_DOUBLE_EQ(EstimateLevy(), 700);

    // On an income, the senior flag alone chooses the thresholds.
    EXPECT_NEAR(LevyOnIncome(35000), 195.60, 1e-9);
}

TEST(MedicareLevy, FamilyReductionAroundTheThresholdAndCeiling)
{
    // One dependant: threshold 38,499, ceiling 48,123 (48,123.75 truncated).
    struct TCase {
        double Income, Levy, Reduction;
        bool WithinRange, AtOrBelowThreshold;
    };
    const TCase cases[] = {
        {38499, 0, 0, true, true},
        {40000, 150.10, 649.90, true, false},
        {48123, 962.40, 0.06, true, false},
        {48124, 962.48, 0, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Income);
        FreeFields(true);
        Resident(c.Income);
        SetFieldVal(113, 1);
        EXPECT_DOUBLE_EQ(EstimateLevy(), c.Levy);
        EXPECT_NEAR(FamilyReductionAmount, c.Reduction, 1e-9);
        EXPECT_EQ(FamilyIncomeWithinReductionRange, c.WithinRange);
        EXPECT_EQ(FamilyIncomeAtOrBelowFamilyThreshold, c.AtOrBelowThreshold);
        EXPECT_NEAR(LevyOnIncome(c.Income), c.Levy, 1e-9);
    }
}

TEST(MedicareLevy, FamilyReductionEligibility)
{
    Resident(38499);
    EXPECT_FALSE(IsEligibleForM1ReductionOrExeption()); // 113 not answered
    SetFieldVal(113, EnteredZero);
    EXPECT_FALSE(IsEligibleForM1ReductionOrExeption());
    SetFieldStr(269, QStringLiteral("30/06/2015"));
    EXPECT_TRUE(IsEligibleForM1ReductionOrExeption());
    SetFieldStr(269, QStringLiteral("29/06/2015"));
    SetFieldChecked(1312);
    EXPECT_TRUE(IsEligibleForM1ReductionOrExeption());

    SetFieldVal(113, 2);
    SetFieldChecked(2002); // M1 answered No
    EXPECT_FALSE(IsEligibleForM1ReductionOrExeption());
    EXPECT_DOUBLE_EQ(EstimateLevy(), 769.98);
}

TEST(MedicareLevy, SpouseIncomeAndTheSharedReduction)
{
    // Family threshold 35,261, ceiling 44,076; spouse for the whole year.
    struct TCase {
        double Income, SpouseIncome, Levy;
    };
    const TCase cases[] = {
        // Spouse below 20,896: no split, R = 705.22 - 539.12.
        {24000, 18000, 144.30},
        // Split: the spouse's share beyond the spouse's own levy of 10.40 returns.
        {22000, 21000, 34.70},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Income);
        FreeFields(true);
        Resident(c.Income);
        SetFieldVal(113, EnteredZero);
        SetFieldChecked(266);
        SetFieldVal(270, c.SpouseIncome);
        EXPECT_DOUBLE_EQ(EstimateLevy(), c.Levy);
        EXPECT_NEAR(LevyOnIncome(c.Income), c.Levy, 1e-9);
    }
    EXPECT_DOUBLE_EQ(GetSpouseBasicLevy(30000), 600);
    EXPECT_DOUBLE_EQ(ReturnSpouseBasicLevy(30000), 600);
    SpouseSeniorFlag = true;
    EXPECT_NEAR(ReturnSpouseBasicLevy(35000), 195.60, 1e-9);
}

TEST(MedicareLevy, ExemptionDaysAreRoundedUpToCents)
{
    struct TCase {
        double Income, FullDays, HalfDays, Levy;
    };
    const TCase cases[] = {
        {50000, 73, 0, 800},     // 200 exactly
        {50000, 0, 1, 998.63},   // 1.3698... rounds up to 1.37
        {24000, 10, 0, 301.89},  // 8.5041... rounds up to 8.51
        {24000, 73, 0, 248.32},  // 62.08 whole, whatever the float says
        {48120, 219, 0, 384.96}, // 577.44 whole
        {26120, 365, 0, 0},      // all of 522.40, not a cent more
        {26120, 365, 365, 0},    // never below 0
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Income);
        FreeFields(true);
        Resident(c.Income);
        SetFieldVal(114, c.FullDays);
        SetFieldVal(116, c.HalfDays);
        EXPECT_DOUBLE_EQ(EstimateLevy(), c.Levy);
        EXPECT_NEAR(LevyOnIncome(c.Income), c.Levy, 1e-9);
    }
}

TEST(MedicareLevy, ExemptForeignEmploymentIncomeTakesTheAverageRate)
{
    Resident(40000);
    SetFieldVal(191, 10000);
    // Levy 1,000 on 50,000: 2 % of the adjusted income.
    EXPECT_DOUBLE_EQ(EstimateLevy(), 800);
    EXPECT_EQ(MedicareAdjustedIncome, 40000);
    EXPECT_EQ(TaxableIncomeToTax, 40000);

    // Gifts share the deductions: adjusted 45,000 - Round(5,000 x 45,000 / 55,000).
    SetFieldVal(90, 5000);
    EXPECT_DOUBLE_EQ(EstimateLevy(), 818.18);
    EXPECT_EQ(MedicareAdjustedIncome, 40909);
}

TEST(MedicareLevy, SurchargeOnlyForResidentsWithDaysLiable)
{
    Resident(100000);
    EstimateMedicareStep();
    EXPECT_DOUBLE_EQ(MedicareLevySurcharge, 1000);
    double levy = 0, surcharge = 0;
    GetMedicareOnTaxableIncome(levy, surcharge, 100000, 0);
    EXPECT_DOUBLE_EQ(surcharge, 1000);

    // Family trust distributions join the surcharge income.
    SetFieldVal(107, 500.4);
    EstimateMedicareStep();
    EXPECT_DOUBLE_EQ(MedicareLevySurcharge, 1005);

    // Reportable fringe benefits join the base from 3,773 on, in dollars.
    SetFieldVal(107, 0);
    SetFieldVal(126, 3772.99);
    GetMedicareOnTaxableIncome(levy, surcharge, 100000, 0);
    EXPECT_DOUBLE_EQ(surcharge, 1000);
    SetFieldVal(126, 3773);
    GetMedicareOnTaxableIncome(levy, surcharge, 100000, 0);
    EXPECT_DOUBLE_EQ(surcharge, 1037.73);

    SetFieldVal(117, 365);
    EstimateMedicareStep();
    EXPECT_EQ(MedicareLevySurcharge, 0);
    GetMedicareOnTaxableIncome(levy, surcharge, 100000, 0);
    EXPECT_EQ(surcharge, 0);

    // Whole-year cover wins over any days.
    SetFieldVal(117, 0);
    SetFieldChecked(120);
    EstimateMedicareStep();
    EXPECT_EQ(MedicareLevySurcharge, 0);
    GetMedicareOnTaxableIncome(levy, surcharge, 0, 100000, 0);
    EXPECT_EQ(surcharge, 0);
}

} // namespace MedicareLevyTestUnit
