#include "agency/AgencyPki.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace QarnAgency {

namespace AgencyPkiUnit {

struct Free {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
    void operator()(X509* certificate) const { X509_free(certificate); }
    void operator()(X509_NAME* name) const { X509_NAME_free(name); }
    void operator()(BIO* bio) const { BIO_free(bio); }
};
using Key = std::unique_ptr<EVP_PKEY, Free>;
using Cert = std::unique_ptr<X509, Free>;

[[noreturn]] void Fail(const char* what)
{
    ERR_clear_error();
    throw std::runtime_error(std::string("Test PKI: ") + what);
}

// The services' pairs are RSA, as the messages need; 1024 bits keeps each test
// process's PKI quick, and no handshake uses them.
Key NewRsaKey()
{
    Key key(EVP_RSA_gen(1024));
    if (!key)
        Fail("no RSA key");
    return key;
}

// Certificate keys are P-256: made in no time, so every test process can have its own PKI.
Key NewCertificateKey()
{
    Key key(EVP_EC_gen("P-256"));
    if (!key)
        Fail("no EC key");
    return key;
}

// Name parts as (field, value) pairs, e.g. {{"O", "Qarn Test"}, {"CN", "localhost"}}.
std::unique_ptr<X509_NAME, Free> MakeName(const std::vector<std::pair<const char*, const char*>>& parts)
{
    std::unique_ptr<X509_NAME, Free> name(X509_NAME_new());
    for (const auto& [field, value] : parts)
        X509_NAME_add_entry_by_txt(name.get(), field, MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(value),
                                   -1, -1, 0);
    return name;
}

void AddExtension(X509* certificate, X509* issuer, int nid, const char* value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!extension)
        Fail("bad extension");
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

struct TCertRecipe {
    std::vector<std::pair<const char*, const char*>> Subject;
    const char* AltNames = nullptr; // "DNS:localhost,IP:127.0.0.1"
    bool IsCa = false;
    long NotBeforeOffset = -3600; // seconds from now
    long NotAfterOffset = 30L * 24 * 3600;
};

// Issued by issuer (signed with issuerKey), or self-signed when issuer is null.
Cert MakeCertificate(const TCertRecipe& recipe, EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey)
{
    Cert certificate(X509_new());
    X509_set_version(certificate.get(), 2);
    unsigned char serial[16];
    RAND_bytes(serial, sizeof serial);
    serial[0] &= 0x7F;
    BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(number, X509_get_serialNumber(certificate.get()));
    BN_free(number);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), recipe.NotBeforeOffset);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), recipe.NotAfterOffset);
    auto subject = MakeName(recipe.Subject);
    X509_set_subject_name(certificate.get(), subject.get());
    X509_set_issuer_name(certificate.get(), issuer ? X509_get_subject_name(issuer) : subject.get());
    X509_set_pubkey(certificate.get(), key);
    X509* signer = issuer ? issuer : certificate.get();
    if (recipe.IsCa) {
        AddExtension(certificate.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(certificate.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        AddExtension(certificate.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(certificate.get(), signer, NID_key_usage, "critical,digitalSignature");
        AddExtension(certificate.get(), signer, NID_ext_key_usage, "serverAuth");
    }
    AddExtension(certificate.get(), signer, NID_subject_key_identifier, "hash");
    if (issuer)
        AddExtension(certificate.get(), signer, NID_authority_key_identifier, "keyid:always");
    if (recipe.AltNames)
        AddExtension(certificate.get(), signer, NID_subject_alt_name, recipe.AltNames);
    if (X509_sign(certificate.get(), issuer ? issuerKey : key, EVP_sha256()) <= 0)
        Fail("cannot sign");
    return certificate;
}

void WriteBio(const QString& fileName, BIO* bio)
{
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio, &data);
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data, length) != length)
        Fail("cannot write a file");
}

void WriteCertificates(const QString& fileName, std::initializer_list<X509*> certificates)
{
    std::unique_ptr<BIO, Free> bio(BIO_new(BIO_s_mem()));
    for (X509* certificate : certificates)
        PEM_write_bio_X509(bio.get(), certificate);
    WriteBio(fileName, bio.get());
}

void WritePrivateKey(const QString& fileName, EVP_PKEY* key)
{
    std::unique_ptr<BIO, Free> bio(BIO_new(BIO_s_mem()));
    PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr);
    WriteBio(fileName, bio.get());
    QFile::setPermissions(fileName, QFile::ReadOwner | QFile::WriteOwner);
}

void WritePublicKey(const QString& fileName, EVP_PKEY* key)
{
    std::unique_ptr<BIO, Free> bio(BIO_new(BIO_s_mem()));
    PEM_write_bio_PUBKEY(bio.get(), key);
    WriteBio(fileName, bio.get());
}

TPkiCertificate Save(const QString& folder, const QString& stem, X509* leaf, EVP_PKEY* key, X509* intermediate = nullptr)
{
    TPkiCertificate files;
    files.Certificate = folder + "/" + stem + ".pem";
    files.Chain = folder + "/" + stem + "-chain.pem";
    files.Key = folder + "/" + stem + ".key";
    WriteCertificates(files.Certificate, {leaf});
    if (intermediate)
        WriteCertificates(files.Chain, {leaf, intermediate});
    else
        WriteCertificates(files.Chain, {leaf});
    WritePrivateKey(files.Key, key);
    return files;
}

constexpr const char* LocalNames = "DNS:localhost,IP:127.0.0.1";

} // namespace AgencyPkiUnit

TTlsSettings TTestPki::Tls(const TPkiCertificate& certificate, int minVersion, int maxVersion) const
{
    TTlsSettings settings;
    settings.CertificateChainFile = certificate.Chain;
    settings.KeyFile = certificate.Key;
    settings.MinVersion = minVersion;
    settings.MaxVersion = maxVersion;
    return settings;
}

TAgencyConfig TTestPki::AgencyConfig() const
{
    TAgencyConfig config;
    config.Tls = Tls(Leaf);
    config.ConnectivitySigningKeyFile = ConnectivityKey;
    config.LodgementKeyFile = LodgementKey;
    return config;
}

TTestPki MakeTestPki(const QString& folder)
{
    using namespace AgencyPkiUnit;
    if (!QDir().mkpath(folder))
        Fail("cannot make the folder");
    TTestPki pki;
    pki.Folder = folder;

    const Key rootKey = NewCertificateKey();
    TCertRecipe rootRecipe{{{"O", "Qarn Test"}, {"CN", "Qarn Test Root CA"}}, nullptr, true, -86400, 3650L * 86400};
    const Cert root = MakeCertificate(rootRecipe, rootKey.get(), nullptr, nullptr);
    pki.RootCertificate = folder + "/root.pem";
    WriteCertificates(pki.RootCertificate, {root.get()});

    const Key intermediateKey = NewCertificateKey();
    TCertRecipe intermediateRecipe{{{"O", "Qarn Test Issuers"}, {"OU", "Issuing"}}, nullptr, true, -86400, 3650L * 86400};
    const Cert intermediate = MakeCertificate(intermediateRecipe, intermediateKey.get(), root.get(), rootKey.get());

    const Key leafKey = NewCertificateKey();
    const Key secondKey = NewCertificateKey();
    const TCertRecipe leafRecipe{{{"O", "Qarn Test"}, {"CN", "localhost"}}, LocalNames};

    pki.Leaf = Save(folder, "leaf", MakeCertificate(leafRecipe, leafKey.get(), root.get(), rootKey.get()).get(),
                    leafKey.get());
    pki.SecondLeaf = Save(folder, "second-leaf",
                          MakeCertificate(leafRecipe, secondKey.get(), root.get(), rootKey.get()).get(), secondKey.get());

    TCertRecipe expired = leafRecipe;
    expired.NotBeforeOffset = -2 * 86400;
    expired.NotAfterOffset = -1;
    pki.Expired = Save(folder, "expired", MakeCertificate(expired, leafKey.get(), root.get(), rootKey.get()).get(),
                       leafKey.get());

    TCertRecipe notYet = leafRecipe;
    notYet.NotBeforeOffset = 86400;
    pki.NotYetValid = Save(folder, "not-yet-valid",
                           MakeCertificate(notYet, leafKey.get(), root.get(), rootKey.get()).get(), leafKey.get());

    pki.NoIssuerCn = Save(folder, "no-issuer-cn",
                          MakeCertificate(leafRecipe, leafKey.get(), intermediate.get(), intermediateKey.get()).get(),
                          leafKey.get(), intermediate.get());

    const TCertRecipe wrongHost{{{"O", "Qarn Test"}, {"CN", "wrong-host.example"}}, "DNS:wrong-host.example"};
    pki.WrongHost = Save(folder, "wrong-host",
                         MakeCertificate(wrongHost, leafKey.get(), root.get(), rootKey.get()).get(), leafKey.get());

    pki.SelfSigned =
        Save(folder, "self-signed", MakeCertificate(leafRecipe, leafKey.get(), nullptr, nullptr).get(), leafKey.get());

    const Key accentedRootKey = NewCertificateKey();
    const TCertRecipe accentedRootRecipe{
        {{"O", "Qarn Test"}, {"CN", "\xC3\x85LAND Test Root CA"}}, nullptr, true, -86400, 3650L * 86400};
    const Cert accentedRoot = MakeCertificate(accentedRootRecipe, accentedRootKey.get(), nullptr, nullptr);
    pki.AccentedRootCertificate = folder + "/accented-root.pem";
    WriteCertificates(pki.AccentedRootCertificate, {accentedRoot.get()});
    pki.AccentedLeaf = Save(
        folder, "accented-leaf",
        MakeCertificate(leafRecipe, leafKey.get(), accentedRoot.get(), accentedRootKey.get()).get(), leafKey.get());

    const Key connectivityKey = NewRsaKey();
    pki.ConnectivityKey = folder + "/connectivity.key";
    pki.ConnectivityPublicKey = folder + "/connectivity-public.pem";
    WritePrivateKey(pki.ConnectivityKey, connectivityKey.get());
    WritePublicKey(pki.ConnectivityPublicKey, connectivityKey.get());

    const Key lodgementKey = NewRsaKey();
    pki.LodgementKey = folder + "/lodgement.key";
    pki.LodgementPublicKey = folder + "/lodgement-public.pem";
    WritePrivateKey(pki.LodgementKey, lodgementKey.get());
    WritePublicKey(pki.LodgementPublicKey, lodgementKey.get());
    return pki;
}

} // namespace QarnAgency
