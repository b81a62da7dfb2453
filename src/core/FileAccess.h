// Reading and writing whole files for the core's own stores, with the errors they raise.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <stdexcept>

// A file that cannot be created, opened, read or written.
class EFileAccessError : public std::runtime_error {
public:
    explicit EFileAccessError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// The whole file; raises EFileAccessError when it cannot be opened or read.
QByteArray ReadWholeFile(const QString& fileName);

// Replaces the file's contents in one step (a crash leaves the old file or the new one,
// never half). A new file is private to the user (0600); an existing file is made so.
// The folder must exist. Raises EFileAccessError.
void WritePrivateFile(const QString& fileName, const QByteArray& data);
