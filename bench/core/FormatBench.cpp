// Amount formatting and parsing, each against the same work done bare: the standard
// library's decimal conversion of the same values and texts, with the same grouping and
// the same UTF-16 text on the way in or out, minus the picture and the checks.
#include "QarnFramework/Common/RunTime.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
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

// The floor: two decimals by std::to_chars, the integer part grouped by threes, into a
// QString.
static void BM_ToCharsGroupedFloor(benchmark::State& state)
{
    const auto& values = FormatBenchUnit::Values();
    for (auto _ : state) {
        for (double x : values) {
            char plain[48];
            const char* end = std::to_chars(plain, plain + sizeof plain, x, std::chars_format::fixed, 2).ptr;
            const char* digits = plain + (plain[0] == '-' ? 1 : 0);
            const char* dot = std::find(digits, end, '.');
            char grouped[64];
            char* out = grouped;
            if (digits != plain)
                *out++ = '-';
            for (const char* p = digits; p < dot; ++p) {
                if (p != digits && (dot - p) % 3 == 0)
                    *out++ = ',';
                *out++ = *p;
            }
            out = std::copy(dot, end, out);
            benchmark::DoNotOptimize(QString::fromLatin1(grouped, out - grouped));
        }
    }
    FormatBenchUnit::SetPerValue(state);
}
BENCHMARK(BM_ToCharsGroupedFloor)->Unit(benchmark::kMillisecond);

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

// The floor: the text's characters narrowed into a buffer and read by std::from_chars.
static void BM_FromCharsFloor(benchmark::State& state)
{
    const auto& texts = FormatBenchUnit::Texts();
    for (auto _ : state) {
        for (const QString& t : texts) {
            char buffer[64];
            const qsizetype n = std::min<qsizetype>(t.size(), qsizetype(sizeof buffer));
            for (qsizetype i = 0; i < n; ++i)
                buffer[i] = char(t.at(i).unicode());
            double value = 0;
            std::from_chars(buffer, buffer + n, value);
            benchmark::DoNotOptimize(value);
        }
    }
    FormatBenchUnit::SetPerValue(state);
}
BENCHMARK(BM_FromCharsFloor)->Unit(benchmark::kMillisecond);
