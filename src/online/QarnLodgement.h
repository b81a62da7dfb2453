// The lodgment client: GetToken with the user's online password, then Lodge with the
// return's ZLT text encrypted under a one-time key that is itself encrypted with the
// server's public key. Neither call ever raises.
#pragma once

#include "online/QarnCommunicator.h"

#include <QtCore/QStringList>

// One lodge request, filled by the lodgment step.
struct TLodgementInput {
    QString FirstName;
    QString LastName;
    QString CurrentDate;
    QString DOB; // date of birth in the program's date format
    QString FileSize;
    QString PrivateVersion; // the public key's version
    QString ReceiptToken;
    QString FormType;
    QString PostCode;
    QString Contents;
    QString SessionKey;
    QString ClientInfo;
    QString Download;
    QString ReportingData;
    QString TaxYear;
    QString ChangedPrefillInfo; // never filled
    QString TaxEstimate;
    QString MachineType;
    QString FailedTests;
    QString PellinorVolunteerID;
    QString PellinorCentreID;
};

class TQarnLodgement : public TQarnCommunicator {
public:
    // On the return's tax file number; with other, its key, token, receipt and
    // encrypted texts are copied.
    explicit TQarnLodgement(const TQarnLodgement* other = nullptr);
    TQarnLodgement(TProgramIdentity identity, const TQarnLodgement* other);

    // The gated lookup; false (and no address) when the gate says no.
    static bool GetLodgementSvc(QString& address);

    void GetToken(const QString& password);
    void Lodge(const TLodgementInput& input, const QString& password);

    QString PublicKey() const { return FPublicKey; }
    QString PublicKeyVersion() const { return FPublicKeyVersion; }
    QString ReceiptToken() const { return FReceiptToken; }
    // Empty unless the server gave a lodgment identifier other than 0.
    QString LodgementId() const { return FLodgementId; }
    QString Date() const { return FDate; }
    QString Time() const { return FTime; }
    // The text of the error box a failed Lodge call showed; empty when it returned.
    QString WebServiceError() const { return FWebServiceError; }
    // The last call failed before an answer (no service address, or a transport failure)
    // and has shown its own error box.
    bool FailureReported() const { return FFailureReported; }

    QString Contents;   // the encrypted lodgment text, hex
    QString SessionKey; // the encrypted one-time key, hex

private:
    void CopyFrom(const TQarnLodgement* other);

    QString FPublicKey;
    QString FPublicKeyVersion;
    QString FReceiptToken;
    QString FLodgementId;
    QString FDate;
    QString FTime;
    QString FWebServiceError;
    bool FFailureReported = false;
};

// The key text with every "/" and blank removed.
QString CleanLodgementKeyText(const QString& keyText);
// The lines as lodged: each followed by CR LF, the last one too.
QString LodgementLinesText(const QStringList& lines);
// Encrypts the lines under the cleaned key text and the tax file number (contents) and
// the cleaned key text under the server's public key (session key), both as hex.
void EncryptFile(const QString& tfn, const QString& publicKey, QString& contents, QString& sessionKey, int unused,
                 const QString& keyText, const QStringList& lines);
