#include "screens/common/BoundGrid.h"

#include "Morvik/MorvikInterfaces.h"
#include "core/FieldStore.h"

QarnGrid* NewBoundGrid(QWidget* parent, const char* name, std::span<const TGridColumnDef> columns, int listField,
                       int minimumHeight)
{
    auto* grid = new QarnGrid(parent);
    grid->setObjectName(QLatin1String(name));
    BuildGridColumns(grid, columns);
    SetControlTag(grid, listField);
    grid->setProperty("FieldKind", int(dtList));
    grid->setMinimumHeight(minimumHeight);
    return grid;
}
