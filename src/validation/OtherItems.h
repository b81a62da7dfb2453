// The fifth validation pass: Medicare items M1 and M2, other items A1 to A3 with the
// government super co-contribution, the spouse amounts and dates, the interest credit C1,
// the private health insurance policy details and the income tests; one error-list line
// per failed test.
#pragma once

// Runs every test in its order. Its one store change: when the co-contribution amounts
// changed since they were confirmed, the joint-income worksheets are marked for review.
void PassValidationOtherItems();
