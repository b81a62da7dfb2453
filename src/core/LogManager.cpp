#include "core/LogManager.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/Folders.h"
#include "core/Globals.h"
#include "core/MessageDlg.h"
#include "core/FileAccess.h"
#include "platform/Shell.h"
#include "platform/UserFiles.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QObject>
#include <QtCore/QVariant>

#include <QtCore/QScopeGuard>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace LogManagerUnit {

const char* TypeName(TLogMessageType type)
{
    switch (type) {
    case TLogMessageType::INFO: return "INFO";
    case TLogMessageType::ERROR: return "ERROR";
    case TLogMessageType::DEBUG: return "DEBUG";
    }
    return "";
}

const char* AreaName(TLogFunctionalArea area)
{
    switch (area) {
    case TLogFunctionalArea::ALERTS: return "ALERTS";
    case TLogFunctionalArea::LODGMENT: return "LODGMENT";
    case TLogFunctionalArea::PREFILLING: return "PREFILLING";
    case TLogFunctionalArea::PRINTING: return "PRINTING";
    case TLogFunctionalArea::ROLLOVER: return "ROLLOVER";
    case TLogFunctionalArea::VERIFICATION: return "VERIFICATION";
    case TLogFunctionalArea::GENERAL: return "GENERAL";
    case TLogFunctionalArea::MYGOV: return "MYGOV";
    }
    return "";
}

bool helpDeskWarningShown = false;

// Control characters written as escapes, so that no text (a crafted file name, say) can
// end a line and forge the next.
QString EscapeControls(const QString& text)
{
    const auto isControl = [](QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F); };
    if (std::none_of(text.begin(), text.end(), isControl))
        return text;
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (!isControl(c))
            escaped += c;
        else if (c == QLatin1Char('\n'))
            escaped += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            escaped += QLatin1String("\\r");
        else if (c == QLatin1Char('\t'))
            escaped += QLatin1String("\\t");
        else
            escaped += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    }
    return escaped;
}

QString LogFileName()
{
    return GetLogFilePath() + QStringLiteral("/qarn") + QString::number(2015) + QStringLiteral(".log");
}

// The time of a line to the second, formatted once for every line of that second.
QString Stamp()
{
    // Per thread: a line may come from a worker.
    thread_local int64_t second = -1;
    thread_local QString stamp;
    const int64_t ms = QDateTime::currentMSecsSinceEpoch();
    const int64_t now = ms >= 0 ? ms / 1000 : -1 - (-1 - ms) / 1000;
    if (now != second || stamp.isEmpty()) {
        stamp = FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"),
                               QDateTimeToDateTime(QDateTime::fromMSecsSinceEpoch(ms)));
        second = now;
    }
    return stamp;
}

// The line appended to the file; with makeFolder, the log's folder is made private when
// missing (looked for only then: a line is mostly written where the last one went).
void AppendLine(const QString& text, const QString& fileName, bool makeFolder)
{
    try {
        // Created private when missing; O_NONBLOCK so that a FIFO in the file's
        // place never holds the program, and only a regular file is appended to.
        const QByteArray name = QFile::encodeName(fileName);
        const auto open = [&name] {
            return ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, S_IRUSR | S_IWUSR);
        };
        int fd = open();
        if (fd < 0 && errno == ENOENT && makeFolder && ForcePrivateDirectories(GetLogFilePath()))
            fd = open();
        if (fd < 0) {
            ShowWarningToHelpDeskUserOnce(fileName);
            return;
        }
        const auto closeFile = qScopeGuard([fd] { ::close(fd); });
        struct stat status {};
        if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
            ShowWarningToHelpDeskUserOnce(fileName);
            return;
        }
        const QByteArray bytes = text.toUtf8() + '\n';
        qsizetype written = 0;
        while (written < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            written += n;
        }
        if (written != bytes.size())
            ShowWarningToHelpDeskUserOnce(fileName);
    } catch (...) {
    }
}

} // namespace LogManagerUnit

void WriteLog(TLogMessageType type, TLogFunctionalArea area, const QString& text)
{
    try {
        const QString line = LogManagerUnit::Stamp() + QLatin1Char('|') + QLatin1String(LogManagerUnit::TypeName(type))
            + QLatin1Char('|') + QLatin1String(LogManagerUnit::AreaName(area)) + QLatin1Char('|')
            + LogManagerUnit::EscapeControls(text);
        LogManagerUnit::AppendLine(line, LogManagerUnit::LogFileName(), true);
    } catch (...) {
        // A log line is never worth disturbing the caller.
    }
}

void WriteGeneralInfoLog(const QString& text)
{
    WriteLog(TLogMessageType::INFO, TLogFunctionalArea::GENERAL, text);
}

void WriteDebugInfoLog(const QString& text)
{
    WriteLog(TLogMessageType::DEBUG, TLogFunctionalArea::GENERAL, text);
}

void WriteDataExists(bool confirmed)
{
    WriteGeneralInfoLog(confirmed ? QStringLiteral("User asked to delete existing data, confirmed")
                                  : QStringLiteral("User asked to delete existing data, declined"));
}

void WriteButtonClickLog(const QObject* control)
{
    if (!control)
        return;
    const QVariant caption = control->property("text");
    if (!caption.isValid() || !caption.canConvert<QString>())
        return;
    QString text = caption.toString();
    if (text.isEmpty())
        return;
    text.remove(QLatin1Char('&'));
    WriteGeneralInfoLog(QStringLiteral("User selected ") + text.trimmed());
}

QString GetLogFilePath()
{
    return GetMyDocumentsDir() + QStringLiteral("/.qarn");
}

QString GetLogFilePathAndName()
{
    ForcePrivateDirectories(GetLogFilePath());
    return LogManagerUnit::LogFileName();
}

void WriteToFile(const QString& text, const QString& fileName)
{
    LogManagerUnit::AppendLine(text, fileName, false);
}

QString ReadFromFile(const QString& fileName, bool* earlierLinesLeftOut)
{
    if (earlierLinesLeftOut)
        *earlierLinesLeftOut = false;
    try {
        QByteArray bytes;
        // The log only grows and its latest lines are those worth reading. One byte more
        // than the cap: a line end just before the last part means the part begins a line.
        if (qarn::platform::ReadRegularFileEnd(fileName, MaxLogFileBytes + 1, bytes) != qarn::platform::TReadResult::Ok)
            return QString();
        const bool cut = bytes.size() > MaxLogFileBytes;
        if (cut) {
            const qsizetype lineEnd = bytes.indexOf('\n');
            bytes.remove(0, lineEnd < 0 ? bytes.size() : lineEnd + 1);
        }
        if (earlierLinesLeftOut)
            *earlierLinesLeftOut = cut;
        QString content = QString::fromUtf8(bytes);
        bytes.clear();
        content.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        content.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        if (content.isEmpty())
            return QString();
        if (content.endsWith(QLatin1Char('\n')))
            content.chop(1);
        content.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        return content + QLatin1String("\r\n");
    } catch (...) {
        return QString();
    }
}

QString ReadLog(bool* earlierLinesLeftOut)
{
    return ReadFromFile(GetLogFilePathAndName(), earlierLinesLeftOut);
}

bool ShowFolder(const QString& folder)
{
    if (qarn::platform::OpenLocalPath(folder))
        return true;
    WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::GENERAL,
             QStringLiteral("Cannot show the folder ") + folder + QStringLiteral(": the desktop opener ")
                 + qarn::platform::DesktopOpener() + QStringLiteral(" could not be started"));
    qarnShowMessage(QStringLiteral("The folder could not be shown: no file browser is installed.\n\nIt is ")
                    + QDir::toNativeSeparators(folder));
    return false;
}

void ShowWarningToHelpDeskUserOnce(const QString& fileName)
{
    if (!HelpDeskMode || LogManagerUnit::helpDeskWarningShown)
        return;
    LogManagerUnit::helpDeskWarningShown = true;
    qarnShowMessage(QStringLiteral("HelpDesk ONLY\n\nCannot access ") + fileName
                    + QStringLiteral(" to insert a new log item. Testers should report this to development"));
}
