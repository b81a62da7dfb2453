/*
 * Moves worksheets between the per-kind record lists and the scratch fields, where one worksheet
 * at a time is edited. The direct routines share payloads with the records on opening and move the
 * cells back on storing, while the interview routines work on deep copies and pass converted kinds
 * to the installed collection service. Both store through StoreScratchFields, which replaces all
 * records of the worksheet at once. The scratch area is shared, so a worksheet must be stored
 * before another is opened, or its entries are lost.
 */
#include "core/WorksheetStore.h"

#include "core/CalcHooks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <span>

const QString NewWorksheetTitle = QStringLiteral("** Create new worksheet **");

int OpenWorksheetKind = 0;
int OpenWorksheetNo = 0;

namespace WorksheetStoreUnit {

IWorksheetCollections* collections = nullptr;

bool IsConverted(int kind)
{
    return collections && collections->IsWorksheetConverted(kind);
}

// Whether GetFieldAll of the cell would be empty, without formatting a number.
bool DisplayEmpty(const TDataRecord& cell)
{
    switch (cell.DataType) {
    case dtNumeric:
    case dtCurrency:
    case dtCurrencyCnt:
        // Amounts below a tenth of a cent count as empty: 0.0005 is blank, 0.01 is not. An entered
        // zero is therefore not stored.
        return std::fabs(cell.Value()) < 0.001;
    case dtString:
        return !cell.Text || cell.Text->isEmpty();
    case dtSmallStr:
        return cell.Payload[0] == 0;
    case dtCheckBox:
        return !cell.Checked();
    case dtList:
        return !cell.List || cell.List->isEmpty();
    // A nested list has no display text, so StoreScratchFields never makes a record of one.
    case dtWorksheet:
    case dtNone:
        break;
    }
    return true;
}

TDataRecord DeepCopyCell(const TDataRecord& cell)
{
    // This copy still shares the text, list and records; the steps below replace each with one of
    // its own. An empty text stays shared, which its const content allows.
    TDataRecord copy = cell;
    if (cell.Text && !cell.Text->isEmpty())
        copy.Text = std::make_shared<const QByteArray>(*cell.Text);
    if (cell.List)
        copy.List = std::make_shared<QStringList>(*cell.List);
    if (cell.Worksheet) {
        auto records = std::make_shared<TWorksheetList>();
        records->reserve(cell.Worksheet->size());
        // AssignWorksheetRec calls back into DeepCopyCell, so lists nested in these records are
        // copied as well.
        for (const TWorksheetRec& rec : *cell.Worksheet)
            records->push_back(AssignWorksheetRec(rec, rec.Number));
        copy.Worksheet = records;
    }
    return copy;
}

// The cells of one scratch range, in field order (the store must exist).
std::span<TDataRecord> ScratchCells(TDataArray& store, const int (&range)[2])
{
    // Field numbers start at 1 and both ends belong to the range: 710 to 750 starts at offset 709
    // and spans 41 cells.
    return std::span<TDataRecord>(store.data() + (range[0] - 1), size_t(range[1] - range[0] + 1));
}

std::span<TDataRecord> ScratchCells(const int (&range)[2])
{
    return ScratchCells(*FieldsArray(), range);
}

// A cell as clearing leaves it: no kind, no payloads, zero bytes.
inline bool Untouched(const TDataRecord& cell)
{
    // Stricter than DisplayEmpty: a numeric cell holding 0 displays as empty but is not untouched,
    // as it still has a kind to clear.
    if (cell.DataType != dtNone || cell.Redundant != dtNone || cell.Text || cell.List || cell.Worksheet)
        return false;
    // The ten payload bytes are compared as eight and two; memcpy avoids any demand on their
    // alignment.
    uint64_t head = 0;
    uint16_t tail = 0;
    std::memcpy(&head, cell.Payload.data(), sizeof head);
    std::memcpy(&tail, cell.Payload.data() + sizeof head, sizeof tail);
    return head == 0 && tail == 0;
}

void ClearCell(TDataRecord& cell)
{
    static constexpr std::array<uint8_t, 10> Blank{};
    if (Untouched(cell))
        return;
    // Only the cell's hold on its payloads goes; the records keep theirs.
    cell.DataType = dtNone;
    cell.Redundant = dtNone;
    cell.Payload = Blank;
    cell.Text.reset();
    cell.List.reset();
    cell.Worksheet.reset();
}

// The kind's list cell when it holds a list.
TDataRecord* KindCell(int kind)
{
    // The list of kind 4, for example, sits in field 755. Nothing is created here, unlike in
    // EnsureKindList.
    TDataRecord* cell = FieldRecord(WorksheetBaseField + kind);
    if (!cell || cell->DataType != dtWorksheet || !cell->Worksheet)
        return nullptr;
    return cell;
}

// The kind's list, made when missing; nullptr only for a kind out of range.
std::shared_ptr<TWorksheetList> EnsureKindList(int kind)
{
    const int field = WorksheetBaseField + kind;
    TDataRecord* cell = FieldRecord(field);
    if (!cell)
        return nullptr;
    // An existing list is returned as it is, even when empty; a cell of any other kind is turned
    // into a list cell. The shared pointer lets the caller keep the list alive while fields
    // change.
    if (cell->DataType != dtWorksheet || !cell->Worksheet) {
        InitField(field, dtWorksheet);
        cell->Worksheet = std::make_shared<TWorksheetList>();
    }
    return cell->Worksheet;
}

// The records of one worksheet, copied out so that writing fields cannot disturb the list.
std::vector<TWorksheetRec> RecordsOf(const TWorksheetList* list, int number)
{
    // The copied cells still share their payloads with the list. A null list or a number without
    // records gives an empty vector.
    std::vector<TWorksheetRec> records;
    if (list)
        list->ForEachOf(number, [&records](const TWorksheetRec& rec) { records.push_back(rec); });
    return records;
}

// Opens the records of one worksheet into the scratch fields (deep copies when asked).
// The list is held so that a record naming the kind's own list field cannot free it.
void OpenRecords(TDataArray& store, std::shared_ptr<TWorksheetList> list, int number, bool copyPayloads)
{
    if (!list)
        return;
    list->ForEachOf(number, [&store, copyPayloads](const TWorksheetRec& rec) {
        // Nested lists and invalid field numbers are skipped. If two records name the same field,
        // the one visited later wins.
        if (ValidFieldTag(rec.Field) && rec.Cell.DataType != dtWorksheet)
            store[size_t(rec.Field - 1)] = copyPayloads ? DeepCopyCell(rec.Cell) : rec.Cell;
    });
}

void OpenRecords(std::shared_ptr<TWorksheetList> list, int number, bool copyPayloads)
{
    if (FieldsArray())
        OpenRecords(*FieldsArray(), std::move(list), number, copyPayloads);
}

// The non-blank scratch fields become the worksheet's records, in the place of its first
// record, as inserting each in turn at that place would: the last scratch field first.
// Without copies the cells are moved out, which leaves the scratch area cleared.
void StoreScratchFields(TDataArray& store, TWorksheetList& list, int number, bool copyPayloads)
{
    std::vector<TWorksheetRec> records;
    // Sized once: the vector becomes the worksheet's run and keeps its capacity.
    size_t stored = 0;
    // This test must match the one in the pass below, or the reserved size no longer fits the
    // records made.
    for (const auto* range : {&ScratchSecondRange, &ScratchFirstRange})
        for (const TDataRecord& cell : ScratchCells(store, *range))
            stored += !Untouched(cell) && !DisplayEmpty(cell);
    records.reserve(stored);
    const auto take = [&](const int (&range)[2]) {
        const std::span<TDataRecord> cells = ScratchCells(store, range);
        // Fields run downwards, and the second range is taken first: with 710, 720 and 1103
        // filled, the records come out as 1103, 720, 710.
        for (int field = range[1]; field >= range[0]; --field) {
            TDataRecord& cell = cells[size_t(field - range[0])];
            // Most scratch fields of a worksheet were never written: nothing to store or clear.
            if (Untouched(cell))
                continue;
            if (!DisplayEmpty(cell)) {
                TWorksheetRec& rec = records.emplace_back();
                rec.Number = uint16_t(number);
                rec.Field = field;
                // A deep copy leaves the scratch cell usable after storing; a move takes its
                // payloads into the record.
                rec.Cell = copyPayloads ? DeepCopyCell(cell) : std::move(cell);
            }
            // Needed for blank cells too, such as an unchecked box, and for moved ones, which keep
            // their kind and bytes.
            if (!copyPayloads)
                ClearCell(cell);
        }
    };
    take(ScratchSecondRange);
    take(ScratchFirstRange);
    // With nothing but blank fields the vector is empty, and Replace then removes the worksheet's
    // records without renumbering the later ones.
    list.Replace(number, std::move(records));
}

void StoreScratchFields(TWorksheetList& list, int number, bool copyPayloads)
{
    StoreScratchFields(*FieldsArray(), list, number, copyPayloads);
}

void SetThroughSetters(const std::vector<TWorksheetRec>& records)
{
    for (const TWorksheetRec& rec : records) {
        const TDataRecord& cell = rec.Cell;
        // Only the value is handed over, not the record's own kind: all three number kinds go
        // through SetFieldVal and both text kinds through SetFieldStr.
        switch (cell.DataType) {
        case dtNumeric:
        case dtCurrency:
        case dtCurrencyCnt:
            SetFieldVal(rec.Field, cell.Value());
            break;
        case dtString:
        case dtSmallStr:
            SetFieldStr(rec.Field, GetDataRecStr(cell));
            break;
        case dtCheckBox:
            if (cell.Checked())
                SetFieldChecked(rec.Field);
            else
                SetFieldUnchecked(rec.Field);
            break;
        case dtList: {
            // The setter takes ownership of the copy only when it returns true; otherwise the
            // unique_ptr frees it.
            auto copy = cell.List ? std::make_unique<QStringList>(*cell.List) : nullptr;
            if (SetFieldLst(rec.Field, copy.get()))
                copy.release();
            break;
        }
        case dtWorksheet:
        case dtNone:
            break;
        }
    }
}

bool RecomputesTotals(int kind)
{
    // The last range equals the rental depreciation kinds in WorksheetKinds.h, so a change to
    // those constants must be made here as well.
    return (kind >= 1 && kind <= 22) || (kind >= 450 && kind <= 470) || kind == 799 || kind == 1486 ||
           (kind >= 1725 && kind <= 1824);
}

QString RecordTitle(const TWorksheetRec& rec)
{
    return GetDataRecStr(rec.Cell);
}

} // namespace WorksheetStoreUnit

void InstallWorksheetCollections(IWorksheetCollections* collections)
{
    // Only the pointer is kept, so the service must outlive its use here, or be taken out with
    // nullptr first.
    WorksheetStoreUnit::collections = collections;
}

TWorksheetList* WorksheetList(int kind)
{
    // The result is borrowed: it stays valid only while the kind's cell, or another holder, keeps
    // that list.
    TDataRecord* cell = WorksheetStoreUnit::KindCell(kind);
    return cell ? cell->Worksheet.get() : nullptr;
}

// Direct routines -----------------------------------------------------------------------

void CreateWorksheet(int kind, int number)
{
    OpenWorksheetKind = kind;
    // Clearing comes first, so fields without a record open blank instead of showing the previous
    // worksheet's values.
    InitFieldMaps();
    // Payloads are shared, not copied; FreeWorksheet later rebuilds the records from these cells.
    // For a kind out of range there is no list, and the scratch area just stays empty.
    WorksheetStoreUnit::OpenRecords(WorksheetStoreUnit::EnsureKindList(kind), number, false);
}

void FreeWorksheet(int kind, int number)
{
    OpenWorksheetKind = kind;
    OpenWorksheetNo = number;
    if (TDataRecord* listCell = WorksheetStoreUnit::KindCell(kind)) {
        // Holding the list keeps it alive even if setting the title or storing the fields replaces
        // the kind's cell.
        const std::shared_ptr<TWorksheetList> list = listCell->Worksheet;
        // Worksheet 3 without a title becomes "Worksheet No 3". The title lists and FindTitle go
        // by title records, so a worksheet without one could not be found there.
        if (GetFieldAll(WorksheetTitleField).isEmpty())
            SetFieldStr(WorksheetTitleField, QStringLiteral("Worksheet No ") + IntToStr(number));
        // The scratch fields' payloads move into the records; the pass clears them.
        WorksheetStoreUnit::StoreScratchFields(*list, number, false);
    } else {
        // Without a list there is nowhere to store, and the scratch contents are dropped.
        InitFieldMaps();
    }
    OpenWorksheetKind = 0;
    OpenWorksheetNo = 0;
}

void CopyWorksheet(int fromKind, int toKind)
{
    // This is the highest number, not a count of worksheets: with 1 and 3 in use it is 3, and the
    // gap at 2 is stored in the target kind with at least a default title.
    const int count = WorkSheetRecCount(fromKind);
    for (int number = 1; number <= count; ++number) {
        // Any records the target already has under this number are opened first, so fields the
        // source lacks keep the target's values.
        CreateWorksheet(toKind, number);
        WorksheetStoreUnit::SetThroughSetters(WorksheetStoreUnit::RecordsOf(WorksheetList(fromKind), number));
        FreeWorksheet(toKind, number);
    }
}

void FillWorksheet(const TWorksheetList* list, int number)
{
    const std::vector<TWorksheetRec> records = WorksheetStoreUnit::RecordsOf(list, number);
    InitFieldMaps();
    WorksheetStoreUnit::SetThroughSetters(records);
}

void SetWorksheet(const TWorksheetList* list, int number)
{
    const std::vector<TWorksheetRec> records = WorksheetStoreUnit::RecordsOf(list, number);
    InitFieldMaps();
    // The cells go in directly and share their payloads with the list, where FillWorksheet passes
    // values through the setters.
    for (const TWorksheetRec& rec : records)
        if (ValidFieldTag(rec.Field) && rec.Cell.DataType != dtWorksheet)
            *FieldRecord(rec.Field) = rec.Cell;
}

bool DeleteWorksheet2(int kind, int number)
{
    if (TWorksheetList* list = WorksheetList(kind))
        list->Delete(number);
    // Also true when the kind has no list.
    return true;
}

const TWorksheetRec* FindFieldRecordInWorksheet(const TWorksheetList* list, int field)
{
    if (!list)
        return nullptr;
    // The search runs across all worksheet numbers, so the match may belong to any of them.
    const auto found =
        std::find_if(list->begin(), list->end(), [field](const TWorksheetRec& rec) { return rec.Field == field; });
    return found == list->end() ? nullptr : &*found;
}

bool FieldDefinedInWorksheet(const TWorksheetList* list, int field)
{
    return FindFieldRecordInWorksheet(list, field) != nullptr;
}

TWorksheetRec AssignWorksheetRec(const TWorksheetRec& rec, int number)
{
    TWorksheetRec copy;
    // Numbers are held in 16 bits, so a number above 65535 would wrap.
    copy.Number = uint16_t(number);
    copy.Field = rec.Field;
    copy.Cell = WorksheetStoreUnit::DeepCopyCell(rec.Cell);
    // Both kind marks of the copy are made equal, whatever the source held.
    copy.Cell.Redundant = copy.Cell.DataType;
    return copy;
}

int WorkSheetRecCount(int kind)
{
    const TWorksheetList* list = WorksheetList(kind);
    return list ? list->HighestNumber() : 0;
}

bool IsWorksheetExist(int kind)
{
    return WorksheetList(kind) != nullptr;
}

void InitWorksheet()
{
    // The kind comes from OpenWorksheetKind, which must be set before the call.
    const int field = WorksheetBaseField + OpenWorksheetKind;
    TDataRecord* cell = FieldRecord(field);
    if (!cell)
        return;
    InitField(field, dtWorksheet);
    // An existing list is replaced, unlike in EnsureKindList; whoever still shares the old one
    // keeps it.
    cell->Worksheet = std::make_shared<TWorksheetList>();
}

void ClearFieldMaps()
{
    // The whole cell is zeroed, kind included.
    if (FieldsArray())
        ClearScratchCells(*FieldsArray());
}

void OpenWorksheetInStore(TDataArray& store, const std::shared_ptr<TWorksheetList>& list, int number)
{
    // Only the given store is touched; the open worksheet's kind and number stay as they are.
    ClearScratchCells(store);
    WorksheetStoreUnit::OpenRecords(store, list, number, false);
}

void StoreWorksheetInStore(TDataArray& store, TWorksheetList& list, int number)
{
    WorksheetStoreUnit::StoreScratchFields(store, list, number, false);
}

void ClearScratchCells(TDataArray& store)
{
    for (TDataRecord& cell : WorksheetStoreUnit::ScratchCells(store, ScratchFirstRange))
        WorksheetStoreUnit::ClearCell(cell);
    for (TDataRecord& cell : WorksheetStoreUnit::ScratchCells(store, ScratchSecondRange))
        WorksheetStoreUnit::ClearCell(cell);
}

TDataRecord CopyDataRecord(const TDataRecord& cell)
{
    return WorksheetStoreUnit::DeepCopyCell(cell);
}

bool DataRecBlank(const TDataRecord& cell)
{
    return WorksheetStoreUnit::DisplayEmpty(cell);
}

void InitFieldMaps()
{
    // Zeroed cells are of kind dtNone already.
    ClearFieldMaps();
}

// Interview routines ----------------------------------------------------------------------

bool IsDownloadBookkeeping(int kind, int field)
{
    const int idField = DownloadedRecordIdField(kind);
    // Without an id field, or with the id unset in the open worksheet, no field counts as
    // bookkeeping.
    if (idField == 0 || IsNULL(idField))
        return false;
    // A statement's number and its two attention marks.
    const bool statementMark = kind == 799 && (field == 1104 || field == 1105 || field == 1106);
    // For kind 799 with field 1103 set, fields 1103, 710 and 1104 to 1106 give true, while 720
    // gives false.
    return field == idField || field == WorksheetTitleField || statementMark;
}

void LoadWorksheet(int kind, int number)
{
    ClearFieldMaps();
    if (WorksheetStoreUnit::IsConverted(kind)) {
        // Worksheet numbers start at 1 and the service's indexes at 0, so worksheet 1 is item 0.
        WorksheetStoreUnit::collections->LoadItem(kind, number - 1);
        return;
    }
    // Deep copies keep edits away from the records until StoreWorksheet. A kind without a list
    // gets none here and opens blank.
    if (TDataRecord* listCell = WorksheetStoreUnit::KindCell(kind))
        WorksheetStoreUnit::OpenRecords(listCell->Worksheet, number, true);
}

void StoreWorksheet(int kind, int number, bool blank)
{
    if (number <= 0)
        return;
    if (WorksheetStoreUnit::IsConverted(kind)) {
        // A blank converted worksheet is neither stored nor deleted, whereas a blank one kept as
        // records is deleted below.
        if (!blank)
            WorksheetStoreUnit::collections->StoreItem(kind, number - 1);
        return;
    }
    // The host makes the list before it opens a worksheet; should it be gone, the
    // user's entries still need a place.
    const std::shared_ptr<TWorksheetList> list = WorksheetStoreUnit::EnsureKindList(kind);
    if (!list)
        return;
    if (blank) {
        // Later worksheets move down by one, so numbers a caller noted earlier may now name a
        // different worksheet.
        list->Delete(number);
        return;
    }
    if (GetFieldAll(WorksheetTitleField).isEmpty())
        SetFieldStr(WorksheetTitleField, QStringLiteral("Worksheet ") + IntToStr(number));
    // Copies are stored, so the worksheet stays open in the scratch fields until CloseWorksheet or
    // the next load clears them.
    WorksheetStoreUnit::StoreScratchFields(*list, number, true);
}

void CloseWorksheet(int kind)
{
    if (WorksheetStoreUnit::IsConverted(kind)) {
        WorksheetStoreUnit::collections->Close(kind);
        return;
    }
    // Nothing is stored here for kinds kept as records: entries not yet passed to StoreWorksheet
    // are lost. The totals are then recomputed with an empty scratch area.
    ClearFieldMaps();
    if (WorksheetStoreUnit::RecomputesTotals(kind))
        CalcHooks().ProcessWorksheet(kind);
}

bool DeleteWorksheet(int kind, int number)
{
    // The scratch fields may hold the deleted worksheet, or one whose number is about to change,
    // so they must not be stored afterwards.
    ClearFieldMaps();
    if (WorksheetStoreUnit::IsConverted(kind))
        return WorksheetStoreUnit::collections->DeleteItem(kind, number - 1);
    return DeleteWorksheet2(kind, number);
}

bool CreateTitleList(int kind, QStringList& titles, bool addNewEntry, const TGetDisplayNameEvent& onDisplayName)
{
    titles.clear();
    const bool converted = WorksheetStoreUnit::IsConverted(kind);
    QStringList listed;
    if (converted) {
        listed = WorksheetStoreUnit::collections->TitleList(kind, onDisplayName);
    } else if (const TWorksheetList* list = WorksheetList(kind)) {
        for (const TWorksheetRec& rec : *list) {
            if (rec.Field != WorksheetTitleField)
                continue;
            const QString title = WorksheetStoreUnit::RecordTitle(rec);
            // The callback may change this text, and the changed text decides the group below and
            // whether the title is dropped as empty.
            QString shown = title;
            if (onDisplayName)
                onDisplayName(title, shown, kind, rec.Number);
            listed << shown;
        }
    }
    QStringList prefilled, rolledOver, others;
    // Order within a group is kept: "B", "(ROLLOVER) A", "(PRE-FILL) C" become C, A, B. A position
    // in the result is therefore no worksheet number; FindTitle gives that.
    for (const QString& title : listed) {
        if (title.startsWith(QLatin1String("(PRE-FILL)")))
            prefilled << title;
        else if (title.startsWith(QLatin1String("(ROLLOVER)")))
            rolledOver << title;
        else if (!title.isEmpty())
            others << title;
    }
    titles << prefilled << rolledOver << others;
    if (addNewEntry)
        titles << NewWorksheetTitle;
    return converted;
}

int FindTitle(int kind, const QString& title, int skip, bool allowNew)
{
    int found = -1;
    if (WorksheetStoreUnit::IsConverted(kind)) {
        found = WorksheetStoreUnit::collections->FindTitleWSNo(kind, title, skip);
    } else if (const TWorksheetList* list = WorksheetList(kind)) {
        int toSkip = skip;
        for (const TWorksheetRec& rec : *list) {
            if (rec.Field != WorksheetTitleField)
                continue;
            const QString recordTitle = WorksheetStoreUnit::RecordTitle(rec);
            // A listed title may carry an added suffix: "Car (2)" matches a record titled "Car",
            // but "Carport" does not.
            if (title != recordTitle && !title.startsWith(recordTitle + QLatin1String(" (")))
                continue;
            // With "Car" as worksheets 1 and 4, skip 0 finds 1 and skip 1 finds 4. Matches are
            // counted in list order.
            if (toSkip-- > 0)
                continue;
            found = rec.Number;
            break;
        }
    }
    if (found != -1)
        return found;
    // Reached only when no worksheet matched, so one that really bears this title is found first.
    // Gaps are not reused: with 1 and 3 taken, the new number is 4.
    if (allowNew && title == NewWorksheetTitle)
        return WorkSheetRecCount(kind) + 1;
    return -1;
}
