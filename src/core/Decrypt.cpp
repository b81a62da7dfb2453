/*
 * Derives an AES-256 key and IV from texts, takes the whole ciphertext into memory and decrypts it
 * in one pass. The stream versions write only once the cipher has succeeded, so a wrong key leaves
 * the output device untouched. A short write counts as a failure too.
 */
#include "core/Decrypt.h"

#include "core/CoreSettings.h"
#include "core/CryptoHelper.h"
#include "core/FileAccess.h"

#include <QtCore/QIODevice>

void DecryptAes256(QIODevice& inStream, QIODevice& outStream, const QString& keyText, bool variant,
                   const QString& ivText)
{
    const QByteArray plain =
        SymmetricCipher(GenerateAes256SymmetricKey(keyText, ivText, variant), inStream.readAll(), false);
    if (outStream.write(plain) != plain.size())
        throw EFileAccessError(QStringLiteral("Cannot write the decrypted data. %1").arg(outStream.errorString()));
}

QByteArray DecryptTaxFileImage(const QString& fileName, const QString& ivText, bool variant)
{
    QByteArray image = ReadWholeFile(fileName, MaxReturnFileBytes);
    // The empty key text must match EncryptTaxFile; the IV text and the variant alone then decide
    // the key.
    SymmetricCipherInPlace(GenerateAes256SymmetricKey(QString(), ivText, variant), image, false);
    return image;
}

void DecryptTaxFile(QIODevice& stream, const QString& fileName, const QString& ivText, bool variant)
{
    const QByteArray plain = DecryptTaxFileImage(fileName, ivText, variant);
    if (stream.write(plain) != plain.size())
        throw EFileAccessError(QStringLiteral("Cannot write the decrypted data. %1").arg(stream.errorString()));
}

QString DecryptRegistry(QIODevice& stream)
{
    return DecryptRegistry(stream.readAll());
}

QString DecryptRegistry(const QByteArray& data)
{
    // One passphrase serves as key text and IV text, exactly as in EncryptRegistry.
    const QString passphrase = SettingsPassphrase();
    return StringStreamToString(
        SymmetricCipher(GenerateAes256SymmetricKey(passphrase, passphrase, false), data, false));
}
