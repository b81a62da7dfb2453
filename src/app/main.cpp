#include "app/wiring/ProgramWiring.h"
#include "platform/Heap.h"
#include "shell/ProgramStart.h"
#include "shell/ScreenClasses.h"
#include "shell/UIMenu.h"
#include "validation/ZLTEdit.h"

#include <QtCore/QThread>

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
    // milliseconds. It is read on another core while the application object and the
    // services are made, and is ready before the first window.
    const std::unique_ptr<QThread> fontConfiguration(QThread::create([] { FcInit(); }));
    fontConfiguration->start();
    TQarnApplication app(argc, argv);
    InstallShellServices();
    InstallProgramWiring();
    // Until the font configuration is read this thread has nothing to do: it reads the
    // menu model and puts the screen classes in name order (what Count seals) meanwhile,
    // work the main window and its first page would otherwise wait for.
    MainMenuModel();
    TScreenClasses::Count();
    fontConfiguration->wait();
    // The edit rules are read at the first check, not before the first page.
    const int result = RunQarn(app);
    FreeZLTEdit();
    return result;
}
