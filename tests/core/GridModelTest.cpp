/*
 * Checks how grid data travels from a flat string list in a numbered field into the rows and cells
 * of a TQarnGrid and back again. An XML definition looked up by grid id supplies the field number
 * (tag) and the column count, so the first cases check the definitions and the later ones load,
 * save, sum and convert with them. Fields and definitions are global: a case seeds its list
 * through PutList, PutColumn or a saved grid, and only then reads it. One case swaps the
 * definitions and has to put the real ones back.
 */
#include "core/FieldStore.h"
#include "core/GridDefinitions.h"
#include "core/InterviewPosition.h"
#include "core/XMLInterfaceToGridConfig.h"
#include "core/XMLResource.h"

#include <gtest/gtest.h>
#include <QtCore/QScopeGuard>

namespace GridModelTestUnit {

// A failed ASSERT leaves only this helper; the calling test goes on with the field not set.
void PutList(int field, const QStringList& lines)
{
    ASSERT_TRUE(SetFieldLst(field, new QStringList(lines)));
}

// The text at index i is i + 1, so a cell's expected text follows from its place: with 8 columns,
// row 2 column 7 holds 2 * 8 + 7 + 1 = 24.
QStringList Numbered(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QString::number(i));
    return lines;
}

// The row must exist, since GetItems throws out_of_range for an index past the end.
QStringList RowTexts(const TQarnGrid& grid, int row)
{
    QStringList texts;
    const TQarnGridRow* r = grid.Rows.GetItems(row);
    for (int c = 0; c < r->Cells.Count(); ++c)
        texts.append(r->Cells.GetItems(c)->AsString());
    return texts;
}

// A grid of column texts, one list per column, in the list field of the grid.
void PutColumn(TGridId id, int column, const QStringList& values)
{
    TQarnGrid grid(id);
    for (int r = 0; r < values.size(); ++r) {
        // A new grid has no rows, so one is inserted for each value before its cell can be set.
        // The other columns stay empty.
        grid.InsertRow(r);
        grid.Rows.GetItems(r)->Cells.GetItems(column)->SetString(values[r]);
    }
    grid.SaveToFieldsArray();
}

} // namespace GridModelTestUnit

using GridModelTestUnit::Numbered;
using GridModelTestUnit::PutColumn;
using GridModelTestUnit::PutList;
using GridModelTestUnit::RowTexts;

TEST(GridModel, EveryGridOfTheResourceHasItsListFieldAndColumns)
{
    // The entries stand in the order of TGridId, which the loop checks against the index. Two ids
    // may share a list field: 737 is read with 5 or with 8 columns, and 480 serves two grids of 3
    // columns.
    const struct {
        TGridId id;
        int tag;
        int columns;
    } grids[] = {
        {TGridId::Y5Grid, 401, 8},
        {TGridId::Y6Grid, 402, 6},
        {TGridId::T5Grid, 813, 13},
        {TGridId::T10Grid1, 480, 3},
        {TGridId::T6StudentDetailsGrid, 2594, 3},
        {TGridId::T6EligibleEducationExpensesGrid, 2595, 4},
        {TGridId::T6SharedCarePercentageGrid, 2600, 6},
        {TGridId::T6AgreedPercentageGrid, 2598, 6},
        {TGridId::ForeignPensionGrid2303, 441, 5},
        {TGridId::ForeignPensionGrid2305, 442, 6},
        {TGridId::ForeignEmploymentGrid2307, 1394, 8},
        {TGridId::ForeignEmploymentGrid2308, 444, 4},
        {TGridId::ForeignGrid2310, 2747, 9},
        {TGridId::ForeignLumpSumSuperGrid2312, 844, 4},
        {TGridId::ForeignRentalIncomeGrid2313, 2630, 4},
        {TGridId::ForeignOtherIncomeGrid2314, 2631, 8},
        {TGridId::FIFOrFLPGrid2207, 841, 3},
        {TGridId::DeferredCGTGrid, 802, 7},
        {TGridId::CGTAssetRegisterGrid, 1102, 11},
        {TGridId::CGTWorksheetsGrid, 1105, 12},
        {TGridId::CGTSimpleWSCostElementGrid, 737, 5},
        {TGridId::CGTCostElementGrid, 737, 8},
        {TGridId::AustralianLossGrid5102, 516, 3},
        {TGridId::CalculationsGrid5102, 1313, 4},
        {TGridId::ESSSummaryGrid, 2737, 9},
        {TGridId::TargetForeignIncomeGrid, 2714, 5},
        {TGridId::TotalReportableFringeBenefitsGrid, 403, 7},
        {TGridId::PartnershipsGrid, 894, 23},
        {TGridId::TrustsGrid, 895, 22},
        {TGridId::GrossInterestGrid, 409, 11},
        {TGridId::DividendsGrid, 508, 13},
        {TGridId::DividendDeductionsGrid, 830, 2},
        {TGridId::SuperCoSummaryGrid, 2814, 4},
        {TGridId::Y1Grid, 404, 13},
        {TGridId::DNCBLGrid, 582, 15},
        {TGridId::PrivateHealthInsuranceGrid, 2906, 12},
        {TGridId::PrivateHealthInsuranceOthGrid, 2907, 4},
        {TGridId::M2Grid7502, 972, 8},
        {TGridId::PersonalSuperContributionDeductionsGrid, 574, 7},
        {TGridId::DependantRelativePercentageGrid, 2985, 3},
        {TGridId::DependantRelativesGrid, 2984, 4},
        {TGridId::DependantRelativesGridTag480, 480, 3},
        {TGridId::DependantRelativePercentageGrid481, 481, 3},
        {TGridId::Y15InstantAssetWriteoffGrid, 744, 6},
        {TGridId::Y15GeneralSmallBusinessPoolGrid, 745, 8},
    };
    // A grid id added without an entry here stops the test at once; the loop below runs over this
    // table and would pass it by.
    ASSERT_EQ(std::size(grids), size_t(GridIdCount));
    EXPECT_EQ(GridDefinitions().Count(), GridIdCount);

    for (size_t i = 0; i < std::size(grids); ++i) {
        const auto& g = grids[i];
        SCOPED_TRACE(GridIdName(g.id).toStdString());
        EXPECT_EQ(static_cast<size_t>(g.id), i);
        // The constructor takes tag and column count from the definition but loads nothing, hence
        // no rows yet.
        const TQarnGrid grid(g.id);
        EXPECT_EQ(grid.tag, g.tag);
        EXPECT_EQ(grid.numColumns, g.columns);
        EXPECT_EQ(grid.Rows.Count(), 0);
        // Every column is numbered in order and found again by its own descriptor.
        const TQarnXMLNode definition = GridDefinitions().Item(GridIdName(g.id));
        EXPECT_EQ(int(definition.Children("Column").size()), g.columns);
        // Going from number to name and back also rules out duplicate names within a grid, as one
        // name can give only one number.
        for (int c = 0; c < g.columns; ++c) {
            const QString name = TQarnGridColumnDef::GetColumnName(c, g.id);
            EXPECT_FALSE(name.isEmpty()) << c;
            EXPECT_EQ(TQarnGridColumnDef::GetColumnNum(name, g.id), c) << name.toStdString();
        }
        // One past the last column gives an empty name, not an exception.
        EXPECT_EQ(TQarnGridColumnDef::GetColumnName(g.columns, g.id), "");
    }
}

TEST(GridModel, ColumnLookupsAreExactAndCaseSensitive)
{
    // A column number means something only together with its grid: "Amount" is column 2 in one
    // reading of field 737 and column 4 in the other. A name that is not found gives -1.
    const struct {
        const char* name;
        TGridId grid;
        int column;
    } cases[] = {
        {"Gross Salary", TGridId::Y1Grid, 2},
        {"gross salary", TGridId::Y1Grid, -1},
        {"Gross Salary ", TGridId::Y1Grid, -1},
        {"Select to delete", TGridId::ForeignGrid2310, 5},
        {"OtherDeductions", TGridId::PartnershipsGrid, 22},
        {"Amount", TGridId::CGTSimpleWSCostElementGrid, 2},
        {"Amount", TGridId::CGTCostElementGrid, 4},
        {"", TGridId::Y5Grid, -1},
        {"NoSuchColumn", TGridId::Y5Grid, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TQarnGridColumnDef::GetColumnNum(c.name, c.grid), c.column) << c.name;
    // The -1 of a failed lookup can be passed on as a column number and gives an empty name.
    EXPECT_EQ(TQarnGridColumnDef::GetColumnName(-1, TGridId::Y1Grid), "");
}

TEST(GridModel, LoadsWholeRowsAndSavesEveryRowBack)
{
    // 25 lines make three whole rows of 8, with one line left over that fills no row.
    PutList(401, Numbered(25)); // Y5Grid: 8 columns
    const std::unique_ptr<TQarnGrid> grid = TQarnGridUtils::GenerateQarnGrid(TGridId::Y5Grid);
    EXPECT_TRUE(grid->hasData);
    ASSERT_EQ(grid->Rows.Count(), 3);
    EXPECT_EQ(RowTexts(*grid, 0), Numbered(8));
    EXPECT_EQ(grid->Rows.GetItems(2)->Cells.GetItems(7)->AsString(), "24");
    EXPECT_EQ(grid->Rows.GetItems(1)->Cells.GetItems(0)->AsInteger(), 9);
    EXPECT_THROW(grid->Rows.GetItems(3), std::out_of_range);
    EXPECT_THROW(grid->Rows.GetItems(0)->Cells.GetItems(8), std::out_of_range);

    // An empty row in the middle is written too; the dropped 25th line is gone.
    grid->InsertRow(1);
    // The inserted row moves the former row 2 to index 3. Its first cell held "17" and is written
    // back at list index 3 * 8 = 24.
    grid->Rows.GetItems(3)->Cells.GetItems(0)->SetString("changed");
    grid->SaveToFieldsArray();
    // Eight empty texts at index 8 stand for the inserted row, which pushes the old second and
    // third rows back by one row's width.
    QStringList expected = Numbered(24);
    for (int i = 0; i < 8; ++i)
        expected.insert(8, QString());
    expected[24] = "changed";
    ASSERT_NE(GetFieldLst(401), nullptr);
    EXPECT_EQ(*GetFieldLst(401), expected);
}

TEST(GridModel, ShortOrMissingListsLoadNoRows)
{
    // Five lines do not fill one row of six, yet hasData is true: it tells that the list exists,
    // not that the grid has rows.
    PutList(402, {"only", "five", "lines", "of", "six"}); // Y6Grid: 6 columns
    const auto shortGrid = TQarnGridUtils::GenerateQarnGrid(TGridId::Y6Grid);
    EXPECT_TRUE(shortGrid->hasData);
    EXPECT_EQ(shortGrid->Rows.Count(), 0);

    // This relies on the list field of Y1Grid, 404, being empty when the test starts.
    const auto emptyGrid = TQarnGridUtils::GenerateQarnGrid(TGridId::Y1Grid);
    EXPECT_FALSE(emptyGrid->hasData);
    EXPECT_EQ(emptyGrid->Rows.Count(), 0);
}

TEST(GridModel, OneListFieldReadAsTwoGrids)
{
    // 16 lines give 16 / 5 = 3 rows with one line over, or exactly 2 rows of 8.
    PutList(737, Numbered(16));
    EXPECT_EQ(TQarnGridUtils::GenerateQarnGrid(TGridId::CGTSimpleWSCostElementGrid)->Rows.Count(), 3);
    const auto wide = TQarnGridUtils::GenerateQarnGrid(TGridId::CGTCostElementGrid);
    ASSERT_EQ(wide->Rows.Count(), 2);
    EXPECT_EQ(RowTexts(*wide, 1), Numbered(16).mid(8));
}

TEST(GridModel, ColSumFiltersCellsAndKeepsAnEnteredZero)
{
    // EnteredZero is a marker amount, 0.0011, that keeps a typed zero apart from an empty cell.
    // ColSum returns it when the total is 0 and some cell reads "0" or "0.00"; with true as second
    // argument it returns plain 0 instead. Dollar signs and commas are dropped before reading, so
    // "-$20" and "2.25" give -17.75.
    const struct {
        QStringList cells;
        double sum;
        double sumZeroAsZero;
    } cases[] = {
        {{"0.00", ""}, EnteredZero, 0},
        {{"0", "0.00"}, EnteredZero, 0},
        {{"$1,250.50", "abc"}, 1250.5, 1250.5},
        {{"5", "-5"}, 0, 0},          // cancels to 0 without a zero entry
        {{"5", "-5", "0"}, EnteredZero, 0},
        {{"-", "1.2.3", " 10 "}, 10, 10}, // unreadable cells count as 0
        {{"-$20", "2.25"}, -17.75, -17.75},
        {{"0.0", ""}, 0, 0},          // only "0" and "0.00" are entered zeros
        {{}, 0, 0},
    };
    for (const auto& c : cases) {
        PutColumn(TGridId::GrossInterestGrid, 1, c.cells);
        const auto grid = TQarnGridUtils::GenerateQarnGrid(TGridId::GrossInterestGrid);
        EXPECT_DOUBLE_EQ(grid->ColSum(1, false), c.sum) << c.cells.join('|').toStdString();
        EXPECT_DOUBLE_EQ(grid->ColSum(1, true), c.sumZeroAsZero) << c.cells.join('|').toStdString();
        // A column the grid lacks reads as empty.
        EXPECT_EQ(grid->ColSum(-1, false), 0);
        // The grid has 11 columns, numbered 0 to 10, so 11 is the first past the end.
        EXPECT_EQ(grid->ColSum(11, false), 0);
    }
}

TEST(GridModel, ColHasDataLooksForAnyNumericCharacter)
{
    // One digit or minus sign in a cell is enough, even where ColSum would read the cell as 0, as
    // it does for "-". Currency signs, commas and letters alone do not count.
    const struct {
        QStringList cells;
        bool hasData;
    } cases[] = {
        {{"", "-"}, true},
        {{"abc", "$ ,"}, false},
        {{"", "x1"}, true},
        {{}, false},
    };
    for (const auto& c : cases) {
        // Each round overwrites the list of the one before. The last saves a grid without rows,
        // which must leave nothing of the earlier "x1" behind.
        PutColumn(TGridId::DividendDeductionsGrid, 1, c.cells);
        const auto grid = TQarnGridUtils::GenerateQarnGrid(TGridId::DividendDeductionsGrid);
        EXPECT_EQ(grid->ColHasData(1), c.hasData) << c.cells.join('|').toStdString();
        EXPECT_FALSE(grid->ColHasData(2));
    }
}

TEST(GridModel, CellConversions)
{
    // One cell serves throughout: the setters format a value into its text and the getters parse
    // that text again.
    TQarnGridCell cell;
    // Currency text has two decimals and no thousands separator, so AsCurrency, which refuses
    // commas, can read it back.
    const struct {
        double value;
        const char* currency;
    } amounts[] = {{12.5, "12.50"}, {1234.5, "1234.50"}, {-0.5, "-0.50"}, {1000000, "1000000.00"}};
    for (const auto& a : amounts) {
        cell.SetCurrency(a.value);
        EXPECT_EQ(cell.AsString(), a.currency);
    }

    // With true the marker is written as the "0" a user would type; with false its raw value
    // appears. Other amounts are written as they are.
    cell.SetDouble(true, EnteredZero);
    EXPECT_EQ(cell.AsString(), "0");
    cell.SetDouble(false, EnteredZero);
    EXPECT_EQ(cell.AsString(), "0.0011");
    cell.SetDouble(true, 12.5);
    EXPECT_EQ(cell.AsString(), "12.5");
    cell.SetInteger(-42);
    EXPECT_EQ(cell.AsString(), "-42");
    EXPECT_EQ(cell.AsInteger(), -42);

    // AsCurrency keeps four decimals, so 12.34567 becomes 12.3457.
    cell.SetString("12.34567");
    EXPECT_DOUBLE_EQ(cell.AsCurrency(), 12.3457);
    // Empty text reads as 0, while text that is no number throws.
    cell.Clear();
    EXPECT_EQ(cell.AsInteger(), 0);
    EXPECT_EQ(cell.AsCurrency(), 0);
    // This is stricter than ColSum, which strips dollar signs and commas before reading.
    for (const char* text : {"abc", "$5", "1,000", "1e30"}) {
        cell.SetString(text);
        EXPECT_THROW(cell.AsCurrency(), EConvertError) << text;
    }
    // A fraction is refused rather than rounded or cut off.
    cell.SetString("1.5");
    EXPECT_THROW(cell.AsInteger(), EConvertError);
}

TEST(GridModel, ColumnSumsByName)
{
    // Y1Grid: "Gross Salary" is column 2, "Tax withheld" column 6.
    TQarnGrid grid(TGridId::Y1Grid);
    for (int r = 0; r < 3; ++r)
        grid.InsertRow(r);
    grid.Rows.GetItems(0)->Cells.GetItems(2)->SetString("1000.50");
    grid.Rows.GetItems(2)->Cells.GetItems(2)->SetString("20");
    grid.Rows.GetItems(1)->Cells.GetItems(6)->SetString("300");
    // The calls below get a grid id, not this object, so they see its cells only once these are
    // saved to the field.
    grid.SaveToFieldsArray();

    // The middle row has no salary and adds nothing: 1000.50 + 20 = 1020.5.
    EXPECT_DOUBLE_EQ(TQarnGridUtils::GetSumOfColumn(TGridId::Y1Grid, cGridDef2015, "Gross Salary"), 1020.5);
    EXPECT_FALSE(TQarnGridUtils::IsSumOfColumnNull(TGridId::Y1Grid, cGridDef2015, "Tax withheld"));
    EXPECT_TRUE(TQarnGridUtils::IsSumOfColumnNull(TGridId::Y1Grid, cGridDef2015, "Lump sum A"));

    // The old 99 must vanish: the array is replaced, with one total per name in the order asked.
    // An empty or unknown name keeps its place with 0, so results still line up with names.
    TQarnGridDoubleArray totals{99};
    TQarnGridUtils::GetMultipleColumnTotals(TGridId::Y1Grid, cGridDef2015, totals,
                                            {"Tax withheld", "", "gross salary", "Gross Salary"});
    EXPECT_EQ(totals, (TQarnGridDoubleArray{300, 0, 0, 1020.5}));

    // A name the grid lacks gives the empty answer, not an index error.
    EXPECT_EQ(TQarnGridUtils::GetSumOfColumn(TGridId::Y1Grid, cGridDef2015, "gross salary"), 0);
    EXPECT_TRUE(TQarnGridUtils::IsSumOfColumnNull(TGridId::Y1Grid, cGridDef2015, "NoSuchColumn"));

    // A cell that is no plain number stops the sum.
    grid.Rows.GetItems(1)->Cells.GetItems(2)->SetString("$5");
    grid.SaveToFieldsArray();
    EXPECT_THROW(TQarnGridUtils::GetSumOfColumn(TGridId::Y1Grid, cGridDef2015, "Gross Salary"), EConvertError);
}

TEST(GridModel, AGridMissingFromTheDefinitionsIsEmptyAndSavesNothing)
{
    // Only Y6Grid is defined here, which leaves Y5Grid without tag or columns.
    const TQarnXMLResource config(QStringLiteral("<GridResource><GridDef version=\"GridDef2015\">"
                                                 "<Grid id=\"Y6Grid\" tag=\"402\" colcount=\"6\"/>"
                                                 "</GridDef></GridResource>"),
                                  false);
    Global::LoadGridXML(config);
    // The next test reads the real definitions.
    const auto restore = qScopeGuard([] { Global::LoadGridXML(); });
    // Field 401 is filled so that the empty grid below is due to the missing definition, not to a
    // missing list.
    PutList(401, Numbered(16));

    TQarnGrid grid(TGridId::Y5Grid);
    EXPECT_EQ(grid.numColumns, 0);
    EXPECT_EQ(grid.tag, 0);
    grid.LoadFromFieldsArray();
    EXPECT_FALSE(grid.hasData);
    EXPECT_EQ(grid.Rows.Count(), 0);
    // Even with a row in it, a grid without a definition has no field to save to, and the list in
    // 401 must stay untouched.
    grid.InsertRow(0);
    grid.SaveToFieldsArray();
    EXPECT_EQ(*GetFieldLst(401), Numbered(16));
    EXPECT_EQ(TQarnGridColumnDef::GetColumnNum("Description", TGridId::Y5Grid), -1);
    EXPECT_EQ(TQarnGridColumnDef::GetColumnName(0, TGridId::Y5Grid), "");

    // No columns make no rows, however long the list.
    TQarnGridRowCollection rows;
    const QStringList lines = Numbered(4);
    rows.SetRowsFromStringList(&lines, 0);
    EXPECT_EQ(rows.Count(), 0);
}
