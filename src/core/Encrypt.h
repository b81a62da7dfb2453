// Encryption, checksums and signature checks.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

class QIODevice;

// AES-256 of the rest of inStream, written to outStream at its position; variant false.
// Raises ECryptoError.
void EncryptAes256(QIODevice& inStream, QIODevice& outStream, const QString& keyText, const QString& ivText);
// Upper-case hex of the triple-DES encryption of the text's UTF-8 bytes.
QString EncryptTripleDES(const QString& plainText, const QString& keyText, const QString& ivText);
void EncryptTripleDES(QIODevice& inStream, QIODevice& outStream, const QString& keyText, const QString& ivText);
// Writes the AES-256 encryption of the whole stream (empty key text) into fileName,
// created or replaced; raises EFileAccessError when it cannot be written.
void EncryptTaxFile(QIODevice& stream, const QString& fileName, const QString& ivText);
// AES-256 of the text's UTF-8 bytes under the settings passphrase.
QByteArray EncryptRegistry(const QString& text);
QString EncryptLodgementData(const QString& data, const QString& keyText, const QString& ivText);
// The public key is the hex of its PEM text or its DER bytes.
QString EncryptLodgementKey(const QString& text, const QString& publicKeyHex);
// Upper-case hex of the RSA (PKCS#1 v1.5) encryption of the text's UTF-8 bytes under the
// public key held in keyStream (PEM or DER). Raises ECryptoError.
QString EncryptWithRSAPublic(const QString& text, const QByteArray& keyStream);

// Lower-case hex of the SHA-256 of the text's low bytes.
QString GenerateStringChecksum(const QString& text);
QString GenerateESID(const QString& text);
// Lower-case hex of the SHA-256 of the file; raises EFileAccessError when it cannot be read.
QString GenerateFileChecksum(const QString& fileName);
QString GenerateMessageChecksum(const QString& text, const QString& ivText);
// Triple DES under the checksum key text, upper-case hex.
QString EncryptChecksum(const QString& text, const QString& ivText);
QString EncryptComputerInfo(const QString& text, const QString& ivText);

// Whether signatureBase64 is an RSA PKCS#1 v1.5 SHA-1 signature of data under the public
// key of the embedded resource resourceName. Never raises: any failure is false.
bool VerifySignature(const QString& data, const QString& signatureBase64, const QString& resourceName);
// The same under the given public key (PEM or DER).
bool VerifySignatureUnderKey(const QString& data, const QString& signatureBase64, const QByteArray& publicKey);
// VerifySignature under the pin key, then under "ConnectivityHelpdesk".
bool VeriftyFingerprintSignature(const QString& fingerprint, const QString& signatureBase64);

// The pin key: the public key connectivity signatures are checked under. The embedded
// "Connectivity" key (the deployment's, built in) until a deployment file or a test
// installs its own, which then replaces it wholly: bytes that hold no RSA public key
// verify nothing. Answers whether the bytes hold one.
bool InstallConnectivityPinKey(const QByteArray& publicKey);
// The embedded key again.
void RestoreEmbeddedConnectivityPinKey();
