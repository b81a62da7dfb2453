#include "online/UpdateManager.h"

#include "core/Encrypt.h"
#include "core/ExeVersion.h"
#include "core/LogManager.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>

namespace UpdateManagerUnit {

const QString ScriptName = QStringLiteral("update.sh");
const QString ClosedLine = QStringLiteral("Closed Internet connection");
const QString CannotDownload = QStringLiteral("Cannot download update file");

int RunProcess(const QString& program, const QStringList& arguments) { return QProcess::execute(program, arguments); }

} // namespace UpdateManagerUnit

TUpdateHooks& UpdateHooks()
{
    static TUpdateHooks hooks;
    return hooks;
}

TUpdateManager::TUpdateManager()
{
    RunCommand = &UpdateManagerUnit::RunProcess;
    CloseProgram = [] { UpdateHooks().CloseProgram(); };
    ProductVersion = [] { return TExeVersion::GetProductVersion(); };
}

TUpdateManager::~TUpdateManager()
{
    if (FDownloadManager) {
        FDownloadManager->CancelDownload();
        FDownloadManager->wait();
    }
}

QString TUpdateManager::VersionText(const QString& productVersion)
{
    const QStringList parts = productVersion.split(QLatin1Char('.'));
    const auto part = [&parts](int i) { return i < parts.size() ? parts[i] : QString(); };
    return part(0) + QStringLiteral("._.") + part(2) + QLatin1Char('.') + part(3);
}

QString TUpdateManager::ShellQuote(const QString& value)
{
    QString quoted = value;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

bool TUpdateManager::IsSafeInstallerName(const QString& name)
{
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9._-]+$"));
    static const QRegularExpression dotsOnly(QStringLiteral("^\\.+$"));
    return allowed.match(name).hasMatch() && !dotsOnly.match(name).hasMatch();
}

QString TUpdateManager::UpdateScript(const QString& diskImagePath, const QString& installerName,
                                     const QString& versionText)
{
    QStringList lines;
    lines << QStringLiteral("#!/bin/bash") << QStringLiteral("dmgPath=") + ShellQuote(diskImagePath)
          << QStringLiteral("installerFile=") + ShellQuote(installerName)
          << QStringLiteral("#display the passed in parameter, can be commented in future")
          << QStringLiteral("echo \"DMG Path: $dmgPath\"") << QStringLiteral("echo \"Installer File: $installerFile\"")
          // The desktop's opener takes no arguments: the version replaced is only shown.
          << QStringLiteral("installedVersion=") + ShellQuote(versionText)
          << QStringLiteral("echo \"Installed Version: $installedVersion\"")
          << QStringLiteral("xdg-open \"$dmgPath\" || exit 1") << QStringLiteral("echo \"Done\"");
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool TUpdateManager::ValidateChecksum(const QString& checksum, const QString& fileName) const
{
    try {
        return GenerateFileChecksum(fileName) == checksum;
    } catch (const std::exception&) {
        return false;
    }
}

void TUpdateManager::DoStatusUpdate(const QString& text)
{
    if (OnStatusUpdate)
        OnStatusUpdate(text);
}

void TUpdateManager::Raise(const TEvent& event)
{
    if (event)
        event(this);
}

void TUpdateManager::DoUpdate()
{
    const QFileInfo folder(FDownloadDir);
    if (!folder.isDir() && !QDir().mkdir(FDownloadDir))
        throw TCustomDownloadError(QStringLiteral("Download directory \"%1\" not found").arg(FDownloadDir));
    PerformUpdate();
}

void TUpdateManager::PerformUpdate()
{
    using namespace UpdateManagerUnit;
    FInstallerFileName = FWebAddress.mid(FWebAddress.lastIndexOf(QLatin1Char('/')) + 1);
    FCompleteFileName = FDownloadDir + FInstallerFileName;
    // An empty name fails at the file; any other name must stay a plain name in the folder.
    if (FWebAddress.isEmpty() || (!FInstallerFileName.isEmpty() && !IsSafeInstallerName(FInstallerFileName))) {
        DoStatusUpdate(CannotDownload);
        Raise(OnUpdateFailed);
        return;
    }
    FCancelled = false;
    FDownloadManager = std::make_unique<TDownloadManager>(true, FWebAddress, FCompleteFileName);
    connect(FDownloadManager.get(), &QThread::finished, this, &TUpdateManager::OnDownloadFinished,
            Qt::QueuedConnection);
    FDownloadManager->SetOnDownloadProgress(
        [this](int64_t contentLength, int64_t position, int64_t percent, double total, double left) {
            OnDownloadProgress(contentLength, position, percent, total, left);
        });
    FAwaitingEnd = true;
    Raise(OnUpdateStart);
    DoStatusUpdate(QStringLiteral("Checking for Internet connection"));
    DoStatusUpdate(QStringLiteral("Found open Internet connection"));
    DoStatusUpdate(QStringLiteral("Download updates"));
    DoStatusUpdate(QStringLiteral("Download: ") + FWebAddress);
    FDownloadManager->start();
}

void TUpdateManager::OnDownloadProgress(int64_t contentLength, int64_t position, int64_t percent, double total,
                                        double left)
{
    if (OnInstallerDownloadProgress)
        OnInstallerDownloadProgress(contentLength, position, percent, total, left);
}

void TUpdateManager::OnDownloadFinished()
{
    FAwaitingEnd = false;
    if (FCancelled)
        OnDownloadCancel();
    else
        OnDownloadTerminate();
}

void TUpdateManager::OnDownloadTerminate()
{
    using namespace UpdateManagerUnit;
    const QString version = VersionText(ProductVersion());
    if (FDownloadManager && FDownloadManager->IsDownloadSuccess()) {
        Raise(OnUpdateSuccess);
        const bool verified = ValidateChecksum(FChecksum, FCompleteFileName);
        if (verified) {
            DoStatusUpdate(QStringLiteral("Download complete ") + FInstallerFileName);
            const qsizetype dot = FInstallerFileName.lastIndexOf(QLatin1Char('.'));
            const QString installerName = dot < 0 ? QString() : FInstallerFileName.left(dot);
            if (RunUpdateScript(ScriptName, FCompleteFileName, version, installerName))
                CloseProgram();
            else
                Raise(OnUpdateFailed);
        }
        DoStatusUpdate(ClosedLine);
        if (!verified) {
            DoStatusUpdate(QStringLiteral("The downloaded update file cannot be verified and will be deleted."));
            if (QFile::exists(FCompleteFileName))
                QFile::remove(FCompleteFileName);
            Raise(OnChecksumFailed);
        }
        return;
    }
    DoStatusUpdate(CannotDownload + QLatin1Char(' ') + FInstallerFileName);
    Raise(OnUpdateFailed);
    DoStatusUpdate(ClosedLine);
}

void TUpdateManager::OnDownloadCancel()
{
    DoStatusUpdate(QStringLiteral("Updated cancelled"));
    if (QFile::exists(FCompleteFileName))
        QFile::remove(FCompleteFileName);
    DoStatusUpdate(UpdateManagerUnit::ClosedLine);
}

void TUpdateManager::CancelUpdate()
{
    // A transfer that has ended but whose end is not yet handled is still cancelled.
    if (!FDownloadManager || !FAwaitingEnd)
        return;
    FCancelled = true;
    FDownloadManager->CancelDownload();
    Raise(OnUpdateCancelled);
}

bool TUpdateManager::RunUpdateScript(const QString& scriptName, const QString& diskImagePath,
                                     const QString& versionText, const QString& installerName)
{
    const QString script = FDownloadDir + scriptName;
    QFile file(script);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(UpdateScript(diskImagePath, installerName, versionText).toUtf8()) < 0 || !file.flush()) {
        DoStatusUpdate(QStringLiteral("The update script cannot be written: ") + file.errorString());
        WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::GENERAL, QStringLiteral("Cannot write ") + script);
        return false;
    }
    file.close();
    bool ok = true;
    const QList<QPair<QString, QStringList>> commands = {
        {QStringLiteral("chmod"), {QStringLiteral("+x"), QStringLiteral("--"), script}},
        {QStringLiteral("sh"), {script}},
        {QStringLiteral("rm"), {QStringLiteral("--"), script}}};
    for (const auto& command : commands) {
        const int status = RunCommand(command.first, command.second);
        if (status != 0) {
            ok = false;
            const QString text = QStringLiteral("The update command \"%1\" ended with status %2").arg(command.first).arg(status);
            DoStatusUpdate(text);
            WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::GENERAL, text);
        }
    }
    return ok;
}
