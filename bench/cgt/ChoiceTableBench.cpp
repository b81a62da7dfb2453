// The choice table over range(0) share worksheets, half of them with a method choice
// and every tenth with a loss: building it, one net-gain calculation, the automatic
// application of losses (at 300 and 3000 shares, to show it grows with the table), and a
// single pass over the table for comparison.
#include "cgt/CGTFields.h"
#include "cgt/CGTNetGains.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"

#include <benchmark/benchmark.h>

namespace ChoiceTableBenchUnit {

namespace F = CGTFields;

void BuildShares(int count)
{
    CreateFields();
    FreeFields(true);
    InitFields();
    for (int number = 1; number <= count; ++number) {
        CreateWorksheet(F::SharesKind, number);
        SetFieldStr(F::Description, QStringLiteral("Parcel %1").arg(number));
        SetFieldStr(F::AssetType, number % 2 ? QStringLiteral("SN") : QStringLiteral("SA"));
        SetFieldStr(F::Listed, QStringLiteral("Yes"));
        SetFieldChecked(F::HasCapitalProceeds);
        if (number % 10 == 0) {
            SetFieldVal(F::CapitalLoss, 500 + number);
        } else {
            SetFieldVal(F::DiscountGain, 1000 + number);
            if (number % 2)
                SetFieldVal(F::IndexationGain, 400 + number);
        }
        FreeWorksheet(F::SharesKind, number);
    }
    SetFieldVal(F::PriorOtherLosses, 20000);
}

TChoiceTable Loaded()
{
    TChoiceTable table;
    LoadXGrid1(table);
    LoadXGrid2(table);
    return table;
}

void BM_LoadChoiceTable(benchmark::State& state)
{
    BuildShares(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Loaded().RowCount());
    DestroyFields();
}
BENCHMARK(BM_LoadChoiceTable)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_CalculateNetGains(benchmark::State& state)
{
    BuildShares(int(state.range(0)));
    TChoiceTable table = Loaded();
    for (auto _ : state)
        CalculateNetGains(table, true);
    DestroyFields();
}
BENCHMARK(BM_CalculateNetGains)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_ApplyLossChoices(benchmark::State& state)
{
    BuildShares(int(state.range(0)));
    const TChoiceTable loaded = Loaded();
    for (auto _ : state) {
        TChoiceTable table = loaded;
        ApplyLossChoices(table);
        CalculateNetGains(table, true);
        benchmark::DoNotOptimize(table.Cell(ChoiceCols::NetGain, 1));
    }
    DestroyFields();
}
BENCHMARK(BM_ApplyLossChoices)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

// A single pass reads each row once.
void BM_SinglePass(benchmark::State& state)
{
    BuildShares(int(state.range(0)));
    const TChoiceTable table = Loaded();
    for (auto _ : state) {
        double sum = 0;
        for (int row = 1; row <= table.RowCount(); ++row)
            sum += table.Cell(ChoiceCols::Discount, row).toDouble();
        benchmark::DoNotOptimize(sum);
    }
    DestroyFields();
}
BENCHMARK(BM_SinglePass)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace ChoiceTableBenchUnit
