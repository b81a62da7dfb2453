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
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
    // Adds the section or key when missing. A line break in a name or value would split
    // the line into others, so such a write is refused (std::invalid_argument).
    void WriteString(const QString& section, const QString& key, const QString& value);
    // Writes the whole file, private to the user; raises EFileAccessError.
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
    QList<Section> fSections;
    // Section names case-folded, to their place in fSections.
    QHash<QString, qsizetype> fIndex;
};
