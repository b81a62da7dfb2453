// Rollover from last year's return: DoRollover loads last year's file (a copy the
// caller made in its private work folder), rolls it into this year's return by the
// rules of RolloverRules.h and RolloverGrid.h and saves it under this year's name;
// the merge then puts back what the user had already entered this year, kept
// meanwhile in the holding store (RolloverStore.h).
//
// The rollover screen drives it, in this order:
//   1. save this year's return; copy last year's file into LodgmentWorkDir();
//   2. check the copy loads (LoadRolloverData in rollover mode), reload this year's;
//   3. CreateFieldsRollover + CopyFieldsArray ("Error merging data" when false);
//   4. DoRollover(copy, this year's file name), which leaves last year's page current;
//      the position goes to page 13;
//   5. MergeRolloverFields(store); when it merged something, reload the review
//      labels and lookups from ReviewLabelsField and ReviewLookupsField and save again;
//   6. DestroyTemoraryFieldsArray on every path; reload, InitFields, the position to
//      page 14 and save again; delete the copy and its ".BAK".
// Nothing here deletes a file or changes a process-wide format setting.
#pragma once

#include "core/FieldStore.h"

#include <QtCore/QString>

#include <map>

// Field 2998 of this year's return when DoRollover started: the spouse came from pre-fill.
extern bool SpousePrefilled;
// First the copy's path, then the name the rolled return is saved under.
extern QString RolloverFileName;
// Shown when last year's file holds another tax file number than the one that opened it.
extern const QString RolloverNumberMismatchMessage;

// Loads last year's return from the copy and, when that worked, rolls it and saves it
// under targetName (the copy's name when empty). False when the load failed: its
// message has been shown and the field store holds whatever the failed load left.
// A failed save raises as SaveData does.
bool DoRollover(const QString& copyPath, const QString& targetName);
// Loads the file in rollover mode; true when loading failed (the message is shown),
// also when the tax file number inside it is not the one that opened it.
bool ProcessRollover(const QString& path);
// Rolls the loaded return (18 steps) and saves it to the name; 0.
int SaveRollover(const QString& targetName);

// This year's rental properties whose asset kind (field 744) the rolled return already
// uses, by that kind, with the free kind each moves to: appended after last year's,
// their assets would join last year's property's.
using TRentalKindMoves = std::map<int, int>;
TRentalKindMoves RentalAssetKindMoves(TDataArray& store);

// Puts this year's entry of one field back on top; dispatches by the holding kind.
bool MergeTagData(int field, TDataArray& store, const TRentalKindMoves& moves = {});
bool MergeField(int field, const TDataArray& store);
bool MergeCheckbox(int field, const TDataArray& store);
bool MergeList(int field, const TDataArray& store);
// This year's worksheets of the kind appended after the rolled ones; the assets of a
// moved kind go to its new kind, and a property moved points at it.
bool MergeWorksheet(int field, TDataArray& store, const TRentalKindMoves& moves = {});
// MergeTagData for every field 2..3045 that shows something in the holding store or
// holds a worksheet list (field 1, the tax file number, never); true when any merged.
bool MergeRolloverFields(TDataArray& store);
