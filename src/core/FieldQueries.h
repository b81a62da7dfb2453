// Small questions about the field store and fixed small changes to it: null tests and
// sums over field sets, reads of single fields, queries over stored worksheets, and
// grids kept as flat string lists in list fields. None of them shows anything.
#pragma once

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <cstdint>
#include <initializer_list>

// Where a value or a grid row came from. The name is stored as text in field 1199 of a
// worksheet; the ordinal as text in the source column of some downloaded grids.
enum TImportType : uint8_t { itPrePop = 0, itRollover = 1, itManual = 2, itInformationOnly = 3 };

// The scratch field of the open worksheet that holds its data-entry method.
constexpr int DataEntryMethodField = 1199;

// Field sets -------------------------------------------------------------------------

// The entered zero counts as 0.
double SumOfFields(std::initializer_list<int> fields);
bool AllFieldsNull(std::initializer_list<int> fields);
bool AnyFieldIsNull(std::initializer_list<int> fields);
bool AnyFieldIsNotNull(std::initializer_list<int> fields);

// Single fields ----------------------------------------------------------------------

// The field's text as a date under the fixed settings; the default when it is none.
TDateTime GetFieldDateDefault(int field, TDateTime defaultDate);
// The first character of the field's text; a blank when the text is empty.
QChar GetFieldChr(int field);
QString GetFieldUStr(int field);
bool PrefillSegmentHadData(int field);

// Worksheets -------------------------------------------------------------------------
// (WorkSheetRecCount, the highest worksheet number of a kind, is the worksheet store's.)

// The kind's list exists and holds at least one record.
bool WorksheetExist(int kind);
bool WorksheetNotExist(int kind);
bool WorksheetHasData(int kind);
// The field's value in worksheet index + 1 of the kind: a number for the currency kinds,
// a text, or a Boolean; a null QVariant when there is none (dtNumeric cells give none).
// The last matching record decides.
void GetWorkSheetSingletonAttribute(int kind, int index, int field, QVariant& value);
// The field summed over every worksheet of the kind. With keepZero, a sum of 0 made of
// entered zeros comes back as the entered zero, so that it survives in a total field.
double ProcessWorksheetsAndGetColumnSum(int kind, int field, bool keepZero);
double GetWorksheetColumnSum(int kind, int field);
double GetWorksheetColumnSumPutZeroInTag(int kind, int field);
// The first record of (number, field); with create and none there, the record that
// InsertRecordInWorksheets makes. The pointer is valid until the list changes.
TWorksheetRec* FindWorksheetRecord(TWorksheetList* list, int number, int field, bool create);
// A new empty record placed before the first record of that worksheet number; nullptr
// (and no change) when the worksheet has no record yet.
TWorksheetRec* InsertRecordInWorksheets(TWorksheetList* list, int number, int field);
// The type's name into field 1199 of the open worksheet.
void SetDataEntryMethod(TImportType importType);
// The type's name into field 1199 of a stored worksheet of the kind.
void SetDataEntryMethodInWorksheet(int kind, int number, TImportType importType);
// Whether some worksheet of the kind has its data review label shown: the label's data
// name is the prefix followed by the worksheet's title, or with withNumber by
// "|" number "|" title.
bool UnreviewedImportedWorksheetExists(int kind, const QString& dataLabelPrefix, bool withNumber);
// The cell made anew as an empty cell of the kind (with an empty list or record list).
void CorrectInitField(int field, TDataType kind);
QString ImportTypeName(TImportType importType);
// "PRE-FILL", "ROLLOVER", "MANUAL", "INFORMATION ONLY"; empty for any other value.
QString GetSourceTypeString(TImportType importType);

// Grids kept as flat lists, cellsPerRow cells a row; rows and columns from 0 ------------

// Deletes row's cells when the list holds the whole row.
bool DeleteRowFromStringList(QStringList* list, int cellsPerRow, int row);
// Cell (x, y); empty outside the list or when x is not inside the row.
void GetElementXofRowY(const QStringList* list, int x, int y, int cellsPerRow, QString& text);
// Some whole row holds "0" (the ordinal of itPrePop) in the column.
bool listContainsPrefillData(const QStringList* list, int cellsPerRow, int column);
// Only on a dtList field that has a list: an empty cell at position of every row.
void InsertColumnInGrid(int listField, int cellsPerRow, int position);
// Only on a dtList field that has a list: the cell at position of every row removed.
void DeleteColumnInGrid(int listField, int cellsPerRow, int position);
