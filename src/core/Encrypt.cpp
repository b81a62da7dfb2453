/*
 * Encrypts texts, streams and return files, computes checksums and verifies RSA signatures,
 * through the OpenSSL function table or the helpers of CryptoHelper. Symmetric work goes from key
 * derivation to cipher to output; encrypted texts come back as upper-case hex. Encryption failures
 * are raised as exceptions, while the signature checks turn them into false. The one shared state
 * is the installed pin key, guarded by a mutex and copied out before use.
 */
#include "core/Encrypt.h"

#include "core/CoreSettings.h"
#include "core/CryptoHelper.h"
#include "core/FileAccess.h"
#include "core/Resources.h"
#include "platform/OpenSslLibrary.h"
#include "platform/UserFiles.h"

#include <QtCore/QFile>
#include <QtCore/QIODevice>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

#include <memory>
#include <optional>

namespace QarnEncryptUnit {

// The installed pin key; none: the embedded one. Read on the handshake's thread.
QMutex pinKeyLock;
// An empty optional means no installed key; empty bytes would count as an installed key that
// cannot be read.
std::optional<QByteArray> pinKey;

struct PKeyFree {
    void operator()(EVP_PKEY* key) const { OpenSsl().EVP_PKEY_free(key); }
};
struct PKeyContextFree {
    void operator()(EVP_PKEY_CTX* ctx) const { OpenSsl().EVP_PKEY_CTX_free(ctx); }
};
struct DecoderFree {
    void operator()(OSSL_DECODER_CTX* ctx) const { OpenSsl().OSSL_DECODER_CTX_free(ctx); }
};
struct DigestContextFree {
    void operator()(EVP_MD_CTX* ctx) const { OpenSsl().EVP_MD_CTX_free(ctx); }
};
using PKey = std::unique_ptr<EVP_PKEY, PKeyFree>;

// An RSA public key from PEM text (any armour OpenSSL knows) or DER bytes; null when
// the bytes hold none.
PKey LoadRsaPublicKey(const QByteArray& keyBytes)
{
    const TOpenSslLibrary& ssl = OpenSsl();
    EVP_PKEY* key = nullptr;
    // The decoder keeps the address of key and fills it while decoding; the new key belongs to
    // this function, not to the decoder.
    std::unique_ptr<OSSL_DECODER_CTX, DecoderFree> decoder(
        ssl.OSSL_DECODER_CTX_new_for_pkey(&key, nullptr, nullptr, "RSA", EVP_PKEY_PUBLIC_KEY, nullptr, nullptr));
    if (!decoder)
        return nullptr;
    const auto* data = reinterpret_cast<const unsigned char*>(keyBytes.constData());
    size_t length = static_cast<size_t>(keyBytes.size());
    if (ssl.OSSL_DECODER_from_data(decoder.get(), &data, &length) != 1) {
        ssl.EVP_PKEY_free(key);
        ssl.ERR_clear_error();
        return nullptr;
    }
    return PKey(key);
}

QByteArray DecodeBase64(const QString& text, bool& ok)
{
    QByteArray compact = text.toLatin1();
    // A signature may be broken into lines; the strict decoding below would refuse the white
    // space.
    compact.replace(' ', QByteArray()).replace('\r', QByteArray()).replace('\n', QByteArray()).replace('\t', QByteArray());
    const auto result =
        QByteArray::fromBase64Encoding(compact, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    // A character outside Latin-1 turns into "?", which no Base64 text holds.
    ok = static_cast<bool>(result);
    return ok ? *result : QByteArray();
}

bool VerifySha1Signature(EVP_PKEY* key, const QByteArray& data, const QByteArray& signature)
{
    const TOpenSslLibrary& ssl = OpenSsl();
    std::unique_ptr<EVP_MD_CTX, DigestContextFree> ctx(ssl.EVP_MD_CTX_new());
    if (!ctx)
        return false;
    EVP_PKEY_CTX* keyContext = nullptr; // owned by ctx
    // The padding can be set only after the init call, which fills keyContext; the || keeps that
    // order.
    if (ssl.EVP_DigestVerifyInit_ex(ctx.get(), &keyContext, "SHA1", nullptr, nullptr, key, nullptr) != 1
        || ssl.EVP_PKEY_CTX_set_rsa_padding(keyContext, RSA_PKCS1_PADDING) != 1)
        return false;
    // The result is 1 for a match, 0 for a mismatch and negative for some errors, so it is
    // compared with 1 and not used as a truth value.
    return ssl.EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                                static_cast<size_t>(signature.size()),
                                reinterpret_cast<const unsigned char*>(data.constData()),
                                static_cast<size_t>(data.size()))
        == 1;
}

} // namespace QarnEncryptUnit

void EncryptAes256(QIODevice& inStream, QIODevice& outStream, const QString& keyText, const QString& ivText)
{
    // The variant is fixed to false here, so DecryptAes256 must be called with false to read the
    // result.
    const QByteArray cipher =
        SymmetricCipher(GenerateAes256SymmetricKey(keyText, ivText, false), inStream.readAll(), true);
    if (outStream.write(cipher) != cipher.size())
        throw EFileAccessError(QStringLiteral("Cannot write the encrypted data. %1").arg(outStream.errorString()));
}

QString EncryptTripleDES(const QString& plainText, const QString& keyText, const QString& ivText)
{
    // Padding fills up to whole 8-byte blocks: a text of 10 UTF-8 bytes gives 16 bytes and so 32
    // hex digits; one of 8 bytes also gives 16.
    return MemoryStreamToHex(
        SymmetricCipher(GenerateDESSymmetricKey(keyText, ivText), StringToStringStream(plainText), true));
}

void EncryptTripleDES(QIODevice& inStream, QIODevice& outStream, const QString& keyText, const QString& ivText)
{
    const QByteArray cipher = SymmetricCipher(GenerateDESSymmetricKey(keyText, ivText), inStream.readAll(), true);
    if (outStream.write(cipher) != cipher.size())
        throw EFileAccessError(QStringLiteral("Cannot write the encrypted data. %1").arg(outStream.errorString()));
}

void EncryptTaxFile(QIODevice& stream, const QString& fileName, const QString& ivText)
{
    // Takes the stream from its start wherever it stands, unlike EncryptAes256, which encrypts
    // only the rest.
    stream.seek(0);
    const QByteArray cipher =
        SymmetricCipher(GenerateAes256SymmetricKey(QString(), ivText, false), stream.readAll(), true);
    // Opened only after encryption has succeeded, because opening truncates: a cipher failure
    // leaves an earlier file as it was.
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EFileAccessError(QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, file.errorString()));
    // QFile buffers, so a full disk may show only at the flush.
    if (file.write(cipher) != cipher.size() || !file.flush())
        throw EFileAccessError(QStringLiteral("Cannot write file \"%1\". %2").arg(fileName, file.errorString()));
}

QByteArray EncryptRegistry(const QString& text)
{
    // DecryptRegistry derives its key the same way; a change here must be made there too, and
    // settings already saved would no longer decrypt.
    const QString passphrase = SettingsPassphrase();
    return SymmetricCipher(GenerateAes256SymmetricKey(passphrase, passphrase, false), StringToStringStream(text),
                           true);
}

QString EncryptLodgementData(const QString& data, const QString& keyText, const QString& ivText)
{
    return EncryptTripleDES(data, keyText, ivText);
}

QString EncryptLodgementKey(const QString& text, const QString& publicKeyHex)
{
    return EncryptWithRSAPublic(text, HexToMemoryStream(publicKeyHex));
}

// Calls EVP_PKEY_encrypt twice, first without an output buffer to learn the size, then to encrypt.
// PKCS#1 padding takes at least 11 bytes, so a 2048-bit key carries at most 256 - 11 = 245 bytes
// of UTF-8. The padding is random, so the same text gives a different result each time.
QString EncryptWithRSAPublic(const QString& text, const QByteArray& keyStream)
{
    using namespace QarnEncryptUnit;
    const TOpenSslLibrary& ssl = OpenSsl();
    const PKey key = LoadRsaPublicKey(keyStream);
    if (!key)
        throw ECryptoError(QStringLiteral("The public key cannot be read"));
    std::unique_ptr<EVP_PKEY_CTX, PKeyContextFree> ctx(ssl.EVP_PKEY_CTX_new_from_pkey(nullptr, key.get(), nullptr));
    const QByteArray plain = StringToStringStream(text);
    const auto* in = reinterpret_cast<const unsigned char*>(plain.constData());
    size_t size = 0;
    if (!ctx || ssl.EVP_PKEY_encrypt_init(ctx.get()) != 1
        || ssl.EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1
        || ssl.EVP_PKEY_encrypt(ctx.get(), nullptr, &size, in, static_cast<size_t>(plain.size())) != 1) {
        // OpenSSL keeps errors in a queue per thread; entries left behind could be taken for those
        // of a later call.
        ssl.ERR_clear_error();
        throw ECryptoError(QStringLiteral("RSA encryption cannot be set up"));
    }
    QByteArray cipher(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (ssl.EVP_PKEY_encrypt(ctx.get(), reinterpret_cast<unsigned char*>(cipher.data()), &size, in,
                             static_cast<size_t>(plain.size()))
        != 1) {
        ssl.ERR_clear_error();
        throw ECryptoError(QStringLiteral("RSA encryption failed (text too long for the key?)"));
    }
    // The first call gives an upper bound, the second the true length.
    cipher.resize(static_cast<qsizetype>(size));
    return MemoryStreamToHex(cipher);
}

QString GenerateStringChecksum(const QString& text)
{
    // A character above U+00FF enters by its low byte, U+0141 as 41 hex. Hashing UTF-8 instead
    // would change the checksum of any text that is not pure ASCII.
    return DigestText(Sha256Digest(LowBytes(text)));
}

QString GenerateESID(const QString& text)
{
    return GenerateStringChecksum(text);
}

QString GenerateFileChecksum(const QString& fileName)
{
    using namespace QarnEncryptUnit;
    // A FIFO or device would block or never end: only regular files are read.
    if (!qarn::platform::IsRegularFile(fileName))
        throw EFileAccessError(QStringLiteral("Cannot open file \"%1\". Not a regular file").arg(fileName));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFileAccessError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file.errorString()));
    const TOpenSslLibrary& ssl = OpenSsl();
    std::unique_ptr<EVP_MD_CTX, DigestContextFree> ctx(ssl.EVP_MD_CTX_new());
    if (!ctx || ssl.EVP_DigestInit_ex2(ctx.get(), ssl.EVP_sha256(), nullptr) != 1)
        throw ECryptoError(QStringLiteral("SHA-256 cannot be set up"));
    char block[1024];
    for (;;) {
        const qint64 got = file.read(block, sizeof block);
        // A read error is negative and must be caught before the cast to size_t; 0 is the end of
        // the file.
        if (got < 0)
            throw EFileAccessError(QStringLiteral("Cannot read file \"%1\". %2").arg(fileName, file.errorString()));
        if (got == 0)
            break;
        ssl.EVP_DigestUpdate(ctx.get(), block, static_cast<size_t>(got));
    }
    QByteArray digest(32, Qt::Uninitialized);
    unsigned int size = 0;
    if (ssl.EVP_DigestFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(digest.data()), &size) != 1)
        throw ECryptoError(QStringLiteral("SHA-256 failed"));
    return DigestText(digest);
}

QString GenerateMessageChecksum(const QString& text, const QString& ivText)
{
    // The checksum's 64 hex digits are encrypted as text, not as 32 bytes: 64 bytes pad to 72 and
    // come out as 144 hex digits.
    return EncryptChecksum(GenerateStringChecksum(text), ivText);
}

QString EncryptChecksum(const QString& text, const QString& ivText)
{
    return EncryptTripleDES(text, ChecksumKeyText(), ivText);
}

QString EncryptComputerInfo(const QString& text, const QString& ivText)
{
    return EncryptTripleDES(text, ChecksumKeyText(), ivText);
}

bool VerifySignature(const QString& data, const QString& signatureBase64, const QString& resourceName)
{
    // A resource that cannot be read counts as a signature that does not verify, so callers see no
    // exception.
    try {
        return VerifySignatureUnderKey(data, signatureBase64, ReadResourceBytes(resourceName));
    } catch (...) {
        return false;
    }
}

bool VerifySignatureUnderKey(const QString& data, const QString& signatureBase64, const QByteArray& publicKey)
{
    using namespace QarnEncryptUnit;
    try {
        const PKey key = LoadRsaPublicKey(publicKey);
        if (!key)
            return false;
        bool ok = false;
        const QByteArray signature = DecodeBase64(signatureBase64, ok);
        if (!ok || signature.isEmpty())
            return false;
        // The system's 8-bit text of the data, which is UTF-8 here.
        const bool verified = VerifySha1Signature(key.get(), data.toUtf8(), signature);
        OpenSsl().ERR_clear_error();
        return verified;
    } catch (...) {
        // Nothing to clear when the library itself could not be loaded.
        try {
            OpenSsl().ERR_clear_error();
        } catch (...) {
        }
        return false;
    }
}

bool VeriftyFingerprintSignature(const QString& fingerprint, const QString& signatureBase64)
{
    using namespace QarnEncryptUnit;
    std::optional<QByteArray> installed;
    {
        // Copies the key and lets go of the lock, so that the check does not hold up an install
        // and works on one key throughout.
        QMutexLocker locker(&pinKeyLock);
        installed = pinKey;
    }
    // An installed key takes the place of the embedded Connectivity key; the helpdesk key is tried
    // after either one refuses.
    const bool pinned = installed ? VerifySignatureUnderKey(fingerprint, signatureBase64, *installed)
                                  : VerifySignature(fingerprint, signatureBase64, QStringLiteral("Connectivity"));
    return pinned || VerifySignature(fingerprint, signatureBase64, QStringLiteral("ConnectivityHelpdesk"));
}

bool InstallConnectivityPinKey(const QByteArray& publicKey)
{
    using namespace QarnEncryptUnit;
    {
        QMutexLocker locker(&pinKeyLock);
        pinKey = publicKey;
    }
    // Tells whether the bytes hold an RSA public key. They stay installed either way, so
    // unreadable bytes do not bring the embedded key back.
    return static_cast<bool>(LoadRsaPublicKey(publicKey));
}

void RestoreEmbeddedConnectivityPinKey()
{
    using namespace QarnEncryptUnit;
    QMutexLocker locker(&pinKeyLock);
    // Takes effect with the next check; one that has already copied the key goes on with it.
    pinKey.reset();
}
