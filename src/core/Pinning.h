// The certificate pinning state of the online services and the binding to the keychain
// probe library. Both are asked by the HTTPS transport's server check; neither shows
// anything.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

class TQarnConnectivityState {
public:
    TQarnConnectivityState() = default;

    // True until the run's first connectivity test is made; afterwards only for a
    // certificate whose SHA-1 fingerprint ("AB:CD:..." in either case) the stored
    // signature verifies under the embedded connectivity key.
    bool IsConnectivityOk(const QString& Fingerprint) const;

    // Base64 signature over the expected server certificate's fingerprint, as the
    // connectivity test returned it; empty until a test returned one.
    QString FConnectivityState;
    bool FIsSubsequentRequest = false;
};

// Whether the system's root certificates hold one whose label contains text (passed
// already lower-cased). False whenever the probe library or its export is missing.
bool func_DoesIssuerCertExistInRoot(const QString& text);

// Where the probe library is looked for: only absolute paths in the program's own
// folders, never a bare name through the loader's search path.
QStringList KeychainProbeLibraryPaths();
