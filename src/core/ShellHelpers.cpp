/*
 * Starts programs or opens web addresses from a command text, rings the terminal bell and copies
 * files, with the system work left to qarn::platform. DoShellExecute sends a web command straight
 * to OpenUrl; any other goes through ParseCommandLine, whose program, arguments and wait flag
 * RunProgram receives.
 */
#include "core/ShellHelpers.h"

#include "platform/Platform.h"
#include "platform/Shell.h"
#include "platform/UserFiles.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>

namespace ShellHelpersUnit {

bool IsWebCommand(const QString& command)
{
    return command.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || command.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

} // namespace ShellHelpersUnit

TCommandLine ParseCommandLine(const QString& command, const QString& parameters)
{
    TCommandLine line;
    QString rest = parameters;
    // Only an unquoted "&" standing as the last word; "x\&" or "'&'" stay arguments.
    static const QRegularExpression background(QStringLiteral("(^|\\s)&\\s*$"));
    const QRegularExpressionMatch match = background.match(rest);
    // For "a.txt &" the match starts at the blank, index 5, so rest becomes "a.txt" and wait
    // false. Cutting before the split keeps the "&" out of the arguments.
    if (match.hasMatch()) {
        line.wait = false;
        rest.truncate(match.capturedStart());
    }
    QStringList words = qarn::platform::SplitCommandLine(command);
    // A blank command leaves program empty, which DoShellExecute answers with false.
    if (!words.isEmpty())
        line.program = words.takeFirst();
    line.arguments = words + qarn::platform::SplitCommandLine(rest);
    return line;
}

bool DoShellExecute(const QString& command, const QString& parameters)
{
    const QString trimmed = command.trimmed();
    // The parameters play no part for a web command.
    if (ShellHelpersUnit::IsWebCommand(trimmed))
        return qarn::platform::OpenUrl(trimmed);
    const TCommandLine line = ParseCommandLine(command, parameters);
    if (line.program.isEmpty())
        return false;
    return qarn::platform::RunProgram(line.program, line.arguments, line.wait);
}

void MessageBeep()
{
    qarn::platform::RingTerminalBell();
}

bool CopyFile(const QString& source, const QString& destination)
{
    const QFileInfo from(source);
    const QFileInfo to(destination);
    // Opening the destination would empty the source first.
    if (to.exists() && from.exists() && from.canonicalFilePath() == to.canonicalFilePath())
        return false;
    // A FIFO or device as the source would block or never end.
    if (!qarn::platform::IsRegularFile(source))
        return false;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QFile out(destination);
    // From here on the old content is gone, so a later false can leave the destination empty or
    // partly written.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 got = in.read(buffer, sizeof buffer);
        if (got < 0)
            return false;
        if (got == 0)
            break;
        if (out.write(buffer, got) != got)
            return false;
    }
    // Bytes still buffered can fail to reach the file, so the flush decides the answer.
    return out.flush();
}
