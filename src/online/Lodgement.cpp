/*
 * Takes the current return through two service calls: GetToken fetches a receipt token and public
 * key, and Lodge sends the return's text encrypted. RunLodgement drives it: the first client
 * object receives the key and then the encrypted contents, and the second is built from the first
 * and sends them. The stage in the result is set ahead of the steps it covers, so an early return
 * tells the caller how far the lodgment came. The small functions before it make and wipe the
 * session key text, clear old work files and describe the client's environment.
 */
#include "online/Lodgement.h"

#include "core/FieldCatalogue.h"
#include "online/QarnLodgement.h"
#include "online/RequiredInstaller.h"
#include "online/ServerCommunicationCommon.h"
#include "online/ZltPrep.h"

#include "core/CalcHooks.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/InterviewShortcuts.h"
#include "core/LogManager.h"
#include "core/MachineInfo.h"
#include "core/QarnRegistry.h"
#include "core/TaxpayerPredicates.h"

#include "QarnFramework/Common/RunTime.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QScopeGuard>

#include "platform/OpenSslLibrary.h"

#include <cstring>
#include <stdexcept>

#include <memory>

namespace LodgementUnit {

// Goes into the request as TaxYear and into the work file names, so both change together.
constexpr int LodgmentYear = 2015;
constexpr int PasswordMinimumLength = 16;
const QString ProcessName = QStringLiteral("lodgment");

void Log(const QString& text) { WriteLog(TLogMessageType::INFO, TLogFunctionalArea::LODGMENT, text); }

QString ErrorText(const QString& prefix, int code, const QString& message)
{
    // Code 8820 with the prefix "GetToken error " gives "GetToken error 8820 - " and then the
    // message.
    return prefix + QString::number(code) + QStringLiteral(" - ") + message;
}

void CopyStatus(const TQarnCommunicator& client, TLodgementResult& result)
{
    // Runs after each of the two calls and before its outcome is judged, so every later return
    // carries these values. The second call overwrites those of the first.
    result.ErrorCode = client.ErrorCode();
    result.ErrorMessage = client.ErrorMessage();
    result.InformationContinue = client.InformationContinue();
    result.PatchInstallerLocation = client.PatchInstallerLocation();
    result.PatchInstallerChecksum = client.PatchInstallerChecksum();
}

// A fresh session key text for each lodgment: 40 random decimal digits, so that nothing
// known about the taxpayer opens the lodged return. No "/" or blank, so EncryptFile uses
// it as it is.
QString RandomKeyText()
{
    constexpr int Digits = 40;
    const TOpenSslLibrary& ssl = OpenSsl();
    unsigned char bytes[Digits];
    if (ssl.RAND_bytes(bytes, Digits) != 1)
        throw std::runtime_error("No random session key could be made");
    QString text;
    // Reserving all 40 places keeps the appends from moving the text to a larger buffer, which
    // would leave part of the key behind in released memory.
    text.reserve(Digits);
    for (unsigned char& byte : bytes) {
        // 250 is the largest multiple of 10 below 256: redraw above it to keep digits even.
        while (byte >= 250)
            if (ssl.RAND_bytes(&byte, 1) != 1)
                throw std::runtime_error("No random session key could be made");
        // Byte 137 gives the digit 7. If 250 to 255 were let through, the digits 0 to 5 would each
        // come from 26 byte values and 6 to 9 from only 25.
        text += QLatin1Char(char('0' + byte % 10));
    }
    // An ordinary memset on a buffer that is not read again may be dropped by the compiler;
    // explicit_bzero is not.
    explicit_bzero(bytes, sizeof bytes);
    return text;
}

// Overwrites the key text in place before it is released (from a scope guard: the wipe
// must not fail, so it needs no library).
void Cleanse(QString& text)
{
    // The size counts UTF-16 units, so 40 digits are 80 bytes. The text must not share its buffer
    // with another QString: data() would detach first, and only the new copy would be overwritten.
    if (!text.isEmpty())
        explicit_bzero(text.data(), size_t(text.size()) * sizeof(QChar));
    text.clear();
}

} // namespace LodgementUnit

void DeleteFiles(int year, bool all)
{
    // An empty folder must end it here: QDir takes an empty path as the current directory, and the
    // files would be deleted there.
    const QString folder = LodgmentWorkDir();
    if (folder.isEmpty())
        return;
    // The year is padded to four digits: 2015 gives "QARN2015.ZLT", 987 would give "QARN0987.ZLT".
    QStringList names = {QStringLiteral("LODGE.VX3"), QStringLiteral("QARN%1.ZLT").arg(year, 4, 10, QLatin1Char('0')),
                         QStringLiteral("QARN%1.VX3").arg(year, 4, 10, QLatin1Char('0')), QStringLiteral("KEY.BFC")};
    if (all)
        names << QStringLiteral("KEY.BFP") << QStringLiteral("KEY.HEX") << QStringLiteral("KEY.BFD");
    const QDir dir(folder);
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        if (QFile::exists(path))
            QFile::remove(path);
    }
}

void GetEnvironmentInfo(bool visionImpaired, bool helpDesk, const QString& unused1, const QString& unused2,
                        QString& text)
{
    Q_UNUSED(unused1);
    Q_UNUSED(unused2);
    // Replaces whatever the caller's text held; with both modes on it begins
    // "SI|Vision|Helpdesk|".
    text = QStringLiteral("SI|");
    if (visionImpaired)
        text += QStringLiteral("Vision|");
    if (helpDesk)
        text += QStringLiteral("Helpdesk|");
    text += SmallMacInformation().LodgementInfo();
}

QString GetEnvironmentInfo(bool visionImpaired, bool helpDesk)
{
    QString text;
    GetEnvironmentInfo(visionImpaired, helpDesk, QString(), QString(), text);
    return text;
}

// Counts UTF-16 units and trims nothing: 15 fails, 16 passes, and blanks count.
bool ValidPassword(const QString& text) { return text.size() >= LodgementUnit::PasswordMinimumLength; }

bool ShowLodgeKeyExists() { return TQarnRegistry::ShowLodge(); }

QString NewSessionKeyText() { return LodgementUnit::RandomKeyText(); }

void LogLodgementStart() { LodgementUnit::Log(QStringLiteral("Lodgment process started")); }

TLodgementResult RunLodgement(const QString& password, const TLodgementHooks& hooks)
{
    using namespace LodgementUnit;
    // Starts at stage Password with code 0 and no error shown. A password that is too short
    // returns exactly this, so the caller knows that case by its stage alone.
    TLodgementResult result;

    // 1.
    if (!hooks.Started) {
        LogLodgementStart();
        // The three additional KEY files go only in help-desk mode.
        DeleteFiles(LodgmentYear, HelpDeskMode);
    }

    // 2.
    if (!ValidPassword(password))
        return result;
    result.Stage = TLodgementStage::GetToken;
    // Must live until the second client has been built from it; the encryption below also writes
    // its output into this object.
    const auto first = std::make_unique<TQarnLodgement>();
    first->GetToken(password);
    hooks.AdvanceProgress(25);
    CopyStatus(*first, result);
    result.ReceiptToken = first->ReceiptToken();
    // The service's information comes first, whatever the code and the token say.
    if (!Trim(first->InformationContinue()).isEmpty()) {
        // The stage is Information only while the hook decides, so a refusal is reported as such.
        // After a yes it goes back, and an error code in the same answer still counts as a
        // GetToken failure.
        result.Stage = TLodgementStage::Information;
        if (!hooks.ContinueAfterInformation(first->InformationContinue()))
            return result;
        result.Stage = TLodgementStage::GetToken;
    }
    if (first->ErrorCode() != 0) {
        Log(ErrorText(QStringLiteral("GetToken error "), first->ErrorCode(), first->ErrorMessage()));
        // For any other code the result says that no box was shown, and the caller decides what to
        // display.
        result.ErrorShown = first->ErrorCode() == 8820;
        if (first->ErrorCode() == UpdateRequiredErrorCode) {
            StoreRequiredInstaller(first->PatchInstallerChecksum(), first->PatchInstallerLocation());
        }
        return result;
    }
    Log(QStringLiteral("GetToken completed"));
    if (first->ReceiptToken().isEmpty() || first->PublicKey().isEmpty()) {
        // Nothing to lodge with. A failed call has shown its box; an answer without them
        // must not end the lodgment without a word.
        Log(QStringLiteral("GetToken answered without a receipt token or key"));
        // A box is raised only if the client has not reported a failure itself, so the user sees
        // one, not two. Either way the result then says that an error was shown.
        if (!first->FailureReported())
            ProcessServerError(GenericClientErrorCode, QString(), ProcessName, true);
        result.ErrorShown = true;
        return result;
    }

    // 3. and 4.
    result.Stage = TLodgementStage::Prepare;
    try {
        Log(QStringLiteral("Processing worksheet"));
        // The order matters: the worksheet is recomputed first, PrepZlt then writes the text into
        // ZltTextField, and that field is read back below for encryption.
        CalcHooks().ProcessWorksheet(1486);
        Log(QStringLiteral("Preparing ZLT"));
        PrepZlt();
        hooks.AdvanceProgress(35);
        Log(QStringLiteral("Encrypting data to lodge"));
        const QStringList* lines = GetFieldLst(ZltTextField);
        QString keyText = hooks.SessionKeyText();
        // Set up directly after the key text exists, so the wipe also happens when EncryptFile
        // raises; it has run by the time the catch block starts.
        const auto cleanse = qScopeGuard([&keyText] { Cleanse(keyText); });
        // Fills Contents and SessionKey of the first client. The second client must therefore be
        // built after this call, as the request takes both from it. Without a stored text an empty
        // list is encrypted.
        EncryptFile(GetTFN(), first->PublicKey(), first->Contents, first->SessionKey, 0, keyText,
                    lines ? *lines : QStringList());
        hooks.AdvanceProgress(15);
    } catch (const std::exception& error) {
        // A value the lodgment text cannot carry, or a key that cannot be used.
        WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::LODGMENT, ExceptionText(error));
        ProcessServerError(GenericClientErrorCode, ExceptionText(error), ProcessName, true);
        result.ErrorShown = true;
        return result;
    }

    // 5.
    const auto second = std::make_unique<TQarnLodgement>(first.get());
    Log(QStringLiteral("Populating lodgment data"));
    TLodgementInput input;
    try {
    const TDateTime now = QDateTimeToDateTime(hooks.Now());
    input.FirstName = GetFieldStr(GivenNameField);
    input.LastName = GetFieldStr(FamilyNameField);
    input.CurrentDate = DateToStr(now);
    input.DOB = GetFieldStr(DateOfBirthField);
    // The size of the encrypted contents, not of the text before encryption.
    input.FileSize = QString::number(second->Contents.size());
    input.ReceiptToken = second->ReceiptToken();
    input.PrivateVersion = second->PublicKeyVersion();
    input.TaxYear = QString::number(LodgmentYear);
    // Thousands are grouped and two decimals are kept: 1234.5 becomes "1,234.50" and zero "0.00".
    input.TaxEstimate = FormatFloat(QStringLiteral("#,##0.00"), GetFieldVal(EstimatedAmountOwingField));
    input.FormType = QStringLiteral("SI");
    input.PostCode = GetFieldStr(15);
    input.Contents = second->Contents;
    input.SessionKey = second->SessionKey;
    input.ClientInfo = GetEnvironmentInfo(VisionImpairedActive, HelpDeskMode);
    input.Download = hooks.DownloadReport();
    input.ReportingData = hooks.ReportingFlags();
    input.PellinorVolunteerID = hooks.PellinorVolunteerID();
    input.PellinorCentreID = hooks.PellinorCentreID();
    uint32_t failedTests = 0;
    QString machineErrors;
    // Hands back the machine's name and fills the failed-test number and the error text through
    // its reference arguments. Error text is only logged, and the lodgment goes on; an exception
    // stops it.
    input.MachineType = TVirtualMachineInfo::MachineName(QString(), QString(), failedTests, machineErrors,
                                                         hooks.MachineSources);
    input.FailedTests = QString::number(failedTests);
    if (!machineErrors.isEmpty())
        WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::LODGMENT, machineErrors);
    } catch (const std::exception& error) {
        // The download report and the machine's details come from the return and the
        // system: a value they cannot give stops the lodgment with a word, never silently.
        WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::LODGMENT, ExceptionText(error));
        ProcessServerError(GenericClientErrorCode, ExceptionText(error), ProcessName, true);
        // The stage is still Prepare here, which tells the caller that the Lodge call was not
        // made.
        result.ErrorShown = true;
        return result;
    }
    hooks.AdvanceProgress(10);

    // 6.
    result.Stage = TLodgementStage::Lodge;
    second->Lodge(input, password);
    hooks.AdvanceProgress(40);
    CopyStatus(*second, result);
    // Taken from the client, so that neither the code below nor the screens show a second box for
    // the same failure.
    result.ErrorShown = second->FailureReported();
    if (second->ErrorCode() != 0) {
        Log(ErrorText(QStringLiteral("Lodgment error "), second->ErrorCode(), second->ErrorMessage()));
        // The tax file number and previous-lodgment pages have their own wording.
        if (second->ErrorCode() < 3001 || second->ErrorCode() > 3004) {
            // Codes 3000 and 3005 store their message, while 3001 to 3004 leave the field as it
            // was.
            ClearField(LodgmentErrorMessageField);
            SetFieldStr(LodgmentErrorMessageField, second->ErrorMessage());
        }
        return result;
    }
    // Code 0 without an identifier is a failure too. The result then keeps ErrorCode 0 and stage
    // Lodge, so callers must test Lodged() and not the code.
    if (second->LodgementId().isEmpty()) {
        Log(QStringLiteral("Lodgment error ErrorCode=0, LodgementID=empty"));
        if (!result.ErrorShown) {
            ProcessServerError(GenericClientErrorCode,
                               QStringLiteral("A problem has occurred. Your lodgment has not been successful. Please "
                                              "try again. (Code: c%1)")
                                   .arg(8821),
                               ProcessName, true);
            result.ErrorShown = true;
        }
        return result;
    }
    Log(QStringLiteral("Lodgment successful"));

    // 7.
    result.Stage = TLodgementStage::Lodged;
    result.LodgementId = second->LodgementId();
    // Replaces the token of the GetToken answer, copied earlier, with the one the second client
    // holds after lodging.
    result.ReceiptToken = second->ReceiptToken();
    result.Date = second->Date();
    result.Time = second->Time();
    SetFieldStr(LodgmentReferenceField, result.LodgementId);
    SetFieldStr(LodgmentReceiptTokenField, result.ReceiptToken);
    SetFieldStr(LodgmentDateField, result.Date);
    SetFieldStr(LodgmentTimeField, result.Time);
    ClearField(LodgedMarkerField);
    // Comes last, so that the saved return holds the receipt fields and the cleared marker.
    hooks.SaveReturn();
    return result;
}
