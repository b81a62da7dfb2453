// The local agency: a test-only stand-in for the agency's six online services, served
// over HTTPS (and, when asked, plain HTTP) on 127.0.0.1 at a port the system picks.
// It answers at XML level and never links the online client, so a fault of the client
// cannot answer itself. Tests drive it in-process; the qarn-agency program takes the
// same controls from a JSON file.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <optional>

namespace QarnAgency {

// The eleven operations of the six services.
enum class TAgencyOperation {
    TestConnectivity,
    GetToken,
    Lodge,
    GetITRData,
    VerifyTFN,
    NOAAuthentication,
    POIMatch,
    SharedSecretAuthentication,
    AuthenticateMyGovCredentials,
    DoAlertAction,
    GetPatchDetails,
};
constexpr int AgencyOperationCount = 11;

enum class TAgencyService { Connectivity, Verification, Prefill, Alerts, Lodgement, ClientPatch };
constexpr int AgencyServiceCount = 6;

QString OperationName(TAgencyOperation operation);
std::optional<TAgencyOperation> OperationFromName(const QString& name);
TAgencyService ServiceOf(TAgencyOperation operation);
// The path each service is served on, e.g. "/qarn/ConnectivityProxy.asmx".
QString ServicePath(TAgencyService service);

// A change to a default answer. Path names elements by local name from the answer's
// structure element down ("X02002", "X22001/ProcessMessages"); missing elements on
// the way are created in number order among their siblings.
struct TElementOverride {
    enum class TKind {
        Set,     // the element's text becomes Value
        Remove,  // the element is left out
        AddItem, // Value is an XML fragment appended to the element (a list item)
    };
    TKind Kind = TKind::Set;
    QString Path;
    QString Value;
};

// One scripted answer to one request of an operation.
struct TScriptedAnswer {
    enum class TKind {
        Default,         // the default answer with Overrides applied
        Raw,             // Body as it stands with Status and ContentType
        Empty,           // status 200, no body
        SoapFault,       // a SOAP 1.1 fault with FaultString
        Doctype,         // a well-formed envelope that declares a DOCTYPE
        CloseConnection, // the connection is closed without an answer
        Oversized,       // Size bytes (an envelope's start, then blanks), made while sent
    };
    TKind Kind = TKind::Default;
    QList<TElementOverride> Overrides;
    int Status = 200;
    QString ContentType = QStringLiteral("text/xml; charset=utf-8");
    QByteArray Body;
    QString FaultString = QStringLiteral("Server was unable to process request.");
    // Held answers are sent only once Release (or Reset, or Stop) is called.
    bool Hold = false;
    // Oversized: the length, and whether a Content-Length header declares it.
    qint64 Size = 0;
    bool WithContentLength = true;

    static TScriptedAnswer Default(QList<TElementOverride> overrides = {});
    static TScriptedAnswer Raw(int status, const QString& contentType, const QByteArray& body);
    static TScriptedAnswer Of(TKind kind);
    static TScriptedAnswer Oversized(qint64 size, bool withContentLength);
};

// The certificate and TLS versions of one HTTPS listener. Versions are OpenSSL's
// numbers (TLS1_VERSION ... TLS1_3_VERSION); 0 means no bound.
struct TTlsSettings {
    QString CertificateChainFile; // PEM: the leaf first, then its intermediates
    QString KeyFile;              // PEM private key of the leaf
    int MinVersion = 0;
    int MaxVersion = 0;
};

// One file the agency serves under "/download/<Name>".
struct TAgencyDownload {
    enum class TRedirect { None, ToHttps, ToHttp, Loop };
    QString Name;
    QByteArray Content;
    bool WithContentLength = true;
    // Sends the first half, then waits for Release before the rest.
    bool Hold = false;
    TRedirect Redirect = TRedirect::None;
    QString RedirectTarget{}; // the download redirected to (its Name)
};

enum class TChecksumVerdict { Absent, Valid, Invalid };

// One line of a lodged text: "^", a three-letter tag and the value; a line without "^"
// (the text of an additional-information block) has no tag.
struct TLodgedLine {
    QString Tag;
    QString Value;
    bool operator==(const TLodgedLine&) const = default;
};
// The lines of a lodged text, in order (CR LF between them, none after "^ZZZ").
QList<TLodgedLine> ReadLodgedText(const QString& text);

// One request as it arrived.
struct TAgencyRequest {
    QString Listener; // the listener's name
    QString Method;
    QString Path;
    QList<QPair<QString, QString>> Headers;
    QByteArray Body;
    QString TlsVersion; // "TLSv1.2", ...; empty on plain HTTP
    std::optional<TAgencyOperation> Operation;
    TChecksumVerdict Checksum = TChecksumVerdict::Absent;
    // Lodge only: the key text recovered from X43013 and the plain text from X43012.
    QString LodgedKeyText;
    QString LodgedText;
    QList<TLodgedLine> LodgedLines; // LodgedText read line by line

    QString Header(const QString& name) const; // first value, name without regard to case
    // The values of every lodged line with that tag, in order.
    QStringList LodgedValues(const QString& tag) const;
};

struct TAgencyConfig {
    // The services' namespace base and URN base (configuration of both sides).
    QString NamespaceBase = QStringLiteral("http://services.kvo.example");
    QString UrnBase = QStringLiteral("urn:kvo:names");
    TTlsSettings Tls;                 // the main HTTPS listener
    QString ConnectivitySigningKeyFile; // PEM private key that signs X12001
    QString LodgementKeyFile;           // PEM private key whose public half X42004 gives
    QByteArray PrefillPayload;          // an ITRData element; empty: the built-in fixture
};

class TLocalAgency {
public:
    static constexpr const char* MainListener = "https";
    static constexpr const char* PlainListener = "http";

    explicit TLocalAgency(TAgencyConfig config);
    ~TLocalAgency();
    TLocalAgency(const TLocalAgency&) = delete;
    TLocalAgency& operator=(const TLocalAgency&) = delete;

    // Binds the main HTTPS listener on 127.0.0.1 and returns once it listens. Raises
    // std::runtime_error when a key, certificate or the socket fails.
    void Start();
    // Releases every held answer, stops every listener and joins their threads.
    void Stop();

    // Another HTTPS listener with its own settings; returns its port.
    int AddHttpsListener(const QString& name, const TTlsSettings& settings);
    // The plain-HTTP listener (named "http"); returns its port.
    int AddPlainListener();
    // New certificate and versions for the listener's next handshakes.
    void SetTls(const QString& listener, const TTlsSettings& settings);

    int Port(const QString& listener = QString::fromLatin1(MainListener)) const;
    // "https://127.0.0.1:<port>" (or http for the plain listener).
    QString BaseUrl(const QString& listener = QString::fromLatin1(MainListener)) const;
    QString ServiceUrl(TAgencyService service, const QString& listener = QString::fromLatin1(MainListener)) const;
    QString DownloadUrl(const QString& name, const QString& listener = QString::fromLatin1(MainListener)) const;
    const TAgencyConfig& Config() const;
    // The public half (PEM) of the key the connectivity answers are signed with: the pin
    // key a program needs. Empty before Start or without a key.
    QByteArray ConnectivityPublicKey() const;

    // Answers are taken in order; when the queue is empty the default answers.
    void Enqueue(TAgencyOperation operation, TScriptedAnswer answer);
    void SetDownload(TAgencyDownload download);
    // Lets every held answer and download go, now and until the next Reset.
    void Release();
    // Waits until count requests are held; false after a generous bound.
    bool WaitUntilHeld(int count);

    QList<TAgencyRequest> Requests() const;
    QList<TAgencyRequest> Requests(TAgencyOperation operation) const;
    int Count(TAgencyOperation operation) const;
    int TotalCount() const;
    // The bytes of Oversized answers sent since the last Reset.
    qint64 OversizedBytesSent() const;

    // Empties the queues and the record, lets held answers go, restores the default
    // downloads and the main listener's settings; listeners keep their ports.
    void Reset();

    class TImpl;

private:
    std::unique_ptr<TImpl> FImpl;
};

// The built-in download: "QarnSetup2015.dmg", 64 KiB of fixed bytes.
TAgencyDownload DefaultDownload();
// Lower-case SHA-256 hex of data (what X02008 carries for a download).
QString Sha256Hex(const QByteArray& data);

} // namespace QarnAgency
