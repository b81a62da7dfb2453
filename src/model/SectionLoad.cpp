// The table walk shared by every section load, and the two item rules (grid rows and
// worksheet records).
#include "model/SectionLoad.h"

#include <vector>

#include "model/QarnSection.h"
#include "model/ZltTagMap.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "core/LogManager.h"
#include "core/MoneyMath.h"
#include "core/ScratchFieldsGuard.h"
#include "core/WorksheetStore.h"

namespace SectionLoadUnit {

// The cast is unchecked, so the caller has to pick T from the line's kind or source word. A T that
// does not match the object in the slot would be undefined behaviour, not an error.
template <typename T>
T& As(TQarnField& value)
{
    return static_cast<T&>(value);
}

// The setters' value step; the tag is set by the caller from the keyed map.
bool SetFromField(const TValueDesc& line, TQarnField& value)
{
    // Returns true when a setter ran, which tells WalkValues to add the tag as well. Returns false
    // for the source words that WalkValues handles itself. The setters get nullptr as their map
    // because the tag comes later from the caller's map.
    const int n = line.Field;
    const bool markerAsZero = line.Options & soMarkerAsZero;
    switch (line.Source) {
    case TSourceWord::Field:
        switch (line.Kind) {
        case TValueKind::String:
            SetStringValue(nullptr, As<TQarnStringField>(value), n, false);
            return true;
        case TValueKind::Double:
            SetDoubleValue(nullptr, As<TQarnDoubleField>(value), n, markerAsZero, line.Options & soEvenIfNull);
            return true;
        case TValueKind::Boolean:
            SetBoolValue(nullptr, As<TQarnBooleanField>(value), n);
            return true;
        case TValueKind::Integer:
            SetIntegerValue(nullptr, As<TQarnIntegerField>(value), n);
            return true;
        case TValueKind::DateTime:
            SetDateTimeValueDefault(nullptr, As<TQarnDateTimeField>(value), n, 0);
            return true;
        case TValueKind::Object:
            return false;
        }
        return false;
    case TSourceWord::DisplayText:
        SetStringValue(nullptr, As<TQarnStringField>(value), n, true);
        return true;
    case TSourceWord::Rounded:
        SetDoubleValueRounded(nullptr, As<TQarnDoubleField>(value), n, markerAsZero);
        return true;
    case TSourceWord::Truncated:
        SetDoubleValueTruncated(nullptr, As<TQarnDoubleField>(value), n, markerAsZero);
        return true;
    case TSourceWord::Date:
        SetDateTimeValueDefault(nullptr, As<TQarnDateTimeField>(value), n, 0);
        return true;
    default:
        return false;
    }
}

// Walks in table order, so a hook sees the values of earlier lines already loaded and those of
// later lines not yet. A nested object is walked in place with the same map, including its own
// loss signs, but its class's AfterLoad is not run from here.
void WalkValues(TQarnSection& self, const TZltTagMap* map)
{
    const TClassDesc& desc = self.Desc();
    for (size_t i = 0; i < desc.ValueCount; ++i) {
        const TValueDesc& line = desc.Values[i];
        if (line.Source == TSourceWord::Nested) {
            WalkValues(*self.NestedAt(int(i)), map);
            continue;
        }
        TQarnField* value = self.ValueAt(int(i));
        // A SameAs line shares the object of an earlier line, which that line has already loaded.
        // vSameAs also gives every such line the kind String, so its kind must not be used for a
        // cast.
        if (!value || line.Source == TSourceWord::SameAs)
            continue;
        if (SetFromField(line, *value)) {
            // Only values taken by SetFromField get a tag. Without a map the tag is set to an
            // empty string.
            value->SetZLTTag(map ? map->Tag(line.Field) : QString());
            continue;
        }
        switch (line.Source) {
        case TSourceWord::CheckBoxMinus1:
            As<TQarnStringField>(*value).SetValue(FieldChecked(line.Field) ? QStringLiteral("-1")
                                                                           : QStringLiteral("0"));
            break;
        case TSourceWord::CheckBoxTrueFalse:
            As<TQarnStringField>(*value).SetValue(FieldChecked(line.Field) ? QStringLiteral("True")
                                                                           : QStringLiteral("False"));
            break;
        case TSourceWord::Fixed:
            As<TQarnStringField>(*value).SetValue(QString::fromLatin1(line.Text));
            break;
        case TSourceWord::Cleared:
            value->Clear();
            break;
        case TSourceWord::Computed:
            // A Computed line without a hook is left untouched here for the class's AfterLoad to
            // fill.
            if (line.Hook)
                line.Hook(self, *value, map);
            break;
        default:
            break;
        }
    }
    // A second pass, so that a sign line may stand before or after its amount in the table. It
    // also runs after all hooks, so a computed amount has its final value by now.
    for (size_t i = 0; i < desc.ValueCount; ++i) {
        const TValueDesc& line = desc.Values[i];
        if (line.Source != TSourceWord::LossSign)
            continue;
        TQarnDoubleField& amount = self.DoubleValue(line.Text);
        // An amount of -125.5 becomes "L" in the sign value and 125.5 in the amount. For zero or
        // above, neither value is touched. Running this before the amount is loaded would lose the
        // sign.
        if (amount.Value() < 0) {
            As<TQarnStringField>(*self.ValueAt(int(i))).SetValue(QStringLiteral("L"));
            amount.SetValue(-amount.Value());
        }
    }
}

} // namespace SectionLoadUnit

// Fills the Cell lines only; lines with another source word keep their state. The argument first
// is the index of the row's first cell in the flat list.
void FillItemFromCells(TQarnSection& item, const QStringList& cells, qsizetype first)
{
    const TClassDesc& desc = item.Desc();
    for (size_t i = 0; i < desc.ValueCount; ++i) {
        const TValueDesc& line = desc.Values[i];
        if (line.Source != TSourceWord::Cell)
            continue;
        // Columns count from 1: with first = 6, column 2 is index 7. QStringList::value gives an
        // empty string past the end, so a short list needs no check here.
        const QString cell = cells.value(first + line.Field - 1);
        TQarnField& value = *item.ValueAt(int(i));
        switch (line.Kind) {
        case TValueKind::String:
            SectionLoadUnit::As<TQarnStringField>(value).SetValue(cell);
            break;
        case TValueKind::Double:
            SectionLoadUnit::As<TQarnDoubleField>(value).SetValue(StrToFloatDef(cell, 0));
            break;
        case TValueKind::Integer:
            // Integers go through the same float conversion as amounts and are then rounded, so a
            // cell with decimals still gives a whole number.
            SectionLoadUnit::As<TQarnIntegerField>(value).SetValue(int32_t(MoneyMath::Round(StrToFloatDef(cell, 0))));
            break;
        case TValueKind::DateTime:
            SectionLoadUnit::As<TQarnDateTimeField>(value).SetValue(StrToDateDef(cell, 0));
            break;
        case TValueKind::Boolean: // no grid holds one; a class that needs it has a hook
        case TValueKind::Object:
            break;
        }
    }
}

namespace SectionLoadUnit {

// True when at least one tested column holds text. A mask of 5 (bits 0 and 2) tests columns 1 and
// 3; a mask of 0 becomes 1 and tests column 1. The loop stops at 32 because the mask has 32 bits.
bool RowTested(const QStringList& cells, qsizetype first, const TItemSource& source)
{
    const uint32_t tested = source.TestedColumns ? source.TestedColumns : 1u;
    // The access by at() needs a complete row behind first; AddGridItems ensures that by counting
    // whole rows only.
    for (int column = 1; column <= source.Columns && column <= 32; ++column)
        if ((tested & (1u << (column - 1))) && !cells.at(first + column - 1).isEmpty())
            return true;
    return false;
}

// A MaxItems of 0 or less never counts as full.
bool Full(const TQarnCollection& collection, const TItemSource& source)
{
    return source.MaxItems > 0 && collection.Count() >= source.MaxItems;
}

} // namespace SectionLoadUnit

void AddGridItems(TQarnCollection& collection, const TItemSource& source)
{
    const QStringList* list = GetFieldLst(source.Field);
    if (!list || source.Columns <= 0)
        return;
    // Works on its own copy, which Qt shares until one side changes, so the rows stay the same
    // even if the stored list changes during the loop.
    const QStringList cells = *list;
    // The division drops an incomplete last row: 10 cells in 3 columns give 3 rows, and the tenth
    // cell is ignored.
    const qsizetype rows = cells.size() / source.Columns;
    // Skipped rows do not count toward the limit, since Full looks at the items added.
    for (qsizetype row = 0; row < rows && !SectionLoadUnit::Full(collection, source); ++row) {
        const qsizetype first = row * source.Columns;
        if (SectionLoadUnit::RowTested(cells, first, source))
            FillItemFromCells(collection.Add(), cells, first);
    }
}

void AddMemoItems(TQarnCollection& collection, const TItemSource& source)
{
    const QStringList* list = GetFieldLst(source.Field);
    if (!list)
        return;
    const QStringList lines = *list;
    // Each line serves as a row that starts at its own index, so column 1 of the item class is the
    // line itself. A Cell line with column 2 would read the following memo line.
    for (qsizetype i = 0; i < lines.size() && !SectionLoadUnit::Full(collection, source); ++i)
        if (!lines.at(i).isEmpty())
            FillItemFromCells(collection.Add(), lines, i);
}

namespace SectionLoadUnit {

// Which record numbers from 1 to count hold stored values, in one pass over the list.
std::vector<bool> StoredRecordNumbers(int kind, int count)
{
    // One slot more than count, so that a record number is its own index; slot 0 stays unused.
    // Without a list no number is marked.
    std::vector<bool> stored(size_t(count) + 1, false);
    if (const TWorksheetList* list = WorksheetList(kind))
        for (const TWorksheetRec& rec : *list)
            if (rec.Number >= 1 && rec.Number <= count)
                stored[size_t(rec.Number)] = true;
    return stored;
}

// Which record numbers from 1 to count have all their records side by side in the
// list's stored order, as storing a worksheet leaves them.
std::vector<bool> RecordsTogether(const TWorksheetList& list, int count)
{
    // Numbers with no records at all also stay true, so the result means something only for
    // numbers known to be stored.
    std::vector<bool> together(size_t(count) + 1, true);
    std::vector<bool> seen(size_t(count) + 1, false);
    int previous = -1;
    for (const TWorksheetRec& rec : list) {
        if (rec.Number == previous)
            continue;
        // Updated before the range check, so a record with a number out of range also ends a run:
        // 1, 9, 1 with a count of 3 leaves 1 not together.
        previous = rec.Number;
        if (rec.Number < 1 || rec.Number > count)
            continue;
        // A number that starts a second run is split: for 1, 1, 2, 1 the last record marks 1 as
        // false, while 2 stays true.
        if (seen[rec.Number])
            together[rec.Number] = false;
        seen[rec.Number] = true;
    }
    return together;
}

bool SameCell(const TDataRecord& a, const TDataRecord& b)
{
    return a.DataType == b.DataType && a.Redundant == b.Redundant && a.Payload == b.Payload && a.Text == b.Text
        && a.List == b.List && a.Worksheet == b.Worksheet;
}

// Whether storing the scratch fields as worksheet number would leave its records as
// they are: a title, and the same cells of the same fields in the order a store writes
// them (the last scratch field first, blank ones left out).
bool ScratchHoldsRecords(const TWorksheetList& list, int number)
{
    // Without a field store or a title the answer is false, which sends the caller to
    // FreeWorksheet.
    const PDataArray store = FieldsArray();
    if (!store || GetFieldAll(WorksheetTitleField).isEmpty())
        return false;
    // Both ranges hold their lowest and highest field, inclusive. The walk goes down through the
    // second range, then down through the first.
    const int* range = ScratchSecondRange;
    int field = range[1];
    // The next scratch field a store would write; 0 after the last.
    const auto next = [&]() {
        for (;;) {
            if (field < range[0]) {
                if (range == ScratchFirstRange)
                    return 0;
                range = ScratchFirstRange;
                field = range[1];
                continue;
            }
            // Steps on before the test, so each call resumes below the field last returned. Field
            // numbers start at 1 and the store's index at 0.
            const int f = field--;
            // Most scratch fields of an opened record were cleared: no kind at all.
            const TDataRecord& cell = (*store)[size_t(f - 1)];
            if (cell.DataType != dtNone && !DataRecBlank(cell))
                return f;
        }
    };
    bool same = true;
    // ForEachOf goes on after a mismatch, so the callback returns early to keep the first false
    // result.
    list.ForEachOf(number, [&](const TWorksheetRec& rec) {
        if (!same)
            return;
        const int f = next();
        // The field comparison comes first for a reason: when the scratch fields run out, f is 0,
        // and a record with a real field number stops the expression before index f - 1 is used.
        same = f == rec.Field && SameCell((*store)[size_t(f - 1)], rec.Cell);
    });
    // The last next() catches scratch cells beyond the stored ones, such as a value the callback
    // added.
    return same && next() == 0;
}

} // namespace SectionLoadUnit

void ForEachWorksheetRecord(int kind, const std::function<void(int number)>& each)
{
    const int count = WorkSheetRecCount(kind);
    if (count == 0)
        return;
    // The record the user may have open keeps its edits, whatever happens here.
    TScratchFieldsGuard guard;
    // Read before any record is opened: the callback may store into the list.
    const std::vector<bool> storedNumbers = SectionLoadUnit::StoredRecordNumbers(kind, count);
    // A record that was only read is stored back only when that would change the list:
    // a save reads every record, and nearly all of them are already as a store leaves them.
    const TWorksheetList* walked = nullptr;
    size_t walkedSize = 0;
    std::vector<bool> together;
    for (int number = 1; number <= count; ++number) {
        const bool stored = storedNumbers[size_t(number)];
        CreateWorksheet(kind, number);
        each(number);
        // Fetched again after the callback, which may have stored into the list. Gaps skip the
        // lookup.
        const TWorksheetList* list = stored ? WorksheetList(kind) : nullptr;
        // The scan of the whole list is repeated only when the list object or its size has
        // changed, not for each record.
        if (list && (list != walked || list->size() != walkedSize)) {
            together = SectionLoadUnit::RecordsTogether(*list, count);
            walked = list;
            walkedSize = list->size();
        }
        if (list && together[size_t(number)] && SectionLoadUnit::ScratchHoldsRecords(*list, number)) {
            // The scratch fields are cleared by the next open and put back by the guard.
            OpenWorksheetKind = 0;
            OpenWorksheetNo = 0;
        } else if (stored) {
            FreeWorksheet(kind, number);
        } else {
            // A gap in the numbering stays a gap: nothing is stored for it.
            InitFieldMaps();
            OpenWorksheetKind = 0;
            OpenWorksheetNo = 0;
        }
    }
}

// Finds the line by the object's address. For a shared object this gives its first line, the one
// that carries the real source. A value inside a nested object is not found and raises.
const TValueDesc& LineOf(const TQarnSection& self, const TQarnField& value)
{
    const TClassDesc& desc = self.Desc();
    for (size_t i = 0; i < desc.ValueCount; ++i)
        if (self.ValueAt(int(i)) == &value)
            return desc.Values[i];
    throw std::logic_error(std::string(desc.ClassName) + ": a value of another object");
}

// Serves both boxes of a yes/no pair. With yes true, the value named yesName gets "-1" and the
// other "0"; with yes false it is the reverse. An unknown yesName raises EClassNotFound.
void SetMinus1Answer(TQarnSection& self, TQarnField& value, const char* yesName, bool yes)
{
    const bool isYesBox = &value == &self.Value(yesName);
    SectionLoadUnit::As<TQarnStringField>(value).SetValue(yes == isYesBox ? QStringLiteral("-1") : QStringLiteral("0"));
}

// The table walk alone: no clearing, no items, no AfterLoad.
void LoadTableValues(TQarnSection& self, const TZltTagMap* map)
{
    SectionLoadUnit::WalkValues(self, map);
}

void StandardLoad(TQarnSection& self, const TZltTagMap* map, bool flag)
{
    TQarnCollection* collection = self.AsCollection();
    // Emptied first, so that loading the same collection twice does not double its items.
    if (collection)
        collection->Clear();
    LoadTableValues(self, map);
    if (collection) {
        const TItemSource& source = self.Desc().Items;
        switch (source.Kind) {
        case TItemSourceKind::Grid:
            AddGridItems(*collection, source);
            break;
        case TItemSourceKind::Memo:
            AddMemoItems(*collection, source);
            break;
        case TItemSourceKind::Worksheet:
            // The new item reads its fields while the record is open in the scratch fields, so the
            // walk has to happen inside the callback. Items get the table walk only, not their
            // class's AfterLoad.
            ForEachWorksheetRecord(source.Field, [&](int) {
                // The limit stops adding, not the walk: with a limit of 2 and 5 records, all 5 are
                // opened and 2 items result.
                if (source.MaxItems <= 0 || collection->Count() < source.MaxItems)
                    SectionLoadUnit::WalkValues(collection->Add(), map);
            });
            break;
        case TItemSourceKind::None:
            break;
        }
    }
    // Runs last, so the hook sees the loaded values and the complete items. Worksheet records are
    // no longer open by then.
    if (self.Desc().AfterLoad)
        self.Desc().AfterLoad(self, map, flag);
}

// A hook for Computed lines of kind Double. The field number comes from the value's own line, so
// vComputed must be given one. No tag is set on this path.
void DirectFieldAmount(TQarnSection& self, TQarnField& value, const TZltTagMap*)
{
    static_cast<TQarnDoubleField&>(value).SetValue(GetFieldVal(LineOf(self, value).Field, true));
}

void DirectFieldText(TQarnSection& self, TQarnField& value, const TZltTagMap*)
{
    static_cast<TQarnStringField&>(value).SetValue(GetFieldStr(LineOf(self, value).Field));
}

// The number is narrowed to 32 bits.
void DirectFieldNumber(TQarnSection& self, TQarnField& value, const TZltTagMap*)
{
    static_cast<TQarnIntegerField&>(value).SetValue(int32_t(GetFieldNum(LineOf(self, value).Field)));
}

// Unlike ForEachWorksheetRecord, this hands the record to FreeWorksheet after the callback without
// comparing it first, and it does not check for a gap in the numbering. The guard is created
// before the open so that it covers the user's own scratch fields.
void WithWorksheetRecord(int kind, int number, const std::function<void()>& each)
{
    TScratchFieldsGuard guard;
    CreateWorksheet(kind, number);
    each();
    FreeWorksheet(kind, number);
}

// Only writes the log entry; emptying the value is up to the caller.
void ReportUnreadValue(const TQarnSection& self, const char* valueName)
{
    WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::PRINTING,
             self.ClassName() + QStringLiteral(": a stored ") + QString::fromLatin1(valueName) +
                 QStringLiteral(" could not be read and is taken as empty"));
}
