// Section classes of the snapshot that stand in until their tables are written.
#pragma once

#include <QtCore/QString>

// Whether the registry holds the stand-in for the class (no table written yet).
bool IsStandInClass(const QString& className);
