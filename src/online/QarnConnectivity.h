// The service addresses of the configuration and the connectivity gate that every service
// client passes before its call: the run's first call (and the next one after a failed
// test) runs the connectivity test and pins the server's certificate with its answer.
#pragma once

#include "online/OnlineConfig.h"

#include <QtCore/QString>

// The address of service index 0 to 5; empty for any other index.
QString GetConfigURL(int index);
QString GetConnectivityURL();
QString GetVerificationURL();
QString GetPreFillURL();
QString GetAlertsURL();
QString GetLodgementURL();
QString GetClientPatchURL();

// No proxy is ever configured: always false, the out values untouched.
bool GetSessionProxySettings(QString& server, int& port, QString& userName, QString& password);
// The gate and its pinning are always on.
bool GetSSL();

// Whether the service's address is https. When it is not, nothing is sent: the log names
// the setting and the user sees the refused-connection error of the service's process.
bool IsSecureServiceAddress(TOnlineService service);

// The gate. Whenever it answers no, the user has seen a box saying why.
bool IsConnectivityOk();

// The lookup every client makes before a call: the service's address when it is https
// and the gate answers yes (the connectivity service skips the gate); false means make no
// call.
bool GetService(TOnlineService service, QString& address);
