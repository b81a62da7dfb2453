// The program itself, started as a user starts it (splash time from QARN_SPLASH_MS),
// ending once its main window has painted for the first time: the whole-process
// start-up that the bare window process is the floor of. Benchmark use only.
#include "QuitAfterFirstPaint.h"

#include <QtCore/QCoreApplication>

// The program's own main, under another name.
#define main QarnMain
#include "../../src/app/main.cpp"
#undef main

namespace QarnFirstPaintUnit {
// Runs as soon as the program's own main has made its application.
Q_COREAPP_STARTUP_FUNCTION(InstallQuitAfterFirstPaint)
} // namespace QarnFirstPaintUnit

int main(int argc, char* argv[])
{
    return QarnMain(argc, argv);
}
