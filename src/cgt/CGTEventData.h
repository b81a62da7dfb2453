// Where each kind of CGT event keeps its data, and the clearing of that data when the
// kind is taken off the event selection; the earnout part of the CGT schedule that
// goes with the active assets.
#pragma once

#include <QtCore/QList>

// The fields tested for the kind's data (the worksheet lists of its section); none for
// an ordinal outside the selectable kinds.
QList<int> CGTEventDataFields(int kind);
bool CGTEventHoldsData(int kind);
// Clears the kind's data fields without asking; the combined copies of other assets and
// FMIS interests are removed first, and trust distributions also clear their total in
// the CGT schedule record.
void ClearEventdata(int kind);
// The earnout grid (2873) and the earnout part of the CGT schedule (worksheet 469 record
// 1 fields 1180-1187, worksheet 2224 record 1 fields 1101-1108), cleared without asking.
void ClearEarnoutSchedule();
