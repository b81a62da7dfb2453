/*
 * Checks the data sets that present flat lists of cells, held in the field store, as records for
 * reports and for the worksheet export. Each member of the grid table gives a field, the number of
 * cells in a row and the columns, and a grid reads the bound list row by row at that stride. The
 * tests store a list in a field, bind the grid to it with FillGrid and walk the records. The last
 * tests hold the table against the grid definitions and the list of exported grids, and check the
 * tags that answer single fields.
 */
#include "ReportsTestSupport.h"

#include "core/BrevoHelper.h"
#include "core/FieldStore.h"
#include "core/LogManager.h"
#include "core/XMLResource.h"
#include "reports/GridBase.h"
#include "reports/GridDataSets.h"
#include "reports/ReportDataSets.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace GridDataSetsTestUnit {
using namespace ReportData;

// The grid of that component bound to a list of its field holding the cells.
TGridDataSet& Bound(const TReportDataSets& form, const char* component, const QStringList& cells)
{
    TGridDataSet& grid = *form.Grid(QString::fromLatin1(component));
    SetFieldLst(grid.GridNumber(), new QStringList(cells));
    // Binding comes after storing, because the grid points at the list the field holds at that
    // moment.
    FillGrid(grid);
    return grid;
}

TEST(GridDataSets, RowsByStrideAndTheDefaultKindOfOtherNames)
{
    TReportDataSets form;
    // This grid has three cells a row, so seven cells make two full rows. The lone "orphan" does
    // not make a third record.
    TGridDataSet& grid = Bound(form, "Grid448", {"Rent", "100", "x", "Gift", "", "y", "orphan"});
    EXPECT_EQ(grid.Gridlist(), GetFieldLst(448)) << "bound, never copied";
    QStringList descriptions;
    std::vector<QVariant> amounts;
    // WalkRecords calls the function once for each record and returns how many there were.
    EXPECT_EQ(WalkRecords(grid, [&] {
                  descriptions.append(ValueOf(grid, QStringLiteral("Description")).toString());
                  amounts.push_back(ValueOf(grid, QStringLiteral("Amount")));
              }),
              2);
    EXPECT_EQ(descriptions, (QStringList{"Rent", "Gift"}));
    EXPECT_TRUE(SameValue(amounts[0], 100.0));
    EXPECT_TRUE(SameValue(amounts[1], 0.0)) << "an empty amount reads 0";

    // The walk left the grid behind its last record, so it must go back to a row before a value is
    // asked for.
    grid.First();
    // A name that is no column still gets an answer, of a kind that depends on the grid: 0 here,
    // an empty text in Grid2430 below.
    EXPECT_TRUE(SameValue(ValueOf(grid, QStringLiteral("Unexposed")), 0.0));
    TGridDataSet& forestry = Bound(form, "Grid2430", {"Scheme", "5"});
    forestry.First();
    EXPECT_TRUE(SameValue(ValueOf(forestry, QStringLiteral("Ruling_type")), QString()));
}

TEST(GridDataSets, ValueKindsAndCellsThatDoNotRead)
{
    TReportDataSets form;
    // One row of seven cells. The last cell and the third cell of many other grids have no column
    // that the tests ask for.
    TGridDataSet& dependants = Bound(form, "Grid492", {"Ann", "12", "1500.5", "Y", "200", "75.2", "x"});
    TGridDataSet& payments = Bound(form, "Grid509", {"05/07/2014", "1/8/2014", "120"});
    TGridDataSet& faults = payments;
    struct Case {
        TGridDataSet* Grid;
        const char* Name;
        QVariant Expected;
    };
    // Dates come out with a plain day and a two-digit month: 05/07/2014 as 5/07/2014 and 1/8/2014
    // as 1/08/2014. SNI gives a number, but the same column asked for as "sni" gives the cell's
    // text, since the kind of a value goes by the exact name.
    const Case wellFormed[] = {
        {&dependants, "Name_of_dependant", QStringLiteral("Ann")},
        {&dependants, "Age", QStringLiteral("12")},
        {&dependants, "SNI", 1500.5},
        {&dependants, "Student", QStringLiteral("Y")},
        {&dependants, "Days", QStringLiteral("200")},
        {&dependants, "Notional_tax_offset", 75.2},
        {&dependants, "sni", QStringLiteral("1500.5")},
        {&payments, "Date_of_payment", QStringLiteral("5/07/2014")},
        {&payments, "Due_date", QStringLiteral("1/08/2014")},
        {&payments, "Amount_of_payment", 120.0},
    };
    for (const Case& c : wellFormed) {
        c.Grid->First();
        const QVariant value = ValueOf(*c.Grid, QString::fromLatin1(c.Name));
        EXPECT_TRUE(SameValue(value, c.Expected)) << c.Name << " gave " << value.toString().toStdString();
    }

    // A value request never raises: an empty date is empty, an unreadable one its text,
    // an unreadable number 0.
    SetFieldLst(509, new QStringList{"31/02/2014", "", "12x", "1/7/2014", "soon", ""});
    // The field now holds a new list, so the grid must be bound again before it is walked.
    FillGrid(faults);
    std::vector<QVariant> values;
    WalkRecords(faults, [&] {
        for (const char* name : {"Date_of_payment", "Due_date", "Amount_of_payment", "Unexposed"})
            values.push_back(ValueOf(faults, QString::fromLatin1(name)));
    });
    // Four values for each of two rows. February has no 31st, so that date comes back as its text,
    // while "12x" and an empty amount both give 0. The unknown name gives an empty text in this
    // grid.
    const std::vector<QVariant> expected = {
        QStringLiteral("31/02/2014"), QString(), 0.0, QString(),
        QStringLiteral("1/07/2014"), QStringLiteral("soon"), 0.0, QString(),
    };
    ASSERT_EQ(values.size(), expected.size());
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_TRUE(SameValue(values[i], expected[i])) << i << " gave " << values[i].toString().toStdString();
    // What could not be read is told in the log, with data set, column and cell text, since the
    // value itself does not show it.
    const QString log = ReadLog();
    EXPECT_TRUE(log.contains(QStringLiteral("Grid509DS column Date_of_payment: '31/02/2014' is not a date")))
        << qPrintable(log);
    EXPECT_TRUE(log.contains(QStringLiteral("Grid509DS column Amount_of_payment: '12x' is not a number")));
    EXPECT_FALSE(log.contains(QStringLiteral("column Due_date: ''"))) << "an empty date is no fault";
}

TEST(GridDataSets, UnboundOrEmptyHasNoRecordsAndBindingAgainReplacesTheList)
{
    TReportDataSets form;
    TGridDataSet& unbound = *form.Grid(QStringLiteral("Grid2638"));
    // This grid has not been bound to a list at all, and its walk ends at once.
    EXPECT_EQ(WalkRecords(unbound, [] {}), 0);

    TGridDataSet& grid = Bound(form, "Grid448", {"Rent", "100", ""});
    grid.First();
    const QStringList empty;
    // The grid keeps the address and not a copy, so a list must live as long as it is bound.
    grid.SetGridlist(&empty);
    grid.First();
    // On an empty list, First has no row to load, so the cells of the earlier row stay readable.
    // Eof is what tells that there is no record.
    EXPECT_EQ(grid.CellText(QStringLiteral("Description")), QStringLiteral("Rent")) << "First changes nothing";
    EXPECT_TRUE(grid.Eof());

    const QStringList other = {"Gift", "7", "", "Fee", "8", ""};
    grid.SetGridlist(&other);
    EXPECT_EQ(WalkRecords(grid, [] {}), 2);

    // Two components over one field, 894: each is bound for itself, and both must walk the same
    // rows.
    TGridDataSet& partnershipsA = *form.Grid(QStringLiteral("Grid894A"));
    TGridDataSet& partnershipsB = *form.Grid(QStringLiteral("Grid894B"));
    QStringList cells;
    for (const char* name : {"Alpha", "Beta"}) {
        cells.append(QString::fromLatin1(name));
        // A row has 23 cells: the name and 22 numbers.
        for (int i = 1; i < 23; ++i)
            cells.append(QString::number(i));
    }
    SetFieldLst(894, new QStringList(cells));
    FillGrid(partnershipsA);
    FillGrid(partnershipsB);
    const auto names = [](TGridDataSet& grid) {
        QStringList values;
        WalkRecords(grid, [&] { values.append(ValueOf(grid, QStringLiteral("Partnership_name")).toString()); });
        return values;
    };
    EXPECT_EQ(names(partnershipsA), (QStringList{"Alpha", "Beta"}));
    EXPECT_EQ(names(partnershipsB), names(partnershipsA));
}

TEST(GridDataSets, ExportWritesMetaDataAndRecordsInKeyOrder)
{
    // Each row has eight cells, of which four have columns. The gross payment stands before the
    // tax in the cells, but the export writes Tax_withheld before Gross_payment.
    SetFieldLst(102, new QStringList{"11 111", "Acme", "500", "50", "", "", "", "",   // row 1
                                     "22 222", "Beta", "700", "70", "", "", "", ""}); // row 2
    pugi::xml_document document;
    pugi::xml_node worksheets = document.append_child("Worksheets");
    AddReportGridXMLNode(QStringLiteral("Grid102"), worksheets);
    const pugi::xml_node grid = worksheets.child("AttributedPersonalServicesIncome");
    ASSERT_TRUE(grid);
    QStringList meta;
    for (pugi::xml_node column : grid.child("MetaData").children())
        meta.append(QString::fromUtf8(column.name()));
    EXPECT_EQ(meta, (QStringList{"Payers_ABN__WPN", "Payers_name", "Tax_withheld", "Gross_payment"}));
    std::vector<pugi::xml_node> records;
    for (pugi::xml_node record : grid.children("Record"))
        records.push_back(record);
    ASSERT_EQ(records.size(), 2u);
    // Index 1 is the second row: 70 and 700 must come from the cells that start with "22 222",
    // which shows that the stride is right.
    EXPECT_STREQ(records[1].child_value("Payers_ABN__WPN"), "22 222");
    EXPECT_STREQ(records[1].child_value("Tax_withheld"), "70");
    EXPECT_STREQ(records[1].child_value("Gross_payment"), "700");
    EXPECT_STREQ(records[0].first_child().next_sibling().name(), "Payers_name");

    // Members without a worksheet element never export, whatever they hold.
    int silent = 0;
    for (const TGridMember& member : GridMembers()) {
        if (member.WorksheetElement)
            continue;
        ++silent;
        // One full row of ones, so that the export would have something to write if it did not
        // skip the member.
        SetFieldLst(member.Field, new QStringList(member.CellsARow, QStringLiteral("1")));
        pugi::xml_node node = document.append_child("Silent");
        AddReportGridXMLNode(QLatin1String("Grid") + QLatin1String(member.Name), node);
        EXPECT_FALSE(node.first_child()) << member.Name;
    }
    // Ties in with the next test: 79 members less these 16 leave the 63 that are exported. A grid
    // added to the table changes these counts.
    EXPECT_EQ(silent, 16);
}

TEST(GridDataSets, TableAgreesWithItselfTheGridDefinitionsAndTheExportList)
{
    // A tag can be defined more than once with different column counts, so a set is kept for each
    // tag.
    std::map<int, std::set<int>> definedStrides;
    const TQarnXMLResource definitions(QStringLiteral("GRIDCONFIG"), true);
    for (pugi::xml_node grid : definitions.DocumentElement().Raw().first_child().children("Grid"))
        definedStrides[grid.attribute("tag").as_int()].insert(grid.attribute("colcount").as_int());

    std::set<QString> names;
    int checkedAgainstDefinitions = 0;
    for (const TGridMember& member : GridMembers()) {
        // The insert reports false for a name already in the set, which is how a duplicate shows.
        EXPECT_TRUE(names.insert(QString::fromLatin1(member.Name)).second) << member.Name;
        TGridDataSet grid(member);
        std::set<int> indexes;
        for (const QString& key : grid.ColumnKeys()) {
            // A column key is a name, an equals sign and the cell's index in the row. Indexes
            // start at 0, so they must stay below the number of cells, and no two columns may
            // share one.
            const int index = key.section(QLatin1Char('='), 1).toInt();
            EXPECT_TRUE(indexes.insert(index).second) << member.Name << " " << key.toStdString();
            EXPECT_LT(index, member.CellsARow) << member.Name << " " << key.toStdString();
        }
        EXPECT_EQ(grid.Fields().size(), grid.ColumnKeys().size());
        const auto defined = definedStrides.find(member.Field);
        // Skips fields without a definition, and 401 and 402, whose strides are not compared with
        // theirs.
        if (defined == definedStrides.end() || member.Field == 401 || member.Field == 402)
            continue;
        ++checkedAgainstDefinitions;
        EXPECT_TRUE(defined->second.count(member.CellsARow)) << member.Name;
    }
    EXPECT_EQ(names.size(), 79u);
    // Guards against a loop that skipped every member and so compared nothing.
    EXPECT_GT(checkedAgainstDefinitions, 0);
    // If 401 had no definition, the lookup would add an empty set and this check would fail.
    EXPECT_EQ(definedStrides[401], std::set<int>{8});

    std::set<QString> exported;
    for (const char* component : BrevoGridNames()) {
        const TGridMember* member = FindGridMember(QString::fromLatin1(component));
        ASSERT_NE(member, nullptr) << component;
        EXPECT_NE(member->WorksheetElement, nullptr) << component;
        // The set drops repeated names, so the 63 below counts distinct grids.
        exported.insert(QString::fromLatin1(component));
    }
    EXPECT_EQ(exported.size(), 63u);
}

TEST(GridDataSets, GridTagsAnswerTheirFieldsByExactName)
{
    SetFieldStr(216, QStringLiteral("Smith"));
    TReportDataSets form;
    FillGridTags(form.GridTags());
    // Data sets are found by name in any case, but the tags inside them need their exact name.
    TReportDataSet& tags = *form.Find(QStringLiteral("gridtags"));
    QVariant value = QStringLiteral("as passed");
    tags.GetValue(QStringLiteral("Tag216"), value);
    EXPECT_EQ(value, QVariant(GetFieldAll(216)));
    EXPECT_EQ(value, QVariant(QStringLiteral("Smith")));
    value = QStringLiteral("as passed");
    // A tag in the wrong case leaves the value as it was passed in, and does not clear it.
    tags.GetValue(QStringLiteral("tag216"), value);
    EXPECT_EQ(value, QVariant(QStringLiteral("as passed")));
    // "Grid894A" is the component's name and "Grid894ADS", in any case, the name of its data set.
    EXPECT_EQ(form.Find(QStringLiteral("grid894ads")), form.Grid(QStringLiteral("Grid894A")));
}

} // namespace GridDataSetsTestUnit
