// Returns built in code for the pass tests and the benchmark of the item passes.
#pragma once

// A new return with a complete, valid cover page.
void CleanCoverPage();
// A return with every section filled in and a fault here and there, well under the
// error list's cap when checked.
void BuildFilledReturn();
// The item passes in the driver's order (cover, income, deductions, offsets, other
// items) over an emptied error list.
void RunItemPasses();
