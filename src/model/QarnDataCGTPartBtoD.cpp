// Parts B to D of the capital gains schedule: losses applied and carried forward, the
// discount and the small business concessions.
#include "model/CGTScheduleLoad.h"
#include "model/QarnSection.h"

namespace QarnDataCGTPartBtoDUnit {

const TValueDesc CGTPartBtoDValues[] = {
    wAmount("TotalCurrentYearCapLoss", 729),
    wAmount("TotalCurrentYearCapLossApp", 730),
    wAmount("TotalPriorYearNetCapLossApp", 731),
    wAmount("TotalCapLossTransferredApp", 732),
    wAmount("TotalCapLossApplied", 733),
    wAmount("NetCapLossCollectables", 734),
    wAmount("OtherNetCapLossForward", 735),
    wAmount("TotalCGTDiscount", 736),
    wAmount("SmallBusinessActive", 737),
    wAmount("SmallBusinessRetirement", 738),
    wAmount("SmallBusinessRollover", 739),
    wAmount("TotalSmallBusinessConcessions", 740),
    wAmount("NetCapitalGain", 741),
};
const TClassDesc CGTPartBtoD = {"TCGTPartBtoD", TShape::Section, CGTPartBtoDValues, CountOf(CGTPartBtoDValues),
                                nullptr, {}, {LoadCGTScheduleAToG}, nullptr};

} // namespace QarnDataCGTPartBtoDUnit

QARN_REGISTER_MODEL_CLASS(QarnDataCGTPartBtoDUnit::CGTPartBtoD);
