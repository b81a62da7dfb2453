// The HTTP transport of the SOAP calls, on libcurl with OpenSSL. Only https addresses are
// served, and always verified in the standard way (TLS 1.2 or newer, the chain up to the
// trusted root store, the host name); a certificate check of the caller's can refuse
// more, never less. Every failure raises ETransportError with a text whose variable parts
// stand between "|" marks, so that the client's error list can map it.
#pragma once

#include "platform/TextError.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <functional>

struct x509_st;
typedef void CURL;

class ETransportError : public ETextError {
public:
    using ETextError::ETextError;
};

// Asked for every certificate of a chain that OpenSSL has already verified, the trusted
// root first and the server's own certificate (depth 0) last; false refuses the handshake.
// Runs on the thread of the handshake; an exception counts as a refusal.
using TCertificateCheck = std::function<bool(x509_st* certificate, int depth)>;

// The trusted root store of this system: OpenSSL's default file and folder, or what
// SSL_CERT_FILE and SSL_CERT_DIR name. The keychain probe library reads the same store.
QString TrustedRootFile();
QString TrustedRootFolder();

// Puts the safe TLS settings on an easy handle: TLS 1.2 minimum, peer and host
// verification against the trusted root store, no session reuse (so that every handshake
// runs the check), and check, when given, through the SSL context hook. check must outlive
// the transfer.
void ApplySafeTls(CURL* curl, const TCertificateCheck* check);

// The largest answer read: a longer one stops the transfer as soon as it passes this.
constexpr qsizetype MaxHttpResponseSize = 64 * 1024 * 1024;

// Whether the address's scheme is https (in any case).
bool IsHttpsAddress(const QString& url);
// The text raised for an address that is not https: the failed-TLS text, so that the
// client shows it as a refused connection. The address stays out of it (and of the log).
QString HttpsRequiredText();
// The text raised for an answer longer than MaxHttpResponseSize.
QString ResponseTooLargeText();

// The text a failed transfer raises: socket failures carry the system's error number,
// TLS failures begin "Error connecting with SSL.".
QString TransportErrorText(int curlCode, long osErrno, const QString& detail, const QString& host, bool connected);

class THTTPReqResp {
public:
    THTTPReqResp() = default;

    const QString& URL() const { return FURL; }
    void SetURL(const QString& url);
    QString Host() const { return FHost; }
    int Port() const { return FPort; }
    bool IsHTTPS() const;

    QString SoapAction;
    // The user-agent header.
    QString Agent = QStringLiteral("Qarn SOAP 2015");
    TCertificateCheck CertificateCheck;
    // Bounds of one call.
    long ConnectTimeoutMs = 30000;
    long TimeoutMs = 300000;

    // Posts one SOAP 1.1 envelope (UTF-8) and answers the response body; raises
    // ETransportError, for an address that is not https before anything is sent. A 500
    // answer is handed back for the SOAP layer to read its fault.
    QByteArray Post(const QByteArray& request);
    // A plain GET of URL.
    QByteArray Get();

    // The content type and HTTP status of the last answer.
    const QString& ResponseContentType() const { return FContentType; }
    long ResponseStatus() const { return FStatus; }

private:
    QByteArray Perform(const QByteArray* body);

    QString FURL;
    QString FHost;
    QString FScheme;
    int FPort = 0;
    QString FContentType;
    long FStatus = 0;
};
