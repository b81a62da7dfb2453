// The non-lodgment advice.
#include "model/QarnSection.h"

namespace QarnDataNonLodgmentUnit {

// Maps two yes/no values and three separate lines of reason text to fields 700 to 704, and leaves
// the reading to StandardLoad.
const TValueDesc NonLodgmentValues[] = {
    vBoolean("NonOfTheReasonsApply", 700),
    vBoolean("AnyFutureYears", 701),
    vString("ReasonLine1", 702),
    vString("ReasonLine2", 703),
    vString("ReasonLine3", 704),
};
const TClassDesc NonLodgment = {"TNonLodgment", TShape::Section, NonLodgmentValues, CountOf(NonLodgmentValues),
                                nullptr, {}, {StandardLoad}, nullptr};

} // namespace QarnDataNonLodgmentUnit

QARN_REGISTER_MODEL_CLASS(QarnDataNonLodgmentUnit::NonLodgment);
