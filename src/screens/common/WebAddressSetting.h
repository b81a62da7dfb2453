// A web address that a screen's label links to, kept as a setting so that it can move
// without a new program.
#pragma once

#include <QtCore/QString>

// The setting's value when it is a plain http(s) address that cannot change a label's
// markup, else the fallback.
QString WebAddressSetting(const QString& setting, const QString& fallback);
