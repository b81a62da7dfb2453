// The program itself, started as a user starts it (splash time from QARN_SPLASH_MS),
// ending once its main window has painted for the first time: the whole-process
// start-up that the bare window process is the floor of. Benchmark use only.
#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QPaintEvent>
#include <QtWidgets/QWidget>

// The program's own main, under another name.
#define main QarnMain
#include "../../src/app/main.cpp"
#undef main

namespace QarnFirstPaintUnit {

class TQuitAfterFirstPaint final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !fQuitting) {
            const auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->window()->objectName() == QLatin1String("frmMain")) {
                fQuitting = true;
                // After the paint in progress is done.
                QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            }
        }
        return false;
    }

private:
    bool fQuitting = false;
};

void InstallQuitAfterFirstPaint()
{
    qApp->installEventFilter(new TQuitAfterFirstPaint);
}
// Runs as soon as the program's own main has made its application.
Q_COREAPP_STARTUP_FUNCTION(InstallQuitAfterFirstPaint)

} // namespace QarnFirstPaintUnit

int main(int argc, char* argv[])
{
    return QarnMain(argc, argv);
}
