// The leave check of the private health insurance policies over a long statement: the
// rules that compare rows with each other against their floor, one pass that reads every
// row as the rules read it (the cells filled, the two amounts, the code, the insurer's
// id checked) and compares no row with another.
#include "validation/HealthPolicyRules.h"
#include "validation/VError01.h"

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
        int seen = 0;
        for (const QStringList& row : rows) {
            using namespace HealthPolicy;
            seen += HoldsData(row) ? 1 : 0;
            seen += row.value(PremiumsCol).trimmed().toInt() + row.value(RebateCol).trimmed().toInt();
            seen += row.value(CodeCol).trimmed().size();
            seen += ValidFundID(row.value(IdCol).trimmed()) ? 1 : 0;
        }
        benchmark::DoNotOptimize(seen);
    }
}

BENCHMARK(BM_HealthPolicyCheck300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HealthPolicyReadOnly300)->Unit(benchmark::kMicrosecond);
