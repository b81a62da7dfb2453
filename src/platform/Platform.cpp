#include "platform/Platform.h"

#include <QtCore/QSysInfo>

namespace qarn::platform {

QString PlatformName()
{
    return QSysInfo::prettyProductName();
}

} // namespace qarn::platform
