#include "prefill/QarnPrefillProxy.h"

#include "prefill/PrefillTypes.h"

#include "online/OnlineConfig.h"
#include "online/ServerCertificateCheck.h"

#include "platform/net/HttpTransport.h"

namespace QarnPrefillProxyUnit {

const TSoapType& Descriptor(const char* name)
{
    const TSoapType* type = FindPrefillType(QString::fromLatin1(name));
    if (!type)
        throw ESoapError(QStringLiteral("Unknown pre-fill type %1").arg(QLatin1String(name)));
    return *type;
}

class TPrefillProxy : public QarnPrefillProxySoap {
public:
    TPrefillProxy(const QString& address, THTTPReqResp* transport) : FTransport(transport)
    {
        if (!FTransport) {
            FOwned = std::make_unique<THTTPReqResp>();
            FTransport = FOwned.get();
        }
        FTransport->SetURL(address);
        FTransport->SoapAction = PrefillSoapAction();
        if (!FTransport->CertificateCheck)
            FTransport->CertificateCheck = HttpSSLVerifyPeer;
    }

    std::unique_ptr<X52000> GetITRData(const X51000& request) override
    {
        const QString ns = OnlineConfig().ServiceNamespace();
        const QByteArray answer = FTransport->Post(WriteSoapRequest(request, ns));
        auto response = std::make_unique<X52000>();
        ReadSoapResponse(answer, *response);
        return response;
    }

private:
    std::unique_ptr<THTTPReqResp> FOwned;
    THTTPReqResp* FTransport;
};

} // namespace QarnPrefillProxyUnit

const TSoapType& X51000Type()
{
    static const TSoapType& type = QarnPrefillProxyUnit::Descriptor("X51000");
    return type;
}

const TSoapType& X52000Type()
{
    static const TSoapType& type = QarnPrefillProxyUnit::Descriptor("X52000");
    return type;
}

QString PrefillSoapAction() { return SoapAction(OnlineConfig().ServiceNamespace(), QString::fromLatin1(PrefillOperation)); }

QString PrefillPlaceholderAddress(bool useWSDL)
{
    const QString address = QStringLiteral("https://localhost/QarnPrefillProxy/QarnPrefillProxy.asmx");
    return useWSDL ? address + QStringLiteral("?wsdl") : address;
}

std::unique_ptr<QarnPrefillProxySoap> GetQarnPrefillProxySoap(bool useWSDL, const QString& addr, THTTPReqResp* httpRio)
{
    QString address = addr.isEmpty() ? PrefillPlaceholderAddress(useWSDL) : addr;
    // No description is read: its location is the endpoint itself.
    if (useWSDL && address.endsWith(QLatin1String("?wsdl"), Qt::CaseInsensitive))
        address.chop(5);
    return std::make_unique<QarnPrefillProxyUnit::TPrefillProxy>(address, httpRio);
}
