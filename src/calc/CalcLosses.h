// Tax losses of earlier income years (item L1): the losses less net exempt income are
// applied against this year's income, primary production losses first, and the rest is
// carried forward. The working is kept in the calculations grid of L1.
#pragma once

class TQarnGrid;

// Rows of the calculations grid.
constexpr int LossRowEarlierYears = 0;
constexpr int LossRowNetExemptIncome = 1;
constexpr int LossRowAvailable = 2;
constexpr int LossRowApplied = 4;
constexpr int LossRowCarriedForward = 5;
constexpr int LossRowCount = 6;

// With inputRowsUpToDate, rows 0 to 2 and the maximum of row 4 are taken as they stand.
// Writes fields 208, 209, 2040, 2041 and 2042 (and 1323, 1324 when the inputs are
// worked out).
void CalculatePriorYearLosses(bool inputRowsUpToDate);
// Rows 4 and 5 from the losses available (row 2) and the maximum of row 4.
void AllocatePriorYearLosses(TQarnGrid& grid);
