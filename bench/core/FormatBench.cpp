// Amount formatting and parsing against Qt's own fixed-format routines as the floor.
#include "QarnFramework/Common/RunTime.h"

#include <QtCore/QLocale>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace FormatBenchUnit {

constexpr int kValues = 100000;

// Amounts as the return holds them: cents, a spread of sizes, some negative.
const std::vector<double>& Values()
{
    static const std::vector<double> values = [] {
        std::mt19937_64 rng(20150630);
        std::uniform_int_distribution<long long> cents(-1000000000LL, 10000000000LL);
        std::vector<double> v;
        v.reserve(kValues);
        for (int i = 0; i < kValues; ++i)
            v.push_back(double(cents(rng)) / 100.0);
        return v;
    }();
    return values;
}

const QStringList& Texts()
{
    static const QStringList texts = [] {
        QStringList t;
        t.reserve(kValues);
        for (double x : Values())
            t.append(QString::number(x, 'f', 2));
        return t;
    }();
    return texts;
}

void SetPerValue(benchmark::State& state) { state.SetItemsProcessed(int64_t(state.iterations()) * kValues); }

} // namespace FormatBenchUnit

static void BM_FormatFloatThousandsCents(benchmark::State& state)
{
    const QString picture = QStringLiteral("#,##0.00");
    const auto& values = FormatBenchUnit::Values();
    for (auto _ : state) {
        for (double x : values)
            benchmark::DoNotOptimize(FormatFloat(picture, x));
    }
    FormatBenchUnit::SetPerValue(state);
}
BENCHMARK(BM_FormatFloatThousandsCents)->Unit(benchmark::kMillisecond);

static void BM_QStringNumberFixed2(benchmark::State& state)
{
    const auto& values = FormatBenchUnit::Values();
    for (auto _ : state) {
        for (double x : values)
            benchmark::DoNotOptimize(QString::number(x, 'f', 2));
    }
    FormatBenchUnit::SetPerValue(state);
}
BENCHMARK(BM_QStringNumberFixed2)->Unit(benchmark::kMillisecond);

static void BM_StrToFloatDef(benchmark::State& state)
{
    const auto& texts = FormatBenchUnit::Texts();
    for (auto _ : state) {
        for (const QString& t : texts)
            benchmark::DoNotOptimize(StrToFloatDef(t, 0));
    }
    FormatBenchUnit::SetPerValue(state);
}
BENCHMARK(BM_StrToFloatDef)->Unit(benchmark::kMillisecond);

static void BM_QLocaleCToDouble(benchmark::State& state)
{
    const auto& texts = FormatBenchUnit::Texts();
    const QLocale c = QLocale::c();
    for (auto _ : state) {
        for (const QString& t : texts)
            benchmark::DoNotOptimize(c.toDouble(t));
    }
    FormatBenchUnit::SetPerValue(state);
}
BENCHMARK(BM_QLocaleCToDouble)->Unit(benchmark::kMillisecond);
