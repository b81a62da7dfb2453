// The test PKI of the local agency, made at run time into a (temporary) folder: a root,
// server certificates for localhost and 127.0.0.1 in every variant the certificate
// checks must tell apart, and the services' two key pairs. Nothing of it is committed.
#pragma once

#include "agency/Agency.h"

#include <QtCore/QString>

namespace QarnAgency {

// PEM files of one server certificate.
struct TPkiCertificate {
    QString Certificate; // the leaf alone
    QString Chain;       // the leaf, then the intermediates a server sends
    QString Key;
};

struct TTestPki {
    QString Folder;
    QString RootCertificate; // the one root to trust ("Qarn Test Root CA")
    TPkiCertificate Leaf;        // valid for localhost and 127.0.0.1, issued by the root
    TPkiCertificate SecondLeaf;  // the same names under another key
    TPkiCertificate Expired;     // notAfter one second before it was made
    TPkiCertificate NotYetValid; // notBefore tomorrow
    TPkiCertificate NoIssuerCn;  // issued by an intermediate whose name has no CN
    TPkiCertificate WrongHost;   // for "wrong-host.example" only
    TPkiCertificate SelfSigned;  // localhost, signed by its own key
    // A second root whose name starts with a capital outside ASCII ("\u00C5LAND Test Root
    // CA"), and a localhost certificate it issued.
    QString AccentedRootCertificate;
    TPkiCertificate AccentedLeaf;
    QString ConnectivityKey, ConnectivityPublicKey; // the X12001 signing pair (PEM)
    QString LodgementKey, LodgementPublicKey;       // the lodgment pair (PEM)

    // The certificate as a listener setting with the given TLS versions.
    TTlsSettings Tls(const TPkiCertificate& certificate, int minVersion = 0, int maxVersion = 0) const;
    // An agency configuration that serves Leaf and uses both key pairs.
    TAgencyConfig AgencyConfig() const;
};

// Makes every file into folder (created when missing). Raises std::runtime_error.
TTestPki MakeTestPki(const QString& folder);

} // namespace QarnAgency
