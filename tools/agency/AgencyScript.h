// The local agency's controls read from a JSON file, for the qarn-agency program.
//
// {
//   "pki": "folder",                      make a test PKI there and serve its leaf
//   "namespaceBase": "...", "urnBase": "...",
//   "certificate": "chain.pem", "key": "leaf.key", "minTls": "1.2", "maxTls": "1.3",
//   "connectivityKey": "...", "lodgementKey": "...", "prefillPayload": "itrdata.xml",
//   "plainListener": true,
//   "listeners": [{"name": "...", "certificate": "...", "key": "...", "minTls": "1.1", "maxTls": "1.1"}],
//   "answers": {"GetToken": [{"kind": "default", "set": {"X02002": "3067"}, "remove": ["X42004"],
//                             "add": {"X22001/ProcessMessages": "<ProcessMessage>...</ProcessMessage>"},
//                             "hold": false},
//                            {"kind": "raw", "status": 500, "contentType": "text/html", "body": "..."},
//                            {"kind": "empty"}, {"kind": "fault", "faultString": "..."},
//                            {"kind": "doctype"}, {"kind": "close"}]},
//   "downloads": [{"name": "x.dmg", "file": "...", "contentLength": true, "hold": false,
//                  "redirect": "none|https|http|loop", "target": "other.dmg"}]
// }
// Relative file names are read from the JSON file's folder.
#pragma once

#include "agency/Agency.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>

namespace QarnAgency {

struct TAgencyScript {
    TAgencyConfig Config;
    QString PkiFolder; // not empty: the PKI was made there
    QString RootCertificate;
    bool PlainListener = false;
    QList<QPair<QString, TTlsSettings>> Listeners;
    QList<QPair<TAgencyOperation, TScriptedAnswer>> Answers;
    QList<TAgencyDownload> Downloads;
};

// Raises std::runtime_error naming what is wrong.
TAgencyScript ReadAgencyScript(const QString& fileName);
TAgencyScript ParseAgencyScript(const QByteArray& json, const QString& folder);
// Adds the listeners, answers and downloads to a started agency.
void ApplyAgencyScript(TLocalAgency& agency, const TAgencyScript& script);

// What a program needs to use a started agency, written into folder (created when
// missing): "pin-key.pem", the public half of the key the agency signs with, and
// "online.ini" with the six addresses, the namespace and URN bases and that pin key.
// Answers the online.ini's path; raises std::runtime_error.
QString WriteProgramSettings(const TLocalAgency& agency, const QString& folder);

} // namespace QarnAgency
