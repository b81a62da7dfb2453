// Parts H to J of the full capital gains schedule.
#include "model/CGTScheduleLoad.h"
#include "model/QarnSection.h"

namespace QarnDataCGTPartHtoJUnit {

// Maps fields 1125 to 1135 without a gap to the values of one section, leaving the reading to the
// loader it shares with parts K to O. The last field is a code and is read as text, the others as
// amounts.
const TValueDesc CGTPartHtoJValues[] = {
    wAmount("TotalCGTIndex", 1125),
    wAmount("TotalCGTDisc", 1126),
    wAmount("TotalCGTOther", 1127),
    wAmount("DeductionIndex", 1128),
    wAmount("DeductionDisc", 1129),
    wAmount("DeductionOther", 1130),
    wAmount("NetCapitalGain", 1131),
    wAmount("UNCLCollectables", 1132),
    wAmount("UNCLCGTAssetsEvents", 1133),
    wAmount("ExemptCapitalGain", 1134),
    wString("CGTAssetEventCode", 1135),
};
const TClassDesc CGTPartHtoJ = {"TCGTPartHtoJ", TShape::Section, CGTPartHtoJValues, CountOf(CGTPartHtoJValues),
                                nullptr, {}, {LoadCGTScheduleHToO}, nullptr};

} // namespace QarnDataCGTPartHtoJUnit

QARN_REGISTER_MODEL_CLASS(QarnDataCGTPartHtoJUnit::CGTPartHtoJ);
