// The field store: the whole return as one flat table of numbered cells, read and
// written only through the routines below, by field number (1..MaxFieldNumber).
// Invalid field numbers are ignored and give the neutral result (0, empty, false,
// nullptr); so does a read of another kind. A write of another kind: FieldKindReport.h.
#pragma once

#include "QarnFramework/Common/RunTime.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <list>
#include <memory>
#include <span>
#include <vector>

// The kind of a cell; the same byte is the record type of the return file.
enum TDataType : uint8_t {
    dtNone = 0,
    dtNumeric = 1,
    dtCurrency = 2,
    dtCurrencyCnt = 3,
    dtString = 4,
    dtSmallStr = 5,
    dtCheckBox = 6,
    dtList = 7,
    dtWorksheet = 8,
};

constexpr int MaxFieldNumber = 3045;
// Stored to mean "the user entered 0": not null, reads as 0 where the caller asks.
constexpr double EnteredZero = 0.0011;
// Texts shorter than this live inside the cell (dtSmallStr), longer ones in a block.
constexpr int SmallStrCapacity = 9;
constexpr int ShortStrCapacity = 255;

struct TWorksheetRec;
class TWorksheetList;

// One cell. Its 12-byte image (kind, copy of the kind, 10 payload bytes) is what the
// return file carries inside worksheet records; the owned text, list and worksheet
// list sit beside the image. Copying a cell shares those payloads, as copying the
// image shares the references; AssignWorksheetRec makes deep copies.
struct TDataRecord {
    static constexpr int ImageSize = 12;

    TDataType DataType = dtNone;
    // Copy of the kind, kept only because the file image has it; read by nothing.
    TDataType Redundant = dtNone;
    // Image bytes 2..11: Value (2-9), STxt (length at 2, characters 3-11),
    // Checked (2) and EType (3).
    std::array<uint8_t, 10> Payload{};
    // dtString: Latin-1 text of at most 255 bytes; nullptr when the cell has no block.
    std::shared_ptr<const QByteArray> Text;
    // dtList: the cell's list; nullptr when none.
    std::shared_ptr<QStringList> List;
    // dtWorksheet: the records of the kind; nullptr when none.
    std::shared_ptr<TWorksheetList> Worksheet;

    double Value() const;
    void SetValue(double value);
    // The short text's bytes (at most 9).
    QByteArray STxt() const;
    void SetSTxt(const QByteArray& text);
    bool Checked() const;
    void SetChecked(bool checked);
    uint8_t EType() const;
    void SetEType(uint8_t value);

    // The 12-byte image; the references of text, list and worksheet kinds are zeros.
    QByteArray Image() const;
    // A cell from its image (no text, list or worksheet attached).
    static TDataRecord FromImage(const char* image);
};

// One field of one stored worksheet: 18 bytes in the file (number, field, cell image).
struct TWorksheetRec {
    static constexpr int ImageSize = 18;

    uint16_t Number = 0;
    int32_t Field = 0;
    TDataRecord Cell;

    QByteArray Image() const;
    static TWorksheetRec FromImage(const char* image);
};

// The records of all worksheets of one kind, in stored order (the order of the file
// image). They are held as runs of consecutive records of one worksheet, and each
// worksheet's runs are indexed by its number, so that reaching, replacing, deleting or
// counting one worksheet costs in proportion to that worksheet, not to the kind. A
// record's Number and Field change only through the list's own routines; its cell may
// be changed in place.
class TWorksheetList {
    struct TRun {
        int Number = 0;
        std::vector<TWorksheetRec> Records; // never empty
    };
    using TRuns = std::list<TRun>;

public:
    template <typename Rec, typename RunIt>
    class TIterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TWorksheetRec;
        using difference_type = std::ptrdiff_t;
        using pointer = Rec*;
        using reference = Rec&;

        TIterator() = default;
        TIterator(RunIt run, size_t index) : FRun(run), FIndex(index) {}
        reference operator*() const { return FRun->Records[FIndex]; }
        pointer operator->() const { return &FRun->Records[FIndex]; }
        TIterator& operator++()
        {
            if (++FIndex == FRun->Records.size()) {
                ++FRun;
                FIndex = 0;
            }
            return *this;
        }
        TIterator operator++(int)
        {
            TIterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(const TIterator& other) const { return FRun == other.FRun && FIndex == other.FIndex; }

    private:
        RunIt FRun{};
        size_t FIndex = 0;
    };
    using iterator = TIterator<TWorksheetRec, TRuns::iterator>;
    using const_iterator = TIterator<const TWorksheetRec, TRuns::const_iterator>;

    TWorksheetList() = default;
    TWorksheetList(std::initializer_list<TWorksheetRec> records);
    TWorksheetList(const TWorksheetList& other);
    TWorksheetList(TWorksheetList&& other) noexcept = default;
    TWorksheetList& operator=(const TWorksheetList& other);
    TWorksheetList& operator=(TWorksheetList&& other) noexcept = default;
    TWorksheetList& operator=(std::initializer_list<TWorksheetRec> records);

    size_t size() const { return FSize; }
    bool empty() const { return FSize == 0; }
    void clear();
    // Kept for callers that know the count in advance; runs need no reservation.
    void reserve(size_t) {}
    // Appends at the end of the stored order.
    void push_back(TWorksheetRec rec);
    iterator begin() { return iterator(FRuns.begin(), 0); }
    iterator end() { return iterator(FRuns.end(), 0); }
    const_iterator begin() const { return const_iterator(FRuns.cbegin(), 0); }
    const_iterator end() const { return const_iterator(FRuns.cend(), 0); }
    // The record at a position of the stored order (walks the runs).
    const TWorksheetRec& operator[](size_t index) const;
    TWorksheetRec& operator[](size_t index);

    // The highest worksheet number with records; 0 when none.
    int HighestNumber() const { return FByNumber.empty() ? 0 : int(FByNumber.size()) - 1; }
    // Calls fn(record) for every record of one worksheet, in stored order; fn must not
    // change the list.
    template <typename Fn>
    void ForEachOf(int number, Fn&& fn) const
    {
        if (number >= 0 && size_t(number) < FByNumber.size())
            for (const TRuns::iterator& run : FByNumber[size_t(number)])
                for (const TWorksheetRec& rec : run->Records)
                    fn(rec);
    }
    template <typename Fn>
    void ForEachOf(int number, Fn&& fn)
    {
        if (number >= 0 && size_t(number) < FByNumber.size())
            for (const TRuns::iterator& run : FByNumber[size_t(number)])
                for (TWorksheetRec& rec : run->Records)
                    fn(rec);
    }
    // The first record of the worksheet naming the field; nullptr when none.
    TWorksheetRec* Find(int number, int field);
    const TWorksheetRec* Find(int number, int field) const;
    // A new empty record of the field in front of the worksheet's first record; nullptr
    // when the worksheet has no records.
    TWorksheetRec* InsertFirst(int number, int field);
    // Where a worksheet that had no records is placed.
    enum class TNewPlace { End, Front };
    // The worksheet's records become these (all of that number), in the place of its
    // first record, or at newPlace when it had none; none removes the worksheet.
    void Replace(int number, std::vector<TWorksheetRec> records, TNewPlace newPlace = TNewPlace::End);
    // Removes the worksheet's records of the field; keepFirst keeps the first of them.
    void RemoveField(int number, int field, bool keepFirst);
    // Removes the worksheet; the later ones keep their numbers.
    void Remove(int number);
    // Removes the worksheet and numbers every later one a place lower.
    void Delete(int number);

private:
    std::vector<TRuns::iterator>* RunsOf(int number);
    void DropRun(int number, size_t position);
    void TrimIndex();

    TRuns FRuns;
    // Worksheet number -> its runs in stored order.
    std::vector<std::vector<TRuns::iterator>> FByNumber;
    size_t FSize = 0;
};

// The store: cell i holds field i + 1.
using TDataArray = std::array<TDataRecord, MaxFieldNumber>;
using PDataArray = TDataArray*;

// The one store of the run; nullptr before CreateFields and after DestroyFields.
PDataArray FieldsArray();
// The cell of a field; nullptr for an invalid number or when there is no store.
TDataRecord* FieldRecord(int field);

// Set when a value really changes; drives the save prompt on close and the autosave.
extern bool DataChanged;
// Interview choices kept outside the cells: the car-expense methods of D1 and the
// self-education categories of D4 (flag 5, category E, follows flag 1). FreeFields
// resets them.
extern std::array<bool, 4> CarExpenseMethodFlags;
extern std::array<bool, 5> SelfEducationCategoryFlags;

// Lifecycle ---------------------------------------------------------------------------

// Allocates the store, all cells empty; once at start-up.
void CreateFields();
// The defaults of a new return; leaves DataChanged set.
void InitFields();
// Empties every cell (forgetting the open worksheet's scratch fields first); with
// resetKinds every kind becomes dtNone as well.
void FreeFields(bool resetKinds);
void DestroyFields();

// Cells -------------------------------------------------------------------------------

bool ValidFieldTag(int field);
TDataType FieldType(int field);
// Frees a dtString text or dtList list and sets the kind; other payload bytes stay,
// so a number survives a change between the number kinds.
void InitField(int field, TDataType kind);
// Frees the payload, zeroes the cell and sets the kind and its copy.
void ReinitialiseField(int field, TDataType kind);
// InitField on a cell of any store of the same layout.
void InitDataRec(TDataRecord& cell, TDataType kind);
void ClearDataRecord(TDataRecord& cell);
void ClearField(int field);

// Numbers: an empty cell becomes dtCurrency; other non-number kinds are left alone.
void SetFieldVal(int field, double value);
void SetFieldNum(int field, int value);
// zeroSmallValues: a value v with 0 < v < 0.005 (EnteredZero among them) reads as 0.
double GetFieldVal(int field, bool zeroSmallValues = false);
// The value as GetFieldVal with zeroSmallValues reads it.
double WithoutEnteredZero(double value);
// Rounded to the nearest integer, halves to even.
int64_t GetFieldNum(int field);
// SetFieldVal and GetFieldVal on a cell of any store of the same layout.
void SetDataRecVal(TDataRecord& cell, double value);
double GetDataRecVal(const TDataRecord& cell, bool zeroSmallValues = false);

// Texts: fewer than 10 characters are kept as dtSmallStr, longer ones (cut at 255)
// as dtString; characters outside Latin-1 are stored as "?".
void SetFieldStr(int field, const QString& text);
// The placement step of SetFieldStr; false when the cell's kind takes no text.
bool SetDataRecStr(TDataRecord& cell, const QString& text);
QString GetFieldStr(int field);
QString GetDataRecStr(const TDataRecord& cell);
// Makes the cell a long text (dtString), keeping a short text it held; a long text is
// left as it is. The next SetFieldStr chooses the kind by length again.
void ForceStringType(int field);

// Lists: the cell takes ownership of the list and answers true; on a cell of another
// kind (or an invalid field) the list is not taken, stays the caller's and the answer
// is false. The list must not already belong to another cell.
bool SetFieldLst(int field, QStringList* list);
// SetFieldLst on a cell of any store of the same layout.
bool SetDataRecLst(TDataRecord& cell, QStringList* list);
// The list of a dtList or dtNone cell, still owned by the cell; nullptr when none.
QStringList* GetFieldLst(int field);
// The lines joined with line breaks, no break after the last.
QString GetFieldLstAsStr(int field);

// Check boxes. Checking one box of a radio pair unchecks its partner.
void SetFieldChecked(int field);
void SetFieldUnchecked(int field);
bool FieldChecked(int field);
bool FieldNotChecked(int field);

// Any cell as display text.
QString GetFieldAll(int field);
QString GetDataRecAll(const TDataRecord& cell);

// Tests -------------------------------------------------------------------------------

bool IsNULL(int field);
// The same test on a cell: a blank text, an amount under 0.001, an unticked box, an empty list.
bool IsNullRecord(const TDataRecord& cell);
bool IsNotNULL(int field);
// exactZero: the number is 0 within 1e-12; otherwise: the number is EnteredZero.
bool IsZero(int field, bool exactZero);
bool IsNotZero(int field, bool exactZero);
bool IsGreaterThanZero(int field);
bool IsLessThanZero(int field);
// Below 0 or EnteredZero (a stored plain 0 does not count).
bool IsLessEqualZero(int field);
bool FieldDataExists(const QList<int>& fields);

// Clearing with a question --------------------------------------------------------------

extern const QString DataExistsQuestion;

// Clears the fields when any holds data, after a Yes/No question when ask is set;
// false when the user kept the data.
bool ClearFields(const QList<int>& fields, bool ask, bool& asked, const QString& question);
bool ClearFields(const QList<int>& fields, bool ask);
bool ClearFieldsDetectDialog(const QList<int>& fields, bool ask);
// As ClearFields, except that field 2714 counts as data only with more than 5 lines
// and field 2682 only when it is not EnteredZero.
bool ClearSectionFieldsMessage(const QList<int>& fields, const QString& question, bool ask);
bool ClearSectionFields(const QList<int>& fields, bool ask);

// Conversion and shell helpers -----------------------------------------------------------
// (StrToFloatDef is the run-time routine of RunTime.h; DoShellExecute, MessageBeep and
// CopyFile live in ShellHelpers.h.)

// The number in front of the first "%" (or the whole text); the default on failure.
double PercStrToFloatDef(const QString& text, double defaultValue);
// Whole years completed on the date.
int CalcAge(TDateTime dateOfBirth, TDateTime date);
// Years plus the days since (or until, negative) this year's birthday over 365; a
// birthday of 29 February falls on 28 February in other years.
double CalcExactAge(TDateTime dateOfBirth, TDateTime date);
bool TaxPayerAgeFallsBetweenAges(double age, double lower, double upper);
// Empty, the blank date mask "  /  /    ", or no date under the fixed settings.
bool IsDateNull(const QString& text);
// Keeps "-", the digits and the decimal separator and reads the rest as an integer
// (EConvertError when that is no integer); empty gives 0.
int StrToNum(const QString& text);
// The whole part toward zero, plus one when the value has a fraction; byText: when
// its 15-digit decimal text holds a ".".
int64_t RoundUp(bool byText, double x);
// A downloaded decimal: exactly 0 gives EnteredZero.
double GetDouble(double value);
// EConvertError when the text is no number; EnteredZero gives 0.
double StringToDouble(const QString& text);
// Whether value is among values[0..highestIndex] (never past the end).
bool IntInArray(int value, std::span<const int> values, int highestIndex);
