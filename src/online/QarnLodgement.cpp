/*
 * Runs the two calls of a lodgment and prepares the encrypted texts between them. GetToken must
 * come first, since it brings the receipt token and the public key; EncryptFile then turns the
 * return's lines and a one-time key into contents and session key, and Lodge sends them. Both
 * calls look the address up through the gate, turn exceptions into a reported error and leave
 * their results in the object's fields.
 */
#include "online/QarnLodgement.h"

#include "online/QarnConnectivity.h"
#include "online/QarnLodgementProxy.h"
#include "online/ServerCommunicationCommon.h"

#include "core/Encrypt.h"
#include "core/TaxpayerPredicates.h"

#include "QarnFramework/Common/RunTime.h"

namespace QarnLodgementUnit {

const QString ProcessName = QStringLiteral("lodgement");
constexpr int IncomeYear = 2015;
constexpr int AsidNotStoredCode = 8820;

} // namespace QarnLodgementUnit

TQarnLodgement::TQarnLodgement(const TQarnLodgement* other) : TQarnCommunicator(GetTFN())
{
    CopyFrom(other);
}

TQarnLodgement::TQarnLodgement(TProgramIdentity identity, const TQarnLodgement* other)
    : TQarnCommunicator(GetTFN(), std::move(identity))
{
    CopyFrom(other);
}

// Carries over what a later Lodge step needs. The failure flag and the error text are not copied,
// so a new object starts without a reported failure; a null other leaves all fields empty.
void TQarnLodgement::CopyFrom(const TQarnLodgement* other)
{
    if (!other)
        return;
    FPublicKey = other->FPublicKey;
    FPublicKeyVersion = other->FPublicKeyVersion;
    FReceiptToken = other->FReceiptToken;
    FLodgementId = other->FLodgementId;
    FDate = other->FDate;
    FTime = other->FTime;
    Contents = other->Contents;
    SessionKey = other->SessionKey;
}

bool TQarnLodgement::GetLodgementSvc(QString& address)
{
    return GetService(TOnlineService::Lodgement, address);
}

void TQarnLodgement::GetToken(const QString& password)
{
    using namespace QarnLodgementUnit;
    QString address;
    // The flag is set afresh by each call: a refused lookup, which has already shown its box,
    // makes it true, and a granted one clears an earlier failure.
    FFailureReported = !GetLodgementSvc(address);
    if (FFailureReported)
        return;
    try {
        X41000 request;
        InitialiseRequest(request, false, IncomeYear, GetTFN());
        request.SetText("X01003", password);
        X42000 response;
        Invoke(address, QStringLiteral("GetToken"), request, response);
        FReceiptToken = response.GetText("X42003");
        FPublicKey = response.GetText("X42004");
        FPublicKeyVersion = response.GetText("X42005");
        // Comes after the fields are stored, so if it raises, the token and key are already in
        // place although the call counts as failed.
        HandleResponseHeader(response);
    } catch (const std::exception& error) {
        const QString text = ExceptionText(error);
        // This failure is recognised by its exact text; a change of wording where it is raised
        // would leave FErrorCode without 8820.
        if (text == QLatin1String("Unable to store ASID"))
            FErrorCode = AsidNotStoredCode;
        HandleWebServiceError(address, ProcessName, text);
        FFailureReported = true;
    }
}

// Token, key version and encrypted texts are taken from input, not from this object's own fields,
// so the caller must copy them over after GetToken and EncryptFile.
void TQarnLodgement::Lodge(const TLodgementInput& input, const QString& password)
{
    using namespace QarnLodgementUnit;
    QString address;
    FFailureReported = !GetLodgementSvc(address);
    if (FFailureReported)
        return;
    try {
        X43000 request;
        InitialiseRequest(request, true, IncomeYear, GetTFN(), input.Contents, password);
        request.SetText("X01003", password);
        request.SetText("X43003", input.FirstName);
        request.SetText("X43004", input.LastName);
        // Midnight is given as UTC so that the calendar day survives: 1 July 1980 at local
        // midnight in UTC+10 would be 14:00 on 30 June in UTC.
        request.SetDateTime("X43005", QDateTime(DateTimeToQDate(StrToDate(input.DOB)), QTime(0, 0), Qt::UTC));
        request.SetText("X43008", FIdentity.Version);
        request.SetNumber("X43006", StrToInt(input.FileSize));
        request.SetText("X43007", input.ReceiptToken);
        request.SetText("X43009", input.PrivateVersion);
        request.SetText("X43010", input.FormType);
        request.SetText("X43011", input.PostCode);
        request.SetText("X43012", input.Contents);
        request.SetText("X43013", input.SessionKey);
        request.SetText("X43014", input.ClientInfo);
        request.SetText("X43015", input.Download);
        request.SetText("X43019", input.ReportingData);
        request.SetText("X43020", input.TaxEstimate);
        request.SetText("X43016", input.MachineType);
        request.SetText("X43001", input.FailedTests);
        request.SetText("X43021", input.PellinorVolunteerID);
        request.SetText("X43022", input.PellinorCentreID);
        X44000 response;
        Invoke(address, QStringLiteral("Lodge"), request, response);
        // An identifier of 0, or none, is no receipt: the screens would take "0" as lodged.
        const int64_t id = response.IsSpecified("X44002") ? response.GetNumber("X44002") : 0;
        FLodgementId = id != 0 ? QString::number(id) : QString();
        const QDateTime received = response.GetDateTime("X44003");
        // Shown in the user's local time, which can change the day: 20:00 UTC on 30 June is 1 July
        // in UTC+10. Without a valid time both texts stay as they were.
        if (received.isValid()) {
            const TDateTime when = QDateTimeToDateTime(received.toLocalTime());
            FDate = FormatDateTime(QStringLiteral("dddd, d mmmm yyyy"), when);
            FTime = FormatDateTime(QStringLiteral("hh:mm:ss AM/PM"), when);
        }
        HandleResponseHeader(response);
    } catch (const std::exception& error) {
        FWebServiceError = HandleWebServiceError(address, ProcessName, ExceptionText(error));
        FFailureReported = true;
    }
}

// Slashes become blanks first, then all blanks go: "ab/c d" gives "abcd". Tabs and line ends are
// kept.
QString CleanLodgementKeyText(const QString& keyText)
{
    QString text = keyText;
    text.replace(QLatin1Char('/'), QLatin1Char(' '));
    text.remove(QLatin1Char(' '));
    return text;
}

// The lines "A" and "B" give six characters, A CR LF B CR LF; an empty list gives an empty text.
QString LodgementLinesText(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

void EncryptFile(const QString& tfn, const QString& publicKey, QString& contents, QString& sessionKey, int unused,
                 const QString& keyText, const QStringList& lines)
{
    Q_UNUSED(unused);
    // Cleaned once and used for both encryptions: the key sent to the server must be exactly the
    // one the contents were encrypted under.
    const QString key = CleanLodgementKeyText(keyText);
    contents = EncryptLodgementData(LodgementLinesText(lines), key, tfn);
    sessionKey = EncryptLodgementKey(key, publicKey);
}
