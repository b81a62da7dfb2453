// The third validation pass: deductions D1 to D15 and the prior-year losses L1, one
// error-list line per failed test.
#pragma once

// Runs every test in its order; writes nothing but the error list.
void PassValidationDeductionItems();
