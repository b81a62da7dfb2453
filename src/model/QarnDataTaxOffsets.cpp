// The tax offsets of the main return. PensionerTaxOffset is never loaded: the printed
// return does not use it, and which field it should carry is not settled.
#include "model/QarnSection.h"

namespace QarnDataTaxOffsetsUnit {

const TValueDesc TaxOffsetsValues[] = {
    vDouble("TotalSupplementTaxOffsets", 111, soMarkerAsZero),
    vDouble("TotalTaxOffsets", 112, soMarkerAsZero),
    vDouble("SpouseChildHousekeeperTaxOffset", 99, soMarkerAsZero),
    vFixed("OtherDependentSpouse", ""),
    vString("SeniorAustraliansTaxOffset", 103),
    vString("SeniorAustraliansVeteranCode", 1311),
    vNotLoaded(TValueKind::String, "PensionerTaxOffset"),
    vString("PensionerVeteranCode", 2319),
    vDouble("SuperannuationAnnuityAndPension", 109, soMarkerAsZero),
    vDouble("PrivateHealthInsurance", 106, soMarkerAsZero),
    vBoolean("ChildCareTaxRebate", 2236),
};
const TClassDesc TaxOffsets = {
    "TTaxOffsets", TShape::Section, TaxOffsetsValues, CountOf(TaxOffsetsValues), nullptr, {}, {StandardLoad}, nullptr};

} // namespace QarnDataTaxOffsetsUnit

QARN_REGISTER_MODEL_CLASS(QarnDataTaxOffsetsUnit::TaxOffsets);
