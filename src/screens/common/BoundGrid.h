// A grid of a screen's own, built from its column table and bound to a list field.
#pragma once

#include "screens/common/GridColumns.h"

// The grid, named and bound (listField 0: bound to none); the caller places it
// (AddFullWidthRow). No columns: the caller builds them. A minimumHeight of 0 leaves
// the grid's own.
QarnGrid* NewBoundGrid(QWidget* parent, const char* name, std::span<const TGridColumnDef> columns, int listField,
                       int minimumHeight);

// The grid keeps its rows (rowCount of them when given): the user adds and deletes none.
void FixGridRows(QarnGrid* grid, int rowCount = 0);
