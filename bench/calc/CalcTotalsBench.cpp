// The item totals pass over a large return: every item with data and 100 stored
// worksheets, the pass run again and again over the same return; then the totals with
// the estimate after them, as the program runs them, with more and more rental
// properties.
#include "../../tests/calc/CalcTotalsFixture.h"
#include "calc/CalcEstimate.h"
#include "calc/CalcTotals.h"
#include "calc/CalcWorksheetTotals.h"
#include "core/FieldStore.h"

#include <benchmark/benchmark.h>

namespace CalcTotalsBenchUnit {

void BM_CalcTotalsLargeReturn(benchmark::State& state)
{
    CreateFields();
    FreeFields(true);
    InitFields();
    CalcTotalsFixture::BuildLargeReturn();
    CalcTotals();
    for (auto _ : state) {
        CalcTotals();
        benchmark::DoNotOptimize(GetFieldVal(96));
    }
    state.SetItemsProcessed(state.iterations());
    DestroyFields();
}
BENCHMARK(BM_CalcTotalsLargeReturn)->Unit(benchmark::kMicrosecond);

// The large return plus range(0) more rental properties, totals and estimate each time.
void BM_CalcTotalsAndEstimate(benchmark::State& state)
{
    CreateFields();
    FreeFields(true);
    InitFields();
    CalcTotalsFixture::BuildLargeReturn();
    for (int i = 0; i < int(state.range(0)); ++i)
        CalcTotalsFixture::Worksheet(RentalPropertyWorksheetKind,
                                     {{717, 8000 + i}, {718, 300}, {742, 50}, {1100, 500}, {1105, 120}, {1113, 2400}},
                                     {{710, QStringLiteral("%1 Side Street").arg(i + 1)}});
    CalcTotals();
    EstimateTaxRet();
    for (auto _ : state) {
        CalcTotals();
        EstimateTaxRet();
        benchmark::DoNotOptimize(GetFieldVal(91));
    }
    state.counters["rentals"] = double(30 + state.range(0));
    DestroyFields();
}
BENCHMARK(BM_CalcTotalsAndEstimate)->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace CalcTotalsBenchUnit
