// The trusts table (TrustsGrid) as pages 1507 to 1509 show it, and the clearing of the
// trustee credits' additional information that two of them share.
#pragma once

#include "core/FieldCatalogue.h"
#include "screens/income/Item13Tables.h"

#include <array>

namespace Trusts {

constexpr int TableField = TrustsGrid::Field;
constexpr int Cells = TrustsGrid::Cells;
constexpr int TrusteeCreditTotal = 907;

// Every column of the table, hidden but for the shown ones.
std::array<TGridColumnDef, Cells> Columns(std::initializer_list<int> shown);
// The trustee credits total, the entered zero read as 0, is above 0.
bool TrusteeCreditsPresent();
// The additional information tables cleared unasked and the schedule rebuilt.
void ClearAdditionalInformation();
// The trust totals from the table as stored and, where the page asks, with no credit for
// tax paid by the trustee left, the additional information cleared: the table pages'
// store step, so that every way off, Save and the autosave keep a return that matches
// the table.
void StoreTotals(bool clearAdditionalInformation);
// The shown page stored, its totals with it.
void WriteTable();

extern const QString NameGuardQuestion;
extern const std::vector<int> GuardColumns;

} // namespace Trusts
