/*
 * Reads one boolean property over D-Bus without blocking and hands the result to a callback as
 * text. The reply travels from the pending call through a watcher to a lambda, which turns an
 * error, a timeout and a value of another type into the same empty text. The separate bus check
 * looks only at the environment and the file system and opens no connection.
 */
#include "shell/ScreenReaderStatus.h"

#include <QtCore/QFileInfo>
#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusPendingCallWatcher>
#include <QtDBus/QDBusPendingReply>
#include <QtDBus/QDBusVariant>

namespace ScreenReaderStatusUnit {

const QString A11yService = QStringLiteral("org.a11y.Bus");
const QString A11yPath = QStringLiteral("/org/a11y/bus");
const QString StatusInterface = QStringLiteral("org.a11y.Status");
const QString ScreenReaderProperty = QStringLiteral("ScreenReaderEnabled");

} // namespace ScreenReaderStatusUnit

void AskScreenReaderEnabled(const QDBusConnection& bus, QObject* context,
                            const std::function<void(const QString&)>& answer, int timeoutMs)
{
    using namespace ScreenReaderStatusUnit;
    if (!bus.isConnected()) {
        answer(QString());
        return;
    }
    QDBusMessage get = QDBusMessage::createMethodCall(A11yService, A11yPath,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << StatusInterface << ScreenReaderProperty;
    // No screen reader runs without the accessibility bus: never start it to ask.
    get.setAutoStartService(false);
    // The context is the watcher's parent and the receiver of its signal, so destroying it before
    // the reply arrives drops the question without an answer.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(get, timeoutMs), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [watcher, answer] {
        watcher->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *watcher;
        const QVariant value = reply.isValid() ? reply.value().variant() : QVariant();
        if (value.typeId() != QMetaType::Bool) {
            answer(QString());
            return;
        }
        answer(value.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
    });
}

bool SessionBusAvailable()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // An empty runtime directory is ruled out first, since the path tested would otherwise be
    // "/bus" at the file system's root.
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}
