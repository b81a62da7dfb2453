// Walking the stored records of one worksheet kind for a validation pass. Numbers run
// from 1 to the highest stored number whatever order the records are kept in; a number
// with no stored values (a gap) is no record and is skipped.
#pragma once

#include <functional>

// Whether record number of the kind holds stored values.
bool WorksheetRecordStored(int kind, int number);

// Loads each record into the scratch fields (nothing is stored back), then calls fn.
void ReadEachWorksheetRecord(int kind, const std::function<void(int number)>& fn);

// Opens each record, calls fn, and stores it back as every close does (an untitled
// record gets its default title); gaps are never opened, so no record is created.
void OpenEachWorksheetRecord(int kind, const std::function<void(int number)>& fn);

// The open record's title field 710 is emptied in the scratch fields when it holds the
// default title an untitled record is stored with ("Worksheet No " and its number); the
// record keeps its text.
void IgnoreDefaultTitle();
