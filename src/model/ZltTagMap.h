// Which ZLT tag each return field travels under, as the section loads look it up. Built
// once per snapshot from the tag specification; grid columns and worksheet fields never
// enter it.
#pragma once

#include "core/ZltSpec.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <vector>

class TZltTagMap {
public:
    // The tag of the field; "XXX" when the map has none.
    QString Tag(int fieldNumber) const;
    bool Contains(int fieldNumber) const { return FIndex.contains(fieldNumber); }
    int Count() const { return int(FIndex.size()); }

    // Replaces the field's tag in place or adds it at the end; an empty tag removes it.
    void Set(int fieldNumber, const QString& tag);
    void Clear();
    // "field=tag" lines in the order the entries were made.
    QStringList Lines() const;

private:
    struct Entry {
        int Field;
        QString Tag;
        bool Removed;
    };
    std::vector<Entry> FEntries;
    QHash<int, int> FIndex;
};

// The walk over the specification's rows: a grid header and its columns ("M") are
// passed over, a worksheet header and its fields up to (not including) its end row;
// every other row sets or removes its field's entry, the last row winning.
void FillZltTagMap(TZltTagMap& map, const TExpList& rows);
// From the embedded "ZLTTags"; errors reading it propagate.
void CreateZltTagMap(TZltTagMap& map);
