#include "model/ZltTagMap.h"

QString TZltTagMap::Tag(int fieldNumber) const
{
    const auto found = FIndex.constFind(fieldNumber);
    if (found == FIndex.constEnd())
        return QStringLiteral("XXX");
    return FEntries[size_t(*found)].Tag;
}

void TZltTagMap::Set(int fieldNumber, const QString& tag)
{
    const auto found = FIndex.constFind(fieldNumber);
    if (tag.isEmpty()) {
        if (found != FIndex.constEnd()) {
            FEntries[size_t(*found)].Removed = true;
            FIndex.remove(fieldNumber);
        }
        return;
    }
    if (found != FIndex.constEnd()) {
        FEntries[size_t(*found)].Tag = tag;
        return;
    }
    FIndex.insert(fieldNumber, int(FEntries.size()));
    FEntries.push_back({fieldNumber, tag, false});
}

void TZltTagMap::Clear()
{
    FEntries.clear();
    FIndex.clear();
}

QStringList TZltTagMap::Lines() const
{
    QStringList lines;
    for (const Entry& entry : FEntries)
        if (!entry.Removed)
            lines << QString::number(entry.Field) + QLatin1Char('=') + entry.Tag;
    return lines;
}

void FillZltTagMap(TZltTagMap& map, const TExpList& rows)
{
    const size_t count = rows.size();
    size_t i = 0;
    while (i < count) {
        const TExpRecord& row = *rows[i];
        if (row.DataType == QLatin1Char('G')) {
            ++i;
            while (i < count && rows[i]->Mandatory == QLatin1Char('M'))
                ++i;
            continue;
        }
        if (row.DataType == QLatin1Char('W')) {
            ++i;
            while (i < count && rows[i]->Mandatory != QLatin1Char('E'))
                ++i;
            continue; // the end row is handled as any other
        }
        map.Set(row.FieldNumber, row.TagStr);
        ++i;
    }
}

void CreateZltTagMap(TZltTagMap& map)
{
    // The embedded specification is fixed when the program is linked, and every snapshot
    // (one per save) needs the map: it is read once. A failed read is tried again.
    static const TZltTagMap read = [] {
        TZltTagMap built;
        TExpList rows = GetZltSpec(QStringLiteral("ZLTTags"));
        FillZltTagMap(built, rows);
        FreeExpList(rows);
        return built;
    }();
    map = read;
}
