// Personal services income, net income or loss from business with its tax withheld, and
// the deferred non-commercial business losses.
#include "model/QarnSection.h"

namespace QarnDataPSI_NetIncomeLoss_DeferredBusinessLossesUnit {

// Describes three independent sections that share one pattern: a table of named amounts with their
// field numbers, a descriptor that loads it with StandardLoad, and a registration at the end. Loss
// rows have no field number; they name the amount in the same table that they belong to.
const TValueDesc PSIValues[] = {
    vDouble("VoluntaryAgreement", 388, soMarkerAsZero),
    vDouble("ABNnotQuoted", 389, soMarkerAsZero),
    vDouble("LabourHire", 390, soMarkerAsZero),
    vDouble("NetPSI", 387, soMarkerAsZero),
    vLossSign("NetPSILoss", "NetPSI"),
};
const TClassDesc PSI = {"TPSI", TShape::Section, PSIValues, CountOf(PSIValues), nullptr, {}, {StandardLoad}, nullptr};

// Names are unique only within a class: VoluntaryAgreement is field 166 here but 388 in TPSI. The
// rows do not follow the order of the field numbers, so check each number by its name.
const TValueDesc NetIncomeLossBusinessValues[] = {
    vDouble("PrimaryProduction", 163, soMarkerAsZero),
    vLossSign("PrimaryProductionLoss", "PrimaryProduction"),
    vDouble("NonPrimaryProduction", 164, soMarkerAsZero),
    vLossSign("NonPrimaryProductionLoss", "NonPrimaryProduction"),
    vDouble("VoluntaryAgreement", 166, soMarkerAsZero),
    vDouble("ABNnotQuoted", 165, soMarkerAsZero),
    vDouble("ForeignResidentWithholding", 2043, soMarkerAsZero),
    vDouble("LabourHire", 168, soMarkerAsZero),
};
const TClassDesc NetIncomeLossBusiness = {"TNetIncomeLossBusiness", TShape::Section, NetIncomeLossBusinessValues,
    CountOf(NetIncomeLossBusinessValues), nullptr, {}, {StandardLoad}, nullptr};

// PrimaryProduction and NonPrimaryProduction are fields of their own here, 2216 and 2217, not the
// 163 and 164 of the business income section, and they have no loss rows.
const TValueDesc DeferredNonCommercialBusinessLossesValues[] = {
    vDouble("PartnershipActivities", 383, soMarkerAsZero),
    vDouble("SoleTraderActivities", 391, soMarkerAsZero),
    vDouble("PrimaryProduction", 2216, soMarkerAsZero),
    vDouble("NonPrimaryProduction", 2217, soMarkerAsZero),
};
const TClassDesc DeferredNonCommercialBusinessLosses = {"TDeferredNonCommercialBusinessLosses", TShape::Section,
    DeferredNonCommercialBusinessLossesValues, CountOf(DeferredNonCommercialBusinessLossesValues), nullptr, {},
    {StandardLoad}, nullptr};

} // namespace QarnDataPSI_NetIncomeLoss_DeferredBusinessLossesUnit

QARN_REGISTER_MODEL_CLASS(QarnDataPSI_NetIncomeLoss_DeferredBusinessLossesUnit::PSI);
QARN_REGISTER_MODEL_CLASS(QarnDataPSI_NetIncomeLoss_DeferredBusinessLossesUnit::NetIncomeLossBusiness);
QARN_REGISTER_MODEL_CLASS(QarnDataPSI_NetIncomeLoss_DeferredBusinessLossesUnit::DeferredNonCommercialBusinessLosses);
