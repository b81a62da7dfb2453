// Private health insurance policy details (grid of field 2906, a row per line of the
// insurer's statement): the checks the validation pass runs over the rows, and the
// difference between the Australian Government rebate the taxpayer is entitled to and
// the rebate already received as a premium reduction.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

// False when a row with claim code E or F lacks its insurer id or membership number.
bool IsPHIPolicyDetailsCorrect();
// False when a complete row with claim code "D" has no matching row (see below).
bool IsSpouseClaimValid();
// Over the rows other than RowIndex with a one-character claim code and the given
// insurer id and membership number: one more row with code C than with code D.
bool HasMatchingRowWithTaxClaimCodeD(int RowIndex, const QString& HealthInsurerID, const QString& MembershipNumber);
bool IsTaxClaimCodeCorDorE();
// Some row's whole claim code text is one of the codes.
bool CheckIfTaxClaimCodeContains(const QStringList& Codes);
// A row with claim code D needs a spouse on 30 June 2015 (box 266, field 269
// "30/06/2015") or a spouse who died during the year (box 1312).
bool IsSpouseDateValid();
// False when two rows of the same insurer and membership number carry different claim
// codes, neither of them "D" or "F".
bool IsPHIClaimCodesValid();
// False when a row with claim code A to D received a rebate above 0 and not below its
// rebatable component.
bool IsRebateAmountValid();

// Incomes for surcharge purposes without the exempt foreign employment income and the
// spouse's trust income.
double CalculateTaxPayerIncomeForSurchargePHIR();
double CalculateSpouseIncomeForSurchargePHIR();
double CalculateCombinedIncomeForSurchargePHIR();

// The rebate percentage of a benefit code (30, 31, 35, 36, 40 or 41; 0 for any other)
// for the taxpayer's income, as a fraction (0.2904).
double GetRebatePercentageSingle(int BenefitCode);
// The same for a family: the couple's income while a spouse is there on 30 June or
// died, the thresholds raised for each dependent child after the first.
double GetRebatePercentageFamily(int BenefitCode);

// 2910 := the rebate still owed, 2911 := the rebate received in excess (each only from
// a dollar); both cleared first.
void CalculatePHIRebateEntitlement();
