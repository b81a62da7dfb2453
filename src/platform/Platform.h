// The operating system's services that the rest of the program needs beyond Qt: facts
// about the system and the terminal. The folders above the platform call these routines
// and never the system directly, so there is one place per service to port or to fake.
// Files.h holds the file-system calls, Shell.h the starting of other programs.
#pragma once

#include <QtCore/QString>

namespace qarn::platform {

// The name of the platform layer, for the log's start line.
QString PlatformName();

// The kernel's name and release ("Linux 6.1.0"); empty when the system does not say.
QString KernelVersion();

// Rings the terminal's bell on the standard error or output when either is a terminal;
// does nothing otherwise.
void RingTerminalBell();

} // namespace qarn::platform
