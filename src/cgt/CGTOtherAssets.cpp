// The combined other-assets worksheet (kind 456), which the rest of the module reads in
// place of the other-assets (1869) and FMIS-interest (1870) worksheets, and the test
// whether the return holds an active asset.
#include "cgt/CGT_Common.h"

#include "calc/CalcFieldQueries.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "core/WorksheetStore.h"

#include <algorithm>
#include <vector>

namespace CGTOtherAssetsUnit {

constexpr int ManualCalculationsField = 1201;
constexpr int ManualCalculationsCellsPerRow = 23;
constexpr int ManualAssetTypeCell = 2;
constexpr int AssetTypeField = 714;

const QStringList ActiveAssetCodes = {
    QStringLiteral("UA"), QStringLiteral("SA"), QStringLiteral("RA"),
    QStringLiteral("G"),  QStringLiteral("OA"), QStringLiteral("FA"),
};

// Personal use assets, depreciating assets, other receipts and the simple worksheets
// are never active.
constexpr int ActiveAssetKinds[] = {451, 452, 454, FMISInterestsKind, OtherAssetsKind, 457};

TWorksheetList& CombinedList()
{
    if (!WorksheetList(CombinedOtherAssetsKind))
        CorrectInitField(WorksheetBaseField + CombinedOtherAssetsKind, dtWorksheet);
    return *WorksheetList(CombinedOtherAssetsKind);
}

} // namespace CGTOtherAssetsUnit

void CombineFMISOtherAsset(int kind, int number)
{
    CreateWorksheet(kind, number);
    int copyNumber = 0;
    if (IsNULL(CombinedCopyNumberField)) {
        copyNumber = WorkSheetRecCount(CombinedOtherAssetsKind) + 1;
        SetFieldVal(CombinedCopyNumberField, copyNumber);
    } else {
        copyNumber = int(GetFieldNum(CombinedCopyNumberField));
    }
    std::vector<TWorksheetRec> snapshot;
    ForEachScratchField([&](int field) {
        if (GetFieldAll(field).isEmpty())
            return;
        TWorksheetRec rec;
        rec.Number = uint16_t(copyNumber);
        rec.Field = field;
        rec.Cell = *FieldRecord(field);
        snapshot.push_back(AssignWorksheetRec(rec, copyNumber));
    });
    FreeWorksheet(kind, number);

    // The new copy stands where the old one stood, or at the front.
    CGTOtherAssetsUnit::CombinedList().Replace(copyNumber, std::move(snapshot), TWorksheetList::TNewPlace::Front);
}

void DeleteFMISOtherAsset(int kind)
{
    const int count = WorkSheetRecCount(kind);
    for (int number = 1; number <= count; ++number) {
        // Reads the stored record without opening it, so an open worksheet is kept.
        const TDataRecord* cell = CalcFieldQueries::WorksheetCell(kind, number, CombinedCopyNumberField);
        if (const int64_t copyNumber = MoneyMath::Round(CalcFieldQueries::CellValue(cell)); copyNumber > 0)
            DeleteFMISOtherAssetItem(int(copyNumber));
    }
}

void DeleteFMISOtherAssetItem(int copyNumber)
{
    // The other copies keep their numbers, so the combined worksheet may have gaps.
    if (TWorksheetList* combined = WorksheetList(CombinedOtherAssetsKind))
        combined->Remove(copyNumber);
}

bool CheckCGTHasActiveAsset()
{
    using namespace CGTOtherAssetsUnit;
    if (const QStringList* manual = GetFieldLst(ManualCalculationsField)) {
        for (qsizetype i = ManualAssetTypeCell; i < manual->size() - 1; i += ManualCalculationsCellsPerRow)
            if (ActiveAssetCodes.contains(manual->at(i)))
                return true;
    }
    for (int kind : ActiveAssetKinds) {
        const int count = WorkSheetRecCount(kind);
        for (int number = 1; number <= count; ++number) {
            const TDataRecord* type = CalcFieldQueries::WorksheetCell(kind, number, AssetTypeField);
            if (type && ActiveAssetCodes.contains(GetDataRecStr(*type)))
                return true;
        }
    }
    return false;
}
