/*
 * Keeps a second array of field records apart from the live fields and offers reading, writing and
 * worksheet handling on it, with the store passed to each call. CopyFieldsArray fills it from the
 * live fields; field n sits at index n - 1, and the worksheets of kind K hang from field
 * WorksheetBaseField + K. A worksheet is worked on in the store's scratch cells: it is opened or
 * filled there, changed, then written back and cleared by FreeWorksheetRollover. OpenWorksheetKind
 * and OpenWorksheetNo lie outside the store, so they can describe only one open worksheet at a
 * time, whichever store it belongs to.
 */
#include "core/RolloverStore.h"

#include "core/WorksheetStore.h"
#include "core/MoneyMath.h"

#include <exception>
#include <vector>

namespace RolloverStoreUnit {

// Null for a number outside 1..MaxFieldNumber, which is how the accessors below turn a bad number
// into a default result or a write without effect. The pointer leads into the store and dies with
// it.
TDataRecord* Cell(int field, TDataArray& store)
{
    return ValidFieldTagRollover(field) ? &store[size_t(field - 1)] : nullptr;
}

const TDataRecord* Cell(int field, const TDataArray& store)
{
    return ValidFieldTagRollover(field) ? &store[size_t(field - 1)] : nullptr;
}

bool IsNumberKind(TDataType kind) { return kind == dtNumeric || kind == dtCurrency || kind == dtCurrencyCnt; }

// The kind's list in the store, made when missing.
std::shared_ptr<TWorksheetList> EnsureKindList(int kind, TDataArray& store)
{
    TDataRecord* cell = Cell(WorksheetBaseField + kind, store);
    if (!cell)
        return nullptr;
    // An existing list is kept. A cell of another type, or one without a list, is reset first and
    // loses what it held.
    if (cell->DataType != dtWorksheet || !cell->Worksheet) {
        InitDataRec(*cell, dtWorksheet);
        cell->Redundant = dtWorksheet;
        cell->Worksheet = std::make_shared<TWorksheetList>();
    }
    return cell->Worksheet;
}

// The worksheets of kind K from the field store into the holding store.
void CopyWorksheets(int kind, TDataArray& store)
{
    // Indexes the store without a range check, so the kind must come from a valid field, as it
    // does in CopyFieldsArray.
    const int field = WorksheetBaseField + kind;
    TDataRecord& target = store[size_t(field - 1)];
    // Set up before the list is looked for, so a kind without worksheets still ends as a worksheet
    // cell, with a null list that counts as 0.
    target = TDataRecord();
    target.DataType = dtWorksheet;
    target.Redundant = dtWorksheet;
    if (!WorksheetList(kind))
        return;
    const int count = WorkSheetRecCount(kind);
    for (int j = 1; j <= count; ++j) {
        // Each worksheet passes through both sets of scratch cells: filled in the live fields,
        // copied cell by cell, then stored from the holding side. The copy must come before
        // FreeWorksheetRollover, which saves the scratch cells and then empties them.
        FillWorksheet(WorksheetList(kind), j);
        CreateWorksheetRollover(kind, j, store);
        ForEachScratchField([&store](int scratch) { store[size_t(scratch - 1)] = CopyDataRecord(*FieldRecord(scratch)); });
        FreeWorksheetRollover(kind, j, store);
        FreeWorksheet(kind, j);
    }
}

} // namespace RolloverStoreUnit

void CreateFieldsRollover(TRolloverStore& store)
{
    store = std::make_unique<TDataArray>();
}

void DestroyTemoraryFieldsArray(TRolloverStore& store)
{
    if (store)
        ClearScratchCells(*store);
    store.reset();
}

// Returns false once a copy has thrown. If field 200 throws, fields 1 to 199 keep their copies,
// while 200 and the later non-empty fields get only their type.
bool CopyFieldsArray(TDataArray& store)
{
    bool failed = false;
    for (int field = 1; field <= MaxFieldNumber; ++field) {
        const TDataRecord& source = *FieldRecord(field);
        // Worksheet lists are exempt from the test for empty text. Other empty fields are skipped,
        // so their target cells stay as they were.
        if (source.DataType != dtWorksheet && GetDataRecAll(source).isEmpty())
            continue;
        TDataRecord& target = store[size_t(field - 1)];
        if (failed) {
            InitDataRec(target, source.DataType);
            continue;
        }
        try {
            if (source.DataType == dtWorksheet)
                RolloverStoreUnit::CopyWorksheets(field - WorksheetBaseField, store);
            else
                target = CopyDataRecord(source);
        } catch (const std::exception&) {
            failed = true;
            InitDataRec(target, source.DataType);
        }
    }
    return !failed;
}

bool ValidFieldTagRollover(int field) { return field >= 1 && field <= MaxFieldNumber; }

TDataType FieldTypeRollover(int field, const TDataArray& store)
{
    const TDataRecord* cell = RolloverStoreUnit::Cell(field, store);
    return cell ? cell->DataType : dtNone;
}

double GetFieldValRollover(int field, const TDataArray& store, bool zeroSmallValues)
{
    const TDataRecord* cell = RolloverStoreUnit::Cell(field, store);
    return cell ? GetDataRecVal(*cell, zeroSmallValues) : 0.0;
}

int64_t GetFieldNumRollover(int field, const TDataArray& store) { return MoneyMath::Round(GetFieldValRollover(field, store, false)); }

void GetFieldStrRollover(QString& text, int field, const TDataArray& store)
{
    const TDataRecord* cell = RolloverStoreUnit::Cell(field, store);
    text = cell ? GetDataRecStr(*cell) : QString();
}

void GetFieldAllRollover(QString& text, int field, const TDataArray& store)
{
    const TDataRecord* cell = RolloverStoreUnit::Cell(field, store);
    text = cell ? GetDataRecAll(*cell) : QString();
}

bool FieldCheckedRollover(int field, const TDataArray& store)
{
    const TDataRecord* cell = RolloverStoreUnit::Cell(field, store);
    return cell && (cell->DataType == dtCheckBox || cell->DataType == dtNone) && cell->Checked();
}

// Not the opposite of FieldCheckedRollover: a text or number field, or a number out of range,
// gives false in both. An untyped cell is accepted as a box here.
bool FieldNotCheckedRollover(int field, const TDataArray& store)
{
    const TDataRecord* cell = RolloverStoreUnit::Cell(field, store);
    return cell && (cell->DataType == dtCheckBox || cell->DataType == dtNone) && !cell->Checked();
}

void SetFieldValRollover(int field, TDataArray& store, double value)
{
    if (TDataRecord* cell = RolloverStoreUnit::Cell(field, store))
        SetDataRecVal(*cell, value);
}

void SetFieldStrRollover(int field, const QString& text, TDataArray& store)
{
    TDataRecord* cell = RolloverStoreUnit::Cell(field, store);
    if (!cell)
        return;
    // Compared before the write, while the old text is still there. DataChanged is not part of the
    // store, so a change made here raises it as well.
    if (text != GetDataRecStr(*cell))
        DataChanged = true;
    SetDataRecStr(*cell, text);
}

void SetFieldCheckedRollover(int field, TDataArray& store)
{
    TDataRecord* cell = RolloverStoreUnit::Cell(field, store);
    if (!cell)
        return;
    if (cell->DataType == dtNone)
        cell->DataType = dtCheckBox;
    if (cell->DataType == dtCheckBox)
        cell->SetChecked(true);
}

// True means the cell has taken over the list; on false it still belongs to the caller.
bool SetFieldLstRollover(int field, QStringList* list, TDataArray& store)
{
    TDataRecord* cell = RolloverStoreUnit::Cell(field, store);
    return cell && SetDataRecLst(*cell, list);
}

void InitFieldRollover(int field, TDataType kind, TDataArray& store)
{
    if (TDataRecord* cell = RolloverStoreUnit::Cell(field, store))
        InitDataRec(*cell, kind);
}

// The highest number, not a count: worksheets 1, 2 and 5 give 5.
int WorkSheetRecCountRollover(int kind, const TDataArray& store)
{
    const std::shared_ptr<TWorksheetList> list = WorksheetListRollover(kind, store);
    return list ? list->HighestNumber() : 0;
}

// Hands out the store's own list, not a copy, so changes made through it reach the store even
// though that is const here.
std::shared_ptr<TWorksheetList> WorksheetListRollover(int kind, const TDataArray& store)
{
    const TDataRecord* cell = RolloverStoreUnit::Cell(WorksheetBaseField + kind, store);
    if (!cell || cell->DataType != dtWorksheet)
        return nullptr;
    return cell->Worksheet;
}

void CreateWorksheetRollover(int kind, int number, TDataArray& store)
{
    OpenWorksheetKind = kind;
    OpenWorksheetInStore(store, RolloverStoreUnit::EnsureKindList(kind, store), number);
}

void FillWorksheetRollover(const std::shared_ptr<TWorksheetList>& list, int number, TDataArray& store)
{
    // Cleared first, so fields the worksheet has no record for don't keep values from the one
    // before.
    ClearScratchCells(store);
    if (!list)
        return;
    std::vector<TWorksheetRec> records;
    list->ForEachOf(number, [&records](const TWorksheetRec& rec) { records.push_back(rec); });
    for (const TWorksheetRec& rec : records) {
        const TDataRecord& cell = rec.Cell;
        switch (cell.DataType) {
        case dtNumeric:
        case dtCurrency:
        case dtCurrencyCnt: SetFieldValRollover(rec.Field, store, cell.Value()); break;
        case dtString:
        case dtSmallStr: SetFieldStrRollover(rec.Field, GetDataRecStr(cell), store); break;
        case dtCheckBox:
            // SetFieldCheckedRollover can only tick a box, so an unticked one is written directly,
            // under the same rule on types.
            if (cell.Checked())
                SetFieldCheckedRollover(rec.Field, store);
            else if (TDataRecord* target = RolloverStoreUnit::Cell(rec.Field, store);
                     target && (target->DataType == dtCheckBox || target->DataType == dtNone)) {
                target->DataType = dtCheckBox;
                target->SetChecked(false);
            }
            break;
        case dtList: {
            // The cell gets its own copy of the list. It is released only when the cell accepts
            // it; otherwise it is freed here.
            auto copy = cell.List ? std::make_unique<QStringList>(*cell.List) : nullptr;
            if (SetFieldLstRollover(rec.Field, copy.get(), store))
                copy.release();
            break;
        }
        case dtWorksheet:
        case dtNone: break;
        }
    }
}

// Unlike CreateWorksheetRollover, this neither sets OpenWorksheetKind nor makes a missing list.
void SetWorksheetRollover(const std::shared_ptr<TWorksheetList>& list, int number, TDataArray& store)
{
    OpenWorksheetInStore(store, list, number);
}

void FreeWorksheetRollover(int kind, int number, TDataArray& store)
{
    OpenWorksheetKind = kind;
    OpenWorksheetNo = number;
    // Saving has to precede the clearing below, as the scratch cells are the source. When the kind
    // has no list, their contents are dropped.
    if (const std::shared_ptr<TWorksheetList> list = WorksheetListRollover(kind, store))
        StoreWorksheetInStore(store, *list, number);
    ClearScratchCells(store);
    OpenWorksheetKind = 0;
    OpenWorksheetNo = 0;
}
