#include "validation/WorksheetWalk.h"

#include "core/WorksheetStore.h"

bool WorksheetRecordStored(int kind, int number)
{
    const TWorksheetList* list = WorksheetList(kind);
    bool stored = false;
    if (list)
        list->ForEachOf(number, [&stored](const TWorksheetRec&) { stored = true; });
    return stored;
}

void ReadEachWorksheetRecord(int kind, const std::function<void(int number)>& fn)
{
    const int count = WorkSheetRecCount(kind);
    for (int number = 1; number <= count; ++number) {
        if (!WorksheetRecordStored(kind, number))
            continue;
        SetWorksheet(WorksheetList(kind), number);
        fn(number);
    }
}

void OpenEachWorksheetRecord(int kind, const std::function<void(int number)>& fn)
{
    const int count = WorkSheetRecCount(kind);
    for (int number = 1; number <= count; ++number) {
        if (!WorksheetRecordStored(kind, number))
            continue;
        CreateWorksheet(kind, number);
        fn(number);
        FreeWorksheet(kind, number);
    }
}

void IgnoreDefaultTitle()
{
    if (GetFieldAll(WorksheetTitleField).startsWith(QLatin1String("Worksheet No")))
        ClearField(WorksheetTitleField);
}
