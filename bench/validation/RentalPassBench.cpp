// The rental schedule pass over 1,000 rental properties (every record read and checked)
// next to its floor: reading every stored cell of the same records once.
#include "../../tests/validation/FilledReturn.h"
#include "core/ErrorList.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"
#include "validation/SchedulePasses.h"

#include <benchmark/benchmark.h>

namespace RentalPassBenchUnit {

constexpr int RentalKind = 4;

void BuildRentals(int count)
{
    CreateFields();
    CleanReturn();
    for (int number = 1; number <= count; ++number) {
        CreateWorksheet(RentalKind, number);
        SetFieldStr(710, QStringLiteral("%1 Long Street").arg(number));
        SetFieldStr(712, QStringLiteral("Perth"));
        SetFieldStr(713, QStringLiteral("WA"));
        SetFieldStr(714, QStringLiteral("6000"));
        SetFieldStr(715, QStringLiteral("01/07/2010"));
        SetFieldStr(748, QStringLiteral("%1 Long Street").arg(number));
        SetFieldVal(716, 52);
        SetFieldVal(717, 18000 + number);
        SetFieldVal(718, 300);
        SetFieldVal(740, 17700 + number);
        FreeWorksheet(RentalKind, number);
    }
}

void BM_RentalPass1000(benchmark::State& state)
{
    BuildRentals(1000);
    for (auto _ : state) {
        ClearErrorList();
        PassValidationSchedB();
        benchmark::DoNotOptimize(ErrorList().size());
    }
    state.counters["lines"] = double(ErrorList().size());
    DestroyFields();
}
BENCHMARK(BM_RentalPass1000)->Unit(benchmark::kMillisecond);

// The floor: every stored cell of the same records read once, through the store's own
// readers of texts and amounts.
void BM_FloorReadEveryCell(benchmark::State& state)
{
    BuildRentals(1000);
    const TWorksheetList* list = WorksheetList(RentalKind);
    for (auto _ : state) {
        double sum = 0;
        qsizetype length = 0;
        for (const TWorksheetRec& rec : *list) {
            if (rec.Cell.DataType == dtString || rec.Cell.DataType == dtSmallStr)
                length += GetDataRecStr(rec.Cell).size();
            else
                sum += GetDataRecVal(rec.Cell);
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(length);
    }
    state.counters["cells"] = double(list->size());
    DestroyFields();
}
BENCHMARK(BM_FloorReadEveryCell)->Unit(benchmark::kMillisecond);

} // namespace RentalPassBenchUnit
