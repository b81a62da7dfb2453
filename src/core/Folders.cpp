/*
 * Builds the paths of the program's folders, creates private ones and looks for return files.
 */
#include "core/Folders.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

QString GetMyDocumentsDir()
{
    return QDir::homePath() + QStringLiteral("/Documents");
}

QString GetWindowsTempPath()
{
    QString temp = QDir::tempPath();
    if (!temp.endsWith(QLatin1Char('/')))
        temp += QLatin1Char('/');
    return temp + QStringLiteral("QARN/");
}

bool ForcePrivateDirectories(const QString& path)
{
    QDir dir(path);
    // A folder that exists is accepted with the permissions it has.
    if (dir.exists())
        return true;
    if (!QDir().mkpath(path))
        return false;
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

bool NoDataFilesExist()
{
    // The filter ignores case, so "a.tax" counts too. A missing folder lists nothing and gives
    // true.
    return QDir(GetMyDocumentsDir()).entryList({QStringLiteral("*.TAX")}, QDir::Files).isEmpty();
}
