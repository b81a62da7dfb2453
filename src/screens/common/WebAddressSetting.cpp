/*
 * Reads a web address from the settings and accepts it only as a strict http or https URL with a
 * host; otherwise the caller's fallback is returned.
 */
#include "screens/common/WebAddressSetting.h"

#include "core/QarnRegistry.h"

#include <QtCore/QUrl>

#include <exception>

QString WebAddressSetting(const QString& setting, const QString& fallback)
{
    QString value;
    try {
        value = TQarnRegistry::GetRegistryValue(setting, true).trimmed();
    } catch (const std::exception&) {
        // Not set (nothing to decrypt) or unreadable: the fallback stands.
    }
    const QUrl url(value, QUrl::StrictMode);
    const bool web = url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
    // These characters could end or split a tag in label markup. An empty value fails the scheme
    // test.
    const bool plain = !value.contains(QLatin1Char('<')) && !value.contains(QLatin1Char('>')) &&
                       !value.contains(QLatin1Char(';')) && !value.contains(QLatin1Char('"'));
    return web && plain && !url.host().isEmpty() ? value : fallback;
}
