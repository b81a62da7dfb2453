// The CGT worksheet of the asset whose worksheet record is open, and the short-form list
// of CGT events of the return.
#include "model/CGTSectionRules.h"
#include "model/QarnSection.h"
#include "model/SectionLoad.h"

#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"

#include <cstring>

namespace QarnDataCGTWorksheetUnit {

// An open CGT worksheet record becomes a collection: the standard load fills the value table, and
// AfterLoad then adds the values that depend on other rows and appends one item per expenditure
// row. The callbacks read fields directly, so the asset's record must stay open from the first row
// to the end of AfterLoad. The short-form list has its own load, which needs no value table on the
// collection and takes its rows from a single list. The item class for the simple worksheet's rows
// is described here too, on the same column table. Apart from the model classes, a lookup turns
// asset type codes into full descriptions.
struct TAssetType {
    const char* Code;
    const char* Text;
};
// Codes are compared as Latin-1 and must match exactly. The texts are read as UTF-8, because the
// last one holds a dash outside ASCII.
const TAssetType AssetTypes[] = {
    {"UA", "UA - Active asset - Units in a unit trust"},
    {"UN", "UN - Non-active asset - Units in a unit trust"},
    {"SA", "SA - Active asset - Shares"},
    {"SN", "SN - Non-active asset - Shares"},
    {"RA", "RA - Active asset - Real estate"},
    {"RN", "RN - Non-active asset - Real estate"},
    {"G", "G  - Goodwill"},
    {"A", "A  - Collectables"},
    {"P", "P  - Personal-use assets"},
    {"OA", "OA - Active asset - Other asset or CGT event"},
    {"ON", "ON - Non-active asset - Other asset or CGT event"},
    {"FA", "FA - Active asset - Forestry managed investment scheme interest"},
    {"FN", "FN - Non-active asset - Forestry managed investment scheme interest"},
    {"TN", "TN - Taxation of financial arrangements (TOFA) \u2013 hedging financial arrangements"},
};

// An unchecked cast, valid only for rows whose kind is String.
TQarnStringField& Str(TQarnField& value)
{
    return static_cast<TQarnStringField&>(value);
}

// An empty estimate date gives the model clock's current day, so the value is filled in that case
// too. Otherwise CGTDate does the whole job, with the map passed on to it.
void DateOrToday(TQarnSection& self, TQarnField& value, const TZltTagMap* map)
{
    if (IsNotNULL(EstimateDateField))
        CGTDate(self, value, map);
    else
        static_cast<TQarnDateTimeField&>(value).SetValue(ModelClock().Today());
}

// Only a plain date counts; anything else leaves the event date empty without a word.
void DateOfEvent(TQarnSection&, TQarnField& value, const TZltTagMap*)
{
    // The starting 0 is never shown: the date is used only after a successful conversion, and
    // conversion is tried only when the field has content.
    TDateTime date = 0;
    if (IsNotNULL(1121) && TryStrToDate(GetFieldAll(1121), date))
        static_cast<TQarnDateTimeField&>(value).SetValue(date);
    else
        value.Clear();
}

// The stored number, the entered-zero marker kept.
void CPIForQuarter(TQarnSection&, TQarnField& value, const TZltTagMap*)
{
    // Two decimals are always written, so 71.5 shows as 71.50. An empty field clears the value and
    // does not show as 0.00.
    if (IsNotNULL(1122))
        Str(value).SetValue(FormatFloat(QStringLiteral("0.00"), GetFieldVal(1122)));
    else
        value.Clear();
}

// Links a proceeds value to the cost base field that decides whether it is shown.
struct TMethodProceeds {
    const char* Name;
    int CostBaseField;
};
// The names are matched against the value table as text, so renaming one of these rows means
// changing it in both tables.
const TMethodProceeds MethodProceeds[] = {
    {"CapitalProceedsIG", 1131},
    {"CapitalProceedsDG", 1134},
    {"CapitalProceedsOG", 1137},
    {"LessCapitalProceedsL", 1139},
};

// The proceeds show only in the columns of the methods with a cost base.
void ProceedsOfMethod(TQarnSection& self, TQarnField& value, const TZltTagMap*)
{
    // Four rows share this function, and the row's name tells them apart: for LessCapitalProceedsL
    // the loop finds 1139. The names are compared by content because equal literals need not share
    // an address.
    const char* name = LineOf(self, value).Name;
    int costBase = 0;
    for (const TMethodProceeds& method : MethodProceeds)
        if (std::strcmp(method.Name, name) == 0)
            costBase = method.CostBaseField;
    if (IsNULL(costBase)) {
        value.Clear();
        return;
    }
    // An empty 742 counts as proceeds of 0, so a method that has a cost base shows "0" and not a
    // blank. Text in 742 that is not a number goes to CGTValueNotConverted, and the return keeps
    // the 0 from being written over that result.
    double proceeds = 0;
    if (IsNotNULL(742) && !TryStrToFloat(GetFieldAll(742), proceeds)) {
        CGTValueNotConverted(self, value);
        return;
    }
    Str(value).SetValue(FormatFloat(QStringLiteral("0"), proceeds));
}

// Shows the gain less the adjusted gain, and only when both fields are filled: 1500 in 749 and
// 1200 in 1166 give "300". The difference is not limited at zero, so 1000 and 1200 give "-200".
// Both are read from the fields and not from loaded values, so it does not matter that the
// AdjustedGainLossIG row comes later in the table.
void IndexationComponent(TQarnSection& self, TQarnField& value, const TZltTagMap*)
{
    if (IsNULL(749) || IsNULL(1166)) {
        value.Clear();
        return;
    }
    double gain = 0;
    double adjusted = 0;
    if (TryStrToFloat(GetFieldAll(749), gain) && TryStrToFloat(GetFieldAll(1166), adjusted))
        Str(value).SetValue(FormatFloat(QStringLiteral("0"), gain - adjusted));
    else
        CGTValueNotConverted(self, value);
}

// Fields 1131, 1134, 1137 and 1139 each work twice: as the cost base shown by a cWhole row and as
// the switch for that method's proceeds in ProceedsOfMethod. A changed number must be changed in
// MethodProceeds as well.
const TValueDesc CGTWorksheetValues[] = {
    vComputed(TValueKind::DateTime, "Date", DateOrToday, 396),
    cDisplayText("DescriptionOfAsset", WorksheetTitleField),
    vComputed(TValueKind::String, "TypeOfAsset", CGTTypeOfAsset),
    cMoney("SubTotalNA", 1106),
    cMoney("SubTotalCB", 1107),
    cMoney("SubTotalCRB", 1108),
    cMoney("BalancingAdjustmentNA", 1109),
    cMoney("BalancingAdjustmentCB", 1110),
    cMoney("BalancingAdjustmentRCB", 1111),
    cMoney("CostBaseDiscount", 1112),
    cMoney("CostBaseIndexed", 1113),
    cMoney("CostBasedReduced", 1114),
    cMoney("DistributionAdjustmentNA", 1115),
    cMoney("DistributionAdjustmentCB", 1116),
    cMoney("DistributionAdjustmentRCB", 1117),
    cMoney("AdjustedCostBaseNA", 1118),
    cMoney("AdjustedCostBaseCB", 1119),
    cMoney("AdjustedCostBaseRCB", 1120),
    vComputed(TValueKind::DateTime, "DateOFCGTEvent", DateOfEvent, 1121),
    vComputed(TValueKind::String, "CPIForQuarter", CPIForQuarter),
    cMoney("CapitalProceeds", 1123),
    cMoney("PercentageDisposed", 1124),
    cMoney("DaysNotExempt", 1125),
    cMoney("TotalDays", 1126),
    vComputed(TValueKind::String, "CapitalProceedsIG", ProceedsOfMethod),
    vComputed(TValueKind::String, "CapitalProceedsDG", ProceedsOfMethod),
    vComputed(TValueKind::String, "CapitalProceedsOG", ProceedsOfMethod),
    vComputed(TValueKind::String, "LessCapitalProceedsL", ProceedsOfMethod),
    cWhole("LessCostBaseIG", 1131),
    cWhole("LessCostBaseDG", 1134),
    cWhole("LessCostBaseOG", 1137),
    cWhole("ReducedCostBaseL", 1139),
    cWhole("GainOrLossIG", 749),
    cWhole("GainOrLossDG", 1127),
    cWhole("GainOrLossOG", 1128),
    cWhole("GainOrLossL", 1144),
    vComputed(TValueKind::String, "IndexationComponent", IndexationComponent),
    cWhole("AdjustedGainLossIG", 1166),
    // The rest by AfterLoad: they follow values further down the table.
    vComputed(TValueKind::String, "AdjustedGainLossDG"),
    vComputed(TValueKind::String, "AdjustedGainLossOG"),
    vComputed(TValueKind::String, "AdjustedGainLossL"),
    vComputed(TValueKind::String, "NonTaxPercentageIG"),
    vComputed(TValueKind::String, "NonTaxPercentageDG"),
    vComputed(TValueKind::String, "NonTaxPercentageOG"),
    vComputed(TValueKind::String, "NonTaxPercentageL"),
    cWhole("CapitalGainIG", 1132),
    cWhole("CapitalGainDG", 1135),
    cWhole("CapitalGainOG", 1138),
    cWhole("CapitalLossL", 1141),
    cMoney("GainForThisYearIG", 1157),
    cMoney("GainForThisYearDG", 1155),
    cMoney("GainForThisYearOG", 1159),
    cMoney("GainFOrPriorYearIG", 1158),
    cMoney("GainFOrPriorYearDG", 1156),
    cMoney("GainFOrPriorYearOG", 1160),
};

// The numbers are columns of a twelve-column grid row, counted from 1, and not worksheet fields.
// Column 8 is not taken over, so IndexFactor is column 9.
const TValueDesc CGTWorksheetItemValues[] = {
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
// An item has no load of its own; AddCGTRows creates and fills it from the collection's AfterLoad.
const TClassDesc CGTWorksheet = {"TCGTWorksheet", TShape::Item, CGTWorksheetItemValues,
                                 CountOf(CGTWorksheetItemValues), nullptr, {}, {}, nullptr};
// The simple worksheet's rows are the same grid.
const TClassDesc CGTSimpleWorksheet = {"TCGTSimpleWorksheet", TShape::Item, CGTWorksheetItemValues,
                                       CountOf(CGTWorksheetItemValues), nullptr, {}, {}, nullptr};

// The non-taxable percentage from open field 711 ("40%" leaves 60); 0 when there is none.
double NonTaxablePercentage()
{
    QString text = GetFieldStr(711);
    if (text.isEmpty())
        return 0;
    double taxable = 0;
    if (!TryStrToFloat(text.remove(QLatin1Char('%')), taxable))
        return 0;
    // A taxable share of practically nothing is replaced by the ratio of 712 to 713 when both are
    // filled: "0%" with 30 and 120 gives 25. If either is empty, the last line gives 100.
    if (taxable < 0.0011 && IsNotNULL(712) && IsNotNULL(713))
        return GetFieldVal(712) / GetFieldVal(713) * 100;
    // "100%" gives 0, which AfterLoad treats like a missing percentage and does not show.
    return 100 - taxable;
}

// Links a percentage value to the gain or loss that must have text before the percentage is shown.
struct TMethodPercentage {
    const char* Percentage;
    const char* Gain;
};
const TMethodPercentage MethodPercentages[] = {
    {"NonTaxPercentageIG", "CapitalGainIG"},
    {"NonTaxPercentageDG", "CapitalGainDG"},
    {"NonTaxPercentageOG", "CapitalGainOG"},
    {"NonTaxPercentageL", "CapitalLossL"},
};

constexpr int ExpenditureList = 1105;
constexpr int ExpenditureColumns = 12;

// Runs after the table load because it reads finished values such as GainOrLossDG and
// CapitalGainIG; earlier they would still be unset or left from another load.
void AfterLoad(TQarnSection& self, const TZltTagMap*, bool)
{
    // Copies of the texts only: never cleared.
    self.StringValue("AdjustedGainLossDG").SetValue(self.StringValue("GainOrLossDG").Value());
    self.StringValue("AdjustedGainLossOG").SetValue(self.StringValue("GainOrLossOG").Value());
    self.StringValue("AdjustedGainLossL").SetValue(self.StringValue("GainOrLossL").Value());
    // Worked out once, since the four methods share one percentage. It reads fields of the asset's
    // record, which must still be open.
    const double percentage = NonTaxablePercentage();
    for (const TMethodPercentage& method : MethodPercentages) {
        TQarnStringField& value = self.StringValue(method.Percentage);
        // With "40%" in field 711, each method whose gain or loss has text shows "60.00%"; the
        // others are cleared, so no percentage stands beside an empty column.
        if (percentage > 0 && !self.StringValue(method.Gain).Value().isEmpty())
            value.SetValue(FormatFloat(QStringLiteral("0.00"), percentage) + QLatin1Char('%'));
        else
            value.Clear();
    }
    // The list and column count are those of the simple worksheet, but the error mode differs:
    // that one ends its rows at a cell it cannot convert.
    AddCGTRows(*self.AsCollection(), ExpenditureList, ExpenditureColumns, TCGTRowCount::Rounded,
               TCGTRowErrors::ClearAndLog);
}

// "TCGTWorksheet" is the link to the item class and must equal the name in that class's
// descriptor.
const TClassDesc CGTWorksheetCollection = {"TCGTWorksheetCollection", TShape::Collection, CGTWorksheetValues,
                                           CountOf(CGTWorksheetValues), "TCGTWorksheet", {}, {StandardLoad},
                                           AfterLoad};

// Picks eight of the 23 lines that make up a row, with gaps, so the numbers must follow the list's
// layout and not the order here.
const TValueDesc CGTShortFormValues[] = {
    cCell(TValueKind::String, "AssetDescription", 2),
    cCell(TValueKind::String, "AssetType", 3),
    cCell(TValueKind::Double, "IndexedGain", 6, nullptr, soAsNumber),
    cCell(TValueKind::Double, "DiscountGain", 7, nullptr, soAsNumber),
    cCell(TValueKind::Double, "OtherGain", 10, nullptr, soAsNumber),
    cCell(TValueKind::Double, "Loss", 11, nullptr, soAsNumber),
    cCell(TValueKind::String, "CanDefer", 12, CGTCell::YesOrNo),
    cCell(TValueKind::String, "AutoDefer", 13, CGTCell::YesOrNo),
};
const TClassDesc CGTShortForm = {"TCGTShortForm", TShape::Item, CGTShortFormValues, CountOf(CGTShortFormValues),
                                 nullptr, {}, {}, nullptr};

constexpr int ShortFormList = 1201;
// Lines per event in the list. A list of 50 lines gives two rows, and the last four lines are left
// out.
constexpr int ShortFormLines = 23;

// Whole rows only: lines after the last one are not read.
void LoadShortForm(TQarnSection& self, const TZltTagMap*, bool)
{
    TQarnCollection& collection = *self.AsCollection();
    // The rows are appended, so without this a second load would double them.
    collection.Clear();
    AddCGTRows(collection, ShortFormList, ShortFormLines, TCGTRowCount::WholeRows, TCGTRowErrors::ClearAndLog);
}

// The collection has no values of its own, hence the null table with count 0.
const TClassDesc CGTShortFormCollection = {"TCGTShortFormCollection", TShape::Collection, nullptr, 0,
                                           "TCGTShortForm", {}, {LoadShortForm}, nullptr};

} // namespace QarnDataCGTWorksheetUnit

// The match is exact, with no trimming or change of case: "SA" gives "SA - Active asset - Shares",
// while "sa", an empty code or an unknown one gives "Other".
QString getFullAssetDescription(const QString& code)
{
    for (const QarnDataCGTWorksheetUnit::TAssetType& type : QarnDataCGTWorksheetUnit::AssetTypes)
        if (code == QLatin1String(type.Code))
            return QString::fromUtf8(type.Text);
    return QStringLiteral("Other");
}

QARN_REGISTER_MODEL_CLASS(QarnDataCGTWorksheetUnit::CGTWorksheet);
// Registered here, beside the grid it shares, although the collection that uses it belongs to the
// simple worksheet.
QARN_REGISTER_MODEL_CLASS(QarnDataCGTWorksheetUnit::CGTSimpleWorksheet);
QARN_REGISTER_MODEL_CLASS(QarnDataCGTWorksheetUnit::CGTWorksheetCollection);
QARN_REGISTER_MODEL_CLASS(QarnDataCGTWorksheetUnit::CGTShortForm);
QARN_REGISTER_MODEL_CLASS(QarnDataCGTWorksheetUnit::CGTShortFormCollection);
