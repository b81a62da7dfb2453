// What the lodgment screens use around the two lodgment calls: the work files of earlier
// lodgment methods, the client-environment text, the password check, and RunLodgement,
// the whole lodgment in its fixed order.
#pragma once

#include "online/VirtualMachines.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>

#include <functional>

// Deletes the work files of earlier lodgment methods from the program's private work
// folder: "LODGE.VX3", "QARN<year>.ZLT", "QARN<year>.VX3", "KEY.BFC" and, with all,
// "KEY.BFP", "KEY.HEX" and "KEY.BFD". Nothing outside that folder is touched.
void DeleteFiles(int year, bool all);
// "SI|", "Vision|" and "Helpdesk|" as the modes are on, then the machine summary.
void GetEnvironmentInfo(bool visionImpaired, bool helpDesk, const QString& unused1, const QString& unused2,
                        QString& text);
QString GetEnvironmentInfo(bool visionImpaired, bool helpDesk);
// An online password has 16 characters or more.
bool ValidPassword(const QString& text);
// Whether the settings enable the Lodge button in help-desk mode.
bool ShowLodgeKeyExists();

// 40 random decimal digits from the system's random source; raises when none can be had.
QString NewSessionKeyText();

// The first line of every lodgment's log.
void LogLodgementStart();

// What the lodgment asks of the screens and the pre-fill sections; the defaults add
// nothing and go on.
struct TLodgementHooks {
    // The caller has logged the start and deleted the work files already (the lodge pages
    // do so before their own checks).
    bool Started = false;
    std::function<QDateTime()> Now = [] { return QDateTime::currentDateTime(); };
    // The key text the lodged return is encrypted under; overwritten after use.
    std::function<QString()> SessionKeyText = [] { return NewSessionKeyText(); };
    // Shows the information text of the GetToken answer; false stops the lodgment.
    std::function<bool(const QString& information)> ContinueAfterInformation = [](const QString&) { return true; };
    std::function<QString()> DownloadReport = [] { return QString(); };
    std::function<QString()> ReportingFlags = [] { return QString(); };
    // The volunteer's identifiers, when a volunteer lodges.
    std::function<QString()> PellinorVolunteerID = [] { return QString(); };
    std::function<QString()> PellinorCentreID = [] { return QString(); };
    // Saves the return once the receipt is stored.
    std::function<void()> SaveReturn = [] {};
    // Moves the progress bar on by step: 25 after GetToken, 35 once the text is built, 15
    // once it is encrypted, 10 once the request is filled and 40 after the Lodge call.
    std::function<void(int step)> AdvanceProgress = [](int) {};
    TMachineCheckSources MachineSources = TMachineCheckSources::System();
};

enum class TLodgementStage { Password, GetToken, Information, Prepare, Lodge, Lodged };

struct TLodgementResult {
    TLodgementStage Stage = TLodgementStage::Password; // where it ended
    int ErrorCode = 0;
    QString ErrorMessage;
    QString InformationContinue;
    QString PatchInstallerLocation;
    QString PatchInstallerChecksum;
    QString LodgementId;
    QString ReceiptToken;
    QString Date;
    QString Time;
    // An error box was shown already.
    bool ErrorShown = false;

    bool Lodged() const { return Stage == TLodgementStage::Lodged; }
};

// The lodgment of the current return, logged step by step (no secret is ever logged):
// check the password, GetToken, recompute worksheet 1486 and write the ZLT text into
// field 2348, encrypt it, fill and send the lodge request. On success the receipt goes
// into fields 1479 (identifier), 1480 (token), 1478 (date) and 1490 (time), field 1453
// is cleared and the return saved; a server error's message goes into field 1491; a
// GetToken answer asking for an update leaves its installer in fields 2862 and 2863. The
// screens route on the result.
TLodgementResult RunLodgement(const QString& password, const TLodgementHooks& hooks = TLodgementHooks());
