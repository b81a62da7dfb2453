// The frame of the pre-fill appliers: the closed registry of applier and
// information-only classes by name, and the routines every applier shares, driven by its
// table (segment, stored-segment field, grids and the routine that builds one row).
//
// A row an applier places in a grid carries a source cell "0", in grids several appliers
// fill a prefilled-from tag, and in grids that number their rows a row id (the running
// number of the rows the kind placed, from 1) in its row-id cell.
#pragma once

#include "prefill/PrefillSection.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

// Registry ---------------------------------------------------------------------------

using TPrefillClassFactory = std::unique_ptr<TPrefillSection> (*)();

// Filled from static initialisers at start-up only; a later name replaces nothing.
void RegisterPrefillClass(const char* className, TPrefillClassFactory create);
// A new instance of the registered class; nullptr for a name nothing registered.
std::unique_ptr<TPrefillSection> CreatePrefillSection(const QString& className);

struct TPrefillClassRegistrar {
    TPrefillClassRegistrar(const char* className, TPrefillClassFactory create)
    {
        RegisterPrefillClass(className, create);
    }
};

#define QARN_REGISTER_PREFILL_CLASS(Class)                                                                       \
    static const TPrefillClassRegistrar Class##Registrar(                                                        \
        #Class, []() -> std::unique_ptr<TPrefillSection> { return std::make_unique<Class>(); })

// Downloaded texts -------------------------------------------------------------------

// A downloaded text as it may enter a cell, a field or the lodgment text: every control
// character (CR, LF, TAB, ...) and line or paragraph separator becomes a blank, a CR LF
// pair one blank.
QString CleanDownloadedText(const QString& text);

// The text trimmed and without any blank: an ABN as typed against the downloaded one.
QString CleanText(const QString& text);
// A downloaded text as a table shows it once its page stored it: curly quotes and long
// dashes become their plain forms there, so a key is compared in that form on both sides.
QString ShownText(const QString& text);
// An ABN key as it is compared: its digits alone without leading zeros, since an ABN
// cell stores the number grouped or plain, and padded, as its page last stored it.
QString AbnKey(const QString& text);

// Members of a downloaded entry -----------------------------------------------------------

// The string member's text through CleanDownloadedText; empty when absent.
QString PrefillMemberText(const TSoapObject& entry, const char* member);
// The monetary member as GetDouble reads it; the entered zero when absent.
double PrefillAmount(const TSoapObject& entry, const char* member);
// PrefillAmount of a member already found; nullptr when absent.
double PrefillItemAmount(const TSoapObject* item);
// PrefillAmount in the "0" picture (whole dollars, halves away from zero).
QString PrefillAmountText(const TSoapObject& entry, const char* member);

// A number rounded down to whole dollars in the "0.00" picture (comparison keys).
QString PrefillWholeDollars(double value);

// Checks or unchecks the check box field.
void CheckPrefillBox(int field, bool checked);

// Grids ------------------------------------------------------------------------------

struct TPrefillGrid {
    int Field = 0;
    int CellsPerRow = 1;
    int SourceCell = 0;
    int TagCell = -1;      // -1: the grid is the applier's alone
    const char* Tag = "";
    int RowIdCell = -1;    // -1: rows carry no row id
};

// The cells of one row built from one entry, in column order without the row id; empty
// when the entry places no row of the kind. Downloaded texts pass CleanDownloadedText.
using TPrefillRowBuilder = QStringList (*)(const TSoapObject& entry);

struct TPrefillItemKind {
    TPrefillGrid Grid;
    TPrefillRowBuilder Row = nullptr;
    QList<int> KeyCells;    // compared exactly to find the row
    QList<int> AmountCells; // compared trimmed: a difference makes the row modified
    // Brings both sides of a key into one form (an ABN typed with blanks); nullptr: exact.
    QString (*KeyForm)(const QString&) = nullptr;
};

struct TPrefillApplierTable {
    const char* Segment = "";     // the ITRDataType element
    const char* SegmentDate = ""; // its date twin; "" for none
    int SegmentField = 0;         // where the segment is stored
    QStringList Mandatory;        // members an entry needs to be placed
    QList<TPrefillItemKind> Kinds;
    // A stored segment without entries counts as none in the status, not as no download.
    bool StoredEmptyCounts = false;
};

// Deletes the rows of the grid whose source is "0" and, in a shared grid, whose tag is
// the grid's (both ignoring case); other rows keep their values and order.
void RemoveEachPrefillSection(const TPrefillGrid& grid);

// Appliers ---------------------------------------------------------------------------

class TPrefillApplier : public TPrefillSection, public IPrefill {
public:
    explicit TPrefillApplier(const TPrefillApplierTable& table) : FTable(table) {}

    QString Compare() override;
    void Prefill() override;
    void RemovePrefilledData() override;
    TPrefillStatus PrefillStatus(const X52000* previous) override;
    void KeepPreviousData(X52000* previous) override;

protected:
    // Adds the stored segment's entries, kind by kind, compared with the grids' rows.
    void CountGridRows(int& total, int& modified, int& deleted);
    // Places the kind's rows from the current segment; true when a row was placed. A
    // caller placing several kinds from an unchanging segment passes its placeable
    // entries, found once.
    bool prefillEachSection(const TPrefillItemKind& kind, const QList<const TSoapObject*>* placeable = nullptr);
    // The entries of the current segment that hold every mandatory member.
    QList<const TSoapObject*> PlaceableEntries() const;
    // After a kind's rows are placed (or none were): review labels and marks.
    virtual void AfterSection(const TPrefillItemKind& kind, bool placed);
    // The entries of the segment in the payload (a list's items, or the one object).
    QList<const TSoapObject*> Entries(const TSoapObject* payload) const;
    bool HasMandatoryMembers(const TSoapObject& entry) const;
    // Whether the payload holds the segment with data: a list segment needs an entry.
    bool SegmentHoldsData(const TSoapObject& payload) const;
    // PrefillStatus where the segment's date is not required: a segment without its date
    // counts as changed when the previous response had one, as new otherwise.
    TPrefillStatus StatusOfUndatedSegment(const X52000* previous);

    const TPrefillApplierTable& FTable;
};

// The payload (ITRData of X52002) of a response; nullptr when a link is missing.
TSoapObject* ResponsePayload(const X52000* response);
// The value of a date element of the payload (a segment's date twin); invalid when absent.
QDateTime PrefillSegmentDate(const TSoapObject& payload, const QString& date);
// The entries of a segment's value: a list's items, or the one object.
QList<const TSoapObject*> SegmentEntries(const TSoapValue* value);
// Whether the object holds the element (set, with an object, or with entries).
bool HoldsElement(const TSoapObject& object, const QString& name);

// Whether objects hold every one of the named elements, found by name once for each type
// of object met in a row (the entries of a segment share one).
class TElementsHeld {
public:
    explicit TElementsHeld(const QStringList& names) : FNames(names) {}
    bool In(const TSoapObject& object);

private:
    QStringList FNames;
    const TSoapType* FType = nullptr;
    QList<int> FAt;
};

// Information-only classes -------------------------------------------------------------

class TInformationOnlySection : public TPrefillSection, public IInformationOnly {
public:
    // The prefillStatus the run recorded for the configuration item whose class,
    // trimmed, is the applier's; 0 when none is recorded.
    static TPrefillStatus RecordedPrefillStatus(const QString& applierClass);
};

// The private health insurance statement table is the calculation's: the program fills
// this slot at start-up; it does nothing until then.
std::function<void()>& PrefillPHIISTableSlot();

// The calculations the managed-funds, interest and dividend appliers start; the program
// fills them at start-up with the calculation's routines, until then they do nothing.
struct TPrefillCalcSlots {
    std::function<void()> CalculateManagedFunds = [] {};
    std::function<void()> CalculateInterestTotals = [] {};
    std::function<void()> CalculateDividendTotals = [] {};
};
TPrefillCalcSlots& PrefillCalcSlots();

// Worksheet records ------------------------------------------------------------------

struct TPrefillWorksheet {
    int Kind = 0;
    int RecordIdField = 0;
    int IdBaseField = 0;
    const char* ScreenClass = "";
    const char* QuestionScreenClass = "";
};

// "(PRE-FILL) " and the payer's name.
QString PrefillRecordTitle(const QString& payer);
bool IsPrefilledRecordTitle(const QString& title);
// The id base plus the entry's 1-based position among the placed entries.
int PrefillRecordId(int idBaseField, int position);
QString PrefillDataReviewLabel(const QString& screenClass, int recordId);
QString PrefilledBeforeLabel(const QString& screenClass);
// Deletes the placed records from the last to the first, hiding each one's data review
// label; when any went while the question screen's label shows, raises the
// "prefilled before" label. The id base goes back to zero.
void RemovePrefilledRecords(const TPrefillWorksheet& sheet);
