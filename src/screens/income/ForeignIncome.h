// The foreign income of the return brought up to date: the one routine of the income
// screens that the calculations, the summary and the reports call.
#pragma once

// Rewrites the foreign-income labels of items 19 and 20, the foreign income tax offset
// and the total foreign tax paid from the grids and fields stored now; callers store
// their grids first.
void CalcForeignIncome();
