// Text to Boolean as the run time reads it; callers choose what an unreadable text means.
#pragma once

#include <QtCore/QString>

// "True"/"False" in any letter case, or a number (0 false, any other true); false for
// any other text, value then unchanged.
bool TryStrToBool(const QString& text, bool& value);
