// Key derivation and the text and byte helpers under every encryption of the program.
// Keys and IVs are derived from two texts through the scrambler; ciphertexts and keys
// travel as upper-case hex, digests as lower-case hex; texts to be encrypted go in as
// UTF-8, texts to be hashed as the low byte of each UTF-16 unit.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>
#include <span>
#include <stdexcept>

// A failure of the cipher layer: a wrong key (bad padding on decryption), ciphertext
// that is no whole number of blocks, a key that cannot be read.
class ECryptoError : public std::runtime_error {
public:
    explicit ECryptoError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

enum class TSymmetricAlgorithm { TripleDES, Aes256 };

// The key and IV of one cipher; CBC mode with PKCS#5 padding.
struct TKeyMaterial {
    TSymmetricAlgorithm Algorithm = TSymmetricAlgorithm::Aes256;
    QByteArray Key;
    QByteArray IV;
};

// The characters whose codes are codes[0..highIndex], each one UTF-16 unit.
QString GetStringFromASCII(std::span<const int32_t> codes, int highIndex);

// The scrambler: a text of length L gives one of length L + 35; variant true serves
// only the decryption of last year's return file.
QString EncodeString(const QString& text, bool variant);
// 64 lower-case hex digits: SHA-256 of the low bytes of EncodeString(ivText + keyText).
QString CreatePassphrase(const QString& keyText, const QString& ivText, bool variant);
QByteArray CreateKey(const QString& keyText, const QString& ivText, int length, bool variant);
QByteArray CreateIV(const QString& keyText, const QString& ivText, int length, bool variant);
// 24-byte key, 8-byte IV, variant false.
TKeyMaterial GenerateDESSymmetricKey(const QString& keyText, const QString& ivText);
// 32-byte key, 16-byte IV.
TKeyMaterial GenerateAes256SymmetricKey(const QString& keyText, const QString& ivText, bool variant);

// Runs the cipher of the key material over data; raises ECryptoError.
QByteArray SymmetricCipher(const TKeyMaterial& key, const QByteArray& data, bool encrypt);
// The same in the data's own buffer (reserve CipherBlockRoom more bytes to spare the
// copy); on a failure the data is left empty.
void SymmetricCipherInPlace(const TKeyMaterial& key, QByteArray& data, bool encrypt);
// The most the cipher adds: one block of padding.
constexpr qsizetype CipherBlockRoom = 16;

QByteArray StringToStringStream(const QString& text);
QString StringStreamToString(const QByteArray& stream);
// Two upper-case hex digits per byte, no separators.
QString MemoryStreamToHex(const QByteArray& stream);
// Either case; stops at the first character that is no hex digit; a trailing odd digit
// is ignored.
QByteArray HexToMemoryStream(const QString& hexText);

// The low 8 bits of each UTF-16 unit.
QByteArray LowBytes(const QString& text);
// Two lower-case hex digits per byte.
QString DigestText(const QByteArray& digest);
QByteArray Sha256Digest(const QByteArray& data);
