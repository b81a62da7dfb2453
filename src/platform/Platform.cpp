/*
 * Asks Qt, uname and the terminal directly and keeps no state between calls.
 */
#include "platform/Platform.h"

#include <QtCore/QSysInfo>

#include <sys/utsname.h>
#include <unistd.h>

namespace qarn::platform {

QString PlatformName()
{
    return QSysInfo::prettyProductName();
}

QString KernelVersion()
{
    utsname name {};
    if (uname(&name) != 0)
        return QString();
    return QString::fromUtf8(name.sysname) + QLatin1Char(' ') + QString::fromUtf8(name.release);
}

void RingTerminalBell()
{
    static const char bell = '\a';
    // The error stream comes first, so the bell still sounds when the output is piped; one bell at
    // most is written.
    if (isatty(STDERR_FILENO)) {
        [[maybe_unused]] const auto written = write(STDERR_FILENO, &bell, 1);
    } else if (isatty(STDOUT_FILENO)) {
        [[maybe_unused]] const auto written = write(STDOUT_FILENO, &bell, 1);
    }
}

} // namespace qarn::platform
