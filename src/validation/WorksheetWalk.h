// Walking the stored records of one worksheet kind for a validation pass. Numbers run
// from 1 to the highest stored number whatever order the records are kept in; a number
// with no stored values (a gap) is no record and is skipped.
#pragma once

#include "core/FieldStore.h"
#include "core/WorksheetStore.h"

#include <QtCore/QString>

#include <array>
#include <bitset>
#include <functional>
#include <unordered_map>

// Whether record number of the kind holds stored values.
bool WorksheetRecordStored(int kind, int number);

// Loads each record into the scratch fields (nothing is stored back), then calls fn.
void ReadEachWorksheetRecord(int kind, const std::function<void(int number)>& fn);

// One stored record read where it lies, as the scratch fields would hold it opened
// (a field the record stores twice reads as its later record; fields outside the scratch
// ranges read from the store). What the rules read of a field is read once and kept, so
// that every rule can run over the record without opening it.
class TRecordCells {
public:
    const TDataRecord& Cell(int field) const;
    // GetFieldStr, GetFieldAll, GetFieldVal and IsNULL of the opened record; the texts
    // stay until the next record is read.
    const QString& Str(int field) const;
    const QString& Display(int field) const;
    double Val(int field, bool zeroSmallValues = false) const;
    bool Null(int field) const;
    // V23Fail and V40Fail of the field's display text; a whole-dollar amount, which shows
    // as digits alone, is answered without being formatted.
    bool DisplayNotDigits(int field) const;
    bool DisplayNotInteger(int field) const;

    // The record (kind's list, number) replaces the one read before; false when the
    // number has no stored records.
    bool Read(const TWorksheetList& list, int number);

private:
    static constexpr int FirstCount = ScratchFirstRange[1] - ScratchFirstRange[0] + 1;
    static constexpr int Count = FirstCount + ScratchSecondRange[1] - ScratchSecondRange[0] + 1;
    // The slot of a scratch field; -1 for any other.
    static int Slot(int field);

    // One kind of text of the record's fields, each read when first asked for; fields
    // outside the scratch ranges as read from the store.
    struct TKeptTexts {
        std::array<QString, Count> Texts;
        std::bitset<Count> Have;
        std::unordered_map<int, QString> Other;
        void Clear();
    };
    template <typename ReadCell>
    const QString& Kept(TKeptTexts& kept, int field, QString (*readStore)(int), ReadCell readCell) const;

    std::array<const TDataRecord*, Count> FCells{};
    mutable TKeptTexts FStr;
    mutable TKeptTexts FDisplay;
};

// Reads each record in place (the scratch fields are left alone), then calls fn.
void ReadEachWorksheetRecordInPlace(int kind, const std::function<void(const TRecordCells&)>& fn);

// Opens each record, calls fn, and stores it back as every close does (an untitled
// record gets its default title); gaps are never opened, so no record is created.
void OpenEachWorksheetRecord(int kind, const std::function<void(int number)>& fn);

// The open record's title field 710 is emptied in the scratch fields when it holds the
// default title an untitled record is stored with ("Worksheet No " and its number); the
// record keeps its text.
void IgnoreDefaultTitle();
