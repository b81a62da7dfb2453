// The downloaded pre-fill segments that screens show (share disposals, property sales,
// class rulings, ...), read from the text fields that hold them. By default read from
// the segment store the pre-fill folder installs in the core's pre-fill hooks; until
// then every field holds no segment.
#pragma once

#include "core/PrefillResponses.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>
#include <optional>

// One item of a segment: its values by name; a value that was absent is not there.
using TPrefillSegmentItem = QHash<QString, QString>;

// The items from the stored segments; nullopt also for a segment that does not read.
std::optional<QList<TPrefillSegmentItem>> StoredSegmentItems(int field, const QString& part, const QString& item);

struct TPrefillSegments {
    // Whether the field holds a downloaded segment that loads as a pre-fill payload.
    std::function<bool(int field)> SegmentLoads = [](int field) { return PrefillResponseHooks().SegmentLoads(field); };
    // (field, part, item name) -> the items of that part, in message order; nullopt when
    // the field holds no segment, the segment does not parse or lacks the part.
    std::function<std::optional<QList<TPrefillSegmentItem>>(int field, const QString& part, const QString& item)>
        LoadMessageSegment = StoredSegmentItems;
};

// The installed reader.
TPrefillSegments& PrefillSegments();
// The items of the part, or nullopt when no reader is installed or it finds none.
std::optional<QList<TPrefillSegmentItem>> LoadPrefillItems(int field, const QString& part, const QString& item);
