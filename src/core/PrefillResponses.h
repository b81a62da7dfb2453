// What headless code reads of the pre-fill responses stored with the return. The
// pre-fill library installs the readers at start-up; until then there is no response.
#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>
#include <optional>

// One element of a stored list: its values by name. A value inside a nested element is
// named by its path ("FundDetails/FundCode"); a nested element that is there is also
// named alone, with an empty text; an absent value is not there.
using TPrefillSegmentValues = QHash<QString, QString>;

struct TPrefillResponseHooks {
    // The family name in the client details of the stored pre-fill response (list field
    // 2338); empty when there is no response or any link of the path is missing.
    std::function<QString()> StoredClientFamilyName = [] { return QString(); };
    // Whether the field holds a stored segment that reads as a pre-fill payload.
    std::function<bool(int field)> SegmentLoads = [](int) { return false; };
    // The elements of the list at the path in the segment stored in the field, in
    // message order. The path names elements from the payload, "/" between them;
    // "Name[i]" is element i (from 0) of a list; a path that ends on a record gives that
    // record alone. nullopt when the field holds no segment; a path the segment lacks
    // gives an empty list.
    std::function<std::optional<QList<TPrefillSegmentValues>>(int field, const QString& path)> LoadSegmentList =
        [](int, const QString&) { return std::optional<QList<TPrefillSegmentValues>>(); };
    // Each element the stored segment holds (a part), with the texts of that part's own
    // items by name; nullopt when the field holds no segment.
    std::function<std::optional<QHash<QString, TPrefillSegmentValues>>(int field)> LoadSegmentParts =
        [](int) { return std::optional<QHash<QString, TPrefillSegmentValues>>(); };
};

// The installed hooks; assign a slot to install it, assign TPrefillResponseHooks() to reset them.
TPrefillResponseHooks& PrefillResponseHooks();
