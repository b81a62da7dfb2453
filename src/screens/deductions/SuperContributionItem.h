// Item D12's fields, cleared together when either of its questions is answered No.
#pragma once

#include "core/FieldCatalogue.h"

namespace SuperContributionItem {

inline constexpr int Fields[] = {212, 213, 214, SuperContributionsGrid::Field, 575, 1437, 1467};
inline constexpr int NextItemPage = 4901;
inline constexpr const char* QuestionClass = "TQ28_01";

} // namespace SuperContributionItem
