// The grid roll of a rollover: each list field of last year's return keeps the columns
// that usually recur (payers, accounts, funds), loses its amounts, has its rows marked
// as rolled over rather than downloaded and raises its screen's review label; some
// grids are cleared whole, two are left alone. One table holds the rules.
#pragma once

#include <QtCore/QString>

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
// The highest whole number in column 8 of the rows of field 401; -1 when it holds no data.
int GetLastIDY5();
void ClearGLines(TGridColumnFlags& flags);
