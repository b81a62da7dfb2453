// The settings file's INI text, held in memory: sections in square brackets and
// key=value lines; section and key names match without regard to case. Read with its
// byte-order mark deciding the encoding (UTF-8, UTF-16 or UTF-32; else UTF-8); written
// whole as UTF-8 with the mark.
#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class TQarnIniFile {
public:
    // Loads the file; a missing or unreadable file reads as one without sections.
    explicit TQarnIniFile(const QString& fileName);

    const QString& FileName() const { return fFileName; }
    // Why a file that is there was not read (over the size cap, not decodable); empty
    // when it was read or is missing. Such a file is never written over.
    const QString& Damage() const { return fDamage; }
    // The damaged file has been moved out of the way: the next write makes a new one.
    void ForgetDamage();
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
    // Adds the section or key when missing. A line break in a name or value would split
    // the line into others, so such a write is refused (std::invalid_argument).
    void WriteString(const QString& section, const QString& key, const QString& value);
    // Writes the whole file, private to the user; raises EFileAccessError (also for a
    // damaged file that is still in place).
    void UpdateFile() const;

    // The file's text as UpdateFile writes it, without the byte-order mark.
    QString Text() const;
    // Parses INI text (without the mark) in place of what is held.
    void SetText(const QString& text);

private:
    struct Section {
        QString name;
        QStringList lines; // "key=value", or lines without "=" kept as they stand
    };
    Section* FindSection(const QString& name);
    Section* AddSection(const QString& name);
    const Section* FindSection(const QString& name) const;
    static qsizetype FindKey(const Section& section, const QString& key);

    QString fFileName;
    QString fDamage;
    QList<Section> fSections;
    // Section names case-folded, to their place in fSections.
    QHash<QString, qsizetype> fIndex;
};
