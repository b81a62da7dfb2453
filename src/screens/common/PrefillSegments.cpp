/*
 * Fetches the items of a downloaded segment through a reader that can be replaced, by default one
 * that asks the core's pre-fill hooks.
 */
#include "screens/common/PrefillSegments.h"

std::optional<QList<TPrefillSegmentItem>> StoredSegmentItems(int field, const QString& part, const QString& item)
{
    try {
        return PrefillResponseHooks().LoadSegmentList(field, part + QLatin1Char('/') + item);
    } catch (const std::exception&) {
        // A read that throws gives the same result as a missing segment.
        return std::nullopt;
    }
}

TPrefillSegments& PrefillSegments()
{
    static TPrefillSegments segments;
    return segments;
}

std::optional<QList<TPrefillSegmentItem>> LoadPrefillItems(int field, const QString& part, const QString& item)
{
    const auto& reader = PrefillSegments().LoadMessageSegment;
    if (!reader)
        return std::nullopt;
    return reader(field, part, item);
}
