// The parts of the work-related expenses schedule pass shared by its car expenses and its
// expense grids.
#pragma once

#include <QtCore/QString>

// Each section starts with its explanation: a list of nothing but empty lines is emptied,
// and every line holding a character outside the valid text set adds one line.
void CheckWorkExpenseMemo(int memoField, int page, const QString& label);

// The grids of D2 to D5, in that order, each against its deduction.
void CheckWorkExpenseGrids();
