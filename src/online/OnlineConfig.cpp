/*
 * Reads the deployment's online settings from an ini file and keeps one copy for the whole
 * process, guarded by a mutex. LoadOnlineConfig fills that copy from a given file; otherwise the
 * first OnlineConfig call fills it from the default place. Both ways also install the pin key that
 * the settings name, so it is in place before the configuration is handed out.
 */
#include "online/OnlineConfig.h"

#include "core/Encrypt.h"
#include "core/IniFile.h"
#include "core/LogManager.h"
#include "platform/UserFiles.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

#include <optional>

namespace OnlineConfigUnit {

QMutex lock;
std::optional<TOnlineConfig> config;

// The order must match TOnlineService, since a service's number is the index both here and in
// ServiceURL.
const char* const urlKeys[6] = {"ConnectivityURL", "VerificationURL", "PrefillURL",
                                "AlertsURL",       "LodgementURL",    "ClientPatchURL"};

// A public key in PEM is a few kilobytes at most.
constexpr qint64 MaxPinKeyFileBytes = 64 * 1024;

TOnlineConfig Read(const QString& fileName)
{
    const TQarnIniFile ini(fileName);
    const QString section = QStringLiteral("Online");
    // A missing key gives an empty string, the same as a key with nothing after it.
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
    const QString pinKeyFile = value("PinKeyFile");
    if (!pinKeyFile.isEmpty())
        result.PinKeyFile = QFileInfo(fileName).absoluteDir().absoluteFilePath(pinKeyFile);
    return result;
}

// The deployment's pin key, when it names one, in place of the built-in one (or of what a
// test installed). One that cannot be read is installed all the same, as nothing, so that
// no call passes the pin: the built-in key is not the one the deployment chose.
void InstallPinKey(const TOnlineConfig& config)
{
    if (config.PinKeyFile.isEmpty())
        return;
    // Stays empty when the path is not a regular file or cannot be opened.
    QByteArray key;
    QFile file(config.PinKeyFile);
    // no
    if (qarn::platform::IsRegularFile(config.PinKeyFile) && file.open(QIODevice::ReadOnly))
        key = file.read(MaxPinKeyFileBytes + 1);
    // One byte more than the limit was asked for, so a file of exactly 65536 bytes is accepted,
    // while a longer one yields 65537 and is refused rather than cut off.
    if (key.size() > MaxPinKeyFileBytes || !InstallConnectivityPinKey(key)) {
        InstallConnectivityPinKey(QByteArray());
        WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::GENERAL,
                 QStringLiteral("The online setting PinKeyFile names %1, which holds no readable public key: "
                                "no online service can be used.")
                     .arg(config.PinKeyFile));
    }
}

} // namespace OnlineConfigUnit

QString TOnlineConfig::ServiceNamespace() const
{
    QString base = NamespaceBase;
    // A base with or without closing slashes gives the same namespace: "urn:x", "urn:x/" and
    // "urn:x//" all end as "urn:x/qarn/".
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QStringLiteral("/qarn/");
}

QString ServiceURLSetting(TOnlineService service)
{
    return QString::fromLatin1(OnlineConfigUnit::urlKeys[int(service)]);
}

QString DefaultOnlineConfigFile()
{
    const QString named = qEnvironmentVariable("QARN_ONLINE_CONFIG");
    // A variable that is set but empty counts as not set.
    if (!named.isEmpty())
        return named;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("online.ini"));
}

void LoadOnlineConfig(const QString& fileName)
{
    TOnlineConfig read = OnlineConfigUnit::Read(fileName);
    // Done before the lock is taken and before the new settings replace the old ones.
    OnlineConfigUnit::InstallPinKey(read);
    QMutexLocker locker(&OnlineConfigUnit::lock);
    OnlineConfigUnit::config = std::move(read);
}

const TOnlineConfig& OnlineConfig()
{
    QMutexLocker locker(&OnlineConfigUnit::lock);
    if (!OnlineConfigUnit::config) {
        OnlineConfigUnit::config = OnlineConfigUnit::Read(DefaultOnlineConfigFile());
        // Runs with the lock held, and QMutex is not recursive: nothing called from here may ask
        // for OnlineConfig() again, or the thread would wait for itself. That is why the settings
        // are passed in.
        OnlineConfigUnit::InstallPinKey(*OnlineConfigUnit::config);
    }
    return *OnlineConfigUnit::config;
}
