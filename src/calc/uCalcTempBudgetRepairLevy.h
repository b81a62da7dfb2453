// The temporary budget repair levy of the estimate (field 3026): 2 % of taxable income
// above 180,000, its offset for employment termination payments (part of field 688),
// and the adjustment of the amount shown with the estimate's result for the foreign
// income tax offset the levy may use.
#pragma once

// Field 96 is at least 180,000.
bool TaxIncGreaterOrEqualToTBRLMinTaxInc();
// An ETP taxable component (2415) is entered.
bool HasReceivedEarlyTerminationPayment();
// The ETP taxable component fits within the income above 180,000.
bool ETPAboveTBRLMinTaxableIncome();
double CalculateTempBudgetRepairLevyETPOffset();
// The ETP offset when the levy applies and an ETP was received, else 0.
double GetTempBudgetRepairLevyETPOffset();
// A minor with excepted net income entered as zero and code "A".
bool MinorTaxpayerIsAnExceptedPerson();
// Taxable income less excepted net income above 180,000.
bool MinorTaxpayerEligibleIncomeMeetsRequirement();
double CalculateTempBudgetRepairLevy();
// The levy, or the entered-zero value below 180,000 (shown as an entered zero).
double GetTempBudgetRepairLevy();
// The amount shown with the estimate's result (given as a positive amount; field 91,
// already written, is negative for a refund) moved by the part of the levy that the
// unused foreign income tax offset (2661 - 192) covers: less for an amount owing, more
// for a refund. Field 91 is not changed.
double CalcEstimateWithTempBudgetRepairLevy(double amount);
