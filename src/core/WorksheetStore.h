// Worksheets: every worksheet of kind K is kept as records in the list of field
// 751 + K. One worksheet at a time is opened into the scratch fields 710..750 and
// 1100..1199 (field 710 is its title), edited there with the ordinary accessors and
// stored back.
#pragma once

#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

constexpr int WorksheetBaseField = 751;
// The scratch fields, in the order they are stored.
constexpr int ScratchFirstRange[2] = {710, 750};
constexpr int ScratchSecondRange[2] = {1100, 1199};

// Calls fn(field) for every scratch field in stored order.
template <typename Fn>
void ForEachScratchField(Fn&& fn)
{
    for (int field = ScratchFirstRange[0]; field <= ScratchFirstRange[1]; ++field)
        fn(field);
    for (int field = ScratchSecondRange[0]; field <= ScratchSecondRange[1]; ++field)
        fn(field);
}

extern const QString NewWorksheetTitle; // "** Create new worksheet **"

// The open worksheet: kind 0 when none. Read by the interview host and the navigator.
extern int OpenWorksheetKind;
extern int OpenWorksheetNo;

// (current title, final title, worksheet kind, worksheet number): may rewrite a title
// before it is listed. The final title starts as the current one.
using TGetDisplayNameEvent = std::function<void(const QString&, QString&, int, int)>;

// Kinds served by worksheet collections instead of bare records. The collection unit
// installs the real service; with none installed every kind keeps its records.
class IWorksheetCollections {
public:
    virtual ~IWorksheetCollections() = default;
    virtual bool IsWorksheetConverted(int kind) = 0;
    // The cached collection (not reloaded): item index writes itself into the scratch
    // fields when it exists.
    virtual void LoadItem(int kind, int index) = 0;
    // Item index (appended when missing) reads the scratch fields, then the collection
    // is saved; nothing when the configuration gives no collection.
    virtual void StoreItem(int kind, int index) = 0;
    // Saves the cached collection and drops the cache (also after a failure).
    virtual void Close(int kind) = 0;
    // Deletes item index and saves; false when the configuration gives no collection.
    virtual bool DeleteItem(int kind, int index) = 0;
    // Reloads the kind's collection and lists its item titles through the callback.
    virtual QStringList TitleList(int kind, const TGetDisplayNameEvent& onDisplayName) = 0;
    // The 1-based position of the (skip + 1)-th item with that title; -1 when none.
    virtual int FindTitleWSNo(int kind, const QString& title, int skip) = 0;
};

// nullptr puts back the default: no kind is converted.
void InstallWorksheetCollections(IWorksheetCollections* collections);

// The record list of a kind; nullptr when the kind has none (or is out of range).
TWorksheetList* WorksheetList(int kind);

// Direct routines ---------------------------------------------------------------------

// Opens worksheet (kind, number) into the scratch fields; creates the kind's list when
// missing. A number without records gives an empty scratch area.
void CreateWorksheet(int kind, int number);
// Stores the scratch fields as worksheet (kind, number) and closes it.
void FreeWorksheet(int kind, int number);
// Every worksheet of one kind into the worksheet of the same number of another.
void CopyWorksheet(int fromKind, int toKind);
// The scratch fields set from one worksheet of the list through the ordinary setters.
void FillWorksheet(const TWorksheetList* list, int number);
// The scratch fields set from one worksheet of the list, without the setters.
void SetWorksheet(const TWorksheetList* list, int number);
// Removes worksheet number and renumbers the later ones; true.
bool DeleteWorksheet2(int kind, int number);
// The first record of the list naming the field, or nullptr.
const TWorksheetRec* FindFieldRecordInWorksheet(const TWorksheetList* list, int field);
bool FieldDefinedInWorksheet(const TWorksheetList* list, int field);
// A record for the same field under the given number, with a deep copy of the cell.
TWorksheetRec AssignWorksheetRec(const TWorksheetRec& rec, int number);
// The highest worksheet number of the kind; 0 when none.
int WorkSheetRecCount(int kind);
// Whether the kind's list exists (it may be empty).
bool IsWorksheetExist(int kind);
// Field 751 + the open kind becomes a dtWorksheet with a new empty list.
void InitWorksheet();
// Forgets the scratch fields' contents; their payloads belong to worksheet records.
void ClearFieldMaps();
// ClearFieldMaps, every scratch field of kind dtNone.
void InitFieldMaps();

// Another store of the same layout (the rollover holding store) ---------------------------
// Its own cells 710..750 and 1100..1199 serve as its scratch fields.

// Empties the store's scratch cells, then puts the cells of the worksheet's records there.
void OpenWorksheetInStore(TDataArray& store, const std::shared_ptr<TWorksheetList>& list, int number);
// The store's non-blank scratch cells become the worksheet's records (in the place of its
// first record), which leaves the scratch cells empty. No default title.
void StoreWorksheetInStore(TDataArray& store, TWorksheetList& list, int number);
// Zeroes the scratch cells; their payloads belong to records.
void ClearScratchCells(TDataArray& store);
// A copy of the cell with copies of its text, list and records.
TDataRecord CopyDataRecord(const TDataRecord& cell);
// Whether the cell's display text would be empty.
bool DataRecBlank(const TDataRecord& cell);

// The field in which a download numbers each record of the kind it places, to know the
// record again; 0 for a kind no download places.
constexpr int DownloadedRecordIdField(int kind)
{
    switch (kind) {
    case 799: return 1103;  // managed fund statements
    case 1675: return 725;  // super income streams
    case 1680: return 725;  // annuities
    case 1682: return 726;  // super lump sums
    case 1684: return 726;  // termination payments
    case 1985: return 720;  // share schemes
    default: return 0;
    }
}
// Whether the open record was placed by a download (its record id is set) and the field
// is one the download keeps there for itself: the record id, the title it builds from the
// payer's name, a statement's number and marks. None of them is the user's entry.
bool IsDownloadBookkeeping(int kind, int field);

// Interview routines (collection way for converted kinds, else the records) ----------------

void LoadWorksheet(int kind, int number);
void StoreWorksheet(int kind, int number, bool blank);
void CloseWorksheet(int kind);
bool DeleteWorksheet(int kind, int number);
// One title per worksheet: pre-filled first, then rolled over, then the rest, empty
// titles dropped; NewWorksheetTitle last when asked. True for a converted kind.
bool CreateTitleList(int kind, QStringList& titles, bool addNewEntry, const TGetDisplayNameEvent& onDisplayName);
// The number of the worksheet with that title (or that title and a " (..." suffix),
// after skipping matches; for NewWorksheetTitle with allowNew the next free number.
int FindTitle(int kind, const QString& title, int skip, bool allowNew);
