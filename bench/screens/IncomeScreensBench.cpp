// Creating the occupation picker (page 503) and the income summary (page 2701) through
// the real interview host, next to parsing the occupation list alone, which the picker
// does on every creation. Each page change goes from page 502, a page of text only,
// and back; the change between 502 and 501 is the floor of such a pair.
#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "core/XMLResource.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenRegistry.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>
#include <benchmark/benchmark.h>

namespace IncomeScreensBenchUnit {

constexpr int TextPage = 502;

void FreeUnloadedScreens()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void PagePair(benchmark::State& state, int page)
{
    FreeFields(true);
    SetFieldStr(587, QStringLiteral("Actuary"));
    QWidget window;
    window.resize(1024, 768);
    auto* layout = new QVBoxLayout(&window);
    window.show();
    Global::SetPageIndex(TextPage);
    auto* host = new TInterviewForm(&window);
    layout->addWidget(host);
    host->show();
    FreeUnloadedScreens();
    for (auto _ : state) {
        host->ShowNewScreen(page);
        host->ShowNewScreen(TextPage);
        FreeUnloadedScreens();
    }
    delete host;
}

void BM_Host_501And502(benchmark::State& state)
{
    PagePair(state, 501);
}
void BM_Host_503OccupationAnd502(benchmark::State& state)
{
    PagePair(state, 503);
}
void BM_Host_2701SummaryAnd502(benchmark::State& state)
{
    PagePair(state, 2701);
}
void BM_ParseOccupationList(benchmark::State& state)
{
    const QString text = TQarnXMLResource::LoadFromResource(QStringLiteral("OccupationCodes"));
    for (auto _ : state) {
        const TQarnXMLResource document(text, false);
        benchmark::DoNotOptimize(document.FindNode(QStringLiteral("occupations")));
    }
}
BENCHMARK(BM_ParseOccupationList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Host_501And502)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Host_503OccupationAnd502)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Host_2701SummaryAnd502)->Unit(benchmark::kMillisecond);

} // namespace IncomeScreensBenchUnit

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CreateFields();
    TScreenItem::LoadDefinition(TQarnXMLResource(TQarnXMLResource::LoadFromResource(QStringLiteral("Interview")), false));

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
