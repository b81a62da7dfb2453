// Taxable income or loss with the losses claimed, and the under-18 and part-year
// threshold adjustments.
#include "model/QarnSection.h"

namespace QarnDataLossesAndAdjustmentsUnit {

// Describes two sections as constant tables: each row gives a value its name and, in most rows,
// the field number it is read from, and each class descriptor hands its table to StandardLoad. The
// registrations at the end make both descriptors known to the model.
const TValueDesc LossesValues[] = {
    vDouble("TaxableIncomeOrLoss", 96, soMarkerAsZero),
    vLossSign("TaxableIncomeOrLossLoss", "TaxableIncomeOrLoss"),
    vDouble("PrimaryProductionLossesEarlierYears", 2040, soMarkerAsZero),
    vDouble("NonPrimaryProductionLossesEarlierYears", 2041, soMarkerAsZero),
    vDouble("PrimaryProductionLossesThisYear", 208, soMarkerAsZero),
    vDouble("NonPrimaryProductionLossesThisYear", 209, soMarkerAsZero),
};
// The loss row of LossesValues refers to TaxableIncomeOrLoss by name instead of by field number,
// so a rename has to change both strings.
const TClassDesc Losses = {
    "TLosses", TShape::Section, LossesValues, CountOf(LossesValues), nullptr, {}, {StandardLoad}, nullptr};

const TValueDesc AdjustmentsValues[] = {
    vDouble("Under18", 121, soMarkerAsZero),
    vString("Under18Type", 122),
    vInteger("MonthsEligibleThreshold", 123),
    vString("DatePartYearTaxFreeThreshold", 124),
};
const TClassDesc Adjustments = {"TAdjustments", TShape::Section, AdjustmentsValues, CountOf(AdjustmentsValues), nullptr,
    {}, {StandardLoad}, nullptr};

} // namespace QarnDataLossesAndAdjustmentsUnit

QARN_REGISTER_MODEL_CLASS(QarnDataLossesAndAdjustmentsUnit::Losses);
QARN_REGISTER_MODEL_CLASS(QarnDataLossesAndAdjustmentsUnit::Adjustments);
