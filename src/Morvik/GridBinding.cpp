#include "Morvik/GridBinding.h"

#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "core/Globals.h"

bool LoadGridFromField(QarnGrid& grid)
{
    grid.SetVisionImpairedMode(VisionImpairedActive);
    const int field = grid.Tag();
    grid.LoadGrid(ValidFieldTag(field) ? GetFieldLst(field) : nullptr);
    return true;
}

bool StoreGridToField(QarnGrid& grid)
{
    if (grid.LoadFailed())
        return true;
    const int field = grid.Tag();
    QStringList* list = GetFieldLst(field);
    const bool created = list == nullptr;
    grid.SaveGrid(list);
    if (!SetFieldLst(field, list)) {
        if (created)
            delete list;
        return true;
    }
    if (list->isEmpty())
        ClearField(field);
    if (grid.Modified())
        DataChanged = true;
    return true;
}
