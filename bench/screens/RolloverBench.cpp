// Rolling last year's return over into a small return of this year, when last year's
// return has every field set and 200 worksheet records, next to one save and one open
// of the rolled-over return (the floor: a rollover saves and opens the return twice).
#include "../../tests/support/ReturnFiles.h"
#include "core/FieldStore.h"
#include "core/ReturnFile.h"
#include "core/SaveOpen.h"
#include "core/WorksheetStore.h"
#include "screens/income/RolloverFiles.h"

#include <QtCore/QTemporaryDir>
#include <benchmark/benchmark.h>

namespace RolloverBenchUnit {

const QString Tfn = QStringLiteral("123456782");
constexpr int AssetKind = 10;
constexpr int Assets = 20;
constexpr int FieldsPerAsset = 10;
// The list field of worksheet kind K is 751 + K.
constexpr int AssetListField = 751 + AssetKind;

bool InWorksheetArea(int field)
{
    // The open worksheet's scratch fields and the list field of the kind used below.
    return (field >= 710 && field <= 750) || field == AssetListField;
}

// Every field set, and 20 assets of ten fields each.
void FillLastYear()
{
    FreeFields(true);
    for (int field = 2; field <= MaxFieldNumber; ++field) {
        if (InWorksheetArea(field))
            continue;
        switch (field % 4) {
        case 0: SetFieldVal(field, field * 1.25); break;
        case 1: SetFieldStr(field, QStringLiteral("Text of field %1").arg(field)); break;
        case 2: SetFieldChecked(field); break;
        default: SetFieldLst(field, new QStringList{QStringLiteral("line one"), QStringLiteral("line two")}); break;
        }
    }
    SetFieldStr(1, Tfn);
    for (int asset = 1; asset <= Assets; ++asset) {
        CreateWorksheet(AssetKind, asset);
        SetFieldStr(710, QStringLiteral("Asset %1").arg(asset));
        for (int field = 711; field < 711 + FieldsPerAsset - 1; ++field)
            SetFieldVal(field, asset * 100 + field);
        FreeWorksheet(AssetKind, asset);
    }
}

void WriteThisYear(const QString& path)
{
    FreeFields(true);
    SetFieldStr(1, Tfn);
    SetFieldStr(16, QStringLiteral("typed this year"));
    KeyTFN = Tfn;
    TypedTFN = Tfn;
    CurrentFileName = path;
    ReturnLoaded = true;
    SaveData(path, false, true);
}

struct TFiles {
    QTemporaryDir folder;
    QString last;
    QString current;
    TFiles()
    {
        last = folder.filePath(QStringLiteral("LAST.TAX"));
        current = folder.filePath(QStringLiteral("THIS.TAX"));
        FillLastYear();
        qarn::test::WriteReturnOfYear(last, Tfn, Rollover::LastYear);
    }
};

TFiles& Files()
{
    static TFiles files;
    return files;
}

void BM_RolloverLargeReturn(benchmark::State& state)
{
    TFiles& files = Files();
    for (auto _ : state) {
        state.PauseTiming();
        WriteThisYear(files.current);
        state.ResumeTiming();
        if (Rollover::RunRollover(files.last) != Rollover::DonePage) {
            state.SkipWithError("the rollover failed");
            break;
        }
    }
}
BENCHMARK(BM_RolloverLargeReturn)->Unit(benchmark::kMillisecond);

// The rolled-over return, as the rollover leaves it.
void RolledOver()
{
    TFiles& files = Files();
    WriteThisYear(files.current);
    Rollover::RunRollover(files.last);
}

void BM_SaveRolledOverReturn(benchmark::State& state)
{
    RolledOver();
    for (auto _ : state)
        SaveData(Files().current, false, true);
}
BENCHMARK(BM_SaveRolledOverReturn)->Unit(benchmark::kMillisecond);

void BM_OpenRolledOverReturn(benchmark::State& state)
{
    RolledOver();
    for (auto _ : state) {
        if (LoadData(Files().current, false) != LoadResultOK) {
            state.SkipWithError("the return did not open");
            break;
        }
    }
}
BENCHMARK(BM_OpenRolledOverReturn)->Unit(benchmark::kMillisecond);

} // namespace RolloverBenchUnit
