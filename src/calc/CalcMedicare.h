// The tax estimate's Medicare step: the levy with its low-income shade-in, the family
// reduction of item M1 (shared with a spouse who has income of their own), the
// exemption days, the rate for exempt foreign employment income, and the surcharge.
// Results go to the Medicare working values of Calculat.h.
#pragma once

// Levy thresholds of one kind of taxpayer (dollars).
struct TMedicareThresholds {
    double Lower;      // no levy up to here
    double Upper;      // full levy above here, shade-in between
    double FamilyBase; // family income threshold before dependants
};

// The thresholds of a senior or of everyone else.
const TMedicareThresholds& MedicareThresholds(bool senior);
// Added to the family threshold for each dependent child or student.
constexpr double MedicareFamilyIncreasePerDependant = 3238;
// A spouse with at least this taxable income takes a share of the family reduction.
constexpr double MedicareSpouseShareIncome = 20896;

// The income the exempt-income method hands to the Medicare step (the taxable income
// when there is no exempt foreign employment income).
extern double MedicareAdjustedIncome;

// The family reduction and the exemptions of item M1 apply: M1 not answered No (box
// 2002), dependants entered (113), and dependants, a spouse at the end of the year or
// a spouse who died.
bool IsEligibleForM1ReductionOrExeption();
// The levy the spouse would pay on their own taxable income.
double GetSpouseBasicLevy(double spouseIncome);
// The levy and surcharge on the income of the step, TaxableIncomeToTax (taxable income,
// plus exempt foreign employment income when the exempt-income method runs), with the
// estimate's working flags. Sets MedicareLevy, MedicareLevySurcharge,
// FamilyReductionAmount and the two family marks.
void CalculateMedicare();
// The Medicare step of the estimate, with TaxableIncomeToTax holding the taxable
// income: CalculateMedicare, through the exempt-income method when field 191 is
// entered (which also recomputes TaxOnIncome); the levy is then taken to the nearest
// thousandth of a dollar and down to whole cents.
void EstimateMedicareStep();

// Shared with the Medicare amounts on an income -------------------------------------------

// 2 % of the whole income above the upper threshold, 10 % of the part above the lower
// threshold between the two, else 0.
double BasicMedicareLevy(double income, const TMedicareThresholds& thresholds);
// The levy less its full-exemption days (114) and half its half-exemption days (116),
// each part rounded up to whole cents; not below 0.
double ApplyMedicareExemptionDays(double levy);
// Dependants and students of item M1 (113) as a whole number.
int MedicareDependants();
// Box 266, field 269 "30/06/2015" or box 1312: the spouse's income joins the family
// income.
bool SpouseIncomeJoinsFamilyIncome();
