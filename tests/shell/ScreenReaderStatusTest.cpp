// The screen-reader switch read from the accessibility bus: a private message bus in the
// test's temporary folder plays the desktop's session bus.
#include "shell/ScreenReaderStatus.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QObject>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusVariant>
#include <QtDBus/QDBusVirtualObject>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace ScreenReaderStatusTestUnit {

// The status object of the accessibility bus; without a value it has no such property.
class TA11yStatus : public QDBusVirtualObject {
public:
    // Three states: true and false are sent as the property's value, while no value makes the
    // object answer with an error.
    std::optional<bool> screenReaderEnabled;

    QString introspect(const QString&) const override { return QString(); }

    // Each call gets a reply, a value or an error, so the asking side never has to wait for its
    // timeout. Returning true tells Qt that the message is dealt with.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const QList<QVariant> args = message.arguments();
        if (message.member() == QLatin1String("Get") && args.size() == 2 &&
            args.at(0).toString() == QLatin1String("org.a11y.Status") &&
            args.at(1).toString() == QLatin1String("ScreenReaderEnabled") && screenReaderEnabled) {
            // A property's Get reply carries a D-Bus variant, so the bool is wrapped in
            // QDBusVariant and not sent bare.
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(*screenReaderEnabled))));
        } else {
            connection.send(message.createErrorReply(QDBusError::UnknownProperty, QStringLiteral("no such property")));
        }
        return true;
    }
};

// A message bus of its own, listening in a temporary folder, for the test's lifetime.
class TPrivateBus {
public:
    // Each early return leaves fAddress empty. IsValid then says false and the test is skipped on
    // a machine without a usable dbus-daemon.
    TPrivateBus()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty() || !fDir.isValid())
            return;
        const QString config = fDir.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write(QStringLiteral("<busconfig><type>session</type><listen>unix:dir=%1</listen><auth>EXTERNAL</auth>"
                                  "<policy context=\"default\"><allow user=\"*\"/><allow send_destination=\"*\"/>"
                                  "<allow receive_sender=\"*\"/><allow own=\"*\"/>"
                                  "</policy></busconfig>")
                       .arg(fDir.path())
                       .toUtf8());
        // Closing writes the buffered text out; the daemon must find the whole configuration when
        // it starts.
        file.close();
        // The daemon prints its address on standard output, where the constructor reads it.
        // Without forking it stays the direct child of fDaemon, so the kill in the destructor
        // reaches it.
        fDaemon.start(daemon, {QStringLiteral("--config-file=") + config, QStringLiteral("--print-address"),
                               QStringLiteral("--nofork")});
        // Waits for a whole line or for the daemon's end. If it fails to start or stops early the
        // loop ends too, and the empty line read next leaves the bus invalid.
        while (fDaemon.state() != QProcess::NotRunning && !fDaemon.canReadLine())
            fDaemon.waitForReadyRead(-1);
        fAddress = QString::fromUtf8(fDaemon.readLine()).trimmed();
    }

    ~TPrivateBus()
    {
        // The connections are closed before the daemon is killed, so that none of them sees its
        // bus vanish.
        for (const QString& name : fConnections)
            QDBusConnection::disconnectFromBus(name);
        fDaemon.kill();
        fDaemon.waitForFinished(-1);
    }

    bool IsValid() const { return !fAddress.isEmpty(); }

    // The name must be new each time, because Qt hands back the existing connection for a name it
    // already knows.
    QDBusConnection Connect(const QString& name)
    {
        fConnections << name;
        return QDBusConnection::connectToBus(fAddress, name);
    }

private:
    // Declared before fDaemon and so destroyed after it: the folder with the socket and the
    // configuration is removed only when the process is gone.
    QTemporaryDir fDir;
    QProcess fDaemon;
    QString fAddress;
    QStringList fConnections;
};

// The answer to one question, once it has come.
QString Ask(const QDBusConnection& bus)
{
    QObject context;
    std::optional<QString> answer;
    int answers = 0;
    // The callback writes to locals by reference, which holds because the function does not return
    // before the answer is in.
    AskScreenReaderEnabled(bus, &context, [&](const QString& text) {
        answer = text;
        ++answers;
    }, 60000);
    while (!answer)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // A second answer already waiting would be delivered in this pass and make the count 2.
    QCoreApplication::processEvents();
    EXPECT_EQ(answers, 1);
    return *answer;
}

} // namespace ScreenReaderStatusTestUnit

using namespace ScreenReaderStatusTestUnit;

TEST(ScreenReaderStatus, AnswersWhatTheAccessibilityBusSays)
{
    struct Case {
        bool serviceRunning;
        std::optional<bool> enabled;
        QString answer;
    };
    // No service: nothing is started to ask it, and no screen reader runs.
    const Case cases[] = {
        {true, true, "true"}, {true, false, "false"}, {true, std::nullopt, ""}, {false, std::nullopt, ""}};
    TPrivateBus bus;
    if (!bus.IsValid())
        GTEST_SKIP() << "no message bus to play the desktop's";
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        TA11yStatus status;
        status.screenReaderEnabled = c.enabled;
        // The case number is part of both connection names, giving "a11y0" and "asker0" in the
        // first case, so no case reuses another's connection.
        QDBusConnection service = bus.Connect(QStringLiteral("a11y%1").arg(n));
        if (c.serviceRunning) {
            // The object is in place before the service name is claimed, so whoever finds the name
            // also finds the object.
            ASSERT_TRUE(service.registerVirtualObject(QStringLiteral("/org/a11y/bus"), &status));
            ASSERT_TRUE(service.registerService(QStringLiteral("org.a11y.Bus")));
        }
        EXPECT_EQ(Ask(bus.Connect(QStringLiteral("asker%1").arg(n))), c.answer);
        // The connection stays open until the bus object is destroyed, so the name has to be given
        // up by hand: otherwise the last case would still find a service running. The object must
        // go as well, since status ends with this round of the loop.
        service.unregisterService(QStringLiteral("org.a11y.Bus"));
        service.unregisterObject(QStringLiteral("/org/a11y/bus"));
        ++n;
    }
}

TEST(ScreenReaderStatus, NoBusAnswersAtOnceThatNoneRuns)
{
    bool answered = false;
    QObject context;
    // A connection name Qt does not know gives a connection that is not connected.
    AskScreenReaderEnabled(QDBusConnection(QStringLiteral("not connected")), &context, [&](const QString& text) {
        answered = true;
        EXPECT_TRUE(text.isEmpty());
    }, 60000);
    // No events are processed in between, so the answer must have come during the call itself.
    EXPECT_TRUE(answered);
}
