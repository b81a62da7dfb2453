// The partnerships table (list 894, 23 cells a row) as pages 1503 to 1505 show it, and
// the item totals every one of them writes by its store step.
#pragma once

#include "screens/income/Item13Tables.h"

#include <array>

namespace Partnerships {

constexpr int TableField = 894;
constexpr int Cells = 23;

// Every column of the table, hidden but for the shown ones.
std::array<TGridColumnDef, Cells> Columns(std::initializer_list<int> shown);
// SetPartnershipsFields with the column sums of the table as stored: the table pages'
// store step, so that every way off, Save and the autosave keep totals that match it.
void StoreTotals();
// The shown page stored, its totals with it.
void WriteTable();

extern const QString NameMessage;
extern const QString NameGuardQuestion;
// The columns whose text makes a row's name matter to the guard.
extern const std::vector<int> GuardColumns;

} // namespace Partnerships
