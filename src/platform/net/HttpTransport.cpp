/*
 * Sends one HTTPS request per call through libcurl and returns the body or throws ETransportError.
 * Post and Get both end in Perform, which sets up a fresh easy handle, lets ApplySafeTls add the
 * TLS options, gathers the answer in Collect and turns failures into text. When libcurl creates
 * the SSL context, SslContextHook stores the caller's certificate check in it, and VerifyCallback
 * finds it again during the handshake. FStatus and FContentType hold what the latest transfer
 * brought.
 */
#include "platform/net/HttpTransport.h"

#include "platform/OpenSslLibrary.h"
#include "platform/net/CurlLibrary.h"

#include <QtCore/QUrl>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace HttpTransportUnit {

// OpenSSL for the transport: its failure to load is a transport error.
const TOpenSslLibrary& Ssl()
{
    try {
        return OpenSsl();
    } catch (const EOpenSslUnavailable& error) {
        throw ETransportError(error.Text());
    }
}

// Where the SSL context carries the check for the verify callback.
int CheckIndex(const TOpenSslLibrary& ssl)
{
    // One index for the whole process, reserved at the first call: the hook that stores the check
    // and the callback that reads it must use the same one.
    static const int index =
        ssl.CRYPTO_get_ex_new_index(CRYPTO_EX_INDEX_SSL_CTX, 0, nullptr, nullptr, nullptr, nullptr);
    return index;
}

// The callbacks run inside a transfer that ApplySafeTls set up, so OpenSSL is loaded by
// then; OpenSsl() cannot fail there.
int VerifyCallback(int preverifyOk, X509_STORE_CTX* store)
{
    // OpenSSL's verdict stands; the check can only refuse more.
    if (!preverifyOk)
        return 0;
    const TOpenSslLibrary& library = OpenSsl();
    auto* ssl = static_cast<SSL*>(
        library.X509_STORE_CTX_get_ex_data(store, library.SSL_get_ex_data_X509_STORE_CTX_idx()));
    if (!ssl)
        return 0;
    const auto* check = static_cast<const TCertificateCheck*>(
        library.SSL_CTX_get_ex_data(library.SSL_get_SSL_CTX(ssl), CheckIndex(library)));
    if (!check || !*check)
        return 1;
    // Runs for one certificate of the chain at a time, depth 0 being the server's own. An
    // exception must not travel through OpenSSL's C code, so one thrown by the check counts as a
    // refusal.
    try {
        if ((*check)(library.X509_STORE_CTX_get_current_cert(store), library.X509_STORE_CTX_get_error_depth(store)))
            return 1;
    } catch (...) {
    }
    library.X509_STORE_CTX_set_error(store, X509_V_ERR_APPLICATION_VERIFICATION);
    return 0;
}

// libcurl calls this once it has prepared the context and before the handshake. SSL_VERIFY_PEER
// keeps verification on while the callback is replaced. The context holds the bare pointer to the
// check, so the check must outlive the transfer.
CURLcode SslContextHook(CURL*, void* sslContext, void* check)
{
    const TOpenSslLibrary& library = OpenSsl();
    auto* context = static_cast<SSL_CTX*>(sslContext);
    library.SSL_CTX_set_ex_data(context, CheckIndex(library), check);
    library.SSL_CTX_set_verify(context, SSL_VERIFY_PEER, VerifyCallback);
    return CURLE_OK;
}

// The answer as it arrives, never longer than the limit: a short count stops the transfer.
struct TAnswerSink {
    QByteArray Data;
    bool TooLarge = false;
};

size_t Collect(char* data, size_t size, size_t count, void* target)
{
    auto* sink = static_cast<TAnswerSink*>(target);
    const size_t length = size * count;
    // Data never exceeds the limit, so the difference is not negative. Returning fewer bytes than
    // were offered makes libcurl abort with a write error; TooLarge tells Perform the real cause.
    if (length > size_t(MaxHttpResponseSize - sink->Data.size())) {
        sink->TooLarge = true;
        return 0;
    }
    // Grown by doubling, but never past the limit.
    const qsizetype needed = sink->Data.size() + qsizetype(length);
    // With a capacity of 1000, a need of 1200 reserves 2000 and a need of 5000 reserves 5000, each
    // cut to the limit if that is smaller.
    if (needed > sink->Data.capacity())
        sink->Data.reserve(std::min(MaxHttpResponseSize, std::max(needed, 2 * sink->Data.capacity())));
    sink->Data.append(data, qsizetype(length));
    return length;
}

QString Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? QString::fromLocal8Bit(value) : QString();
}

// The easy handle and header list of one call, freed on every path.
struct TCall {
    explicit TCall(const TCurlLibrary& library) : Library(library), Curl(library.EasyInit()) {}
    ~TCall()
    {
        Library.SlistFreeAll(Headers);
        Library.EasyCleanup(Curl);
    }
    void AddHeader(const QString& header) { Headers = Library.SlistAppend(Headers, header.toUtf8().constData()); }

    const TCurlLibrary& Library;
    CURL* Curl;
    curl_slist* Headers = nullptr;
};

} // namespace HttpTransportUnit

// The variable OpenSSL itself would read wins over its built-in path, and one set to an empty
// value counts as unset.
QString TrustedRootFile()
{
    const TOpenSslLibrary& ssl = HttpTransportUnit::Ssl();
    const QString file = HttpTransportUnit::Environment(ssl.X509_get_default_cert_file_env());
    return file.isEmpty() ? QString::fromLocal8Bit(ssl.X509_get_default_cert_file()) : file;
}

QString TrustedRootFolder()
{
    const TOpenSslLibrary& ssl = HttpTransportUnit::Ssl();
    const QString folder = HttpTransportUnit::Environment(ssl.X509_get_default_cert_dir_env());
    return folder.isEmpty() ? QString::fromLocal8Bit(ssl.X509_get_default_cert_dir()) : folder;
}

void ApplySafeTls(CURL* curl, const TCertificateCheck* check)
{
    const TCurlLibrary& library = CurlLibrary();
    // This sets the lowest version accepted, not the only one. The cast is needed because
    // EasySetopt takes no enum.
    library.EasySetopt(curl, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    library.EasySetopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    library.EasySetopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // libcurl copies string options, so the temporary bytes may go at the end of the statement.
    library.EasySetopt(curl, CURLOPT_CAINFO, TrustedRootFile().toLocal8Bit().constData());
    library.EasySetopt(curl, CURLOPT_CAPATH, TrustedRootFolder().toLocal8Bit().constData());
    // A resumed session skips the certificate exchange, and the check would not run; without the
    // cache new connections are verified in full.
    library.EasySetopt(curl, CURLOPT_SSL_SESSIONID_CACHE, 0L);
    library.EasySetopt(curl, CURLOPT_SSL_CTX_FUNCTION, &HttpTransportUnit::SslContextHook);
    library.EasySetopt(curl, CURLOPT_SSL_CTX_DATA, const_cast<TCertificateCheck*>(check));
}

bool IsHttpsAddress(const QString& url)
{
    return QUrl(url).scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

QString HttpsRequiredText()
{
    return QStringLiteral("Error connecting with SSL.\r\n|Not an https address|");
}

QString ResponseTooLargeText()
{
    return QStringLiteral("Maximum file size exceeded |The answer is longer than %1 bytes|").arg(MaxHttpResponseSize);
}

// Picks the text by libcurl's code. With CURLE_COULDNT_CONNECT and osErrno 111 it starts with
// Socket Error # |111|; with osErrno 0 that case falls to the general text at the end. A non-empty
// detail, libcurl's message for this very transfer, is preferred to the fixed text of the code.
QString TransportErrorText(int curlCode, long osErrno, const QString& detail, const QString& host, bool connected)
{
    const QString libraryText = QString::fromUtf8(CurlLibrary().EasyStrerror(CURLcode(curlCode)));
    const QString reason = detail.isEmpty() ? libraryText : detail;
    switch (curlCode) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return QStringLiteral("Error resolving Address |%1|: |%2| |(%3)|").arg(host, reason).arg(osErrno);
    case CURLE_OPERATION_TIMEDOUT:
        return connected ? QStringLiteral("Read timed out.") : QStringLiteral("Connect timed out.");
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_USE_SSL_FAILED:
        return QStringLiteral("Error connecting with SSL.\r\n|%1|").arg(reason);
    case CURLE_COULDNT_CONNECT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
        if (osErrno != 0)
            return QStringLiteral("Socket Error # |%1|\r\n|%2|").arg(osErrno).arg(QString::fromLocal8Bit(std::strerror(int(osErrno))));
        break;
    case CURLE_GOT_NOTHING:
        return QStringLiteral("Connection Closed Gracefully.");
    default:
        break;
    }
    // libcurl's own text stays outside the marks, so the error list can map it.
    return QStringLiteral("%1 |%2|").arg(libraryText, reason);
}

// Splits the address once, for IsHTTPS and the error texts. An empty address leaves the scheme
// empty, so IsHTTPS is false and Post ends in the https refusal.
void THTTPReqResp::SetURL(const QString& url)
{
    FURL = url;
    if (url.isEmpty()) {
        FHost.clear();
        FScheme.clear();
        FPort = 0;
        return;
    }
    const QUrl parsed(url);
    FScheme = parsed.scheme();
    FHost = parsed.host();
    FPort = parsed.port(80);
}

bool THTTPReqResp::IsHTTPS() const
{
    return FScheme.compare(QLatin1String("HTTPS"), Qt::CaseInsensitive) == 0;
}

// Stricter than Get: an empty body or a plain-text or HTML content type is an error. A missing
// content type passes.
QByteArray THTTPReqResp::Post(const QByteArray& request)
{
    const QByteArray response = Perform(&request);
    if (response.isEmpty())
        throw ETransportError(QStringLiteral("Invalid HTTP Response: Length is 0"));
    const QString contentType = FContentType.trimmed();
    if (contentType.compare(QLatin1String("text/plain"), Qt::CaseInsensitive) == 0
        || contentType.compare(QLatin1String("text/html"), Qt::CaseInsensitive) == 0) {
        throw ETransportError(
            QStringLiteral("Received content of invalid Content-Type setting: |%1| - SOAP expects \"text/xml\"").arg(FContentType));
    }
    return response;
}

QByteArray THTTPReqResp::Get()
{
    if (FURL.isEmpty())
        throw ETransportError(QStringLiteral("No URL was specified for 'GET'"));
    return Perform(nullptr);
}

QByteArray THTTPReqResp::Perform(const QByteArray* body)
{
    // Reset before Perform can throw, so a failed transfer does not show the previous answer's
    // values.
    FContentType.clear();
    FStatus = 0;
    // Plain http would carry passwords and tax file numbers unprotected and unchecked.
    if (!IsHTTPS())
        throw ETransportError(HttpsRequiredText());

    const TCurlLibrary& library = CurlLibrary();
    HttpTransportUnit::TCall call(library);
    if (!call.Curl)
        throw ETransportError(QStringLiteral("|out of memory|"));
    CURL* curl = call.Curl;
    HttpTransportUnit::TAnswerSink response;
    // Starts as an empty string; if libcurl writes nothing here, TransportErrorText falls back to
    // the text of the code.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    const QByteArray url = FURL.toUtf8();
    library.EasySetopt(curl, CURLOPT_URL, url.constData());
    library.EasySetopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    library.EasySetopt(curl, CURLOPT_PROXY, ""); // never a proxy, not even from the environment
    library.EasySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    library.EasySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, ConnectTimeoutMs);
    library.EasySetopt(curl, CURLOPT_TIMEOUT_MS, TimeoutMs);
    library.EasySetopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    library.EasySetopt(curl, CURLOPT_WRITEFUNCTION, &HttpTransportUnit::Collect);
    library.EasySetopt(curl, CURLOPT_WRITEDATA, &response);
    // A declared length over the limit is refused before the body is read.
    library.EasySetopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(MaxHttpResponseSize));
    const QByteArray agent = Agent.toUtf8();
    library.EasySetopt(curl, CURLOPT_USERAGENT, agent.constData());
    ApplySafeTls(curl, &CertificateCheck);

    call.AddHeader(QStringLiteral("Accept: */*"));
    if (body) {
        call.AddHeader(QStringLiteral("Content-Type: text/xml; charset=utf-8"));
        call.AddHeader(QStringLiteral("SOAPAction: \"%1\"").arg(SoapAction));
        // A header name without a value removes the header: libcurl then does not wait for a 100
        // Continue before sending a large body.
        call.AddHeader(QStringLiteral("Expect:"));
        library.EasySetopt(curl, CURLOPT_POST, 1L);
        // POSTFIELDS is not copied, so body must live until EasyPerform returns. The size is given
        // because libcurl would otherwise stop at the first zero byte.
        library.EasySetopt(curl, CURLOPT_POSTFIELDS, body->constData());
        library.EasySetopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body->size()));
    } else {
        call.AddHeader(QStringLiteral("Content-Type: text/xml"));
        library.EasySetopt(curl, CURLOPT_HTTPGET, 1L);
    }
    library.EasySetopt(curl, CURLOPT_HTTPHEADER, call.Headers);

    const CURLcode code = library.EasyPerform(curl);
    // Tested before the general failure, since an answer cut off by Collect arrives as a mere
    // write error.
    if (response.TooLarge || code == CURLE_FILESIZE_EXCEEDED)
        throw ETransportError(ResponseTooLargeText());
    if (code != CURLE_OK) {
        long osErrno = 0;
        library.EasyGetinfo(curl, CURLINFO_OS_ERRNO, &osErrno);
        // Stays 0 until the connection is made, which tells a connect timeout from a read timeout.
        curl_off_t connectTime = 0;
        library.EasyGetinfo(curl, CURLINFO_CONNECT_TIME_T, &connectTime);
        throw ETransportError(TransportErrorText(code, osErrno, QString::fromUtf8(errorBuffer).trimmed(), FHost, connectTime > 0));
    }
    // libcurl does not follow redirects by default, so a 302 is refused by the status test below.
    library.EasyGetinfo(curl, CURLINFO_RESPONSE_CODE, &FStatus);
    const char* contentType = nullptr;
    library.EasyGetinfo(curl, CURLINFO_CONTENT_TYPE, &contentType);
    // Null when the server sent no content type; the string belongs to the handle, so it is copied
    // before call frees it.
    FContentType = contentType ? QString::fromLatin1(contentType) : QString();
    // A SOAP fault travels with status 500; every other failure status ends here.
    if ((FStatus < 200 || FStatus >= 300) && FStatus != 500)
        throw ETransportError(QStringLiteral("HTTP/1.1 |%1|").arg(FStatus));
    return response.Data;
}
