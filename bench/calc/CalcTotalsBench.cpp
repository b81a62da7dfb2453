// The item totals pass over a large return: every item with data and 100 stored
// worksheets, the pass run again and again over the same return.
#include "../../tests/calc/CalcTotalsFixture.h"
#include "calc/CalcTotals.h"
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

} // namespace CalcTotalsBenchUnit
