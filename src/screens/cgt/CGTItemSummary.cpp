/*
 * Lays out a summary page with a managed funds grid, a grid of capital gains items and a panel of
 * return label totals, and offers the steps to fill them. LoadManageFunds fills the first grid
 * from the worksheets, or hides it and moves the rest to positions given by the caller.
 * InsertCGTRow adds the item rows one at a time, and ShowTotals answers the three amounts in the
 * panel. The class works out no totals itself: callers pass them in.
 */
#include "screens/cgt/CGTItemSummary.h"

#include "screens/common/BoundGrid.h"

#include "Morvik/XGrid.h"
#include "QarnFramework/Common/RunTime.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/ReturnPredicates.h"
#include "core/WorksheetStore.h"
#include "screens/common/GridColumns.h"

#include <QtCore/QVariant>

#include <cmath>

namespace CGTItemSummaryUnit {

constexpr int FundKind = 799;
constexpr int FundNameField = 739;
constexpr int FundNetGainsField = 716;
constexpr int FundCurrentGainsField = 717;
constexpr int TableWidth = 640;
constexpr int GridHeight = 120;
// The tops follow from GridHeight with a gap of 20: 0 + 120 + 20 = 140, and 140 + 120 + 20 = 280.
// That leaves 420 - 280 = 140 for the totals panel. A new grid height means new tops, or the parts
// overlap.
constexpr int MFTop = 0;
constexpr int CGTTop = 140;
constexpr int TotalTop = 280;
constexpr int AreaHeight = 420;

// The order is that of the cells LoadManageFunds passes to SetRow: name, net gains, current year
// gains.
const TGridColumnDef FundColumns[] = {
    {.header = "Amounts entered in the Managed funds section of Qarn", .width = 300, .readOnly = true},
    {.header = "Net capital gains", .width = 150, .type = ctNumeric, .totalled = true, .decimals = 2,
     .readOnly = true},
    {.header = "Total current year\ncapital gains", .width = 150, .type = ctNumeric, .totalled = true,
     .decimals = 2, .readOnly = true},
};
// InsertCGTRow's callers must give their cells in this order. The widths add up to 600, as in
// FundColumns, which fits within TableWidth.
const TGridColumnDef ItemColumns[] = {
    {.header = "Amounts entered in the CGT section of Qarn", .width = 240, .readOnly = true},
    {.header = "Net capital gains", .width = 120, .type = ctNumeric, .totalled = true, .decimals = 2,
     .readOnly = true},
    {.header = "Total current year\ncapital gains", .width = 120, .type = ctNumeric, .totalled = true,
     .decimals = 2, .readOnly = true},
    {.header = "Balance of\nunapplied losses", .width = 120, .type = ctNumeric, .totalled = true, .decimals = 2,
     .readOnly = true},
};

QarnGrid* NewGrid(QWidget* parent, const char* name, std::span<const TGridColumnDef> columns)
{
    auto* grid = NewBoundGrid(parent, name, columns, 0, 0);
    FixGridRows(grid, 1);
    grid->setGeometry(0, 0, TableWidth, GridHeight);
    return grid;
}

// Takes the grid's row number, counted from 1, while worksheets are counted from 0: number 1 reads
// record 0.
double FundValue(int number, int field)
{
    return GetWorksheetDoubleField(FundKind, number - 1, field);
}

} // namespace CGTItemSummaryUnit

TCGTItemSummary::TCGTItemSummary(QWidget* owner, const QString& explanation, const char* totalsLabel)
    : TQuestionScreen(owner)
{
    using namespace CGTItemSummaryUnit;
    const TControlDef heading[] = {
        {.kind = TCtl::Text, .name = "lblHeading", .text = "<bold>CAPITAL GAINS TAX SUMMARY</bold>"},
        {.kind = TCtl::Text, .name = "lblExplanation", .text = ""},
    };
    BuildForm(heading);
    Control<TTextLbl>("lblExplanation")->FMSetText({explanation});
    // Hidden when there is nothing to explain.
    Control<TTextLbl>("lblExplanation")->setVisible(!explanation.isEmpty());
    // The area has no layout of its own, so its parts stay at the coordinates given here and Place
    // can move them later. Its height is fixed for the same reason, as no layout would work one
    // out.
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("pnlTables"));
    area->setFixedHeight(AreaHeight);
    area->setMinimumWidth(TableWidth);
    fMF = NewGrid(area, "grdMF", FundColumns);
    fCGT = NewGrid(area, "grdCGT", ItemColumns);
    Place(fMF, MFTop);
    Place(fCGT, CGTTop);
    auto* panel = new QWidget(area);
    panel->setObjectName(QStringLiteral("pnlTotal"));
    panel->setGeometry(0, TotalTop, TableWidth, AreaHeight - TotalTop);
    // ShowTotals answers tags 1, 2 and 3 in the order of these lines, so a change to the numbering
    // has to be made in both places.
    const TControlDef totals[] = {
        {.kind = TCtl::Text,
         .name = totalsLabel,
         .text = "The labels on your tax return will be completed as follows:\n"
                 "<X0><bold>18A</bold><X40>Net capital gain<X420>$<V1>\n"
                 "<X0><bold>18H</bold><X40>Total current year capital gains<X420>$<V2>\n"
                 "<X0><bold>18V</bold><X40>Net capital losses carried forward to later income years<X420>$<V3>"},
    };
    BuildInto(panel, totals);
    AddFullWidthRow(area);
}

// Changes the height only; the horizontal position stays.
void TCGTItemSummary::Place(QWidget* control, int top)
{
    control->move(control->x(), top);
}

void TCGTItemSummary::SetRow(QarnGrid* grid, int row, const QStringList& cells)
{
    // The grid grows as needed but is never cut back here, so rows filled earlier stay. Writing
    // row 3 when RowCount() is 2 raises it to 3 first.
    if (row > grid->RowCount())
        grid->SetRowCount(row);
    for (int column = 0; column < cells.size(); ++column)
        grid->SetCell(column, row, cells[column]);
}

// EnteredZero is a marker and not an amount, so it is shown as 0. The comparison allows for
// rounding in a double, as an exact test might miss it.
QString TCGTItemSummary::Plain(double value)
{
    if (std::abs(value - EnteredZero) < 1e-9)
        value = 0;
    return FloatToStr(value);
}

// The two tops matter only when the funds grid is hidden, on request or because no fund worksheet
// exists. Passing 0 as cgtTop, for instance, puts the items grid in the place of the hidden one.
void TCGTItemSummary::LoadManageFunds(bool hide, int cgtTop, int totalTop)
{
    using namespace CGTItemSummaryUnit;
    if (hide || !IsWorksheetExist(FundKind)) {
        fMF->hide();
        Place(fCGT, cgtTop);
        Place(Control<QWidget>("pnlTotal"), totalTop);
        return;
    }
    for (int number = 1; number <= WorkSheetRecCount(FundKind); ++number) {
        // Declared inside the loop so that each record starts with an empty name and can't show
        // the one before it.
        QVariant name;
        GetWorkSheetSingletonAttribute(FundKind, number - 1, FundNameField, name);
        SetRow(fMF, number,
               {name.toString(), Plain(FundValue(number, FundNetGainsField)),
                Plain(FundValue(number, FundCurrentGainsField))});
    }
}

void TCGTItemSummary::InsertCGTRow(const QStringList& cells)
{
    // Incremented before use, so each call writes the row after the last one. Nothing here resets
    // the counter: calling again appends and doesn't replace.
    SetRow(fCGT, ++fCGTRows, cells);
}

// The pattern "0" has no decimals, so the label amounts are whole numbers while the grids above
// show two decimals.
void TCGTItemSummary::ShowTotals(double netGains, double currentGains, double losses)
{
    AnswerScreenTag(1, FormatFloat(QStringLiteral("0"), netGains));
    AnswerScreenTag(2, FormatFloat(QStringLiteral("0"), currentGains));
    AnswerScreenTag(3, FormatFloat(QStringLiteral("0"), losses));
}
