#include "online/OnlineConfig.h"

#include "core/IniFile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

#include <optional>

namespace OnlineConfigUnit {

QMutex lock;
std::optional<TOnlineConfig> config;

const char* const urlKeys[6] = {"ConnectivityURL", "VerificationURL", "PrefillURL",
                                "AlertsURL",       "LodgementURL",    "ClientPatchURL"};

TOnlineConfig Read(const QString& fileName)
{
    const TQarnIniFile ini(fileName);
    const QString section = QStringLiteral("Online");
    const auto value = [&](const char* key) { return ini.ReadString(section, QString::fromLatin1(key), QString()).trimmed(); };
    TOnlineConfig result;
    for (int i = 0; i < 6; ++i)
        result.ServiceURL[i] = value(urlKeys[i]);
    result.NamespaceBase = value("NamespaceBase");
    result.UrnBase = value("UrnBase");
    result.RequestUsername = value("RequestUsername");
    result.RequestPassword = value("RequestPassword");
    result.RequestUserAgent = value("RequestUserAgent");
    result.HelpDeskNumber = value("HelpDeskNumber");
    return result;
}

} // namespace OnlineConfigUnit

QString TOnlineConfig::ServiceNamespace() const
{
    QString base = NamespaceBase;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QStringLiteral("/qarn/");
}

QString DefaultOnlineConfigFile()
{
    const QString named = qEnvironmentVariable("QARN_ONLINE_CONFIG");
    if (!named.isEmpty())
        return named;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("online.ini"));
}

void LoadOnlineConfig(const QString& fileName)
{
    TOnlineConfig read = OnlineConfigUnit::Read(fileName);
    QMutexLocker locker(&OnlineConfigUnit::lock);
    OnlineConfigUnit::config = std::move(read);
}

const TOnlineConfig& OnlineConfig()
{
    QMutexLocker locker(&OnlineConfigUnit::lock);
    if (!OnlineConfigUnit::config)
        OnlineConfigUnit::config = OnlineConfigUnit::Read(DefaultOnlineConfigFile());
    return *OnlineConfigUnit::config;
}
