// The grid roll of a rollover: each list field of last year's return keeps the columns
// that usually recur (payers, accounts, funds), loses its amounts, has its rows marked
// as rolled over rather than downloaded and raises its screen's review label; some
// grids are cleared whole, two are left alone. One table holds the rules.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <array>

// One flag a column: 'Y' blanks the column, 'N' (or '0') keeps it.
using TGridColumnFlags = std::array<QChar, 100>;

// Rolls the grid of the list field by its rule; a field without a rule is cleared.
void RolloverGrid(int listField);
// Blanks the 'Y' columns of every whole row; rows stay.
void DeleteGridLine(int listField, int cellsPerRow, const TGridColumnFlags& flags);
// For each row (or each row whose first cell is not empty): "N" into the downloaded
// column (when writeN) and "1" (rolled over) into the source column.
void MarkRolloverDataAsNotDownloaded(int listField, int cellsPerRow, int downloadedColumn, bool allRows, bool writeN,
                                     int sourceColumn);
// The id after the highest whole number in the id cell of the list's whole rows (cells
// that hold no whole number are passed over); "0" when there is none. Ids of any length
// go on, so the new id is always distinct from and above every other.
QString NextRowId(const QStringList& list, int cellsPerRow, int idCell);
void ClearGLines(TGridColumnFlags& flags);
