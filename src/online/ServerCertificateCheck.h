// The program's own check of the agency's server certificates, on top of the standard
// verification of the transport: the issuer must be a trusted root by name, the dates must
// hold, and once the run's connectivity test has pinned the server, the server's own
// certificate must be the pinned one. It logs and shows nothing.
#pragma once

#include "core/Pinning.h"

#include <QtCore/QString>

#include <optional>

struct x509_st;

// The run's one pinning state. The connectivity gate writes it on the main thread; the
// check reads a copy from the handshake's thread. Until one is set no fingerprint test is
// made.
void SetSessionConnectivityState(const TQarnConnectivityState& state);
void ClearSessionConnectivityState();
std::optional<TQarnConnectivityState> SessionConnectivityState();

// Whether the keychain probe knows the issuer; the store name is not used.
bool DoesIssuerCertificateExist(const QString& storeName, const QString& issuer);

// The check of one certificate of a chain that the TLS library has verified; depth 0 is
// the server's own certificate, the only one the pin applies to.
bool HttpSSLVerifyPeer(x509_st* certificate, int depth);
// The same check for the update download.
bool HttpSSLVerifyPeerPatching(x509_st* certificate, int depth);

// Parts of the check, for the callers that show or test them.
QString IssuerCommonName(x509_st* certificate);
// "AB:CD:..." upper-case SHA-1 of the certificate's DER form.
QString Sha1Fingerprint(x509_st* certificate);
