/*
 * Looks up single cells in the stored worksheets of a kind by worksheet number and field; the
 * readers share one linear search and treat a missing list or record as empty or false.
 */
#include "screens/common/StoredWorksheets.h"

#include "core/FieldStore.h"
#include "core/WorksheetStore.h"

namespace StoredWorksheetsUnit {

// The result points into the stored list, so use it before the list changes.
const TWorksheetRec* Find(int kind, int number, int field)
{
    const TWorksheetList* list = WorksheetList(kind);
    if (!list)
        return nullptr;
    for (const TWorksheetRec& rec : *list) {
        if (rec.Number == number && rec.Field == field)
            return &rec;
    }
    return nullptr;
}

} // namespace StoredWorksheetsUnit

int StoredWorksheetCount(int kind)
{
    return IsWorksheetExist(kind) ? WorkSheetRecCount(kind) : 0;
}

QString StoredWorksheetText(int kind, int number, int field)
{
    const TWorksheetRec* rec = StoredWorksheetsUnit::Find(kind, number, field);
    return rec ? GetDataRecStr(rec->Cell) : QString();
}

// A record whose cell is blank counts as not held.
bool StoredWorksheetHas(int kind, int number, int field)
{
    const TWorksheetRec* rec = StoredWorksheetsUnit::Find(kind, number, field);
    return rec && !DataRecBlank(rec->Cell);
}

bool StoredWorksheetChecked(int kind, int number, int field)
{
    const TWorksheetRec* rec = StoredWorksheetsUnit::Find(kind, number, field);
    // The cell type is tested before its tick is read.
    return rec && rec->Cell.DataType == dtCheckBox && rec->Cell.Checked();
}
