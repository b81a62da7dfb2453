/*
 * Looks up a cell straight in the worksheet lists and converts it to a number or a text. Both
 * readers go through one lookup that yields null when the kind has no list or the record is not
 * found.
 */
#include "cgt/CGTStoredWorksheets.h"

#include "core/FieldQueries.h"
#include "core/WorksheetStore.h"

namespace CGTStoredWorksheetsUnit {

// The pointer aims into the stored record itself, so use it at once and do not keep it or free it.
const TDataRecord* StoredCell(int kind, int number, int field)
{
    TWorksheetList* list = WorksheetList(kind);
    if (!list)
        return nullptr;
    const TWorksheetRec* rec = FindWorksheetRecord(list, number, field, false);
    return rec ? &rec->Cell : nullptr;
}

} // namespace CGTStoredWorksheetsUnit

bool StoredWorksheetNumber(int kind, int number, int field, double& value)
{
    const TDataRecord* cell = CGTStoredWorksheetsUnit::StoredCell(kind, number, field);
    if (!cell)
        return false;
    switch (cell->DataType) {
    case dtNumeric:
    case dtCurrency:
    case dtCurrencyCnt:
        value = cell->Value();
        return true;
    // Text counts as a number only if all of it parses after trimming; callers should use value
    // only when the result is true.
    case dtString:
    case dtSmallStr:
        return TryStrToFloat(Trim(GetDataRecStr(*cell)), value);
    default:
        return false;
    }
}

QString StoredWorksheetText(int kind, int number, int field)
{
    const TDataRecord* cell = CGTStoredWorksheetsUnit::StoredCell(kind, number, field);
    return cell ? GetDataRecStr(*cell) : QString();
}
