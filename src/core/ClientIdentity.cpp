#include "core/ClientIdentity.h"

#include "core/CryptoHelper.h"
#include "core/Decrypt.h"
#include "core/Encrypt.h"
#include "core/FileAccess.h"
#include "core/QarnRegistry.h"
#include "platform/UserFiles.h"

#include <QtCore/QFile>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QStringList>

#include <exception>

namespace ClientIdentityUnit {

// One lock for the three values: each is copied whole under it.
QMutex sessionMutex;
QString sessionESID;
QString sessionComputerInfo;
QString sessionMacAddress;

void Publish(QString& value, const QString& text)
{
    if (text.isEmpty())
        return;
    QMutexLocker lock(&sessionMutex);
    value = text;
}

QString Read(const QString& value)
{
    QMutexLocker lock(&sessionMutex);
    return value;
}

QString ExceptionMessage(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

} // namespace ClientIdentityUnit

QString TAsid::GetAsid()
{
    // A file left empty by an interrupted first write, or one that cannot be read at
    // all, holds no identity: the next SetAsid replaces it.
    QByteArray bytes;
    if (qarn::platform::ReadRegularFile(TQarnRegistry::GetAsidFilePathAndName(), MaxIdentityFileBytes, bytes)
            != qarn::platform::TReadResult::Ok
        || bytes.isEmpty())
        return QString();
    return DecryptRegistry(bytes);
}

void TAsid::SetAsid(const QString& asid)
{
    if (asid.isEmpty() || asid == QStringLiteral("-1"))
        return;
    if (!GetAsid().isEmpty())
        return;
    WritePrivateFile(TQarnRegistry::GetAsidFilePathAndName(), EncryptRegistry(asid));
}

QString TAsid::ReadAsidFromFile(const QString& fileName)
{
    return DecryptRegistry(ReadWholeFile(fileName, MaxIdentityFileBytes));
}

QString TAsid::GetAsidLocation()
{
    return TQarnRegistry::GetAsidLocation();
}

QString TAsid::GetDecryptedAsidData()
{
    try {
        return GetAsid();
    } catch (const std::exception& e) {
        return ClientIdentityUnit::ExceptionMessage(e);
    }
}

QString TAsid::GetRawAsidData()
{
    try {
        return TQarnRegistry::GetAsidEncrypted();
    } catch (const std::exception& e) {
        return ClientIdentityUnit::ExceptionMessage(e);
    }
}

QString TAsid::ReadAsidFromFileEncrypted(const QString& fileName)
{
    if (!QFile::exists(fileName))
        return QStringLiteral("<No such location>");
    const QByteArray bytes = ReadWholeFile(fileName, MaxIdentityFileBytes);
    QStringList parts;
    for (const char byte : bytes)
        parts.append(MemoryStreamToHex(QByteArray(1, byte)));
    return parts.join(QLatin1Char(','));
}

void SetSessionESID(const QString& text)
{
    ClientIdentityUnit::Publish(ClientIdentityUnit::sessionESID, text);
}

void SetSessionComputerInfo(const QString& text)
{
    ClientIdentityUnit::Publish(ClientIdentityUnit::sessionComputerInfo, text);
}

void SetSessionMacAddress(const QString& text)
{
    ClientIdentityUnit::Publish(ClientIdentityUnit::sessionMacAddress, text);
}

QString GetSessionESID()
{
    return ClientIdentityUnit::Read(ClientIdentityUnit::sessionESID);
}

QString GetSessionComputerInfo(const QString& ivText, bool encrypt)
{
    const QString value = ClientIdentityUnit::Read(ClientIdentityUnit::sessionComputerInfo);
    return encrypt ? EncryptComputerInfo(value, ivText) : value;
}

QString GetSessionMacAddress(const QString& ivText, bool encrypt)
{
    const QString value = ClientIdentityUnit::Read(ClientIdentityUnit::sessionMacAddress);
    return encrypt ? EncryptComputerInfo(value, ivText) : value;
}

void ClearSessionValues()
{
    QMutexLocker lock(&ClientIdentityUnit::sessionMutex);
    ClientIdentityUnit::sessionESID.clear();
    ClientIdentityUnit::sessionComputerInfo.clear();
    ClientIdentityUnit::sessionMacAddress.clear();
}

void GetComputerInfo(const QString& ivText, QString& macAddress, QString& computerInfo)
{
    macAddress = GetSessionMacAddress(ivText, true);
    computerInfo = GetSessionComputerInfo(ivText, true);
}
