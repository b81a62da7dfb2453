/*
 * Generates an RSA pair with OpenSSL and copies both halves out as PEM text; a scoped object swaps
 * a public key in as the pin key and restores the built-in one.
 */
#include "TestKeys.h"

#include "core/Encrypt.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <memory>
#include <stdexcept>

namespace TestKeysUnit {

struct PKeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct BioFree {
    void operator()(BIO* bio) const { BIO_free(bio); }
};

QByteArray Drain(BIO* bio)
{
    // The pointer leads into the BIO's own buffer, so the bytes are copied out before the BIO is
    // freed.
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio, &data);
    return QByteArray(data, int(length));
}

} // namespace TestKeysUnit

namespace qarn::test {

TKeyPair MakeRsaKeyPair(int bits)
{
    using namespace TestKeysUnit;
    const std::unique_ptr<EVP_PKEY, PKeyFree> key(EVP_RSA_gen(static_cast<unsigned int>(bits)));
    const std::unique_ptr<BIO, BioFree> priv(BIO_new(BIO_s_mem()));
    const std::unique_ptr<BIO, BioFree> pub(BIO_new(BIO_s_mem()));
    // The null checks come first, so neither PEM writer gets a null key or BIO. With no cipher
    // given, the private key is written unencrypted.
    if (!key || !priv || !pub || PEM_write_bio_PrivateKey(priv.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1
        || PEM_write_bio_PUBKEY(pub.get(), key.get()) != 1)
        throw std::runtime_error("no RSA key pair");
    return {Drain(priv.get()), Drain(pub.get())};
}

TScopedPinKey::TScopedPinKey(const QByteArray& publicKeyPem)
{
    if (!InstallConnectivityPinKey(publicKeyPem))
        throw std::runtime_error("not a public key");
}

TScopedPinKey::~TScopedPinKey() { RestoreEmbeddedConnectivityPinKey(); }

} // namespace qarn::test
