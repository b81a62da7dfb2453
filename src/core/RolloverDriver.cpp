/*
 * Rolls a saved return over into a new one, and merges the fields of a second data store into the
 * open return. DoRollover loads the file into the fields, refuses it when its tax file number does
 * not match, closes gaps in the worksheet numbers and then runs the fixed sequence that rolls,
 * recomputes, clears and saves. MergeRolloverFields first decides which rental asset kinds need a
 * new number and then merges field by field according to type. Both work on the one open return,
 * whose worksheets are read and written through shared fields, so a worksheet that is opened has
 * to be freed before the next.
 */
#include "core/RolloverDriver.h"

#include "QarnFramework/Common/TFNValidation.h"
#include "core/CalcHooks.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/LogManager.h"
#include "core/MoneyMath.h"
#include "core/MessageDlg.h"
#include "core/ReturnFile.h"
#include "core/ReviewLabels.h"
#include "core/ReviewManager.h"
#include "core/RolloverGrid.h"
#include "core/RolloverRules.h"
#include "core/RolloverStore.h"
#include "core/SaveOpen.h"
#include "core/WorksheetKinds.h"
#include "core/WorksheetStore.h"

#include <QtCore/QStringList>

#include <exception>
#include <initializer_list>
#include <map>
#include <set>
#include <memory>
#include <utility>

bool SpousePrefilled = false;
QString RolloverFileName;
const QString RolloverNumberMismatchMessage =
    QStringLiteral("The tax file number in the file selected for rollover is not the tax file number of this "
                   "return. The file was not rolled over.");

namespace RolloverDriverUnit {

void ClearEach(std::initializer_list<int> fields)
{
    for (int field : fields)
        ClearField(field);
}

// Both ends are included; nothing is cleared when first is above last.
void ClearRange(int first, int last)
{
    for (int field = first; field <= last; ++field)
        ClearField(field);
}

QList<int> Range(int first, int last)
{
    QList<int> fields;
    for (int field = first; field <= last; ++field)
        fields.append(field);
    return fields;
}

void Recompute(int kind) { CalcHooks().ProcessWorksheet(kind); }

// The rolls walk a kind's worksheets from 1 to the number of its last record, opening
// each one: a file whose numbers skip (a record numbered 65535) would have every number
// in the gap made into a worksheet. Numbered 1, 2, ... in their order, the walk is
// bounded by the records the file holds and every worksheet is still rolled.
void CloseNumberGaps(int kind)
{
    TWorksheetList* list = WorksheetList(kind);
    if (!list || list->empty())
        return;
    // Sorted and without duplicates, so records that share a number will share the new one too.
    std::map<int, int> renumbered;
    for (const TWorksheetRec& rec : *list)
        renumbered.emplace(rec.Number, 0);
    const int highest = renumbered.rbegin()->first;
    // The walk from 1 to the highest number is then no longer than the count of distinct numbers,
    // and the list is left untouched.
    if (highest <= int(renumbered.size()))
        return;
    int next = 0;
    // Numbers 2, 5 and 65535 become 1, 2 and 3, in the same order.
    for (auto& [number, newNumber] : renumbered)
        // Records numbered 0 belong to no worksheet the rolls open; they stay so.
        newNumber = number == 0 ? 0 : ++next;
    // Built apart and moved in only when complete; the records keep their order in the list.
    TWorksheetList dense;
    for (const TWorksheetRec& rec : *list)
        dense.push_back(AssignWorksheetRec(rec, renumbered.at(rec.Number)));
    *list = std::move(dense);
}

void CloseNumberGapsOfEveryKind()
{
    // A worksheet kind is its field number less WorksheetBaseField, so walking the fields above
    // the base reaches the kinds.
    for (int field = WorksheetBaseField + 1; field <= MaxFieldNumber; ++field)
        if (FieldType(field) == dtWorksheet)
            CloseNumberGaps(field - WorksheetBaseField);
}

// A rental property's asset kind (field 744 of the open property) when it is one of the
// properties' own kinds, else 0.
int OwnAssetKind(double value)
{
    // The field holds a double, so it is rounded before it is compared. Callers take 0 as "no kind
    // to reserve or move".
    const auto kind = int(MoneyMath::Round(value));
    return kind >= FirstRentalDepreciationWorksheetKind && kind <= LastRentalDepreciationWorksheetKind ? kind : 0;
}

constexpr int AssetKindField = 744;

} // namespace RolloverDriverUnit

bool DoRollover(const QString& copyPath, const QString& targetName)
{
    // Read before the load, which puts the file's own values into the fields.
    SpousePrefilled = FieldChecked(2998);
    RolloverFileName = copyPath;
    // True from ProcessRollover means refused or failed, the reverse of what this function
    // returns.
    if (ProcessRollover(RolloverFileName))
        return false;
    // Has to come before SaveRollover, whose rolls walk the worksheets by number.
    RolloverDriverUnit::CloseNumberGapsOfEveryKind();
    // Without a target name the result is saved under the path that was loaded.
    if (!targetName.isEmpty())
        RolloverFileName = targetName;
    SaveRollover(RolloverFileName);
    return true;
}

bool ProcessRollover(const QString& path)
{
    // The mode is on for the load only. It is put back on the normal path and on an exception
    // alike, so a failed load cannot leave the program in rollover mode.
    const bool oldMode = RolloverMode;
    RolloverMode = true;
    int result;
    try {
        result = LoadRolloverData(path);
    } catch (...) {
        RolloverMode = oldMode;
        throw;
    }
    RolloverMode = oldMode;
    if (TQarnFile::LoadingErrorMessages(result))
        return true;
    // The rolled return is saved under the number inside it: a file unlocked by one
    // number that holds another would move this year's return to that number.
    if (TFNKeyDigits(GetFieldStr(TaxFileNumberField)) != KeyTFN) {
        WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::ROLLOVER,
                 QStringLiteral("Rollover refused: the tax file number inside the selected file is not the one "
                                "that opened it."));
        qarnMessageDlg(RolloverNumberMismatchMessage, mtError, mbOK, 0, QarnCaption);
        return true;
    }
    return false;
}

// The order of the steps matters: fields are often cleared after the recomputation that may write
// them, and some are used by more than one step. Saving comes last.
int SaveRollover(const QString& targetName)
{
    using namespace RolloverDriverUnit;
    // 1. Carried-forward amounts.
    RolloverCarriedForwardAmounts();
    // 2. Managed funds of last year.
    if (WorksheetExist(1486))
        ClearField(2237);
    TReviewManager::RemoveReviewLabelVisible(QStringLiteral("TQManagedFunds02"));
    TReviewManager::RemoveReviewLabelVisible(QStringLiteral("TfmEditCCB"));
    // 3. to 6. Single fields and grids.
    RolloverFieldPass(RolloverGrid);
    RolloverBankDetails();
    RolloverSpouse(SpousePrefilled);
    RolloverFields1083();
    // 7. Income streams, low-value pool, deferred losses.
    RolloverWorksheet(1675);
    RolloverWorksheet(1680);
    ClearField(753);
    RolloverWorksheet(LowValuePoolWorksheetKind);
    RolloverWorksheet(6);
    // 8. Depreciating assets.
    RolloverDepreciation(10);
    Recompute(10);
    // Copied after kind 10 is recomputed and before kind 12 is rolled, so it is the figure as kind
    // 10 left it.
    SetFieldVal(591, GetFieldVal(WorkDeclineInValueField));
    // Cleared once more so that the roll of kind 12 starts with this field empty, as the low-value
    // pool did above.
    ClearField(753);
    RolloverDepreciation(12);
    Recompute(12);
    ClearRange(195, 199);
    // 9. Rental properties with their assets.
    RentalKindList().clear();
    RolloverRental(RentalPropertyWorksheetKind);
    UpdateRentalDepreciation();
    Recompute(RentalPropertyWorksheetKind);
    // Comes after the properties and their assets have been rolled and recomputed, when it is
    // settled which kinds the properties refer to.
    ClearUnreferencedLegacyRentalKinds();
    // 10.
    ClearRange(WorksheetBaseField + 451, WorksheetBaseField + 462);
    ClearField(DetailedCgtCalculationListField);
    Recompute(1906);
    // Cleared after kind 1906 is recomputed, so nothing that recomputation writes here stays; 2658
    // follows 1907 in the same way.
    ClearField(2657);
    Recompute(1907);
    ClearField(2658);
    ClearField(1550);
    // Goes through the helper and not straight to the store, so the class also leaves field 3033.
    RemoveReviewLabelVisible(QStringLiteral("TQManagedFunds01"));
    if (WorksheetExist(1710))
        ClearField(2461);
    // 11. Small business pool and family details.
    RolloverWorksheet(17);
    ClearField(769);
    RolloverWorksheet(19);
    ClearEach({771, 772});
    RolloverWorksheet(22);
    ClearField(2084);
    ClearRange(774, 778);
    // 12.
    SetFieldVal(514, -1);
    // The totals are calculated with field 514 already at -1. The fields below are cleared
    // afterwards, since the calculation could fill them again.
    CalcHooks().CalcTotals();
    ClearEach({764, 1200, LossesCalculationGrid::Field});
    // 13. Pools.
    for (int kind : {16, 602, 605}) {
        RolloverWorksheet(kind);
        Recompute(kind);
    }
    // 14.
    if (WorksheetExist(1985))
        ClearField(2736);
    ClearEach({2435, 2433});
    // Each pair is a worksheet kind and a field 751 above it, as 1870 and 2621; the field is
    // cleared only if worksheets of that kind exist.
    for (const auto& [kind, field] : {std::pair{1870, 2621}, {2017, 2768}, {1869, 2620}, {2224, 2975}, {2023, 2774}})
        if (WorksheetExist(kind))
            ClearField(field);
    // 15. to 17. Groups a recomputation may have refilled: cleared after asking.
    QList<int> group = Range(2776, 2788) + Range(2790, 2795);
    group += QList<int>{2838};
    group += Range(2796, 2814);
    group += QList<int>{2817, 2824, 2818, 2822, 2823, 2819, 2820, 2821, 421, 1569};
    // The ranges leave out 2829 here and 2789 above, so they cannot simply be joined.
    group += Range(2825, 2828) + Range(2830, 2833);
    group += QList<int>{2870, 2840, 2843};
    // Fields 2815 and 2816 are not in the group, because clearing them depends on worksheets of
    // kinds 2064 and 2065.
    ClearFieldsDetectDialog(group, true);
    if (WorksheetExist(2064))
        ClearField(2815);
    if (WorksheetExist(2065))
        ClearField(2816);
    ClearFieldsDetectDialog({2878, 2880}, true);
    ClearFieldsDetectDialog({126, 2680, 2681, 2682, 2685}, true);
    // 18.
    SaveData(targetName, true, true);
    return 0;
}

// The merge ---------------------------------------------------------------------------------

TRentalKindMoves RentalAssetKindMoves(TDataArray& store)
{
    namespace U = RolloverDriverUnit;
    // Maps a kind of this year to the free kind its assets move to. A kind that is not in the map
    // keeps its number.
    TRentalKindMoves moves;
    const std::shared_ptr<TWorksheetList> properties = WorksheetListRollover(RentalPropertyWorksheetKind, store);
    if (!properties)
        return moves;
    // The kinds of the rolled return: those holding assets and those its properties name.
    std::set<int> taken;
    for (int kind = FirstRentalDepreciationWorksheetKind; kind <= LastRentalDepreciationWorksheetKind; ++kind) {
        if (WorksheetExist(kind))
            taken.insert(kind);
    }
    // Field 744 can be read only while its property is open, so each property is opened, read and
    // freed in turn.
    for (int number = 1; number <= WorkSheetRecCount(RentalPropertyWorksheetKind); ++number) {
        CreateWorksheet(RentalPropertyWorksheetKind, number);
        const int kind = U::OwnAssetKind(GetFieldVal(U::AssetKindField));
        FreeWorksheet(RentalPropertyWorksheetKind, number);
        if (kind)
            taken.insert(kind);
    }
    // This year's kinds, which stay this year's unless the rolled return has them.
    std::set<int> own;
    for (int kind = FirstRentalDepreciationWorksheetKind; kind <= LastRentalDepreciationWorksheetKind; ++kind) {
        if (WorkSheetRecCountRollover(kind, store) > 0)
            own.insert(kind);
    }
    // A kind named by a property counts even if it holds no assets yet; otherwise it could be
    // given away as free.
    for (int number = 1; number <= WorkSheetRecCountRollover(RentalPropertyWorksheetKind, store); ++number) {
        FillWorksheetRollover(properties, number, store);
        const int kind = U::OwnAssetKind(GetFieldValRollover(U::AssetKindField, store, false));
        FreeWorksheetRollover(RentalPropertyWorksheetKind, number, store);
        if (kind)
            own.insert(kind);
    }
    int free = FirstRentalDepreciationWorksheetKind;
    for (int kind : own) {
        if (!taken.count(kind))
            continue;
        // Kinds of either return are passed over. If the rolled return has the first two kinds and
        // this year has the first and third, the first moves to the fourth and the third stays.
        while (free <= LastRentalDepreciationWorksheetKind && (taken.count(free) || own.count(free)))
            ++free;
        // Every kind is taken: the property keeps the one it had.
        if (free > LastRentalDepreciationWorksheetKind)
            break;
        moves[kind] = free;
        // Marked as taken so that the next clash does not get the same kind.
        taken.insert(free);
    }
    return moves;
}

bool MergeTagData(int field, TDataArray& store, const TRentalKindMoves& moves)
{
    const TDataType kind = FieldTypeRollover(field, store);
    // A field that has no type in the open return takes the store's type first, so that there is a
    // cell to merge into.
    if (FieldType(field) == dtNone)
        InitField(field, kind);
    switch (kind) {
    case dtNumeric:
    case dtCurrency:
    case dtCurrencyCnt:
    case dtString:
    case dtSmallStr: return MergeField(field, store);
    case dtCheckBox: return MergeCheckbox(field, store);
    case dtList: return MergeList(field, store);
    case dtWorksheet: return MergeWorksheet(field, store, moves);
    case dtNone: break;
    }
    return false;
}

// The store's value replaces the one in the open return, unlike lists and worksheets, which are
// added to what is there.
bool MergeField(int field, const TDataArray& store)
{
    TDataRecord* cell = FieldRecord(field);
    if (!cell)
        return false;
    const TDataRecord& held = store[size_t(field - 1)];
    // The cell becomes a small string, with empty text, so that the small-string case below can
    // fill it.
    if (cell->DataType == dtString && held.DataType == dtSmallStr) {
        InitField(field, dtSmallStr);
        cell->SetSTxt(QByteArray());
    }
    switch (held.DataType) {
    case dtNumeric:
    case dtCurrency:
    case dtCurrencyCnt:
        SetFieldVal(field, held.Value());
        return true;
    case dtString:
        SetFieldStr(field, GetDataRecStr(held));
        return true;
    case dtSmallStr:
        if (cell->DataType == dtSmallStr) {
            // The text is written straight into the cell, so a change has to be noted here.
            if (cell->STxt() != held.STxt())
                DataChanged = true;
            cell->SetSTxt(held.STxt());
        }
        return false;
    default: return false;
    }
}

bool MergeCheckbox(int field, const TDataArray& store)
{
    if (FieldCheckedRollover(field, store))
        SetFieldChecked(field);
    else
        SetFieldUnchecked(field);
    return true;
}

bool MergeList(int field, const TDataArray& store)
{
    // Fields are numbered from 1 and the store from 0.
    const TDataRecord& held = store[size_t(field - 1)];
    const QStringList* own = GetFieldLst(field);
    // The return's own lines come first, then the store's, with duplicates kept: A, B merged with
    // B gives A, B, B.
    auto merged = std::make_unique<QStringList>(own ? *own : QStringList());
    if (held.List)
        *merged += *held.List;
    // On success the field owns the list, so it must be released here; otherwise the pointer still
    // deletes it.
    if (SetFieldLst(field, merged.get()))
        merged.release();
    return true;
}

bool MergeWorksheet(int field, TDataArray& store, const TRentalKindMoves& moves)
{
    namespace U = RolloverDriverUnit;
    const int kind = field - WorksheetBaseField;
    const std::shared_ptr<TWorksheetList> held = WorksheetListRollover(kind, store);
    if (!held)
        return false;
    // This year's assets of a kind the rolled return has go to their property's new kind.
    const auto moved = moves.find(kind);
    const int target = moved != moves.end() ? moved->second : kind;
    const int count = WorkSheetRecCountRollover(kind, store);
    try {
        for (int m = 1; m <= count; ++m) {
            FillWorksheetRollover(held, m, store);
            // Each worksheet goes after the last one of the target kind: with three there, the
            // first becomes number 4 and the next 5.
            const int number = WorkSheetRecCount(target) + 1;
            CreateWorksheet(target, number);
            // Both worksheets are open at this point, and the cells are copied from the store's
            // open one to the return's.
            ForEachScratchField([&store](int scratch) {
                *FieldRecord(scratch) = CopyDataRecord(store[size_t(scratch - 1)]);
            });
            // A property whose assets move must name their new kind. This is done while the
            // worksheet is still open, so that freeing it keeps the change.
            if (kind == RentalPropertyWorksheetKind) {
                const auto property = moves.find(U::OwnAssetKind(GetFieldVal(U::AssetKindField)));
                if (property != moves.end())
                    SetFieldVal(U::AssetKindField, property->second);
            }
            FreeWorksheet(target, number);
            FreeWorksheetRollover(kind, m, store);
        }
    } catch (const std::exception& error) {
        // The failure may have come with worksheets still open. The cells and field maps are reset
        // and no worksheet is marked open, so later work does not go on with a half-filled one.
        ClearScratchCells(store);
        InitFieldMaps();
        OpenWorksheetKind = 0;
        OpenWorksheetNo = 0;
        WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::ROLLOVER,
                 QStringLiteral("Merging the worksheets of kind %1 failed: %2").arg(kind).arg(QString::fromUtf8(error.what())));
        return false;
    }
    return true;
}

bool MergeRolloverFields(TDataArray& store)
{
    // Worked out before anything is merged: merged worksheets would make this year's kinds look
    // taken by the rolled return. Assets and properties also need the same map, whichever is
    // merged first.
    const TRentalKindMoves moves = RentalAssetKindMoves(store);
    bool merged = false;
    for (int field = 2; field <= MaxFieldNumber; ++field) {
        QString text;
        GetFieldAllRollover(text, field, store);
        // An empty field of the store does not wipe out the return's value. Worksheets are judged
        // by type, not by text. Field 1 is outside the loop.
        if (text.isEmpty() && FieldTypeRollover(field, store) != dtWorksheet)
            continue;
        // The walk goes on after a field that reports false; one field that reports true is enough
        // for the result.
        if (MergeTagData(field, store, moves))
            merged = true;
    }
    return merged;
}
