// The local agency seen from a plain libcurl client that trusts the test root.
#include "agency/Agency.h"
#include "agency/AgencyAnswers.h"
#include "agency/AgencyPki.h"
#include "agency/AgencyScript.h"

#include "core/CoreSettings.h"
#include "core/CryptoHelper.h"
#include "core/Encrypt.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <curl/curl.h>
#include <gtest/gtest.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <pugixml.hpp>

#include <thread>

using namespace QarnAgency;

namespace AgencyTestsUnit {

// Code tells whether the transfer itself worked and Status what the server said. When no HTTP
// answer arrives, Status stays 0, so tests of broken connections look at Code.
struct THttpResult {
    CURLcode Code = CURLE_OK;
    long Status = 0;
    QString ContentType;
    QByteArray Body;
    curl_off_t DownloadedBeforeEnd = 0;
};

// libcurl may call this several times for one body, each time with a piece that has no terminating
// zero, so the pieces are appended by length. Returning a number other than the one offered would
// make libcurl abort the transfer with a write error.
size_t Collect(char* data, size_t size, size_t count, void* target)
{
    static_cast<QByteArray*>(target)->append(data, static_cast<qsizetype>(size * count));
    return size * count;
}

struct TCall {
    QString Url;
    QByteArray Body; // empty: GET
    QList<QByteArray> Headers;
    QString CaFile;
    // Passed unchanged to CURLOPT_SSLVERSION, so a caller can also OR in one of libcurl's
    // maximum-version constants, as the TLS 1.1 check does.
    long MinTls = CURL_SSLVERSION_TLSv1_2;
    // Null leaves libcurl's own cipher list in place.
    const char* Ciphers = nullptr;
    bool FollowRedirects = false;
};

// Every call is bounded, so that a fault of the agency fails a test instead of hanging it.
THttpResult Perform(const TCall& call)
{
    THttpResult result;
    CURL* curl = curl_easy_init();
    curl_slist* headers = nullptr;
    // curl_slist_append copies the text and returns the head of the list, hence the reassignment.
    // With no headers the list stays null, which libcurl takes as no custom headers.
    for (const QByteArray& header : call.Headers)
        headers = curl_slist_append(headers, header.constData());
    const QByteArray url = call.Url.toUtf8();
    const QByteArray ca = call.CaFile.toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_CAINFO, ca.constData());
    curl_easy_setopt(curl, CURLOPT_SSLVERSION, call.MinTls);
    if (call.Ciphers)
        curl_easy_setopt(curl, CURLOPT_SSL_CIPHER_LIST, call.Ciphers);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 20L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 60L);
    // Stops libcurl from using signals for its timeouts. Signals are not thread safe, and the
    // tests with a held answer run this function on a second thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    if (call.FollowRedirects) {
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        // A redirect loop therefore ends with CURLE_TOO_MANY_REDIRECTS after five hops instead of
        // running on to the total timeout.
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    }
    // The choice between GET and POST rests on null, not on length: a default-constructed Body
    // sends a GET, while a non-null array of length zero would still send a POST.
    if (!call.Body.isNull()) {
        // libcurl keeps this pointer without copying the data, so the body must stay alive and
        // unchanged until the transfer ends. It belongs to the caller's TCall, which outlives this
        // function.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, call.Body.constData());
        // The explicit size stops libcurl from measuring the body with strlen, which would cut it
        // at the first zero byte.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(call.Body.size()));
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &result.Body);
    result.Code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.Status);
    // The string belongs to the curl handle and dies with it, so it is copied into the result
    // before the cleanup below. It is null when the answer had no Content-Type.
    char* type = nullptr;
    if (curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type)
        result.ContentType = QString::fromLatin1(type);
    // libcurl does not take ownership of the header list. It has to exist during the transfer and
    // is released here by hand.
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return result;
}

// The defaults together make a header whose checksum the agency accepts, so a test sets just the
// fields it is about.
struct THeaderValues {
    QString Tfn = QStringLiteral("123456782");
    QString Password; // null: no X01003
    QString Version = QStringLiteral("2015.1.7.488");
    QString Hash = QStringLiteral("h");
    QString UserName = QStringLiteral("uuuu");
    QString RequestPassword = QStringLiteral("ppppppp");
    QString Esid = QStringLiteral("e1");
    QString ComputerInfo; // plain; encrypted into X01010 when not empty
    QString Agent = QStringLiteral("aaaaaaaaaaa");
    QString Asid;
    // HeaderXml writes this moment into the checksum text as the fixed digits 20140701090807, that
    // is 2014-07-01 09:08:07 without separators. A test that changes this value must change those
    // digits too if it expects a valid checksum.
    QString Installed = QStringLiteral("2014-07-01T09:08:07Z");
    bool WithChecksum = true;
};

// Used for the password. The other header values are inserted as they are, so they must not
// contain characters that XML reserves.
QString Escape(const QString& text) { return text.toHtmlEscaped(); }

// A request header and extra elements as a client of the services writes them; the
// checksum is computed as the client computes it.
QString HeaderXml(const THeaderValues& v, const QString& contents = QString())
{
    // The two forms of the computer info go to different places: the encrypted one into X01010,
    // the plain one into the checksum text. Encryption also takes the Tfn, so both must come from
    // the same THeaderValues.
    const QString encryptedInfo = v.ComputerInfo.isEmpty() ? QString() : EncryptComputerInfo(v.ComputerInfo, v.Tfn);
    QString xml = "<X01002>" + v.Tfn + "</X01002>";
    if (!v.Password.isNull())
        xml += "<X01003>" + Escape(v.Password) + "</X01003>";
    xml += "<X01004>2015</X01004><X01005>" + v.Version + "</X01005><X01006>" + v.Hash + "</X01006>";
    xml += "<X01007>" + v.UserName + "</X01007><X01008>" + v.RequestPassword + "</X01008>";
    xml += "<X01009>" + v.Esid + "</X01009><X01010>" + encryptedInfo + "</X01010><X01011></X01011>";
    if (v.WithChecksum) {
        // The order of the parts is fixed and the one separator is the comma after the Tfn. The
        // defaults give 123456782, a comma, then 2015, 2015.1.7.488, h, uuuu, ppppppp, e1,
        // aaaaaaaaaaa, the install time and finally the contents. A null password adds nothing,
        // and a password is added in its unescaped form.
        QString text = v.Tfn + "," + v.Password + "2015" + v.Version + v.Hash + v.UserName + v.RequestPassword + v.Esid
            + v.ComputerInfo + v.Agent + v.Asid + "20140701090807" + contents;
        xml += "<X01012>" + GenerateMessageChecksum(text, v.Tfn) + "</X01012>";
    }
    xml += "<X01013>" + v.Agent + "</X01013><X01014>" + v.Asid + "</X01014><X01015>" + v.Installed + "</X01015>";
    return xml;
}

struct TOperationCase {
    TAgencyOperation Operation;
    const char* Request;
    const char* Response;
    // True when the body's child is an element named after the operation with the message inside
    // it. False when the message itself is the body's child. Request and answer follow the same
    // shape.
    bool Wrapped;
    const char* Extra; // elements after the header
};

// One row per operation. The first test posts each row once and compares the total with
// AgencyOperationCount, so a new operation that raises that count needs a row here. Extra holds
// the elements that an operation's default request needs beyond the header.
const TOperationCase OperationCases[] = {
    {TAgencyOperation::TestConnectivity, "X11000", "X12000", false, ""},
    {TAgencyOperation::GetToken, "X41000", "X42000", false, ""},
    {TAgencyOperation::Lodge, "X43000", "X44000", false, "<X43006>0</X43006><X43017>0</X43017>"},
    {TAgencyOperation::GetITRData, "X51000", "X52000", false, ""},
    {TAgencyOperation::VerifyTFN, "X61000", "X62000", true, ""},
    {TAgencyOperation::NOAAuthentication, "X63000", "X64000", true, ""},
    {TAgencyOperation::POIMatch, "X65000", "X66000", true, ""},
    {TAgencyOperation::SharedSecretAuthentication, "X67000", "X68000", true, ""},
    {TAgencyOperation::AuthenticateMyGovCredentials, "X71000", "X72000", true, ""},
    {TAgencyOperation::DoAlertAction, "X21000", "X22000", true, "<X21001>Retrieve</X21001>"},
    {TAgencyOperation::GetPatchDetails, "X31000", "X32000", false, ""},
};

const TOperationCase& CaseOf(TAgencyOperation operation)
{
    for (const auto& c : OperationCases)
        if (c.Operation == operation)
            return c;
    // Keeps the returned reference valid for an operation without a row. Such an operation would
    // be sent with the message names of TestConnectivity.
    return OperationCases[0];
}

// For GetToken the body's child is X41000, which carries the namespace and directly holds the
// content. For VerifyTFN the child is an element VerifyTFN carrying the namespace, and X61000
// inside it inherits that namespace.
QByteArray Envelope(const QString& serviceNs, TAgencyOperation operation, const QString& messageContent)
{
    const TOperationCase& c = CaseOf(operation);
    QString message = QStringLiteral("<%1>%2</%1>").arg(QString::fromLatin1(c.Request), messageContent);
    // The arg call with several strings fills all markers in one pass, so a percent sign followed
    // by a digit inside the message content is not taken for another marker.
    QString body = c.Wrapped ? QStringLiteral("<%1 xmlns=\"%2\">%3</%1>").arg(OperationName(operation), serviceNs, message)
                             : QStringLiteral("<%1 xmlns=\"%2\">%3</%1>")
                                   .arg(QString::fromLatin1(c.Request), serviceNs, messageContent);
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                          "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                          "<soap:Body>%1</soap:Body></soap:Envelope>")
        .arg(body)
        .toUtf8();
}

// The structure element of a SOAP answer (the body's child, or its child for the
// wrapped operations).
pugi::xml_node AnswerMessage(pugi::xml_document& doc, const QByteArray& body, bool wrapped)
{
    // Loading replaces whatever the document held, and the returned node points into it. A caller
    // that reuses one document must finish with the nodes of the previous answer first. A body
    // that does not parse gives a null node, whose children read as empty, so the expectations
    // fail without a crash.
    if (!doc.load_buffer(body.constData(), static_cast<size_t>(body.size())))
        return {};
    // pugixml knows nothing of namespaces and compares names as text, so the answer has to use the
    // prefix soap literally.
    pugi::xml_node node = doc.first_element_by_path("soap:Envelope/soap:Body").first_child();
    return wrapped ? node.first_child() : node;
}

// An absent element and an empty one both give an empty string. Tests that care about the
// difference ask for the child itself.
QString Text(const pugi::xml_node& node, const char* name) { return QString::fromUtf8(node.child(name).child_value()); }

// A file that cannot be opened reads as empty.
QByteArray ReadBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns the first certificate of a PEM file, or null if there is none. With a stack given, the
// certificates that follow are pushed onto it in file order. The caller owns both the returned
// certificate and those on the stack.
X509* ReadCertificate(const QString& fileName, STACK_OF(X509)* more = nullptr)
{
    const QByteArray pem = ReadBytes(fileName);
    // The BIO reads straight from the bytes of pem without copying them, so pem must outlive it.
    BIO* bio = BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size()));
    X509* first = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    while (more)
        if (X509* next = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr))
            sk_X509_push(more, next);
        else
            break;
    BIO_free(bio);
    // Reading past the last certificate is how the loop ends, and it leaves an error in OpenSSL's
    // queue for this thread. It is cleared so that later OpenSSL calls do not appear to have
    // failed.
    ERR_clear_error();
    return first;
}

// The certificates are made once and shared by the whole suite, while each test gets its own
// running agency. Recorded requests, queued answers and switched certificates therefore do not
// carry over between tests, but a change to the shared Pki would.
class AgencyTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The folder must come first, because the certificate files are written below its path.
        // Teardown goes the other way, and deleting the folder removes those files.
        Folder = new QTemporaryDir();
        Pki = new TTestPki(MakeTestPki(Folder->path() + "/pki"));
    }
    static void TearDownTestSuite()
    {
        delete Pki;
        delete Folder;
        Pki = nullptr;
        Folder = nullptr;
    }

    void SetUp() override
    {
        Agency = std::make_unique<TLocalAgency>(Pki->AgencyConfig());
        Agency->Start();
        // Ends with a slash, so that appending an operation name gives the SOAPAction directly.
        ServiceNs = Agency->Config().NamespaceBase + "/qarn/";
    }
    void TearDown() override
    {
        // Lets go of any answer still held before the agency is stopped, so that no held request
        // is pending at that moment.
        Agency->Release();
        Agency->Stop();
    }

    THttpResult Post(TAgencyOperation operation, const QByteArray& body, const QString& action = QString(),
                     const QString& listener = QString::fromLatin1(TLocalAgency::MainListener))
    {
        TCall call;
        call.Url = Agency->ServiceUrl(ServiceOf(operation), listener);
        call.Body = body;
        call.CaFile = Pki->RootCertificate;
        // A null action means the correct one, in quotes. An action given by a test is sent
        // exactly as it stands, including missing quotes.
        const QString soapAction = action.isNull() ? "\"" + ServiceNs + OperationName(operation) + "\"" : action;
        // Naming Content-Type here replaces the form type that libcurl would otherwise send with a
        // POST.
        call.Headers = {"Content-Type: text/xml; charset=utf-8", "SOAPAction: " + soapAction.toUtf8(), "Accept: */*"};
        return Perform(call);
    }
    THttpResult PostDefault(TAgencyOperation operation, const THeaderValues& values = {})
    {
        return Post(operation, Envelope(ServiceNs, operation, HeaderXml(values) + CaseOf(operation).Extra));
    }
    THttpResult Get(const QString& url, bool follow = false)
    {
        TCall call;
        call.Url = url;
        // Body is left null, which is what makes Perform send a GET.
        call.CaFile = Pki->RootCertificate;
        call.FollowRedirects = follow;
        return Perform(call);
    }

    static inline QTemporaryDir* Folder = nullptr;
    static inline TTestPki* Pki = nullptr;
    std::unique_ptr<TLocalAgency> Agency;
    QString ServiceNs;
};

} // namespace AgencyTestsUnit

using namespace AgencyTestsUnit;

TEST_F(AgencyTest, EveryOperationAnswersItsDefaultAndAWrongActionGetsAFault)
{
    for (const TOperationCase& c : OperationCases) {
        SCOPED_TRACE(OperationName(c.Operation).toStdString());
        const THttpResult result = PostDefault(c.Operation);
        ASSERT_EQ(CURLE_OK, result.Code);
        EXPECT_EQ(200, result.Status);
        EXPECT_TRUE(result.ContentType.startsWith("text/xml"));
        pugi::xml_document doc;
        const pugi::xml_node message = AnswerMessage(doc, result.Body, c.Wrapped);
        EXPECT_STREQ(c.Response, message.name());
        // The namespace stands on the message for plain operations and on its parent for wrapped
        // ones. Joining the two attributes covers both shapes, and the comparison fails if neither
        // or both carry it.
        EXPECT_EQ(ServiceNs, QString::fromUtf8(message.attribute("xmlns").value())
                                 + QString::fromUtf8(message.parent().attribute("xmlns").value()));
        // A lodgment that cannot be opened is refused with the agency's own code.
        EXPECT_EQ(c.Operation == TAgencyOperation::Lodge ? "9001" : "0", Text(message, "X02002"));
        EXPECT_EQ(1, Agency->Count(c.Operation));
        EXPECT_EQ(TChecksumVerdict::Valid, Agency->Requests(c.Operation).constLast().Checksum);
    }
    // The loop posted each row once, so equality here means that the table has as many rows as
    // there are operations.
    EXPECT_EQ(AgencyOperationCount, Agency->TotalCount());

    // The action must be quoted and name the operation that the body names.
    for (const QString& action : {ServiceNs + "GetToken", "\"" + ServiceNs + "Lodge\"", QStringLiteral("\"\"")}) {
        // The envelope is correct for GetToken each time, so the action alone causes the fault:
        // first without quotes, then naming another operation, then with nothing between the
        // quotes.
        const THttpResult fault = Post(TAgencyOperation::GetToken,
                                       Envelope(ServiceNs, TAgencyOperation::GetToken, HeaderXml({})), action);
        EXPECT_EQ(500, fault.Status);
        EXPECT_TRUE(fault.Body.contains("<soap:Fault>")) << fault.Body.constData();
        EXPECT_TRUE(fault.Body.contains("SOAPAction")) << fault.Body.constData();
    }
}

TEST_F(AgencyTest, DefaultAnswersCarryWhatTheClientsRead)
{
    pugi::xml_document doc;
    const pugi::xml_node patch =
        AnswerMessage(doc, PostDefault(TAgencyOperation::GetPatchDetails).Body, false);
    EXPECT_EQ("true", Text(patch, "X32001"));
    const TAgencyDownload download = DefaultDownload();
    EXPECT_EQ(Agency->DownloadUrl(download.Name), Text(patch, "X02007"));
    EXPECT_EQ(Sha256Hex(download.Content), Text(patch, "X02008"));
    // Fetches the address taken from the answer itself, so the announced link, the announced hash
    // and the served bytes are checked against one another.
    const THttpResult file = Get(Text(patch, "X02007"));
    EXPECT_EQ(download.Content, file.Body);

    // This reuses doc and so invalidates the patch node, which is no longer needed from here on.
    const pugi::xml_node prefill = AnswerMessage(doc, PostDefault(TAgencyOperation::GetITRData).Body, false);
    const pugi::xml_node data = prefill.child("X52002").child("ITRData");
    EXPECT_EQ(Agency->Config().NamespaceBase + "/WebServices/ITRWebServices/2015/01/01",
              QString::fromUtf8(data.attribute("xmlns").value()));
    EXPECT_EQ(2, std::distance(data.child("BankInterest").children("BankInterestType").begin(),
                               data.child("BankInterest").children("BankInterestType").end()));

    THeaderValues alerts;
    for (const char* action : {"Retrieve", "Add", "Update", "Delete"}) {
        const QByteArray body = Envelope(ServiceNs, TAgencyOperation::DoAlertAction,
                                         HeaderXml(alerts) + "<X21001>" + action + "</X21001>");
        const pugi::xml_node answer = AnswerMessage(doc, Post(TAgencyOperation::DoAlertAction, body).Body, true);
        // Retrieve is answered with X22001, Update with X22003, and both Add and Delete with
        // X22002.
        const char* expected = QByteArray(action) == "Retrieve" ? "X22001"
            : QByteArray(action) == "Update"                    ? "X22003"
                                                                : "X22002";
        EXPECT_TRUE(answer.child(expected)) << action;
    }
}

TEST_F(AgencyTest, ScriptedAnswersComeInOrderThenTheDefault)
{
    using TKind = TElementOverride::TKind;
    // Five answers are queued for one operation and are used up in this order, one per request.
    // The sixth request finds the queue empty and gets the default.
    Agency->Enqueue(TAgencyOperation::GetToken,
                    TScriptedAnswer::Default({{TKind::Set, "X02002", "3067"},
                                              {TKind::Set, "X02003", "Closed for maintenance"},
                                              {TKind::Remove, "X42004", {}}}));
    Agency->Enqueue(TAgencyOperation::GetToken, TScriptedAnswer::Raw(503, "text/html", "<html>busy</html>"));
    Agency->Enqueue(TAgencyOperation::GetToken, TScriptedAnswer::Of(TScriptedAnswer::TKind::Empty));
    Agency->Enqueue(TAgencyOperation::GetToken, TScriptedAnswer::Of(TScriptedAnswer::TKind::SoapFault));
    Agency->Enqueue(TAgencyOperation::GetToken, TScriptedAnswer::Of(TScriptedAnswer::TKind::Doctype));

    pugi::xml_document doc;
    const THttpResult first = PostDefault(TAgencyOperation::GetToken);
    const pugi::xml_node changed = AnswerMessage(doc, first.Body, false);
    EXPECT_EQ("3067", Text(changed, "X02002"));
    // A created element keeps the number order of its siblings.
    EXPECT_STREQ("X02003", changed.child("X02002").next_sibling().name());
    // Asks for the node rather than its text, because an element that is present but empty would
    // give the same text as a removed one.
    EXPECT_FALSE(changed.child("X42004"));
    EXPECT_FALSE(Text(changed, "X42003").isEmpty());

    const THttpResult raw = PostDefault(TAgencyOperation::GetToken);
    EXPECT_EQ(503, raw.Status);
    EXPECT_EQ("text/html", raw.ContentType);
    EXPECT_EQ("<html>busy</html>", raw.Body);

    const THttpResult empty = PostDefault(TAgencyOperation::GetToken);
    EXPECT_EQ(200, empty.Status);
    EXPECT_TRUE(empty.Body.isEmpty());

    const THttpResult fault = PostDefault(TAgencyOperation::GetToken);
    EXPECT_EQ(500, fault.Status);
    EXPECT_TRUE(fault.Body.contains("<faultstring>Server was unable to process request.</faultstring>"));

    const THttpResult doctype = PostDefault(TAgencyOperation::GetToken);
    EXPECT_TRUE(doctype.Body.contains("<!DOCTYPE")) << doctype.Body.constData();

    const pugi::xml_node normal = AnswerMessage(doc, PostDefault(TAgencyOperation::GetToken).Body, false);
    EXPECT_EQ("0", Text(normal, "X02002"));
    EXPECT_FALSE(Text(normal, "X42004").isEmpty());
    // Scripted answers count like any other: five scripted requests plus the default one.
    EXPECT_EQ(6, Agency->Count(TAgencyOperation::GetToken));

    // A list item added to a foreign-namespace list takes that namespace.
    Agency->Enqueue(TAgencyOperation::GetITRData,
                    TScriptedAnswer::Default({{TKind::AddItem, "X52002/ProcessMessages",
                                               "<ProcessMessage><MessageCode>PF001</MessageCode></ProcessMessage>"}}));
    const pugi::xml_node withMessage = AnswerMessage(doc, PostDefault(TAgencyOperation::GetITRData).Body, false);
    const pugi::xml_node messages = withMessage.child("X52002").child("ProcessMessages");
    EXPECT_EQ("PF001", Text(messages.child("ProcessMessage"), "MessageCode"));
    EXPECT_EQ(Agency->Config().NamespaceBase + "/WebServices/ITRWebServices/2015/01/01",
              QString::fromUtf8(messages.attribute("xmlns").value()));
}

TEST_F(AgencyTest, TheRecordHoldsHeadersAndBodyExactlyAndResetClearsItAndTheQueues)
{
    // The trailing XML comment has no meaning for the service. It would easily be lost if the
    // record were rebuilt from the parsed message, so finding it again shows that the raw bytes
    // are kept.
    const QByteArray body = Envelope(ServiceNs, TAgencyOperation::VerifyTFN, HeaderXml({}) + "<!-- as sent -->");
    Agency->Enqueue(TAgencyOperation::VerifyTFN, TScriptedAnswer::Of(TScriptedAnswer::TKind::Empty));
    Post(TAgencyOperation::VerifyTFN, body);
    const QList<TAgencyRequest> record = Agency->Requests();
    ASSERT_EQ(1, record.size());
    const TAgencyRequest& request = record.first();
    EXPECT_EQ(body, request.Body);
    EXPECT_EQ("POST", request.Method);
    EXPECT_EQ(ServicePath(TAgencyService::Verification), request.Path);
    // The header was sent as SOAPAction, so this lookup also shows that names are matched without
    // regard to case.
    EXPECT_EQ("\"" + ServiceNs + "VerifyTFN\"", request.Header("soapaction"));
    EXPECT_EQ("text/xml; charset=utf-8", request.Header("Content-Type"));
    EXPECT_EQ("*/*", request.Header("Accept"));
    // REMOTE_ADDR is a CGI variable and no header that the client sent, so it must not turn up
    // among the recorded headers.
    EXPECT_TRUE(request.Header("REMOTE_ADDR").isEmpty());
    // The client accepts TLS 1.2 and above, so the prefix leaves room for either 1.2 or 1.3.
    EXPECT_TRUE(request.TlsVersion.startsWith("TLSv1.")) << request.TlsVersion.toStdString();
    EXPECT_EQ(TAgencyOperation::VerifyTFN, request.Operation);

    // This answer is left unused on purpose. If it survived Reset, the next request would get an
    // empty body.
    Agency->Enqueue(TAgencyOperation::VerifyTFN, TScriptedAnswer::Of(TScriptedAnswer::TKind::Empty));
    Agency->Reset();
    EXPECT_EQ(0, Agency->TotalCount());
    const THttpResult after = Post(TAgencyOperation::VerifyTFN, body);
    EXPECT_FALSE(after.Body.isEmpty()); // the queue was emptied: the default answers
}

TEST_F(AgencyTest, AClosedConnectionAndAHeldAnswer)
{
    Agency->AddPlainListener();
    // One closing answer for each of the two requests below, the first over TLS and the second
    // over plain HTTP.
    Agency->Enqueue(TAgencyOperation::TestConnectivity, TScriptedAnswer::Of(TScriptedAnswer::TKind::CloseConnection));
    Agency->Enqueue(TAgencyOperation::TestConnectivity, TScriptedAnswer::Of(TScriptedAnswer::TKind::CloseConnection));
    const QByteArray body = Envelope(ServiceNs, TAgencyOperation::TestConnectivity, HeaderXml({}));
    const THttpResult overTls = Post(TAgencyOperation::TestConnectivity, body);
    // Which error libcurl reports for a connection dropped under TLS depends on the TLS library,
    // so any failure is accepted. Over plain HTTP the code is definite and is checked exactly.
    EXPECT_NE(CURLE_OK, overTls.Code);
    EXPECT_TRUE(overTls.Body.isEmpty());
    const THttpResult plain =
        Post(TAgencyOperation::TestConnectivity, body, QString(), QString::fromLatin1(TLocalAgency::PlainListener));
    EXPECT_EQ(CURLE_GOT_NOTHING, plain.Code);
    // Requests are recorded even when their connection is closed without an answer.
    EXPECT_EQ(2, Agency->Count(TAgencyOperation::TestConnectivity));

    TScriptedAnswer held;
    held.Hold = true;
    Agency->Enqueue(TAgencyOperation::GetPatchDetails, held);
    THttpResult late;
    // The request blocks until the answer is released, so it needs its own thread while this one
    // controls the agency.
    std::thread client([&] { late = PostDefault(TAgencyOperation::GetPatchDetails); });
    // Waiting first makes sure that the request has arrived and is being held. Without it, Release
    // could run before there was anything to release.
    ASSERT_TRUE(Agency->WaitUntilHeld(1));
    EXPECT_EQ(1, Agency->Count(TAgencyOperation::GetPatchDetails));
    Agency->Release();
    // The join must come before late is read, since the other thread writes to it.
    client.join();
    EXPECT_EQ(200, late.Status);
    EXPECT_TRUE(late.Body.contains("X32000"));
}

TEST_F(AgencyTest, EachCertificateVariantIsWhatItClaims)
{
    struct TVariant {
        const TPkiCertificate* Certificate;
        int Error;
        // Differs from Error for the wrong-host certificate alone, because OpenSSL reports a host
        // name mismatch and an IP address mismatch with separate codes.
        int ErrorByAddress;
    };
    const TVariant variants[] = {
        {&Pki->Leaf, X509_V_OK, X509_V_OK},
        {&Pki->SecondLeaf, X509_V_OK, X509_V_OK},
        {&Pki->NoIssuerCn, X509_V_OK, X509_V_OK},
        {&Pki->Expired, X509_V_ERR_CERT_HAS_EXPIRED, X509_V_ERR_CERT_HAS_EXPIRED},
        {&Pki->NotYetValid, X509_V_ERR_CERT_NOT_YET_VALID, X509_V_ERR_CERT_NOT_YET_VALID},
        {&Pki->WrongHost, X509_V_ERR_HOSTNAME_MISMATCH, X509_V_ERR_IP_ADDRESS_MISMATCH},
        {&Pki->SelfSigned, X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT, X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT},
    };
    X509* root = ReadCertificate(Pki->RootCertificate);
    for (const TVariant& variant : variants) {
        SCOPED_TRACE(variant.Certificate->Chain.toStdString());
        // Receives the certificates that follow the leaf in the chain file. OpenSSL may use them
        // to build a path but does not trust them, so trust comes from the root in the store.
        STACK_OF(X509)* untrusted = sk_X509_new_null();
        X509* leaf = ReadCertificate(variant.Certificate->Chain, untrusted);
        for (const bool byAddress : {false, true}) {
            // A new store and context for each pass, because the name to check and the resulting
            // error are both kept in the context.
            X509_STORE* store = X509_STORE_new();
            // The store takes its own reference to the root, so freeing the store leaves this root
            // usable for the next pass.
            X509_STORE_add_cert(store, root);
            X509_STORE_CTX* ctx = X509_STORE_CTX_new();
            X509_STORE_CTX_init(ctx, store, leaf, untrusted);
            // The parameters remain the property of the context and must not be freed here.
            X509_VERIFY_PARAM* param = X509_STORE_CTX_get0_param(ctx);
            if (byAddress)
                X509_VERIFY_PARAM_set1_ip_asc(param, "127.0.0.1");
            else
                X509_VERIFY_PARAM_set1_host(param, "localhost", 0);
            const int verified = X509_verify_cert(ctx);
            const int error = X509_STORE_CTX_get_error(ctx);
            const int expected = byAddress ? variant.ErrorByAddress : variant.Error;
            EXPECT_EQ(expected, error) << X509_verify_cert_error_string(error);
            EXPECT_EQ(expected == X509_V_OK, verified == 1);
            X509_STORE_CTX_free(ctx);
            X509_STORE_free(store);
        }
        // The index is -1 when the issuer's name has no common name, which is expected of
        // NoIssuerCn and of no other variant.
        const bool issuerHasCn = X509_NAME_get_index_by_NID(X509_get_issuer_name(leaf), NID_commonName, -1) >= 0;
        EXPECT_EQ(variant.Certificate != &Pki->NoIssuerCn, issuerHasCn);
        X509_free(leaf);
        // Frees the certificates along with the stack. The leaf was never on it and is freed
        // separately.
        sk_X509_pop_free(untrusted, X509_free);
    }
    X509_free(root);
    ERR_clear_error();

    // A listener limited to TLS 1.1 refuses a TLS 1.2-minimum client.
    Agency->AddHttpsListener("old", Pki->Tls(Pki->Leaf, TLS1_1_VERSION, TLS1_1_VERSION));
    const THttpResult refused = Post(TAgencyOperation::TestConnectivity,
                                     Envelope(ServiceNs, TAgencyOperation::TestConnectivity, HeaderXml({})), QString(),
                                     "old");
    EXPECT_EQ(CURLE_SSL_CONNECT_ERROR, refused.Code);
    // The handshake failed before any HTTP was sent, so there is nothing to record.
    EXPECT_EQ(0, Agency->TotalCount());
    // ... while a client that allows TLS 1.1 is served over it.
    TCall old;
    old.Url = Agency->DownloadUrl(DefaultDownload().Name, "old");
    old.CaFile = Pki->RootCertificate;
    // The first constant sets the lowest version and the second the highest, which together pin
    // the client to exactly TLS 1.1.
    old.MinTls = static_cast<long>(CURL_SSLVERSION_TLSv1_1) | static_cast<long>(CURL_SSLVERSION_MAX_TLSv1_1);
    // Recent OpenSSL releases refuse TLS 1.1 at their default security level, so the level is
    // lowered for this one call.
    old.Ciphers = "DEFAULT:@SECLEVEL=0";
    EXPECT_EQ(CURLE_OK, Perform(old).Code);
    // The refused request left no record, so the download is the first entry. If it is missing,
    // value returns a default entry and the comparison fails without an out-of-range access.
    EXPECT_EQ("TLSv1.1", Agency->Requests().value(0).TlsVersion);

    // A listener switched to the expired leaf fails the client's own check.
    Agency->SetTls(QString::fromLatin1(TLocalAgency::MainListener), Pki->Tls(Pki->Expired));
    EXPECT_EQ(CURLE_PEER_FAILED_VERIFICATION, PostDefault(TAgencyOperation::TestConnectivity).Code);
    // The request after this succeeds against the same root, which shows that Reset also takes
    // back the certificate switch.
    Agency->Reset();
    EXPECT_EQ(CURLE_OK, PostDefault(TAgencyOperation::TestConnectivity).Code);
}

TEST_F(AgencyTest, TheConnectivitySignatureVerifiesOverTheServedLeafsFingerprint)
{
    // Sends a new request on each call, so the signature belongs to the certificate that the
    // listener serves at that moment.
    const auto signatureFor = [&] {
        pugi::xml_document doc;
        const QString text = Text(AnswerMessage(doc, PostDefault(TAgencyOperation::TestConnectivity).Body, false),
                                  "X12001");
        return QByteArray::fromBase64(text.toLatin1());
    };
    const auto verifies = [&](const QByteArray& signature, const TPkiCertificate& certificate) {
        X509* leaf = ReadCertificate(certificate.Certificate);
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int size = 0;
        X509_digest(leaf, EVP_sha1(), digest, &size);
        X509_free(leaf);
        // The signed data is the fingerprint as text, not the raw digest: the 20 bytes of SHA-1
        // become 40 lowercase hex characters.
        const QByteArray fingerprint = QByteArray(reinterpret_cast<const char*>(digest), size).toHex();
        const QByteArray pem = ReadBytes(Pki->ConnectivityPublicKey);
        BIO* bio = BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size()));
        EVP_PKEY* key = PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
        BIO_free(bio);
        EVP_MD_CTX* ctx = EVP_MD_CTX_new();
        // EVP_DigestVerify hashes the fingerprint text with SHA-1 again as part of the signature
        // check. If the setup fails, the second call is skipped and the result is false.
        const bool ok = EVP_DigestVerifyInit(ctx, nullptr, EVP_sha1(), nullptr, key) == 1
            && EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char*>(signature.constData()),
                                static_cast<size_t>(signature.size()),
                                reinterpret_cast<const unsigned char*>(fingerprint.constData()),
                                static_cast<size_t>(fingerprint.size()))
                == 1;
        EVP_MD_CTX_free(ctx);
        EVP_PKEY_free(key);
        ERR_clear_error();
        return ok;
    };
    const QByteArray first = signatureFor();
    EXPECT_TRUE(verifies(first, Pki->Leaf));
    // Shows that the signature is bound to the certificate, since the same signature and key fail
    // with another leaf's fingerprint.
    EXPECT_FALSE(verifies(first, Pki->SecondLeaf));

    Agency->SetTls(QString::fromLatin1(TLocalAgency::MainListener), Pki->Tls(Pki->SecondLeaf));
    EXPECT_TRUE(verifies(signatureFor(), Pki->SecondLeaf));
}

TEST_F(AgencyTest, LodgeRecoversTheTextAndTheChecksumVerdictIsRecorded)
{
    pugi::xml_document doc;
    // The lodgement key is encrypted below with the public key handed out in this answer, so
    // GetToken has to be called before Lodge.
    const QString publicKey = Text(AnswerMessage(doc, PostDefault(TAgencyOperation::GetToken).Body, false), "X42004");
    ASSERT_FALSE(publicKey.isEmpty());

    const QString tfn = QStringLiteral("123456782");
    const QString keyText = QStringLiteral("123456782107201509:08:071980");
    const QString zlt = QStringLiteral("^AWRSI\r\n^ABB2015\r\n^XXXA\r\nA note //\r\n^ZZZ\r\n");
    const QString contents = EncryptLodgementData(zlt, keyText, tfn);
    THeaderValues values;
    values.Password = QStringLiteral("KVOPASS123456789");
    values.ComputerInfo = QStringLiteral("Linux|x86_64|16GB");
    // The checksum is computed over the encrypted contents, so HeaderXml must receive the same
    // string that goes into X43012. X43006 states the length of that encrypted string, not of the
    // plain text.
    const QString lodge = HeaderXml(values, contents) + "<X43006>" + QString::number(contents.size()) + "</X43006>"
        + "<X43012>" + contents + "</X43012><X43013>" + EncryptLodgementKey(keyText, publicKey) + "</X43013>"
        + "<X43017>0</X43017>";
    const pugi::xml_node answer =
        AnswerMessage(doc, Post(TAgencyOperation::Lodge, Envelope(ServiceNs, TAgencyOperation::Lodge, lodge)).Body,
                      false);
    EXPECT_EQ("0", Text(answer, "X02002"));
    EXPECT_NE("0", Text(answer, "X44002"));
    const TAgencyRequest recorded = Agency->Requests(TAgencyOperation::Lodge).constLast();
    EXPECT_EQ(keyText, recorded.LodgedKeyText);
    EXPECT_EQ(zlt, recorded.LodgedText);
    // A line starting with a caret splits into a three-character code and the rest, so ^ABB2015
    // gives ABB and 2015, and ^ZZZ gives ZZZ with an empty value. A line without the caret keeps
    // its whole text under an empty code.
    const QList<TLodgedLine> lines = {{"AWR", "SI"}, {"ABB", "2015"}, {"XXX", "A"}, {"", "A note //"}, {"ZZZ", ""}};
    EXPECT_EQ(lines, recorded.LodgedLines);
    EXPECT_EQ(TChecksumVerdict::Valid, recorded.Checksum);

    // A checksum over other contents, a changed element, or none at all.
    const QString wrong = HeaderXml(values, QStringLiteral("00")).replace("<X01006>h<", "<X01006>other<");
    Post(TAgencyOperation::Lodge, Envelope(ServiceNs, TAgencyOperation::Lodge, wrong + "<X43012>AB</X43012>"));
    EXPECT_EQ(TChecksumVerdict::Invalid, Agency->Requests(TAgencyOperation::Lodge).constLast().Checksum);
    THeaderValues without;
    without.WithChecksum = false;
    PostDefault(TAgencyOperation::GetToken, without);
    EXPECT_EQ(TChecksumVerdict::Absent, Agency->Requests(TAgencyOperation::GetToken).constLast().Checksum);
}

TEST_F(AgencyTest, DownloadsWithAndWithoutLengthHeldAndRedirected)
{
    // Needed by the download that redirects to plain HTTP.
    Agency->AddPlainListener();
    TAgencyDownload chunked = DefaultDownload();
    chunked.Name = "chunked.dmg";
    chunked.WithContentLength = false;
    TAgencyDownload held = DefaultDownload();
    held.Name = "held.dmg";
    held.Hold = true;
    TAgencyDownload toHttps{"to-https.dmg", {}, true, false, TAgencyDownload::TRedirect::ToHttps, "chunked.dmg"};
    TAgencyDownload toHttp{"to-http.dmg", {}, true, false, TAgencyDownload::TRedirect::ToHttp, "chunked.dmg"};
    TAgencyDownload loop{"loop.dmg", {}, true, false, TAgencyDownload::TRedirect::Loop, {}};
    for (const auto& d : {chunked, held, toHttps, toHttp, loop})
        Agency->SetDownload(d);
    const QByteArray content = DefaultDownload().Content;

    EXPECT_EQ(content, Get(Agency->DownloadUrl("chunked.dmg")).Body);
    EXPECT_EQ(content, Get(Agency->DownloadUrl("to-https.dmg"), true).Body);
    // With redirects followed, the last recorded request is the final hop, so its listener shows
    // where the client ended up.
    EXPECT_EQ("https", Agency->Requests().constLast().Listener);
    EXPECT_EQ(content, Get(Agency->DownloadUrl("to-http.dmg"), true).Body);
    EXPECT_EQ("http", Agency->Requests().constLast().Listener);
    // The client gives up after the five redirects that Perform allows.
    EXPECT_EQ(CURLE_TOO_MANY_REDIRECTS, Get(Agency->DownloadUrl("loop.dmg"), true).Code);
    EXPECT_EQ(404, Get(Agency->DownloadUrl("missing.dmg")).Status);

    THttpResult late;
    std::thread client([&] { late = Get(Agency->DownloadUrl("held.dmg")); });
    ASSERT_TRUE(Agency->WaitUntilHeld(1));
    Agency->Release();
    client.join();
    EXPECT_EQ(CURLE_OK, late.Code);
    EXPECT_EQ(content, late.Body);
}

TEST_F(AgencyTest, TheProgramsScriptGivesTheSameControls)
{
    const QByteArray json = R"({
        "namespaceBase": "http://other.example",
        "plainListener": true,
        "answers": {"GetToken": [{"kind": "default", "set": {"X02002": "3067"}}, {"kind": "close"}],
                    "Lodge": [{"kind": "raw", "status": 500, "contentType": "TEXT/HTML", "body": "x"}]},
        "downloads": [{"name": "n.dmg", "text": "abc", "contentLength": false, "redirect": "none"}]
    })";
    // Parsing alone does not touch the running agency. The checks up to ApplyAgencyScript look at
    // the parsed result.
    const TAgencyScript script = ParseAgencyScript(json, Folder->path());
    EXPECT_EQ("http://other.example", script.Config.NamespaceBase);
    EXPECT_TRUE(script.PlainListener);
    // The answers of all operations form one flat list: two for GetToken, in the order written,
    // followed by one for Lodge.
    ASSERT_EQ(3, script.Answers.size());
    EXPECT_EQ(TAgencyOperation::GetToken, script.Answers[0].first);
    EXPECT_EQ("X02002", script.Answers[0].second.Overrides.value(0).Path);
    EXPECT_EQ(TScriptedAnswer::TKind::CloseConnection, script.Answers[1].second.Kind);
    EXPECT_EQ("TEXT/HTML", script.Answers[2].second.ContentType);
    ASSERT_EQ(1, script.Downloads.size());
    EXPECT_FALSE(script.Downloads[0].WithContentLength);

    ApplyAgencyScript(*Agency, script);
    // SetUp adds no plain listener, so this download also proves that applying the script created
    // one.
    EXPECT_EQ("abc", Get(Agency->DownloadUrl("n.dmg", QString::fromLatin1(TLocalAgency::PlainListener))).Body);
    // An unknown operation name is an error even when its list of answers is empty.
    EXPECT_THROW(ParseAgencyScript(R"({"answers": {"Nothing": []}})", Folder->path()), std::runtime_error);
}
