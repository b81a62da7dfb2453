// Whether the desktop's screen reader is switched on, as the accessibility bus publishes
// it on the session bus: asked without a child process, and without starting that bus
// when the desktop has none running.
#pragma once

#include <QtCore/QString>

#include <functional>

class QDBusConnection;
class QObject;

// Answers once, on the main thread while context lives: "true" or "false", or an empty
// text when the bus, the service or the property is not there or no answer came within
// timeoutMs. A bus that is not connected answers at once.
void AskScreenReaderEnabled(const QDBusConnection& bus, QObject* context,
                            const std::function<void(const QString&)>& answer, int timeoutMs);

// The session bus is named by the environment or lies at its usual place: asking it
// then starts no bus of its own.
bool SessionBusAvailable();
