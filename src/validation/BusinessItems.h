// The sixth validation pass: the business and professional items (simplified tax system
// answers, personal services income, business details and address, business income and
// expenses, loss activities, items P10 to P18 and the family assistance consent).
#pragma once

// Runs the rules in their order. Writes the business address copy (fields 1495..1500)
// and rebuilds the payment summary schedule (list field 600); both stay in the return.
void PassValidationBusiness();

// The three stretches of the pass, in the order it runs them.
void PassValidationBusinessDetails();
void PassValidationBusinessIncome();
void PassValidationBusinessLosses();

// The text id of the line for a depreciation expenses action code other than M or S.
constexpr int DepreciationActionCodeText = 15500;
