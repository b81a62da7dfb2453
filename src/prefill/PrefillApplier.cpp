/*
 * Places downloaded entries as rows in the answer grids, removes them again and works out what the
 * user changed, driven by each section's table of segment, date, mandatory members and item kinds.
 * Prefill stores the segment, removes earlier rows and appends new ones marked with source 0.
 * Compare rebuilds the same rows from the stored segment and looks them up in the grid, so row
 * building and text cleaning must give equal cells in both passes. PrefillStatus weighs the new
 * answer against the previous one and the stored segment. Worksheet records have no source cell
 * and are recognised by their title prefix instead.
 */
#include "prefill/PrefillApplier.h"

#include "prefill/PrefillTypes.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/DeductionTableTotals.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "core/NamedRegistry.h"
#include "core/ReviewLabels.h"
#include "core/WorksheetStore.h"
#include "core/XMLInterfaceToFieldsArray.h"

#include <algorithm>
#include <cmath>

namespace PrefillApplierUnit {

TNamedRegistry<TPrefillClassFactory>& Classes()
{
    // Built on first use, so a registration that runs during static initialisation finds the
    // registry whatever the order of the source files.
    static TNamedRegistry<TPrefillClassFactory> classes;
    return classes;
}

const QString Source = QStringLiteral("0");

// The first whole row holding a placed copy of the cells (source "0", the row id, the
// exact keys); -1 for none.
qsizetype FindRow(const QStringList& grid, const TPrefillItemKind& kind, const QStringList& cells, int rowId)
{
    const TPrefillGrid& g = kind.Grid;
    // The division drops an incomplete row at the end: 26 cells at 12 per row give 2 rows, and no
    // index below runs past the list.
    const qsizetype rows = grid.size() / g.CellsPerRow;
    for (qsizetype r = 0; r < rows; ++r) {
        const qsizetype base = r * g.CellsPerRow;
        if (grid.at(base + g.SourceCell) != Source)
            continue;
        // A negative RowIdCell means the grid has no row id. Where there is one, it tells apart
        // entries whose keys are equal.
        if (g.RowIdCell >= 0 && grid.at(base + g.RowIdCell) != QString::number(rowId))
            continue;
        bool same = true;
        // The same index is used in the grid row and in cells, which lacks the row id, so key
        // cells must stand before RowIdCell. A kind's own KeyForm is applied to both sides;
        // otherwise both are compared as shown text.
        for (const int key : kind.KeyCells)
            same = same && (kind.KeyForm ? kind.KeyForm(grid.at(base + key)) == kind.KeyForm(cells.value(key))
                                         : ShownText(grid.at(base + key)) == ShownText(cells.value(key)));
        if (same)
            return r;
    }
    return -1;
}

// Compares texts, not numbers, so 300 and 300.00 differ. Only the grid side is trimmed, and the
// row must be one that FindRow returned.
bool SameAmounts(const QStringList& grid, qsizetype row, const TPrefillItemKind& kind, const QStringList& cells)
{
    const qsizetype base = row * kind.Grid.CellsPerRow;
    for (const int amount : kind.AmountCells)
        if (grid.at(base + amount).trimmed() != cells.value(amount))
            return false;
    return true;
}

// Creates whichever of the two levels is missing and fetches it again after setting it, so the
// caller gets a pointer into the response itself.
TSoapObject* EnsurePayload(X52000& response)
{
    TSoapObject* advice = response.GetObject(QStringLiteral("X52002"));
    if (!advice) {
        response.SetObject(QStringLiteral("X52002"), NewPrefillObject(QStringLiteral("GetPreFillAdviceResponse")));
        advice = response.GetObject(QStringLiteral("X52002"));
    }
    if (!advice->GetObject(QStringLiteral("ITRData")))
        advice->SetObject(QStringLiteral("ITRData"), NewPrefillObject(QStringLiteral("ITRDataType")));
    return advice->GetObject(QStringLiteral("ITRData"));
}

} // namespace PrefillApplierUnit

void RegisterPrefillClass(const char* className, TPrefillClassFactory create)
{
    PrefillApplierUnit::Classes().Add(className, create);
}

// Gives null for a name that was never registered, so the caller has to test the result.
std::unique_ptr<TPrefillSection> CreatePrefillSection(const QString& className)
{
    const TPrefillClassFactory create = PrefillApplierUnit::Classes().Find(className.trimmed());
    return create ? create() : nullptr;
}

QString CleanDownloadedText(const QString& text)
{
    // Printable ASCII needs no change: most downloaded texts are shared, not copied.
    const auto plain = [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; };
    if (std::all_of(text.cbegin(), text.cend(), plain))
        return text;
    // One blank for a CR LF pair: a stored segment reads it back as LF alone, and the
    // comparison must build the same key from it.
    QString clean = text;
    clean.replace(QLatin1String("\r\n"), QLatin1String(" "));
    // Runs after the CR LF replacement, since here the pair would become two blanks. Tabs and line
    // or paragraph separators turn into one blank each, while accented letters stay.
    for (QChar& c : clean) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph)
            c = QLatin1Char(' ');
    }
    return clean;
}

QString PrefillMemberText(const TSoapObject& entry, const char* member)
{
    return CleanDownloadedText(PrefillItemText(entry.GetObject(QLatin1String(member))));
}

double PrefillAmount(const TSoapObject& entry, const char* member)
{
    return PrefillItemAmount(entry.GetObject(QLatin1String(member)));
}

// A missing element gives EnteredZero instead of being parsed. A caller that must tell missing
// from zero has to test the element first.
double PrefillItemAmount(const TSoapObject* item)
{
    return item ? TPrefillSection::GetDouble(PrefillItemText(item), false) : EnteredZero;
}

QString PrefillAmountText(const TSoapObject& entry, const char* member)
{
    return FormatFloat(QStringLiteral("0"), PrefillAmount(entry, member));
}

QString PrefillWholeDollars(double value)
{
    return FormatFloat(QStringLiteral("0.00"), double(MoneyMath::Floor(value)));
}

void CheckPrefillBox(int field, bool checked)
{
    if (checked)
        SetFieldChecked(field);
    else
        SetFieldUnchecked(field);
}

// Blanks inside the text go as well as those around it: " 12 345 " becomes 12345. Other white
// space is removed only at the ends.
QString CleanText(const QString& text)
{
    QString clean = text.trimmed();
    clean.remove(QLatin1Char(' '));
    return clean;
}

// Curly quotes and long dashes become their plain forms, so a key matches whether the grid holds
// the downloaded character or the typed one.
QString ShownText(const QString& text)
{
    // The replaced characters all lie at or above 0x2000, so a text wholly below that is returned
    // as it is.
    const auto plain = [](QChar c) { return c.unicode() < 0x2000; };
    if (std::all_of(text.cbegin(), text.cend(), plain))
        return text;
    QString shown = text;
    for (QChar& c : shown) {
        switch (c.unicode()) {
        case 0x2018:
        case 0x2019:
            c = QLatin1Char('\'');
            break;
        case 0x201C:
        case 0x201D:
            c = QLatin1Char('"');
            break;
        case 0x2013:
        case 0x2014:
            c = QLatin1Char('-');
            break;
        default:
            break;
        }
    }
    return shown;
}

QString AbnKey(const QString& text)
{
    QString digits;
    digits.reserve(text.size());
    for (const QChar c : text)
        if (c.isDigit() && (c != QLatin1Char('0') || !digits.isEmpty()))
            digits += c;
    // An ABN never begins with 0: the page pads a short number to eleven digits. A key
    // without a digit is compared as the text it is.
    return digits.isEmpty() ? CleanText(text) : digits;
}

void RemoveEachPrefillSection(const TPrefillGrid& grid)
{
    const QStringList* existing = GetFieldLst(grid.Field);
    QStringList cells = existing ? *existing : QStringList();
    const qsizetype rows = cells.size() / grid.CellsPerRow;
    const QString tag = QString::fromLatin1(grid.Tag);
    bool removed = false;
    // Goes from the last row to the first, so removing a row does not shift those still to be
    // looked at.
    for (qsizetype r = rows - 1; r >= 0; --r) {
        const qsizetype base = r * grid.CellsPerRow;
        const bool placed = cells.at(base + grid.SourceCell).compare(PrefillApplierUnit::Source, Qt::CaseInsensitive) == 0;
        // A grid may be shared by several sections, each with its own tag; then only this
        // section's rows go. A negative TagCell means every placed row is taken.
        const bool own = grid.TagCell < 0 || cells.at(base + grid.TagCell).compare(tag, Qt::CaseInsensitive) == 0;
        if (placed && own) {
            cells.remove(base, grid.CellsPerRow);
            removed = true;
        }
    }
    StoreFieldList(grid.Field, cells);
    // A table whose item total the user's typing joins (D5, D9) follows its rows.
    if (removed)
        StoreDeductionTableTotals(grid.Field);
}

// A null response or a missing level gives null, so callers can pass on what they have and test
// once.
TSoapObject* ResponsePayload(const X52000* response)
{
    const TSoapObject* advice = response ? response->GetObject(QStringLiteral("X52002")) : nullptr;
    return advice ? advice->GetObject(QStringLiteral("ITRData")) : nullptr;
}

// A missing date element gives an invalid date. PrefillStatus asks HoldsElement for both dates
// first, so it does not compare two missing ones.
QDateTime PrefillSegmentDate(const TSoapObject& payload, const QString& date)
{
    const TSoapObject* item = payload.GetObject(date);
    return item ? item->GetDateTime(QStringLiteral("Value")) : QDateTime();
}

namespace PrefillApplierUnit {

// An element counts as held when it has an object, has list items, or is specified and not of
// object kind. A specified but empty list therefore counts, which is why SegmentHoldsData looks at
// lists once more. A negative index, for a name the type does not know, is not held.
bool HoldsElementAt(const TSoapObject& object, int index)
{
    if (index < 0)
        return false;
    const TSoapValue& value = object.Value(index);
    return value.Object || !value.Items.empty() || (value.Specified && object.Type().ElementAt(index).Kind != TSoapKind::Object);
}

} // namespace PrefillApplierUnit

bool HoldsElement(const TSoapObject& object, const QString& name)
{
    return PrefillApplierUnit::HoldsElementAt(object, object.Type().IndexOf(name));
}

bool TElementsHeld::In(const TSoapObject& object)
{
    // The names are looked up once per type and the indexes reused for each following entry of
    // that type. Types are told apart by address, so equal types must share one type object.
    if (&object.Type() != FType) {
        FType = &object.Type();
        FAt.clear();
        for (const QString& name : FNames)
            FAt.append(FType->IndexOf(name));
    }
    // A name the type lacks has index -1 and fails the test; an empty list of names passes any
    // object.
    for (const int at : FAt)
        if (!PrefillApplierUnit::HoldsElementAt(object, at))
            return false;
    return true;
}

QList<const TSoapObject*> TPrefillApplier::Entries(const TSoapObject* payload) const
{
    if (!payload)
        return {};
    const int index = payload->Type().IndexOf(QLatin1String(FTable.Segment));
    return SegmentEntries(index < 0 ? nullptr : &payload->Value(index));
}

// Gives a single object and a list the same shape and drops null items. The pointers still belong
// to the value, so they are valid only as long as it lives.
QList<const TSoapObject*> SegmentEntries(const TSoapValue* value)
{
    QList<const TSoapObject*> entries;
    if (!value)
        return entries;
    if (value->Object)
        entries.append(value->Object.get());
    for (const std::unique_ptr<TSoapObject>& item : value->Items)
        if (item)
            entries.append(item.get());
    return entries;
}

bool TPrefillApplier::SegmentHoldsData(const TSoapObject& payload) const
{
    const int index = payload.Type().IndexOf(QLatin1String(FTable.Segment));
    if (!PrefillApplierUnit::HoldsElementAt(payload, index))
        return false;
    // A list the answer carries without an entry brings nothing.
    return payload.Type().ElementAt(index).Kind != TSoapKind::List || !Entries(&payload).isEmpty();
}

bool TPrefillApplier::HasMandatoryMembers(const TSoapObject& entry) const
{
    return TElementsHeld(FTable.Mandatory).In(entry);
}

QString TPrefillApplier::Compare()
{
    int total = 0;
    int modified = 0;
    int deleted = 0;
    CountGridRows(total, modified, deleted);
    return GetLodgementReportingString(PrefillId, total, modified, deleted, 0, 0);
}

// The three counts must start at zero, since the total takes in modified and deleted as they stand
// at the end. Passing used counters would count the earlier ones twice.
void TPrefillApplier::CountGridRows(int& total, int& modified, int& deleted)
{
    using namespace PrefillApplierUnit;
    int unchanged = 0;
    const std::unique_ptr<TSoapObject> stored = LoadMessageSegment(FTable.SegmentField);
    QList<int> running(FTable.Kinds.size(), 0);
    for (const TSoapObject* entry : Entries(stored.get())) {
        if (!HasMandatoryMembers(*entry))
            continue;
        for (qsizetype k = 0; k < FTable.Kinds.size(); ++k) {
            const TPrefillItemKind& kind = FTable.Kinds.at(k);
            QStringList cells;
            try {
                cells = kind.Row(*entry);
            } catch (const EConvertError&) {
                // An amount that is no number placed no row: there is nothing the user did.
                continue;
            }
            if (cells.isEmpty())
                continue;
            // Numbers only entries that gave a row, as prefillEachSection does. If the second of
            // three entries gives no cells, both passes use ids 1 and 2; counting it here would
            // make the third look deleted.
            const int rowId = ++running[k];
            const QStringList* grid = GetFieldLst(kind.Grid.Field);
            const qsizetype row = grid ? FindRow(*grid, kind, cells, rowId) : -1;
            // A row whose key cell the user changed is no longer found and counts as deleted,
            // although it is still in the grid.
            if (row < 0)
                ++deleted;
            else if (SameAmounts(*grid, row, kind, cells))
                ++unchanged;
            else
                ++modified;
        }
    }
    total += modified + deleted + unchanged;
}

// Removal comes before placing, or a second download would double the rows. The entries are
// collected once and shared by all kinds.
void TPrefillApplier::Prefill()
{
    SaveITRDataSegment(QLatin1String(FTable.Segment), FTable.SegmentField);
    RemovePrefilledData();
    const QList<const TSoapObject*> placeable = PlaceableEntries();
    for (const TPrefillItemKind& kind : FTable.Kinds)
        AfterSection(kind, prefillEachSection(kind, &placeable));
}

QList<const TSoapObject*> TPrefillApplier::PlaceableEntries() const
{
    QList<const TSoapObject*> placeable;
    // Kept outside the loop so that its looked-up indexes serve every entry.
    TElementsHeld mandatory(FTable.Mandatory);
    for (const TSoapObject* entry : Entries(ResponsePayload(FPrefillResponse)))
        if (mandatory.In(*entry))
            placeable.append(entry);
    return placeable;
}

// Does nothing by default; a section overrides it to act after each kind, and the flag tells
// whether a row was placed.
void TPrefillApplier::AfterSection(const TPrefillItemKind&, bool) {}

// Appends behind the rows already in the grid, so the user's own stay. With a null placeable it
// collects the entries itself.
bool TPrefillApplier::prefillEachSection(const TPrefillItemKind& kind, const QList<const TSoapObject*>* placeable)
{
    const TPrefillGrid& g = kind.Grid;
    const QStringList* existing = GetFieldLst(g.Field);
    QStringList grid = existing ? *existing : QStringList();
    // A kind's Row leaves out the row id, so the expected count is one lower where the grid has
    // one: a grid of 6 cells with an id needs 5.
    const qsizetype rowCells = g.CellsPerRow - (g.RowIdCell >= 0 ? 1 : 0);
    int placed = 0;
    const QList<const TSoapObject*> found = placeable ? QList<const TSoapObject*>() : PlaceableEntries();
    const QList<const TSoapObject*>& entries = placeable ? *placeable : found;
    for (qsizetype e = 0; e < entries.size(); ++e) {
        QStringList cells = kind.Row(*entries.at(e));
        if (cells.isEmpty())
            continue;
        // The grid is a flat list, so one row of the wrong length would shift all rows after it.
        // The exception comes before the store, leaving the field as it was.
        if (cells.size() != rowCells)
            throw EConvertError(QStringLiteral("A row of grid %1 needs %2 cells, not %3")
                                    .arg(g.Field)
                                    .arg(rowCells)
                                    .arg(cells.size()));
        // Room for a row from every entry left, taken once: most entries of a kind
        // that places one place one each.
        if (placed == 0)
            grid.reserve(grid.size() + (entries.size() - e) * g.CellsPerRow);
        ++placed;
        // The cells move into the grid, the row id in its place among them.
        for (qsizetype c = 0; c < cells.size(); ++c) {
            // The id goes in before the cell that would take its place: with RowIdCell 2 and cells
            // A, B, C the row becomes A, B, 1, C.
            if (c == g.RowIdCell)
                grid.append(QString::number(placed));
            grid.append(std::move(cells[c]));
        }
        // An id in the last position is not reached by the loop, which ends one cell earlier: with
        // RowIdCell 3 the row becomes A, B, C, 1.
        if (g.RowIdCell == cells.size())
            grid.append(QString::number(placed));
    }
    StoreFieldList(g.Field, grid);
    if (placed > 0)
        StoreDeductionTableTotals(g.Field);
    return placed > 0;
}

void TPrefillApplier::RemovePrefilledData()
{
    for (const TPrefillItemKind& kind : FTable.Kinds)
        RemoveEachPrefillSection(kind.Grid);
}

TPrefillStatus TPrefillApplier::PrefillStatus(const X52000* previous)
{
    const QString segment = QLatin1String(FTable.Segment);
    const QString date = QLatin1String(FTable.SegmentDate);
    const TSoapObject* current = ResponsePayload(FPrefillResponse);
    // Where the table names a date, a segment that arrives without it counts as no data.
    // StatusOfUndatedSegment serves the sections for which that is too strict.
    if (!current || !SegmentHoldsData(*current) || (!date.isEmpty() && !HoldsElement(*current, date)))
        return psNoData;
    const TSoapObject* before = ResponsePayload(previous);
    if (!before || date.isEmpty() || !HoldsElement(*before, date))
        return psDataDownloaded;
    // Any difference between the dates counts as an update, also an earlier one.
    const TPrefillStatus byDate = PrefillSegmentDate(*current, date) != PrefillSegmentDate(*before, date)
                                      ? psUpdatedDataDownloaded
                                      : psNoUpdatedDataAvailable;
    const TSegmentElement stored = ReadMessageSegmentElement(FTable.SegmentField, segment);
    const QList<const TSoapObject*> storedEntries = SegmentEntries(stored.Value);
    // Equal dates mean little when the return holds no stored segment, so the data then counts as
    // newly downloaded. An empty stored list is treated alike unless the table says it counts.
    if (!stored.Holder || (storedEntries.isEmpty() && !FTable.StoredEmptyCounts))
        return psDataDownloaded;
    const int index = current->Type().IndexOf(segment);
    // A different number of entries overrides equal dates: 2 stored and 3 in the answer give
    // psUpdatedDataDownloaded. The index is valid because SegmentHoldsData passed above.
    if (current->Type().ElementAt(index).Kind == TSoapKind::List && storedEntries.size() != Entries(current).size())
        return psUpdatedDataDownloaded;
    return byDate;
}

TPrefillStatus TPrefillApplier::StatusOfUndatedSegment(const X52000* previous)
{
    const QString date = QLatin1String(FTable.SegmentDate);
    const TSoapObject* current = ResponsePayload(FPrefillResponse);
    if (!current || !SegmentHoldsData(*current))
        return psNoData;
    if (!HoldsElement(*current, date)) {
        const TSoapObject* before = ResponsePayload(previous);
        // The date was there before and is gone now, which is taken as a change; without an
        // earlier date there is nothing to compare.
        return before && HoldsElement(*before, date) ? psUpdatedDataDownloaded : psDataDownloaded;
    }
    // The call names the base class on purpose: an override such as the one in
    // TPrivHealthInsPrefill calls this method, and a virtual call would recurse without end.
    return TPrefillApplier::PrefillStatus(previous);
}

void TPrefillApplier::KeepPreviousData(X52000* previous)
{
    TSoapObject* before = ResponsePayload(previous);
    // When both are the same response the data is already in place, and moving an element onto
    // itself is avoided.
    if (!before || !FPrefillResponse || previous == FPrefillResponse)
        return;
    TSoapObject* current = PrefillApplierUnit::EnsurePayload(*FPrefillResponse);
    MovePrefillElement(*before, *current, QLatin1String(FTable.Segment));
    if (*FTable.SegmentDate)
        MovePrefillElement(*before, *current, QLatin1String(FTable.SegmentDate));
}

std::function<void()>& PrefillPHIISTableSlot()
{
    // Starts as a function that does nothing, so the slot can be called before another is assigned
    // through the returned reference.
    static std::function<void()> slot = [] {};
    return slot;
}

TPrefillCalcSlots& PrefillCalcSlots()
{
    static TPrefillCalcSlots installed;
    return installed;
}

TPrefillStatus TInformationOnlySection::RecordedPrefillStatus(const QString& applierClass)
{
    const std::unique_ptr<TQarnXMLResource> config = getXMLScreenConfig();
    const TQarnXMLNode prefill = config->FindNode(QStringLiteral("Prefill"));
    if (!prefill)
        return psNoData;
    // Every item of the class is walked: when several carry a status, the last counts.
    TPrefillStatus recorded = psNoData;
    for (const TQarnXMLNode& item : prefill.ChildNodes()) {
        if (!item.IsElement() || item.Attribute(QStringLiteral("class")).trimmed() != applierClass)
            continue;
        const QString status = item.Attribute(QStringLiteral("prefillStatus")).trimmed();
        if (status.isEmpty())
            continue;
        // A status that is no number reads as 0, and one outside psNoData to psDataDisabled is
        // recorded as psNoData, so the cast gets only values within that range.
        const int value = StrToIntDef(status, 0);
        recorded = value >= psNoData && value <= psDataDisabled ? TPrefillStatus(value) : psNoData;
    }
    return recorded;
}

QString PrefillRecordTitle(const QString& payer)
{
    // IsPrefilledRecordTitle looks for this prefix, so the two must change together or
    // RemovePrefilledRecords no longer finds the records.
    return QStringLiteral("(PRE-FILL) ") + CleanDownloadedText(payer);
}

// The title is the only mark of a pre-filled record: once the user retitles it without the prefix,
// RemovePrefilledRecords leaves it in place.
bool IsPrefilledRecordTitle(const QString& title)
{
    return title.trimmed().startsWith(QLatin1String("(PRE-FILL)"));
}

int PrefillRecordId(int idBaseField, int position)
{
    // With a base of 100, the record at position 3 gets id 103.
    return int(GetFieldVal(idBaseField)) + position;
}

QString PrefillDataReviewLabel(const QString& screenClass, int recordId)
{
    // The label pairs the screen with the record, such as TScreen|103. Removal must build it from
    // the same id to hit the same label.
    return screenClass + QLatin1Char('|') + QString::number(recordId);
}

QString PrefilledBeforeLabel(const QString& screenClass)
{
    return screenClass + QStringLiteral("|prefilled before");
}

void RemovePrefilledRecords(const TPrefillWorksheet& sheet)
{
    const QString screen = QLatin1String(sheet.ScreenClass);
    bool removed = false;
    // Goes from the highest number down, so deleting a record does not disturb the numbers still
    // to be visited.
    for (int number = WorkSheetRecCount(sheet.Kind); number >= 1; --number) {
        CreateWorksheet(sheet.Kind, number);
        // The title and id are read while the worksheet is open, because the label removal below
        // still needs the id after it is freed.
        const QString title = GetFieldStr(WorksheetTitleField);
        const int recordId = int(GetFieldVal(sheet.RecordIdField));
        FreeWorksheet(sheet.Kind, number);
        if (!IsPrefilledRecordTitle(title))
            continue;
        RemoveDataReviewLabelVisible(PrefillDataReviewLabel(screen, recordId));
        DeleteWorksheet2(sheet.Kind, number);
        removed = true;
    }
    // The note that data was pre-filled before is set only if a record really went and the
    // question screen's own label is showing.
    if (removed && DisplayReviewLabel(QLatin1String(sheet.QuestionScreenClass)))
        MakeDataReviewLabelVisible(PrefilledBeforeLabel(screen));
    // The id base is reset even when no record was removed, so ids of the next placing do not
    // build on an old base.
    SetFieldVal(sheet.IdBaseField, 0);
}
