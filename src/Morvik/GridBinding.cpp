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
    const QStringList before = created ? QStringList() : *list;
    grid.SaveGrid(list);
    if (!SetFieldLst(field, list)) {
        if (created)
            delete list;
        return true;
    }
    // An edit since the rows were loaded is a change only while the rows differ from the
    // store: stored again after a save, the same rows leave the return unchanged.
    if (grid.Modified() && *list != before)
        DataChanged = true;
    if (list->isEmpty())
        ClearField(field);
    return true;
}
