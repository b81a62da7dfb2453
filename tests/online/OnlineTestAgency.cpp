/*
 * Gives the online tests a private agency on this machine and makes the program trust and call it.
 * Setup creates a temporary key infrastructure, pins its public key, starts the agency and points
 * certificate lookup at the test root. A service session then writes the agency's addresses to a
 * configuration file and loads it, so it needs a finished setup. Tests talk to the agency through
 * the program's own code or the raw transport helpers, and read the recorded requests with the
 * namespace-blind XML functions at the end.
 */
#include "OnlineTestAgency.h"

#include "online/OnlineConfig.h"
#include "online/ServerCertificateCheck.h"

#include "core/FieldStore.h"
#include "core/QarnRegistry.h"
#include "core/VariableManager.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

void OnlineAgencyTest::SetUp()
{
    ASSERT_TRUE(Folder.isValid());
    Pki = QarnAgency::MakeTestPki(Folder.path() + "/pki");
    // The program pins with the public half of the key the agency signs with.
    QFile key(Pki.ConnectivityPublicKey);
    ASSERT_TRUE(key.open(QIODevice::ReadOnly));
    PinKey = std::make_unique<qarn::test::TScopedPinKey>(key.readAll());
    Agency = std::make_unique<QarnAgency::TLocalAgency>(Pki.AgencyConfig());
    Agency->Start();
    // An empty folder, so that OpenSSL's default lookup finds the test root and none of the
    // system's certificates.
    QDir().mkpath(Folder.path() + "/no-certs");
    qputenv("SSL_CERT_FILE", Pki.RootCertificate.toLocal8Bit());
    qputenv("SSL_CERT_DIR", (Folder.path() + "/no-certs").toLocal8Bit());
    // Cleared here and again in TearDown, so that no connectivity result passes from one test to
    // another.
    ClearSessionConnectivityState();
}

// Runs even if SetUp stopped early, hence the check for an agency that was never created.
void OnlineAgencyTest::TearDown()
{
    ClearSessionConnectivityState();
    if (Agency)
        Agency->Stop();
    PinKey.reset();
}

THTTPReqResp OnlineAgencyTest::Transport(const QString& url, const QString& action) const
{
    THTTPReqResp transport;
    transport.SetURL(url);
    transport.SoapAction = action;
    transport.CertificateCheck = HttpSSLVerifyPeer;
    transport.ConnectTimeoutMs = 10000;
    transport.TimeoutMs = 30000;
    return transport;
}

// No value means the post succeeded. A failure returns its text even if that is empty; exceptions
// of other types pass through.
std::optional<QString> OnlineAgencyTest::PostError(const QString& url, const QByteArray& body, const QString& action) const
{
    THTTPReqResp transport = Transport(url, action);
    try {
        transport.Post(body);
    } catch (const ETransportError& error) {
        return error.Text();
    }
    return std::nullopt;
}

QString OnlineAgencyTest::ServiceNamespace() const
{
    return Agency->Config().NamespaceBase + "/qarn/";
}

QString OnlineAgencyTest::ConnectivityUrl() const
{
    return Agency->ServiceUrl(QarnAgency::TAgencyService::Connectivity);
}

// The body element takes its namespace from the running agency's configuration, so the two agree.
QByteArray OnlineAgencyTest::ConnectivityEnvelope() const
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                          "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                          "<soap:Body><X11000 xmlns=\"%1\"><X01002>123456782</X01002></X11000></soap:Body>"
                          "</soap:Envelope>")
        .arg(ServiceNamespace())
        .toUtf8();
}

void OnlineAgencyTest::LoadAgencyConfig()
{
    using QarnAgency::TAgencyService;
    const QString file = Folder.path() + "/online-all.ini";
    QFile config(file);
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    // One arg call fills all nine places in a single pass, so a percent sign inside an address is
    // not taken for a placeholder.
    config.write(QStringLiteral("[Online]\nConnectivityURL=%1\nVerificationURL=%2\nLodgementURL=%3\nNamespaceBase=%4\n"
                                "UrnBase=%5\nPrefillURL=%6\nAlertsURL=%7\nClientPatchURL=%8\nPinKeyFile=%9\n")
                     .arg(ConnectivityUrl(), Agency->ServiceUrl(TAgencyService::Verification),
                          Agency->ServiceUrl(TAgencyService::Lodgement), Agency->Config().NamespaceBase,
                          Agency->Config().UrnBase, Agency->ServiceUrl(TAgencyService::Prefill),
                          Agency->ServiceUrl(TAgencyService::Alerts), Agency->ServiceUrl(TAgencyService::ClientPatch),
                          Pki.ConnectivityPublicKey)
                     .toUtf8());
    // Closing flushes the text to disk before LoadOnlineConfig reads the file.
    config.close();
    LoadOnlineConfig(file);
}

void OnlineAgencyTest::StartServiceSession()
{
    { TQarnRegistry registry(2015); } // the folder of the client identity
    TVariableManager::SetVariable(QStringLiteral("@ITHelpDeskPhone"), QStringLiteral("13 28 61"));
    LoadAgencyConfig();
    SetFieldStr(1, QStringLiteral("123456782"));
}

void SetLodgerDetails()
{
    SetFieldStr(27, QStringLiteral("05/07/1980"));
    SetFieldStr(576, QStringLiteral("Ann"));
    SetFieldStr(7, QStringLiteral("Citizen"));
    SetFieldStr(15, QStringLiteral("2600"));
}

// The base comes first: the session reads the agency's addresses and writes into its folder.
// TearDown goes in the reverse order.
void ServiceSessionTest::SetUp()
{
    OnlineAgencyTest::SetUp();
    StartServiceSession();
}

void ServiceSessionTest::TearDown()
{
    EndServiceSession();
    OnlineAgencyTest::TearDown();
}

// Blanks the variable set at the start; field 1 and the loaded configuration are left as they are.
void OnlineAgencyTest::EndServiceSession() { TVariableManager::SetVariable(QStringLiteral("@ITHelpDeskPhone"), QString()); }

namespace OnlineXml {

// "soap:Body" gives "Body". Without a colon indexOf returns -1, so the name is taken from position
// 0, whole.
QString LocalName(const pugi::xml_node& node)
{
    const QString name = QString::fromUtf8(node.name());
    return name.mid(name.indexOf(':') + 1);
}

// Searches depth first in document order and returns the first match below the node, never the
// node itself. An empty node means that nothing was found.
pugi::xml_node Find(const pugi::xml_node& node, const QString& name)
{
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        if (LocalName(c) == name)
            return c;
        if (pugi::xml_node found = Find(c, name))
            return found;
    }
    return {};
}

// Direct child elements in document order, repeated names included.
QStringList Children(const pugi::xml_node& node)
{
    QStringList names;
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element)
            names << LocalName(c);
    return names;
}

// A parse failure is reported but does not stop the test. The returned node belongs to doc, which
// must outlive it.
pugi::xml_node Load(const QByteArray& body, pugi::xml_document& doc, const QString& message)
{
    EXPECT_TRUE(doc.load_buffer(body.constData(), size_t(body.size())));
    return Find(doc, message);
}

} // namespace OnlineXml
