// Compulsory repayments of study and training loans in the estimate: the HELP
// repayment and the Financial Supplement repayment, with the repayment income and the
// repayment bands the Trade Support Loan shares.
#pragma once

#include "core/MoneyMath.h"

#include <cstdint>

// Taxable income (0 below 0) + exempt foreign employment income (191) + reportable
// fringe benefits (126) from 3,773 + reportable super contributions (2680) + net
// investment losses (2683, 2684) + deductible personal super contributions (214).
MoneyMath::TAmount RepaymentIncome(MoneyMath::TAmount taxableIncome);
// The HELP and Trade Support Loan rate of the income, in ten-thousandths (400 is 4 %);
// 0 below the first repayment threshold and from the end of the HELP table on.
int64_t HELPRepaymentRate(MoneyMath::TAmount income);
// The Medicare step's family marks excuse the repayment: family income at or below the
// family threshold, or within the reduction range with no levy or a family reduction.
bool RepaymentExcusedByMedicare(bool withinReductionRange, bool atOrBelowFamilyThreshold, double familyReduction,
                                double medicareLevy);

// The HELP repayment (field 1402, written) on the HELP debt (3022 + 2117 - 546 - 547),
// with the estimate's Medicare results.
double CalculateHELPRepayment();
// The Financial Supplement repayment (field 663) on the debt 3023 + 825 - 976 - 971.
double CalculateSFSSRepayment(bool withinReductionRange, bool atOrBelowFamilyThreshold, double familyReduction,
                              double medicareLevy, double taxableIncome);
