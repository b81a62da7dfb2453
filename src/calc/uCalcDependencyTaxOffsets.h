// The dependant (invalid and carer) tax offset from the dependants entered at the
// offsets item (grid of field 480) and the taxpayer's share of their care (grid of
// field 481).
#pragma once

// The offset in whole dollars, rounded up.
double CalcDependantInvalidAndCarerTaxOffset();
// The taxpayer's share of dependant row Row (from 0), in per cent: the share grid's
// "YourPercentage" (0 when not a number); 100 for every row while the share grid holds
// nothing, or 0 when box 2987 is checked.
double GetPercentageFromDependantRelativesGrid481(int Row);
