// One check of a filled return by the five item passes (cover, income, deductions,
// offsets, other items), as the user waits on it each time the return is checked.
#include "../../tests/validation/FilledReturn.h"
#include "core/ErrorList.h"
#include "core/FieldStore.h"
#include "validation/ZLTEdit.h"

#include <benchmark/benchmark.h>

namespace ItemPassesBenchUnit {

void BM_ItemPassesFilledReturn(benchmark::State& state)
{
    CreateFields();
    BuildFilledReturn();
    RunItemPasses(); // the rule set and message table are read once per program
    for (auto _ : state) {
        RunItemPasses();
        benchmark::DoNotOptimize(ErrorList().size());
    }
    state.counters["lines"] = double(ErrorList().size());
    FreeZLTEdit();
    DestroyFields();
}
BENCHMARK(BM_ItemPassesFilledReturn)->Unit(benchmark::kMicrosecond);

} // namespace ItemPassesBenchUnit
