// Key material of the tests, made at run time: the repository holds no private key.
#pragma once

#include <QtCore/QByteArray>

namespace qarn::test {

// A fresh RSA key pair (PEM texts).
struct TKeyPair {
    QByteArray PrivateKeyPem;
    QByteArray PublicKeyPem;
};
TKeyPair MakeRsaKeyPair(int bits = 2048);

// Installs a public key as the program's pin key while the object lives; the built-in key
// is back afterwards.
class TScopedPinKey {
public:
    explicit TScopedPinKey(const QByteArray& publicKeyPem);
    ~TScopedPinKey();
    TScopedPinKey(const TScopedPinKey&) = delete;
    TScopedPinKey& operator=(const TScopedPinKey&) = delete;
};

} // namespace qarn::test
