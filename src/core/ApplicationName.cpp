#include "core/ApplicationName.h"

#include "QarnFramework/Common/RunTime.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>

QString GetApplicationName(const QString& text)
{
    const QString lower = Trim(text).toLower();
    qsizetype length = 0;
    while (length < lower.size() && lower.at(length) >= QLatin1Char('a') && lower.at(length) <= QLatin1Char('z'))
        ++length;
    return lower.left(length);
}

QString GetFullApplicationName(const QString& name)
{
    if (Trim(name).toLower() == QLatin1String("qarn"))
        return QStringLiteral("Qarn 2015");
    return QStringLiteral("Unknown application");
}

QString ThisApplicationName()
{
    if (!QCoreApplication::instance())
        return QString();
    return GetApplicationName(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}
