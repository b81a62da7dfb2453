// The item totals pass: every derived field of the return recomputed from the input
// fields, grids and worksheets (item totals, tax withheld, code boxes, partnership and
// trust amounts, business items, foreign amounts, offsets, schedule indicators, total
// income, total deductions and taxable income). It keeps nothing between calls, and one
// pass is final: a second pass over an unchanged return changes nothing.
#pragma once

#include "core/MoneyMath.h"

void CalcTotals();

// The tax withheld of every item that total tax withheld (field 72) adds up, the entered
// zero read as 0: the one sum the totals store and validation checks the return against.
MoneyMath::TAmount TaxWithheldItems();
