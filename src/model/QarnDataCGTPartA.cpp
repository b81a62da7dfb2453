// Part A of the capital gains schedule: the taxpayer and the current year gains and losses
// by kind of asset.
#include "model/CGTScheduleLoad.h"
#include "model/QarnSection.h"

namespace QarnDataCGTPartAUnit {

// Maps the taxpayer's details and the current year amounts to schedule fields, with no code of its
// own beyond the table. Gains take fields 711 to 720, the last being their total, and losses 721
// to 728. The trust amount, 717, has no loss beside it, so gain and loss numbers do not differ by
// a constant.
const TValueDesc CGTPartAValues[] = {
    vString("TFN", 1),
    vString("TaxpayerName", 397),
    vString("ABN", 382),
    wAmount("SharesInASXGain", 711),
    wAmount("OtherSharesGain", 712),
    wAmount("UnitTrustsInASXGain", 713),
    wAmount("OtherUnitsGain", 714),
    wAmount("RealEstateAusGain", 715),
    wAmount("OtherRealEstateGain", 716),
    wAmount("AmountCapGainsTrust", 717),
    wAmount("CollectablesGain", 718),
    wAmount("OtherCGTAssetsEventsGain", 719),
    wAmount("TotalCurrentYearCapGains", 720),
    wAmount("SharesInASXLoss", 721),
    wAmount("OtherSharesLoss", 722),
    wAmount("UnitTrustsInASXLoss", 723),
    wAmount("OtherUnitsLoss", 724),
    wAmount("RealEstateAusLoss", 725),
    wAmount("OtherRealEstateLoss", 726),
    wAmount("CollectablesLoss", 727),
    wAmount("OtherCGTAssetsEventsLoss", 728),
};
// A single section without items. Its loader is shared with parts B to D and E to G, so a change
// there affects all three.
const TClassDesc CGTPartA = {"TCGTPartA", TShape::Section, CGTPartAValues, CountOf(CGTPartAValues), nullptr,
                             {}, {LoadCGTScheduleAToG}, nullptr};

} // namespace QarnDataCGTPartAUnit

QARN_REGISTER_MODEL_CLASS(QarnDataCGTPartAUnit::CGTPartA);
