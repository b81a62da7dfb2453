// What the item grids that keep downloaded rows beside typed ones share beyond their
// wiring (PrefillGrid.h): the defaults of a typed row, the whole-dollar totals, and the
// small additional-information grid of a foreign resident whose first column must hold
// only the characters the agency takes.
#pragma once

#include "Morvik/PrefilledGridRows.h"

#include <QtCore/QString>

#include <span>

class QarnGrid;
class TQuestionScreen;
struct TControlDef;
struct TGridColumnDef;
struct TPrefillGridColumns;

// A grid bound to its list field, built from its columns and placed as the screen's
// next full-width row.
QarnGrid* AddBoundGrid(TQuestionScreen& screen, const char* name, int listField,
                       std::span<const TGridColumnDef> columns);

// A typed row's defaults: flag "N", the information-only columns from firstInfo to
// lastInfo "N/A" (none when firstInfo > lastInfo), source "MANUAL".
TNewRowHandler TypedRowDefaults(QarnGrid* grid, const TPrefillGridColumns& columns, int firstInfo, int lastInfo);

// The column's sum with the cents cut off.
double WholeDollarSum(const QarnGrid& grid, int column);

// The first row, from 1, whose cell of the column holds a character the agency does
// not take; 0 when none.
int RowWithInvalidText(const QarnGrid& grid, int column);
// The message of that test.
extern const QString InvalidTableTextMessage;
