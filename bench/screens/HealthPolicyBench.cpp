// The leave check of the private health insurance policies over a long statement: the
// rules that compare rows with each other against one pass that only reads the rows.
#include "validation/HealthPolicyRules.h"

#include <benchmark/benchmark.h>

namespace HealthPolicyBenchUnit {

HealthPolicy::TRows Policies(int count)
{
    HealthPolicy::TRows rows;
    for (int i = 0; i < count; ++i) {
        // Pairs of identical C and D rows, so that the spouse rules meet every row.
        const QString membership = QString::number(1000 + i / 2);
        rows.append({QStringLiteral("HCF"), membership, QStringLiteral("1500"), QStringLiteral("400"),
                     QStringLiteral("30"), i % 2 == 0 ? QStringLiteral("C") : QStringLiteral("D"), QStringLiteral("N"),
                     QStringLiteral("2"), QString(), QString(), QString(), QString::number(i + 1)});
    }
    return rows;
}

} // namespace HealthPolicyBenchUnit

static void BM_HealthPolicyCheck300(benchmark::State& state)
{
    const HealthPolicy::TRows rows = HealthPolicyBenchUnit::Policies(300);
    for (auto _ : state) {
        const HealthPolicy::TRuleFailure failure = HealthPolicy::CheckPolicies(rows, {});
        benchmark::DoNotOptimize(failure.rule);
    }
}

static void BM_HealthPolicyReadOnly300(benchmark::State& state)
{
    const HealthPolicy::TRows rows = HealthPolicyBenchUnit::Policies(300);
    for (auto _ : state) {
        int filled = 0;
        for (const QStringList& row : rows)
            filled += HealthPolicy::HoldsData(row) ? 1 : 0;
        benchmark::DoNotOptimize(filled);
    }
}

BENCHMARK(BM_HealthPolicyCheck300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HealthPolicyReadOnly300)->Unit(benchmark::kMicrosecond);
