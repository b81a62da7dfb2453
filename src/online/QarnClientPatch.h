// The client-patch service and its client: whether a newer installer of the program
// exists, and where it lies with what checksum (X02007 and X02008 of the answer). The
// request X31000 is the header alone; the answer X32000 adds X32001, the availability.
#pragma once

#include "online/QarnCommunicator.h"

#include <memory>

class THTTPReqResp;

const TSoapType& X31000Type();
const TSoapType& X32000Type();

class X31000 : public X01001 {
public:
    X31000() : X01001(X31000Type()) {}
};

class X32000 : public X02001 {
public:
    X32000() : X02001(X32000Type()) {}
};

inline constexpr const char* ClientPatchOperation = "GetPatchDetails";

class ClientPatchProxySoap {
public:
    virtual ~ClientPatchProxySoap() = default;
    // Raises ETransportError, ESoapFault and ESoapError.
    virtual std::unique_ptr<X32000> GetPatchDetails(const X31000& request) = 0;
};

// The address used when none is given.
QString ClientPatchPlaceholderAddress(bool useWSDL);
// Binds the interface on the given transport (which must outlive it), or on one of its
// own. A description's location is the endpoint itself.
std::unique_ptr<ClientPatchProxySoap> GetClientPatchProxySoap(bool useWSDL = false, const QString& addr = QString(),
                                                              THTTPReqResp* httpRio = nullptr);

void RegisterClientPatchTypes();

class TQarnClientPatch : public TQarnCommunicator {
public:
    // On the return's tax file number.
    TQarnClientPatch();
    explicit TQarnClientPatch(TProgramIdentity identity);

    // One call; never raises: a failure shows its box for "clientpatch".
    void ClientPatch();

    bool IsWebCallSuccess() const { return FIsWebCallSuccess; }
    bool PatchAvailable() const { return FPatchAvailable; }

    std::unique_ptr<X31000> FillClientPatchRequest();

private:
    void ParseClientPatchResponse(const X32000& response);
    void SetCommonResponses(const X32000& response);

    bool FIsWebCallSuccess = false;
    bool FPatchAvailable = false;
};
