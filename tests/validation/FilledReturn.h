// Returns built in code for the pass tests and the benchmark of the item passes.
#pragma once

// A new return with a complete, valid cover page.
void CleanCoverPage();
// A clean cover page and the few entries every return must make (taxable income, total
// tax offsets, no private health cover for the whole year and the income tests), the
// amounts entered as zero: no
// validation pass finds anything.
void CleanReturn();
// A return with every section filled in and a fault here and there, well under the
// error list's cap when checked.
void BuildFilledReturn();
// Rental properties 1 to count added to the return, each stored as the worksheet screen
// stores it: address, weeks let, income and expenses.
void AddRentalProperties(int count);
// The item passes in the driver's order (cover, income, deductions, offsets, other
// items) over an emptied error list.
void RunItemPasses();
