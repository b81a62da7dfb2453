/*
 * Maps a kind of CGT event to its data field numbers and uses that one map both to test whether
 * the kind holds data and to clear it. Figures kept in worksheet records are cleared by opening
 * the record, emptying a run of its fields and storing it again. The earnout routine does this for
 * two records, one after the other, besides emptying its own grid field.
 */
#include "cgt/CGTEventData.h"

#include "cgt/CGT_Common.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"

namespace CGTEventDataUnit {

constexpr int EarnoutKind = 469;
constexpr int ScheduleKind = 2224;
constexpr int ScheduleTrustGainsField = 717;

// Clears fields first..last of record 1 of a worksheet kind, then stores it back.
void ClearRecordFields(int kind, int first, int last)
{
    // The record has to be open while ClearField runs, and freeing it comes last, after the whole
    // inclusive range is empty.
    CreateWorksheet(kind, 1);
    for (int field = first; field <= last; ++field)
        ClearField(field);
    FreeWorksheet(kind, 1);
}

} // namespace CGTEventDataUnit

// A kind added here is tested by CGTEventHoldsData and cleared by ClearEventdata without further
// code; one left to the default counts as holding no data.
QList<int> CGTEventDataFields(int kind)
{
    switch (kind) {
    case ceUnappliedLosses:
        return {920, 921};
    case ceSimpleWSShares:
        return {2657};
    case ceSimpleWSOtherAssetsOrEvents:
        return {2658};
    case ceShares:
        return {1202};
    case ceTrustDistOrManagedFundss:
        return {1215};
    case ceEffectingTrusts:
        return {1203};
    case ceRealEstate:
        return {1205};
    case ceDepreciatingAssets:
        return {1209};
    case cePersonalUseOrCollectables:
        return {1206};
    case ceFMIS:
        return {2621};
    case ceOtherAssets:
        return {2620};
    case ceCreationOfRights:
        return {1208};
    case ceOtherReceipts:
        return {1213};
    case ceManualCalculations:
        return {1201};
    default:
        return {};
    }
}

bool CGTEventHoldsData(int kind)
{
    const QList<int> fields = CGTEventDataFields(kind);
    return !fields.isEmpty() && FieldDataExists(fields);
}

void ClearEventdata(int kind)
{
    using namespace CGTEventDataUnit;
    if (kind == ceFMIS)
        DeleteFMISOtherAsset(FMISInterestsKind);
    else if (kind == ceOtherAssets)
        DeleteFMISOtherAsset(OtherAssetsKind);
    for (int field : CGTEventDataFields(kind))
        ClearField(field);
    if (kind == ceTrustDistOrManagedFundss)
        ClearRecordFields(ScheduleKind, ScheduleTrustGainsField, ScheduleTrustGainsField);
}

void ClearEarnoutSchedule()
{
    using namespace CGTEventDataUnit;
    ClearField(EarnoutGrid::Field);
    ClearRecordFields(EarnoutKind, 1180, 1187);
    ClearRecordFields(ScheduleKind, 1101, 1108);
}
