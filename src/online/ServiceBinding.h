// The transport a service interface is bound on: the caller's, or one of its own, set to
// the address, the operation's SOAP action and, unless the caller chose one, the
// program's certificate check.
#pragma once

#include <QtCore/QString>

#include <memory>

class THTTPReqResp;

class TServiceBinding {
public:
    TServiceBinding(const QString& address, const QString& operation, THTTPReqResp* given);
    ~TServiceBinding();
    TServiceBinding(const TServiceBinding&) = delete;
    TServiceBinding& operator=(const TServiceBinding&) = delete;

    THTTPReqResp& Transport() const { return *FTransport; }

private:
    std::unique_ptr<THTTPReqResp> FOwned;
    THTTPReqResp* FTransport;
};
