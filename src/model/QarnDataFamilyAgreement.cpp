// The names on the family agreement.
#include "model/QarnSection.h"

namespace QarnDataFamilyAgreementUnit {

// Maps four printed names to their fields and registers them as one section that StandardLoad
// fills, so adding a name takes only a new line in this table.
const TValueDesc FamilyAgreementValues[] = {
    vString("YourName", 397),
    vString("SpouseName", 406),
    vString("FullExemptionName", 2871),
    vString("ExemptionName", 407),
};
const TClassDesc FamilyAgreement = {"TFamilyAgreement", TShape::Section, FamilyAgreementValues,
                                    CountOf(FamilyAgreementValues), nullptr, {}, {StandardLoad}, nullptr};

} // namespace QarnDataFamilyAgreementUnit

QARN_REGISTER_MODEL_CLASS(QarnDataFamilyAgreementUnit::FamilyAgreement);
