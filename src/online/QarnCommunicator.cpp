/*
 * Fills the header shared by the service requests, adds its checksum, and takes the status block
 * of an answer back into the client and the session. A client gets its program identity at
 * construction and, when the session has no ESID yet, the computer details too. A request then
 * passes through InitialiseRequest and is posted by Invoke or by a service proxy.
 * HandleResponseHeader stores the ESID and ASID for later requests, so one client's answer affects
 * what the next client sends.
 */
#include "online/QarnCommunicator.h"

#include "online/OnlineConfig.h"
#include "online/ServerCertificateCheck.h"

#include "core/ClientIdentity.h"
#include "core/Encrypt.h"
#include "core/ExeVersion.h"
#include "core/FileAccess.h"

#include "platform/TextError.h"
#include "platform/net/HttpTransport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>

namespace QarnCommunicatorUnit {

std::unique_ptr<TSoapObject> NewX01001() { return std::make_unique<X01001>(); }
std::unique_ptr<TSoapObject> NewX02001() { return std::make_unique<X02001>(); }

TSoapElement OptionalText(const char* name)
{
    TSoapElement element;
    element.Name = name;
    element.Optional = true;
    return element;
}

TSoapType MakeX01001()
{
    TSoapType type;
    type.Name = "X01001";
    // Only the address is stored. NewX01001 constructs an X01001, whose constructor calls
    // X01001Type, so running it while that static is still being built would re-enter the
    // initialisation.
    type.Create = &NewX01001;
    for (const char* name : {"X01002", "X01003", "X01004", "X01005", "X01006", "X01007", "X01008", "X01009",
                             "X01010", "X01011", "X01012", "X01013", "X01014"})
        type.Elements.push_back(OptionalText(name));
    // Optional is not set for this element, unlike the thirteen texts before it.
    TSoapElement installed;
    installed.Name = "X01015";
    installed.Kind = TSoapKind::DateTime;
    type.Elements.push_back(installed);
    return type;
}

TSoapType MakeX02001()
{
    TSoapType type;
    type.Name = "X02001";
    type.Create = &NewX02001;
    TSoapElement code;
    code.Name = "X02002";
    code.Kind = TSoapKind::Int;
    type.Elements.push_back(code);
    for (const char* name : {"X02003", "X02004", "X02005", "X02006", "X02007", "X02008"})
        type.Elements.push_back(OptionalText(name));
    return type;
}

} // namespace QarnCommunicatorUnit

const TSoapType& X01001Type()
{
    static const TSoapType type = QarnCommunicatorUnit::MakeX01001();
    return type;
}

const TSoapType& X02001Type()
{
    static const TSoapType type = QarnCommunicatorUnit::MakeX02001();
    return type;
}

void RegisterHeaderTypes()
{
    RegisterSoapType(X01001Type());
    RegisterSoapType(X02001Type());
}

TProgramIdentity TProgramIdentity::OfRunningProgram()
{
    TProgramIdentity identity;
    identity.Version = TExeVersion::GetFileVersion(QCoreApplication::applicationFilePath());
    identity.Hash = GenerateStringChecksum(GenerateFileChecksum(QCoreApplication::applicationFilePath()));
    identity.Installed = GetInstalledDateTime();
    return identity;
}

QDateTime GetInstalledDateTime(const QString& folder)
{
    const QString path = folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
    const QFileInfo info(path);
    const QDateTime born = info.birthTime();
    // The birth time is invalid where the file system reports none. The modification time that
    // replaces it moves when entries are added to or removed from the folder.
    return (born.isValid() ? born : info.lastModified()).toUTC();
}

// Works out the identity from the program file at every construction; pass a ready
// TProgramIdentity to avoid that.
TQarnCommunicator::TQarnCommunicator(const QString& tfn) : TQarnCommunicator(tfn, TProgramIdentity::OfRunningProgram()) {}

TQarnCommunicator::TQarnCommunicator(const QString& tfn, TProgramIdentity identity) : FIdentity(std::move(identity))
{
    // When the session has an ESID, the computer details are not gathered and both fields stay
    // empty. X01010 then goes out empty and adds nothing to the checksum text.
    FESID = GetSessionESID();
    if (FESID.isEmpty())
        GetComputerInfo(tfn, FMacAddress, FComputerInfo);
}

QString TQarnCommunicator::GetRequestUsername() { return OnlineConfig().RequestUsername; }
QString TQarnCommunicator::GetRequestPassword() { return OnlineConfig().RequestPassword; }
QString TQarnCommunicator::GetRequestUserAgent() { return OnlineConfig().RequestUserAgent; }

void TQarnCommunicator::InitialiseRequest(X01001& request, bool withChecksum, int incomeYear, const QString& tfn)
{
    // The strings are null, not merely empty, because null is what means no contents and no
    // password.
    InitialiseRequest(request, withChecksum, incomeYear, tfn, QString(), QString());
}

void TQarnCommunicator::InitialiseRequest(X01001& request, bool withChecksum, int incomeYear, const QString& tfn,
                                          const QString& contents, const QString& password)
{
    request.SetText("X01004", QString::number(incomeYear));
    request.SetText("X01002", tfn);
    request.SetText("X01005", FIdentity.Version);
    request.SetText("X01006", FIdentity.Hash);
    request.SetText("X01007", GetRequestUsername());
    request.SetText("X01008", GetRequestPassword());
    request.SetText("X01013", GetRequestUserAgent());
    request.SetText("X01009", FESID);
    request.SetText("X01014", TAsid::GetAsid());
    request.SetText("X01010", FComputerInfo);
    QString macAddress;
    // Without a session ESID the details are gathered afresh for this tfn and replace the X01010
    // set above. With one, X01011 is set to an empty text.
    if (GetSessionESID().isEmpty()) {
        QString computerInfo;
        GetComputerInfo(tfn, macAddress, computerInfo);
        request.SetText("X01010", computerInfo);
    }
    request.SetText("X01011", macAddress);
    request.SetDateTime("X01015", FIdentity.Installed);
    // An empty but non-null text is still set. X43012 is not an element of X01001Type, so contents
    // belong with a request whose own type declares it.
    if (!contents.isNull())
        request.SetText("X43012", contents);
    if (!password.isNull())
        request.SetText("X01003", password);
    // Has to come last: the checksum is made from the fields set above, and a covered field
    // changed afterwards would no longer match X01012.
    if (withChecksum)
        request.SetText("X01012", GetMessageChecksum(request));
}

QString TQarnCommunicator::GetMessageChecksumText(const X01001& request) const
{
    QString text = request.GetText("X01002") + QLatin1Char(',');
    for (const char* name : {"X01003", "X01004", "X01005", "X01006", "X01007", "X01008", "X01009"})
        text += request.GetText(QString::fromLatin1(name));
    // The request's X01010 and X01011 only decide whether their part is added; the text itself
    // comes from the session functions.
    if (!request.GetText("X01010").isEmpty())
        text += GetSessionComputerInfo(QString(), false);
    if (!request.GetText("X01011").isEmpty())
        text += GetSessionMacAddress(QString(), false);
    text += request.GetText("X01013") + request.GetText("X01014");
    // Converted to UTC so that the local time zone does not alter the text: 10:00:00 on 1 July
    // 2015 at UTC+10 gives "20150701000000".
    text += request.GetDateTime("X01015").toUTC().toString(QStringLiteral("yyyyMMddHHmmss"));
    if (QLatin1String(request.Type().Name) == QLatin1String("X43000"))
        text += request.GetText("X43012");
    return text;
}

QString TQarnCommunicator::GetMessageChecksum(const X01001& request) const
{
    return GenerateMessageChecksum(GetMessageChecksumText(request), request.GetText("X01002"));
}

void TQarnCommunicator::HandleResponseHeader(const X02001& response)
{
    FErrorCode = int32_t(response.GetNumber("X02002"));
    FErrorMessage = response.GetText("X02003");
    FInformationContinue = response.GetText("X02004");
    FPatchInstallerLocation = response.GetText("X02007");
    FPatchInstallerChecksum = response.GetText("X02008");
    // The status fields and the session ESID are taken before the ASID is stored, so they are
    // already in place if that step raises.
    SetSessionESID(response.GetText("X02006"));
    try {
        TAsid::SetAsid(response.GetText("X02005"));
    } catch (const EFileAccessError&) {
        throw ETextError(QStringLiteral("Unable to store ASID"));
    }
}

void TQarnCommunicator::Invoke(const QString& url, const QString& operation, const TSoapObject& request,
                               TSoapObject& response, bool wrapped)
{
    const QString ns = OnlineConfig().ServiceNamespace();
    // A new transport for each call, so no settings carry over from an earlier one. The address,
    // action and certificate check must be set before Post.
    THTTPReqResp transport;
    transport.SetURL(url);
    transport.SoapAction = SoapAction(ns, operation);
    transport.CertificateCheck = HttpSSLVerifyPeer;
    const QByteArray envelope = WriteSoapRequest(request, ns, wrapped ? operation : QString());
    ReadSoapResponse(transport.Post(envelope), response, wrapped);
}
