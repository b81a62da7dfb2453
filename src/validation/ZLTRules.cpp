// The rules of the agency's list that the rule set implements, looked up by name.
#include "validation/ZLTEdit.h"

namespace ZLTRulesUnit {

// The closed table of the rule set's methods; a rule not listed here counts as passing.
constexpr std::span<const TZLTMethod> RuleMethods{};

} // namespace ZLTRulesUnit

std::span<const TZLTMethod> TZLTEdit::Methods() const
{
    return ZLTRulesUnit::RuleMethods;
}
