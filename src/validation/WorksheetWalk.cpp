/*
 * Offers three ways through the stored records of a worksheet kind: loaded into the scratch
 * fields, read where they lie, or opened and closed again. Each goes from number 1 to the highest
 * and skips numbers with nothing stored. The in-place reader keeps pointers to the cells of one
 * record and caches the texts made from them until the next Read. Those pointers lead into the
 * worksheet list, so the list must not change while a record is being read this way.
 */
#include "validation/WorksheetWalk.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/WorksheetStore.h"
#include "validation/VError01.h"

#include <cmath>

namespace WorksheetWalkUnit {

// Stands for a field the record does not store. Cell returns a reference, so this value and NoText
// have to outlive the call.
const TDataRecord EmptyCell;
const QString NoText;

// Trim of the text leaves nothing.
bool Blank(const QString& text)
{
    // Control characters and the space, codes up to 32, count as blank; a no-break space, code
    // 160, does not.
    for (const QChar c : text)
        if (c.unicode() > 32)
            return false;
    return true;
}

// Amounts of these kinds show with the picture "0" or as an integer: below this size
// that is digits alone, after a minus sign when negative, never a separator or exponent.
bool ShownAsInteger(const TDataRecord& cell)
{
    return (cell.DataType == dtCurrency || cell.DataType == dtNumeric) && std::fabs(cell.Value()) < 1e15;
}

} // namespace WorksheetWalkUnit

bool WorksheetRecordStored(int kind, int number)
{
    const TWorksheetList* list = WorksheetList(kind);
    bool stored = false;
    // A kind without a list has no stored records.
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
        // Loads the scratch fields afresh, so values fn changed there do not carry over to the
        // next record.
        SetWorksheet(WorksheetList(kind), number);
        fn(number);
    }
}

// Lays the two scratch ranges end to end: the first field of the second range gets slot
// FirstCount, right after the last slot of the first.
int TRecordCells::Slot(int field)
{
    if (field >= ScratchFirstRange[0] && field <= ScratchFirstRange[1])
        return field - ScratchFirstRange[0];
    if (field >= ScratchSecondRange[0] && field <= ScratchSecondRange[1])
        return FirstCount + field - ScratchSecondRange[0];
    return -1;
}

bool TRecordCells::Read(const TWorksheetList& list, int number)
{
    // Nothing of the previous record may remain: a field the new record lacks would otherwise show
    // the old value.
    FCells.fill(nullptr);
    FStr.Clear();
    FDisplay.Clear();
    bool stored = false;
    list.ForEachOf(number, [this, &stored](const TWorksheetRec& rec) {
        stored = true;
        const int slot = Slot(rec.Field);
        // A dtWorksheet cell marks the number as stored but takes no slot. A later cell of the
        // same field replaces the earlier pointer.
        if (slot >= 0 && rec.Cell.DataType != dtWorksheet)
            FCells[size_t(slot)] = &rec.Cell;
    });
    return stored;
}

const TDataRecord& TRecordCells::Cell(int field) const
{
    const int slot = Slot(field);
    const TDataRecord* cell = slot < 0 ? FieldRecord(field) : FCells[size_t(slot)];
    return cell ? *cell : WorksheetWalkUnit::EmptyCell;
}

void TRecordCells::TKeptTexts::Clear()
{
    // Resetting the flags is enough for the slots: the old texts stay in the array but are not
    // returned until they have been overwritten.
    Have.reset();
    Other.clear();
}

// Shared by Str and Display, which differ in their cache and in the two readers they pass: one for
// fields outside the scratch ranges, one for a cell of the record. The returned reference stays
// valid while further fields are read, since entries of an unordered_map do not move when it
// grows.
template <typename ReadCell>
const QString& TRecordCells::Kept(TKeptTexts& kept, int field, QString (*readStore)(int), ReadCell readCell) const
{
    const int slot = Slot(field);
    if (slot < 0)
        return kept.Other.try_emplace(field, readStore(field)).first->second;
    const TDataRecord* cell = FCells[size_t(slot)];
    if (!cell)
        return WorksheetWalkUnit::NoText;
    if (!kept.Have[size_t(slot)]) {
        kept.Texts[size_t(slot)] = readCell(*cell);
        kept.Have.set(size_t(slot));
    }
    return kept.Texts[size_t(slot)];
}

const QString& TRecordCells::Str(int field) const
{
    return Kept(FStr, field, &GetFieldStr, [](const TDataRecord& cell) { return GetDataRecStr(cell); });
}

const QString& TRecordCells::Display(int field) const
{
    return Kept(FDisplay, field, &GetFieldAll, [this, field](const TDataRecord& cell) {
        // A text shows as itself: one copy of it serves both.
        return cell.DataType == dtString || cell.DataType == dtSmallStr ? Str(field) : GetDataRecAll(cell);
    });
}

double TRecordCells::Val(int field, bool zeroSmallValues) const
{
    return GetDataRecVal(Cell(field), zeroSmallValues);
}

bool TRecordCells::Null(int field) const
{
    if (Slot(field) < 0)
        return IsNULL(field);
    // From here the field has a slot, and a field the record does not store is judged as the empty
    // cell.
    const TDataRecord& cell = Cell(field);
    // Texts from the record's own read, without trimming a copy.
    if (cell.DataType == dtString || cell.DataType == dtSmallStr)
        return WorksheetWalkUnit::Blank(Str(field));
    return IsNullRecord(cell);
}

bool TRecordCells::DisplayNotDigits(int field) const
{
    const TDataRecord& cell = Cell(field);
    // A negative amount shows a minus sign, so -50 is formatted and tested below, while 50 is
    // answered here.
    if (WorksheetWalkUnit::ShownAsInteger(cell) && cell.Value() >= 0)
        return false;
    return V23Fail(Display(field));
}

bool TRecordCells::DisplayNotInteger(int field) const
{
    // The sign does not matter here: -50 is an integer and is answered without formatting.
    return !WorksheetWalkUnit::ShownAsInteger(Cell(field)) && V40Fail(Display(field));
}

void ReadEachWorksheetRecordInPlace(int kind, const std::function<void(const TRecordCells&)>& fn)
{
    const TWorksheetList* list = WorksheetList(kind);
    if (!list)
        return;
    // One object serves all records, so fn must not keep it, or texts taken from it, beyond its
    // call.
    TRecordCells cells;
    const int count = list->HighestNumber();
    for (int number = 1; number <= count; ++number) {
        if (cells.Read(*list, number))
            fn(cells);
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
