// Net gains of the choice table, the automatic application of losses and the method
// choices, on tables built in code.
#include "cgt/CGTFields.h"
#include "cgt/CGTNetGains.h"
#include "core/FieldStore.h"

#include <gtest/gtest.h>

#include <map>

namespace CGTNetGainsTestUnit {

using namespace ChoiceCols;

// Appends one row of the given cells.
void AddRow(TChoiceTable& table, std::map<int, QString> cells)
{
    // Rows count from 1, so a further row goes one past the current count.
    int row = table.RowCount() + 1;
    // A table without any cells can still report one row. Without this test the first row would
    // land on 2 and leave an empty row 1 ahead of it.
    if (table.RowCount() == 1 && table.ToList().isEmpty())
        row = 1;
    for (const auto& [column, text] : cells)
        table.SetCell(column, row, text);
}

// Gives the number of the first row with this description, or 0 when there is none. Rows are
// looked up by description because a test should not rest on the order the calculation leaves them
// in.
int RowOf(const TChoiceTable& table, const QString& description)
{
    for (int row = 1; row <= table.RowCount(); ++row)
        if (table.Cell(Description, row) == description)
            return row;
    return 0;
}

QString CellOf(const TChoiceTable& table, const QString& description, int column)
{
    return table.Cell(column, RowOf(table, description));
}

// The losses have to be shared out first, because the net gains are worked out from the applied
// cells that this step fills.
void ApplyAndCalculate(TChoiceTable& table)
{
    ApplyLossChoices(table);
    CalculateNetGains(table, false);
}

} // namespace CGTNetGainsTestUnit

using namespace CGTNetGainsTestUnit;

// Weighs the indexed gain less losses against half of the discount gain less losses, and takes the
// smaller. With 600, 1000 and losses of 250 that is 350 against 375, so Indexed wins, although
// without losses Discount would win by 500 to 600. The last case is a tie, (500 - 100) / 2 = 200
// against 300 - 100 = 200, and a tie goes to Discount.
TEST(CGTNetGains, TheChoiceRuleWeighsTheMethodsAfterTheLosses)
{
    const struct {
        int indexed, discount, losses;
        const char *method, *applied, *net;
    } cases[] = {
        {300, 1000, 0, "Indexed", "0", "300.00"},
        {600, 1000, 0, "Discount", "0", "500.00"},
        {300, 1000, 200, "Indexed", "200", "100.00"},
        {600, 1000, 250, "Indexed", "250", "350.00"},
        {300, 500, 100, "Discount", "100", "200.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.indexed << "/" << c.discount << "/" << c.losses);
        TChoiceTable table;
        AddRow(table, {{Description, "Units"}, {AssetType, "UN"}, {Indexed, QString::number(c.indexed)},
                       {Discount, QString::number(c.discount)}, {ChoiceRequired, "Yes"}, {Source, "1"}});
        // The losses go straight into the table's totals, which is where the automatic application
        // takes them from.
        table.totals.priorOther = c.losses;
        ApplyAndCalculate(table);
        EXPECT_EQ(table.Cell(Method, 1), c.method);
        EXPECT_EQ(table.Cell(OtherApplied, 1), c.applied);
        EXPECT_EQ(table.Cell(NetGain, 1), c.net);
    }
}

// The halved gain in a row keeps its cents, 1001 / 2 = 500.50, while the net capital gain label is
// in whole dollars. A deferred row loses its applied losses and nets to 0.
TEST(CGTNetGains, RowFormulasKeepTheCentsOfTheHalving)
{
    TChoiceTable table;
    AddRow(table, {{Description, "Land"}, {AssetType, "RN"}, {Discount, "1001"}});
    AddRow(table, {{Description, "Deferred"}, {AssetType, "RN"}, {Other, "400"}, {DeferAnswer, "Yes"},
                   {CollectableApplied, "5"}, {OtherApplied, "10"}, {TransferredInApplied, "20"}});
    // A choice is required here but no method is given, so the 7 already in the net gain cell has
    // to survive.
    AddRow(table, {{Description, "Open choice"}, {AssetType, "SN"}, {Indexed, "50"}, {Discount, "80"},
                   {ChoiceRequired, "Yes"}, {NetGain, "7"}});
    // The second pass runs on the output of the first and must give the same figures, so
    // recalculating a table does not halve or deduct twice.
    for (int pass = 0; pass < 2; ++pass) {
        CalculateNetGains(table, true);
        EXPECT_EQ(CellOf(table, "Land", NetGain), "500.50");
        for (int column : {CollectableApplied, OtherApplied, TransferredInApplied})
            EXPECT_EQ(CellOf(table, "Deferred", column), "");
        EXPECT_EQ(CellOf(table, "Deferred", NetGain), "0");
        EXPECT_EQ(CellOf(table, "Open choice", NetGain), "7") << "an undecided row is left as it is";
    }
    // The undecided row still counts: 500.50 + 0 + 7 is 507.50 in the rows, and the field and the
    // text both show 507.
    EXPECT_EQ(GetFieldVal(CGTFields::NetCapitalGain), 507);
    EXPECT_EQ(table.netCapitalGainText, "$507");
}

// The rows are added in reverse to show that the source number, not the place in the table, sets
// the order. Of the 1000 in losses, source 1 takes its full 600 and source 2 the remaining 400,
// which leaves it 700 - 400 = 300.
TEST(CGTNetGains, OtherLossesGoInSourceOrderUntilUsedUp)
{
    TChoiceTable table;
    AddRow(table, {{Description, "Second"}, {AssetType, "ON"}, {Other, "700"}, {Source, "2"}, {SourceIndex, "0"}});
    AddRow(table, {{Description, "First"}, {AssetType, "RN"}, {Other, "600"}, {Source, "1"}, {SourceIndex, "0"}});
    table.totals.currentOther = 1000;
    ApplyAndCalculate(table);
    EXPECT_EQ(CellOf(table, "First", OtherApplied), "600");
    EXPECT_EQ(CellOf(table, "Second", OtherApplied), "400");
    EXPECT_EQ(CellOf(table, "Second", NetGain), "300.00");
    EXPECT_EQ(table.LossCell(2, 2), "0");
}

// In the first table the collectable has a loss and no gain, so the 100 finds nothing to reduce
// and must not spill over to the boat. In the second, the 300 covers the painting's 50 and then
// 250 of the coins' 400.
TEST(CGTNetGains, CollectableLossesReachOnlyCollectableGains)
{
    TChoiceTable lone;
    AddRow(lone, {{Description, "Vase"}, {AssetType, "A"}, {Loss, "100"}});
    AddRow(lone, {{Description, "Boat"}, {AssetType, "ON"}, {Other, "500"}});
    lone.totals.currentCollectable = 100;
    ApplyAndCalculate(lone);
    EXPECT_EQ(CellOf(lone, "Boat", CollectableApplied), "");
    EXPECT_EQ(lone.LossCell(1, 2), "100") << "the unapplied loss stays in the loss table";

    TChoiceTable both;
    AddRow(both, {{Description, "Painting"}, {AssetType, "A"}, {Other, "50"}});
    AddRow(both, {{Description, "Boat"}, {AssetType, "ON"}, {Other, "500"}});
    AddRow(both, {{Description, "Coins"}, {AssetType, "A"}, {Discount, "400"}});
    both.totals.priorCollectable = 300;
    both.totals.priorOther = 60;
    ApplyAndCalculate(both);
    EXPECT_EQ(CellOf(both, "Painting", CollectableApplied), "50");
    EXPECT_EQ(CellOf(both, "Coins", CollectableApplied), "250");
    EXPECT_EQ(CellOf(both, "Boat", CollectableApplied), "");
    // The boat comes before the collectables for other losses and uses up the whole 60, so the two
    // checks below expect 0.
    EXPECT_EQ(CellOf(both, "Boat", OtherApplied), "60");
    // Collectables meet other losses last, after what they already received.
    EXPECT_EQ(CellOf(both, "Painting", OtherApplied), "0");
    EXPECT_EQ(CellOf(both, "Coins", OtherApplied), "0");
    // Losses come off before the halving: (400 - 250) / 2 = 75.
    EXPECT_EQ(CellOf(both, "Coins", NetGain), "75.00");
}

// Compares indexed with half the discount gain: 300 against 500 gives Indexed, even for a row that
// can be deferred, and 500 against 500 gives Discount. The last row would be Indexed by 100 to
// 500, but a method already chosen is kept.
TEST(CGTNetGains, TheMethodStageFillsEveryOpenChoice)
{
    TChoiceTable table;
    AddRow(table, {{Description, "Deferred"}, {AssetType, "SA"}, {Indexed, "300"}, {Discount, "1000"},
                   {ChoiceRequired, "Yes"}, {CanDefer, "Yes"}});
    AddRow(table, {{Description, "Tie"}, {AssetType, "SA"}, {Indexed, "500"}, {Discount, "1000"},
                   {ChoiceRequired, "Yes"}});
    AddRow(table, {{Description, "Chosen"}, {AssetType, "SA"}, {Indexed, "100"}, {Discount, "1000"},
                   {ChoiceRequired, "Yes"}, {Method, "Discount"}});
    ProcessMethodChoice(table);
    EXPECT_EQ(CellOf(table, "Deferred", Method), "Indexed");
    EXPECT_EQ(CellOf(table, "Tie", Method), "Discount");
    EXPECT_EQ(CellOf(table, "Chosen", Method), "Discount");
}

TEST(CGTNetGains, TheLossTableAndTheConcessionCandidates)
{
    TChoiceTable table;
    AddRow(table, {{Description, "Painting"}, {AssetType, "A"}, {Other, "200"}, {CollectableApplied, "150"}});
    AddRow(table, {{Description, "Shop"}, {AssetType, "OA"}, {Discount, "1000"}, {Source, "1206"},
                   {SourceIndex, "3"}});
    AddRow(table, {{Description, "Plant"}, {AssetType, "FA"}, {Indexed, "80"}, {Source, "1201"}, {SourceIndex, "0"}});
    AddRow(table, {{Description, "Units"}, {AssetType, "UN"}, {Other, "90"}});
    table.totals.currentCollectable = 100;
    table.totals.priorCollectable = 80;
    CalculateNetGains(table, false);
    // The applied 150 uses the current year's 100 first and then 50 of the prior 80. Column 2
    // holds what is left of the current losses, column 1 the 30 left of the prior ones.
    EXPECT_EQ(table.LossCell(1, 2), "0");
    EXPECT_EQ(table.LossCell(1, 1), "30");
    EXPECT_EQ(table.applied.currentCollectable, 100);
    EXPECT_EQ(table.applied.priorCollectable, 50);
    const QStringList* candidates = GetFieldLst(CGTFields::ConcessionCandidates);
    ASSERT_NE(candidates, nullptr);
    // The candidates form one flat list with nine cells to a row: the description first, then the
    // indexed and the discount net gain, and the source and its index last. The painting and the
    // units do not appear in it.
    EXPECT_EQ(*candidates, (QStringList{"Shop", "", "500.00", "", "", "", "", "1206", "3",
                                        "Plant", "80.00", "", "", "", "", "", "1201", "0"}));
}
