// The alerts service's messages: one operation, DoAlertAction, whose request X21000
// names the action and carries its sub-request, and whose response X22000 carries the
// matching sub-response. The sub-types lie in the alerts schema namespace (namespace base
// + "/WebServices/AlertsService/2008/04/09"); the request travels inside an element
// DoAlertAction, and the response is read from the response element's one child,
// whatever its name.
#pragma once

#include "online/QarnCommunicator.h"

#include <memory>

class THTTPReqResp;

QString AlertsSchemaNamespace();
// The namespace the Action enumeration is declared in.
QString AlertsActionNamespace();

enum class Action { Delete, Retrieve, Add, Update };
// The names Action travels as, in order.
extern const char* const ActionNames[4];

// Service namespace.
const TSoapType& X21000Type(); // X21001 Action, X21002..X21005 the sub-requests
const TSoapType& X22000Type(); // X22001..X22003 the sub-responses
// Alerts schema.
const TSoapType& AlertsBaseTypeType();
const TSoapType& AlertsDateItemTypeType();
const TSoapType& AlertsStringItemTypeType();
const TSoapType& AlertsBooleanTypeType();
const TSoapType& AlertsPositiveIntTypeType();
const TSoapType& AlertsProcessMessageType();
const TSoapType& RetrieveAlertRequestType();
const TSoapType& AddAlertRequestType();
const TSoapType& DeleteAlertRequestType();
const TSoapType& UpdateAlertRequestType();
const TSoapType& RetrieveAlertResponseType();
const TSoapType& AddDeleteAlertResponseType();
const TSoapType& UpdateAlertResponseType();

class X21000 : public X01001 {
public:
    X21000() : X01001(X21000Type()) {}
};

class X22000 : public X02001 {
public:
    X22000() : X02001(X22000Type()) {}
};

inline constexpr const char* AlertsOperation = "DoAlertAction";

class QarnAlertsProxySoap {
public:
    virtual ~QarnAlertsProxySoap() = default;
    // One request, one new response for the caller. Raises ETransportError, ESoapFault
    // and ESoapError.
    virtual std::unique_ptr<X22000> DoAlertAction(const X21000& request) = 0;
};

// Binds the interface to address on the given transport (which must outlive it), or on
// one of its own.
std::unique_ptr<QarnAlertsProxySoap> GetQarnAlertsProxySoap(const QString& address, THTTPReqResp* httpRio = nullptr);

// Registers the service's types whose names no other service uses.
void RegisterAlertsTypes();
