// Parsing a settings file of many sections: the cost must grow with the text, not with
// the square of its sections.
#include "core/IniFile.h"

#include <benchmark/benchmark.h>

namespace SettingsBenchUnit {

void BM_ParseSettingsSections(benchmark::State& state)
{
    QString text;
    for (int i = 0; i < state.range(0); ++i)
        text += QStringLiteral("[SECTION_%1]\nKEY=%1\n").arg(i);
    TQarnIniFile ini(QStringLiteral("/nonexistent/settings.ini"));
    for (auto _ : state) {
        ini.SetText(text);
        benchmark::DoNotOptimize(ini.SectionExists(QStringLiteral("section_99")));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseSettingsSections)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace SettingsBenchUnit
