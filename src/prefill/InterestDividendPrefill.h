// What the appliers of the interest and dividend grids share: the gross-interest grid's
// shape and the removal of an applier's own downloaded rows.
#pragma once

#include "prefill/PrefillApplier.h"

#include "core/FieldCatalogue.h"

#include <QtCore/QString>

// The gross-interest grid: 11 cells a row; the bank interest rows carry their position
// in the download in the id cell.
constexpr int InterestGridField = GrossInterestGrid::Field;
constexpr int InterestGridCells = GrossInterestGrid::Cells;
constexpr int InterestIdCell = GrossInterestGrid::ID;

struct TDownloadedRows {
    int Field;
    int Cells;
    int DownloadedCell;   // "Y" on a downloaded row
    int SourceCell;       // "0" on a placed row
    int TagCell;          // -1: the grid is the applier's alone
    const char* Tag;      // compared ignoring case
    bool DownloadedExactCase;
};

// Deletes the rows that are downloaded, placed and (in a shared grid) tagged with the
// applier's tag; every other row keeps its values and order.
void RemoveDownloadedRows(const TDownloadedRows& rows);

// An amount in the "0.00" picture; the entered zero reads "0.00".
QString PrefillMoney(double amount);
