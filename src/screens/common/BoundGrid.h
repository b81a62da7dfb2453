// A grid of a screen's own, built from its column table and bound to a list field.
#pragma once

#include "screens/common/GridColumns.h"

// The grid, named and bound; the caller places it (AddFullWidthRow).
QarnGrid* NewBoundGrid(QWidget* parent, const char* name, std::span<const TGridColumnDef> columns, int listField,
                       int minimumHeight);
