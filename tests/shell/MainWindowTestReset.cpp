// Puts the main window's seams back before every test of this binary: no host, no
// screen reader, no calculator, no guide answer, no exception handler, and the real
// interview definition in place of the pages a host test loaded.
#include "../support/TestSupport.h"

#include "core/Folders.h"
#include "core/InterviewHost.h"
#include "shell/FirstRunPrompt.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"
#include "shell/ProgramStart.h"
#include "shell/ScreenRegistry.h"

#include <QtCore/QDir>

namespace MainWindowTestResetUnit {

const qarn::test::Registrar reset([] {
    InterviewHost() = TInterviewHostHooks();
    MainHostAccess() = TMainHostAccess();
    ScreenReaderProbe().Ask = [](QObject*, const TScreenReaderProbe::TAnswer& answer) { answer(QString()); };
    MenuCommandHooks() = TMenuCommandHooks{nullptr, [] { return false; }};
    TFirstTimePopUp::SetGuideAnswer(false);
    TQarnApplication::SetExceptionHandler(nullptr);
    QDir().mkpath(GetMyDocumentsDir());
    TScreenItem::DoInit();
});

} // namespace MainWindowTestResetUnit
