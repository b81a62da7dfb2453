// The online configuration of a deployment, read once: the six service addresses, the
// services' namespace and URN bases, the request user name, password and agent that
// every request header carries, and the help desk's number. None of it protects
// anything and none of it is ever logged.
//
// Read from the file that QARN_ONLINE_CONFIG names, else "online.ini" beside the
// program; section [Online]:
//   ConnectivityURL, VerificationURL, PrefillURL, AlertsURL, LodgementURL, ClientPatchURL
//   (https only: a service whose address is anything else is never called)
//   NamespaceBase, UrnBase, RequestUsername, RequestPassword, RequestUserAgent,
//   HelpDeskNumber,
//   PinKeyFile: a PEM file with the deployment's pin key (the public key the connectivity
//   service's signatures are checked under) in place of the built-in one; a relative name
//   is read from the file's own folder. A named key that cannot be read pins nothing.
#pragma once

#include <QtCore/QString>

enum class TOnlineService { Connectivity, Verification, Prefill, Alerts, Lodgement, ClientPatch };

struct TOnlineConfig {
    QString ServiceURL[6];
    QString NamespaceBase;
    QString UrnBase;
    QString RequestUsername;
    QString RequestPassword;
    QString RequestUserAgent;
    QString HelpDeskNumber;
    QString PinKeyFile; // absolute; empty: none named

    const QString& URL(TOnlineService service) const { return ServiceURL[int(service)]; }
    // The namespace of every service's messages: the base followed by "/qarn/".
    QString ServiceNamespace() const;
};

// The setting that holds the service's address ("ConnectivityURL", ...).
QString ServiceURLSetting(TOnlineService service);

// Reads the file (a missing file gives empty values), keeps the result for the run and
// installs its pin key when it names one.
void LoadOnlineConfig(const QString& fileName);
// The configuration, read from the default place at the first call when nobody loaded one.
const TOnlineConfig& OnlineConfig();
QString DefaultOnlineConfigFile();
