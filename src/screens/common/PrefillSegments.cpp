#include "screens/common/PrefillSegments.h"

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
