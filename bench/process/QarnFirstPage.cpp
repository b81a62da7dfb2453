// The program itself, started as a user starts it (splash time from QARN_SPLASH_MS),
// ending once its first page is settled: the page's screen shown, the focus on a control
// of the main window, its after-show work done and nothing left to do. The whole-process
// start-up that the bare window process is the floor of. Benchmark use only.
#include "QuitWhenSettled.h"

#include "shell/ChildForm.h"
#include "shell/InterviewForm.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

// The program's own main, under another name.
#define main QarnMain
#include "../../src/app/main.cpp"
#undef main

namespace QarnFirstPageUnit {

bool FirstPageSettled(QWidget* window)
{
    const TInterviewForm* host = TInterviewForm::Instance();
    if (!host || !host->CurrentInterviewForm() || !host->CurrentInterviewForm()->isVisible())
        return false;
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != window)
        return false;
    for (const char* name : {"tAfterChildShowTimer", "tChildNewScreenTimer"}) {
        const auto* timer = host->findChild<QTimer*>(QString::fromLatin1(name));
        if (timer && timer->isActive())
            return false;
    }
    return true;
}

// Runs as soon as the program's own main has made its application.
void Install()
{
    InstallQuitWhenSettled(&FirstPageSettled);
}
Q_COREAPP_STARTUP_FUNCTION(Install)

} // namespace QarnFirstPageUnit

int main(int argc, char* argv[])
{
    return QarnMain(argc, argv);
}
