#include "app/wiring/ProgramWiring.h"
#include "platform/Heap.h"
#include "shell/ProgramStart.h"
#include "shell/ScreenClasses.h"
#include "shell/UIMenu.h"
#include "validation/ZLTEdit.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QFontDatabase>

#include <fontconfig/fontconfig.h>

#include <atomic>
#include <chrono>
#include <system_error>
#include <thread>

namespace MainUnit {

// Before the program's own static objects are made, which already use the heap.
__attribute__((constructor(101))) void ReserveHeapAtLoad()
{
    qarn::platform::ReserveHeap();
}

// Qt reads the machine's font configuration at the first text shown, a parse of some
// milliseconds, and then lists the machine's fonts. Both are done on another core, the
// parse from the moment the program is loaded, while the program's static objects, the
// application object, the services, the splash and the main window's menu are made; the
// window's first text then finds them ready, or waits for them.
struct TFontStart {
    // The job is done once, by whichever thread comes to it first.
    std::atomic<bool> claimed{false};
    std::atomic<bool> applicationMade{false};
    std::atomic<bool> listed{false};
    std::thread threads[2];
};
TFontStart* fontStart = nullptr;

// Waits for the other thread, first keeping this core busy: where idle cores sleep
// deeply, waking a sleeping thread can cost as much as the wait itself. With one core
// the other thread is let run instead; a long wait (a font cache being rebuilt) sleeps.
void AwaitFlag(std::atomic<bool>& flag)
{
    static const bool otherCores = std::thread::hardware_concurrency() > 1;
    const auto spinUntil = std::chrono::steady_clock::now() + std::chrono::milliseconds(20);
    while (!flag.load(std::memory_order_acquire)) {
        if (std::chrono::steady_clock::now() > spinUntil) {
            flag.wait(false, std::memory_order_acquire);
            return;
        }
        if (!otherCores)
            std::this_thread::yield();
#if defined(__x86_64__) || defined(__i386__)
        else
            __builtin_ia32_pause();
#endif
    }
}

void RaiseFlag(std::atomic<bool>& flag)
{
    flag.store(true, std::memory_order_release);
    flag.notify_all();
}

bool ClaimFontJob()
{
    return !fontStart->claimed.exchange(true, std::memory_order_acq_rel);
}

void DoFontJob()
{
    FcInit();
    // The list needs the application object; the main thread has made it already.
    AwaitFlag(fontStart->applicationMade);
    QFontDatabase::families();
    RaiseFlag(fontStart->listed);
}

// Made once it is loaded, before the program's own static objects, and never freed: the
// threads are joined at the end of main. Two threads are started and the first to run
// does the job, the other ends at once: where idle cores sleep deeply, a new thread can
// wait milliseconds for its core to wake.
__attribute__((constructor(102))) void ReadFontConfigurationAtLoad()
{
    fontStart = new TFontStart;
    for (std::thread& thread : fontStart->threads) {
        try {
            thread = std::thread([] {
                if (ClaimFontJob())
                    DoFontJob();
            });
        } catch (const std::system_error&) {
            // No thread: the first text does the job itself.
        }
    }
}

// Before the first text: the fonts are listed, here if no thread has come to it yet.
void AwaitFonts()
{
    if (ClaimFontJob())
        DoFontJob();
    AwaitFlag(fontStart->listed);
}

} // namespace MainUnit

int main(int argc, char* argv[])
{
    TQarnApplication app(argc, argv);
    MainUnit::RaiseFlag(MainUnit::fontStart->applicationMade);
    const auto fontsListed = qScopeGuard([] {
        for (std::thread& thread : MainUnit::fontStart->threads)
            if (thread.joinable())
                thread.join();
    });
    InstallShellServices();
    InstallProgramWiring();
    // Until the fonts are listed this thread has nothing to do that needs them: it reads
    // the menu model and puts the screen classes in name order (what Count seals)
    // meanwhile, work the main window and its first page would otherwise wait for.
    MainMenuModel();
    TScreenClasses::Count();
    // The edit rules are read at the first check, not before the first page.
    const int result = RunQarn(app, &MainUnit::AwaitFonts);
    FreeZLTEdit();
    return result;
}
