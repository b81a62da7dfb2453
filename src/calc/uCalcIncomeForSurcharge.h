// Income for Medicare levy surcharge purposes of the taxpayer and the spouse, the days
// of the year liable for the surcharge (item M2), and the Medicare levy and surcharge
// on an income of the caller's choosing.
#pragma once

#include <array>

// Income year days 0 (01/07/2014) to 364 (30/06/2015).
constexpr int DaysInIncomeYear = 365;
using TLiableDays = std::array<bool, DaysInIncomeYear>;

// Incomes for surcharge purposes -----------------------------------------------------------

// includeExempt: add exempt foreign employment income (191) to a taxable income of at
// least 1.
double CalculateTaxPayerTotalIncomeForSurcharge(bool includeExempt);
// includeTrustIncome: add the spouse's section 98 trust income (809).
double CalculateSpouseTotalIncomeForSurcharge(bool includeTrustIncome);

// The private health insurance rebate reads the incomes with their extras; its own
// routines of these names leave them out, hence the namespace.
namespace uCalcIncomeForSurcharge {
double CalculateTaxPayerIncomeForSurchargePHIR();
double CalculateSpouseIncomeForSurchargePHIR();
double CalculateCombinedIncomeForSurchargePHIR();
} // namespace uCalcIncomeForSurcharge

// Days liable -----------------------------------------------------------------------------

// Marks each day liable (true) or not for the income; writes the liable-day counts
// 812 (single), 811 (family) and 814 (both) unless the days are not worked out here
// (box 585 checked or the days-covered screen not yet shown: every day liable).
void CalculateDaysLiableBaseOnInc(double income, TLiableDays& liable);
// Day index below the days covered by private patient hospital cover (3021).
bool IndexIsLessOrEqualDaysCoveredByPPHC(int dayIndex);
// Days not liable on the taxpayer's income for surcharge, or on the income given; the
// user's own count (2994) when box 2669 is checked.
int CalculateDaysNotLiable();
int CalculateDaysNotLiable(double income);
// Writes the days not liable (117) and the income-below-threshold answer (924/925).
void CalculateM2DaysCovered();

// Levy and surcharge on an income ---------------------------------------------------------

// The spouse's basic levy (for sharing the family reduction).
double ReturnSpouseBasicLevy(double spouseIncome);
// Levy and surcharge on income - amount (amount: the zero-rate lump sums), with the
// days not liable given or, in the short form, those of field 117.
void GetMedicareOnTaxableIncome(double& levy, double& surcharge, double income, double amount);
void GetMedicareOnTaxableIncome(double& levy, double& surcharge, int daysNotLiable, double income, double amount);
