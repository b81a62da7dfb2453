// The tax estimate's shared working values and its access to the rate tables: tax on
// one income with the minors' rules, the non-resident minor's separate tax and the
// average-rate method for exempt foreign employment income.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

// The return form of this edition. Forms 0 and 3 run the item totals and the averaging
// inputs inside the estimate; every other form leaves the averaging years at 0.
constexpr uint8_t ReturnFormType = 1;

// Working values --------------------------------------------------------------------------
// Module state of the estimate: each keeps what the last run left (0 / false before
// the first run). Main thread only.

// The income that CalculateTaxOnTaxableIncome taxes, and its result.
extern double TaxableIncomeToTax;
extern double TaxOnIncome;
extern double TaxFreeThreshold;
// Field 2 ("Are you an Australian resident?") checked.
extern bool ResidentFlag;
// Taxed under the minors' rules; cleared for the rest of a run by a minor without an
// excepted-income code.
extern bool MinorFlag;
// Seniors for the Medicare thresholds.
extern bool SeniorFlag;
extern bool SpouseSeniorFlag;
extern bool PensionerFlag;
// Lump sums taxed at the zero rate; left out of the Medicare levy income.
extern double ZeroRateLumpSums;
// Fields 90 + 214 + 92 + 93 + 217.
extern double ApportionableDeductions;
// Fields 150 + 163 + 167.
extern double PrimaryProductionIncome;
extern int AveragingYears;
extern std::array<double, 5> PPPriorIncomes;
extern double ProfessionalIncome;
extern int ProfessionalYears;
extern std::array<double, 5> ProfessionalPriorIncomes;
extern double PPAveragingAdjustment;
extern double ProfessionalAveragingAdjustment;

// Results of the estimate's Medicare step, kept for the rest of the run.
extern double MedicareLevy;
extern double MedicareLevySurcharge;
extern double FamilyReductionAmount;
// Family income at or below the reduction ceiling.
extern bool FamilyIncomeWithinReductionRange;
extern bool FamilyIncomeAtOrBelowFamilyThreshold;

bool IsTaxPayerSeniorAustralianForMedicare();
bool IsSpouseSeniorAustralianForMedicare();

// Tax on taxable income -------------------------------------------------------------------

// TaxOnIncome := the 2015 rate-table tax on TaxableIncomeToTax with the working flags.
void CalculateTaxOnTaxableIncome();
// The tax on the income under the minors' rules; leaves TaxableIncomeToTax equal to
// the income and TaxOnIncome equal to the result, writes field 2872 and may clear
// MinorFlag.
double GetTaxOnTaxableIncome(double income);
// Box 3 (not a resident) checked and government allowances (65) or pensions (67).
bool NonResidentTaxedAsResident();
bool IsNonResidentMinorEligibleIncomeNotExceedingThreshold1();

// The separate tax of a non-resident minor with little eligible income (0 for others).
double GetTotalTaxPayable(bool residentFlag, bool minorFlag, double income);
double GetTotalTaxPayableForNonResidentMinor(double income);
double GetNonResidentTaxOnIncome(bool raised, double income);
// Chooses the normal or the raised non-resident rates.
void SetVariables(bool raised);
double GetComparer1Value();
double GetComparer2Value(double income, double eligibleIncome);

// Exempt foreign employment income (field 191): TaxOnIncome := the average rate of
// taxable plus exempt income applied to the adjusted income. medicareStep runs with
// TaxableIncomeToTax holding taxable plus exempt income and receives the adjusted
// income; afterwards TaxableIncomeToTax is the taxable income again.
void TaxOnIncomeWithExemptForeignEmploymentIncome(const std::function<void(double adjustedIncome)>& medicareStep);
