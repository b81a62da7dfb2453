#include "core/FileAccess.h"

#include <QtCore/QFile>
#include <QtCore/QSaveFile>

namespace FileAccessUnit {

constexpr QFileDevice::Permissions privateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace FileAccessUnit

QByteArray ReadWholeFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFileAccessError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file.errorString()));
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EFileAccessError(QStringLiteral("Cannot read file \"%1\". %2").arg(fileName, file.errorString()));
    return data;
}

void WritePrivateFile(const QString& fileName, const QByteArray& data)
{
    using FileAccessUnit::privateFile;
    // Create the file 0600 first: the atomic save keeps the permissions of the file it
    // replaces, so the contents are never readable by others, not even for a moment.
    if (!QFile::exists(fileName)) {
        QFile seed(fileName);
        if (!seed.open(QIODevice::WriteOnly | QIODevice::NewOnly, privateFile))
            throw EFileAccessError(QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, seed.errorString()));
        seed.close();
    } else {
        QFile::setPermissions(fileName, privateFile);
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw EFileAccessError(QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, file.errorString()));
    if (file.write(data) != data.size() || !file.commit())
        throw EFileAccessError(QStringLiteral("Cannot write file \"%1\". %2").arg(fileName, file.errorString()));
}
