#include "model/ZltTagMap.h"

namespace ZltTagMapUnit {

// Field numbers of the tag list are small; the table covers them.
constexpr int TableLimit = 1 << 16;

} // namespace ZltTagMapUnit

int TZltTagMap::Find(int fieldNumber) const
{
    if (fieldNumber >= 0 && fieldNumber < ZltTagMapUnit::TableLimit)
        return size_t(fieldNumber) < FIndex.size() ? FIndex[size_t(fieldNumber)] - 1 : -1;
    return FOtherIndex.value(fieldNumber, -1);
}

void TZltTagMap::SetIndex(int fieldNumber, int entry)
{
    const bool had = Find(fieldNumber) >= 0;
    FCount += (entry >= 0) - had;
    if (fieldNumber >= 0 && fieldNumber < ZltTagMapUnit::TableLimit) {
        if (FIndex.size() <= size_t(fieldNumber))
            FIndex.resize(size_t(fieldNumber) + 1, 0);
        FIndex[size_t(fieldNumber)] = entry + 1;
    } else if (entry >= 0) {
        FOtherIndex.insert(fieldNumber, entry);
    } else {
        FOtherIndex.remove(fieldNumber);
    }
}

QString TZltTagMap::Tag(int fieldNumber) const
{
    const int found = Find(fieldNumber);
    if (found < 0)
        return QStringLiteral("XXX");
    return FEntries[size_t(found)].Tag;
}

void TZltTagMap::Set(int fieldNumber, const QString& tag)
{
    const int found = Find(fieldNumber);
    if (tag.isEmpty()) {
        if (found >= 0) {
            FEntries[size_t(found)].Removed = true;
            SetIndex(fieldNumber, -1);
        }
        return;
    }
    if (found >= 0) {
        FEntries[size_t(found)].Tag = tag;
        return;
    }
    SetIndex(fieldNumber, int(FEntries.size()));
    FEntries.push_back({fieldNumber, tag, false});
}

void TZltTagMap::Clear()
{
    FEntries.clear();
    FIndex.clear();
    FOtherIndex.clear();
    FCount = 0;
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
    // The embedded tag list is fixed when the program is linked, and every snapshot
    // (one per save) needs the map: it is read once. A read that throws is tried again
    // at the next call.
    static const TZltTagMap read = [] {
        TZltTagMap built;
        TExpList rows = GetZltSpec(QStringLiteral("ZLTTags"));
        FillZltTagMap(built, rows);
        FreeExpList(rows);
        return built;
    }();
    map = read;
}
