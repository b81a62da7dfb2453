// The co-contribution income adjustments as the user entered them.
#include "model/QarnSection.h"
#include "model/SuperCoContributionRules.h"

#include "core/FieldStore.h"

namespace QarnDataSuperCoContributionIncomeAdjustmentsUnit {

// Both of a group of values from their fields' texts, or all cleared when every field
// is empty.
void SetGroup(TQarnSection& self, std::initializer_list<std::pair<const char*, int>> values, bool blankZero)
{
    bool anyText = false;
    for (const auto& [name, field] : values)
        anyText = anyText || !GetFieldStr(field).isEmpty();
    for (const auto& [name, field] : values) {
        TQarnStringField& value = self.StringValue(name);
        if (!anyText)
            value.Clear();
        else
            value.SetValue(blankZero ? BlankZero(GetFieldStr(field)) : GetFieldStr(field));
    }
}

void LoadAdjustments(TQarnSection& self, const TZltTagMap*, bool)
{
    SetGroup(self, {{"Section1NotEligible", 2817}, {"Section1Eligible", 2824}}, false);
    SetGroup(self, {{"Section2Total", 2818}, {"Section2Eligible", 2822}, {"Section2BusDed", 2823}}, true);
}

const TValueDesc AdjustmentsValues[] = {
    vComputed(TValueKind::String, "Section1NotEligible"),
    vComputed(TValueKind::String, "Section1Eligible"),
    vComputed(TValueKind::String, "Section2Total"),
    vComputed(TValueKind::String, "Section2Eligible"),
    vComputed(TValueKind::String, "Section2BusDed"),
};
const TClassDesc Adjustments = {"TSuperCoContributionIncomeAdjustments", TShape::Section, AdjustmentsValues,
    CountOf(AdjustmentsValues), nullptr, {}, {LoadAdjustments}, nullptr};

} // namespace QarnDataSuperCoContributionIncomeAdjustmentsUnit

QARN_REGISTER_MODEL_CLASS(QarnDataSuperCoContributionIncomeAdjustmentsUnit::Adjustments);
