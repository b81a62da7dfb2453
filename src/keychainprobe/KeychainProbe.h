// qarnCocoaAPI: whether a certificate issuer is among the trusted roots. The program
// never links this library; its binding loads it by absolute path from beside the program
// and calls one export per checked certificate. Plain C, no state between calls.
#pragma once

#include <cstdint>

extern "C" {

// 1 when some certificate of the system's trusted root store has a label (subject common
// name or friendly name), lower-cased, that contains text (UTF-8, passed in lower case);
// else 0. The store is OpenSSL's default file and folder, or the files named by
// SSL_CERT_FILE and SSL_CERT_DIR. 0 on every failure.
__attribute__((visibility("default"))) int32_t DoesIssuerCertExistInRoot(const char* text);

// 1 when a certificate in the user's store has a label equal to text (case as stored);
// else 0. The user store is the folder "qarnCocoaAPI/certificates" under the user's data
// folder (XDG_DATA_HOME, else ~/.local/share), PEM files.
__attribute__((visibility("default"))) int32_t DoesIssuerCertExistInUser(const char* text);

}
