// The Trade Support Loan repayment of the estimate (field 3025): what the compulsory
// repayment leaves after the HELP debt, up to the loan.
#pragma once

#include "core/MoneyMath.h"

// The repayment income on the taxable income of field 96.
MoneyMath::TAmount CalculateTSLRepaymentIncome();
// A loan (3024), no Medicare reduction or exemption of item M1, and a repayment income
// above 53,344.
bool IsEligibleForTSL();
double CalculateTSLRepayment();
