#include "app/wiring/ProgramWiring.h"
#include "platform/Heap.h"
#include "shell/ProgramStart.h"
#include "shell/ScreenClasses.h"
#include "shell/UIMenu.h"
#include "validation/ZLTEdit.h"

#include <QtCore/QScopeGuard>
#include <QtCore/QSemaphore>
#include <QtCore/QThread>
#include <QtGui/QFontDatabase>

#include <fontconfig/fontconfig.h>

#include <memory>

namespace MainUnit {

// Before the program's own static objects are made, which already use the heap.
__attribute__((constructor(101))) void ReserveHeapAtLoad()
{
    qarn::platform::ReserveHeap();
}

} // namespace MainUnit

int main(int argc, char* argv[])
{
    // Qt reads the machine's font configuration at the first text shown, a parse of some
    // milliseconds, and then lists the machine's fonts. Both are done on another core
    // while the application object, the services and the first windows are made: the
    // configuration is ready before the first window, and the first text waits, if at all,
    // only for the rest of the list (Qt's font database guards itself).
    QSemaphore configured;
    QSemaphore applicationMade;
    const std::unique_ptr<QThread> fonts(QThread::create([&configured, &applicationMade] {
        FcInit();
        configured.release();
        applicationMade.acquire();
        QFontDatabase::families();
    }));
    fonts->start();
    TQarnApplication app(argc, argv);
    applicationMade.release();
    const auto fontsListed = qScopeGuard([&fonts] { fonts->wait(); });
    InstallShellServices();
    InstallProgramWiring();
    // Until the font configuration is read this thread has nothing to do: it reads the
    // menu model and puts the screen classes in name order (what Count seals) meanwhile,
    // work the main window and its first page would otherwise wait for.
    MainMenuModel();
    TScreenClasses::Count();
    configured.acquire();
    // The edit rules are read at the first check, not before the first page.
    const int result = RunQarn(app);
    FreeZLTEdit();
    return result;
}
