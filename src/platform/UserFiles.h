// Files the user's folders hand the program: bounded reads that never block, a second
// name for a file (the backup of a save), modes tightened without following links.
// Paths go through Qt's file-name encoding. Syncing and renaming are in Files.h.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace qarn::platform {

enum class TReadResult {
    Ok,
    Missing,     // no such file
    NotRegular,  // a folder, FIFO, device or socket (directly or through a link)
    TooLarge,    // larger than the cap given
    Unreadable,  // any other failure to open or read
};

// Reads a regular file of at most maxBytes whole. The file is opened without blocking
// (a FIFO never stalls the caller) and checked on the open handle before any byte is
// read, so nothing that can grow without end is read. error gets a short reason a user
// can act on, in lower case ("permission denied", "is a folder", "too large: ...").
TReadResult ReadRegularFile(const QString& path, qint64 maxBytes, QByteArray& data, QString* error = nullptr);
// The same for a file that only grows (a log): of one larger than maxBytes, its last
// maxBytes; never TooLarge.
TReadResult ReadRegularFileEnd(const QString& path, qint64 maxBytes, QByteArray& data, QString* error = nullptr);

// Whether path names a regular file (links followed).
bool IsRegularFile(const QString& path);

// Whether an existing file may not be written: no write bit at all, or none for us.
bool IsReadOnlyFile(const QString& path);

// The names in a folder (without "." and ".."), read without a look at each file.
QStringList FolderEntryNames(const QString& folder);

// A second name for an existing file (no link followed at from). False with the
// system's reason in error when it could not.
bool LinkFile(const QString& from, const QString& to, QString* error = nullptr);

// Sets the mode of path when it is a regular file or a folder as asked (never through a
// link, never anything else); true when it now has that mode or there was nothing.
bool TightenFileMode(const QString& path, unsigned mode);
bool TightenFolderMode(const QString& path, unsigned mode);

} // namespace qarn::platform
