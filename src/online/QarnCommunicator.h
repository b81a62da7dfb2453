// The common request header X01001 and response status block X02001 of every service
// message, and TQarnCommunicator, the base of the six service clients: it fills the
// header, computes its checksum, posts through the HTTPS transport with the program's
// certificate check and takes the status block back.
#pragma once

#include "platform/soap/SoapRuntime.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>

// The request header: X01002 to X01014 optional texts, X01015 the installation time.
const TSoapType& X01001Type();
// The status block: X02002 the error code (always present), X02003 to X02008 optional texts.
const TSoapType& X02001Type();

class X01001 : public TSoapObject {
public:
    X01001() : TSoapObject(X01001Type()) {}

protected:
    explicit X01001(const TSoapType& type) : TSoapObject(type) {}
};

class X02001 : public TSoapObject {
public:
    X02001() : TSoapObject(X02001Type()) {}

protected:
    explicit X02001(const TSoapType& type) : TSoapObject(type) {}
};

// Registers the header types with the run time's registry.
void RegisterHeaderTypes();

// What a client reports of the running program.
struct TProgramIdentity {
    QString Version;     // four numbers joined by dots
    QString Hash;        // checksum of the program file's checksum
    QDateTime Installed; // GetInstalledDateTime

    // Reads the running program file; raises when it cannot be read.
    static TProgramIdentity OfRunningProgram();
};

// The creation time of the folder (birth time, else its modification time when the file
// system keeps no birth time); the default folder is that of the program file.
QDateTime GetInstalledDateTime(const QString& folder = QString());

class TQarnCommunicator {
public:
    explicit TQarnCommunicator(const QString& tfn);
    TQarnCommunicator(const QString& tfn, TProgramIdentity identity);
    TQarnCommunicator(const TQarnCommunicator&) = delete;
    TQarnCommunicator& operator=(const TQarnCommunicator&) = delete;

    QString QarnVersion() const { return FIdentity.Version; }
    QString QarnHash() const { return FIdentity.Hash; }
    QString ComputerInfo() const { return FComputerInfo; }
    QString MacAddress() const { return FMacAddress; }
    QString ESID() const { return FESID; }
    QString InformationContinue() const { return FInformationContinue; }
    int32_t ErrorCode() const { return FErrorCode; }
    QString ErrorMessage() const { return FErrorMessage; }
    QString PatchInstallerLocation() const { return FPatchInstallerLocation; }
    QString PatchInstallerChecksum() const { return FPatchInstallerChecksum; }

    void InitialiseRequest(X01001& request, bool withChecksum, int incomeYear, const QString& tfn);
    // contents: the lodged text (X43012), null for no contents; password: X01003, null for none.
    void InitialiseRequest(X01001& request, bool withChecksum, int incomeYear, const QString& tfn,
                           const QString& contents, const QString& password);
    QString GetMessageChecksum(const X01001& request) const;
    // The text the checksum is made of.
    QString GetMessageChecksumText(const X01001& request) const;

    static QString GetRequestUsername();
    static QString GetRequestPassword();
    static QString GetRequestUserAgent();

    // The common response handling: the status block into the fields, X02006 to the
    // session, X02005 to the stored client identity (raises "Unable to store ASID").
    void HandleResponseHeader(const X02001& response);

protected:
    // Posts request to url as operation of the services' namespace and reads response
    // (from inside the operation's element when wrapped). Raises ETransportError,
    // ESoapFault and ESoapError.
    void Invoke(const QString& url, const QString& operation, const TSoapObject& request, TSoapObject& response,
                bool wrapped = false);

    TProgramIdentity FIdentity;
    QString FComputerInfo;
    QString FMacAddress;
    QString FESID;
    QString FInformationContinue;
    int32_t FErrorCode = 0;
    QString FErrorMessage;
    QString FPatchInstallerLocation;
    QString FPatchInstallerChecksum;
};
