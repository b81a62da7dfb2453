// Amounts of the item totals kept in ten-thousandths of a dollar, so that totals of cent
// amounts add, compare and truncate exactly; and reads of grids kept as flat lists.
// Internal to the calculations.
#pragma once

#include "core/AmountSums.h"
#include "core/MoneyMath.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <memory>

namespace CalcAmounts {

// Ten-thousandths of a dollar, the money arithmetic of the whole program.
using MoneyMath::TAmount;
using MoneyMath::Scale;
using MoneyMath::Dollars;
using MoneyMath::FromDollars;
using MoneyMath::ToDollars;

// The entered-zero value 0.0011.
constexpr TAmount EnteredZeroAmount{11};
// A value above 0.005 counts as entered (the field store's greater-than-zero test).
constexpr TAmount HalfCent{50};

// The field read as stored (RawFieldAmount).
inline TAmount Raw(int field) { return RawFieldAmount(field); }
// The field read with the entered zero (and any positive value below 0.005) as 0
// (FieldAmount).
inline TAmount V(int field) { return FieldAmount(field); }
// A cell's text as a number; empty or no number gives 0.
TAmount CellAmount(const QString& text);
// The whole dollars toward zero, still in ten-thousandths.
TAmount WholeDollars(TAmount amount);

void SetAmount(int field, TAmount amount);
// The entered zero when the amount is 0.
void SetAmountOrEnteredZero(int field, TAmount amount);

// A grid kept in a list field, cellsPerRow cells a row: the number of whole rows
// (0 for no list).
int RowCount(const QStringList* list, int cellsPerRow);
// Cell column of row (both from 0); empty outside the list.
QString Cell(const QStringList* list, int row, int column, int cellsPerRow);
// The column's cells summed over the whole rows.
TAmount ColumnTotal(const QStringList* list, int cellsPerRow, int column);
// The list becomes the field's, replacing what the field held.
void StoreList(int field, std::unique_ptr<QStringList> list);

} // namespace CalcAmounts
