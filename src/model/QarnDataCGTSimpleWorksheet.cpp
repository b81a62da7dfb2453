// The simple CGT worksheet of the share parcel or asset whose worksheet record is open.
#include "model/CGTSectionRules.h"
#include "model/QarnSection.h"

#include "core/FieldCatalogue.h"

namespace QarnDataCGTSimpleWorksheetUnit {

const TValueDesc CGTSimpleWorksheetValues[] = {
    cDisplayText("TaxPayerName", 397),
    cDate("Date", 396),
    cDisplayText("DescriptionOfAsset", WorksheetTitleField),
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

constexpr int ExpenditureList = 1105;
constexpr int ExpenditureColumns = 12;

// A cell that does not convert, or lies past the list, ends the rows without a word.
void AfterLoad(TQarnSection& self, const TZltTagMap*, bool)
{
    AddCGTRows(*self.AsCollection(), ExpenditureList, ExpenditureColumns, TCGTRowCount::Rounded,
               TCGTRowErrors::EndRows);
}

const TClassDesc CGTSimpleWorksheetCollection = {"TCGTSimpleWorksheetCollection", TShape::Collection,
                                                 CGTSimpleWorksheetValues, CountOf(CGTSimpleWorksheetValues),
                                                 "TCGTSimpleWorksheet", {}, {StandardLoad}, AfterLoad};

} // namespace QarnDataCGTSimpleWorksheetUnit

QARN_REGISTER_MODEL_CLASS(QarnDataCGTSimpleWorksheetUnit::CGTSimpleWorksheetCollection);
