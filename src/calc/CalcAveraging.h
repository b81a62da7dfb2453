// Income averaging in the estimate: primary production averaging and the averaging of
// taxable professional income. Both tax other incomes through the estimate's tax
// routine and put its working values back afterwards.
#pragma once

// The estimate's tax routine: taxes TaxableIncomeToTax into TaxOnIncome.
using TTaxRoutine = void (*)();

// The averaging marks of boxes 1029 and 1028 (they choose the professional divisor).
extern bool ProfessionalAveragingMark1029;
extern bool ProfessionalAveragingMark1028;

// Results of the last averaging run.
extern double PPAverageIncome;
extern double ProfessionalAverageIncome;

// Sets PPAveragingAdjustment. With recordThisYear and earlier years, this year's amount
// becomes the fifth of PPPriorIncomes. TaxableIncomeToTax, TaxOnIncome and field 80
// are left as found.
void PrimaryProductionAveraging(TTaxRoutine taxRoutine, bool recordThisYear);
// Sets PPAverageIncome from the years (not changed) and this year's amount.
void AveragePP(int years, double thisYear);
// Adds the earlier years to total; years becomes 0 when the incomes fell in every year.
void DetermineAveragingTotalAndYears(double& total, int& years, double thisYear);
// Sets ProfessionalAveragingAdjustment; TaxableIncomeToTax and TaxOnIncome are left as
// found.
void SportsmansAveraging(TTaxRoutine taxRoutine);
// Sets ProfessionalAverageIncome and, with years, the fifth of ProfessionalPriorIncomes.
void AverageSports(int years, double thisYear);
