/*
 * Answers questions about fields and stored worksheets by reading cells through the field store
 * and record lists through the worksheet store, and makes a few small changes to both. Field
 * questions rest on IsNULL and GetFieldStr, so a field without a cell behaves like an empty one.
 * Worksheet queries walk a kind's list of (number, field, cell) records and treat a missing list
 * as empty. The grid functions compute positions in a flat string list as row * cellsPerRow +
 * column, so a caller must pass the width the list has at that moment.
 */
#include "core/FieldQueries.h"
#include "core/AmountSums.h"

#include "core/MoneyMath.h"
#include "core/ReviewLabels.h"
#include "core/SingleByteText.h"
#include "core/WorksheetStore.h"

#include <memory>

namespace FieldQueriesUnit {

bool IsNumberKind(TDataType kind)
{
    return kind == dtNumeric || kind == dtCurrency || kind == dtCurrencyCnt;
}

// The list of a list field, or nullptr when the field is of another kind or has none.
QStringList* GridList(int listField)
{
    // Reads the cell itself instead of calling GetFieldLst, which would let an empty cell through
    // as well.
    const TDataRecord* cell = FieldRecord(listField);
    if (!cell || cell->DataType != dtList)
        return nullptr;
    // The cell keeps ownership; the pointer is good until the field's list is replaced or cleared.
    return cell->List.get();
}

} // namespace FieldQueriesUnit

// Field sets -----------------------------------------------------------------------------

double SumOfFields(std::initializer_list<int> fields) { return MoneyMath::ToDollars(FieldAmountSum(fields)); }

// True for an empty set, where both Any functions give false. A field number outside the store
// counts as null.
bool AllFieldsNull(std::initializer_list<int> fields)
{
    for (int field : fields)
        if (!IsNULL(field))
            return false;
    return true;
}

bool AnyFieldIsNull(std::initializer_list<int> fields)
{
    for (int field : fields)
        if (IsNULL(field))
            return true;
    return false;
}

bool AnyFieldIsNotNull(std::initializer_list<int> fields)
{
    for (int field : fields)
        if (IsNotNULL(field))
            return true;
    return false;
}

// Single fields --------------------------------------------------------------------------

TDateTime GetFieldDateDefault(int field, TDateTime defaultDate)
{
    return StrToDateDef(GetFieldStr(field), defaultDate);
}

// A cell that holds no text, such as a number or a tick, also gives the blank, since GetFieldStr
// returns nothing for it.
QChar GetFieldChr(int field)
{
    const QString text = GetFieldStr(field);
    return text.isEmpty() ? QChar(u' ') : text.at(0);
}

QString GetFieldUStr(int field)
{
    return GetFieldStr(field).toUpper();
}

bool PrefillSegmentHadData(int field)
{
    return IsNotNULL(field);
}

// Worksheets -----------------------------------------------------------------------------

bool WorksheetExist(int kind)
{
    const TWorksheetList* list = WorksheetList(kind);
    return list && !list->empty();
}

bool WorksheetNotExist(int kind)
{
    return !WorksheetExist(kind);
}

// Goes by the highest worksheet number, whereas WorksheetExist goes by whether the list holds
// records.
bool WorksheetHasData(int kind)
{
    return WorkSheetRecCount(kind) != 0;
}

void GetWorkSheetSingletonAttribute(int kind, int index, int field, QVariant& value)
{
    // Reset first, so that a missing list or worksheet does not leave the caller's earlier value
    // in place.
    value = QVariant();
    const TWorksheetList* list = WorksheetList(kind);
    if (!list)
        return;
    // The index counts from 0 and worksheet numbers from 1: index 0 reads worksheet 1.
    list->ForEachOf(index + 1, [&value, field](const TWorksheetRec& rec) {
        if (rec.Field != field)
            return;
        const TDataRecord& cell = rec.Cell;
        switch (cell.DataType) {
        case dtCurrency:
        case dtCurrencyCnt:
            value = cell.Value();
            break;
        case dtString:
            if (cell.Text)
                value = FromStoreBytes(*cell.Text);
            break;
        case dtSmallStr:
            value = FromStoreBytes(cell.STxt());
            break;
        case dtCheckBox:
            value = cell.Checked();
            break;
        // These kinds set nothing, so a value taken from an earlier matching record stays.
        case dtNone:
        case dtNumeric:
        case dtList:
        case dtWorksheet:
            break;
        }
    });
}

double ProcessWorksheetsAndGetColumnSum(int kind, int field, bool keepZero)
{
    MoneyMath::TAmount sum;
    bool zeroSeen = false;
    const TWorksheetList* list = WorksheetList(kind);
    if (!list)
        return 0.0;
    for (const TWorksheetRec& rec : *list) {
        // The kind test matters because short texts and ticks share the payload bytes with
        // numbers; read as a double they would add nonsense to the sum.
        if (rec.Field != field || !FieldQueriesUnit::IsNumberKind(rec.Cell.DataType))
            continue;
        const double value = rec.Cell.Value();
        // The entered zero is a marker, not an amount, so it is remembered but not added. The
        // comparison is exact.
        if (value == EnteredZero)
            zeroSeen = keepZero;
        else
            sum += MoneyMath::FromDollars(value);
    }
    // Amounts that cancel out count as zero too: 5, -5 and an entered zero give the entered zero
    // with keepZero, and plain 0 without it.
    return sum.IsZero() && zeroSeen ? EnteredZero : MoneyMath::ToDollars(sum);
}

double GetWorksheetColumnSum(int kind, int field)
{
    return ProcessWorksheetsAndGetColumnSum(kind, field, false);
}

double GetWorksheetColumnSumPutZeroInTag(int kind, int field)
{
    return ProcessWorksheetsAndGetColumnSum(kind, field, true);
}

TWorksheetRec* FindWorksheetRecord(TWorksheetList* list, int number, int field, bool create)
{
    if (!list)
        return nullptr;
    if (TWorksheetRec* rec = list->Find(number, field))
        return rec;
    // Even with create the result can be nullptr, because a worksheet without records gets none
    // inserted.
    return create ? InsertRecordInWorksheets(list, number, field) : nullptr;
}

TWorksheetRec* InsertRecordInWorksheets(TWorksheetList* list, int number, int field)
{
    return list ? list->InsertFirst(number, field) : nullptr;
}

QString ImportTypeName(TImportType importType)
{
    switch (importType) {
    case itPrePop: return QStringLiteral("itPrePop");
    case itRollover: return QStringLiteral("itRollover");
    case itManual: return QStringLiteral("itManual");
    case itInformationOnly: return QStringLiteral("itInformationOnly");
    }
    return QString();
}

// Goes through SetFieldStr, so the kind check applies and a new value sets DataChanged. The
// worksheet variant below writes the record's cell directly and does neither.
void SetDataEntryMethod(TImportType importType)
{
    SetFieldStr(DataEntryMethodField, ImportTypeName(importType));
}

void SetDataEntryMethodInWorksheet(int kind, int number, TImportType importType)
{
    if (TWorksheetRec* rec = FindWorksheetRecord(WorksheetList(kind), number, DataEntryMethodField, true))
        SetDataRecStr(rec->Cell, ImportTypeName(importType));
}

bool UnreviewedImportedWorksheetExists(int kind, const QString& dataLabelPrefix, bool withNumber)
{
    const TWorksheetList* list = WorksheetList(kind);
    if (!list)
        return false;
    for (const TWorksheetRec& rec : *list) {
        if (rec.Field != WorksheetTitleField)
            continue;
        QString name = GetDataRecStr(rec.Cell);
        // With prefix "P", number 2 and title "Bank" the label asked for is "P|2|Bank"; without
        // the number it is "PBank".
        if (withNumber)
            name = QLatin1Char('|') + QString::number(rec.Number) + QLatin1Char('|') + name;
        if (DisplayDataReviewLabel(dataLabelPrefix + name))
            return true;
    }
    return false;
}

void CorrectInitField(int field, TDataType kind)
{
    TDataRecord* cell = FieldRecord(field);
    if (!cell)
        return;
    // The old text, list or records go with the old cell.
    *cell = TDataRecord();
    // Unlike InitField and ReinitialiseField, this leaves a list field with a real empty list, so
    // GridList finds one at once.
    cell->DataType = kind;
    if (kind == dtList)
        cell->List = std::make_shared<QStringList>();
    else if (kind == dtWorksheet)
        cell->Worksheet = std::make_shared<TWorksheetList>();
}

QString GetSourceTypeString(TImportType importType)
{
    switch (importType) {
    case itPrePop: return QStringLiteral("PRE-FILL");
    case itRollover: return QStringLiteral("ROLLOVER");
    case itManual: return QStringLiteral("MANUAL");
    case itInformationOnly: return QStringLiteral("INFORMATION ONLY");
    }
    return QString();
}

// Grid lists -----------------------------------------------------------------------------

bool DeleteRowFromStringList(QStringList* list, int cellsPerRow, int row)
{
    if (!list || cellsPerRow <= 0 || row < 0)
        return false;
    // Widened before multiplying, so a large row cannot overflow int. Row 1 of a grid 3 wide
    // starts at 3 and needs at least 6 cells in the list.
    const qsizetype first = qsizetype(row) * cellsPerRow;
    if (list->size() < first + cellsPerRow)
        return false;
    list->remove(first, cellsPerRow);
    return true;
}

void GetElementXofRowY(const QStringList* list, int x, int y, int cellsPerRow, QString& text)
{
    text.clear();
    // Without the test against cellsPerRow, a too large x would read a cell of the next row.
    if (!list || x < 0 || y < 0 || x >= cellsPerRow)
        return;
    const qsizetype index = qsizetype(y) * cellsPerRow + x;
    if (index < list->size())
        text = list->at(index);
}

bool listContainsPrefillData(const QStringList* list, int cellsPerRow, int column)
{
    if (!list || cellsPerRow <= 0 || column < 0 || column >= cellsPerRow)
        return false;
    // Whole rows: 11 cells at 5 a row make 2, and the last cell is not looked at.
    const qsizetype rows = list->size() / cellsPerRow;
    for (qsizetype row = 0; row < rows; ++row)
        if (list->at(row * cellsPerRow + column) == QLatin1String("0"))
            return true;
    return false;
}

void InsertColumnInGrid(int listField, int cellsPerRow, int position)
{
    QStringList* list = FieldQueriesUnit::GridList(listField);
    // A position equal to cellsPerRow is allowed and adds the column at the right edge;
    // DeleteColumnInGrid has to refuse it. Afterwards the rows are one cell wider, and later calls
    // must pass the new width.
    if (!list || cellsPerRow <= 0 || position < 0 || position > cellsPerRow)
        return;
    const qsizetype rows = list->size() / cellsPerRow;
    // From the last row back, so that the positions of earlier rows stay put.
    for (qsizetype row = rows - 1; row >= 0; --row)
        list->insert(row * cellsPerRow + position, QString());
}

void DeleteColumnInGrid(int listField, int cellsPerRow, int position)
{
    QStringList* list = FieldQueriesUnit::GridList(listField);
    if (!list || cellsPerRow <= 0 || position < 0 || position >= cellsPerRow)
        return;
    const qsizetype rows = list->size() / cellsPerRow;
    // Goes backwards for the same reason as the insertion: with 2 rows of 3 and position 1 it
    // removes 4, then 1. Removing 1 first would move the second row's cell to 3.
    for (qsizetype row = rows - 1; row >= 0; --row)
        list->removeAt(row * cellsPerRow + position);
}
