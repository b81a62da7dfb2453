/*
 * Splits command lines into words, runs programs through QProcess and hands web addresses and
 * local paths to the desktop's opener. OpenUrl and OpenLocalPath check or complete their argument
 * first and then go through RunOpener, which reads the opener's program and wait flag and ends in
 * RunProgram. Those two settings are one process-wide state, changed by SetDesktopOpener, and
 * apply to the calls that follow.
 */
#include "platform/Shell.h"

#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QUrl>

namespace qarn::platform {

namespace ShellUnit {

const QString defaultOpener = QStringLiteral("xdg-open");

struct Opener {
    QString program = defaultOpener;
    bool wait = false;
};

Opener& CurrentOpener()
{
    static Opener opener;
    return opener;
}

bool IsSeparator(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

bool HasControlCharacter(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    return false;
}

bool IsWebAddress(const QString& url)
{
    if (!url.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        && !url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return false;
    if (HasControlCharacter(url))
        return false;
    const QUrl parsed(url, QUrl::TolerantMode);
    return parsed.isValid() && !parsed.host().isEmpty();
}

bool RunOpener(const QString& argument)
{
    const Opener& opener = CurrentOpener();
    return RunProgram(opener.program, {argument}, opener.wait);
}

} // namespace ShellUnit

QStringList SplitCommandLine(const QString& text)
{
    QStringList words;
    QString word;
    // Tells an empty word from no word: '' sets it without adding a character, so a '' b gives
    // three words, the middle one empty.
    bool inWord = false;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (ShellUnit::IsSeparator(c)) {
            if (inWord)
                words.append(word);
            word.clear();
            inWord = false;
            ++i;
            continue;
        }
        inWord = true;
        if (c == QLatin1Char('\'')) {
            ++i;
            // A quote without its partner runs to the end of the text; i then passes n, which ends
            // the outer loop, and the word so far is kept.
            while (i < n && text.at(i) != QLatin1Char('\''))
                word += text.at(i++);
            ++i; // the closing quote
        } else if (c == QLatin1Char('"')) {
            ++i;
            while (i < n && text.at(i) != QLatin1Char('"')) {
                // Inside double quotes a backslash is dropped only before a quote or another
                // backslash; in "a\nb" it stays as a character.
                if (text.at(i) == QLatin1Char('\\') && i + 1 < n
                    && (text.at(i + 1) == QLatin1Char('"') || text.at(i + 1) == QLatin1Char('\\')))
                    ++i;
                word += text.at(i++);
            }
            ++i;
        } else if (c == QLatin1Char('\\') && i + 1 < n) {
            word += text.at(i + 1);
            i += 2;
        } else {
            // A backslash that ends the text has nothing to take and lands here as itself.
            word += c;
            ++i;
        }
    }
    if (inWord)
        words.append(word);
    return words;
}

bool RunProgram(const QString& program, const QStringList& args, bool wait)
{
    if (program.isEmpty())
        return false;
    QProcess process;
    process.setProgram(program);
    process.setArguments(args);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    if (!wait)
        return process.startDetached();
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start();
    if (!process.waitForStarted(-1))
        return false;
    // The answer comes from the exit state, not from this call; a crash is caught by exitStatus,
    // since exitCode means nothing then.
    process.waitForFinished(-1);
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool OpenUrl(const QString& url)
{
    if (!ShellUnit::IsWebAddress(url))
        return false;
    return ShellUnit::RunOpener(url);
}

bool OpenLocalPath(const QString& path)
{
    if (path.isEmpty())
        return false;
    // Absolute, so that a name beginning with "-" cannot pass for an option.
    return ShellUnit::RunOpener(QFileInfo(path).absoluteFilePath());
}

void SetDesktopOpener(const QString& program, bool wait)
{
    ShellUnit::Opener& opener = ShellUnit::CurrentOpener();
    opener.program = program.isEmpty() ? ShellUnit::defaultOpener : program;
    opener.wait = wait;
}

QString DesktopOpener()
{
    return ShellUnit::CurrentOpener().program;
}

} // namespace qarn::platform
