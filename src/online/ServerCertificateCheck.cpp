#include "online/ServerCertificateCheck.h"

#include <QtCore/QDateTime>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QTimeZone>

#include "platform/OpenSslLibrary.h"

#include <ctime>

namespace ServerCertificateCheckUnit {

QMutex stateLock;
std::optional<TQarnConnectivityState> state;

// The calendar date (local) of an ASN.1 time; invalid when it cannot be read.
QDate LocalDateOf(const ASN1_TIME* time)
{
    std::tm parts{};
    if (!time || OpenSsl().ASN1_TIME_to_tm(time, &parts) != 1)
        return {};
    const QDateTime utc(QDate(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday),
                        QTime(parts.tm_hour, parts.tm_min, parts.tm_sec), Qt::UTC);
    return utc.toLocalTime().date();
}

// Lower case code point by code point (Unicode's simple mapping), the rule the probe
// library applies to the labels it compares with.
QString IssuerLowerCase(const QString& issuer)
{
    QList<uint> points = issuer.toUcs4();
    for (uint& point : points)
        point = QChar::toLower(char32_t(point));
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), points.size());
}

} // namespace ServerCertificateCheckUnit

void SetSessionConnectivityState(const TQarnConnectivityState& state)
{
    QMutexLocker locker(&ServerCertificateCheckUnit::stateLock);
    ServerCertificateCheckUnit::state = state;
}

void ClearSessionConnectivityState()
{
    QMutexLocker locker(&ServerCertificateCheckUnit::stateLock);
    ServerCertificateCheckUnit::state.reset();
}

std::optional<TQarnConnectivityState> SessionConnectivityState()
{
    QMutexLocker locker(&ServerCertificateCheckUnit::stateLock);
    return ServerCertificateCheckUnit::state;
}

bool DoesIssuerCertificateExist(const QString& storeName, const QString& issuer)
{
    Q_UNUSED(storeName);
    return func_DoesIssuerCertExistInRoot(ServerCertificateCheckUnit::IssuerLowerCase(issuer));
}

QString IssuerCommonName(x509_st* certificate)
{
    if (!certificate)
        return {};
    const TOpenSslLibrary& ssl = OpenSsl();
    X509_NAME* issuer = ssl.X509_get_issuer_name(certificate);
    if (!issuer)
        return {};
    const int index = ssl.X509_NAME_get_index_by_NID(issuer, NID_commonName, -1);
    if (index < 0)
        return {};
    unsigned char* utf8 = nullptr;
    const int length =
        ssl.ASN1_STRING_to_UTF8(&utf8, ssl.X509_NAME_ENTRY_get_data(ssl.X509_NAME_get_entry(issuer, index)));
    if (length < 0)
        return {};
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(utf8), length);
    ssl.CRYPTO_free(utf8, OPENSSL_FILE, OPENSSL_LINE);
    return text;
}

QString Sha1Fingerprint(x509_st* certificate)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!certificate)
        return {};
    const TOpenSslLibrary& ssl = OpenSsl();
    if (ssl.X509_digest(certificate, ssl.EVP_sha1(), digest, &length) != 1)
        return {};
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex(':').toUpper());
}

bool HttpSSLVerifyPeer(x509_st* certificate, int depth)
{
    if (!certificate)
        return false;
    const QString issuer = IssuerCommonName(certificate);
    if (issuer.isEmpty() || !DoesIssuerCertificateExist(QStringLiteral("ROOT"), issuer))
        return false;
    const TOpenSslLibrary& ssl = OpenSsl();
    if (ssl.X509_cmp_current_time(ssl.X509_get0_notAfter(certificate)) <= 0)
        return false;
    const QDate notBefore = ServerCertificateCheckUnit::LocalDateOf(ssl.X509_get0_notBefore(certificate));
    if (!notBefore.isValid() || QDate::currentDate() < notBefore)
        return false;
    if (depth == 0) {
        const auto state = SessionConnectivityState();
        if (state && !state->IsConnectivityOk(Sha1Fingerprint(certificate)))
            return false;
    }
    return true;
}

bool HttpSSLVerifyPeerPatching(x509_st* certificate, int depth)
{
    return HttpSSLVerifyPeer(certificate, depth);
}
