/*
 * Compares tax at this year's income with tax at an average of several years and leaves the
 * difference in an adjustment variable. Each of the two entry points first has its average worked
 * out from the stored prior incomes, then runs the caller's tax routine on one or more trial
 * incomes. The routine communicates through the globals TaxableIncomeToTax and TaxOnIncome, so
 * both entry points save these and restore them at the end. Nothing here can therefore run while
 * another estimate is using the same globals.
 */
#include "calc/CalcAveraging.h"

#include "calc/CalcHelpers.h"
#include "calc/Calculat.h"
#include "core/AmountSums.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"

#include <algorithm>

bool ProfessionalAveragingMark1029 = false;
bool ProfessionalAveragingMark1028 = false;
double PPAverageIncome = 0;
double ProfessionalAverageIncome = 0;

namespace CalcAveragingUnit {

// Primary production income beyond the basic part is averaged in full up to the first
// step, tapered to nothing by the second.
constexpr double OtherIncomeFullStep = 5000;
constexpr double OtherIncomeTaperEnd = 10000;
constexpr int MaxPPDivisor = 5;
constexpr int StoredPriorYears = 4;

// The professional income is spread over this many years above its average.
constexpr int ProfessionalSpreadYears = 5;

// Divisor of the earlier professional incomes by the marks and the years (1, 2, 3, 4,
// 5 or more); 1 keeps the sum whole.
constexpr int ProfessionalDivisors[3][5] = {
    {1, 2, 3, 4, 1}, // box 1029 clear
    {3, 4, 4, 4, 4}, // boxes 1029 and 1028 checked
    {1, 2, 3, 4, 4}, // box 1029 checked, 1028 clear
};

int ProfessionalDivisor(int years)
{
    // Unmarked, three years divide by 3 and five or more by 1. The caller guarantees at least one
    // year, since zero would index before the table.
    const int row = !ProfessionalAveragingMark1029 ? 0 : ProfessionalAveragingMark1028 ? 1 : 2;
    return ProfessionalDivisors[row][std::min(years, 5) - 1];
}

double WholePart(double x) { return double(TruncDouble(x)); }

double TruncateToCents(double x) { return MoneyMath::ToPlaces(x, 2, MoneyMath::TRounding::Trunc); }

double TaxOn(TTaxRoutine taxRoutine, double income)
{
    // Overwrites both globals; the caller has to have saved them.
    TaxableIncomeToTax = income;
    taxRoutine();
    return TaxOnIncome;
}

// The part of this year's taxable income that is averaged.
double AveragedPart(double taxableIncome)
{
    const double ppIncome = PrimaryProductionIncome - GetFieldVal(208, true);
    const double deductions = MoneyMath::ToDollars(FieldAmountSum({90, 214}));
    // With no positive taxable income the ratio is 1, which avoids a division by zero and sets all
    // deductions against the primary production income.
    const double ratio = taxableIncome > 0 ? ppIncome / (taxableIncome + deductions) : 1;
    const double basic = ppIncome - WholePart(deductions * ratio);
    const double other = taxableIncome - basic;
    double part = basic;
    // With a basic part of 30000 and no deductions, a taxable income of 35000 is averaged whole.
    // At 38000 the other income is 8000, so the part is 30000 + (5000 - 3000) = 32000; from 40000
    // up only the basic 30000 remains.
    if (other <= OtherIncomeFullStep)
        part = taxableIncome;
    else if (other <= OtherIncomeTaperEnd)
        part = basic + (OtherIncomeFullStep - (other - OtherIncomeFullStep));
    return part < 0 ? 0 : part;
}

} // namespace CalcAveragingUnit

void PrimaryProductionAveraging(TTaxRoutine taxRoutine, bool recordThisYear)
{
    namespace U = CalcAveragingUnit;
    const double keptIncome = TaxableIncomeToTax;
    const double keptTax = TaxOnIncome;
    const double keptTotalIncome = GetFieldVal(TotalIncomeField, false);
    const double keptPPIncome = PrimaryProductionIncome;
    bool totalIncomeChanged = false;

    // Capital gains and the further amount of field 1601 are not averaged.
    MoneyMath::TAmount taxableAmount = MoneyMath::FromDollars(TaxableIncomeToTax);
    // The stored total income is lowered together with the taxable amount, and the flag makes sure
    // it is written back only if it was touched.
    for (const int field : {174, 1601}) {
        if (IsNULL(field))
            continue;
        taxableAmount -= FieldAmount(field);
        SetFieldVal(TotalIncomeField, MoneyMath::ToDollars(FieldAmount(TotalIncomeField) - FieldAmount(field)));
        totalIncomeChanged = true;
    }
    const double taxable = MoneyMath::ToDollars(MoneyMath::NotBelowZero(taxableAmount));

    AveragePP(AveragingYears, taxable);
    // The averaging reads only the first four entries, so storing this year in the fifth does not
    // alter the average just made.
    if (AveragingYears > 0 && recordThisYear)
        PPPriorIncomes[4] = taxable;

    const double averaged = PPAverageIncome > 0 ? U::AveragedPart(taxable) : 0;
    const double tax = U::TaxOn(taxRoutine, taxable);
    const double averageRate = PPAverageIncome > 0 ? U::TaxOn(taxRoutine, PPAverageIncome) / PPAverageIncome : 0;
    // Example: taxable 50000 taxed at 8000, and an average of 40000 taxed at 6000, a rate of 0.15.
    // The difference is 8000 - 7500 = 500; if 30000 of the income is averaged, 0.6 of it, 300,
    // becomes the adjustment.
    PPAveragingAdjustment =
        (tax - U::TruncateToCents(taxable * averageRate)) * (taxable > 0 ? averaged / taxable : 0);

    TaxableIncomeToTax = keptIncome;
    TaxOnIncome = keptTax;
    if (totalIncomeChanged)
        SetFieldVal(TotalIncomeField, keptTotalIncome);
    PrimaryProductionIncome = keptPPIncome;
}

void AveragePP(int years, double thisYear)
{
    namespace U = CalcAveragingUnit;
    if (years == 0) {
        PPAverageIncome = 0;
        return;
    }
    double total = thisYear;
    DetermineAveragingTotalAndYears(total, years, thisYear);
    // The helper may have set the local years to 0, and total is then this year's income alone.
    // Otherwise this year counts as one more: 60000 now with 40000 and 50000 before gives 150000 /
    // 3 = 50000. The divisor stops at 5, matching four stored years plus this one.
    PPAverageIncome = years == 0 ? total : U::WholePart(total / std::min(years + 1, U::MaxPPDivisor));
}

void DetermineAveragingTotalAndYears(double& total, int& years, double thisYear)
{
    const std::array<double, 5>& p = PPPriorIncomes;
    // The falls must be strict; two equal neighbouring incomes are enough to keep the averaging.
    const bool fellEveryYear = p[1] < p[0] && p[2] < p[1] && p[3] < p[2] && thisYear < p[3];
    if (years < 1 || fellEveryYear)
        years = 0;
    const int counted = std::min(years, CalcAveragingUnit::StoredPriorYears);
    // Index 3 is the latest earlier year, so two years add entries 3 and 2.
    for (int i = 0; i < counted; ++i)
        total += p[CalcAveragingUnit::StoredPriorYears - 1 - i];
}

void SportsmansAveraging(TTaxRoutine taxRoutine)
{
    namespace U = CalcAveragingUnit;
    const double professional = ProfessionalIncome;
    const double other = TaxableIncomeToTax - professional;
    AverageSports(ProfessionalYears, professional);
    const double base = other + ProfessionalAverageIncome;
    const double above = professional - ProfessionalAverageIncome;

    // TaxOnIncome must already hold the tax on the whole income on entry, because the adjustment
    // below is measured against it.
    const double keptIncome = TaxableIncomeToTax;
    const double keptTax = TaxOnIncome;
    const double baseTax = U::TaxOn(taxRoutine, base);
    // Professional income of 100000 with an average of 40000 and other income of 20000 gives a
    // base of 60000. The 60000 above the average is spread, so 72000 is taxed and the extra tax
    // over the base is counted five times.
    const double spreadTax = U::TaxOn(taxRoutine, base + above / U::ProfessionalSpreadYears);
    ProfessionalAveragingAdjustment = keptTax - (baseTax + U::ProfessionalSpreadYears * (spreadTax - baseTax));
    TaxableIncomeToTax = keptIncome;
    TaxOnIncome = keptTax;
}

void AverageSports(int years, double thisYear)
{
    namespace U = CalcAveragingUnit;
    // Years below 1 count as none: the divisor table starts at one year.
    if (years < 1) {
        ProfessionalAverageIncome = 0;
        return;
    }
    const double earlier = ProfessionalPriorIncomes[0] + ProfessionalPriorIncomes[1] + ProfessionalPriorIncomes[2] +
                           ProfessionalPriorIncomes[3];
    // This year is stored after the earlier four are summed and takes no part in the average.
    ProfessionalPriorIncomes[4] = thisYear;
    const int divisor = U::ProfessionalDivisor(years);
    ProfessionalAverageIncome = divisor == 1 ? earlier : U::WholePart(earlier / divisor);
}
