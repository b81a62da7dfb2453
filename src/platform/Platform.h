// Our layer in place of the original platform's run-time services.
#pragma once

#include <QtCore/QString>

namespace qarn::platform {

// The name of the platform layer, for the log's start line.
QString PlatformName();

} // namespace qarn::platform
