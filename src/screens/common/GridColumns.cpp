/*
 * Turns a table of column definitions into grid columns, in table order, and adds a totals row
 * when a text column asks for one. BuildGridColumns makes a column object for each definition,
 * applies the settings its kind takes, and then sets what depends on the whole table: the title
 * height and the totals. AttachGridTotals can also be called by itself for a grid built another
 * way.
 */
#include "screens/common/GridColumns.h"

#include "Morvik/TaxCheckColumn.h"
#include "Morvik/TaxGridTotals.h"
#include "Morvik/TaxPickListColumn.h"
#include "Morvik/TaxStringColumn.h"

void BuildGridColumns(QarnGrid* grid, std::span<const TGridColumnDef> columns)
{
    int titleLines = 1;
    int index = 0;
    bool totalled = false;
    for (const TGridColumnDef& def : columns) {
        const QString header = QString::fromUtf8(def.header);
        // Counts line breaks plus one, so "Net\nincome" needs two lines, and the tallest header
        // decides.
        titleLines = std::max(titleLines, int(header.count(QLatin1Char('\n'))) + 1);
        TGridColumn* column = nullptr;
        switch (def.kind) {
        case TCol::Text: {
            auto* text = new TTaxStringColumn(grid);
            text->SetColType(def.type);
            if (def.maxLength > 0)
                text->SetMaxLength(def.maxLength);
            // An empty string sets no character filter, leaving the column's own.
            if (*def.validChars)
                text->SetValidChars(QString::fromLatin1(def.validChars));
            if (def.type == ctNumeric) {
                text->SetDecimals(def.decimals);
                text->SetPointTyped(!def.wholeDollarsTyped);
                text->SetMinValue(def.minValue);
                text->SetMaxValue(def.maxValue);
            }
            if (def.capitals)
                text->SetCharCase(ecUpperCase);
            text->SetNoTotal(!def.totalled);
            text->SetSortable(def.sortable);
            column = text;
            break;
        }
        case TCol::PickList: {
            auto* list = new TTaxPickListColumn(grid);
            list->SetItems(QString::fromLatin1(def.items).split(QLatin1Char(',')));
            if (def.maxLength > 0)
                list->SetMaxLength(def.maxLength);
            list->SetNoTotal(true);
            column = list;
            break;
        }
        case TCol::Source: {
            auto* source = new TTaxSourceStrColumn(grid);
            source->SetSortable(def.sortable);
            column = source;
            break;
        }
        case TCol::Check:
            column = new TTaxCheckColumn(grid);
            break;
        }
        // The grid breaks its title lines at carriage returns.
        column->SetHeader(QString(header).replace(QLatin1Char('\n'), QLatin1Char('\r')));
        // A hidden column is still created, at width 0, so the columns after it keep their
        // numbers.
        column->SetWidth(def.hidden ? 0 : def.width);
        if (def.hidden)
            column->SetVisible(false);
        // The index counts from 0 at the table's first definition, hidden ones included, so it
        // fits a grid that had no columns before.
        if (def.readOnly)
            grid->SetColReadOnly(index, true, false);
        // Only text columns count here, since a totalled flag on another kind sets up no total.
        totalled = totalled || (def.totalled && def.kind == TCol::Text);
        ++index;
    }
    grid->SetTitleLines(titleLines);
    if (totalled)
        AttachGridTotals(grid);
}

QWidget* AttachGridTotals(QarnGrid* grid)
{
    // A grid has one totals row at most, so a repeated call returns the row already linked.
    if (QWidget* existing = grid->TaxGridTotals())
        return existing;
    auto* totals = new TTaxGridTotals(grid->parentWidget());
    totals->setObjectName(grid->objectName() + QStringLiteral("Totals"));
    totals->SetXGrid(grid);
    grid->SetTaxGridTotals(totals);
    totals->setMinimumHeight(grid->RowHeight() + 2);
    return totals;
}
