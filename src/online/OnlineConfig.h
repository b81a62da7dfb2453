// The online configuration of a deployment, read once: the six service addresses, the
// services' namespace and URN bases, the request user name, password and agent that
// every request header carries, and the help desk's number. None of it protects
// anything and none of it is ever logged.
//
// Read from the file that QARN_ONLINE_CONFIG names, else "online.ini" beside the
// program; section [Online]:
//   ConnectivityURL, VerificationURL, PrefillURL, AlertsURL, LodgementURL, ClientPatchURL
//   NamespaceBase, UrnBase, RequestUsername, RequestPassword, RequestUserAgent,
//   HelpDeskNumber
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

    const QString& URL(TOnlineService service) const { return ServiceURL[int(service)]; }
    // The namespace of every service's messages: the base followed by "/qarn/".
    QString ServiceNamespace() const;
};

// Reads the file (a missing file gives empty values) and keeps the result for the run.
void LoadOnlineConfig(const QString& fileName);
// The configuration, read from the default place at the first call when nobody loaded one.
const TOnlineConfig& OnlineConfig();
QString DefaultOnlineConfigFile();
