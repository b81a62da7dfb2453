// The XML side of the local agency: reading a SOAP request, checking it, and writing
// the answers. No network here.
#pragma once

#include "agency/Agency.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <memory>
#include <optional>

typedef struct evp_pkey_st EVP_PKEY;

namespace QarnAgency {

// The two RSA key pairs of the services, loaded from PEM files.
class TAgencyKeys {
public:
    TAgencyKeys();
    ~TAgencyKeys();
    TAgencyKeys(const TAgencyKeys&) = delete;
    TAgencyKeys& operator=(const TAgencyKeys&) = delete;

    // Raises std::runtime_error when a named file holds no private key.
    void Load(const QString& connectivityKeyFile, const QString& lodgementKeyFile);
    EVP_PKEY* Connectivity() const { return FConnectivity; }
    EVP_PKEY* Lodgement() const { return FLodgement; }

private:
    EVP_PKEY* FConnectivity = nullptr;
    EVP_PKEY* FLodgement = nullptr;
};

// What the agency learnt from one request body.
struct TExaminedRequest {
    std::optional<TAgencyOperation> Operation;
    QString Fault; // not empty: answer with a SOAP fault carrying this text
    QString Tfn;
    QString AlertAction;
};

// What the answer needs of the listener and the downloads.
struct TAnswerContext {
    QByteArray LeafDer; // the certificate the request's listener presented
    QString DownloadUrl;
    QByteArray DownloadContent;
    int Sequence = 0;
};

struct THttpAnswer {
    int Status = 200;
    QString ContentType = QStringLiteral("text/xml; charset=utf-8");
    QByteArray Body;
    bool CloseConnection = false;
};

// Reads the request, decides the operation and checks content type, SOAPAction,
// path and namespace; fills record's Operation, Checksum and, for Lodge, the
// recovered key text and plain text.
TExaminedRequest ExamineRequest(const TAgencyConfig& config, const TAgencyKeys& keys, const QString& path,
                                const QString& contentType, const QString& soapAction, const QByteArray& body,
                                TAgencyRequest& record);

// The answer to an examined request: a scripted one, or the default. The default of a
// Lodge whose key or contents cannot be opened carries code 9001 and no receipt.
THttpAnswer MakeAnswer(const TAgencyConfig& config, const TAgencyKeys& keys, const TExaminedRequest& request,
                       const TAgencyRequest& record, const TAnswerContext& context, const TScriptedAnswer& script);

QByteArray SoapFaultBody(const QString& faultCode, const QString& faultString);

// Lower-case hex of the SHA-1 of a certificate's DER bytes, no separators.
QString Sha1FingerprintHex(const QByteArray& der);

// The built-in pre-fill payload: an ITRData element without namespace.
QByteArray DefaultPrefillPayload();

} // namespace QarnAgency
