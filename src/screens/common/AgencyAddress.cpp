/*
 * Reads a web address from the registry settings, keeps the caller's default unless the value
 * passes as a plain http or https address, and wraps an address as a link in label markup.
 */
#include "screens/common/AgencyAddress.h"

#include "Morvik/Textlbl.h"
#include "core/QarnRegistry.h"

#include <QtCore/QUrl>

#include <exception>

QString AgencyAddress(const QString& setting, const QString& fallback)
{
    QString value;
    try {
        value = TQarnRegistry::GetRegistryValue(setting, true).trimmed();
    } catch (const std::exception&) {
        // Not set (nothing to decrypt) or unreadable: the default stands.
    }
    const QUrl url(value, QUrl::StrictMode);
    const bool web = url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
    // AgencyLink puts the address into its tag unescaped, so characters that could end the tag are
    // refused here.
    const bool plain = !value.contains(QLatin1Char('<')) && !value.contains(QLatin1Char('>')) &&
                       !value.contains(QLatin1Char(';')) && !value.contains(QLatin1Char('"'));
    return web && plain && !url.host().isEmpty() ? value : fallback;
}

QString AgencyLink(const QString& address, const QString& text)
{
    return QStringLiteral("<H%1>%2<.>").arg(address, TTextLbl::EscapeMarkup(text));
}
