// The application-of-choices table of the capital gains module: one item per asset or
// event of list field 803.
#include "model/CGTSectionRules.h"
#include "model/QarnSection.h"

namespace QarnDataCGTChoiceTableSummaryUnit {

// Turns the flat list of field 803 into items, each taking a fixed run of lines and picking its
// values by position. The positions have gaps, since only part of each run is used, and Date has
// no position at all. The collection carries no values of its own, so loading consists of emptying
// it and adding the rows.
const TValueDesc CGTChoiceTableValues[] = {
    vNotLoaded(TValueKind::DateTime, "Date"),
    cCell(TValueKind::String, "Description", 2),
    cCell(TValueKind::String, "AssetType", 3),
    cCell(TValueKind::Double, "IndexedGain", 6),
    cCell(TValueKind::Double, "DiscountGained", 7),
    cCell(TValueKind::String, "MethodChoice", 9),
    cCell(TValueKind::Double, "OtherGain", 10),
    cCell(TValueKind::Double, "Loss", 11),
    cCell(TValueKind::String, "Defer", 14),
    cCell(TValueKind::Double, "CollectableLossApplied", 15),
    cCell(TValueKind::Double, "OtherLossApplied", 17),
    cCell(TValueKind::Double, "NetGain", 19),
};
const TClassDesc CGTChoiceTable = {"TCGTChoiceTable", TShape::Item, CGTChoiceTableValues,
                                   CountOf(CGTChoiceTableValues), nullptr, {}, {}, nullptr};

constexpr int ChoicesList = 803;
constexpr int ChoicesLines = 25;

void Load(TQarnSection& self, const TZltTagMap*, bool)
{
    TQarnCollection& collection = *self.AsCollection();
    // Without this, loading a second time would put the new rows behind the old ones.
    collection.Clear();
    AddCGTRows(collection, ChoicesList, ChoicesLines, TCGTRowCount::Rounded, TCGTRowErrors::ClearAndLog);
}

const TClassDesc CGTChoiceTableCollection = {"TCGTChoiceTableCollection", TShape::Collection, nullptr, 0,
                                             "TCGTChoiceTable", {}, {Load}, nullptr};

} // namespace QarnDataCGTChoiceTableSummaryUnit

QARN_REGISTER_MODEL_CLASS(QarnDataCGTChoiceTableSummaryUnit::CGTChoiceTable);
QARN_REGISTER_MODEL_CLASS(QarnDataCGTChoiceTableSummaryUnit::CGTChoiceTableCollection);
