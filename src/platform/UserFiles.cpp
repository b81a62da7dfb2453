#include "platform/UserFiles.h"

#include <QtCore/QFile>

#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qarn::platform {

namespace UserFilesUnit {

class TDescriptor {
public:
    explicit TDescriptor(int fd) : FFd(fd) {}
    ~TDescriptor() { Reset(-1); }
    void Reset(int fd)
    {
        if (FFd >= 0)
            ::close(FFd);
        FFd = fd;
    }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    int Get() const { return FFd; }

private:
    int FFd;
};

QString ErrorText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// A reason a user can act on, in lower case so that it reads inside a sentence.
QString OpenFailureText(int code)
{
    if (code == EACCES || code == EPERM)
        return QStringLiteral("permission denied");
    if (code == ENOENT)
        return QStringLiteral("no such file");
    QString text = QString::fromLocal8Bit(std::strerror(code));
    if (!text.isEmpty())
        text[0] = text.at(0).toLower();
    return text;
}

QString NotRegularText(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("is a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("is a pipe, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("is a device, not a file");
    if (S_ISSOCK(mode))
        return QStringLiteral("is a socket, not a file");
    return QStringLiteral("is not a regular file");
}

TReadResult Fail(TReadResult result, QString* error, const QString& text)
{
    if (error)
        *error = text;
    return result;
}

} // namespace UserFilesUnit


namespace UserFilesUnit {

// Opens a regular file for reading without blocking (opening a FIFO would otherwise wait
// for a writer) and checks it on the open handle; size: its size then.
TReadResult OpenRegular(const QString& path, TDescriptor& fd, qint64& size, QString* error)
{
    const QByteArray name = QFile::encodeName(path);
    fd.Reset(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.Get() < 0) {
        const int code = errno;
        return Fail(code == ENOENT ? TReadResult::Missing : TReadResult::Unreadable, error, OpenFailureText(code));
    }
    struct stat status {};
    if (::fstat(fd.Get(), &status) != 0)
        return Fail(TReadResult::Unreadable, error, OpenFailureText(errno));
    if (!S_ISREG(status.st_mode))
        return Fail(TReadResult::NotRegular, error, NotRegularText(status.st_mode));
    size = qint64(status.st_size);
    return TReadResult::Ok;
}

// One read into the buffer, at the file's position or (at >= 0) at that offset, again
// when a signal interrupted it.
ssize_t ReadRetrying(int fd, char* into, size_t count, qint64 at)
{
    for (;;) {
        const ssize_t got = at < 0 ? ::read(fd, into, count) : ::pread(fd, into, count, off_t(at));
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

} // namespace UserFilesUnit

TReadResult ReadRegularFile(const QString& path, qint64 maxBytes, QByteArray& data, QString* error)
{
    using namespace UserFilesUnit;
    data.clear();
    TDescriptor fd(-1);
    qint64 size = 0;
    if (const TReadResult opened = OpenRegular(path, fd, size, error); opened != TReadResult::Ok)
        return opened;
    if (size > maxBytes)
        return Fail(TReadResult::TooLarge, error,
                    QStringLiteral("too large: %1 bytes, more than %2").arg(size).arg(maxBytes));
    // Reads to the end, never more than one byte past the cap: a file that grows
    // meanwhile beyond it is refused.
    // Room for a caller that works on the bytes in place (a cipher adds a block).
    data.reserve(qsizetype(qMin<qint64>(size, maxBytes)) + 64);
    data.resize(qsizetype(qMin<qint64>(size + 1, maxBytes + 1)));
    qint64 filled = 0;
    for (;;) {
        if (filled == data.size()) {
            if (filled > maxBytes) {
                data.clear();
                return Fail(TReadResult::TooLarge, error, QStringLiteral("too large: more than %1 bytes").arg(maxBytes));
            }
            data.resize(qsizetype(qMin<qint64>(maxBytes + 1, filled * 2 + 4096)));
        }
        const ssize_t got = ReadRetrying(fd.Get(), data.data() + filled, size_t(data.size() - filled), -1);
        if (got < 0) {
            data.clear();
            return Fail(TReadResult::Unreadable, error, OpenFailureText(errno));
        }
        if (got == 0)
            break;
        filled += got;
    }
    data.resize(qsizetype(filled));
    return TReadResult::Ok;
}

TReadResult ReadRegularFileEnd(const QString& path, qint64 maxBytes, QByteArray& data, QString* error)
{
    using namespace UserFilesUnit;
    data.clear();
    TDescriptor fd(-1);
    qint64 size = 0;
    if (const TReadResult opened = OpenRegular(path, fd, size, error); opened != TReadResult::Ok)
        return opened;
    const qint64 from = size > maxBytes ? size - maxBytes : 0;
    data.resize(qsizetype(size - from));
    qint64 filled = 0;
    while (filled < data.size()) {
        const ssize_t got = ReadRetrying(fd.Get(), data.data() + filled, size_t(data.size() - filled), from + filled);
        if (got < 0) {
            data.clear();
            return Fail(TReadResult::Unreadable, error, OpenFailureText(errno));
        }
        if (got == 0)
            break;
        filled += got;
    }
    data.resize(qsizetype(filled));
    return TReadResult::Ok;
}

bool IsReadOnlyFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return false;
    // The mode bits count even for a user whom access() would let write anyway.
    return (status.st_mode & 0222) == 0 || ::access(name.constData(), W_OK) != 0;
}

bool IsRegularFile(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

QStringList FolderEntryNames(const QString& folder)
{
    QStringList names;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(QFile::decodeName(name));
    }
    ::closedir(dir);
    return names;
}

bool LinkFile(const QString& from, const QString& to, QString* error)
{
    if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    if (error)
        *error = UserFilesUnit::ErrorText();
    return false;
}

namespace UserFilesUnit {

bool TightenMode(const QString& path, unsigned mode, bool folder)
{
    const QByteArray name = QFile::encodeName(path);
    // Opened without following a link and checked on the handle, so nothing that takes
    // the name's place meanwhile is changed.
    TDescriptor fd(::open(name.constData(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (folder ? O_DIRECTORY : 0)));
    if (fd.Get() < 0)
        return errno == ENOENT;
    struct stat status {};
    if (::fstat(fd.Get(), &status) != 0)
        return false;
    if (folder ? !S_ISDIR(status.st_mode) : !S_ISREG(status.st_mode))
        return false;
    if ((status.st_mode & 07777) == mode)
        return true;
    return ::fchmod(fd.Get(), mode) == 0;
}

} // namespace UserFilesUnit

bool TightenFileMode(const QString& path, unsigned mode)
{
    return UserFilesUnit::TightenMode(path, mode, false);
}

bool TightenFolderMode(const QString& path, unsigned mode)
{
    return UserFilesUnit::TightenMode(path, mode, true);
}

} // namespace qarn::platform
