// Look-ups over the embedded lists as the screens and checks make them, one per field
// or row: an occupation code checked, an occupation's help topics, a grid column found.
#include "core/CodeLists.h"
#include "core/XMLInterfaceToGridConfig.h"

#include <benchmark/benchmark.h>

namespace CodeListsBenchUnit {

void BM_OccupationCodeCheck(benchmark::State& state)
{
    const QString known = QStringLiteral("422111");
    const QString unknown = QStringLiteral("999999");
    OccupactionCodeIsValid(known);
    for (auto _ : state) {
        benchmark::DoNotOptimize(OccupactionCodeIsValid(known));
        benchmark::DoNotOptimize(OccupactionCodeIsValid(unknown));
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_OccupationCodeCheck);

void BM_OccupationHelpTopics(benchmark::State& state)
{
    const QString key = QStringLiteral("Accountant (General)|");
    GetHelpCode(0, key);
    for (auto _ : state)
        benchmark::DoNotOptimize(GetHelpCode(0, key));
}
BENCHMARK(BM_OccupationHelpTopics);

void BM_GridColumnLookup(benchmark::State& state)
{
    const QString name = TQarnGridColumnDef::GetColumnName(2, TGridId::DividendsGrid);
    for (auto _ : state)
        benchmark::DoNotOptimize(TQarnGridColumnDef::GetColumnNum(name, TGridId::DividendsGrid));
}
BENCHMARK(BM_GridColumnLookup);

} // namespace CodeListsBenchUnit
