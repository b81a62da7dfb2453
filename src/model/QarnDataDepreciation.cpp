// The depreciation worksheets (business, other work-related deductions, one per rental
// property) with one header per rental property, and the low-value pool.
#include "core/FieldCatalogue.h"
#include "model/QarnSection.h"
#include "model/SectionLoad.h"
#include "model/ZltTagMap.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/CalcHooks.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "model/QarnMath.h"
#include "core/WorksheetStore.h"

#include <vector>

namespace QarnDataDepreciationUnit {

// Worksheet records become collections of assets, with one item for each record or grid row. The
// business, deduction and rental loads share one macro of asset rows, and their items are filled
// by LoadTableValues while the asset's record is open. Rental headers are built in two passes: the
// property records give title, number and percentage, then SetTotals processes each property's
// worksheet and fills the totals. The low-value pool differs in keeping its totals on the
// collection and its assets in a grid inside a single record.
constexpr int BusinessWorksheet = 12;
constexpr int DeductionWorksheet = 10;
constexpr int RentalPropertyWorksheet = 4;
// The first and last of 100 consecutive worksheet kinds, one for each possible rental property.
constexpr int FirstRentalDepreciation = 1725;
constexpr int LastRentalDepreciation = 1824;
constexpr int LowValuePoolWorksheet = 5;
constexpr int LowValuePoolGrid = 711;
// Cells per asset in the grid. It must agree with the columns 1 to 9 in LowValuePoolItemValues.
constexpr int LowValuePoolColumns = 9;

// A method's amount is the opening adjustable value when its box is ticked.
void LoadMethod(TQarnField& value, const TZltTagMap* map, int box)
{
    // Both methods read the same field, 716, and only the box differs. With 745 ticked and 1115
    // not, PrimeCost holds the opening value and DiminishingValue is cleared.
    auto& amount = static_cast<TQarnDoubleField&>(value);
    if (FieldChecked(box)) {
        SetDoubleValue(nullptr, amount, 716, true, false);
        amount.SetZLTTag(map ? map->Tag(716) : QString());
    } else {
        amount.Clear();
        // The tag is emptied with the amount, so a method that is not ticked carries no tag for
        // field 716.
        amount.SetZLTTag(QString());
    }
}
void PrimeCost(TQarnSection&, TQarnField& value, const TZltTagMap* map)
{
    LoadMethod(value, map, 745);
}
void DiminishingValue(TQarnSection&, TQarnField& value, const TZltTagMap* map)
{
    LoadMethod(value, map, 1115);
}

// The asset lines every depreciation worksheet shares.
#define QARN_DEPRECIATION_ASSET_LINES                                                     \
    vString("DateAcquired", 711), vString("AssetDescription", 710),                       \
        vDouble("CostLessAdjustments", 714, soMarkerAsZero),                              \
        vDouble("OpeningWrittenDownValue", 715, soMarkerAsZero),                          \
        vDouble("OpeningAdjustableValue", 716, soMarkerAsZero), vString("DisposalDate", 717), \
        vDouble("TerminationValue", 718, soMarkerAsZero),                                 \
        vDouble("AssessableAmount", 719, soMarkerAsZero),                                 \
        vDouble("DeductibleAmount", 1122, soMarkerAsZero),                                \
        vString("DepreciationRatePercentage", 721),                                       \
        vComputed(TValueKind::Double, "PrimeCost", PrimeCost),                             \
        vComputed(TValueKind::Double, "DiminishingValue", DiminishingValue),               \
        vString("PersonalUsePercentage", 724), vDouble("LessDeductibleAmount", 725, soMarkerAsZero), \
        vDouble("ClosingWrittenDownValue", 726, soMarkerAsZero),                          \
        vDouble("ClosingAdjustableValue", 727, soMarkerAsZero), vDouble("Cost", 746, soMarkerAsZero), \
        vString("DetailOfAdjustment", 712), vString("DateOfAdjustment", 747),             \
        vDouble("AdjustmentAmount", 713, soMarkerAsZero), vString("EffectiveLife", 1120)

// The shared asset rows plus two percentages, which only the business load keeps.
const TValueDesc DepreciationValues[] = {
    QARN_DEPRECIATION_ASSET_LINES,
    vString("PPPercentage", 1141),
    vString("NPPPercentage", 1142),
};
const TClassDesc Depreciation = {"TDepreciation", TShape::Item, DepreciationValues, CountOf(DepreciationValues),
    nullptr, {}, {}, nullptr};

// The two loads differ only in the kind, the title and the percentage rows.
void LoadDepreciation(TQarnSection& self, const TZltTagMap* map, int kind, const char* title, bool percentages)
{
    TQarnCollection& assets = *self.AsCollection();
    assets.Clear();
    // The collection is already empty here, so with no records the result has no assets and this
    // load sets no title.
    if (WorkSheetRecCount(kind) == 0)
        return;
    self.StringValue("Title").SetValue(QString::fromLatin1(title));
    // The function runs once per record with that record open, so LoadTableValues reads the fields
    // of the asset just added.
    ForEachWorksheetRecord(kind, [&](int) {
        TQarnSection& asset = assets.Add();
        LoadTableValues(asset, map);
        if (percentages)
            return;
        // The table load has already read both percentages, so for the deduction worksheet they
        // are overwritten afterwards. They end as empty texts that are not null and have no tag,
        // which differs from a cleared value.
        for (const char* name : {"PPPercentage", "NPPPercentage"}) {
            TQarnStringField& unloaded = asset.StringValue(name);
            unloaded.SetValue(QString());
            unloaded.MarkNotNull();
            unloaded.SetZLTTag(QString());
        }
    });
}
void LoadDepreciationBusiness(TQarnSection& self, const TZltTagMap* map, bool)
{
    LoadDepreciation(self, map, BusinessWorksheet, "Depreciation - Business", true);
}
void LoadDepreciationDeduction(TQarnSection& self, const TZltTagMap* map, bool)
{
    LoadDepreciation(self, map, DeductionWorksheet, "Depreciation - Other Work Related Deductions", false);
}

const TValueDesc DepreciationCollectionValues[] = {
    vComputed(TValueKind::String, "Title"),
};
// The position in the load list selects the load: business is fourth, other deductions fifth. The
// empty slots before them must stay.
const TClassDesc DepreciationCollection = {"TDepreciationCollection", TShape::Collection, DepreciationCollectionValues,
    CountOf(DepreciationCollectionValues), "TDepreciation", {},
    {nullptr, nullptr, nullptr, LoadDepreciationBusiness, LoadDepreciationDeduction}, nullptr};

// WorkSheetNumber has no field. The load sets it, and it is the only value telling which property
// an asset belongs to, since all properties share one collection.
const TValueDesc DepreciationRentalValues[] = {
    vComputed(TValueKind::Integer, "WorkSheetNumber"),
    QARN_DEPRECIATION_ASSET_LINES,
};
const TClassDesc DepreciationRental = {"TDepreciationRental", TShape::Item, DepreciationRentalValues,
    CountOf(DepreciationRentalValues), nullptr, {}, {}, nullptr};

#undef QARN_DEPRECIATION_ASSET_LINES

void LoadDepreciationRental(TQarnSection& self, const TZltTagMap* map, bool)
{
    TQarnCollection& assets = *self.AsCollection();
    assets.Clear();
    // Goes through the kinds in ascending order, so the assets of one property stay together. A
    // kind without a worksheet is skipped and does not end the search.
    for (int kind = FirstRentalDepreciation; kind <= LastRentalDepreciation; ++kind) {
        if (!WorksheetExist(kind))
            continue;
        ForEachWorksheetRecord(kind, [&](int) {
            TQarnSection& asset = assets.Add();
            asset.IntegerValue("WorkSheetNumber").SetValue(kind);
            LoadTableValues(asset, map);
        });
    }
}

const TClassDesc DepreciationRentalCollection = {"TDepreciationRentalCollection", TShape::Collection, nullptr, 0,
    "TDepreciationRental", {}, {LoadDepreciationRental}, nullptr};

// The owner's percentage: whole when the box says so, else field 745 without its "%"
// signs; a text that does not read is taken as 0 so the print goes on.
double OwnersPercentage(const TQarnSection& header)
{
    // The ticked box wins, and field 745 is then not looked at, whatever it holds.
    if (FieldChecked(1131))
        return 100;
    // "35%" and "35" both give 35, and an empty text gives 0 with no report. Field 745 here
    // belongs to the rental property record; in LoadMethod the same number is a box on a
    // depreciation record.
    const QString text = GetFieldStr(745).remove(QLatin1Char('%'));
    if (text.isEmpty())
        return 0;
    double percentage = 0;
    if (!TryStrToFloat(text, percentage)) {
        // The report names PercentageShare because that is the value SetTotals will fill with the
        // 0.
        ReportUnreadValue(header, "PercentageShare");
        return 0;
    }
    return percentage;
}

// The totals are worked out once the property's record is closed again.
struct TPendingHeader {
    // Points at a record owned by the header collection. It is used only within the same load, and
    // needs each record to stay where it is while later ones are added.
    TQarnSection* Header;
    int Kind;
    double Percentage;
};

void SetTotals(const TPendingHeader& pending)
{
    // Must come before the three reads below. The total fields are the same for each property, so
    // they belong to this one only after its own worksheet has been processed, and the next call
    // replaces them.
    CalcHooks().ProcessWorksheet(pending.Kind);
    const double assessable = GetFieldVal(DepreciationAssessableTotalField);
    const double deductible = GetFieldVal(DepreciationDeductibleTotalField);
    const double total = GetFieldVal(DepreciationDeclineTotalField);
    const double p = pending.Percentage;
    TQarnSection& header = *pending.Header;
    header.DoubleValue("PercentageShare").SetValue(p);
    // The assessable share goes through RoundDownShare, the deductible share and the total share
    // through RoundUpShare. The three must not be merged into one rounding.
    header.DoubleValue("AssessableShare").SetValue(double(TQarnMath::RoundDownShare(assessable, p)));
    header.DoubleValue("DeductibleShare").SetValue(double(TQarnMath::RoundUpShare(deductible, p)));
    header.DoubleValue("TotalShare").SetValue(double(TQarnMath::RoundUpShare(total, p)));
    // The full amounts are stored beside the shares, without the percentage.
    header.DoubleValue("Assessable").SetValue(assessable);
    header.DoubleValue("Deductible").SetValue(deductible);
    header.DoubleValue("Total").SetValue(total);
}

void LoadDepreciationRentalHeaders(TQarnSection& self, const TZltTagMap* map, bool)
{
    TQarnCollection& headers = *self.AsCollection();
    headers.Clear();
    // Collects what the second pass needs, so that no property record is open while the
    // depreciation worksheets are processed.
    std::vector<TPendingHeader> pending;
    ForEachWorksheetRecord(RentalPropertyWorksheet, [&](int) {
        // The number is checked as 64 bits before it is narrowed to int. A property whose field
        // 744 is empty, out of range or names a missing worksheet gets no header.
        const int64_t kind = GetFieldNum(744);
        if (kind < FirstRentalDepreciation || kind > LastRentalDepreciation || !WorksheetExist(int(kind)))
            return;
        TQarnSection& header = headers.Add();
        QString title = QStringLiteral("Depreciation - Rental Property -");
        // Empty parts are skipped together with their space. With 711 empty, the title ends in the
        // texts of 710 and 712 with one space between them.
        for (const int field : {710, 711, 712})
            if (const QString text = GetFieldStr(field); !text.isEmpty())
                title += QLatin1Char(' ') + text;
        header.StringValue("RentalHeader").SetValue(title);
        LoadTableValues(header, map);
        // The percentage is read now because its fields belong to the property record, which is no
        // longer open in the second pass.
        pending.push_back({&header, int(kind), OwnersPercentage(header)});
    });
    for (const TPendingHeader& one : pending)
        SetTotals(one);
}

// A second name of the worksheet number, written with the same content.
void SameWorksheetID(TQarnSection& self, TQarnField& value, const TZltTagMap*)
{
    // Copies the loaded value, not the field, so the WorksheetID row must stay ahead of the
    // DepnWorksheetID row in the table.
    const TQarnIntegerField& id = self.IntegerValue("WorksheetID");
    auto& again = static_cast<TQarnIntegerField&>(value);
    // Null state, number and tag are carried over separately, since the number alone does not tell
    // whether the field was empty.
    if (id.IsNull())
        again.Clear();
    else
        again.MarkNotNull();
    again.SetValue(id.Value());
    again.SetZLTTag(id.ZLTTag());
}

// Only WorksheetID comes from a field. The title is set before the table load and the seven share
// and total values by SetTotals, so they are not final until the second pass.
const TValueDesc DepreciationRentalHeaderValues[] = {
    vComputed(TValueKind::String, "RentalHeader"),
    vInteger("WorksheetID", 744),
    vComputed(TValueKind::Integer, "DepnWorksheetID", SameWorksheetID),
    vComputed(TValueKind::Double, "PercentageShare"),
    vComputed(TValueKind::Double, "AssessableShare"),
    vComputed(TValueKind::Double, "DeductibleShare"),
    vComputed(TValueKind::Double, "TotalShare"),
    vComputed(TValueKind::Double, "Assessable"),
    vComputed(TValueKind::Double, "Deductible"),
    vComputed(TValueKind::Double, "Total"),
};
const TClassDesc DepreciationRentalHeader = {"TDepreciationRentalHeader", TShape::Item,
    DepreciationRentalHeaderValues, CountOf(DepreciationRentalHeaderValues), nullptr, {}, {}, nullptr};
const TClassDesc DepreciationRentalHeaderCollection = {"TDepreciationRentalHeaderCollection", TShape::Collection,
    nullptr, 0, "TDepreciationRentalHeader", {}, {LoadDepreciationRentalHeaders}, nullptr};

// Only cells with text are read; one that is not a number is taken as 0 so the print
// goes on.
void FillLowValueAsset(TQarnSection& asset, const QStringList& cells, qsizetype first)
{
    // The caller must guarantee nine cells from this position on; nothing here checks the length.
    const QString description = cells.at(first);
    if (!description.isEmpty())
        asset.StringValue("Description").SetValue(description);
    const TClassDesc& desc = asset.Desc();
    // The item's own table drives the reading. Only Double rows are handled, so the description is
    // dealt with above, and a further text column would need its own line.
    for (size_t i = 0; i < desc.ValueCount; ++i) {
        const TValueDesc& line = desc.Values[i];
        if (line.Kind != TValueKind::Double)
            continue;
        // Field holds a column counted from 1, hence the minus one. For the second asset, first is
        // 9, and CostOfAsset in column 3 is cell 11.
        const QString cell = cells.at(first + line.Field - 1);
        if (cell.isEmpty())
            continue;
        double amount = 0;
        if (!TryStrToFloat(cell, amount)) {
            // Set back to 0 so that nothing a failed conversion may have left is stored.
            amount = 0;
            ReportUnreadValue(asset, line.Name);
        }
        // The value is found by the row's index, which relies on the item's values standing in the
        // order of its table.
        static_cast<TQarnDoubleField&>(*asset.ValueAt(int(i))).SetValue(amount);
    }
}

void LoadLowValuePool(TQarnSection& self, const TZltTagMap* map, bool)
{
    TQarnCollection& pool = *self.AsCollection();
    pool.Clear();
    if (!WorksheetHasData(LowValuePoolWorksheet))
        return;
    WithWorksheetRecord(LowValuePoolWorksheet, 1, [&] {
        // A negative opening balance leaves the pool without totals and assets; 0 goes on as
        // usual.
        if (GetFieldVal(712) < 0)
            return;
        // The totals go to the collection itself. They are loaded before the grid is looked at, so
        // a pool with no grid still has them.
        LoadTableValues(self, map);
        const QStringList* list = GetFieldLst(LowValuePoolGrid);
        if (!list)
            return;
        const QStringList cells = *list;
        // Whole rows only: 20 cells give two assets, and the last two cells are not read. This
        // keeps FillLowValueAsset within the list.
        for (qsizetype row = 0; row < cells.size() / LowValuePoolColumns; ++row)
            FillLowValueAsset(pool.Add(), cells, row * LowValuePoolColumns);
    });
}

// These fields belong to the pool's worksheet. Several numbers, such as 712 and 724, also occur in
// the asset rows above, where they mean something else.
const TValueDesc LowValuePoolValues[] = {
    vRounded("OpeningBalance", 712),
    vRounded("ReducedOpening", 2472),
    vRounded("TotalReduced", 720),
    vRounded("DeclineLVA", 721),
    vRounded("ReducedCost", 2473),
    vRounded("DeclineLCA", 722),
    vRounded("TotalDecline", 723),
    vRounded("SumReduced", 2474),
    vRounded("ClosingBalance", 724),
    vRounded("AssessableAdjustment", 727),
    vString("AppointmentPP", 728),
    vString("AppointmentNPP", 729),
};
const TClassDesc LowValuePoolCollection = {"TLowValuePoolCollection", TShape::Collection, LowValuePoolValues,
    CountOf(LowValuePoolValues), "TLowValuePool", {}, {LoadLowValuePool}, nullptr};

// The numbers are grid columns, read by FillLowValueAsset and not by the table load.
const TValueDesc LowValuePoolItemValues[] = {
    vCell(TValueKind::String, "Description", 1),
    vCell(TValueKind::Double, "OpeningValue", 2),
    vCell(TValueKind::Double, "CostOfAsset", 3),
    vCell(TValueKind::Double, "SecondCost", 4),
    vCell(TValueKind::Double, "TaxableUse", 5),
    vCell(TValueKind::Double, "OAVOfLVA", 6),
    vCell(TValueKind::Double, "ReducedLCA", 7),
    vCell(TValueKind::Double, "TerminationValue", 8),
    vCell(TValueKind::Double, "TerminationReduced", 9),
};
// The class name is "TLowValuePool", without the Item of the constant, and it must match the item
// name given in LowValuePoolCollection.
const TClassDesc LowValuePoolItem = {"TLowValuePool", TShape::Item, LowValuePoolItemValues,
    CountOf(LowValuePoolItemValues), nullptr, {}, {}, nullptr};

} // namespace QarnDataDepreciationUnit

QARN_REGISTER_MODEL_CLASS(QarnDataDepreciationUnit::Depreciation);
QARN_REGISTER_MODEL_CLASS(QarnDataDepreciationUnit::DepreciationCollection);
QARN_REGISTER_MODEL_CLASS(QarnDataDepreciationUnit::DepreciationRental);
QARN_REGISTER_MODEL_CLASS(QarnDataDepreciationUnit::DepreciationRentalCollection);
QARN_REGISTER_MODEL_CLASS(QarnDataDepreciationUnit::DepreciationRentalHeader);
QARN_REGISTER_MODEL_CLASS(QarnDataDepreciationUnit::DepreciationRentalHeaderCollection);
QARN_REGISTER_MODEL_CLASS(QarnDataDepreciationUnit::LowValuePoolCollection);
QARN_REGISTER_MODEL_CLASS(QarnDataDepreciationUnit::LowValuePoolItem);
