/*
 * A filter on the whole application waits for the first paint in the main window, then leaves the
 * watching to the event dispatcher. Each time the loop is about to wait, the caller's condition is
 * asked again, and the first time it holds the application exits with code 0.
 */
#include "QuitWhenSettled.h"

#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace QuitWhenSettledUnit {

class TQuitWhenSettled final : public QObject {
public:
    TQuitWhenSettled(std::function<bool(QWidget*)> settled, QObject* parent)
        : QObject(parent), fSettled(std::move(settled))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !fWindow) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->window()->objectName() == QLatin1String("frmMain")) {
                fWindow = widget->window();
                // Idle means no posted event, no due timer: whatever the page still had to
                // do after showing has been done.
                connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                        [this] { Idle(); });
            }
        }
        return false;
    }

private:
    void Idle()
    {
        // A condition that does not hold yet is simply tried again before the next wait, so it
        // must answer quickly and change nothing.
        if (fQuitting || !fWindow || !fSettled(fWindow))
            return;
        fQuitting = true;
        QCoreApplication::exit(0);
    }

    std::function<bool(QWidget*)> fSettled;
    QPointer<QWidget> fWindow;
    bool fQuitting = false;
};

} // namespace QuitWhenSettledUnit

void InstallQuitWhenSettled(std::function<bool(QWidget* window)> settled)
{
    qApp->installEventFilter(new QuitWhenSettledUnit::TQuitWhenSettled(std::move(settled), qApp));
}
