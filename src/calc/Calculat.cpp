/*
 * Taxes one income through module-level working values: the income and flags are stored,
 * CalculateTaxOnTaxableIncome runs the 2015 rate table on them, and the result lands in
 * TaxOnIncome. The minors' rules and the foreign employment method repeat that step with other
 * incomes, so they hold partial results in locals and put TaxableIncomeToTax back at the end. The
 * non-resident minor's tax stands apart and uses its own rates.
 */
#include "calc/Calculat.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/StrProc.h"
#include "calc/CalcFieldQueries.h"
#include "calc/CalcHelpers.h"
#include "calc/TaxCalcUnit.h"
#include "core/AmountSums.h"
#include "core/CommonUtils.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"

double TaxableIncomeToTax = 0;
double TaxOnIncome = 0;
double TaxFreeThreshold = 0;
bool ResidentFlag = false;
bool MinorFlag = false;
bool SeniorFlag = false;
bool SpouseSeniorFlag = false;
bool PensionerFlag = false;
double ZeroRateLumpSums = 0;
double ApportionableDeductions = 0;
double PrimaryProductionIncome = 0;
int AveragingYears = 0;
std::array<double, 5> PPPriorIncomes{};
double ProfessionalIncome = 0;
int ProfessionalYears = 0;
std::array<double, 5> ProfessionalPriorIncomes{};
double PPAveragingAdjustment = 0;
double ProfessionalAveragingAdjustment = 0;

double MedicareLevy = 0;
double MedicareLevySurcharge = 0;
double FamilyReductionAmount = 0;
bool FamilyIncomeWithinReductionRange = false;
bool FamilyIncomeAtOrBelowFamilyThreshold = false;

namespace CalculatUnit {

constexpr int TaxYear = 2015;
// A minor's eligible income up to this is taxed at normal rates.
constexpr double MinorThreshold1 = 416;
// From this eligible income on the minors' rates apply in full (no shade-in).
constexpr double MinorShadeInEnd = 1446;
// Rate of the lump-sum amount of field 62.
constexpr double LumpSumRate = 0.45;

// Non-resident rates of a minor with little eligible income, normal and raised.
struct TNonResidentRates {
    double First;  // up to 80,000
    double Middle; // 80,000 to 180,000
    double Top;    // above 180,000
};
// GetComparer1Value writes the raised First rate out again as 0.345, so a change here does not
// reach it.
constexpr TNonResidentRates NonResidentMinorRates[2] = {{0.325, 0.37, 0.45}, {0.345, 0.39, 0.47}};
TNonResidentRates Rates = NonResidentMinorRates[0];

double NotBelowZero(double x) { return x < 0 ? 0 : x; }

double ExceptedIncome() { return IsNULL(ExceptedNetIncomeField) ? 0 : GetFieldVal(ExceptedNetIncomeField, true); }

double EligibleIncome() { return GetTaxableIncome() - ExceptedIncome(); }

// Code "M" (excepted net income worked out); "N" counts the same.
bool ExceptedIncomeWorkedOut()
{
    const QString code = GetFieldStr(Under18CodeField).trimmed();
    return code == QLatin1String("M") || code == QLatin1String("N");
}

// Overwrites both working values, so a caller that needs two taxes must keep the first in a local.
double TaxOn(double income)
{
    TaxableIncomeToTax = income;
    CalculateTaxOnTaxableIncome();
    return TaxOnIncome;
}

// The tax on the income with the lump sum of field 62 taken out and taxed at 45 %.
double TaxWithLumpSum(double income)
{
    const bool hasLumpSum = !IsNULL(62);
    const double lumpSum = GetFieldVal(62, false);
    // With an income of 1,000 and a lump sum of 200, 800 goes through the rate table and 0.45 x
    // 200 = 90 is added.
    TaxableIncomeToTax = hasLumpSum ? income - lumpSum : income;
    CalculateTaxOnTaxableIncome();
    if (hasLumpSum)
        TaxOnIncome += LumpSumRate * lumpSum;
    return TaxOnIncome;
}

} // namespace CalculatUnit

bool IsTaxPayerSeniorAustralianForMedicare() { return SeniorFlag; }

bool IsSpouseSeniorAustralianForMedicare() { return SpouseSeniorFlag; }

void CalculateTaxOnTaxableIncome()
{
    TaxOnIncome = CalculatedTaxOnTaxableIncome(CalculatUnit::TaxYear, TaxableIncomeToTax, ResidentFlag, MinorFlag,
                                               NonResidentTaxedAsResident(), TaxFreeThreshold);
}

double GetTaxOnTaxableIncome(double income)
{
    namespace U = CalculatUnit;
    TaxableIncomeToTax = income;
    if (MinorFlag && U::ExceptedIncomeWorkedOut()) {
        double excepted = U::ExceptedIncome();
        // Eligible income of 416 or less moves into the excepted part: income 2,000 with 1,700
        // excepted leaves 300, so excepted becomes 2,000 and eligible 0.
        if (income - excepted <= U::MinorThreshold1)
            excepted = income;
        const double eligible = income - excepted;
        // Must run while MinorFlag is still true; the taxes after it are taken with the flag off.
        const double minorsTax = U::NotBelowZero(U::TaxOn(eligible));
        if (eligible <= U::MinorThreshold1 || eligible >= U::MinorShadeInEnd) {
            MinorFlag = false;
            // Field 2872 takes the tax on the excepted income as entered, while the total below
            // uses the local, which may have been raised to the whole income.
            SetFieldVal(2872, U::NotBelowZero(U::TaxOn(GetFieldVal(ExceptedNetIncomeField, true))));
            TaxOnIncome = U::NotBelowZero(U::TaxOn(excepted)) + minorsTax;
        } else {
            // Shade-in band: the larger of normal tax on the whole income and normal tax
            // on the excepted part plus the minors' tax on the rest.
            MinorFlag = false;
            const double t1 = U::NotBelowZero(U::TaxOn(excepted));
            const double t2 = U::TaxWithLumpSum(income);
            SetFieldVal(2872, t1 < t2 ? t1 : t2);
            // With t1 = 100, t2 = 400 and minorsTax = 250, 300 > 250 gives 400; with minorsTax =
            // 350 the result is 450.
            TaxOnIncome = t2 - t1 > minorsTax ? t2 : t1 + minorsTax;
        }
        // The last tax step may have left only part of the income here, and the flag is off; both
        // go back to their values at entry.
        TaxableIncomeToTax = income;
        MinorFlag = true;
    } else {
        // Unlike the branch above, the flag is not set back, so
        // IsNonResidentMinorEligibleIncomeNotExceedingThreshold1 returns false afterwards.
        MinorFlag = false;
        U::TaxWithLumpSum(income);
        TaxableIncomeToTax = income;
        SetFieldVal(2872, 0);
    }
    return TaxOnIncome;
}

bool NonResidentTaxedAsResident()
{
    return FieldChecked(3) && (GetFieldVal(65, true) > 0 || GetFieldVal(GovernmentPensionsField, true) > 0);
}

bool IsNonResidentMinorEligibleIncomeNotExceedingThreshold1()
{
    return !ResidentFlag && MinorFlag && CalculatUnit::EligibleIncome() <= CalculatUnit::MinorThreshold1;
}

double GetTotalTaxPayable(bool residentFlag, bool minorFlag, double income)
{
    if (!residentFlag && minorFlag)
        return GetTotalTaxPayableForNonResidentMinor(income);
    return 0;
}

double GetTotalTaxPayableForNonResidentMinor(double income)
{
    const double exceptedTax = GetNonResidentTaxOnIncome(false, CalculatUnit::ExceptedIncome());
    const double comparer1 = RoundDownToDecimal(2, GetComparer1Value());
    const double comparer2 =
        RoundDownToDecimal(2, GetComparer2Value(income, CalculatUnit::EligibleIncome()));
    // The eligible part bears the larger of a flat 34.5 % and its marginal tax at the raised
    // rates. For income 80,200 with 400 eligible, the flat tax is 138, the marginal tax is 27,678
    // - 27,531 = 147, and 147 counts.
    return exceptedTax + (comparer1 >= comparer2 ? comparer1 : comparer2);
}

void SetVariables(bool raised) { CalculatUnit::Rates = CalculatUnit::NonResidentMinorRates[raised ? 1 : 0]; }

double GetNonResidentTaxOnIncome(bool raised, double income)
{
    SetVariables(raised);
    const CalculatUnit::TNonResidentRates& r = CalculatUnit::Rates;
    if (income > 180000)
        return (income - 180000) * r.Top + 100000 * r.Middle + 80000 * r.First;
    if (income > 80000)
        return (income - 80000) * r.Middle + 80000 * r.First;
    return income * r.First;
}

double GetComparer1Value() { return CalculatUnit::EligibleIncome() * 0.345; }

double GetComparer2Value(double income, double eligibleIncome)
{
    return GetNonResidentTaxOnIncome(true, income) - GetNonResidentTaxOnIncome(true, income - eligibleIncome);
}

void TaxOnIncomeWithExemptForeignEmploymentIncome(const std::function<void(double adjustedIncome)>& medicareStep)
{
    // The taxable income to the ten-thousandth, so that it comes back exactly.
    const double taxable = MoneyMath::ToPlaces(TaxableIncomeToTax, 4, MoneyMath::TRounding::Round);
    const double exempt = GetFieldVal(191, true);
    TaxableIncomeToTax = taxable + exempt;
    CalculateTaxOnTaxableIncome();
    const double tax = double(MoneyMath::Trunc(TaxOnIncome));
    const double total = taxable + exempt;

    // Deductions that relate to both kinds of income are shared between them.
    const double deductions = MoneyMath::ToDollars(FieldAmountSum({90, DeductibleUppField, 217}));
    // With taxable 60,000, exempt 40,000 and deductions 1,000, the taxable side's share is 1,000 x
    // 61,000 / 101,000, rounded to 604, so adjusted is 61,000 - 604 = 60,396. When deductions and
    // total add up to 0 or less, the division is skipped and adjusted stays the taxable income.
    double adjusted = taxable;
    if (MoneyMath::FromDollars(deductions) + MoneyMath::FromDollars(total) > 0)
        adjusted = deductions + taxable -
                   double(MoneyMath::Round(deductions * (deductions + taxable) / (deductions + total)));

    double rate = total > 0 ? tax / total : tax;
    // The rate is written as text and read back, so the product uses the rate as MyReal2Str gives
    // it, not the full quotient.
    rate = StrToFloat(MyReal2Str(20, 8, rate));
    const double taxOnAdjusted = MoneyMath::ProductToPlaces(rate, adjusted, 2, MoneyMath::TRounding::Round);
    TaxOnIncome = taxOnAdjusted < 0 ? 0 : taxOnAdjusted;

    // Runs after TaxOnIncome is final and before the taxable income is put back, because the step
    // relies on the combined income. An empty function is skipped.
    if (medicareStep)
        medicareStep(adjusted);
    TaxableIncomeToTax = taxable;
}
