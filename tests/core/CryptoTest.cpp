/*
 * Checks the encryption, key derivation, checksums and certificate pinning of the core. Fixed
 * expected values guard the formats of stored data, while round trips and wrong inputs check that
 * failures surface as the right exception or as false. The helpers at the top call OpenSSL
 * directly, so RSA results are confirmed by a path separate from the code under test. Tests that
 * swap settings or the pin key do so for the whole process and must restore them, because later
 * tests expect the built-in values.
 */
#include "core/CoreSettings.h"
#include "core/CryptoHelper.h"
#include "core/Decrypt.h"
#include "core/Encrypt.h"
#include "core/FileAccess.h"
#include "core/Pinning.h"
#include "../support/TestKeys.h"
#include "../support/TestSupport.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QScopeGuard>

#include <gtest/gtest.h>

#include <openssl/decoder.h>
#include <openssl/encoder.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <array>
#include <memory>

namespace CryptoTestUnit {

struct PKeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
using PKey = std::unique_ptr<EVP_PKEY, PKeyFree>;

// Parses a PEM private key; the caller owns the result, which is null when nothing could be
// decoded, so callers assert on it first.
PKey LoadPrivateKey(const char* pem)
{
    EVP_PKEY* key = nullptr;
    // The context keeps the address of key and stores the decoded key there, so key is filled by
    // OSSL_DECODER_from_data, not here.
    OSSL_DECODER_CTX* ctx =
        OSSL_DECODER_CTX_new_for_pkey(&key, "PEM", nullptr, "RSA", EVP_PKEY_KEYPAIR, nullptr, nullptr);
    const auto* data = reinterpret_cast<const unsigned char*>(pem);
    size_t length = strlen(pem);
    OSSL_DECODER_from_data(ctx, &data, &length);
    OSSL_DECODER_CTX_free(ctx);
    return PKey(key);
}

QByteArray PublicKeyBytes(EVP_PKEY* key, const char* format)
{
    OSSL_ENCODER_CTX* ctx =
        OSSL_ENCODER_CTX_new_for_pkey(key, EVP_PKEY_PUBLIC_KEY, format, "SubjectPublicKeyInfo", nullptr);
    // A null pointer asks OpenSSL to allocate the buffer. It must be released with OPENSSL_free,
    // after the QByteArray has copied it.
    unsigned char* data = nullptr;
    size_t length = 0;
    OSSL_ENCODER_to_data(ctx, &data, &length);
    OSSL_ENCODER_CTX_free(ctx);
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
    OPENSSL_free(data);
    return bytes;
}

QByteArray RsaDecrypt(EVP_PKEY* key, const QByteArray& cipher)
{
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_from_pkey(nullptr, key, nullptr);
    EVP_PKEY_decrypt_init(ctx);
    // Must match the padding that EncryptWithRSAPublic applies, or the decryption does not return
    // the text.
    EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING);
    // 512 bytes hold the result for keys up to 4096 bits. length goes in as the capacity and comes
    // back as the plaintext size.
    QByteArray plain(512, '\0');
    size_t length = static_cast<size_t>(plain.size());
    const int ok = EVP_PKEY_decrypt(ctx, reinterpret_cast<unsigned char*>(plain.data()), &length,
                                    reinterpret_cast<const unsigned char*>(cipher.constData()),
                                    static_cast<size_t>(cipher.size()));
    EVP_PKEY_CTX_free(ctx);
    return ok == 1 ? plain.left(static_cast<qsizetype>(length)) : QByteArray();
}

QString SignSha1Base64(EVP_PKEY* key, const QByteArray& data)
{
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    EVP_DigestSignInit_ex(ctx, nullptr, "SHA1", nullptr, nullptr, key, nullptr);
    size_t length = 0;
    // With a null buffer this call reports the largest signature size; the second call signs and
    // sets the real length, hence the cut before Base64.
    EVP_DigestSign(ctx, nullptr, &length, reinterpret_cast<const unsigned char*>(data.constData()),
                   static_cast<size_t>(data.size()));
    QByteArray signature(static_cast<qsizetype>(length), '\0');
    EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(signature.data()), &length,
                   reinterpret_cast<const unsigned char*>(data.constData()), static_cast<size_t>(data.size()));
    EVP_MD_CTX_free(ctx);
    return QString::fromLatin1(signature.left(static_cast<qsizetype>(length)).toBase64());
}

// Runs EncryptAes256 over memory buffers and returns the cipher bytes. It passes no variant, so
// Decrypted needs variant false to reverse it.
QByteArray Encrypted(const QByteArray& plain, const QString& keyText, const QString& ivText)
{
    QBuffer in;
    in.setData(plain);
    in.open(QIODevice::ReadOnly);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    EncryptAes256(in, out, keyText, ivText);
    return out.data();
}

QByteArray Decrypted(const QByteArray& cipher, const QString& keyText, bool variant, const QString& ivText)
{
    QBuffer in;
    in.setData(cipher);
    in.open(QIODevice::ReadOnly);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    DecryptAes256(in, out, keyText, variant, ivText);
    return out.data();
}

// 40 hex digits, the length of a SHA-1 digest, in lower case without colons. Signatures are made
// over this very text, not over the bytes it stands for.
const QString fingerprint = QStringLiteral("3f2a9c0d4b5e6f708192a3b4c5d6e7f801234567");

} // namespace CryptoTestUnit

// Files written today must open forever: these values are frozen.
TEST(Crypto, ScramblerAndDerivationAreFrozen)
{
    const QString abc0 = EncodeString("abc", false);
    // 3 characters grow by 35. The value 721 further down is beyond one byte, so the output is
    // text of 16-bit characters, not bytes.
    ASSERT_EQ(abc0.size(), 38);
    EXPECT_EQ(abc0.at(0).unicode(), 29);
    EXPECT_EQ(abc0.at(2).unicode(), 721);
    EXPECT_EQ(abc0.at(37).unicode(), 79);
    const QString abc1 = EncodeString("abc", true);
    EXPECT_EQ(abc1.at(1).unicode(), 241);
    EXPECT_EQ(abc1.at(37).unicode(), 79);

    struct Case {
        QString key, iv;
        bool variant;
        const char* passphrase;
        const char* aesIv;
        const char* desIv;
    };
    const Case cases[] = {
        // No texts at all: the digest of no bytes.
        {"", "", false, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855", "e3b0c44298fc1c14", "e3b0c442"},
        // A return file: the TFN's nine digits, then the passphrase's first seven.
        {"", "123456789", false, "a33622ba101fbf9a64e631c3375ccb0b3efead8c324f330bce4fb0f6bf280f7d", "123456789a33622b",
         "12345678"},
        {"", "123456789", true, "adb2682d248b1aef83a164aba9454d5caf4c8ac276d9e588ede307cdb77c41a9", "123456789adb2682",
         "12345678"},
        // The settings values: the 14 letters, then two passphrase characters.
        {"quartzmillhove", "quartzmillhove", false, "b2866833e90582e57b27fdfd303ec5e410d0d6bf1f430ba6deef05e2f5ae4244",
         "quartzmillhoveb2", "quartzmi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iv.toStdString());
        EXPECT_EQ(CreatePassphrase(c.key, c.iv, c.variant), c.passphrase);
        // The key is the first 32 hex characters taken as bytes. Decoding all 64 digits would also
        // give 32 bytes, but a different key that could not open existing files.
        EXPECT_EQ(CreateKey(c.key, c.iv, 32, c.variant), QByteArray(c.passphrase).left(32));
        EXPECT_EQ(CreateIV(c.key, c.iv, 16, c.variant), QByteArray(c.aesIv));
        const TKeyMaterial des = GenerateDESSymmetricKey(c.key, c.iv);
        // GenerateDESSymmetricKey has no variant flag, so its result is compared with the plain
        // derivation alone. It takes 24 key bytes and 8 IV bytes.
        if (!c.variant) {
            EXPECT_EQ(des.Key, QByteArray(c.passphrase).left(24));
            EXPECT_EQ(des.IV, QByteArray(c.desIv));
        }
    }
}

TEST(Crypto, ScramblerLengthAndLongIvTexts)
{
    EXPECT_TRUE(EncodeString("", false).isEmpty());
    EXPECT_TRUE(EncodeString("", true).isEmpty());
    // 5000 characters of U+FFFF, the highest 16-bit value, test the length rule where character
    // arithmetic could overflow; x simply becomes 36 characters.
    for (const QString& text : {QStringLiteral("x"), QStringLiteral("123456789"), QString(5000, QChar(0xFFFF)),
                                QStringLiteral("Ł€\u00e9 mixed")}) {
        EXPECT_EQ(EncodeString(text, false).size(), text.size() + 35);
        EXPECT_EQ(EncodeString(text, true).size(), text.size() + 35);
    }
    // An IV text as long as the IV is used as it stands, whatever the passphrase.
    EXPECT_EQ(CreateIV("k", "ABCDEFGHIJKLMNOPQRS", 16, false), QByteArray("ABCDEFGHIJKLMNOP"));
    EXPECT_EQ(CreateIV("other", "ABCDEFGHIJKLMNOPQRS", 8, true), QByteArray("ABCDEFGH"));
    // Characters beyond Latin-1 count by their low byte.
    EXPECT_EQ(CreateIV("k", QString(16, QChar(0x0141)), 16, false), QByteArray(16, 'A'));
}

TEST(Crypto, AesMatchesOpenSslAndRoundTrips)
{
    using namespace CryptoTestUnit;
    // Known answers from the openssl tool with the derived key and IV of TFN 123456789.
    EXPECT_EQ(MemoryStreamToHex(Encrypted(QByteArray(), "", "123456789")), "8A2BA36D7EC3B04E36779A64FDE9899A");
    // The euro sign takes three bytes in UTF-8, so these 19 characters are 21 bytes and fill two
    // blocks, or 64 hex digits.
    const QByteArray text = QStringLiteral("Return image € 2015").toUtf8();
    const QByteArray cipher = Encrypted(text, "", "123456789");
    EXPECT_EQ(MemoryStreamToHex(cipher), "9EE35E8477BC3CB7BE40EC819D4B0C0D92F2DD7287EFDFC51820B2045E8C7C9A");
    EXPECT_EQ(Decrypted(cipher, "", false, "123456789"), text);
    // Another TFN, the rollover variant, or a cut ciphertext do not decrypt.
    EXPECT_THROW(Decrypted(cipher, "", false, "987654321"), ECryptoError);
    EXPECT_THROW(Decrypted(cipher, "", true, "123456789"), ECryptoError);
    // 20 bytes are one block and a quarter; the ciphertext must be a multiple of 16.
    EXPECT_THROW(Decrypted(cipher.left(20), "", false, "123456789"), ECryptoError);
}

TEST(Crypto, EncryptionReadsFromTheStreamPosition)
{
    QBuffer in;
    in.setData("HEADERbody");
    in.open(QIODevice::ReadOnly);
    // Skips HEADER, so body alone is encrypted. The output is opened for appending, and what it
    // already holds must stay in front.
    in.seek(6);
    QBuffer out;
    out.setData("prefix");
    out.open(QIODevice::WriteOnly | QIODevice::Append);
    EncryptAes256(in, out, "k", "iv");
    EXPECT_TRUE(out.data().startsWith("prefix"));
    EXPECT_EQ(CryptoTestUnit::Decrypted(out.data().mid(6), "k", false, "iv"), QByteArray("body"));
}

TEST(Crypto, TaxFileRoundTripAndReplacesTheFile)
{
    const QString file = qarn::test::HomeDir() + "/return.TAX";
    {
        // Longer than the new content: a file that was not truncated would keep 4096 bytes. The
        // enclosing block closes it before EncryptTaxFile writes.
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(4096, 'x'));
    }
    QBuffer image;
    image.setData(QByteArray("HEADER and fields of the return"));
    image.open(QIODevice::ReadOnly);
    image.seek(10); // rewound by the routine
    EncryptTaxFile(image, file, "123456789");
    // 31 bytes pad to 32. Encrypting from position 10 would leave 21 bytes and also give 32, so
    // the text read back below is what proves the rewind.
    EXPECT_EQ(QFileInfo(file).size(), 32);

    QBuffer back;
    back.open(QIODevice::WriteOnly);
    DecryptTaxFile(back, file, "123456789", false);
    EXPECT_EQ(back.data(), QByteArray("HEADER and fields of the return"));

    QBuffer wrong;
    wrong.open(QIODevice::WriteOnly);
    EXPECT_THROW(DecryptTaxFile(wrong, file, "123456780", false), ECryptoError);
    EXPECT_THROW(DecryptTaxFile(wrong, file + ".missing", "123456789", false), EFileAccessError);
    EXPECT_THROW(EncryptTaxFile(image, qarn::test::HomeDir() + "/no/such/folder/x.TAX", "1"), EFileAccessError);
}

TEST(Crypto, RegistryValuesAndChecksumsAreFrozen)
{
    // An empty text is one block of padding.
    EXPECT_EQ(MemoryStreamToHex(EncryptRegistry("")), "C2FF05E43438DEFA90A10DC68A72E7F3");
    EXPECT_EQ(DecryptRegistry(EncryptRegistry("")), "");
    EXPECT_EQ(MemoryStreamToHex(EncryptRegistry("ASID-0042")), "1CE6AE0305622D4C8B13019AD7350CB8");
    // Stored values keep full Unicode, unlike the checksums below, which reduce each character to
    // its low byte.
    EXPECT_EQ(DecryptRegistry(EncryptRegistry("Ünïcode ☃")), "Ünïcode ☃");

    EXPECT_EQ(GenerateStringChecksum("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(GenerateESID("abc"), GenerateStringChecksum("abc"));
    // Hashed as low bytes: U+0141 counts as "A".
    EXPECT_EQ(GenerateStringChecksum(QString(QChar(0x0141))), GenerateStringChecksum("A"));
    // Triple DES known answers from the openssl tool, under the built-in checksum key.
    EXPECT_EQ(GenerateMessageChecksum("abc", "123456789"),
              "219F1096993DCA8F214860A174E7ECE20A30659793B7B105C02A52D49C9FADFCB776623E280C50C706F8B8964B60660B"
              "7EC85772841A0DED2046207397AF5CCBF728E6839F3DB159");
    EXPECT_EQ(EncryptComputerInfo("", "123456789"), "EC8F24A7C6D3F25E");
    // Triple DES works in 8-byte blocks, 16 hex digits each. The range crosses the limits at 8 and
    // 16: 17 characters pad to 24 bytes, 48 digits.
    for (int length = 0; length <= 17; ++length)
        EXPECT_EQ(EncryptTripleDES(QString(length, 'z'), "key", "iv").size() % 16, 0) << length;
}

TEST(Crypto, BuiltInKeysAreSettings)
{
    const QString frozen = GenerateMessageChecksum("abc", "123456789");
    qputenv("QARN_CHECKSUM_KEY", "another key text!!");
    qputenv("QARN_SETTINGS_PASSPHRASE", "anotherpassphr");
    // Environment changes take effect here, not at qputenv; the checks below need each reload.
    LoadCoreSettings();
    EXPECT_NE(GenerateMessageChecksum("abc", "123456789"), frozen);
    EXPECT_NE(MemoryStreamToHex(EncryptRegistry("")), "C2FF05E43438DEFA90A10DC68A72E7F3");
    EXPECT_EQ(DecryptRegistry(EncryptRegistry("x")), "x");
    qunsetenv("QARN_CHECKSUM_KEY");
    // An empty passphrase falls back to the built-in one, so this test ends with the default in
    // force again.
    qputenv("QARN_SETTINGS_PASSPHRASE", "");
    LoadCoreSettings();
    EXPECT_EQ(GenerateMessageChecksum("abc", "123456789"), frozen);
    EXPECT_EQ(SettingsPassphrase(), "quartzmillhove");
}

TEST(Crypto, HexAndAsciiHelpers)
{
    EXPECT_EQ(MemoryStreamToHex(QByteArray("\x0A\xFF", 2)), "0AFF");
    EXPECT_EQ(MemoryStreamToHex(QByteArray()), "");
    EXPECT_EQ(HexToMemoryStream("0aff"), QByteArray("\x0A\xFF", 2));
    // A lone last digit is dropped, and reading stops at the first pair that is not hex: the FF
    // after G1 is not used.
    EXPECT_EQ(HexToMemoryStream("0A1"), QByteArray("\x0A", 1));
    EXPECT_EQ(HexToMemoryStream("0AG1FF"), QByteArray("\x0A", 1));
    const std::array<int32_t, 3> codes = {72, 105, 0x20AC};
    EXPECT_EQ(GetStringFromASCII(codes, 2), QStringLiteral("Hi€"));
    // The second argument is the last index, inclusive: 0 gives one character, 2 gives three, 3 is
    // past the end.
    EXPECT_EQ(GetStringFromASCII(codes, 0), "H");
    EXPECT_THROW(GetStringFromASCII(codes, 3), std::out_of_range);
}

TEST(Crypto, FileChecksum)
{
    const QString file = qarn::test::HomeDir() + "/update.dmg";
    QByteArray bytes;
    for (int i = 0; i < 3000; ++i)
        bytes.append(static_cast<char>(i * 7));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    // Flushes the buffered bytes to disk; the checksum opens the file on its own.
    out.close();
    EXPECT_EQ(GenerateFileChecksum(file), DigestText(Sha256Digest(bytes)));
    EXPECT_THROW(GenerateFileChecksum(file + ".missing"), EFileAccessError);
}

TEST(Crypto, RsaEncryptionFromPemOrDerKey)
{
    using namespace CryptoTestUnit;
    // The key size passes through variable arguments that OpenSSL reads as size_t, so the cast is
    // required; a plain int would be undefined behaviour.
    PKey key(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(1024)));
    ASSERT_TRUE(key);
    const QByteArray pem = PublicKeyBytes(key.get(), "PEM");
    const QByteArray der = PublicKeyBytes(key.get(), "DER");
    ASSERT_TRUE(pem.startsWith("-----BEGIN PUBLIC KEY-----"));

    const QString viaPem = EncryptWithRSAPublic("session key ☃", pem);
    EXPECT_EQ(viaPem.size(), 256); // one 128-byte block, upper-case hex
    EXPECT_EQ(viaPem, viaPem.toUpper());
    EXPECT_EQ(RsaDecrypt(key.get(), HexToMemoryStream(viaPem)), QStringLiteral("session key ☃").toUtf8());
    EXPECT_EQ(RsaDecrypt(key.get(), HexToMemoryStream(EncryptWithRSAPublic("k", der))), QByteArray("k"));
    // The lodgment's server key arrives as the hex of its bytes.
    const QString viaHex = EncryptLodgementKey("lodge key", MemoryStreamToHex(pem));
    EXPECT_EQ(RsaDecrypt(key.get(), HexToMemoryStream(viaHex)), QByteArray("lodge key"));

    EXPECT_THROW(EncryptWithRSAPublic("k", QByteArray("not a key")), ECryptoError);
    // This padding takes at least 11 bytes, so a 128-byte key carries at most 117; 200 do not fit.
    EXPECT_THROW(EncryptWithRSAPublic(QString(200, 'x'), pem), ECryptoError); // longer than the key allows
}

TEST(Crypto, FingerprintSignatureUnderThePinKey)
{
    using namespace CryptoTestUnit;
    const qarn::test::TKeyPair pair = qarn::test::MakeRsaKeyPair();
    const PKey key = LoadPrivateKey(pair.PrivateKeyPem.constData());
    ASSERT_TRUE(key);
    const QString signature = SignSha1Base64(key.get(), fingerprint.toLatin1());
    {
        // Replaces the pin key while this block runs; its end brings the built-in key back, which
        // the checks after the block rely on.
        const qarn::test::TScopedPinKey pin(pair.PublicKeyPem);
        EXPECT_TRUE(VeriftyFingerprintSignature(fingerprint, signature));

        QString flipped = fingerprint;
        flipped[0] = QLatin1Char('4');
        EXPECT_FALSE(VeriftyFingerprintSignature(flipped, signature));
        EXPECT_FALSE(VeriftyFingerprintSignature(fingerprint, ""));
        EXPECT_FALSE(VeriftyFingerprintSignature(fingerprint, "not*base64!"));
        EXPECT_FALSE(VeriftyFingerprintSignature(fingerprint, signature.left(20)));
        EXPECT_FALSE(VerifySignature(fingerprint, signature, "NoSuchKey"));

        // A well-formed signature from another key, which shows that the key itself is checked and
        // not just the format.
        PKey other(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(1024)));
        EXPECT_FALSE(VeriftyFingerprintSignature(fingerprint, SignSha1Base64(other.get(), fingerprint.toLatin1())));
    }
    // The built-in key is not the one a test (or anyone else) can sign with.
    EXPECT_FALSE(VeriftyFingerprintSignature(fingerprint, signature));
    EXPECT_FALSE(VerifySignature(fingerprint, signature, "connectivity"));
    // The signature itself verifies under its own key, so the two refusals above come from the
    // key.
    EXPECT_TRUE(VerifySignatureUnderKey(fingerprint, signature, pair.PublicKeyPem));

    // Bytes that hold no key replace the built-in key all the same and verify nothing.
    const auto restore = qScopeGuard([] { RestoreEmbeddedConnectivityPinKey(); });
    EXPECT_FALSE(InstallConnectivityPinKey("not a key"));
    EXPECT_FALSE(VeriftyFingerprintSignature(fingerprint, signature));
}

TEST(Pinning, StateAcceptsEverythingUntilTheFirstTestThenOnlyThePinnedCertificate)
{
    using namespace CryptoTestUnit;
    TQarnConnectivityState state;
    EXPECT_TRUE(state.IsConnectivityOk(""));
    EXPECT_TRUE(state.IsConnectivityOk("AA:BB"));

    // A test that returned no signature: every later certificate fails.
    state.FIsSubsequentRequest = true;
    EXPECT_FALSE(state.IsConnectivityOk(fingerprint));

    const qarn::test::TKeyPair pair = qarn::test::MakeRsaKeyPair();
    const qarn::test::TScopedPinKey pin(pair.PublicKeyPem);
    const PKey key = LoadPrivateKey(pair.PrivateKeyPem.constData());
    state.FConnectivityState = SignSha1Base64(key.get(), fingerprint.toLatin1());
    QString withColons;
    for (int i = 0; i < fingerprint.size(); i += 2)
        withColons += (i ? ":" : "") + fingerprint.mid(i, 2).toUpper();
    // All four spellings must reduce to the lower-case text without colons that was signed.
    for (const QString& written : {fingerprint, fingerprint.toUpper(), withColons, withColons.toLower()})
        EXPECT_TRUE(state.IsConnectivityOk(written)) << written.toStdString();
    // mid(3) drops the first pair and its colon, so just the first byte differs.
    EXPECT_FALSE(state.IsConnectivityOk("00:" + withColons.mid(3)));
}

TEST(Pinning, MissingProbeLibraryAnswersNo)
{
    // A relative path would make the library found depend on the working directory or search path.
    for (const QString& path : KeychainProbeLibraryPaths())
        EXPECT_TRUE(QFileInfo(path).isAbsolute()) << path.toStdString();
    EXPECT_FALSE(func_DoesIssuerCertExistInRoot("korrin fiscal root ca"));
    EXPECT_FALSE(func_DoesIssuerCertExistInRoot(""));
}
