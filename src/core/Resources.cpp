#include "core/Resources.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QResource>
#include <QtCore/QStringDecoder>

namespace ResourcesUnit {

const QString Root = QStringLiteral(":/qarn");

// A node of the resource tree, with the listing Qt keeps to its own directory walk.
class TResourceNode : public QResource {
public:
    using QResource::QResource;
    using QResource::children;
    using QResource::isDir;
};

// Splits at CR LF, LF or CR, as a string list loads text.
QStringList SplitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines.append(text.mid(start, i - start));
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
        ++i;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

} // namespace ResourcesUnit

QStringList SplitTextLines(const QString& text)
{
    return ResourcesUnit::SplitLines(text);
}

QString FindResourcePath(const QString& name)
{
    if (name.isEmpty())
        return QString();
    const QString exact = ResourcesUnit::Root + QLatin1Char('/') + name;
    if (QFile::exists(exact))
        return exact;
    // The resource tree is fixed at link time and small. Its names are read as stored,
    // without a file entry made for each (a miss would otherwise cost a full directory
    // walk); only names equal but for letter case need the sorted listing to pick the first.
    QString found;
    const ResourcesUnit::TResourceNode root(ResourcesUnit::Root);
    for (const QString& entry : root.children()) {
        if (entry.compare(name, Qt::CaseInsensitive) != 0 || entry.startsWith(QLatin1Char('.'))
            || ResourcesUnit::TResourceNode(ResourcesUnit::Root + QLatin1Char('/') + entry).isDir())
            continue;
        if (!found.isNull()) {
            const QStringList entries = QDir(ResourcesUnit::Root).entryList(QDir::Files);
            for (const QString& sorted : entries) {
                if (sorted.compare(name, Qt::CaseInsensitive) == 0)
                    return ResourcesUnit::Root + QLatin1Char('/') + sorted;
            }
        }
        found = entry;
    }
    return found.isNull() ? QString() : ResourcesUnit::Root + QLatin1Char('/') + found;
}

bool ResourceExists(const QString& name)
{
    return !FindResourcePath(name).isEmpty();
}

QByteArray ReadResourceBytes(const QString& name)
{
    const QString path = FindResourcePath(name);
    if (path.isEmpty())
        throw EResNotFound(name);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EResNotFound(name);
    return file.readAll();
}

QString ReadResourceText(const QString& name)
{
    const QByteArray bytes = ReadResourceBytes(name);
    QStringConverter::Encoding encoding = QStringConverter::Utf8;
    if (name != QLatin1String("Screens")) {
        if (const auto bom = QStringConverter::encodingForData(bytes))
            encoding = *bom;
    }
    QStringDecoder decoder(encoding); // drops a byte-order mark of its own encoding
    return decoder.decode(bytes);
}

QStringList ReadResourceLines(const QString& name)
{
    return ResourcesUnit::SplitLines(ReadResourceText(name));
}
