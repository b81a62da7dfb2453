// The non-assessable payments worksheet of the asset whose worksheet record is open.
#include "model/CGTSectionRules.h"
#include "model/QarnSection.h"

#include "core/FieldCatalogue.h"


namespace QarnDataCGTNonAssessableWorksheetUnit {

// Loads one asset's heading values from single fields and its payments from the flat list of field
// 1199. The two tables are separate: this one belongs to the collection, the next to each payment.
// The asset type is the one heading that a shared function works out. The gain fields are not in
// counting order but pair up, this year before prior year, as 1157 and 1158, 1155 and 1156, 1159
// and 1160.
const TValueDesc CGTNonAssWorksheetValues[] = {
    cDate("Date", 396),
    cDisplayText("DescriptionOfAsset", WorksheetTitleField),
    vComputed(TValueKind::String, "TypeOfAsset", CGTTypeOfAsset),
    cDate("CostBaseEffectiveDate", 1151),
    cMoney("NonIndexedCost", 1152),
    cMoney("IndexedCostBase", 1153),
    cMoney("ReducedCostBase", 1154),
    cMoney("GainForThisYear1", 1157),
    cMoney("GainForThisYear2", 1155),
    cMoney("GainForThisYear3", 1159),
    cMoney("GainForPriorYear1", 1158),
    cMoney("GainForPriorYear2", 1156),
    cMoney("GainForPriorYear3", 1160),
};

// Columns 2 to 4, 6, 7 and 23 are not taken over. Amounts are String values with a Money format,
// so they hold text for display and not numbers to calculate with; the index factor has its own
// format, Three.
const TValueDesc CGTNonAssWorksheetItemValues[] = {
    cCell(TValueKind::DateTime, "DateIncurred", 1),
    cCell(TValueKind::String, "Description", 5),
    cCell(TValueKind::String, "Amount", 8, CGTCell::Money),
    cCell(TValueKind::String, "ExclAmt", 9, CGTCell::Money),
    cCell(TValueKind::String, "CostBase", 10, CGTCell::Money),
    cCell(TValueKind::String, "CostCPI", 11, CGTCell::Money),
    cCell(TValueKind::String, "EventCPI", 12, CGTCell::Money),
    cCell(TValueKind::String, "IndexFactor", 13, CGTCell::Three),
    cCell(TValueKind::String, "CostBase2", 14, CGTCell::Money),
    cCell(TValueKind::String, "ExclAmt2", 15, CGTCell::Money),
    cCell(TValueKind::String, "ReducedCostBase", 16, CGTCell::Money),
    cCell(TValueKind::String, "CapReceiptAmnt", 17, CGTCell::Money),
    cCell(TValueKind::String, "CostBaseAdj", 18, CGTCell::Money),
    cCell(TValueKind::String, "RedCostBaseAdj", 19, CGTCell::Money),
    cCell(TValueKind::String, "EventCostBase", 20, CGTCell::Money),
    cCell(TValueKind::String, "EventIndCostBase", 21, CGTCell::Money),
    cCell(TValueKind::String, "EventRedCostBase", 22, CGTCell::Money),
};
const TClassDesc CGTNonAssWorksheet = {"TCGTNonAssWorksheet", TShape::Item, CGTNonAssWorksheetItemValues,
                                       CountOf(CGTNonAssWorksheetItemValues), nullptr, {}, {}, nullptr};

constexpr int PaymentsList = 1199;
constexpr int PaymentsLines = 23;

void Load(TQarnSection& self, const TZltTagMap*, bool)
{
    LoadCGTModuleCollection(self, PaymentsList, PaymentsLines, TCGTRowCount::Rounded);
}

const TClassDesc CGTNonAssWorksheetCollection = {"TCGTNonAssWorksheetCollection", TShape::Collection,
                                                 CGTNonAssWorksheetValues, CountOf(CGTNonAssWorksheetValues),
                                                 "TCGTNonAssWorksheet", {}, {Load}, nullptr};

} // namespace QarnDataCGTNonAssessableWorksheetUnit

QARN_REGISTER_MODEL_CLASS(QarnDataCGTNonAssessableWorksheetUnit::CGTNonAssWorksheet);
QARN_REGISTER_MODEL_CLASS(QarnDataCGTNonAssessableWorksheetUnit::CGTNonAssWorksheetCollection);
