/*
 * Reads a bounded regular file into memory, and replaces a file by way of a temporary one beside
 * it. Both functions report failure by throwing EFileAccessError with the file's name in the
 * message.
 */
#include "core/FileAccess.h"

#include "platform/Files.h"
#include "platform/UserFiles.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryFile>

QByteArray ReadWholeFile(const QString& fileName, qint64 maxBytes)
{
    QByteArray data;
    QString reason;
    if (qarn::platform::ReadRegularFile(fileName, maxBytes, data, &reason) != qarn::platform::TReadResult::Ok)
        throw EFileAccessError(QStringLiteral("Cannot read file \"%1\": %2.").arg(fileName, reason), reason);
    return data;
}

void WritePrivateFile(const QString& fileName, const QByteArray& data)
{
    // A temporary file is created 0600 beside the target, filled, made durable and then
    // renamed over it, so the contents are never readable by others and never half there.
    const QFileInfo target(fileName);
    QTemporaryFile file(target.absolutePath() + QLatin1Char('/') + target.fileName() + QStringLiteral(".XXXXXX"));
    if (!file.open())
        throw EFileAccessError(QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, file.errorString()));
    QString reason;
    // A short write counts as a failure too. The flush hands Qt's own buffer to the system;
    // without it the sync below would miss bytes still held in the process.
    if (file.write(data) != data.size() || !file.flush())
        throw EFileAccessError(QStringLiteral("Cannot write file \"%1\". %2").arg(fileName, file.errorString()));
    if (!qarn::platform::SyncToDisk(int(file.handle()), &reason))
        throw EFileAccessError(QStringLiteral("Cannot write file \"%1\". %2").arg(fileName, reason));
    file.close();
    if (!qarn::platform::ReplaceFile(file.fileName(), fileName, &reason))
        throw EFileAccessError(QStringLiteral("Cannot write file \"%1\". %2").arg(fileName, reason));
    // Up to here a throw lets the destructor delete the temporary file. After the rename its old
    // name must no longer be removed.
    file.setAutoRemove(false);
    qarn::platform::SyncFolder(target.absolutePath());
}
