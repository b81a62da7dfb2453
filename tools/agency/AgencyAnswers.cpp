#include "agency/AgencyAnswers.h"

#include "core/CoreSettings.h"
#include "core/CryptoHelper.h"
#include "core/Encrypt.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDateTime>
#include <QtCore/QFile>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <pugixml.hpp>

#include <stdexcept>
#include <string>

namespace QarnAgency {

namespace AgencyAnswersUnit {

constexpr const char* SoapEnvelopeNs = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr const char* AgencyAsid = "agency-asid-0001";
constexpr const char* AgencyEsid = "agency-esid-0001";
// A 16-character online password, as the services issue them.
constexpr const char* IssuedPassword = "KVOPASS123456789";

struct TNamespaces {
    QString Service, Verification, SignIn, Identity, Alerts, Prefill;
};

TNamespaces NamespacesOf(const TAgencyConfig& config)
{
    return {config.NamespaceBase + "/qarn/",
            config.NamespaceBase + "/WebServices/AuthenticationWebService/2009/02/06",
            config.UrnBase + ":mars:1.1",
            config.UrnBase + ":uid-isf:3.2",
            config.NamespaceBase + "/WebServices/AlertsService/2008/04/09",
            config.NamespaceBase + "/WebServices/ITRWebServices/2015/01/01"};
}

std::string Std(const QString& text) { return text.toStdString(); }
QString Q(const char* text) { return QString::fromUtf8(text); }

QString LocalName(const pugi::xml_node& node)
{
    const QString name = Q(node.name());
    const qsizetype colon = name.indexOf(':');
    return colon < 0 ? name : name.mid(colon + 1);
}

QString PrefixOf(const pugi::xml_node& node)
{
    const QString name = Q(node.name());
    const qsizetype colon = name.indexOf(':');
    return colon < 0 ? QString() : name.left(colon);
}

// The namespace an element is in, from the xmlns declarations above it.
QString NamespaceOf(pugi::xml_node node)
{
    const QString prefix = PrefixOf(node);
    const std::string attribute = prefix.isEmpty() ? std::string("xmlns") : "xmlns:" + Std(prefix);
    for (pugi::xml_node n = node; n && n.type() == pugi::node_element; n = n.parent()) {
        if (pugi::xml_attribute a = n.attribute(attribute.c_str()))
            return Q(a.value());
    }
    return QString();
}

pugi::xml_node ChildByLocalName(const pugi::xml_node& parent, const QString& name)
{
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && LocalName(c) == name)
            return c;
    return pugi::xml_node();
}

pugi::xml_node FirstElement(const pugi::xml_node& parent)
{
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element)
            return c;
    return pugi::xml_node();
}

QString TextOf(const pugi::xml_node& parent, const QString& name)
{
    return Q(ChildByLocalName(parent, name).child_value());
}

// The number of an "X12345" element name, or -1.
int ElementNumber(const QString& name)
{
    if (name.size() != 6 || name[0] != 'X')
        return -1;
    bool ok = false;
    const int number = name.mid(1).toInt(&ok);
    return ok ? number : -1;
}

// Operations whose body element is the operation, holding the message.
bool IsWrapped(TAgencyOperation operation)
{
    switch (operation) {
    case TAgencyOperation::VerifyTFN:
    case TAgencyOperation::NOAAuthentication:
    case TAgencyOperation::POIMatch:
    case TAgencyOperation::SharedSecretAuthentication:
    case TAgencyOperation::AuthenticateMyGovCredentials:
    case TAgencyOperation::DoAlertAction:
        return true;
    default:
        return false;
    }
}

struct TOperationMessages {
    TAgencyOperation Operation;
    const char* Request;
    const char* Response;
};

constexpr TOperationMessages Messages[] = {
    {TAgencyOperation::TestConnectivity, "X11000", "X12000"},
    {TAgencyOperation::GetToken, "X41000", "X42000"},
    {TAgencyOperation::Lodge, "X43000", "X44000"},
    {TAgencyOperation::GetITRData, "X51000", "X52000"},
    {TAgencyOperation::VerifyTFN, "X61000", "X62000"},
    {TAgencyOperation::NOAAuthentication, "X63000", "X64000"},
    {TAgencyOperation::POIMatch, "X65000", "X66000"},
    {TAgencyOperation::SharedSecretAuthentication, "X67000", "X68000"},
    {TAgencyOperation::AuthenticateMyGovCredentials, "X71000", "X72000"},
    {TAgencyOperation::DoAlertAction, "X21000", "X22000"},
    {TAgencyOperation::GetPatchDetails, "X31000", "X32000"},
};

const TOperationMessages& MessagesOf(TAgencyOperation operation)
{
    for (const auto& m : Messages)
        if (m.Operation == operation)
            return m;
    return Messages[0];
}

// The operation a body element names: the message itself, or the operation wrapping it.
std::optional<TAgencyOperation> OperationOfBodyElement(const QString& name)
{
    for (const auto& m : Messages)
        if (!IsWrapped(m.Operation) && name == Q(m.Request))
            return m.Operation;
    if (auto op = OperationFromName(name); op && IsWrapped(*op))
        return op;
    return std::nullopt;
}

struct PKeyFree {
    void operator()(EVP_PKEY_CTX* ctx) const { EVP_PKEY_CTX_free(ctx); }
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

EVP_PKEY* ReadPrivateKey(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot read the key file " + Std(fileName));
    const QByteArray pem = file.readAll();
    BIO* bio = BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size()));
    EVP_PKEY* key = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (!key) {
        ERR_clear_error();
        throw std::runtime_error("No private key in " + Std(fileName));
    }
    return key;
}

QByteArray RsaPrivateDecrypt(EVP_PKEY* key, const QByteArray& cipher)
{
    std::unique_ptr<EVP_PKEY_CTX, PKeyFree> ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key, nullptr));
    size_t size = 0;
    const auto* in = reinterpret_cast<const unsigned char*>(cipher.constData());
    if (!ctx || EVP_PKEY_decrypt_init(ctx.get()) != 1 || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1
        || EVP_PKEY_decrypt(ctx.get(), nullptr, &size, in, static_cast<size_t>(cipher.size())) != 1) {
        ERR_clear_error();
        throw ECryptoError(QStringLiteral("RSA decryption cannot be set up"));
    }
    QByteArray plain(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (EVP_PKEY_decrypt(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &size, in,
                         static_cast<size_t>(cipher.size()))
        != 1) {
        ERR_clear_error();
        throw ECryptoError(QStringLiteral("RSA decryption failed"));
    }
    plain.resize(static_cast<qsizetype>(size));
    return plain;
}

QString SignSha1Base64(EVP_PKEY* key, const QByteArray& data)
{
    std::unique_ptr<EVP_MD_CTX, PKeyFree> ctx(EVP_MD_CTX_new());
    EVP_PKEY_CTX* keyContext = nullptr;
    size_t size = 0;
    const auto* in = reinterpret_cast<const unsigned char*>(data.constData());
    if (!ctx || EVP_DigestSignInit_ex(ctx.get(), &keyContext, "SHA1", nullptr, nullptr, key, nullptr) != 1
        || EVP_PKEY_CTX_set_rsa_padding(keyContext, RSA_PKCS1_PADDING) != 1
        || EVP_DigestSign(ctx.get(), nullptr, &size, in, static_cast<size_t>(data.size())) != 1) {
        ERR_clear_error();
        return QString();
    }
    QByteArray signature(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(signature.data()), &size, in,
                       static_cast<size_t>(data.size()))
        != 1) {
        ERR_clear_error();
        return QString();
    }
    signature.resize(static_cast<qsizetype>(size));
    return QString::fromLatin1(signature.toBase64());
}

QString PublicKeyDerHex(EVP_PKEY* key)
{
    unsigned char* der = nullptr;
    const int length = i2d_PUBKEY(key, &der);
    if (length <= 0)
        return QString();
    const QByteArray bytes(reinterpret_cast<const char*>(der), length);
    OPENSSL_free(der);
    return MemoryStreamToHex(bytes);
}

// The plain text of a triple-DES field the client encrypted under the checksum key.
QString DecryptChecksumKeyed(const QString& hex, const QString& tfn)
{
    return StringStreamToString(
        SymmetricCipher(GenerateDESSymmetricKey(ChecksumKeyText(), tfn), HexToMemoryStream(hex), false));
}

// The checksum text of the request header, rebuilt from what was sent.
TChecksumVerdict CheckChecksum(const pugi::xml_node& message, TAgencyOperation operation)
{
    const QString sent = TextOf(message, "X01012");
    if (!ChildByLocalName(message, "X01012"))
        return TChecksumVerdict::Absent;
    try {
        const QString tfn = TextOf(message, "X01002");
        QString text = tfn + "," + TextOf(message, "X01003");
        for (const char* name : {"X01004", "X01005", "X01006", "X01007", "X01008", "X01009"})
            text += TextOf(message, Q(name));
        if (const QString info = TextOf(message, "X01010"); !info.isEmpty())
            text += DecryptChecksumKeyed(info, tfn);
        if (const QString mac = TextOf(message, "X01011"); !mac.isEmpty())
            text += DecryptChecksumKeyed(mac, tfn);
        text += TextOf(message, "X01013") + TextOf(message, "X01014");
        const QString stamp = TextOf(message, "X01015");
        if (!stamp.isEmpty()) {
            QDateTime when = QDateTime::fromString(stamp, Qt::ISODateWithMs);
            if (!when.isValid())
                return TChecksumVerdict::Invalid;
            text += when.toUTC().toString(QStringLiteral("yyyyMMddHHmmss"));
        }
        if (operation == TAgencyOperation::Lodge)
            text += TextOf(message, "X43012");
        return GenerateMessageChecksum(text, tfn).compare(sent, Qt::CaseInsensitive) == 0 ? TChecksumVerdict::Valid
                                                                                          : TChecksumVerdict::Invalid;
    } catch (const std::exception&) {
        return TChecksumVerdict::Invalid;
    }
}

// Recovers the one-time key text and the lodged text of a lodge request.
void OpenLodgement(const TAgencyKeys& keys, const pugi::xml_node& message, TAgencyRequest& record)
{
    if (!keys.Lodgement())
        return;
    try {
        const QString keyText =
            StringStreamToString(RsaPrivateDecrypt(keys.Lodgement(), HexToMemoryStream(TextOf(message, "X43013"))));
        const QString tfn = TextOf(message, "X01002");
        record.LodgedText = StringStreamToString(SymmetricCipher(
            GenerateDESSymmetricKey(keyText, tfn), HexToMemoryStream(TextOf(message, "X43012")), false));
        record.LodgedKeyText = keyText;
        record.LodgedLines = ReadLodgedText(record.LodgedText);
    } catch (const std::exception&) {
        record.LodgedKeyText.clear();
        record.LodgedText.clear();
        record.LodgedLines.clear();
    }
}

// Writing answers -----------------------------------------------------------------

pugi::xml_node Add(pugi::xml_node parent, const char* name, const QString& text = QString(),
                   const QString& ns = QString())
{
    pugi::xml_node node = parent.append_child(name);
    if (!ns.isEmpty())
        node.append_attribute("xmlns") = Std(ns).c_str();
    if (!text.isNull())
        node.text().set(Std(text).c_str());
    return node;
}

// An item wrapper with one Value child.
pugi::xml_node AddValue(pugi::xml_node parent, const char* name, const QString& value, const QString& ns = QString())
{
    pugi::xml_node node = Add(parent, name, QString(), ns);
    Add(node, "Value", value);
    return node;
}

void AddHeader(pugi::xml_node message)
{
    Add(message, "X02002", "0");
    Add(message, "X02005", Q(AgencyAsid));
    Add(message, "X02006", Q(AgencyEsid));
}

pugi::xml_node StartEnvelope(pugi::xml_document& doc)
{
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    pugi::xml_node envelope = doc.append_child("soap:Envelope");
    envelope.append_attribute("xmlns:soap") = SoapEnvelopeNs;
    envelope.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    envelope.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    return envelope.append_child("soap:Body");
}

QString NowUtcText() { return QDateTime::currentDateTimeUtc().toString(Qt::ISODate); }

void FillDefault(pugi::xml_node message, TAgencyOperation operation, const TNamespaces& ns,
                 const TAgencyConfig& config, const TAgencyKeys& keys, const TExaminedRequest& request,
                 const TAgencyRequest& record, const TAnswerContext& context)
{
    switch (operation) {
    case TAgencyOperation::TestConnectivity:
        Add(message, "X02002", "0");
        if (keys.Connectivity())
            Add(message, "X12001", SignSha1Base64(keys.Connectivity(), Sha1FingerprintHex(context.LeafDer).toLatin1()));
        break;
    case TAgencyOperation::GetToken:
        AddHeader(message);
        Add(message, "X42003", QStringLiteral("TOKEN-%1").arg(context.Sequence, 6, 10, QChar('0')));
        if (keys.Lodgement())
            Add(message, "X42004", PublicKeyDerHex(keys.Lodgement()));
        Add(message, "X42005", "1");
        break;
    case TAgencyOperation::Lodge:
        if (record.LodgedKeyText.isEmpty()) {
            Add(message, "X02002", "9001");
            Add(message, "X02003", "The lodgment could not be read.");
            Add(message, "X44002", "0");
            Add(message, "X44003", NowUtcText());
        } else {
            AddHeader(message);
            Add(message, "X44002", QString::number(700000 + context.Sequence));
            Add(message, "X44003", NowUtcText());
        }
        break;
    case TAgencyOperation::GetITRData: {
        AddHeader(message);
        pugi::xml_node id = Add(message, "X52001");
        Add(id, "prefillId", QStringLiteral("PF-%1").arg(context.Sequence));
        Add(id, "downloadId", QString::number(context.Sequence));
        pugi::xml_node advice = Add(message, "X52002");
        pugi::xml_document payload;
        const QByteArray text = config.PrefillPayload.isEmpty() ? DefaultPrefillPayload() : config.PrefillPayload;
        if (payload.load_buffer(text.constData(), static_cast<size_t>(text.size()))) {
            pugi::xml_node data = advice.append_copy(FirstElement(payload));
            if (!data.attribute("xmlns"))
                data.append_attribute("xmlns") = Std(ns.Prefill).c_str();
        }
        break;
    }
    case TAgencyOperation::VerifyTFN: {
        AddHeader(message);
        pugi::xml_node result = Add(message, "X62001");
        Add(result, "X62004", "false");
        Add(result, "X62005", "true");
        Add(result, "X62006", "true");
        Add(result, "X62007", "0");
        Add(result, "X62008", "true");
        break;
    }
    case TAgencyOperation::NOAAuthentication:
        AddHeader(message);
        Add(message, "X64001", Q(IssuedPassword));
        Add(message, "X64002", "1");
        break;
    case TAgencyOperation::POIMatch: {
        AddHeader(message);
        pugi::xml_node response = Add(message, "X66001");
        pugi::xml_node types = Add(response, "AuthDataTypes", QString(), ns.Verification);
        pugi::xml_node type = Add(types, "AuthDataType");
        AddValue(type, "DataTypeName", "CurrentYearPAYG");
        pugi::xml_node fields = Add(type, "DataTypeFields");
        AddValue(Add(fields, "AuthDataTypeField"), "DataTypeFieldName", "CurrentYearPAYGTotalGrossAmount");
        break;
    }
    case TAgencyOperation::SharedSecretAuthentication:
        AddHeader(message);
        Add(message, "X68001");
        Add(message, "X68002", Q(IssuedPassword));
        Add(message, "X68003", "1");
        break;
    case TAgencyOperation::AuthenticateMyGovCredentials: {
        AddHeader(message);
        pugi::xml_node response = Add(message, "X72001");
        Add(response, "status", "Success", ns.SignIn);
        Add(message, "X72002", Q(IssuedPassword));
        Add(message, "X72003", "1");
        break;
    }
    case TAgencyOperation::DoAlertAction: {
        AddHeader(message);
        const QString action = request.AlertAction;
        if (action == "Retrieve") {
            pugi::xml_node r = Add(message, "X22001");
            AddValue(r, "UpdateCount", "1", ns.Alerts);
            Add(r, "ProcessMessages", QString(), ns.Alerts);
            AddValue(r, "IsUndeliverable", "false", ns.Alerts);
            AddValue(r, "TerminationDate", "2016-05-31T00:00:00Z", ns.Alerts);
            AddValue(r, "DeliveryType", "EMAIL", ns.Alerts);
            AddValue(r, "DeliveryValue", "taxpayer@example.com", ns.Alerts);
        } else if (action == "Update") {
            pugi::xml_node r = Add(message, "X22003");
            AddValue(r, "UpdateCount", "2", ns.Alerts);
            Add(r, "ProcessMessages", QString(), ns.Alerts);
        } else {
            pugi::xml_node r = Add(message, "X22002");
            Add(r, "ProcessMessages", QString(), ns.Alerts);
        }
        break;
    }
    case TAgencyOperation::GetPatchDetails:
        AddHeader(message);
        Add(message, "X02007", context.DownloadUrl);
        Add(message, "X02008", Sha256Hex(context.DownloadContent));
        Add(message, "X32001", "true");
        break;
    }
}

// Inserts a new element among children so that X-numbered names stay in number order;
// it takes the namespace of its siblings when they differ from the parent's.
pugi::xml_node CreateChild(pugi::xml_node parent, const QString& name)
{
    const std::string stdName = Std(name);
    const int number = ElementNumber(name);
    pugi::xml_node before;
    pugi::xml_node sibling;
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        if (!sibling)
            sibling = c;
        if (number >= 0 && !before && ElementNumber(LocalName(c)) > number)
            before = c;
    }
    pugi::xml_node node = before ? parent.insert_child_before(stdName.c_str(), before)
                                 : parent.append_child(stdName.c_str());
    if (sibling) {
        const QString siblingNs = NamespaceOf(sibling);
        if (siblingNs != NamespaceOf(parent))
            node.append_attribute("xmlns") = Std(siblingNs).c_str();
    }
    return node;
}

void ApplyOverride(pugi::xml_node message, const TElementOverride& change)
{
    const QStringList parts = change.Path.split('/', Qt::SkipEmptyParts);
    pugi::xml_node node = message;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        pugi::xml_node next = ChildByLocalName(node, parts[i]);
        if (!next) {
            if (change.Kind == TElementOverride::TKind::Remove)
                return;
            next = CreateChild(node, parts[i]);
        }
        node = next;
    }
    switch (change.Kind) {
    case TElementOverride::TKind::Set:
        while (node.first_child())
            node.remove_child(node.first_child());
        node.text().set(Std(change.Value).c_str());
        break;
    case TElementOverride::TKind::Remove:
        if (node != message)
            node.parent().remove_child(node);
        break;
    case TElementOverride::TKind::AddItem: {
        pugi::xml_document fragment;
        const std::string text = Std(change.Value);
        if (fragment.load_string(text.c_str()))
            for (pugi::xml_node c = fragment.first_child(); c; c = c.next_sibling())
                node.append_copy(c);
        break;
    }
    }
}

QByteArray Serialise(const pugi::xml_document& doc)
{
    struct Writer : pugi::xml_writer {
        QByteArray Bytes;
        void write(const void* data, size_t size) override
        {
            Bytes.append(static_cast<const char*>(data), static_cast<qsizetype>(size));
        }
    } writer;
    doc.save(writer, "", pugi::format_raw, pugi::encoding_utf8);
    return writer.Bytes;
}

QByteArray DefaultBody(const TAgencyConfig& config, const TAgencyKeys& keys, const TExaminedRequest& request,
                       const TAgencyRequest& record, const TAnswerContext& context,
                       const QList<TElementOverride>& overrides)
{
    const TNamespaces ns = NamespacesOf(config);
    const TAgencyOperation operation = *request.Operation;
    pugi::xml_document doc;
    pugi::xml_node body = StartEnvelope(doc);
    pugi::xml_node message;
    const char* responseName = MessagesOf(operation).Response;
    if (IsWrapped(operation)) {
        pugi::xml_node wrapper = Add(body, Std(OperationName(operation) + "Response").c_str(), QString(), ns.Service);
        message = Add(wrapper, responseName);
    } else {
        message = Add(body, responseName, QString(), ns.Service);
    }
    FillDefault(message, operation, ns, config, keys, request, record, context);
    for (const TElementOverride& change : overrides)
        ApplyOverride(message, change);
    return Serialise(doc);
}

} // namespace AgencyAnswersUnit

TAgencyKeys::TAgencyKeys() = default;

TAgencyKeys::~TAgencyKeys()
{
    EVP_PKEY_free(FConnectivity);
    EVP_PKEY_free(FLodgement);
}

void TAgencyKeys::Load(const QString& connectivityKeyFile, const QString& lodgementKeyFile)
{
    using namespace AgencyAnswersUnit;
    if (!connectivityKeyFile.isEmpty()) {
        EVP_PKEY* key = ReadPrivateKey(connectivityKeyFile);
        EVP_PKEY_free(FConnectivity);
        FConnectivity = key;
    }
    if (!lodgementKeyFile.isEmpty()) {
        EVP_PKEY* key = ReadPrivateKey(lodgementKeyFile);
        EVP_PKEY_free(FLodgement);
        FLodgement = key;
    }
}

TExaminedRequest ExamineRequest(const TAgencyConfig& config, const TAgencyKeys& keys, const QString& path,
                                const QString& contentType, const QString& soapAction, const QByteArray& body,
                                TAgencyRequest& record)
{
    using namespace AgencyAnswersUnit;
    TExaminedRequest result;
    const TNamespaces ns = NamespacesOf(config);
    pugi::xml_document doc;
    if (!doc.load_buffer(body.constData(), static_cast<size_t>(body.size()))) {
        result.Fault = QStringLiteral("The request is not well-formed XML.");
        return result;
    }
    pugi::xml_node envelope = FirstElement(doc);
    pugi::xml_node soapBody = ChildByLocalName(envelope, "Body");
    if (LocalName(envelope) != "Envelope" || NamespaceOf(envelope) != Q(SoapEnvelopeNs) || !soapBody) {
        result.Fault = QStringLiteral("The request is no SOAP 1.1 envelope.");
        return result;
    }
    pugi::xml_node element = FirstElement(soapBody);
    result.Operation = OperationOfBodyElement(LocalName(element));
    record.Operation = result.Operation;
    if (!result.Operation) {
        result.Fault = QStringLiteral("Unknown operation %1.").arg(LocalName(element));
        return result;
    }
    const TAgencyOperation operation = *result.Operation;
    pugi::xml_node message = IsWrapped(operation) ? FirstElement(element) : element;
    result.Tfn = TextOf(message, "X01002");
    result.AlertAction = TextOf(message, "X21001");

    if (!contentType.startsWith(QStringLiteral("text/xml"), Qt::CaseInsensitive))
        result.Fault = QStringLiteral("Unsupported content type %1.").arg(contentType);
    else if (soapAction != "\"" + ns.Service + OperationName(operation) + "\"")
        result.Fault = QStringLiteral("Server did not recognize the value of HTTP Header SOAPAction: %1.").arg(soapAction);
    else if (NamespaceOf(element) != ns.Service || LocalName(message) != Q(MessagesOf(operation).Request)
             || NamespaceOf(message) != ns.Service)
        result.Fault = QStringLiteral("The request message is not in the service namespace.");
    else if (path != ServicePath(ServiceOf(operation)))
        result.Fault = QStringLiteral("The operation %1 is not served at %2.").arg(OperationName(operation), path);
    if (!result.Fault.isEmpty())
        return result;

    record.Checksum = CheckChecksum(message, operation);
    if (operation == TAgencyOperation::Lodge)
        OpenLodgement(keys, message, record);
    return result;
}

THttpAnswer MakeAnswer(const TAgencyConfig& config, const TAgencyKeys& keys, const TExaminedRequest& request,
                       const TAgencyRequest& record, const TAnswerContext& context, const TScriptedAnswer& script)
{
    using namespace AgencyAnswersUnit;
    using TKind = TScriptedAnswer::TKind;
    THttpAnswer answer;
    switch (script.Kind) {
    case TKind::Default:
        answer.Body = DefaultBody(config, keys, request, record, context, script.Overrides);
        break;
    case TKind::Raw:
        answer.Status = script.Status;
        answer.ContentType = script.ContentType;
        answer.Body = script.Body;
        break;
    case TKind::Empty:
        break;
    case TKind::SoapFault:
        answer.Status = 500;
        answer.Body = SoapFaultBody(QStringLiteral("soap:Server"), script.FaultString);
        break;
    case TKind::Doctype: {
        QByteArray body = DefaultBody(config, keys, request, record, context, script.Overrides);
        const qsizetype end = body.indexOf("?>");
        body.insert(end < 0 ? 0 : end + 2,
                    "<!DOCTYPE soap:Envelope [<!ENTITY agency \"local agency\">]>");
        answer.Body = body;
        break;
    }
    case TKind::CloseConnection:
        answer.CloseConnection = true;
        break;
    case TKind::Oversized: // made by the server while it sends
        break;
    }
    return answer;
}

QByteArray SoapFaultBody(const QString& faultCode, const QString& faultString)
{
    using namespace AgencyAnswersUnit;
    pugi::xml_document doc;
    pugi::xml_node fault = StartEnvelope(doc).append_child("soap:Fault");
    Add(fault, "faultcode", faultCode);
    Add(fault, "faultstring", faultString);
    return Serialise(doc);
}

QString Sha1FingerprintHex(const QByteArray& der)
{
    return QString::fromLatin1(QCryptographicHash::hash(der, QCryptographicHash::Sha1).toHex());
}

QString Sha256Hex(const QByteArray& data)
{
    return DigestText(Sha256Digest(data));
}

QByteArray DefaultPrefillPayload()
{
    // Two bank accounts, as a financial institution reports them, and when that was.
    return QByteArrayLiteral(
        "<ITRData>"
        "<BankInterest>"
        "<BankInterestType>"
        "<FinancialInstitutionName><Value>Harbour Mutual Bank</Value></FinancialInstitutionName>"
        "<BankDetail><BSB><Value>062000</Value></BSB><AccountNumber><Value>12345678</Value></AccountNumber>"
        "<AccountName><Value>J CITIZEN</Value></AccountName></BankDetail>"
        "<NumberOfInvestors><Value>1</Value></NumberOfInvestors>"
        "<TFNWithheldCreditAmt><Value>0.00</Value></TFNWithheldCreditAmt>"
        "<ApportionedTFNWithheldCreditAmt><Value>0.00</Value></ApportionedTFNWithheldCreditAmt>"
        "<LastUpdatedTimestamp><Value>2015-07-20T00:00:00Z</Value></LastUpdatedTimestamp>"
        "<GrossInterestAmt><Value>123.45</Value></GrossInterestAmt>"
        "<ApportionedInterestAmt><Value>123.45</Value></ApportionedInterestAmt>"
        "</BankInterestType>"
        "<BankInterestType>"
        "<FinancialInstitutionName><Value>Coastal Credit Union</Value></FinancialInstitutionName>"
        "<BankDetail><BSB><Value>633000</Value></BSB><AccountNumber><Value>98765432</Value></AccountNumber>"
        "<AccountName><Value>J CITIZEN AND A CITIZEN</Value></AccountName></BankDetail>"
        "<NumberOfInvestors><Value>2</Value></NumberOfInvestors>"
        "<TFNWithheldCreditAmt><Value>20.00</Value></TFNWithheldCreditAmt>"
        "<ApportionedTFNWithheldCreditAmt><Value>10.00</Value></ApportionedTFNWithheldCreditAmt>"
        "<LastUpdatedTimestamp><Value>2015-07-21T00:00:00Z</Value></LastUpdatedTimestamp>"
        "<GrossInterestAmt><Value>40.10</Value></GrossInterestAmt>"
        "<ApportionedInterestAmt><Value>20.05</Value></ApportionedInterestAmt>"
        "</BankInterestType>"
        "</BankInterest>"
        "<BankInterestLastUpdatedDate><Value>2015-07-21T00:00:00Z</Value></BankInterestLastUpdatedDate>"
        "</ITRData>");
}

} // namespace QarnAgency
