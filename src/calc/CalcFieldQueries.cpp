/*
 * Reads column sums, single cells and flat-list grids out of the field store and the stored
 * worksheet records. WorksheetCell hands back a pointer into a stored record, and the Cell
 * routines interpret it, taking a null cell as 0 or false. CellValue and CellHasValue treat a zero
 * mark differently: 0.0049 is a value that is present, yet it reads as 0.
 */
#include "calc/CalcFieldQueries.h"

#include "core/FieldQueries.h"
#include "core/WorksheetStore.h"

#include <cmath>

namespace CalcFieldQueries {

bool FieldDateNull(int field)
{
    return IsDateNull(GetFieldStr(field));
}

double ColumnSum(int kind, int field)
{
    return GetWorksheetColumnSum(kind, field);
}

bool ColumnHasValue(int kind, int field)
{
    const TWorksheetList* list = WorksheetList(kind);
    if (!list)
        return false;
    for (const TWorksheetRec& rec : *list)
        if (rec.Field == field && CellHasValue(&rec.Cell))
            return true;
    return false;
}

TDataRecord* WorksheetCell(int kind, int number, int field)
{
    TWorksheetList* list = WorksheetList(kind);
    if (!list)
        return nullptr;
    TDataRecord* found = nullptr;
    list->ForEachOf(number, [&found, field](TWorksheetRec& rec) {
        if (rec.Field == field)
            found = &rec.Cell;
    });
    return found;
}

double CellValue(const TDataRecord* cell)
{
    if (!cell)
        return 0;
    const TDataType type = cell->DataType;
    if (type != dtNumeric && type != dtCurrency && type != dtCurrencyCnt)
        return 0;
    const double value = cell->Value();
    // 0.0049 becomes 0 and 0.005 stays; a small negative such as -0.004 fails the first test and
    // passes unchanged.
    return value > 0 && value < 0.005 ? 0 : value;
}

bool CellHasValue(const TDataRecord* cell)
{
    if (!cell)
        return false;
    switch (cell->DataType) {
    case dtNumeric:
    case dtCurrency:
    case dtCurrencyCnt:
        // The test is on size, so -5 and 0.0049 are values while 0.0004 is not.
        return std::fabs(cell->Value()) >= 0.001;
    case dtString:
    case dtSmallStr:
        return !GetDataRecStr(*cell).trimmed().isEmpty();
    case dtCheckBox:
        return cell->Checked();
    case dtList:
        return cell->List && !cell->List->isEmpty();
    case dtWorksheet:
        return cell->Worksheet && !cell->Worksheet->empty();
    default:
        return false;
    }
}

bool CellChecked(const TDataRecord* cell)
{
    return cell && cell->DataType == dtCheckBox && cell->Checked();
}

int GridRowCount(int listField, int columns)
{
    const QStringList* list = GetFieldLst(listField);
    if (!list || columns <= 0)
        return 0;
    // Whole division drops an unfinished last row: 11 cells at 4 columns are 2 rows.
    return int(list->size()) / columns;
}

bool GridColumnEmpty(int listField, int columns, int column)
{
    const QStringList* list = GetFieldLst(listField);
    const int rows = GridRowCount(listField, columns);
    // A missing list gives 0 rows, so list is not dereferenced here. The caller keeps column below
    // columns, or the test would look into the next row.
    for (int row = 0; row < rows; ++row)
        if (!list->at(row * columns + column).isEmpty())
            return false;
    return true;
}

} // namespace CalcFieldQueries
