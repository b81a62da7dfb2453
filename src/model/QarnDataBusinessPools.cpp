// The small business pools (record 1 of the small business depreciation worksheet, one
// grid each) and the project pools with their cost elements, one worksheet record per
// project.
#include "model/QarnSection.h"
#include "model/SectionLoad.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"

namespace QarnDataBusinessPoolsUnit {

// Fills two groups of collections from the field store: three pools out of one worksheet record,
// and projects with their cost lines out of many. The constant tables map value names to field
// numbers or grid columns, and the class descriptors tie each table to its item class and its load
// function. A load function reads its field or worksheet number from the descriptor of the
// collection it is given, so one function serves three classes. Projects and cost elements are
// loaded independently into flat lists and meet only through the record number both carry.
constexpr int PoolWorksheet = 17;
// Field numbers have meaning only within a worksheet: 711 is this grid in a project record, but an
// amount of the write-off pool in the pool worksheet. It has to be read while a project record is
// open.
constexpr int CostElementGrid = 711;
// The width of a stored row, not the number of cells used. FillCostElement reads the first three,
// yet the step must stay at four or every row after the first would start in the wrong cell.
constexpr int CostElementColumns = 4;

// The three pools differ only in their fields and row widths: a row starts wherever a
// start lies before the last line, so a partial last row is read with empty cells.
void LoadPool(TQarnSection& self, const TZltTagMap* map, bool)
{
    TQarnCollection& pool = *self.AsCollection();
    // Clearing comes before the worksheet test, so a return without this worksheet ends with no
    // items instead of those of an earlier load.
    pool.Clear();
    if (!WorksheetExist(PoolWorksheet))
        return;
    WithWorksheetRecord(PoolWorksheet, 1, [&] {
        // The totals are read inside the callback, while record 1 is selected, and before the grid
        // is looked at, so a pool without rows still gets its totals.
        LoadTableValues(self, map);
        const TItemSource& grid = self.Desc().Items;
        const QStringList* list = GetFieldLst(grid.Field);
        if (!list || list->isEmpty())
            return;
        // A local copy keeps the cells steady while items are added, whatever happens to the list
        // the pointer leads to. QStringList shares its data, so the copy is cheap.
        const QStringList cells = *list;
        // With 9 columns, 20 cells give starts 0, 9 and 18, the last one a partial row. With 19
        // cells the start 18 fails the test, so a single trailing cell makes no item. Columns must
        // be above zero here or the loop would not end.
        for (qsizetype start = 0; start < cells.size() - 1; start += grid.Columns)
            FillItemFromCells(pool.Add(), cells, start);
    });
}

// Shared by the general and the long life pool, whose rows are 9 and 8 cells wide. The highest
// column used is 8, so both widths cover it; a ninth column added here would run past a long life
// row. Amounts stay text, unlike those of the write-off items.
const TValueDesc PoolItemValues[] = {
    vCell(TValueKind::String, "Description", 1),
    vCell(TValueKind::String, "CtgrBusinessUseNo", 2),
    vCell(TValueKind::String, "CtgrBusinessUsePercentage", 3),
    vCell(TValueKind::String, "Amount", 4),
    vCell(TValueKind::String, "TaxablePurposeAmount", 5),
    vCell(TValueKind::String, "Deduction", 6),
    vCell(TValueKind::String, "TerminationAmt", 7),
    vCell(TValueKind::String, "ReducedTerminationAmt", 8),
};
const TClassDesc GeneralPoolItem = {"TBusinessGeneralSTSPool", TShape::Item, PoolItemValues, CountOf(PoolItemValues),
    nullptr, {}, {}, nullptr};
const TClassDesc LongLifePoolItem = {"TBusinessLongLifeSTSPool", TShape::Item, PoolItemValues,
    CountOf(PoolItemValues), nullptr, {}, {}, nullptr};

const TValueDesc WriteOffItemValues[] = {
    vCell(TValueKind::String, "Description", 1),
    vCell(TValueKind::String, "BusinessUse", 2),
    vCell(TValueKind::Double, "AdjustableValue", 3, soAsNumber),
    vCell(TValueKind::Double, "DeductibleAmount", 4, soAsNumber),
    vCell(TValueKind::Double, "TerminationValue", 5, soAsNumber),
    vCell(TValueKind::Double, "AssessableAmount", 6, soAsNumber),
};
const TClassDesc WriteOffItem = {"TBusinessSTSImmediateWriteOff", TShape::Item, WriteOffItemValues,
    CountOf(WriteOffItemValues), nullptr, {}, {}, nullptr};

const TValueDesc GeneralPoolValues[] = {
    vString("ProportionProportionPP", 731),
    vDouble("ProportionDeductableAmtPP", 712, soMarkerAsZero),
    vDouble("ProportionAssessableAmtPP", 725, soMarkerAsZero),
    vString("ProportionProportionNPP", 732),
    vDouble("ProportionDeductableAmtNPP", 718, soMarkerAsZero),
    vDouble("ProportionAssessableAmtNPP", 726, soMarkerAsZero),
    vDouble("ClosingGeneralSmallBusinessPoolBalance", 747, soMarkerAsZero),
};
// The item class is given by its name as text, which has to match the name in GeneralPoolItem
// exactly. The braces after it hold the grid field, 745, and the row width, 9, that LoadPool steps
// by.
const TClassDesc GeneralPool = {"TBusinessGeneralSTSPoolCollection", TShape::Collection, GeneralPoolValues,
    CountOf(GeneralPoolValues), "TBusinessGeneralSTSPool", {TItemSourceKind::None, 745, 9}, {LoadPool}, nullptr};

// Its totals keep the entered-zero marker.
const TValueDesc WriteOffValues[] = {
    vString("ProportionProportionPP", 729),
    vDouble("ProportionDeductableAmtPP", 711, soMarkerAsZero),
    vDouble("ProportionAssessableAmtPP", 723, soMarkerAsZero),
    vString("ProportionProportionNPP", 730),
    vDouble("ProportionDeductableAmtNPP", 717, soMarkerAsZero),
    vDouble("ProportionAssessableAmtNPP", 724, soMarkerAsZero),
    vDouble("Total", 735),
    vDouble("TotalA", 736),
};
const TClassDesc WriteOff = {"TBusinessSTSImmediateWriteOffCollection", TShape::Collection, WriteOffValues,
    CountOf(WriteOffValues), "TBusinessSTSImmediateWriteOff", {TItemSourceKind::None, 744, 6}, {LoadPool}, nullptr};

// The value names repeat those of the other two pools, but the field numbers are this pool's own.
// The closing balance is read without soMarkerAsZero, unlike that of the general pool.
const TValueDesc LongLifePoolValues[] = {
    vString("ProportionProportionPP", 733),
    vDouble("ProportionDeductableAmtPP", 713, soMarkerAsZero),
    vDouble("ProportionAssessableAmtPP", 727, soMarkerAsZero),
    vString("ProportionProportionNPP", 734),
    vDouble("ProportionDeductableAmtNPP", 719, soMarkerAsZero),
    vDouble("ProportionAssessableAmtNPP", 728, soMarkerAsZero),
    vDouble("ClosingPoolBalance", 748),
};
const TClassDesc LongLifePool = {"TBusinessLongLifeSTSPoolCollection", TShape::Collection, LongLifePoolValues,
    CountOf(LongLifePoolValues), "TBusinessLongLifeSTSPool", {TItemSourceKind::None, 746, 8}, {LoadPool}, nullptr};

// One item per record number; the number links the project to its cost elements.
void LoadProjects(TQarnSection& self, const TZltTagMap* map, bool)
{
    TQarnCollection& projects = *self.AsCollection();
    projects.Clear();
    // For projects the descriptor's Field holds a worksheet number (16, 602 or 605), not a grid
    // field as it does for the pools.
    const int kind = self.Desc().Items.Field;
    if (!WorksheetExist(kind))
        return;
    ForEachWorksheetRecord(kind, [&](int number) {
        TQarnSection& project = projects.Add();
        // The number comes from the record loop and is in no field, so it is set by hand. Record 3
        // gives a project with ControlBandId 3, and LoadCostElements puts 3 into ControlDataBandId
        // of each cost line of that record.
        project.IntegerValue("ControlBandId").SetValue(number);
        LoadTableValues(project, map);
    });
}

// One table serves all three kinds of project, so a change to a field number here reaches
// worksheets 16, 602 and 605 alike.
const TValueDesc ProjectValues[] = {
    vComputed(TValueKind::Integer, "ControlBandId"),
    vString("ProjectName", WorksheetTitleField),
    vDate("Dateprojectcommenced", 716),
    vInteger("Estimatedlifeofproject_years", 713),
    vInteger("Anyoftheexpenditureincurred_", 718),
    vInteger("ProceedsReceivedfromtheabandonment_", 719),
    vString("Projectpool_", 714),
    vInteger("Calculateddeduction", 721),
    vInteger("ClosingPoolvalue", 720),
    vInteger("Deductionclaimed", 715),
};
const TClassDesc ProjectPPQ = {"TDeductionforPPQ", TShape::Item, ProjectValues, CountOf(ProjectValues), nullptr, {},
    {}, nullptr};
const TClassDesc ProjectPP = {"TBusinessDeductionPP", TShape::Item, ProjectValues, CountOf(ProjectValues), nullptr,
    {}, {}, nullptr};
const TClassDesc ProjectNPP = {"TBusinessDeductionNPP", TShape::Item, ProjectValues, CountOf(ProjectValues),
    nullptr, {}, {}, nullptr};

// No values of its own and no row width: the collection only holds projects, and LoadProjects
// needs nothing but the worksheet number.
const TClassDesc ProjectsPPQ = {"TDeductionforPPQCollection", TShape::Collection, nullptr, 0, "TDeductionforPPQ",
    {TItemSourceKind::None, 16}, {LoadProjects}, nullptr};
const TClassDesc ProjectsPP = {"TBusinessDeductionPPCollection", TShape::Collection, nullptr, 0,
    "TBusinessDeductionPP", {TItemSourceKind::None, 602}, {LoadProjects}, nullptr};
const TClassDesc ProjectsNPP = {"TBusinessDeductionNPPCollection", TShape::Collection, nullptr, 0,
    "TBusinessDeductionNPP", {TItemSourceKind::None, 605}, {LoadProjects}, nullptr};

// A date or amount that does not read is taken as none, so one bad line never stops the
// print or the save.
void FillCostElement(TQarnSection& element, int number, const QStringList& cells, qsizetype first)
{
    // The caller must pass a start with at least two more cells behind it, because at() does not
    // accept an index beyond the list.
    element.IntegerValue("ControlDataBandId").SetValue(number);
    element.StringValue("Costelement").SetValue(cells.at(first));
    TDateTime date = 0;
    if (!TryStrToDate(cells.at(first + 1), date, QStringLiteral("d/MM/yyyy"))) {
        // Set back to zero so that nothing a failed conversion may have left in the variable
        // reaches the element. The failure is reported under the value's name and the element is
        // kept.
        date = 0;
        ReportUnreadValue(element, "Dateexpenseincurred");
    }
    element.DateTimeValue("Dateexpenseincurred").SetValue(date);
    int amount = 0;
    if (!TryStrToInt(cells.at(first + 2), amount)) {
        amount = 0;
        ReportUnreadValue(element, "Amount");
    }
    element.IntegerValue("Amount").SetValue(amount);
}

void LoadCostElements(TQarnSection& self, const TZltTagMap*, bool)
{
    TQarnCollection& elements = *self.AsCollection();
    elements.Clear();
    const int kind = self.Desc().Items.Field;
    if (!WorksheetExist(kind))
        return;
    ForEachWorksheetRecord(kind, [&](int number) {
        // Read anew for each record, since the grid belongs to the record that is open during the
        // callback.
        const QStringList* list = GetFieldLst(CostElementGrid);
        // Leaves only the callback, so a project without a cost grid adds nothing and the loop can
        // go on to the next record.
        if (!list)
            return;
        const QStringList cells = *list;
        // Whole rows only, unlike LoadPool: 10 cells give 10 / 4 = 2 rows and the last two cells
        // are dropped. This is what keeps FillCostElement within the list; an empty list gives no
        // rows.
        for (qsizetype row = 0; row < cells.size() / CostElementColumns; ++row)
            FillCostElement(elements.Add(), number, cells, row * CostElementColumns);
    });
}

// Columns 1 to 3 correspond to the offsets 0 to 2 that FillCostElement uses directly. The loader
// does not go through this table for the cells, so a moved column has to be changed in both
// places.
const TValueDesc CostElementValues[] = {
    vComputed(TValueKind::Integer, "ControlDataBandId"),
    vCell(TValueKind::String, "Costelement", 1),
    vCell(TValueKind::DateTime, "Dateexpenseincurred", 2),
    vCell(TValueKind::Integer, "Amount", 3),
};
const TClassDesc CostElementPPQ = {"TDeductionforPPQCostElement", TShape::Item, CostElementValues,
    CountOf(CostElementValues), nullptr, {}, {}, nullptr};
const TClassDesc CostElementPP = {"TBusinessDeductionPPCostElement", TShape::Item, CostElementValues,
    CountOf(CostElementValues), nullptr, {}, {}, nullptr};
const TClassDesc CostElementNPP = {"TBusinessDeductionNPPCostElement", TShape::Item, CostElementValues,
    CountOf(CostElementValues), nullptr, {}, {}, nullptr};

// The worksheet number must equal that of the matching project collection, here ProjectsPPQ, or
// the record numbers would no longer point to the right projects. The same holds for 602 and 605
// below.
const TClassDesc CostElementsPPQ = {"TDeductionforPPQCostElementCollection", TShape::Collection, nullptr, 0,
    "TDeductionforPPQCostElement", {TItemSourceKind::None, 16}, {LoadCostElements}, nullptr};
const TClassDesc CostElementsPP = {"TBusinessDeductionPPCostElementCollection", TShape::Collection, nullptr, 0,
    "TBusinessDeductionPPCostElement", {TItemSourceKind::None, 602}, {LoadCostElements}, nullptr};
const TClassDesc CostElementsNPP = {"TBusinessDeductionNPPCostElementCollection", TShape::Collection, nullptr, 0,
    "TBusinessDeductionNPPCostElement", {TItemSourceKind::None, 605}, {LoadCostElements}, nullptr};

} // namespace QarnDataBusinessPoolsUnit

// Items and collections are registered one by one, because a collection refers to its item class
// only by name.
QARN_REGISTER_MODEL_CLASS(QarnDataBusinessPoolsUnit::GeneralPoolItem);
QARN_REGISTER_MODEL_CLASS(QarnDataBusinessPoolsUnit::LongLifePoolItem);
QARN_REGISTER_MODEL_CLASS(QarnDataBusinessPoolsUnit::WriteOffItem);
QARN_REGISTER_MODEL_CLASS(QarnDataBusinessPoolsUnit::GeneralPool);
QARN_REGISTER_MODEL_CLASS(QarnDataBusinessPoolsUnit::WriteOff);
QARN_REGISTER_MODEL_CLASS(QarnDataBusinessPoolsUnit::LongLifePool);
QARN_REGISTER_MODEL_CLASS(QarnDataBusinessPoolsUnit::ProjectPPQ);
QARN_REGISTER_MODEL_CLASS(QarnDataBusinessPoolsUnit::ProjectPP);
QARN_REGISTER_MODEL_CLASS(QarnDataBusinessPoolsUnit::ProjectNPP);
QARN_REGISTER_MODEL_CLASS(QarnDataBusinessPoolsUnit::ProjectsPPQ);
QARN_REGISTER_MODEL_CLASS(QarnDataBusinessPoolsUnit::ProjectsPP);
QARN_REGISTER_MODEL_CLASS(QarnDataBusinessPoolsUnit::ProjectsNPP);
QARN_REGISTER_MODEL_CLASS(QarnDataBusinessPoolsUnit::CostElementPPQ);
QARN_REGISTER_MODEL_CLASS(QarnDataBusinessPoolsUnit::CostElementPP);
QARN_REGISTER_MODEL_CLASS(QarnDataBusinessPoolsUnit::CostElementNPP);
QARN_REGISTER_MODEL_CLASS(QarnDataBusinessPoolsUnit::CostElementsPPQ);
QARN_REGISTER_MODEL_CLASS(QarnDataBusinessPoolsUnit::CostElementsPP);
QARN_REGISTER_MODEL_CLASS(QarnDataBusinessPoolsUnit::CostElementsNPP);
