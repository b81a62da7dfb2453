/*
 * Loads a settings file into a list of sections, each a list of raw lines, and looks keys up by
 * scanning the lines of one section. The constructor decodes the bytes and hands the text to
 * SetText; reads and writes then work in memory, and nothing reaches the disk until UpdateFile.
 * fIndex maps case-folded names to positions in fSections, so the two have to change together. A
 * reason left in fDamage blocks UpdateFile until ForgetDamage clears it.
 */
#include "core/IniFile.h"

#include "core/FileAccess.h"
#include "platform/UserFiles.h"

#include <QtCore/QFile>
#include <QtCore/QStringDecoder>

#include <stdexcept>

namespace IniFileUnit {

// The text by its byte-order mark (else UTF-8); false when the bytes are no text of
// that encoding.
bool DecodeText(const QByteArray& bytes, QString& text)
{
    QStringConverter::Encoding encoding = QStringConverter::Utf8;
    qsizetype mark = 0;
    // The UTF-32 marks first: the little-endian one begins like the UTF-16 one.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        mark = 3;
    } else if (bytes.startsWith(QByteArray("\xFF\xFE\0\0", 4)) || bytes.startsWith(QByteArray("\0\0\xFE\xFF", 4))) {
        // One of the two four-byte marks has already matched, so the first two bytes are enough to
        // tell the byte orders apart.
        encoding = bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf32LE : QStringConverter::Utf32BE;
        mark = 4;
    } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        encoding = bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE;
        mark = 2;
    }
    // A character cut off at the end is no text either.
    const qsizetype unit = mark == 4 ? 4 : mark == 2 ? 2 : 1;
    // The bytes after the mark must make whole code units: a UTF-16 file of 7 bytes leaves 5 after
    // its mark, and 5 % 2 is 1, so it is refused. With UTF-8 the unit is 1 and this test passes.
    if ((bytes.size() - mark) % unit != 0)
        return false;
    // Stateless makes an incomplete sequence at the end count as an error instead of being held
    // back for a further call.
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    text = decoder.decode(QByteArrayView(bytes).sliced(mark));
    return !decoder.hasError();
}

bool HasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

// Empty both for a line without "=" and for one that begins with it; FindKey therefore also tests
// for the "=".
QString KeyOf(const QString& line)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    return equals < 0 ? QString() : line.left(equals).trimmed();
}

} // namespace IniFileUnit

void TQarnIniFile::ForgetDamage()
{
    fDamage.clear();
}

TQarnIniFile::TQarnIniFile(const QString& fileName)
    : fFileName(fileName)
{
    // Only a regular file of a sensible size is read, without blocking; anything else
    // (a FIFO, a device, a folder) reads as a file without sections.
    QByteArray bytes;
    QString reason;
    const auto read = qarn::platform::ReadRegularFile(fileName, MaxSettingsFileBytes, bytes, &reason);
    if (read == qarn::platform::TReadResult::TooLarge) {
        fDamage = reason;
    } else if (read == qarn::platform::TReadResult::Ok) {
        QString text;
        if (IniFileUnit::DecodeText(bytes, text))
            SetText(text);
        else
            fDamage = QStringLiteral("not readable as text");
    }
}

void TQarnIniFile::SetText(const QString& text)
{
    // Both go together: an old fIndex entry would point at a place that fSections no longer has.
    fSections.clear();
    fIndex.clear();
    // Points into fSections, whose elements may move when a section is appended, so it is set
    // afresh at each header. While it is null, lines before the first header are dropped.
    Section* current = nullptr;
    // One pass over the text: lines end at CR LF, LF or CR.
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && text.at(end) != QLatin1Char('\n') && text.at(end) != QLatin1Char('\r'))
            ++end;
        const QString line = QStringView(text).mid(start, end - start).trimmed().toString();
        const bool crLf = end + 1 < text.size() && text.at(end) == QLatin1Char('\r')
            && text.at(end + 1) == QLatin1Char('\n');
        // In "[A]\r\nx=1" end is 3 and the break takes two characters, so the next line starts at
        // 5. On the last line end equals the text's size, which puts start past it and ends the
        // loop.
        start = end + (crLf ? 2 : 1);
        // Blank lines and lines starting with ";" are not held, so Text() does not give them back.
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString name = line.mid(1, line.size() - 2).trimmed();
            // A header that comes again, in whatever letter case, continues the first section of
            // that name. If both parts hold the same key, the earlier line is the one found.
            current = FindSection(name);
            if (!current)
                current = AddSection(name);
        } else if (current) {
            current->lines.append(line);
        }
    }
}

// A section A holding x=1 comes out as "[A]", "x=1" and an empty line.
QString TQarnIniFile::Text() const
{
    QString text;
    for (const Section& section : fSections) {
        text += QLatin1Char('[') + section.name + QStringLiteral("]\n");
        for (const QString& line : section.lines)
            text += line + QLatin1Char('\n');
        text += QLatin1Char('\n');
    }
    return text;
}

// The pointer holds only until the next AddSection or SetText, which may move or drop the
// sections.
TQarnIniFile::Section* TQarnIniFile::FindSection(const QString& name)
{
    const auto found = fIndex.constFind(name.toCaseFolded());
    return found == fIndex.cend() ? nullptr : &fSections[*found];
}

TQarnIniFile::Section* TQarnIniFile::AddSection(const QString& name)
{
    // The size before the append is the position the new section is about to get, so the index
    // entry has to be made first.
    fIndex.insert(name.toCaseFolded(), fSections.size());
    fSections.append(Section{name, {}});
    return &fSections.last();
}

const TQarnIniFile::Section* TQarnIniFile::FindSection(const QString& name) const
{
    return const_cast<TQarnIniFile*>(this)->FindSection(name);
}

// The stored key is trimmed before the comparison but the key asked for is not, so pass it without
// surrounding spaces. With duplicate keys the first line counts; -1 means none.
qsizetype TQarnIniFile::FindKey(const Section& section, const QString& key)
{
    for (qsizetype i = 0; i < section.lines.size(); ++i)
        if (IniFileUnit::KeyOf(section.lines.at(i)).compare(key, Qt::CaseInsensitive) == 0
            && section.lines.at(i).contains(QLatin1Char('=')))
            return i;
    return -1;
}

bool TQarnIniFile::SectionExists(const QString& section) const
{
    return FindSection(section) != nullptr;
}

bool TQarnIniFile::ValueExists(const QString& section, const QString& key) const
{
    const Section* found = FindSection(section);
    return found && FindKey(*found, key) >= 0;
}

QString TQarnIniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const Section* found = FindSection(section);
    if (!found)
        return defaultValue;
    const qsizetype index = FindKey(*found, key);
    if (index < 0)
        return defaultValue;
    const QString& line = found->lines.at(index);
    // Cuts at the first "=" only: "a=b=c" gives "b=c" for key a. Spaces after the "=" stay, and a
    // key with nothing after it gives an empty string, not the default.
    return line.mid(line.indexOf(QLatin1Char('=')) + 1);
}

void TQarnIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    using IniFileUnit::HasLineBreak;
    // Checked before anything is added, so a refused write leaves the held text as it was. A "="
    // in the key is refused too, since key "a=b" with value "1" would be read back as key "a" with
    // value "b=1".
    if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value) || key.contains(QLatin1Char('=')))
        throw std::invalid_argument("An INI name or value may not hold a line break");
    Section* found = FindSection(section);
    if (!found)
        found = AddSection(section);
    const QString line = key + QLatin1Char('=') + value;
    const qsizetype index = FindKey(*found, key);
    // Replacing the line in place keeps the order of the keys; the key takes the spelling of this
    // call.
    if (index >= 0)
        found->lines[index] = line;
    else
        found->lines.append(line);
}

void TQarnIniFile::UpdateFile() const
{
    // Written over, a file that was not read would be lost.
    if (!fDamage.isEmpty())
        throw EFileAccessError(QStringLiteral("Cannot write file \"%1\": it could not be read (%2), so it is left as it is.")
                                   .arg(fFileName, fDamage),
                               fDamage);
    WritePrivateFile(fFileName, QByteArray("\xEF\xBB\xBF") + Text().toUtf8());
}
