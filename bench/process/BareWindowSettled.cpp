// The floor of the program's start-up: a bare Qt process that shows one main window and
// ends once it has painted and is the active window, with nothing left to do. Benchmark
// use only.
#include "QuitWhenSettled.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    InstallQuitWhenSettled([](QWidget* window) { return QApplication::activeWindow() == window; });
    QMainWindow window;
    window.setObjectName(QStringLiteral("frmMain"));
    window.resize(1024, 768);
    window.setWindowTitle(QStringLiteral("Qarn 2015"));
    window.show();
    return app.exec();
}
