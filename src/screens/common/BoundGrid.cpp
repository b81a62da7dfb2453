/*
 * Creates a grid tied to a list field and can freeze its set of rows.
 */
#include "screens/common/BoundGrid.h"

#include "Morvik/MorvikInterfaces.h"
#include "core/FieldStore.h"

QarnGrid* NewBoundGrid(QWidget* parent, const char* name, std::span<const TGridColumnDef> columns, int listField,
                       int minimumHeight)
{
    auto* grid = new QarnGrid(parent);
    grid->setObjectName(QLatin1String(name));
    // Columns built by hand follow.
    if (!columns.empty())
        BuildGridColumns(grid, columns);
    if (listField > 0) {
        // The tag and the FieldKind property together mark the grid as showing a list field; with
        // listField 0 neither is set.
        SetControlTag(grid, listField);
        grid->setProperty("FieldKind", int(dtList));
    }
    if (minimumHeight > 0)
        grid->setMinimumHeight(minimumHeight);
    return grid;
}

void FixGridRows(QarnGrid* grid, int rowCount)
{
    // The default of 0 leaves the present row count alone.
    if (rowCount > 0)
        grid->SetRowCount(rowCount);
    grid->SetRowAutoInc(false);
    grid->SetDisableInsert(true);
    grid->SetDisableDelete(true);
}
