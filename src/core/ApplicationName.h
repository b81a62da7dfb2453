// The application name that a return file records in field 2281, and the full name
// shown when a file comes from another program.
#pragma once

#include <QtCore/QString>

// The leading run of the letters "a" to "z" of the trimmed, lower-cased text
// ("qarn2015" gives "qarn"; "" gives "").
QString GetApplicationName(const QString& text);
// "Qarn 2015" when the trimmed, lower-cased name is exactly "qarn"; else
// "Unknown application".
QString GetFullApplicationName(const QString& name);
// This program's name: GetApplicationName of its program file's name.
QString ThisApplicationName();
