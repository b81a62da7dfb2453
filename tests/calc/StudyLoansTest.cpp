/*
 * Checks the study loan repayments and the temporary budget repair levy at their income limits,
 * mostly through tables of cases that reset the fields on each pass. Inputs go into the field
 * store, but the HELP calculation also depends on Medicare results held in plain variables, which
 * have to be set before it is called. The TSL repayment starts from what HELP has left, and the
 * SFSS function receives its Medicare values and taxable income as arguments.
 */
#include "calc/CalcStudyLoans.h"
#include "calc/Calculat.h"
#include "calc/uCalcTSLRepayment.h"
#include "calc/uCalcTempBudgetRepairLevy.h"
#include "core/FieldStore.h"

#include <gtest/gtest.h>

namespace StudyLoansTestUnit {

// The Medicare step's results as a run leaves them: a levy, no family marks.
void NoMedicareMarks()
{
    MedicareLevy = 1000;
    FamilyReductionAmount = 0;
    FamilyIncomeWithinReductionRange = false;
    FamilyIncomeAtOrBelowFamilyThreshold = false;
}

// Taxable income in field 96, cents through reportable super contributions (2680).
void Income(double taxable, double cents = 0)
{
    // The income that is tested against the bands is the sum of both fields, so cents can be added
    // without putting them into taxable income.
    SetFieldVal(96, taxable);
    if (cents)
        SetFieldVal(2680, cents);
}


TEST(HELPRepayment, BandEdgesAndTheDebtLimit)
{
    struct TCase {
        double Debt, Taxable, Cents, Repayment;
    };
    // The band is chosen by whole dollars but the rate applies to the cents too: 59,421.50 stays
    // in the 4 % band and gives 2,376.86, while 59,422 moves to 4.5 % and gives 2,673.99. At
    // 60,000 the repayment would be 2,700, but the debt of 1,000 limits it.
    const TCase cases[] = {
        {5000, 53344, 0, 0},          {5000, 53345, 0, 2133.80},  {5000, 59421, 0.50, 2376.86},
        {5000, 59422, 0, 2673.99},    {1000, 60000, 0, 1000},     {10000, 99070, 0, 7925.60},
        {10000, 2147483647.0, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Taxable + c.Cents);
        FreeFields(true);
        NoMedicareMarks();
        SetFieldVal(3022, c.Debt);
        Income(c.Taxable, c.Cents);
        EXPECT_DOUBLE_EQ(CalculateHELPRepayment(), c.Repayment);
        // The repayment is both returned and stored in field 1402, and the two must agree.
        EXPECT_DOUBLE_EQ(GetFieldVal(1402), c.Repayment);
    }
}

TEST(HELPRepayment, DebtAdjustmentsAndMedicareMarks)
{
    NoMedicareMarks();
    Income(100000);
    SetFieldVal(3022, 3000);
    // The three adjustments cancel out, 500 against 200 + 300, so the limit stays at 3,000
    // although 8 % of 100,000 is 8,000.
    SetFieldVal(2117, 500);
    SetFieldVal(546, 200);
    SetFieldVal(547, 300);
    EXPECT_DOUBLE_EQ(CalculateHELPRepayment(), 3000);

    struct TCase {
        bool Within, AtOrBelow;
        double Levy, Reduction, Repayment;
    };
    // Being within the reduction range waives the repayment only when there is no levy or the levy
    // was reduced. The last case has a full levy of 100, so 4.5 % of 60,000 is due.
    const TCase cases[] = {
        {false, true, 0, 0, 0}, {true, false, 0, 0, 0}, {true, false, 100, 50, 0}, {true, false, 100, 0, 2700},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Repayment);
        FreeFields(true);
        SetFieldVal(3022, 5000);
        Income(60000);
        FamilyIncomeWithinReductionRange = c.Within;
        FamilyIncomeAtOrBelowFamilyThreshold = c.AtOrBelow;
        MedicareLevy = c.Levy;
        FamilyReductionAmount = c.Reduction;
        EXPECT_DOUBLE_EQ(CalculateHELPRepayment(), c.Repayment);
    }
}

TEST(TSLRepayment, WhatHELPLeavesUpToTheLoan)
{
    struct TCase {
        const char* Name;
        double Loan, HELPDebt, Taxable, Cents;
        int Dependants;
        double Repayment;
    };
    // On 70,000 the combined repayment is 3,850. HELP takes its debt first: 3,850 - 3,000 leaves
    // 850, and 3,850 - 500 leaves 3,350, which the loan of 2,000 then limits. A HELP debt of 5,000
    // uses up the whole amount.
    const TCase cases[] = {
        {"5.5 % of 70,000 less 500, at most the loan", 2000, 500, 70000, 0, 0, 2000},
        {"less the HELP debt", 5000, 3000, 70000, 0, 0, 850},
        {"59,421.50 is in the 4 % band", 5000, 0, 59421, 0.50, 0, 2376.86},
        {"53,344 repays nothing", 5000, 0, 53344, 0, 0, 0},
        {"HELP takes it all", 2000, 5000, 70000, 0, 0, 0},
        {"eligible for the M1 reduction", 5000, 0, 70000, 0, 1, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FreeFields(true);
        SetFieldVal(3024, c.Loan);
        SetFieldVal(3022, c.HELPDebt);
        if (c.Dependants)
            SetFieldVal(113, c.Dependants);
        Income(c.Taxable, c.Cents);
        // CalculateHELPRepayment is not called first; the HELP share follows from the debt in
        // field 3022.
        EXPECT_DOUBLE_EQ(CalculateTSLRepayment(), c.Repayment);
    }
}

TEST(SFSSRepayment, RatesMarksAndTheDebtLimit)
{
    struct TCase {
        const char* Name;
        double Debt, Taxable, Contributions;
        bool AtOrBelow;
        double Repayment;
    };
    const TCase cases[] = {
        {"debt below the repayment", 300, 65498, 0, false, 300},
        {"3 % from 65,498", 5000, 65498, 0, false, 1964.94},
        {"nothing below 53,345", 5000, 53344, 0, false, 0},
        {"4 % from 92,971", 5000, 92971, 0, false, 3718.84},
        {"a taxable loss counts 0", 5000, -20000, 60000, false, 1200},
        {"family income at or below the threshold", 5000, 65498, 0, true, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FreeFields(true);
        SetFieldVal(3023, c.Debt);
        SetFieldVal(2680, c.Contributions);
        // Taxable income is the last argument, and field 96 stays unset here. In the loss case
        // -20,000 counts as 0, so the repayment is 2 % of the 60,000 in contributions.
        EXPECT_DOUBLE_EQ(CalculateSFSSRepayment(false, c.AtOrBelow, 0, 1000, c.Taxable), c.Repayment);
    }
    FreeFields(true);
    SetFieldVal(3023, 300);
    SetFieldVal(825, 100);
    SetFieldVal(976, 250);
    SetFieldVal(971, 150);
    // Even with the 100 added, 300 + 100 - 250 - 150 leaves no debt, so the 3 % of 70,000 is not
    // charged.
    EXPECT_EQ(CalculateSFSSRepayment(false, false, 0, 1000, 70000), 0);
}

TEST(TempBudgetRepairLevy, AppliesFrom180000WithItsETPOffset)
{
    struct TCase {
        const char* Name;
        double Taxable, ETP;
        const char* BirthDate;
        const char* Code;
        double Excepted, Levy, ETPOffset;
    };
    // The levy is 2 % of the part above 180,000, so 200,000 gives 400. The offset is 2 % of the
    // ETP but at most the levy: 5,000 gives 100, while 30,000 is cut to the 20,000 above the
    // limit.
    const TCase cases[] = {
        {"179,999: the entered-zero value", 179999, 5000, "", "", 0, EnteredZero, 0},
        {"exactly 180,000", 180000, 0, "", "", 0, 0, 0},
        {"ETP fits above 180,000", 200000, 5000, "", "", 0, 400, 100},
        {"ETP larger than the part above 180,000", 200000, 30000, "", "", 0, 400, 400},
        {"minor: 2 % of the excepted net income", 200000, 0, "01/01/2000", "M", 10000, 200, 0},
        {"minor who is an excepted person", 200000, 0, "01/01/2000", "A", EnteredZero, 400, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FreeFields(true);
        SetFieldVal(96, c.Taxable);
        SetFieldVal(2415, c.ETP);
        SetFieldStr(27, QString::fromLatin1(c.BirthDate));
        SetFieldStr(122, QString::fromLatin1(c.Code));
        SetFieldVal(121, c.Excepted);
        EXPECT_NEAR(GetTempBudgetRepairLevy(), c.Levy, 1e-9);
        EXPECT_NEAR(GetTempBudgetRepairLevyETPOffset(), c.ETPOffset, 1e-9);
    }
}

TEST(TempBudgetRepairLevy, UnusedForeignTaxOffsetLowersOwingAndRaisesRefund)
{
    struct TCase {
        double Taxable, Available, Allowed, Estimate, Shown;
    };
    // Unused offset is available less allowed, 1,000 - 700 = 300, and it counts only up to the
    // levy.
    const TCase cases[] = {
        // Levy 400, unused offset 300.
        {200000, 1000, 700, 5000, 4700},
        {200000, 1000, 700, -5000, 5300},
        // Unused offset 2,000 covers the whole levy.
        {200000, 2000, 0, 5000, 4600},
        {200000, 2000, 0, -5000, 5400},
        // No levy below 180,000.
        {179999, 1000, 0, 5000, 5000},
        {179999, 1000, 0, -5000, 5000},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Estimate);
        FreeFields(true);
        SetFieldVal(96, c.Taxable);
        SetFieldVal(2661, c.Available);
        SetFieldVal(192, c.Allowed);
        SetFieldVal(91, c.Estimate);
        // The argument is the size of the estimate without its sign. Field 91 decides between
        // owing and refund, and the check below requires that it stays unchanged.
        EXPECT_NEAR(CalcEstimateWithTempBudgetRepairLevy(5000), c.Shown, 1e-9);
        EXPECT_EQ(GetFieldVal(91), c.Estimate);
    }
}

} // namespace StudyLoansTestUnit
