// The pre-fill service's interface: one operation, GetITRData, which takes the request
// X51000 (the common header and the search for one taxpayer's data) and answers X52000
// (the status block, the download identifiers and the advice with the payload).
#pragma once

#include "online/QarnCommunicator.h"

#include <QtCore/QString>

#include <memory>

class THTTPReqResp;

const TSoapType& X51000Type();
const TSoapType& X52000Type();

class X51000 : public X01001 {
public:
    X51000() : X01001(X51000Type()) {}
};

class X52000 : public X02001 {
public:
    X52000() : X02001(X52000Type()) {}
};

// The operation's name, and the SOAP action of the whole interface: the service
// namespace followed by it.
inline constexpr const char* PrefillOperation = "GetITRData";
QString PrefillSoapAction();

class QarnPrefillProxySoap {
public:
    virtual ~QarnPrefillProxySoap() = default;
    // Posts the request as the body's one element and reads the response; the caller owns
    // both. Raises ETransportError, ESoapFault and ESoapError.
    virtual std::unique_ptr<X52000> GetITRData(const X51000& request) = 0;
};

// The address used when none is given.
QString PrefillPlaceholderAddress(bool useWSDL);

// Binds the interface on the given transport, or on one of its own when none is given.
// With a service description the address is the description's location (the same
// endpoint, "?wsdl" dropped); an empty address falls back to the placeholder. A given
// transport must outlive the interface; its address and SOAP action are set here.
std::unique_ptr<QarnPrefillProxySoap> GetQarnPrefillProxySoap(bool useWSDL = false, const QString& addr = QString(),
                                                              THTTPReqResp* httpRio = nullptr);
