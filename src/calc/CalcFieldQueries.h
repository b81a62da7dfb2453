// Small reads over the field store and its worksheet records that the calculations
// share beside the core's field queries: column sums over stored worksheets and grids
// kept as flat lists. Internal to the calculations.
#pragma once

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"

#include <initializer_list>

namespace CalcFieldQueries {

// Written by the totals into a few totals that must show as zero without being empty.
constexpr double CalculatedZero = 0.0049;

// The field's text is no date (blank, the empty mask or unreadable).
bool FieldDateNull(int field);

// Sum of the field's numbers over every stored worksheet of the kind; a stored entered
// zero counts 0; 0 when the kind has no records.
double ColumnSum(int kind, int field);
// Whether some stored worksheet of the kind holds a value (not null) for the field.
bool ColumnHasValue(int kind, int field);
// The cell of the field in worksheet number of the kind (the last such record);
// nullptr when none.
TDataRecord* WorksheetCell(int kind, int number, int field);
// The cell's number with small values (the entered zero) read as 0; 0 for no cell.
double CellValue(const TDataRecord* cell);
// Whether the cell holds a value (the field store's null test on a cell).
bool CellHasValue(const TDataRecord* cell);
bool CellChecked(const TDataRecord* cell);

// A grid kept in a list field, columns cells a row: the number of whole rows.
int GridRowCount(int listField, int columns);
// True when every row's cell of the column is empty (also for no rows).
bool GridColumnEmpty(int listField, int columns, int column);

} // namespace CalcFieldQueries
