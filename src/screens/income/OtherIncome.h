// Item 24 other income: the recalculation every screen of the item runs, the routing
// over the category mask of field 552 and the clearing of one category's data.
#pragma once

// Other income recomputed, then the return's totals.
void CalcOtherIncomeReturn();
// The page after category screen `screen` of question 26 (6, 7 or 9): the screen of the
// next ticked category, else the income summary (2701).
int NextOtherIncomePage(int screen);
// The data of one category flag (1, 2, 4 or 8) cleared without asking.
void ClearOtherIncomeCategory(int flag);
