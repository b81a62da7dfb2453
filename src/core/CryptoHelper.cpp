/*
 * Derives keys and IVs from texts, encrypts and decrypts with them through OpenSSL, and converts
 * between text, bytes and hex. A key text and an IV text are joined, scrambled, hashed with
 * SHA-256 and written as hex; key bytes are cut from that text, and the IV is the IV text, filled
 * up from it when short. Both cipher functions share one routine and differ only in where the
 * output goes. Both sides of an exchange must use the same texts, variant and algorithm, since
 * every step feeds the key. OpenSSL failures in the cipher and digest calls surface as
 * ECryptoError.
 */
#include "core/CryptoHelper.h"

#include "platform/OpenSslLibrary.h"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

namespace QarnCryptoHelperUnit {

// The scrambler's tables. Return, settings and identity files and the services'
// checksums depend on them: never change a single code.
constexpr std::array<int32_t, 9> outputTable0 = {75, 113, 55, 35, 118, 82, 50, 109, 33};
constexpr std::array<int32_t, 35> insertionTable0 = {
    84, 122, 52, 38, 104, 78, 56, 112, 87, 64, 99, 49, 76, 115, 36, 101, 57, 71,
    120, 37, 70, 98, 54, 74, 121, 42, 81, 100, 51, 85, 97, 43, 86, 111, 53};
constexpr std::array<int32_t, 9> outputTable1 = {109, 56, 88, 101, 94, 82, 116, 51, 90};
constexpr std::array<int32_t, 35> insertionTable1 = {
    72, 107, 50, 33, 119, 80, 55, 115, 68, 35, 110, 53, 66, 113, 64, 89, 102, 48,
    67, 97, 36, 74, 118, 57, 76, 114, 37, 69, 103, 52, 75, 117, 38, 77, 122};

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { OpenSsl().EVP_CIPHER_CTX_free(ctx); }
};

// Reports the oldest entry of OpenSSL's error queue and then empties the queue, so that leftovers
// do not show up in the message of a later failure.
QString OpenSslErrorText(const char* what)
{
    const TOpenSslLibrary& ssl = OpenSsl();
    QString text = QString::fromLatin1(what);
    const unsigned long code = ssl.ERR_get_error();
    if (code != 0) {
        char buffer[256];
        ssl.ERR_error_string_n(code, buffer, sizeof buffer);
        text += QStringLiteral(": ") + QString::fromLatin1(buffer);
    }
    ssl.ERR_clear_error();
    return text;
}

// The decimal digits of n read backwards: 150 gives 51, 200 gives 2.
uint32_t ReverseDigits(uint32_t n)
{
    uint32_t reversed = 0;
    while (n > 0) {
        // Zeros at the end of n vanish, so 15 and 150 both give 51. The scrambling therefore
        // cannot be undone, which is enough for deriving keys.
        reversed = reversed * 10 + n % 10;
        n /= 10;
    }
    return reversed;
}

int HexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Digits must hold 16 characters; the caller chooses the letter case through it.
QString HexText(const QByteArray& bytes, const char* digits)
{
    QString text;
    text.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        // Without the cast a byte from 0x80 up could be negative and index outside digits. 0xAB
        // picks digits 10 and 11.
        const auto b = static_cast<unsigned char>(byte);
        text += QLatin1Char(digits[b >> 4]);
        text += QLatin1Char(digits[b & 0x0F]);
    }
    return text;
}

} // namespace QarnCryptoHelperUnit

QString GetStringFromASCII(std::span<const int32_t> codes, int highIndex)
{
    // highIndex is inclusive, so 8 takes nine codes and -1 gives an empty text.
    if (highIndex >= static_cast<int>(codes.size()))
        throw std::out_of_range("GetStringFromASCII: index beyond the codes");
    QString text;
    for (int i = 0; i <= highIndex; ++i)
        text += QChar(static_cast<char16_t>(codes[i] & 0xFFFF));
    return text;
}

QString EncodeString(const QString& text, bool variant)
{
    using namespace QarnCryptoHelperUnit;
    // Also keeps the remainder below from dividing by a length of zero.
    if (text.isEmpty())
        return QString();
    const QString output = variant ? GetStringFromASCII(outputTable1, 8) : GetStringFromASCII(outputTable0, 8);
    const QString insertion =
        variant ? GetStringFromASCII(insertionTable1, 34) : GetStringFromASCII(insertionTable0, 34);

    QString r = text;
    std::reverse(r.begin(), r.end());

    // A 32-bit sum that wraps, and a remainder that keeps the sign of the dividend.
    uint32_t sum = 0;
    for (const QChar c : text)
        sum += c.unicode();
    const auto s = static_cast<int32_t>(sum);

    for (const QChar c : insertion) {
        // Picks the place from the inserted code, the text's sum and the current length, which
        // grows by one each round. With code 50, sum 100 and 7 characters, 150 % 7 = 3, so the
        // character goes in at index 2. A zero or negative remainder means the front.
        const int32_t p = static_cast<int32_t>(static_cast<uint32_t>(c.unicode()) + static_cast<uint32_t>(s))
            % static_cast<int32_t>(r.size());
        const int position = p <= 0 ? 1 : p;
        r.insert(position - 1, c);
    }

    QString result;
    result.reserve(r.size());
    for (int k = 1; k <= r.size(); ++k) {
        const uint32_t code = r.at(k - 1).unicode();
        // k counts from 1. Code 65 at k = 7 gives 72 % 9 = 0, so the code stays 65 and becomes 56
        // when its digits are reversed. For i from 1 to 8 an output code is added first.
        const uint32_t i = (code + static_cast<uint32_t>(k)) % 9;
        // Only the first eight characters of the output table are ever used.
        const uint32_t n = i == 0 ? code : static_cast<uint32_t>(output.at(i - 1).unicode()) + code;
        result += QChar(static_cast<char16_t>(ReverseDigits(n) & 0xFFFF));
    }
    return result;
}

QString CreatePassphrase(const QString& keyText, const QString& ivText, bool variant)
{
    // The IV text comes before the key text, and swapping them would change every key. The result
    // has 64 lower-case hex characters.
    return DigestText(Sha256Digest(LowBytes(EncodeString(ivText + keyText, variant))));
}

QByteArray CreateKey(const QString& keyText, const QString& ivText, int length, bool variant)
{
    // The key bytes are the hex characters themselves, not the bytes they stand for. A length
    // above 64 would come out short and be refused by CipherInto.
    return CreatePassphrase(keyText, ivText, variant).left(length).toLatin1();
}

QByteArray CreateIV(const QString& keyText, const QString& ivText, int length, bool variant)
{
    const QString passphrase = CreatePassphrase(keyText, ivText, variant);
    QString iv = ivText;
    // A short IV text is completed from the start of the passphrase: three characters for a length
    // of 8 take five more. A longer one is cut.
    if (iv.size() < length)
        iv += passphrase.left(length - iv.size());
    return LowBytes(iv.left(length));
}

TKeyMaterial GenerateDESSymmetricKey(const QString& keyText, const QString& ivText)
{
    TKeyMaterial key;
    key.Algorithm = TSymmetricAlgorithm::TripleDES;
    // 24 and 8 bytes are the key and block size of triple DES in CBC mode.
    key.Key = CreateKey(keyText, ivText, 24, false);
    key.IV = CreateIV(keyText, ivText, 8, false);
    return key;
}

TKeyMaterial GenerateAes256SymmetricKey(const QString& keyText, const QString& ivText, bool variant)
{
    TKeyMaterial key;
    key.Algorithm = TSymmetricAlgorithm::Aes256;
    // AES-256 takes 32 key bytes and, in CBC mode, an IV of one 16-byte block.
    key.Key = CreateKey(keyText, ivText, 32, variant);
    key.IV = CreateIV(keyText, ivText, 16, variant);
    return key;
}

namespace QarnCryptoHelperUnit {

// Runs the cipher over size bytes at in into out (which may be in itself, never a part
// of it) with room for one more block; the length written.
qsizetype CipherInto(const TKeyMaterial& key, const char* in, qsizetype size, char* out, bool encrypt)
{
    const TOpenSslLibrary& ssl = OpenSsl();
    const EVP_CIPHER* cipher =
        key.Algorithm == TSymmetricAlgorithm::TripleDES ? ssl.EVP_des_ede3_cbc() : ssl.EVP_aes_256_cbc();
    // OpenSSL reads as many bytes as the cipher needs from the bare pointers, so a shorter array
    // would be read past its end.
    if (key.Key.size() != ssl.EVP_CIPHER_get_key_length(cipher)
        || key.IV.size() != ssl.EVP_CIPHER_get_iv_length(cipher))
        throw ECryptoError(QStringLiteral("Invalid key material"));

    std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> ctx(ssl.EVP_CIPHER_CTX_new());
    if (!ctx)
        throw ECryptoError(OpenSslErrorText("Cannot create the cipher"));
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.Key.constData());
    const auto* ivBytes = reinterpret_cast<const unsigned char*>(key.IV.constData());
    if (ssl.EVP_CipherInit_ex2(ctx.get(), cipher, keyBytes, ivBytes, encrypt ? 1 : 0, nullptr) != 1)
        throw ECryptoError(OpenSslErrorText("Cannot set up the cipher"));

    auto* outBytes = reinterpret_cast<unsigned char*>(out);
    // The cipher takes an int length: larger data goes through in pieces that fit
    // (whole blocks, so that writing in place never overtakes the input).
    constexpr qsizetype piece = qsizetype(1) << 30;
    qsizetype written = 0;
    // 2.5 GiB goes through as pieces of 1, 1 and 0.5 GiB. Empty data skips the loop, and
    // encrypting it still yields one block of padding from the final call.
    for (qsizetype offset = 0; offset < size; offset += piece) {
        const int length = static_cast<int>(std::min(piece, size - offset));
        int step = 0;
        if (ssl.EVP_CipherUpdate(ctx.get(), outBytes + written, &step,
                                 reinterpret_cast<const unsigned char*>(in) + offset, length)
            != 1)
            throw ECryptoError(OpenSslErrorText("Cipher failed"));
        written += step;
    }
    int last = 0;
    // Encrypting adds the padding here: 20 bytes under AES give 16 from the update and 16 more
    // now, 32 in all. Decrypting checks and removes the padding, and fails when it does not fit or
    // the data is not whole blocks.
    if (ssl.EVP_CipherFinal_ex(ctx.get(), outBytes + written, &last) != 1)
        throw ECryptoError(OpenSslErrorText(encrypt ? "Encryption failed" : "Decryption failed: wrong key or damaged data"));
    return written + last;
}

} // namespace QarnCryptoHelperUnit

QByteArray SymmetricCipher(const TKeyMaterial& key, const QByteArray& data, bool encrypt)
{
    // The output of an encryption is longer than its input, hence the extra room; the resize then
    // cuts to the length really written.
    QByteArray out(data.size() + CipherBlockRoom, Qt::Uninitialized);
    out.resize(QarnCryptoHelperUnit::CipherInto(key, data.constData(), data.size(), out.data(), encrypt));
    return out;
}

void SymmetricCipherInPlace(const TKeyMaterial& key, QByteArray& data, bool encrypt)
{
    // Taken before the array grows, as only these bytes are input. The resize also detaches the
    // array from any copies, so constData() and data() below point to the same buffer.
    const qsizetype size = data.size();
    data.resize(size + CipherBlockRoom);
    try {
        data.resize(QarnCryptoHelperUnit::CipherInto(key, data.constData(), size, data.data(), encrypt));
    } catch (...) {
        // After a failure the buffer may be partly overwritten, so the caller gets an empty array
        // along with the exception.
        data.clear();
        throw;
    }
}

QByteArray StringToStringStream(const QString& text)
{
    return text.toUtf8();
}

// Bytes that are not valid UTF-8 become replacement characters, so binary data should travel as
// hex instead.
QString StringStreamToString(const QByteArray& stream)
{
    return QString::fromUtf8(stream);
}

QString MemoryStreamToHex(const QByteArray& stream)
{
    return QarnCryptoHelperUnit::HexText(stream, "0123456789ABCDEF");
}

QByteArray HexToMemoryStream(const QString& hexText)
{
    QByteArray bytes;
    bytes.reserve(hexText.size() / 2);
    // Reads pairs and stops without an error at the first one that is not hex: "4A5" and "4AZZ4B"
    // both give the single byte 0x4A. Callers that need the whole input must compare lengths.
    for (qsizetype i = 0; i + 1 < hexText.size(); i += 2) {
        const int high = QarnCryptoHelperUnit::HexDigitValue(hexText.at(i));
        const int low = QarnCryptoHelperUnit::HexDigitValue(hexText.at(i + 1));
        if (high < 0 || low < 0)
            break;
        bytes.append(static_cast<char>((high << 4) | low));
    }
    return bytes;
}

// Keeps the low eight bits of each UTF-16 unit: U+0141 becomes 0x41. The scrambled text holds such
// characters, and toLatin1() would not map them this way, so exchanging the two would change the
// derived keys.
QByteArray LowBytes(const QString& text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        bytes[i] = static_cast<char>(text.at(i).unicode() & 0xFF);
    return bytes;
}

QString DigestText(const QByteArray& digest)
{
    // The lower case matters: CreatePassphrase turns these characters into key bytes, and
    // upper-case digits would give other keys.
    return QarnCryptoHelperUnit::HexText(digest, "0123456789abcdef");
}

QByteArray Sha256Digest(const QByteArray& data)
{
    QByteArray digest(32, Qt::Uninitialized);
    unsigned int size = 0;
    const TOpenSslLibrary& ssl = OpenSsl();
    if (ssl.EVP_Digest(data.constData(), static_cast<size_t>(data.size()),
                       reinterpret_cast<unsigned char*>(digest.data()), &size, ssl.EVP_sha256(), nullptr)
            != 1
        || size != 32)
        throw ECryptoError(QarnCryptoHelperUnit::OpenSslErrorText("SHA-256 failed"));
    return digest;
}
