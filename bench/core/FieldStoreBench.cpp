// The field store and the worksheet store as the calculations use them: whole passes
// over the fields, texts of both sizes, and worksheets opened and stored in turn.
#include "core/FieldKindReport.h"
#include "core/FieldStore.h"
#include "core/WorksheetCollections.h"
#include "core/WorksheetStore.h"

#include <QtCore/QString>
#include <benchmark/benchmark.h>

#include <vector>

namespace FieldStoreBenchUnit {

void FreshStore()
{
    CreateFields();
    FreeFields(true);
}

// A kind with the given number of worksheets of 20 amounts and a title each.
void FillWorksheets(int kind, int count)
{
    for (int number = 1; number <= count; ++number) {
        CreateWorksheet(kind, number);
        SetFieldStr(WorksheetTitleField, QStringLiteral("Rental property %1").arg(number));
        for (int field = 711; field < 731; ++field)
            SetFieldVal(field, number * 100.0 + field);
        FreeWorksheet(kind, number);
    }
}

// Every field that may hold an amount (the boxes, lists and worksheet lists the catalogue
// fixes refuse one, and a refused write is an error path, not the store's speed).
std::vector<int> AmountFields()
{
    std::vector<int> fields;
    for (int field = 1; field <= MaxFieldNumber; ++field)
        if (CatalogueFieldKind(field) == dtNone)
            fields.push_back(field);
    return fields;
}

void BM_NumbersOverEveryField(benchmark::State& state)
{
    FreshStore();
    const std::vector<int> fields = AmountFields();
    double sum = 0;
    for (auto _ : state) {
        for (int field : fields)
            SetFieldVal(field, field * 1.25);
        for (int field : fields)
            sum += GetFieldVal(field, true);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * qint64(fields.size()) * 2);
}
BENCHMARK(BM_NumbersOverEveryField);

void BM_TextsShortAndLong(benchmark::State& state)
{
    FreshStore();
    const QString shortText = QStringLiteral("Smith");
    const QString longText = QStringLiteral("14 Long Street, Brisbane QLD 4000");
    std::vector<int> fields = AmountFields();
    fields.resize(1000);
    for (auto _ : state) {
        for (int field : fields) {
            SetFieldStr(field, (field & 1) ? shortText : longText);
            benchmark::DoNotOptimize(GetFieldStr(field));
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_TextsShortAndLong);

void BM_DisplayTextOfAmounts(benchmark::State& state)
{
    FreshStore();
    for (int field = 1; field <= 1000; ++field) {
        InitField(field, (field & 1) ? dtCurrency : dtCurrencyCnt);
        SetFieldVal(field, field * 37.55);
    }
    for (auto _ : state)
        for (int field = 1; field <= 1000; ++field)
            benchmark::DoNotOptimize(GetFieldAll(field));
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_DisplayTextOfAmounts);

// A calculation's walk: open every worksheet of a kind, read it, change one amount,
// store it back.
void BM_WorksheetWalk(benchmark::State& state)
{
    FreshStore();
    const int count = int(state.range(0));
    FillWorksheets(5, count);
    double sum = 0;
    for (auto _ : state) {
        for (int number = 1; number <= count; ++number) {
            CreateWorksheet(5, number);
            for (int field = 711; field < 731; ++field)
                sum += GetFieldVal(field);
            SetFieldVal(731, sum);
            FreeWorksheet(5, number);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_WorksheetWalk)->Arg(10)->Arg(100)->Arg(1000);

// The interview's way: deep copies into the scratch fields and back, with the
// worksheet collections the program installs asked about every kind.
void BM_InterviewLoadAndStore(benchmark::State& state)
{
    FreshStore();
    InstallWorksheetCollections(&WorksheetCollections());
    FillWorksheets(5, 50);
    for (auto _ : state) {
        for (int number = 1; number <= 50; ++number) {
            LoadWorksheet(5, number);
            SetFieldVal(711, number);
            StoreWorksheet(5, number, false);
        }
        ClearFieldMaps();
    }
    state.SetItemsProcessed(state.iterations() * 50);
    InstallWorksheetCollections(nullptr);
}
BENCHMARK(BM_InterviewLoadAndStore);

// A new return after a full one: fill every field, then empty the store.
void BM_FillAndFreeTheStore(benchmark::State& state)
{
    FreshStore();
    for (auto _ : state) {
        for (int field = 1; field <= MaxFieldNumber; ++field) {
            const TDataType fixed = CatalogueFieldKind(field);
            if (fixed == dtCheckBox || (fixed == dtNone && field % 3 == 2))
                SetFieldChecked(field);
            else if (fixed != dtNone)
                continue;
            else if (field % 3 == 0)
                SetFieldStr(field, QStringLiteral("a text of some length"));
            else
                SetFieldVal(field, field);
        }
        FreeFields(true);
    }
    state.SetItemsProcessed(state.iterations() * MaxFieldNumber);
}
BENCHMARK(BM_FillAndFreeTheStore);

// A full return: every cell filled (numbers, texts of both sizes, check boxes) and 200
// worksheet records (10 worksheets of 20 fields); then one read of every cell by kind.
void BM_FullReadOfAFullStore(benchmark::State& state)
{
    FreshStore();
    FillWorksheets(5, 10);
    for (int field = 1; field <= MaxFieldNumber; ++field) {
        if (field == WorksheetBaseField + 5 || (field >= 710 && field <= 750) || (field >= 1100 && field <= 1199))
            continue;
        const TDataType fixed = CatalogueFieldKind(field);
        if (fixed == dtCheckBox)
            SetFieldChecked(field);
        if (fixed != dtNone)
            continue;
        switch (field % 4) {
        case 0: SetFieldVal(field, field * 1.25); break;
        case 1: SetFieldStr(field, QStringLiteral("Smith")); break;
        case 2: SetFieldStr(field, QStringLiteral("14 Long Street, Brisbane QLD 4000")); break;
        default: SetFieldChecked(field); break;
        }
    }
    for (auto _ : state) {
        double sum = 0;
        qsizetype chars = 0;
        int checked = 0;
        for (int field = 1; field <= MaxFieldNumber; ++field) {
            switch (FieldType(field)) {
            case dtNumeric:
            case dtCurrency:
            case dtCurrencyCnt: sum += GetFieldVal(field, true); break;
            case dtString:
            case dtSmallStr: chars += GetFieldStr(field).size(); break;
            case dtCheckBox: checked += FieldChecked(field) ? 1 : 0; break;
            default: break;
            }
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(chars);
        benchmark::DoNotOptimize(checked);
    }
    state.SetItemsProcessed(state.iterations() * MaxFieldNumber);
}
BENCHMARK(BM_FullReadOfAFullStore);

// The record list of a kind (200 records) filled into the scratch area and stored back,
// one worksheet after another.
void BM_FillWorksheetAndStoreCycle(benchmark::State& state)
{
    FreshStore();
    FillWorksheets(5, 10);
    for (auto _ : state) {
        for (int number = 1; number <= 10; ++number) {
            FillWorksheet(FieldRecord(WorksheetBaseField + 5)->Worksheet.get(), number);
            StoreWorksheet(5, number, false);
        }
        ClearFieldMaps();
    }
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_FillWorksheetAndStoreCycle);

} // namespace FieldStoreBenchUnit
