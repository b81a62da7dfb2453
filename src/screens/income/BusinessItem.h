// What the money pages of the business item share: the drill-down to the depreciation
// summary and the project pool questions, the boxes that only those pages fill, and
// the sums of the item's grids.
#pragma once

#include "screens/common/QuestionScreen.h"

#include <QtCore/QString>

#include <span>

class QarnGrid;
class TTaxEdit;

namespace BusinessItem {

constexpr int DepreciationSummaryScreen = 45;   // page 1745
constexpr int PPProjectPoolScreen = 34;         // page 1734
constexpr int NPPProjectPoolScreen = 39;        // page 1739
constexpr int PPDepreciationKind = 11;
constexpr int NPPDepreciationKind = 12;
constexpr int PPProjectPoolKind = 602;
constexpr int NPPProjectPoolKind = 605;

// One line of a PP and NPP table: its caption, the two edits (a row without a name
// leaves its cell empty) and what stands beside each edit, a button or a code edit.
struct TAmountLine {
    const char* caption = "";
    TControlDef pp{};
    TControlDef npp{};
    TControlDef ppBeside{};
    TControlDef nppBeside{};
};

// The cells of those lines: a typed amount (digits, or the characters given), a box
// that only the screen or a worksheet fills (a minus sign allowed) and a button.
constexpr TControlDef TypedAmount(const char* name, int tag, const char* chars = "0..9")
{
    return {.kind = TCtl::Edit, .name = name, .tag = tag, .field = dtCurrency, .validChars = chars, .maxLength = 8,
            .numeric = ntCurrency};
}
constexpr TControlDef ShownAmount(const char* name, int tag)
{
    return {.kind = TCtl::Edit, .name = name, .tag = tag, .field = dtCurrency, .validChars = "-,0..9",
            .maxLength = 9, .numeric = ntCurrency};
}
constexpr TControlDef LineButton(const char* name, const char* caption)
{
    return {.kind = TCtl::Button, .name = name, .text = caption};
}

// The message of a box that only the depreciation summary or a project pool worksheet
// fills; spaced: the pages that put a blank before the line break.
QString WorksheetOnlyMessage(bool depreciation, bool primaryProduction, bool spaced);

// The lines under the headings "PP" and "NPP", as the next full-width row of the screen.
void AddAmountTable(TQuestionScreen& screen, std::span<const TAmountLine> lines);

// The return page := the current page, the current worksheet kind := 11 (PP) or 12
// (NPP), then page 1745 once the caller's handler has returned.
void OpenDepreciationSummary(bool primaryProduction);
// As above with kind 602 or 605 and page 1734 or 1739.
void OpenProjectPoolQuestion(bool primaryProduction);

// A box that only a worksheet fills: read-only, and a digit or minus sign typed into it
// shows the message and changes nothing.
void GuardWorksheetBox(TTaxEdit* box, const QString& message);

// A box's text as a whole number, 0 when it reads as none.
double BoxAmount(const TTaxEdit* box);
// A box's amount as leaving the page stores it: a typed 0 is the entered zero, above 0,
// for a test of the one amount against 0; an empty or missing box 0.
double StoredBoxAmount(TTaxEdit* box);
// A cell's text as a number, 0 when it reads as none.
double CellAmount(const QarnGrid& grid, int column, int row);
// The same for a cell's text as stored.
double CellTextAmount(const QString& text);
// Sum of the column over every row.
double ColumnSum(const QarnGrid& grid, int column);
// Refuses a move into the hidden middle column of the other-income and other-expenses
// grids outside vision-impaired mode: the cursor goes to column 0 of that row.
void SkipCalculatedColumn(QarnGrid* grid, int calculatedColumn);

} // namespace BusinessItem
