// Distributions from partnerships and trusts, with their shares of credits.
#include "model/QarnSection.h"

namespace QarnDataPartnershipsTrustsUnit {

// Each loss sign row names an amount row of this same table: DistributionPartnershipsLoss points
// at DistributionPartnerships. The link is plain text that the compiler can't check, so renaming
// an amount means changing its loss sign row as well. The numbers are field numbers and don't run
// in sequence (147 is followed by 2878, then 148), so take the number for a new row from the field
// itself, not from its neighbours.
const TValueDesc PartnershipsTrustsValues[] = {
    vDouble("DistributionPartnerships", 146, soMarkerAsZero),
    vLossSign("DistributionPartnershipsLoss", "DistributionPartnerships"),
    vDouble("DistributionTrusts", 147, soMarkerAsZero),
    vLossSign("DistributionTrustsLoss", "DistributionTrusts"),
    vDouble("FrankedDistributionTrusts", 2878, soMarkerAsZero),
    vDouble("LandcareOperations", 148, soMarkerAsZero),
    vDouble("OtherDeductions", 149, soMarkerAsZero),
    vString("OtherDeductionsType", 1227),
    vDouble("NetPrimaryProductionDistribution", 150, soMarkerAsZero),
    vLossSign("NetPrimaryProductionDistributionLoss", "NetPrimaryProductionDistribution"),
    vDouble("PartnershipsLessForeign", 151, soMarkerAsZero),
    vLossSign("PartnershipsLessForeignLoss", "PartnershipsLessForeign"),
    vDouble("TrustsLessForeign", 152, soMarkerAsZero),
    vLossSign("TrustsLessForeignLoss", "TrustsLessForeign"),
    vDouble("LandcareOperationsExpenses", 153, soMarkerAsZero),
    vDouble("OtherDeductionsOU", 154, soMarkerAsZero),
    vString("OtherDeductionsOUType", 1229),
    vDouble("NetNonPrimaryProductionDistribution", 155, soMarkerAsZero),
    vLossSign("NetNonPrimaryProductionDistributionLoss", "NetNonPrimaryProductionDistribution"),
    vDouble("ABNNotQuoted", 156, soMarkerAsZero),
    vDouble("FrankedDividends", 158, soMarkerAsZero),
    vDouble("TFNAmountsWithheld", 159, soMarkerAsZero),
    vDouble("TFNAmountsWheldCloselyHeldTrusts", 2845, soMarkerAsZero),
    vDouble("PaidByTrustee", 160, soMarkerAsZero),
    vDouble("ForeignResidentWithholding", 1583, soMarkerAsZero),
    vDouble("NationalRentalAffordabilitySchemeTaxOffset", 2586, soMarkerAsZero),
};
// CountOf takes the length from the table, so a new row needs no change here. The section has no
// item class and an empty item source, since it holds single values and not a list.
const TClassDesc PartnershipsTrusts = {"TPartnershipsTrusts", TShape::Section, PartnershipsTrustsValues,
    CountOf(PartnershipsTrustsValues), nullptr, {}, {StandardLoad}, nullptr};

} // namespace QarnDataPartnershipsTrustsUnit

QARN_REGISTER_MODEL_CLASS(QarnDataPartnershipsTrustsUnit::PartnershipsTrusts);
