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
    bool Contains(int fieldNumber) const { return Find(fieldNumber) >= 0; }
    int Count() const { return FCount; }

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
    // The entry of a field; -1 when none.
    int Find(int fieldNumber) const;
    void SetIndex(int fieldNumber, int entry);

    std::vector<Entry> FEntries;
    // Entry + 1 by field number (0: none), looked up for every value of a snapshot;
    // numbers outside the table's range in the hash.
    std::vector<int> FIndex;
    QHash<int, int> FOtherIndex;
    int FCount = 0;
};

// The walk over the specification's rows: a grid header and its columns ("M") are
// passed over, a worksheet header and its fields up to (not including) its end row;
// every other row sets or removes its field's entry, the last row winning.
void FillZltTagMap(TZltTagMap& map, const TExpList& rows);
// From the embedded "ZLTTags"; errors reading it propagate.
void CreateZltTagMap(TZltTagMap& map);
