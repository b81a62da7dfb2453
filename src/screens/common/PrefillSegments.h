// The downloaded pre-fill segments that screens show (share disposals, property sales,
// class rulings, ...), read from the text fields that hold them. The pre-fill folder
// installs the reader; until then, and in tests that install nothing, every field
// holds no segment.
#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>
#include <optional>

// One item of a segment: its values by name; a value that was absent is not there.
using TPrefillSegmentItem = QHash<QString, QString>;

struct TPrefillSegments {
    // Whether the field holds a downloaded segment that loads as a pre-fill payload.
    std::function<bool(int field)> SegmentLoads = [](int) { return false; };
    // (field, part, item name) -> the items of that part, in message order; nullopt when
    // the field holds no segment, the segment does not parse or lacks the part.
    std::function<std::optional<QList<TPrefillSegmentItem>>(int field, const QString& part, const QString& item)>
        LoadMessageSegment;
};

// The installed reader (slots empty until one is installed).
TPrefillSegments& PrefillSegments();
// The items of the part, or nullopt when no reader is installed or it finds none.
std::optional<QList<TPrefillSegmentItem>> LoadPrefillItems(int field, const QString& part, const QString& item);
