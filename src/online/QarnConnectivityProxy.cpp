/*
 * Describes the two messages of the connectivity call and makes that call. Each type function
 * builds its description once, at first use, and links it to the header or status type it extends.
 * TestConnectivity fills a request, invokes the operation and keeps the state, code and message in
 * the object for its caller.
 */
#include "online/QarnConnectivityProxy.h"

#include "online/QarnConnectivity.h"
#include "online/ServerCommunicationCommon.h"

#include "core/TaxpayerPredicates.h"

namespace QarnConnectivityProxyUnit {

std::unique_ptr<TSoapObject> NewX11000() { return std::make_unique<X11000>(); }
std::unique_ptr<TSoapObject> NewX12000() { return std::make_unique<X12000>(); }

} // namespace QarnConnectivityProxyUnit

const TSoapType& X11000Type()
{
    static const TSoapType type = [] {
        TSoapType t;
        t.Name = "X11000";
        t.Base = &X01001Type();
        t.Create = &QarnConnectivityProxyUnit::NewX11000;
        return t;
    }();
    return type;
}

const TSoapType& X12000Type()
{
    static const TSoapType type = [] {
        TSoapType t;
        t.Name = "X12000";
        t.Base = &X02001Type();
        t.Create = &QarnConnectivityProxyUnit::NewX12000;
        TSoapElement state;
        state.Name = "X12001";
        state.Optional = true;
        t.Elements = {state};
        return t;
    }();
    return type;
}

void RegisterConnectivityTypes()
{
    RegisterSoapType(X01001Type());
    RegisterSoapType(X11000Type());
    RegisterSoapType(X02001Type());
    RegisterSoapType(X12000Type());
}

void TQarnConnectivity::TestConnectivity()
{
    const QString address = GetConnectivityURL();
    // GetService is not used here because the gate runs this very test; the https check is
    // therefore made directly, and a refused address ends the call with nothing sent.
    if (!IsSecureServiceAddress(TOnlineService::Connectivity)) {
        FIsWebCallSuccess = false;
        return;
    }
    try {
        X11000 request;
        InitialiseRequest(request, true, 2015, GetTFN());
        X12000 response;
        Invoke(address, QStringLiteral("TestConnectivity"), request, response);
        // Only the code, the message and the state are taken from this answer.
        FConnectivityState = response.GetText(QStringLiteral("X12001"));
        FErrorCode = int32_t(response.GetNumber(QStringLiteral("X02002")));
        FErrorMessage = response.GetText(QStringLiteral("X02003"));
        // Says only that the call returned. An answer whose X02002 holds an error code also gets
        // here, so the code must be read as well.
        FIsWebCallSuccess = true;
    } catch (const std::exception& error) {
        FIsWebCallSuccess = false;
        HandleWebServiceError(address, QStringLiteral("connectivity"), ExceptionText(error));
    }
}
