// Adjusted taxable income (ATI) of the taxpayer, of the spouse and of both, and the
// rebate incomes, put together from return fields for the means-tested offsets and
// income tests.
#pragma once

#include "core/MoneyMath.h"

// The taxpayer's ATI; also written to field 2976.
MoneyMath::TAmount CalculateTaxPayerTotalATI();
// The spouse's ATI for a full year; writes nothing.
double CalculateSpouseFullYearATI();
// The spouse's ATI for the time the taxpayer had the spouse.
double CalculateSpouseTotalATI(bool UsePartYearField);
// Taxpayer plus spouse; writes fields 2976 and (spouse details entered) 2676.
double CalculateAdjustedTaxableIncome(bool UsePartYearField);
double CalculateSpouseATIForNetMedicalExpenses();
double CalculateAdjustedTaxableIncomeForNetMedicalExpenses();

bool TaxPayerATIKnown();
bool SpouseATIKnown();
bool CombinedATIKnown();

MoneyMath::TAmount CalculateTaxPayerRebateIncome();
MoneyMath::TAmount CalculateSpouseRebateIncome();
