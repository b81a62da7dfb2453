// The choice table's results: the write-back into the rows' sources and the two
// schedule worksheets built from the table.
#include "cgt/CGTFields.h"
#include "cgt/CGTNetGains.h"
#include "cgt/CGTSchedule.h"
#include "cgt/CGT_Common.h"
#include "core/FieldStore.h"
#include "core/QarnField.h"
#include "core/WorksheetStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace CGTScheduleTestUnit {

using namespace ChoiceCols;
namespace F = CGTFields;

// The callback runs while the worksheet is open, so the fields it sets become part of that record.
// Freeing the worksheet afterwards puts the record away.
void SaveScheduleSource(int kind, int number, const std::function<void()>& fill)
{
    CreateWorksheet(kind, number);
    fill();
    FreeWorksheet(kind, number);
}

// Reads a field from record 1 of the kind. Creating a record that is already stored opens it with
// its values, so this can follow the schedule builders.
double WorksheetVal(int kind, int field)
{
    CreateWorksheet(kind, 1);
    const double value = GetFieldVal(field);
    FreeWorksheet(kind, 1);
    return value;
}

void AddScheduleRow(TChoiceTable& table, std::map<int, QString> cells)
{
    // An empty table takes its first row at 1, whatever its row count says.
    const int row = table.ToList().isEmpty() ? 1 : table.RowCount() + 1;
    for (const auto& [column, text] : cells)
        table.SetCell(column, row, text);
}

// Returns 0 when no row has the description, which lets a test assert that the loaded rows exist.
int ScheduleRowOf(const TChoiceTable& table, const QString& description)
{
    for (int row = 1; row <= table.RowCount(); ++row)
        if (table.Cell(Description, row) == description)
            return row;
    return 0;
}

void Schedule(const TChoiceTable& table)
{
    CreateNewBW_CGTSchedule(table);
    CreateCGTSchedule(table);
}

} // namespace CGTScheduleTestUnit

using namespace CGTScheduleTestUnit;

// One share record with a capital receipt and a disposal gives two rows, and so does one trust
// distribution with two kinds of gain. Each row gets a loss of its own, so an amount written back
// to the wrong place shows up.
TEST(CGTSchedule, AppliedLossesGoBackToTheirSourcesAndComeBackAtTheNextLoad)
{
    SaveScheduleSource(F::SharesKind, 1, [] {
        SetFieldStr(F::Description, QStringLiteral("Miner"));
        SetFieldStr(F::AssetType, QStringLiteral("SN"));
        SetFieldChecked(F::GainFromCapitalReceipt);
        SetFieldVal(F::PaymentsOtherGainThisYear, 300);
        SetFieldChecked(F::HasCapitalProceeds);
        SetFieldVal(F::OtherGain, 500);
    });
    QStringList trust(48);
    trust[0] = QStringLiteral("Fund");
    trust[1] = QStringLiteral("400"); // A2
    trust[2] = QStringLiteral("600"); // A5
    SetFieldLst(F::TrustDistributionTable, new QStringList(trust));

    TChoiceTable table;
    LoadXGrid1(table);
    const int receipt = ScheduleRowOf(table, "Miner - Non-ass receipt");
    const int disposal = ScheduleRowOf(table, "Miner - Disposal");
    const int a2 = ScheduleRowOf(table, "Fund - Trust Oth/Ind");
    const int a5 = ScheduleRowOf(table, "Fund - Trust Oth/Dis");
    // A missing row would be number 0, and the cells set below would then not belong to any
    // source.
    ASSERT_TRUE(receipt && disposal && a2 && a5);
    table.SetCell(OtherApplied, receipt, "100");
    table.SetCell(OtherApplied, disposal, "200");
    table.SetCell(OtherApplied, a2, "100");
    table.SetCell(OtherApplied, a5, "200");
    StoreResults(table);

    CreateWorksheet(F::SharesKind, 1);
    // The list is copied, not just pointed to, because the worksheet it belongs to is freed on the
    // next line.
    const QStringList items = *GetFieldLst(F::LossesApplied);
    FreeWorksheet(F::SharesKind, 1);
    ASSERT_EQ(items.size(), 34);
    EXPECT_EQ(items[0], "Losses Applied");
    // The receipt's loss goes to cell 4 and the disposal's to cell 2, after the caption in cell 0.
    // The unused cells hold a space rather than an empty text, as cell 1 shows.
    EXPECT_EQ(items[4], "100");
    EXPECT_EQ(items[2], "200");
    EXPECT_EQ(items[1], " ");
    const QStringList* stored = GetFieldLst(F::TrustDistributionTable);
    // The trust rows have no worksheet of their own: their losses go back into the distribution
    // table, the 100 of A2 to cell 20 and the 200 of A5 to cell 21.
    EXPECT_EQ(stored->at(20), "100");
    EXPECT_EQ(stored->at(21), "200");

    // A new table knows nothing of the losses set above, so the figures it shows can come only
    // from what was stored in the sources.
    TChoiceTable again;
    LoadXGrid1(again);
    EXPECT_EQ(again.Cell(OtherApplied, ScheduleRowOf(again, "Miner - Non-ass receipt")), "100");
    EXPECT_EQ(again.Cell(OtherApplied, ScheduleRowOf(again, "Miner - Disposal")), "200");
}

// Each case fills a table, runs the net gains and checks fields of the two worksheets, kinds 469
// and 2224. A discount gain of 1001 leaves 501, as the discount is the even 500. Share rows
// without a listed answer count in 712 and not in 711, while "Maybe" counts in neither, though 713
// of kind 469 takes both: 100 + 40 = 140.
TEST(CGTSchedule, TotalsAndCalculationWorksheetFromTheTable)
{
    struct TCase {
        const char* name;
        std::function<void(TChoiceTable&)> rows;
        std::vector<std::tuple<int, int, double>> expected; // kind, field, value
    };
    const TCase cases[] = {
        {"non-active discount gain",
         [](TChoiceTable& t) { AddScheduleRow(t, {{Description, "Land"}, {AssetType, "RN"}, {Discount, "1001"}}); },
         {{469, 715, 1001}, {469, 1106, 1001}, {469, 1114, 501}, {2224, 716, 1001}, {2224, 736, 501}}},
        {"collectables with current and prior losses",
         [](TChoiceTable& t) {
             // The 1000 applied uses the current 300 first and then 700 of the prior 900, which is
             // why 730 expects 300, 731 expects 700 and 733 their sum.
             AddScheduleRow(t, {{Description, "Painting"}, {AssetType, "A"}, {Other, "1000"}, {CollectableApplied, "1000"}});
             AddScheduleRow(t, {{Description, "Vase"}, {AssetType, "A"}, {Loss, "300"}});
             t.totals.currentCollectable = 300;
             t.totals.priorCollectable = 900;
             // The prior losses are entered in the totals and in their field, since this table is
             // built by hand and not loaded.
             SetFieldVal(F::PriorCollectableLosses, 900);
         },
         {{2224, 718, 1000}, {2224, 727, 300}, {2224, 730, 300}, {2224, 731, 700}, {2224, 733, 1000},
          {469, 722, 0}, {469, 737, 300}}},
        {"share rows by their listed answer",
         [](TChoiceTable& t) {
             AddScheduleRow(t, {{Description, "Plain"}, {AssetType, "SN"}, {Other, "100"}});
             AddScheduleRow(t, {{Description, "Odd"}, {AssetType, "SN"}, {Listed, "Maybe"}, {Other, "40"}});
         },
         {{2224, 711, 0}, {2224, 712, 100}, {2224, 720, 100}, {469, 713, 140}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TChoiceTable table;
        c.rows(table);
        // This comes before the schedules because it fills the net gains and the split of applied
        // losses into current and prior.
        CalculateNetGains(table, false);
        Schedule(table);
        for (const auto& [kind, field, value] : c.expected)
            EXPECT_DOUBLE_EQ(WorksheetVal(kind, field), value) << kind << "/" << field;
    }
}

// When the event is withdrawn the answer must go back to unanswered, not to No. The same table is
// used twice, so the second run also shows that the earlier Yes does not linger.
TEST(CGTSchedule, TheForestryAnswerFollowsTheCGTEvent)
{
    TChoiceTable table;
    AddScheduleRow(table, {{Description, "Trees"}, {AssetType, "FN"}, {Other, "100"}});
    SetCGTEventOccurred(true);
    Schedule(table);
    EXPECT_TRUE(CGTEventIsRelatedToFMIS()->GetIsTrue());
    SetCGTEventOccurred(false);
    ASSERT_FALSE(FieldChecked(170));
    Schedule(table);
    EXPECT_TRUE(CGTEventIsRelatedToFMIS()->GetIsNull());
}

TEST(CGTSchedule, ManagedFundGainsWithLargeGainsHereSendThePageToTheConflictWarning)
{
    // The seams start out empty in every capital gains test, so the calculations have to be
    // installed before the redirection can use them.
    InstallChoiceTableCalcs();
    SaveScheduleSource(799, 1, [] { SetFieldVal(716, 500); });
    QStringList manual(F::ManualTableCells);
    manual[1] = QStringLiteral("Block");
    manual[2] = QStringLiteral("ON");
    manual[9] = QStringLiteral("12000");
    manual[11] = QStringLiteral("No");
    SetFieldLst(F::ManualTable, new QStringList(manual));
    // Starts at 0, so the page number checked below must have been set by the call.
    int page = 0;
    EXPECT_TRUE(ChoiceTableRedirection(page));
    EXPECT_EQ(page, ManagedFundsConflictPage);
    // No schedule is built by hand in this test, so the 12000 of the manual row shows that the
    // redirection has built it on the way.
    EXPECT_DOUBLE_EQ(WorksheetVal(2224, 720), 12000);
}
