// The program update: downloads the installer the client-patch service named into a
// folder on its own thread, checks it against the server's SHA-256 checksum, writes the
// small script "update.sh" that opens the verified installer, runs it and closes the
// program through its normal close. Every step reaches the screen as a status line or
// an event; each event is raised only when a receiver is set.
#pragma once

#include "online/DownloadManager.h"

#include "platform/TextError.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

class TCustomDownloadError : public ETextError {
public:
    using ETextError::ETextError;
};

// Runs one command with its arguments to its end, without a shell; answers its exit
// status (negative when it could not be started or crashed).
using TCommandRunner = std::function<int(const QString& program, const QStringList& arguments)>;

// How the program is closed after a verified download: the main window's normal close
// (the save offer, the work files deleted). Installed by the program; the default does
// nothing.
struct TUpdateHooks {
    std::function<void()> CloseProgram = [] {};
};
TUpdateHooks& UpdateHooks();

class TUpdateManager : public QObject {
public:
    using TEvent = std::function<void(TUpdateManager* sender)>;

    TUpdateManager();
    // Cancels a running download and waits for its end.
    ~TUpdateManager() override;

    QString DownloadDirectory() const { return FDownloadDir; }
    // Ends with "/".
    void SetDownloadDirectory(const QString& value) { FDownloadDir = value; }
    QString WebAddress() const { return FWebAddress; }
    void SetWebAddress(const QString& value) { FWebAddress = value; }
    QString Checksum() const { return FChecksum; }
    void SetChecksum(const QString& value) { FChecksum = value; }
    QString InstallerFileName() const { return FInstallerFileName; }
    QString CompleteFileName() const { return FCompleteFileName; }

    TEvent OnUpdateStart;
    TEvent OnUpdateSuccess;
    TEvent OnUpdateFailed;
    TEvent OnUpdateCancelled;
    TEvent OnChecksumFailed;
    std::function<void(const QString& msg)> OnStatusUpdate;
    TOnDownloadProgress OnInstallerDownloadProgress;
    // Seams: the commands of the script and the close; defaults run the command and
    // call UpdateHooks().CloseProgram.
    TCommandRunner RunCommand;
    std::function<void()> CloseProgram;
    // The running program's product version; default: the embedded version text.
    std::function<QString()> ProductVersion;

    // Raises TCustomDownloadError when the folder is missing and cannot be made.
    void DoUpdate();
    void CancelUpdate();
    bool IsDownloading() const { return FDownloadManager && FDownloadManager->isRunning(); }

    // "2015.1.7.488" gives "2015._.7.488".
    static QString VersionText(const QString& productVersion);
    // The text of "update.sh".
    static QString UpdateScript(const QString& diskImagePath, const QString& installerName, const QString& versionText);
    // The value quoted for the shell.
    static QString ShellQuote(const QString& value);
    // Whether an installer file name may be used: letters, digits, ".", "_" and "-".
    static bool IsSafeInstallerName(const QString& name);
    bool ValidateChecksum(const QString& checksum, const QString& fileName) const;

private:
    void PerformUpdate();
    void DoStatusUpdate(const QString& text);
    void Raise(const TEvent& event);
    // True when every command ended with status 0.
    bool RunUpdateScript(const QString& scriptName, const QString& diskImagePath, const QString& versionText,
                         const QString& installerName);
    void OnDownloadFinished();
    void OnDownloadTerminate();
    void OnDownloadCancel();
    void OnDownloadProgress(int64_t contentLength, int64_t position, int64_t percent, double total, double left);

    QString FDownloadDir;
    QString FWebAddress;
    QString FChecksum;
    QString FCompleteFileName;
    QString FInstallerFileName;
    bool FCancelled = false;
    // From the start of a download until its end has been handled.
    bool FAwaitingEnd = false;
    std::unique_ptr<TDownloadManager> FDownloadManager;
};
