// Reading and writing whole files for the core's own stores, with the errors they raise.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <stdexcept>

// A file that cannot be created, opened, read or written. Reason: what the user can act
// on, in lower case ("permission denied", "is a folder"); SystemError: the errno, 0 when
// none is known.
class EFileAccessError : public std::runtime_error {
public:
    explicit EFileAccessError(const QString& message, const QString& reason = QString(), int systemError = 0)
        : std::runtime_error(message.toStdString()), Reason(reason), SystemError(systemError)
    {
    }
    QString Reason;
    int SystemError = 0;
};

// The largest file of each kind the program reads from the user's folders. A full
// return is under 200 KB; a return file may grow far beyond that (long lists) and is
// still read into one buffer, so its bound is generous; save refuses what open would.
constexpr qint64 MaxReturnFileBytes = 64 * 1024 * 1024;
constexpr qint64 MaxSettingsFileBytes = 2 * 1024 * 1024;
constexpr qint64 MaxIdentityFileBytes = 64 * 1024;
constexpr qint64 MaxLogFileBytes = 64 * 1024 * 1024;

// The whole of a regular file of at most maxBytes, read without blocking; raises
// EFileAccessError for a missing, unreadable, oversized or irregular file (a FIFO, a
// device, a folder, or a link to one).
QByteArray ReadWholeFile(const QString& fileName, qint64 maxBytes);

// Replaces the file's contents in one step (a crash leaves the old file or the new one,
// never half, never an empty file). The file is private to the user (0600). The folder
// must exist. Raises EFileAccessError.
void WritePrivateFile(const QString& fileName, const QByteArray& data);
