/*
 * Asks the client-patch service whether a newer installer exists and keeps the answer in the
 * client object. ClientPatch drives the whole call: it obtains a permitted address from
 * GetService, builds a proxy and a header-only request, posts it, then copies the answer into its
 * own fields and the session. Exceptions from these steps end in one handler, which marks the call
 * as failed and reports it.
 */
#include "online/QarnClientPatch.h"

#include "online/OnlineConfig.h"
#include "online/QarnConnectivity.h"
#include "online/ServerCommunicationCommon.h"
#include "online/ServiceBinding.h"
#include "online/SoapTypeBuilder.h"

#include "core/ClientIdentity.h"
#include "core/TaxpayerPredicates.h"

#include "platform/net/HttpTransport.h"

namespace QarnClientPatchUnit {

constexpr int IncomeYear = 2015;
const QString ProcessName = QStringLiteral("clientpatch");

class TClientPatchProxy : public ClientPatchProxySoap {
public:
    TClientPatchProxy(const QString& address, THTTPReqResp* transport)
        : FBinding(address, QString::fromLatin1(ClientPatchOperation), transport)
    {
    }

    std::unique_ptr<X32000> GetPatchDetails(const X31000& request) override
    {
        // No operation name is passed, so unlike the alerts proxy this one neither wraps the
        // request nor asks for an unwrapped response.
        const QByteArray answer = FBinding.Transport().Post(WriteSoapRequest(request, OnlineConfig().ServiceNamespace()));
        auto response = std::make_unique<X32000>();
        ReadSoapResponse(answer, *response);
        return response;
    }

private:
    TServiceBinding FBinding;
};

} // namespace QarnClientPatchUnit

const TSoapType& X31000Type()
{
    using namespace SoapTypeBuilder;
    static const TSoapType type = Make("X31000", "", &X01001Type(), &NewMessage<X31000>, {});
    return type;
}

const TSoapType& X32000Type()
{
    using namespace SoapTypeBuilder;
    static const TSoapType type =
        Make("X32000", "", &X02001Type(), &NewMessage<X32000>, {Scalar("X32001", TSoapKind::Boolean)});
    return type;
}

QString ClientPatchPlaceholderAddress(bool useWSDL)
{
    const QString address = QStringLiteral("https://localhost/QarnClientPatchProxy/ClientPatchProxy.asmx");
    return useWSDL ? address + QStringLiteral("?wsdl") : address;
}

std::unique_ptr<ClientPatchProxySoap> GetClientPatchProxySoap(bool useWSDL, const QString& addr, THTTPReqResp* httpRio)
{
    QString address = addr.isEmpty() ? ClientPatchPlaceholderAddress(useWSDL) : addr;
    // A description address is turned into the endpoint by cutting the five characters of "?wsdl":
    // "ClientPatchProxy.asmx?WSDL" becomes "ClientPatchProxy.asmx". With useWSDL false the address
    // is used as given.
    if (useWSDL && address.endsWith(QLatin1String("?wsdl"), Qt::CaseInsensitive))
        address.chop(5);
    return std::make_unique<QarnClientPatchUnit::TClientPatchProxy>(address, httpRio);
}

void RegisterClientPatchTypes()
{
    for (const TSoapType* type : {&X01001Type(), &X31000Type(), &X02001Type(), &X32000Type()})
        RegisterSoapType(*type);
}

TQarnClientPatch::TQarnClientPatch() : TQarnCommunicator(GetTFN()) {}
TQarnClientPatch::TQarnClientPatch(TProgramIdentity identity) : TQarnCommunicator(GetTFN(), std::move(identity)) {}

std::unique_ptr<X31000> TQarnClientPatch::FillClientPatchRequest()
{
    auto request = std::make_unique<X31000>();
    InitialiseRequest(*request, true, QarnClientPatchUnit::IncomeYear, GetTFN());
    return request;
}

void TQarnClientPatch::ParseClientPatchResponse(const X32000& response)
{
    FPatchAvailable = response.GetNumber("X32001") != 0;
    FPatchInstallerLocation = response.GetText("X02007");
    FPatchInstallerChecksum = response.GetText("X02008");
}

void TQarnClientPatch::SetCommonResponses(const X32000& response)
{
    // Keeps this client's copy of the ESID equal to the one HandleResponseHeader puts in the
    // session, so that a further request from the same object sends the new value.
    FESID = response.GetText("X02006");
    HandleResponseHeader(response);
}

void TQarnClientPatch::ClientPatch()
{
    // Read outside the try block because the handler needs it, and url is out of scope there.
    const QString address = GetClientPatchURL();
    try {
        QString url;
        // GetService has already reported the refusal. FIsWebCallSuccess is not touched on this
        // path, so it is false on a fresh object.
        if (!GetService(TOnlineService::ClientPatch, url))
            return;
        const auto service = GetClientPatchProxySoap(false, url);
        const auto request = FillClientPatchRequest();
        const auto response = service->GetPatchDetails(*request);
        ParseClientPatchResponse(*response);
        SetCommonResponses(*response);
        // Set last, so a failure while storing the ASID also counts as a failed call. The patch
        // fields are filled by then, so read them only together with IsWebCallSuccess.
        FIsWebCallSuccess = true;
    } catch (const std::exception& error) {
        FIsWebCallSuccess = false;
        HandleWebServiceError(address, QarnClientPatchUnit::ProcessName, ExceptionText(error));
    }
}
