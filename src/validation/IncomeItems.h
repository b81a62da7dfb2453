// The second validation pass: the income items of the return (occupation, items 1 to 24,
// the total tax withheld and the taxable income), one error-list line per failed test.
#pragma once

// Runs every test in its order. Writes field 38 (the occupation code becomes a number
// field) and, when a business activity worksheet exists and the income requirement is
// met, the deferred-loss fields 2216, 2217, 383, 391 and 392 rebuilt from the
// worksheets; the open worksheet is left as it was.
void PassValidationIncomeItems();
