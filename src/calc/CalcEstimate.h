// The tax estimate: tax on taxable income, the Medicare levy and surcharge, the budget
// repair levy and the loan repayments, every offset and credit applied against them,
// and the amount owing to the KVO or refunded. Reads the field store and writes its
// results back into fields (661 to 699, 1401 to 1420, 91, 1699 and the others the
// steps name). Main thread only; not re-entrant.
#pragma once

// Runs the whole estimate over the current field store.
void EstimateTaxRet();
// Field 91 := gross tax (664) less credits (671), the entered zero when they are equal;
// the result text into 699 and, with its colour mark, into 1699. Returns the amount
// shown beside the text (field 675): positive for a refund as for an amount owing.
double GetEstimatedAmountOwingOrRefund();
// Field 2977: the estimated total income, not below 0.
void CalculateEstimatedTotalIncome();
// Field 2978: the estimated eligible income, not below 0.
void CalculateEstimatedEligibleIncome();
