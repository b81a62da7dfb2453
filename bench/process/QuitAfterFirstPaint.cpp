/*
 * One filter object, owned by the application, sees the events of every widget and ends the event
 * loop after the main window's first paint.
 */
#include "QuitAfterFirstPaint.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

namespace QuitAfterFirstPaintUnit {

class TQuitAfterFirstPaint final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !fQuitting) {
            const auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->window()->objectName() == QLatin1String("frmMain")) {
                fQuitting = true;
                // The filter sees the paint before the widget does, so the exit waits for the next
                // turn of the event loop, when that paint has been delivered.
                QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            }
        }
        return false;
    }

private:
    bool fQuitting = false;
};

} // namespace QuitAfterFirstPaintUnit

void InstallQuitAfterFirstPaint()
{
    qApp->installEventFilter(new QuitAfterFirstPaintUnit::TQuitAfterFirstPaint(qApp));
}
