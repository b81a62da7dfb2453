/*
 * Fills the field store with manual rows, trust cells and worksheet records, has the choice table
 * built from them, and compares the resulting rows, totals and fields. The sources must be written
 * first, because loading reads what the store holds at that moment and also writes fields such as
 * the current year losses. The redirection and preparation tests put their own functions into
 * ChoiceTableCalcs() and record what the view is told. The leave, sorting and running total tests
 * fill a TChoiceTable by hand instead. Table rows count from 1, cells of a stored row from 0.
 */
#include "cgt/CGTChoiceTable.h"
#include "cgt/CGTFields.h"
#include "cgt/CGT_Common.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace CGTChoiceTableTestUnit {

using namespace ChoiceCols;

// Expands a sparse map into a full-width row: {{1, "Boat"}} gives ManualTableCells cells with only
// index 1 filled. The map is taken by value because operator[] needs a non-const map. A key
// outside the width is silently dropped.
QStringList ManualRow(std::map<int, QString> cells)
{
    QStringList row;
    for (int c = 0; c < CGTFields::ManualTableCells; ++c)
        row.append(cells.count(c) ? cells[c] : QString());
    return row;
}

// Joins the rows into one flat list, so cell c of the zero-based row n sits at n *
// ManualTableCells + c. A row of any other width would shift all rows after it, which is why
// callers build them with ManualRow. A second call replaces the earlier table.
void SetManual(std::initializer_list<QStringList> rows)
{
    QStringList cells;
    for (const QStringList& row : rows)
        cells += row;
    SetFieldLst(CGTFields::ManualTable, new QStringList(cells));
}

// The fill function has to run between the two calls, while the record is open, so that its
// SetField calls go into that record. Both calls need the same kind and number.
void SaveRecord(int kind, int number, const std::function<void()>& fill)
{
    CreateWorksheet(kind, number);
    fill();
    FreeWorksheet(kind, number);
}

// Call this after the sources are in place. Loading has effects beyond the returned table: tests
// read CurrentYearLosses and CGTEventOccurred() afterwards.
TChoiceTable Loaded()
{
    TChoiceTable table;
    LoadXGrid1(table);
    return table;
}

// The rows as "description|type|I|D|O|L|choice|part" for compact comparison.
QStringList Summary(const TChoiceTable& table)
{
    QStringList rows;
    for (int row = 1; row <= table.RowCount(); ++row) {
        QStringList parts;
        // The order of this list fixes the layout of the expected strings. Empty cells still get
        // their separator: "Shed - Disposal|RA||||250|No|C" has no indexed, discount or other
        // gain, and a loss of 250.
        for (int column : {Description, AssetType, Indexed, Discount, Other, Loss, ChoiceRequired, Part})
            parts.append(table.Cell(column, row));
        rows.append(parts.join(QLatin1Char('|')));
    }
    return rows;
}

// Keeps the last value passed to each setter, not the number of calls. The members start as false,
// 0 or empty, so a setter that was never called looks the same as one called with that value.
class RecordingView : public IChoiceTableView {
public:
    // The parameter hides the array of the same name, hence this->. The column is used as an index
    // without a range check and must lie below Count.
    void SetColumnShown(int column, bool shown) override { this->shown[size_t(column)] = shown; }
    void SetAttentionVisible(bool visible) override { attention = visible; }
    void SetLossTableVisible(bool visible) override { lossTable = visible; }
    void SetHeaderSection(int section) override { header = section; }
    void SetDescriptionSection(int section) override { description = section; }
    void SetButtonHints(const QString& apply, const QString& restart) override
    {
        applyHint = apply;
        restartHint = restart;
    }
    std::array<bool, Count> shown{};
    bool attention = false;
    bool lossTable = false;
    int header = 0;
    int description = 0;
    QString applyHint, restartHint;
};

} // namespace CGTChoiceTableTestUnit

using namespace CGTChoiceTableTestUnit;

// One input row with three gains becomes three table rows. The 300 is taken over unchanged as an
// indexed gain, while the two amounts of 500 become 1000 (factor 2) and 2000 (factor 4).
TEST(CGTChoiceTable, TrustTableRowsCarryOneGainEachWithTheirCategoryFactor)
{
    QStringList trust;
    // The list must have its full length before cells are set by index, since operator[] does not
    // grow it.
    for (int c = 0; c < CGTFields::TrustDistributionCells; ++c)
        trust.append(QString());
    trust[0] = QStringLiteral("Fund");
    trust[1] = QStringLiteral("300");
    trust[2] = QStringLiteral("500");
    trust[8] = QStringLiteral("500");
    // The spaces are deliberate input: the cell has to arrive in OtherApplied as "40".
    trust[21] = QStringLiteral(" 40 ");
    SetFieldLst(CGTFields::TrustDistributionTable, new QStringList(trust));

    const TChoiceTable table = Loaded();
    // Sorted by description within the same group.
    EXPECT_EQ(Summary(table), (QStringList{"Fund - Trust Oth/Dis|ON||1000|||No|A5", "Fund - Trust Oth/Ind|ON|300||||No|A2",
                                           "Fund - Trust SBAA/Dis|OA||2000|||No|A6"}));
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(table.Cell(SourceIndex, row), "0");
        EXPECT_EQ(table.Cell(Source, row), "1215");
    }
    EXPECT_EQ(table.Cell(OtherApplied, 1), "40");
    // Row 1 has an applied loss of 40 and is marked Yes; row 3 has none and its mark stays empty.
    EXPECT_EQ(table.Cell(FromTrustTable, 1), "Yes");
    EXPECT_EQ(table.Cell(FromTrustTable, 3), "");
    EXPECT_TRUE(CGTEventOccurred());
}

TEST(CGTChoiceTable, WorksheetAndManualSourcesGiveTheirRowsOrNone)
{
    // A trust distribution of two categories: the later one names the row.
    SaveRecord(CGTFields::TrustEventKind, 1, [] {
        SetFieldStr(CGTFields::Description, QStringLiteral("Unit fund"));
        SetFieldChecked(CGTFields::DistributionPresent);
        // Two amounts in one record end up in one row: 100 stays 100 in the indexed column and 300
        // is doubled to 600 in the discount column.
        SetFieldVal(1183, 100);
        SetFieldVal(1186, 300);
    });
    // Deferred without a loss: no row; deferred with a loss: its row.
    SaveRecord(CGTFields::RealEstateKind, 1, [] {
        SetFieldStr(CGTFields::Description, QStringLiteral("Flat"));
        SetFieldStr(CGTFields::AssetType, QStringLiteral("RN"));
        SetFieldChecked(CGTFields::HasCapitalProceeds);
        SetFieldVal(CGTFields::DiscountGain, 500);
        SetFieldChecked(CGTFields::DeferGainYes);
        // A stored loss of 0 counts as no loss, so the deferred gain of 500 leaves no trace in the
        // table.
        SetFieldVal(CGTFields::CapitalLoss, 0);
    });
    SaveRecord(CGTFields::RealEstateKind, 2, [] {
        SetFieldStr(CGTFields::Description, QStringLiteral("Shed"));
        SetFieldStr(CGTFields::AssetType, QStringLiteral("RA"));
        SetFieldStr(CGTFields::RealEstateInAustralia, QStringLiteral("Yes"));
        SetFieldChecked(CGTFields::HasCapitalProceeds);
        SetFieldChecked(CGTFields::DeferGainYes);
        SetFieldVal(CGTFields::CapitalLoss, 250);
    });
    // Neither manual row may appear. The first has a description, a type and an amount, so its
    // "Yes" in cell 12 is what keeps it out; the second lacks a description.
    SetManual({ManualRow({{1, "Deferred"}, {2, "ON"}, {9, "10"}, {12, "Yes"}}), ManualRow({{2, "ON"}, {9, "10"}})});

    const TChoiceTable table = Loaded();
    EXPECT_EQ(Summary(table),
              (QStringList{"Shed - Disposal|RA||||250|No|C", "Unit fund - Trust Col/Disc|A|100|600|||No|A4"}));
    EXPECT_EQ(table.Cell(RealEstate, 1), "Yes");
    EXPECT_EQ(table.Cell(Source, 1), "454");
    // The index is the worksheet number, here record 2, and not the position of the row in the
    // table.
    EXPECT_EQ(table.Cell(SourceIndex, 1), "2");
    EXPECT_EQ(table.Cell(Section, 2), "Trusts");
    EXPECT_DOUBLE_EQ(GetFieldVal(CGTFields::CurrentYearLosses), 250);
}

TEST(CGTChoiceTable, AManualRowWithoutDescriptionAddsNothingButMarksTheEvent)
{
    SetManual({ManualRow({{2, "ON"}, {9, "10"}})});
    const TChoiceTable table = Loaded();
    // A table without data still counts one blank row, but ToList leaves that row out. Code that
    // tests for emptiness therefore cannot rely on RowCount() being 0.
    EXPECT_EQ(table.RowCount(), 1);
    EXPECT_EQ(table.ToList(), QStringList());
    EXPECT_TRUE(CGTEventOccurred());
}

TEST(CGTChoiceTable, RowsAreOrderedLossesFirstThenChoicesThenTheRestNonActiveBeforeActive)
{
    // The rows are entered in an order that matches no part of the expected one, so the result can
    // come only from sorting.
    SetManual({
        ManualRow({{1, "Other active"}, {2, "SA"}, {3, "No"}, {9, "5"}}),
        ManualRow({{1, "Choice active"}, {2, "RA"}, {4, "Yes"}, {5, "100"}, {6, "200"}}),
        ManualRow({{1, "Big loss"}, {2, "ON"}, {10, "900"}}),
        ManualRow({{1, "Other non-active"}, {2, "P"}, {9, "7"}}),
        ManualRow({{1, "Choice non-active"}, {2, "SN"}, {3, "Yes"}, {5, "50"}, {6, "80"}, {8, " Indexed "}}),
        ManualRow({{1, "Small loss"}, {2, "A"}, {10, "30"}}),
    });
    const TChoiceTable table = Loaded();
    QStringList order;
    for (int row = 1; row <= table.RowCount(); ++row)
        order.append(table.Cell(Description, row));
    // Small loss precedes Big loss although it was entered later and its description sorts later,
    // so neither of these decides that pair.
    EXPECT_EQ(order, (QStringList{"Small loss", "Big loss", "Choice non-active", "Choice active", "Other non-active",
                                  "Other active"}));
    EXPECT_EQ(table.Cell(Method, 3), "Indexed");
    // The factor is the indexed gain as a percentage of the discount gain, written with five
    // decimals: 50 / 80 = 62.5%.
    EXPECT_EQ(table.Cell(IndexFactor, 3), "62.50000");
    EXPECT_EQ(table.Cell(SortGroup, 4), "2");
    // The type of a loss row decides its total: the 30 of type A is collectable, the 900 of type
    // ON is other. The field CurrentYearLosses gets the sum, 930.
    EXPECT_DOUBLE_EQ(table.totals.currentCollectable, 30);
    EXPECT_DOUBLE_EQ(table.totals.currentOther, 900);
    EXPECT_DOUBLE_EQ(GetFieldVal(CGTFields::CurrentYearLosses), 930);
}

TEST(CGTChoiceTable, WithoutAnySourceTheRedirectionGoesToTheSummaryWithOneEmptyRow)
{
    // Set beforehand so that the later check shows the redirection clearing it.
    SetFieldChecked(CGTFields::ChoicePageNeeded);
    // The page goes in as the current page and comes back as the target. A result of true means
    // that it was changed, so it is set again before each call.
    int page = ChoiceTablePage;
    EXPECT_TRUE(ChoiceTableRedirection(page));
    EXPECT_EQ(page, CGTSummaryPage);
    EXPECT_FALSE(FieldChecked(CGTFields::ChoicePageNeeded));
    // The stored list must exist and be empty, which differs from a null field. The assertion also
    // guards the dereference on the next line.
    ASSERT_NE(GetFieldLst(CGTFields::ChoiceTable), nullptr);
    EXPECT_TRUE(GetFieldLst(CGTFields::ChoiceTable)->isEmpty());

    // The managed-funds conflict comes first; a loss keeps the page and is totalled.
    SetManual({ManualRow({{1, "Boat"}, {2, "ON"}, {10, "75"}})});
    ChoiceTableCalcs().IsMfErrorScreenToBeDisplayed = [] { return true; };
    page = ChoiceTablePage;
    EXPECT_TRUE(ChoiceTableRedirection(page));
    EXPECT_EQ(page, ManagedFundsConflictPage);
    ChoiceTableCalcs().IsMfErrorScreenToBeDisplayed = [] { return false; };
    page = ChoiceTablePage;
    EXPECT_FALSE(ChoiceTableRedirection(page));
    EXPECT_EQ(page, ChoiceTablePage);
    EXPECT_DOUBLE_EQ(GetFieldVal(CGTFields::CurrentYearLosses), 75);
    EXPECT_TRUE(FieldChecked(CGTFields::LossesToApply));
    // One table row is stored as Count cells, so indexing the flat list with a bare column number
    // reads row 1.
    ASSERT_EQ(GetFieldLst(CGTFields::ChoiceTable)->size(), Count);
    EXPECT_EQ(GetFieldLst(CGTFields::ChoiceTable)->at(Description), "Boat");
}

TEST(CGTChoiceTable, AppliedLossesWithNothingToApplyAreResetWithoutAsking)
{
    // The row has a gain of 75 and no loss, yet 20 and 30 stand as applied in cells 14 and 16.
    SetManual({ManualRow({{1, "Boat"}, {2, "ON"}, {9, "75"}, {14, "20"}, {16, "30"}})});
    QList<TChoiceReset> resets;
    int stores = 0;
    ChoiceTableCalcs().Reset = [&resets](TChoiceTable&, TChoiceReset kind) { resets.append(kind); };
    ChoiceTableCalcs().StoreResults = [&stores](TChoiceTable&) { ++stores; };
    TChoiceTable table;
    // Preparation also has to work without a view, so null is a valid argument here.
    PrepareChoiceTable(table, nullptr);
    // The collectable reset comes before the other one, and the results are stored once for each
    // of the two.
    EXPECT_EQ(resets, (QList<TChoiceReset>{TChoiceReset::Collectable, TChoiceReset::Other}));
    EXPECT_EQ(stores, 2);
}

TEST(CGTChoiceTable, DisplayRulesFollowLossesAndChoices)
{
    // Header and description numbers are not interchangeable: losses alone give header 2 and
    // description 1, choices alone give 1 and 2. Both together give 3 for each, neither gives 0.
    const struct {
        const char* name;
        bool loss;
        bool choice;
        int header;
        int description;
        const char* applyConfirmation;
        const char* restartHint;
    } cases[] = {
        {"losses only", true, false, 2, 1,
         "This step will allow Qarn to apply any qualifying losses against gains present.",
         "Click here to reset your applied losses."},
        {"choices only", false, true, 1, 2,
         "This step will allow Qarn to make the choice between the indexation method and the discount method.",
         "Click here to reset all of your method choices."},
        {"both", true, true, 3, 3,
         "This step will allow Qarn to make the choice between the indexation method and the discount method and "
         "to apply any qualifying losses against gains present.",
         "Click here to reset all of your method choices and your applied losses."},
        {"neither", false, false, 0, 0, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList cells;
        if (c.loss)
            cells += ManualRow({{1, "Boat"}, {2, "ON"}, {10, "75"}});
        if (c.choice)
            cells += ManualRow({{1, "Shares"}, {2, "SN"}, {3, "Yes"}, {5, "10"}, {6, "20"}});
        // This plain gain is present in every case. It keeps the table filled for "neither", and
        // its cells 4 and 9 are why RealEstate and Other are expected to be shown throughout.
        cells += ManualRow({{1, "Land"}, {2, "RN"}, {4, "Yes"}, {9, "5"}});
        SetFieldLst(CGTFields::ManualTable, new QStringList(cells));
        TChoiceTable table;
        // A fresh view for each case, so that nothing recorded in the previous one can satisfy the
        // checks.
        RecordingView view;
        PrepareChoiceTable(table, &view);
        EXPECT_EQ(view.header, c.header);
        EXPECT_EQ(view.description, c.description);
        EXPECT_EQ(table.applyConfirmation, c.applyConfirmation);
        EXPECT_EQ(view.restartHint, c.restartHint);
        EXPECT_EQ(view.lossTable, c.loss);
        EXPECT_EQ(view.attention, c.loss);
        EXPECT_EQ(view.shown[Loss], c.loss);
        EXPECT_EQ(view.shown[OtherApplied], c.loss);
        // The loss row is of type ON and no row has a collectable type, so this column stays
        // hidden even where losses exist.
        EXPECT_FALSE(view.shown[CollectableApplied]);
        EXPECT_EQ(view.shown[Indexed], c.choice);
        EXPECT_EQ(view.shown[Method], c.choice);
        EXPECT_EQ(view.shown[Listed], c.choice);
        EXPECT_TRUE(view.shown[RealEstate]);
        EXPECT_TRUE(view.shown[Other]);
        EXPECT_FALSE(view.shown[Section]);
        // The case "neither" follows "both", which left the flag set, so it also shows that the
        // flag is cleared again.
        EXPECT_EQ(FieldChecked(CGTFields::ChoicePageNeeded), c.loss || c.choice);
    }
}

TEST(CGTChoiceTable, LossesTypedWhereTheyCannotApplyRefuseTheLeave)
{
    // In the first case 10 of collectable losses is applied to a gain of type SN; cell 18 holds
    // what remains, 100 - 10 = 90. In the second, 10 is applied to a row that has a loss and no
    // gain.
    const struct {
        std::map<int, QString> row;
        const char* message;
    } cases[] = {
        {{{1, "Shares"}, {2, "SN"}, {9, "100"}, {14, "10"}, {18, "90"}},
         "Collectable losses can only be applied against collectable gains."},
        {{{1, "Boat"}, {2, "ON"}, {10, "100"}, {16, "10"}}, "Losses can only be applied against capital gains."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        TChoiceTable table;
        table.SetRowCount(2);
        table.SetCell(Description, 1, QStringLiteral("Fine"));
        table.SetCell(AssetType, 1, QStringLiteral("ON"));
        // Ample losses in both totals keep the applied 10 below what is available, so the refusal
        // must come from the row itself.
        table.totals.currentCollectable = 1000;
        table.totals.currentOther = 1000;
        const QStringList row = ManualRow(c.row);
        // Manual cells and table columns share their numbering, so the row can be copied across
        // index by index.
        for (int column = 0; column < CGTFields::ManualTableCells; ++column)
            table.SetCell(column, 2, row[column]);
        const auto problem = CheckChoiceTable(table);
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(problem->message, c.message);
        EXPECT_EQ(problem->row, 2);
    }
}

namespace CGTChoiceTableTestUnit {

// Rows sort stably on each listed column in turn: empty cells last, number columns by
// value (with their numbers carried along), text columns without regard to case.
TEST(CGTChoiceTable, SortsOnEachColumnInTurn)
{
    TChoiceTable table;
    const struct {
        const char *id, *type, *factor;
    } rows[] = {{"a", "sa", "10"}, {"b", "SA", "9"}, {"c", "", "1"},    {"d", "SN", ""},
                {"e", "SA", "9.0"}, {"f", "Sa", ""}, {"g", "SA", " 8"}};
    int row = 0;
    for (const auto& r : rows) {
        ++row;
        table.SetCell(Description, row, QString::fromLatin1(r.id));
        table.SetCell(AssetType, row, QString::fromLatin1(r.type));
        table.SetCell(IndexFactor, row, QString::fromLatin1(r.factor));
    }
    // The string lists column numbers by priority: 2 is AssetType, and 22, IndexFactor, orders
    // rows of equal type.
    table.SortXGrid(QStringLiteral("2,22"));
    QString order;
    for (int r = 1; r <= table.RowCount(); ++r)
        order += table.Cell(Description, r);
    // Type SA in any case comes first, by factor: g (8), b and e (both 9, in entry order), a (10),
    // then f without a factor. SN follows with d, and c without a type is last. Compared as text,
    // "10" would have come before "9".
    EXPECT_EQ(order, QStringLiteral("gbeafdc"));
    EXPECT_EQ(table.CellNumber(IndexFactor, 1), 8);
    EXPECT_EQ(table.CellNumber(IndexFactor, 4), 10);
}

// The applied totals follow every edit that changes a column: typed over, fractions
// (added from the top again), rows dropped, a whole list read in.
TEST(CGTChoiceTable, AppliedTotalsFollowEveryEdit)
{
    TChoiceTable table;
    table.SetCell(OtherApplied, 3, QStringLiteral("100"));
    table.SetCell(OtherApplied, 1, QStringLiteral("40"));
    // The value is the total of the whole column, 40 + 100, whichever row is asked for.
    EXPECT_EQ(GetRowValues(table, 1).otherApplied, 140);
    table.SetCell(OtherApplied, 3, QStringLiteral("10"));
    // Sorting on OtherApplied moves 10 to row 1, 40 to row 2 and the empty cell to row 3. The
    // edits below rely on these positions.
    table.SortXGrid(QStringLiteral("16"));
    EXPECT_EQ(GetRowValues(table, 2).otherApplied, 50);
    table.SetCell(OtherApplied, 3, QStringLiteral("0.7"));
    table.SetCell(OtherApplied, 1, QStringLiteral("0.3"));
    // Compared exactly, so the order of addition matters: the sum has to run from row 1 down to
    // row 3.
    EXPECT_EQ(table.AppliedSum(OtherApplied), 0.3 + 40 + 0.7);
    table.SetCell(OtherApplied, 1, QStringLiteral("1"));
    table.SetCell(OtherApplied, 3, QStringLiteral("5"));
    EXPECT_EQ(GetRowValues(table, 1).otherApplied, 46);
    // Row 3 takes its 5 with it: 46 - 5 = 41.
    table.SetRowCount(2);
    EXPECT_EQ(GetRowValues(table, 1).otherApplied, 41);
    EXPECT_EQ(GetRowValues(table, 1).collectableApplied, 0);

    QStringList cells;
    for (int c = 0; c < Count; ++c)
        cells << (c == CollectableApplied ? QStringLiteral("25") : QString());
    // Two rows of 25 replace the whole content, so the new column gives 50 and the old total of 41
    // must drop to 0.
    table.FromList(cells + cells);
    EXPECT_EQ(GetRowValues(table, 1).collectableApplied, 50);
    EXPECT_EQ(GetRowValues(table, 1).otherApplied, 0);
}

} // namespace CGTChoiceTableTestUnit
