#include "online/ServiceBinding.h"

#include "online/OnlineConfig.h"
#include "online/ServerCertificateCheck.h"

#include "platform/net/HttpTransport.h"
#include "platform/soap/SoapRuntime.h"

TServiceBinding::TServiceBinding(const QString& address, const QString& operation, THTTPReqResp* given)
    : FTransport(given)
{
    if (!FTransport) {
        FOwned = std::make_unique<THTTPReqResp>();
        FTransport = FOwned.get();
    }
    FTransport->SetURL(address);
    FTransport->SoapAction = SoapAction(OnlineConfig().ServiceNamespace(), operation);
    if (!FTransport->CertificateCheck)
        FTransport->CertificateCheck = HttpSSLVerifyPeer;
}

TServiceBinding::~TServiceBinding() = default;
