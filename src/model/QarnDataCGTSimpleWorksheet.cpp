// The simple CGT worksheet of the share parcel or asset whose worksheet record is open.
#include "model/CGTSectionRules.h"
#include "model/QarnSection.h"
#include "model/SectionLoad.h"

#include "core/FieldStore.h"

namespace QarnDataCGTSimpleWorksheetUnit {

const TValueDesc CGTSimpleWorksheetValues[] = {
    cDisplayText("TaxPayerName", 397),
    cDate("Date", 396),
    cDisplayText("DescriptionOfAsset", 710),
    vComputed(TValueKind::String, "TypeOfAsset", CGTTypeOfAsset),
    cMoney("CostBaseIndexed", 1113),
    cMoney("CostBasedReduced", 1114),
    cDate("DateOFCGTEvent", 739),
    cMoney("CPIForQuarter", 1122),
    cMoney("CapitalProceeds", 1123),
    cMoney("CapitalProceedsIG", 1130),
    cMoney("CapitalProceedsDG", 1133),
    cMoney("CapitalProceedsOG", 1136),
    cMoney("LessCostBaseIG", 1131),
    cMoney("LessCostBaseDG", 1134),
    cMoney("LessCostBaseOG", 1137),
    cMoney("CapitalGainIG", 1132),
    cMoney("CapitalGainDG", 1135),
    cMoney("CapitalGainOG", 1138),
    cMoney("ReducedCostBaseL", 1139),
    cMoney("LessCapitalProceedsL", 1140),
    cMoney("CapitalLossL", 1141),
};

const TValueDesc CGTSimpleWorksheetItemValues[] = {
    cCell(TValueKind::String, "DateIncurred", 1),
    cCell(TValueKind::String, "DescriptionOfExpendiure", 2),
    cCell(TValueKind::String, "Amount", 3, CGTCell::Money),
    cCell(TValueKind::String, "ExcludeAmount", 4, CGTCell::Money),
    cCell(TValueKind::String, "NetAmount", 5, CGTCell::Money),
    cCell(TValueKind::String, "NetAmountIndexed", 6, CGTCell::Money),
    cCell(TValueKind::String, "CPIFigure", 7, CGTCell::Money),
    cCell(TValueKind::String, "IndexFactor", 9, CGTCell::Three),
    cCell(TValueKind::String, "CostBase", 10, CGTCell::Money),
    cCell(TValueKind::String, "ExcludedAmount", 11, CGTCell::Money),
    cCell(TValueKind::String, "ReducedCostBase", 12, CGTCell::Money),
};
const TClassDesc CGTSimpleWorksheet = {"TCGTSimpleWorksheet", TShape::Item, CGTSimpleWorksheetItemValues,
                                       CountOf(CGTSimpleWorksheetItemValues), nullptr, {}, {}, nullptr};

constexpr int ExpenditureList = 1105;
constexpr int ExpenditureColumns = 12;

// A cell that does not convert, or lies past the list, ends the rows without a word.
void AfterLoad(TQarnSection& self, const TZltTagMap*, bool)
{
    if (IsNotNULL(ExpenditureList))
        AddCGTRows(*self.AsCollection(), ExpenditureList,
                   CGTGridRowCount(GetFieldLst(ExpenditureList)->size(), ExpenditureColumns), ExpenditureColumns,
                   TCGTRowErrors::EndRows);
}

const TClassDesc CGTSimpleWorksheetCollection = {"TCGTSimpleWorksheetCollection", TShape::Collection,
                                                 CGTSimpleWorksheetValues, CountOf(CGTSimpleWorksheetValues),
                                                 "TCGTSimpleWorksheet", {}, {StandardLoad}, AfterLoad};

} // namespace QarnDataCGTSimpleWorksheetUnit

QARN_REGISTER_MODEL_CLASS(QarnDataCGTSimpleWorksheetUnit::CGTSimpleWorksheet);
QARN_REGISTER_MODEL_CLASS(QarnDataCGTSimpleWorksheetUnit::CGTSimpleWorksheetCollection);
