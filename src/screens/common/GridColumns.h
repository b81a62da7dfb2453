// A grid screen's columns as a table: one row a column, built onto the grid in order,
// as the question screens build their controls from TControlDef rows.
#pragma once

#include "Morvik/XGrid.h"

#include <span>

enum class TCol : uint8_t {
    Text,     // a typed text (ctText, ctAbn, ctNumeric by type)
    PickList, // a drop-down list of items
    Source,   // the read-only source of a row ("PRE-FILL", "MANUAL", ...)
    Check     // the "Select to delete" box
};

struct TGridColumnDef {
    TCol kind = TCol::Text;
    // Lines separated by "\n".
    const char* header = "";
    int width = 80;
    TColumnType type = ctText;
    int maxLength = 0;
    const char* validChars = "";
    // Pick list: items separated by ",".
    const char* items = "";
    bool hidden = false;
    bool totalled = false;
    bool sortable = false;
    // Numeric text: the decimals it shows and takes.
    int decimals = 0;
    // Numeric text with decimals: typed in whole dollars, the point refused; the cell
    // still shows the decimals.
    bool wholeDollarsTyped = false;
    // Numeric text: the range a cell must lie in when it is left; both 0 for the range its
    // length and decimals give.
    double minValue = 0;
    double maxValue = 0;
    // Filled by the screen or by pre-fill, never typed.
    bool readOnly = false;
    // Text: a code of capital letters that takes its letters in either case; what is
    // typed, pasted or dropped is kept, shown and stored in capitals.
    bool capitals = false;
};

// Adds the columns to the grid; the title takes as many lines as the longest header.
// A table with a totalled column gives the grid its totals row (AttachGridTotals).
void BuildGridColumns(QarnGrid* grid, std::span<const TGridColumnDef> columns);

// Links a totals row to the grid both ways, a sibling of the grid; whoever lays the grid
// out places the row right under it (TQuestionScreen::AddFullWidthRow does).
QWidget* AttachGridTotals(QarnGrid* grid);
