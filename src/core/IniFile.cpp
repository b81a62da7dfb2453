#include "core/IniFile.h"

#include "core/FileAccess.h"
#include "platform/UserFiles.h"

#include <QtCore/QFile>
#include <QtCore/QStringDecoder>

#include <stdexcept>

namespace IniFileUnit {

QString DecodeText(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    // The UTF-32 marks first: the little-endian one begins like the UTF-16 one.
    if (bytes.startsWith(QByteArray("\xFF\xFE\0\0", 4)) || bytes.startsWith(QByteArray("\0\0\xFE\xFF", 4))) {
        const bool little = bytes.startsWith("\xFF\xFE");
        QStringDecoder decoder(little ? QStringConverter::Utf32LE : QStringConverter::Utf32BE);
        return decoder.decode(bytes.mid(4));
    }
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const bool little = bytes.startsWith("\xFF\xFE");
        QStringDecoder decoder(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        return decoder.decode(bytes.mid(2));
    }
    return QString::fromUtf8(bytes);
}

bool HasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

QString KeyOf(const QString& line)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    return equals < 0 ? QString() : line.left(equals).trimmed();
}

} // namespace IniFileUnit

TQarnIniFile::TQarnIniFile(const QString& fileName)
    : fFileName(fileName)
{
    // Only a regular file of a sensible size is read, without blocking; anything else
    // (a FIFO, a device, a folder) reads as a file without sections.
    QByteArray bytes;
    if (qarn::platform::ReadRegularFile(fileName, MaxSettingsFileBytes, bytes) == qarn::platform::TReadResult::Ok)
        SetText(IniFileUnit::DecodeText(bytes));
}

void TQarnIniFile::SetText(const QString& text)
{
    fSections.clear();
    fIndex.clear();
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
        start = end + (crLf ? 2 : 1);
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString name = line.mid(1, line.size() - 2).trimmed();
            current = FindSection(name);
            if (!current)
                current = AddSection(name);
        } else if (current) {
            current->lines.append(line);
        }
    }
}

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

TQarnIniFile::Section* TQarnIniFile::FindSection(const QString& name)
{
    const auto found = fIndex.constFind(name.toCaseFolded());
    return found == fIndex.cend() ? nullptr : &fSections[*found];
}

TQarnIniFile::Section* TQarnIniFile::AddSection(const QString& name)
{
    fIndex.insert(name.toCaseFolded(), fSections.size());
    fSections.append(Section{name, {}});
    return &fSections.last();
}

const TQarnIniFile::Section* TQarnIniFile::FindSection(const QString& name) const
{
    return const_cast<TQarnIniFile*>(this)->FindSection(name);
}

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
    return line.mid(line.indexOf(QLatin1Char('=')) + 1);
}

void TQarnIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    using IniFileUnit::HasLineBreak;
    if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value) || key.contains(QLatin1Char('=')))
        throw std::invalid_argument("An INI name or value may not hold a line break");
    Section* found = FindSection(section);
    if (!found)
        found = AddSection(section);
    const QString line = key + QLatin1Char('=') + value;
    const qsizetype index = FindKey(*found, key);
    if (index >= 0)
        found->lines[index] = line;
    else
        found->lines.append(line);
}

void TQarnIniFile::UpdateFile() const
{
    WritePrivateFile(fFileName, QByteArray("\xEF\xBB\xBF") + Text().toUtf8());
}
