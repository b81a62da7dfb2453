// File-system calls that Qt does not offer: forcing data to the disk and renaming over
// an existing file in one step. A save writes its new file beside the old one, forces
// it to the disk and renames it into place, so a crash leaves one whole file or the other.
#pragma once

#include <QtCore/QString>

namespace qarn::platform {

// Forces what was written to the open file (its handle) onto the disk. False with the
// system's reason in error when it could not.
bool SyncToDisk(int handle, QString* error = nullptr);

// Renames from to to, replacing an existing to in one step. False with the system's
// reason in error when it could not; both files are then as they were.
bool ReplaceFile(const QString& from, const QString& to, QString* error = nullptr);

// Forces the folder's entries (the renames done in it) onto the disk; a folder that
// cannot be opened is passed over.
void SyncFolder(const QString& folder);

} // namespace qarn::platform
