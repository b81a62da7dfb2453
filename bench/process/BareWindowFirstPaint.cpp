// The floor of the program's start-up: a bare Qt process that shows one main window and
// ends once it has painted for the first time. Benchmark use only.
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>

namespace BareWindowFirstPaintUnit {

class TQuitAfterFirstPaint final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !fQuitting) {
            const auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->window()->objectName() == QLatin1String("frmMain")) {
                fQuitting = true;
                QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            }
        }
        return false;
    }

private:
    bool fQuitting = false;
};

} // namespace BareWindowFirstPaintUnit

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    BareWindowFirstPaintUnit::TQuitAfterFirstPaint quitter;
    app.installEventFilter(&quitter);
    QMainWindow window;
    window.setObjectName(QStringLiteral("frmMain"));
    window.resize(1024, 768);
    window.setWindowTitle(QStringLiteral("Qarn 2015"));
    window.show();
    return app.exec();
}
