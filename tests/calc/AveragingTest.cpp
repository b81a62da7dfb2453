#include "calc/CalcAveraging.h"
#include "calc/Calculat.h"
#include "core/FieldStore.h"

#include <gtest/gtest.h>

#include <cmath>

namespace AveragingTestUnit {

// A resident adult with the full threshold and averaging state as a new run finds it.
void Resident()
{
    ResidentFlag = true;
    MinorFlag = false;
    TaxFreeThreshold = 18200;
    AveragingYears = 0;
    PPPriorIncomes = {};
    ProfessionalPriorIncomes = {};
    ProfessionalYears = 0;
    ProfessionalIncome = 0;
    PrimaryProductionIncome = 0;
    ProfessionalAveragingMark1028 = false;
    ProfessionalAveragingMark1029 = false;
}

// Runs primary production averaging on this taxable income with TaxOnIncome as the
// estimate's first pass leaves it.
void RunPrimaryProduction(double taxableIncome)
{
    TaxableIncomeToTax = taxableIncome;
    CalculateTaxOnTaxableIncome();
    PrimaryProductionAveraging(CalculateTaxOnTaxableIncome, true);
}


TEST(PrimaryProductionAveraging, AveragesRisingIncomesAndTapersOtherIncome)
{
    // Four earlier years of 20,000 and 100,000 this year: average 180,000 / 5 = 36,000.
    // Tax on 100,000 is 24,947; at the average rate (3,382 / 36,000) 9,394.44 after
    // truncation to cents. Other income beyond the primary production part tapers the
    // averaged part from 5,000 to nothing at 10,000.
    const std::pair<double, double> cases[] = {
        {100000, 15552.56},          // other income 0: all averaged
        {92000, 15552.56 * 94000 / 100000}, // other 8,000: 92,000 + 2,000 averaged
        {80000, 15552.56 * 0.8},     // other 20,000: the basic part only
    };
    for (const auto& [ppIncome, adjustment] : cases) {
        SCOPED_TRACE(ppIncome);
        FreeFields(true);
        Resident();
        AveragingYears = 4;
        PPPriorIncomes = {20000, 20000, 20000, 20000, 0};
        PrimaryProductionIncome = ppIncome;
        RunPrimaryProduction(100000);
        EXPECT_DOUBLE_EQ(PPAverageIncome, 36000);
        EXPECT_NEAR(PPAveragingAdjustment, adjustment, 1e-6);
        EXPECT_EQ(PPPriorIncomes[4], 100000);
        EXPECT_EQ(TaxableIncomeToTax, 100000);
        EXPECT_NEAR(TaxOnIncome, 24947, 1e-9);
        EXPECT_EQ(AveragingYears, 4);
    }
}

TEST(PrimaryProductionAveraging, IncomesThatFellEveryYearAreNotAveraged)
{
    Resident();
    ResidentFlag = false; // taxed from the first dollar, so the adjustment could show
    TaxFreeThreshold = 0;
    AveragingYears = 4;
    PPPriorIncomes = {50000, 40000, 30000, 20000, 0};
    PrimaryProductionIncome = 10000;
    RunPrimaryProduction(10000);
    EXPECT_DOUBLE_EQ(PPAverageIncome, 10000);
    EXPECT_LT(std::fabs(PPAveragingAdjustment), 0.01);
    EXPECT_EQ(AveragingYears, 4);
}

TEST(PrimaryProductionAveraging, WithoutEarlierYearsGivesNothingAndLeavesTotalIncome)
{
    Resident();
    PrimaryProductionIncome = 60000;
    SetFieldVal(80, 90000);
    SetFieldVal(174, 10000); // net capital gain: not averaged
    RunPrimaryProduction(90000);
    EXPECT_EQ(PPAveragingAdjustment, 0);
    EXPECT_EQ(PPAverageIncome, 0);
    EXPECT_EQ(GetFieldVal(80), 90000);
    EXPECT_EQ(PPPriorIncomes[4], 0);
    EXPECT_EQ(TaxableIncomeToTax, 90000);
}

TEST(PrimaryProductionAveraging, CapitalGainIsTakenOutOfTheAveragedIncome)
{
    Resident();
    AveragingYears = 4;
    PPPriorIncomes = {20000, 20000, 20000, 20000, 0};
    PrimaryProductionIncome = 100000;
    SetFieldVal(80, 120000);
    SetFieldVal(174, 20000);
    RunPrimaryProduction(120000);
    // The same as 100,000 without the gain; field 80 is put back.
    EXPECT_EQ(PPPriorIncomes[4], 100000);
    EXPECT_NEAR(PPAveragingAdjustment, 15552.56, 1e-6);
    EXPECT_EQ(GetFieldVal(80), 120000);
    EXPECT_EQ(TaxableIncomeToTax, 120000);
}

TEST(PrimaryProductionAveraging, DivisorIsAtMostFive)
{
    PPPriorIncomes = {20000, 20000, 20000, 20000, 0};
    const std::pair<int, double> cases[] = {
        {0, 0}, {1, 60000}, {2, 46666}, {4, 36000}, {6, 36000}, {60, 36000},
    };
    for (const auto& [years, average] : cases) {
        SCOPED_TRACE(years);
        AveragePP(years, 100000);
        EXPECT_EQ(PPAverageIncome, average);
    }
}

TEST(SportsmansAveraging, SpreadsTheIncomeAboveTheAverageOverFiveYears)
{
    // Professional income 100,000 of 150,000 with an average of 80,000 / 4 = 20,000:
    // 43,447 - (14,297 on 70,000 + 5 x (19,767 on 86,000 - 14,297)).
    Resident();
    ProfessionalIncome = 100000;
    ProfessionalYears = 4;
    ProfessionalPriorIncomes = {20000, 20000, 20000, 20000, 0};
    TaxableIncomeToTax = 150000;
    CalculateTaxOnTaxableIncome();
    SportsmansAveraging(CalculateTaxOnTaxableIncome);
    EXPECT_EQ(ProfessionalAverageIncome, 20000);
    EXPECT_NEAR(ProfessionalAveragingAdjustment, 1800, 1e-6);
    EXPECT_EQ(ProfessionalPriorIncomes[4], 100000);
    EXPECT_EQ(TaxableIncomeToTax, 150000);
    EXPECT_NEAR(TaxOnIncome, 43447, 1e-9);
}

TEST(SportsmansAveraging, DivisorFollowsTheMarksAndTheYears)
{
    struct TCase {
        bool Mark1029, Mark1028;
        int Years;
        double Average;
    };
    // Earlier incomes 12,001 in all.
    const TCase cases[] = {
        {false, false, 0, 0},    {false, true, 1, 12001}, {false, false, 2, 6000}, {false, false, 5, 12001},
        {true, true, 1, 4000},   {true, true, 2, 3000},   {true, false, 3, 4000},  {true, false, 7, 3000},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Years);
        ProfessionalPriorIncomes = {3000, 3000, 3000, 3001, 0};
        ProfessionalAveragingMark1029 = c.Mark1029;
        ProfessionalAveragingMark1028 = c.Mark1028;
        AverageSports(c.Years, 500);
        EXPECT_EQ(ProfessionalAverageIncome, c.Average);
        EXPECT_EQ(ProfessionalPriorIncomes[4], c.Years ? 500 : 0);
    }
}

} // namespace AveragingTestUnit
