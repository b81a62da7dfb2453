/*
 * Wraps the system calls a save makes in turn: SyncToDisk on the new file, ReplaceFile, then
 * SyncFolder; the first two report failure through Failed, the last reports nothing.
 */
#include "platform/Files.h"

#include <QtCore/QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace qarn::platform {

namespace FilesUnit {

// Must directly follow the failing call, since a later one may overwrite errno.
bool Failed(QString* error)
{
    if (error)
        *error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

} // namespace FilesUnit

bool SyncToDisk(int handle, QString* error)
{
    return ::fsync(handle) == 0 || FilesUnit::Failed(error);
}

bool ReplaceFile(const QString& from, const QString& to, QString* error)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0
        || FilesUnit::Failed(error);
}

void SyncFolder(const QString& folder)
{
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
}

} // namespace qarn::platform
