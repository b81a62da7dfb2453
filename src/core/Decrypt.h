// Decryption of what Encrypt.h encrypts. A wrong key shows as bad padding and raises
// ECryptoError, as does ciphertext that is no whole number of blocks.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

class QIODevice;

// The rest of inStream, decrypted into outStream at its position.
void DecryptAes256(QIODevice& inStream, QIODevice& outStream, const QString& keyText, bool variant,
                   const QString& ivText);
// The decryption of a return file, made in the buffer it was read into; raises
// EFileAccessError when the file cannot be read (missing, no regular file, larger than a
// return can be) and ECryptoError when it does not decrypt.
QByteArray DecryptTaxFileImage(const QString& fileName, const QString& ivText, bool variant);
// Appends the decryption of the file to stream; raises as DecryptTaxFileImage.
void DecryptTaxFile(QIODevice& stream, const QString& fileName, const QString& ivText, bool variant);
// The rest of the stream decrypted under the settings passphrase, as UTF-8 text.
QString DecryptRegistry(QIODevice& stream);
QString DecryptRegistry(const QByteArray& data);
