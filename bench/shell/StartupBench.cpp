// Start-up to the first page on screen, the splash's wait left out: the services, the
// splash form, the main window with its field store and menu, and the interview host
// showing the first page; next to the floor of the platform, a bare main window shown.
// Then whole processes, each ending once settled: the program on its first page (shown,
// focused, after-show work done; qarn_first_page, its own main) against a bare Qt window
// process that has painted and is active.
#include "core/InterviewPosition.h"
#include "core/QarnRegistry.h"
#include "shell/MainWindow.h"
#include "shell/ProgramStart.h"

#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>
#include <benchmark/benchmark.h>

namespace StartupBenchUnit {

constexpr int FirstPage = 51;

void BM_StartupToFirstPage(benchmark::State& state)
{
    InstallShellServices();
    // A user who has seen the first-run prompt: nothing waits for an answer.
    TQarnRegistry::SaveDisplayFirstTimePopUpToRegistry(false);
    TStartOptions options;
    options.SplashMilliseconds = 0;
    options.ScreenSize = QSize(1280, 800);
    for (auto _ : state) {
        std::unique_ptr<TQarnSession> session = StartQarn(options);
        TfrmMain* window = session->MainWindow();
        // The host shows the page it is made for before it is handed back.
        while (!window->InterviewHostFrame())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
        if (Global::PageIndex() != FirstPage)
            state.SkipWithError("not on the first page");
        state.PauseTiming();
        window->OnTerminate = [] {};
        session.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToFirstPage)->Unit(benchmark::kMillisecond);

// The floor: one bare main window made, shown and painted.
void BM_BareWindowFloor(benchmark::State& state)
{
    for (auto _ : state) {
        QMainWindow window;
        window.resize(1024, 768);
        window.setWindowTitle(QStringLiteral("Qarn 2015"));
        window.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.isVisible());
    }
}
BENCHMARK(BM_BareWindowFloor)->Unit(benchmark::kMillisecond);

// Starts a program beside this one and waits for it to end.
void RunProcess(benchmark::State& state, const QString& name)
{
    const QString program = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QARN_SPLASH_MS"), QStringLiteral("0"));
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, {});
        if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            state.SkipWithError("the process did not end cleanly");
            break;
        }
    }
}

// The program from its start to its first page settled, as a whole process.
void BM_ProcessToFirstPage(benchmark::State& state)
{
    TQarnRegistry::SaveDisplayFirstTimePopUpToRegistry(false);
    RunProcess(state, QStringLiteral("qarn_first_page"));
}
BENCHMARK(BM_ProcessToFirstPage)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: a bare Qt process showing one main window until it has painted and is active.
void BM_BareWindowProcessFloor(benchmark::State& state)
{
    RunProcess(state, QStringLiteral("qarn_bare_window_settled"));
}
BENCHMARK(BM_BareWindowProcessFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace StartupBenchUnit

int main(int argc, char** argv)
{
    // A home of its own: the settings file and the log go there, not to the user's.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", home.path().toUtf8());
    QDir().mkpath(home.path() + QStringLiteral("/Documents"));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TQarnApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
