// The HTTPS transport with the program's certificate check, against the local agency.
#include "OnlineTestAgency.h"

#include "online/ServerCertificateCheck.h"
#include "platform/net/CurlLibrary.h"

#include <QtCore/QFile>

#include <openssl/ssl.h>
#include <pugixml.hpp>

using namespace QarnAgency;

namespace HttpsTransportTestUnit {

// This is only the start of the message, so the tests compare it with startsWith and leave the
// rest open.
const QString SslFailure = QStringLiteral("Error connecting with SSL.");

// The signed fingerprint a connectivity answer carries.
QString SignedFingerprint(const QByteArray& response)
{
    pugi::xml_document doc;
    // An answer that is not XML gives an empty string, as does one without the element; callers
    // check for that before they use the result as a pin.
    if (!doc.load_buffer(response.constData(), size_t(response.size())))
        return {};
    // local-name() finds the element under any namespace prefix. If there is none, pugixml returns
    // a null node, whose child_value() is an empty string and not a null pointer.
    const pugi::xpath_node node = doc.select_node("//*[local-name()='X12001']");
    return QString::fromUtf8(node.node().child_value());
}

} // namespace HttpsTransportTestUnit

TEST_F(OnlineAgencyTest, OnlyACertificateEveryCheckAcceptsGetsThrough)
{
    using namespace HttpsTransportTestUnit;
    const struct {
        const char* Name;
        const TPkiCertificate* Certificate;
        bool Accepted;
    } cases[] = {
        {"valid", &Pki.Leaf, true},
        {"issuer without CN", &Pki.NoIssuerCn, false},
        {"expired 1 s ago", &Pki.Expired, false},
        {"valid from tomorrow", &Pki.NotYetValid, false},
        {"wrong host name", &Pki.WrongHost, false},
        {"self-signed", &Pki.SelfSigned, false},
    };
    for (const auto& c : cases) {
        // The certificate is swapped on the same listener, so the address stays the same from row
        // to row and only the certificate can change the outcome.
        Agency->SetTls(QString::fromLatin1(TLocalAgency::MainListener), Pki.Tls(*c.Certificate));
        const auto error = PostError(ConnectivityUrl(), ConnectivityEnvelope(), ServiceNamespace() + "TestConnectivity");
        if (c.Accepted) {
            EXPECT_FALSE(error) << c.Name << ": " << error.value_or("").toStdString();
        } else {
            // PostError gives an optional that is empty when the post went through, so it must
            // hold a value before the next line looks into it.
            ASSERT_TRUE(error) << c.Name;
            EXPECT_TRUE(error->startsWith(SslFailure)) << c.Name << ": " << error->toStdString();
        }
    }
    // Only the valid certificate's call reached the service.
    EXPECT_EQ(1, Agency->Count(TAgencyOperation::TestConnectivity));

    // Lowest and highest version are both TLS 1.1 while the certificate is the valid one, so the
    // version is the only reason left for a refusal.
    Agency->AddHttpsListener("old", Pki.Tls(Pki.Leaf, TLS1_1_VERSION, TLS1_1_VERSION));
    const auto old = PostError(Agency->ServiceUrl(TAgencyService::Connectivity, "old"), ConnectivityEnvelope());
    ASSERT_TRUE(old);
    EXPECT_TRUE(old->startsWith(SslFailure)) << old->toStdString();
}

// The issuer's name holds a capital outside ASCII: the program and the probe library
// lower-case it by the same rule, so the trusted root is found.
TEST_F(OnlineAgencyTest, ARootWhoseNameHoldsANonAsciiCapitalIsFound)
{
    using namespace HttpsTransportTestUnit;
    QFile bundle(Folder.path() + "/bundle.pem");
    ASSERT_TRUE(bundle.open(QIODevice::WriteOnly));
    // PEM certificates can simply be written one after the other. The bundle keeps the ordinary
    // root too, next to the accented one.
    for (const QString& root : {Pki.RootCertificate, Pki.AccentedRootCertificate}) {
        QFile file(root);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        bundle.write(file.readAll());
    }
    bundle.close();
    // OpenSSL takes its default trusted roots from this variable. The bundle is closed first, so
    // that its buffered content is on disk.
    qputenv("SSL_CERT_FILE", bundle.fileName().toLocal8Bit());
    // The bytes C3 85 are the UTF-8 form of the capital A with a ring, and C3 A5 in the next line
    // of its small form. That line also shows that part of the name is enough.
    EXPECT_TRUE(DoesIssuerCertificateExist("ROOT", QString::fromUtf8("\xC3\x85LAND Test Root CA")));
    EXPECT_TRUE(DoesIssuerCertificateExist("ROOT", QString::fromUtf8("\xC3\xA5land test")));
    // The ring is not dropped in the comparison: a plain "a" is a different letter and finds
    // nothing.
    EXPECT_FALSE(DoesIssuerCertificateExist("ROOT", QString::fromUtf8("aland test root ca")));
    Agency->SetTls(QString::fromLatin1(TLocalAgency::MainListener), Pki.Tls(Pki.AccentedLeaf));
    const auto error = PostError(ConnectivityUrl(), ConnectivityEnvelope(), ServiceNamespace() + "TestConnectivity");
    EXPECT_FALSE(error) << error.value_or("").toStdString();
}

TEST_F(OnlineAgencyTest, AfterTheConnectivityTestOnlyThePinnedLeafIsAccepted)
{
    using namespace HttpsTransportTestUnit;
    // Not yet pinned: no fingerprint test, the answer carries the leaf's signed fingerprint.
    THTTPReqResp transport = Transport(ConnectivityUrl(), ServiceNamespace() + "TestConnectivity");
    // The signature has to be fetched while no state is set, because it is what the later calls
    // are checked against.
    const QString signature = SignedFingerprint(transport.Post(ConnectivityEnvelope()));
    ASSERT_FALSE(signature.isEmpty());
    EXPECT_FALSE(PostError(ConnectivityUrl(), ConnectivityEnvelope()));

    TQarnConnectivityState state;
    // The flag marks the test as done and turns the fingerprint check on; the signature beside it
    // is what the leaf must match.
    state.FIsSubsequentRequest = true;
    state.FConnectivityState = signature;
    SetSessionConnectivityState(state);
    EXPECT_FALSE(PostError(ConnectivityUrl(), ConnectivityEnvelope()));

    // The agency moves to its second valid leaf: the standard checks pass, the pin does not.
    Agency->SetTls(QString::fromLatin1(TLocalAgency::MainListener), Pki.Tls(Pki.SecondLeaf));
    const auto moved = PostError(ConnectivityUrl(), ConnectivityEnvelope());
    ASSERT_TRUE(moved);
    EXPECT_TRUE(moved->startsWith(SslFailure)) << moved->toStdString();

    // A test that returned no signature pins nothing: every call is refused.
    Agency->SetTls(QString::fromLatin1(TLocalAgency::MainListener), Pki.Tls(Pki.Leaf));
    state.FConnectivityState.clear();
    SetSessionConnectivityState(state);
    EXPECT_TRUE(PostError(ConnectivityUrl(), ConnectivityEnvelope()));
}

TEST_F(OnlineAgencyTest, RequestHeadersOnTheWire)
{
    const struct {
        QString Action;
        // The quotation marks are part of the expected header value. Without an action the header
        // is still sent, holding just the two marks.
        const char* Expected;
    } cases[] = {
        {ServiceNamespace() + "TestConnectivity", "\"http://services.kvo.example/qarn/TestConnectivity\""},
        {QString(), "\"\""},
    };
    for (const auto& c : cases) {
        // The agency collects requests over calls, so without the reset the second row would find
        // two of them.
        Agency->Reset();
        THTTPReqResp transport = Transport(ConnectivityUrl(), c.Action);
        transport.Post(ConnectivityEnvelope());
        const QList<TAgencyRequest> requests = Agency->Requests();
        ASSERT_EQ(1, requests.size());
        const TAgencyRequest& request = requests.first();
        EXPECT_EQ(c.Expected, request.Header("SOAPAction"));
        EXPECT_EQ("text/xml; charset=utf-8", request.Header("Content-Type"));
        EXPECT_EQ("*/*", request.Header("Accept"));
        // The expected value is read from the transport itself, so a change of its agent text does
        // not break this test.
        EXPECT_EQ(transport.Agent, request.Header("User-Agent"));
        EXPECT_EQ("POST", request.Method);
        EXPECT_EQ(ConnectivityEnvelope(), request.Body);
        EXPECT_FALSE(request.TlsVersion.isEmpty());
    }
}

TEST_F(OnlineAgencyTest, BrokenAnswersRaiseTheirTexts)
{
    const struct {
        TScriptedAnswer Answer;
        // The whole text is compared here. The content type appears as it was received, capitals
        // included, and the 404 row has a valid type, so its error can come only from the status.
        const char* Expected;
    } cases[] = {
        {TScriptedAnswer::Raw(200, "TEXT/HTML", "<html></html>"),
         "Received content of invalid Content-Type setting: |TEXT/HTML| - SOAP expects \"text/xml\""},
        {TScriptedAnswer::Raw(200, "text/plain", "fine"),
         "Received content of invalid Content-Type setting: |text/plain| - SOAP expects \"text/xml\""},
        {TScriptedAnswer::Of(TScriptedAnswer::TKind::Empty), "Invalid HTTP Response: Length is 0"},
        {TScriptedAnswer::Of(TScriptedAnswer::TKind::CloseConnection), "Connection Closed Gracefully."},
        {TScriptedAnswer::Raw(404, "text/xml", "<missing/>"), "HTTP/1.1 |404|"},
    };
    for (const auto& c : cases) {
        // A queued answer serves one call, so each row queues its own just before posting.
        Agency->Enqueue(TAgencyOperation::TestConnectivity, c.Answer);
        EXPECT_EQ(c.Expected, PostError(ConnectivityUrl(), ConnectivityEnvelope(), ServiceNamespace() + "TestConnectivity")
                                  .value_or("(no error)"));
    }
    // A SOAP fault comes back for the SOAP layer to read.
    Agency->Enqueue(TAgencyOperation::TestConnectivity, TScriptedAnswer::Of(TScriptedAnswer::TKind::SoapFault));
    THTTPReqResp transport = Transport(ConnectivityUrl(), ServiceNamespace() + "TestConnectivity");
    // The fault comes with status 500, yet Post returns the body where a 404 raises an error.
    // Otherwise the SOAP layer would never see the fault's text.
    EXPECT_TRUE(transport.Post(ConnectivityEnvelope()).contains("faultstring"));
    EXPECT_EQ(500, transport.ResponseStatus());
}

TEST_F(OnlineAgencyTest, OnlyHttpsIsSpokenAndARefusedConnectionCarriesTheSocketError)
{
    using namespace HttpsTransportTestUnit;
    Agency->AddPlainListener();
    const QString url = Agency->ServiceUrl(TAgencyService::Connectivity, QString::fromLatin1(TLocalAgency::PlainListener));
    // mid(4) cuts off "http", so the second address is the first with its scheme in capitals: the
    // refusal must not depend on the case.
    for (const QString& address : {url, "HTTP" + url.mid(4), QString("ftp://127.0.0.1/x"), QString()}) {
        const auto refused = PostError(address, ConnectivityEnvelope(), ServiceNamespace() + "TestConnectivity");
        ASSERT_TRUE(refused) << address.toStdString();
        EXPECT_TRUE(refused->startsWith(SslFailure)) << refused->toStdString();
    }
    // The plain listener was there to answer, so a zero shows that the refusal came before any
    // request.
    EXPECT_EQ(0, Agency->TotalCount());

    // Port 1 of the loopback: nothing listens there.
    const auto refused = PostError("https://127.0.0.1:1/qarn/ConnectivityProxy.asmx", ConnectivityEnvelope());
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->startsWith("Socket Error # |111|\r\n|")) << refused->toStdString();
}

TEST_F(OnlineAgencyTest, AnAnswerIsReadOnlyUpToTheLimit)
{
    const qint64 limit = MaxHttpResponseSize;
    const struct {
        const char* Name;
        qint64 Size;
        // With a declared length the excess is known from the headers; a chunked answer gives no
        // total, so the bytes have to be counted as they arrive.
        bool WithContentLength;
        bool Accepted;
    } cases[] = {
        {"at the limit", limit, true, true},
        {"one byte over, declared", limit + 1, true, false},
        {"one byte over, chunked", limit + 1, false, false},
        {"eight times over, chunked", 8 * limit, false, false},
    };
    for (const auto& c : cases) {
        Agency->Reset();
        Agency->Enqueue(TAgencyOperation::TestConnectivity, TScriptedAnswer::Oversized(c.Size, c.WithContentLength));
        THTTPReqResp transport = Transport(ConnectivityUrl(), ServiceNamespace() + "TestConnectivity");
        try {
            EXPECT_EQ(c.Size, transport.Post(ConnectivityEnvelope()).size()) << c.Name;
            // Post either returns the full body or throws. This line fails a row that should have
            // thrown but did not, and its counterpart in the catch block fails the opposite case.
            EXPECT_TRUE(c.Accepted) << c.Name;
        } catch (const ETransportError& error) {
            EXPECT_FALSE(c.Accepted) << c.Name;
            EXPECT_EQ(ResponseTooLargeText(), error.Text()) << c.Name;
        }
        // The reading stopped at the limit: the agency could not send much more.
        if (!c.Accepted) {
            // The agency may have sent some data that was still in buffers when reading stopped,
            // hence the margin. The row of 8 * limit gives this check its force, as one byte over
            // would stay below 2 * limit even if read to the end.
            EXPECT_LT(Agency->OversizedBytesSent(), 2 * limit) << c.Name;
        }
    }
}

TEST(HttpTransport, AddressParts)
{
    THTTPReqResp transport;
    transport.SetURL("HTTPS://Example.test:8443/a");
    EXPECT_TRUE(transport.IsHTTPS());
    // A port in the address wins over the scheme's default; the http address below has none and
    // gets 80.
    EXPECT_EQ(8443, transport.Port());
    transport.SetURL("http://example.test/a");
    EXPECT_FALSE(transport.IsHTTPS());
    EXPECT_EQ(80, transport.Port());
    transport.SetURL(QString());
    EXPECT_TRUE(transport.Host().isEmpty());
    EXPECT_EQ(0, transport.Port());
    try {
        // Without an address the call must raise its own error before it tries to connect.
        transport.Get();
        ADD_FAILURE() << "no error";
    } catch (const ETransportError& error) {
        EXPECT_EQ("No URL was specified for 'GET'", error.Text());
    }
}

// libcurl is loaded when first needed; a system without it (or with something else under
// its name) gets the loader's reason, and nothing half-loaded.
TEST(HttpTransport, LoadingLibcurl)
{
    const struct {
        const char* FileName;
        const char* Reason; // empty: loads
    } cases[] = {
        {"libcurl.so.4", ""},
        {"libqarn-absent.so.4", "libqarn-absent.so.4"},
        {"libz.so.1", "curl_global_init"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.FileName);
        const TCurlLoad load = LoadCurlLibrary(c.FileName);
        EXPECT_TRUE(load.Error.contains(QLatin1String(c.Reason))) << load.Error.toStdString();
        // *c.Reason == 0 is true for an empty reason, so the error must be empty exactly for the
        // row that loads. The libz row is a real library without libcurl's functions: it opens,
        // but the first lookup fails and the error names it.
        EXPECT_EQ(load.Error.isEmpty(), *c.Reason == 0);
        // The function pointer must be set exactly when there is no error, so a failed load does
        // not hand one out.
        EXPECT_EQ(load.Error.isEmpty(), load.Library.SlistFreeAll != nullptr);
    }
}

TEST_F(OnlineAgencyTest, TheDownloadsOwnClientGetsTheSameCheck)
{
    // The update download runs its own easy handle with the safe settings and the check.
    const auto download = [this](const TCertificateCheck& check) {
        const TCurlLibrary& library = CurlLibrary();
        CURL* curl = library.EasyInit();
        const QByteArray url = Agency->DownloadUrl(DefaultDownload().Name).toUtf8();
        QByteArray body;
        library.EasySetopt(curl, CURLOPT_URL, url.constData());
        library.EasySetopt(curl, CURLOPT_PROXY, "");
        // The option functions take variable arguments and libcurl reads this one as a long, so
        // the L suffix is needed.
        library.EasySetopt(curl, CURLOPT_TIMEOUT, 30L);
        // The plus sign turns the lambda into a plain function pointer, the form libcurl expects
        // through variable arguments. That works only without captures, so the buffer comes in
        // through the last parameter, set by CURLOPT_WRITEDATA.
        library.EasySetopt(curl, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* target) {
            static_cast<QByteArray*>(target)->append(data, qsizetype(size * count));
            // libcurl aborts the transfer when the callback reports fewer bytes than it was given,
            // so the full size is returned.
            return size * count;
        });
        library.EasySetopt(curl, CURLOPT_WRITEDATA, &body);
        // The check is passed by address, so it has to live until EasyPerform is done; here it
        // belongs to the caller and outlasts the whole lambda.
        ApplySafeTls(curl, &check);
        const CURLcode code = library.EasyPerform(curl);
        library.EasyCleanup(curl);
        // Part of a body may have arrived before an error, so a failed transfer gives an empty
        // result and not the fragment.
        return code == CURLE_OK ? body : QByteArray();
    };
    THTTPReqResp transport = Transport(ConnectivityUrl(), ServiceNamespace() + "TestConnectivity");
    TQarnConnectivityState state;
    state.FIsSubsequentRequest = true;
    state.FConnectivityState = HttpsTransportTestUnit::SignedFingerprint(transport.Post(ConnectivityEnvelope()));
    SetSessionConnectivityState(state);

    const TCertificateCheck check = HttpSSLVerifyPeerPatching;
    EXPECT_EQ(DefaultDownload().Content, download(check));
    // The state and the check stay as they were and only the leaf changes, so the refusal below
    // comes from the pin.
    Agency->SetTls(QString::fromLatin1(TLocalAgency::MainListener), Pki.Tls(Pki.SecondLeaf));
    EXPECT_TRUE(download(check).isEmpty());
}
