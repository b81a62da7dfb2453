// The lodgment text of a large return (100 rental schedules and the top-level amounts)
// against building the same lines bare.
#include "online/ZltPrep.h"

#include "core/FieldStore.h"
#include "core/VariableManager.h"
#include "core/WorksheetStore.h"

#include <benchmark/benchmark.h>

namespace ZltBenchUnit {

void FillLargeReturn()
{
    CreateFields();
    FreeFields(true);
    ForceAustralianLocale();
    SetFieldStr(1, QStringLiteral("123456782"));
    SetFieldStr(262, QStringLiteral("Citizen"));
    SetFieldStr(27, QStringLiteral("1/01/1980"));
    for (int field = 55; field <= 96; ++field)
        SetFieldVal(field, 100 + field);
    for (int number = 1; number <= 100; ++number) {
        CreateWorksheet(755 - 751, number);
        SetFieldStr(748, QStringLiteral("%1 Main Street").arg(number));
        SetFieldStr(712, QStringLiteral("Suburb"));
        SetFieldStr(713, QStringLiteral("NSW"));
        SetFieldStr(714, QStringLiteral("2000"));
        for (int field = 1100; field <= 1122; ++field)
            SetFieldVal(field, number * 10 + field);
        SetFieldVal(740, 1234.56);
        FreeWorksheet(755 - 751, number);
    }
}

void BM_PrepZlt(benchmark::State& state)
{
    FillLargeReturn();
    for (auto _ : state) {
        PrepZlt();
        benchmark::DoNotOptimize(GetFieldLst(ZltTextField));
    }
    state.counters["lines"] = double(GetFieldLst(ZltTextField)->size());
}
BENCHMARK(BM_PrepZlt)->Unit(benchmark::kMillisecond);

void BM_SameLinesBare(benchmark::State& state)
{
    FillLargeReturn();
    PrepZlt();
    const QStringList lines = *GetFieldLst(ZltTextField);
    for (auto _ : state) {
        QString text;
        for (const QString& line : lines)
            text += line + QStringLiteral("\r\n");
        auto* list = new QStringList(text.split(QStringLiteral("\r\n")));
        benchmark::DoNotOptimize(list);
        delete list;
    }
}
BENCHMARK(BM_SameLinesBare)->Unit(benchmark::kMillisecond);

} // namespace ZltBenchUnit
