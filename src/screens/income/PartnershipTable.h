// The partnerships table (list 894, 23 cells a row) as pages 1503 to 1505 show it, and
// the item totals every one of them writes on Next.
#pragma once

#include "screens/income/Item13Tables.h"

#include <array>

namespace Partnerships {

constexpr int TableField = 894;
constexpr int Cells = 23;

// Every column of the table, hidden but for the shown ones.
std::array<TGridColumnDef, Cells> Columns(std::initializer_list<int> shown);
// SetPartnershipsFields with the grid's column sums.
void WriteTotals(const QarnGrid& grid);

extern const QString NameMessage;
extern const QString NameGuardQuestion;
// The columns whose text makes a row's name matter to the guard.
extern const std::vector<int> GuardColumns;

} // namespace Partnerships
