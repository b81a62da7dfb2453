// The rollover holding store: a second store of the field store's layout that keeps
// this year's entries while last year's return, rolled over, takes the field store;
// the merge (RolloverDriver.h) puts them back on top. Its accessors are the field
// store's own cell routines with the store passed in; its cells 710..750 and
// 1100..1199 are its scratch fields, and its worksheet operations share the field
// store's open-worksheet state (nothing is open between operations).
#pragma once

#include "core/FieldStore.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

using TRolloverStore = std::unique_ptr<TDataArray>;

// A new store, every cell empty (dtNone).
void CreateFieldsRollover(TRolloverStore& store);
// Releases the store with everything its cells own; store becomes empty.
void DestroyTemoraryFieldsArray(TRolloverStore& store);
// Copies every field of the field store that shows something, and every worksheet
// list, into the holding store; false when a field failed to copy (that field and the
// later ones then carry only their kind).
bool CopyFieldsArray(TDataArray& store);

bool ValidFieldTagRollover(int field);
TDataType FieldTypeRollover(int field, const TDataArray& store);
double GetFieldValRollover(int field, const TDataArray& store, bool zeroSmallValues);
int64_t GetFieldNumRollover(int field, const TDataArray& store);
void GetFieldStrRollover(QString& text, int field, const TDataArray& store);
void GetFieldAllRollover(QString& text, int field, const TDataArray& store);
bool FieldCheckedRollover(int field, const TDataArray& store);
bool FieldNotCheckedRollover(int field, const TDataArray& store);
void SetFieldValRollover(int field, TDataArray& store, double value);
void SetFieldStrRollover(int field, const QString& text, TDataArray& store);
void SetFieldCheckedRollover(int field, TDataArray& store);
// The cell takes ownership of the list when it is (or becomes) a list cell; otherwise
// the list stays the caller's and the answer is false.
bool SetFieldLstRollover(int field, QStringList* list, TDataArray& store);
void InitFieldRollover(int field, TDataType kind, TDataArray& store);

// Worksheets of the holding store (list field 751 + kind).
int WorkSheetRecCountRollover(int kind, const TDataArray& store);
// The kind's record list in the store; nullptr when it has none.
std::shared_ptr<TWorksheetList> WorksheetListRollover(int kind, const TDataArray& store);
void CreateWorksheetRollover(int kind, int number, TDataArray& store);
// The store's scratch fields set from the worksheet through the holding setters.
void FillWorksheetRollover(const std::shared_ptr<TWorksheetList>& list, int number, TDataArray& store);
// The store's scratch fields set from the worksheet's cells without the setters.
void SetWorksheetRollover(const std::shared_ptr<TWorksheetList>& list, int number, TDataArray& store);
// Stores the scratch fields as worksheet (kind, number) and closes it (no default title).
void FreeWorksheetRollover(int kind, int number, TDataArray& store);
