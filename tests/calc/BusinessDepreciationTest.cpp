/*
 * Checks the business depreciation totals, the action code, the capital allowances schedule and
 * the payer list of the payment summary schedule. Each test fills numbered fields, worksheet
 * records or grids, runs a calculation and reads the results back from fields or from the stored
 * schedule. Nothing is passed between these steps directly: they share one global store, so a
 * later block in a test starts from what the earlier one left and changes only what it needs. A
 * field number depends on where it lives: 711 is a date in an asset record but a cost total in the
 * schedule.
 */
#include "calc/CalcDepreciation.h"
#include "calc/CalcWorksheetTotals.h"
#include "CalcTotalsTestSupport.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace BusinessDepreciationTestUnit {

using CalcTotalsTestSupport::AddRecord;
using CalcTotalsTestSupport::List;
using CalcTotalsTestSupport::SetGrid;
using CalcTotalsTestSupport::StoredText;
using CalcTotalsTestSupport::StoredValue;

constexpr double EZ = EnteredZero;
constexpr int Schedule = CapitalAllowancesWorksheetKind;

QString S(const char* text) { return QString::fromLatin1(text); }

void SetFields(std::initializer_list<std::pair<int, double>> values)
{
    for (const auto& [field, value] : values)
        SetFieldVal(field, value);
}

// The mark is read between creating and freeing the worksheet, so the result has to be held in a
// local until the worksheet is released.
bool StoredChecked(int kind, int number, int field)
{
    CreateWorksheet(kind, number);
    const bool checked = FieldChecked(field);
    FreeWorksheet(kind, number);
    return checked;
}

TEST(BusinessDepreciation, DeclineFromTheWorksheetsReplacesTheAccounts)
{
    // The amounts are chosen so that each total shows its parts: 336 becomes 100 + 20 + 30 + 40 =
    // 190 in place of 999, 1342 is 30 + 5, 1343 is 40 + 6, 1369 is 70 - 25, 1367 is 11 + 4, and
    // 361 adds 3 to that 15.
    SetFields({{336, 999}, {1363, 100}, {1377, 20}, {1379, 30}, {1381, 40}, {1380, 5}, {1382, 6}, {1359, EZ},
               {1361, 70}, {1365, 25}, {1371, 3}, {1454, 11}, {952, 4}});
    SetFieldChecked(2577);
    CalcBusinessDepn();
    EXPECT_EQ(GetFieldVal(336), 190);
    EXPECT_EQ(GetFieldVal(1359), 0);
    EXPECT_EQ(GetFieldVal(1369), 45);
    EXPECT_EQ(GetFieldVal(1342), 35);
    EXPECT_EQ(GetFieldVal(1343), 46);
    EXPECT_EQ(GetFieldVal(1367), 15);
    EXPECT_EQ(GetFieldVal(361), 18);
    EXPECT_EQ(GetFieldVal(374), 45);

    // From the accounts: the worksheet declines are taken off the expense.
    SetFieldUnchecked(2577);
    // The first run overwrote 336 with 190, so the accounts figure has to be put back before the
    // second run. 1369 then comes to 854.
    SetFieldVal(336, 999);
    CalcBusinessDepn();
    EXPECT_EQ(GetFieldVal(336), 999);
    EXPECT_EQ(GetFieldVal(1369), 999 + 70 - 25 - 30 - 40 - 20 - 100);
    EXPECT_TRUE(IsNULL(1342));
    EXPECT_TRUE(IsNULL(1343));
}

TEST(BusinessDepreciation, ActionCode)
{
    const struct {
        const char* What;
        std::initializer_list<std::pair<int, double>> Declines;
        const char* Code;
    } cases[] = {
        {"general pool only", {{1381, 100}}, "S"},
        {"instant write-off and general depreciation", {{1363, 100}, {1379, 50}}, "M"},
        {"general depreciation only", {{1363, 100}}, ""},
        {"entered zero is no decline", {{1381, EZ}}, ""},
    };
    for (const auto& c : cases) {
        // Without clearing, the 50 in 1379 from the second case would still be there in the third,
        // which expects no code for 1363 alone.
        FreeFields(true);
        SetFieldVal(338, 20000);
        SetFieldStr(1446, S("Y"));
        // A stale code is planted so that an empty result proves the old one was removed, not
        // merely that none was written.
        SetFieldStr(2009, S("X"));
        SetFields(c.Declines);
        SetDepreciationActionCode();
        EXPECT_EQ(GetFieldStr(2009), S(c.Code)) << c.What;
    }

    // No depreciation claimed: no code.
    SetFieldVal(338, 0);
    SetFieldVal(1381, 100);
    SetDepreciationActionCode();
    EXPECT_EQ(GetFieldStr(2009), QString());
}

TEST(CapitalAllowancesSchedule, AssetsOfTheYear)
{
    constexpr int Kind = BusinessDepreciationWorksheetKind;
    SetFieldVal(338, 20000);
    AddRecord(Kind, {{746, 1000}, {725, 100}, {726, 900.75}},
              {{711, "30/06/2015"}, {1116, "Other than motor vehicles"}}, {745});
    // Bought one day after the year ends. If it counted, its 500 would lift schedule field 711
    // from 999.99 to 1,499.99.
    AddRecord(Kind, {{746, 500}}, {{711, "01/07/2015"}, {1116, "Other than motor vehicles"}});
    AddRecord(Kind, {{746, 999.99}, {725, 50}}, {{711, "01/07/2014"}, {1116, "Intangible depreciating asset"}},
              {1127, 1115});
    AddRecord(Kind, {{746, 20000}, {718, 15000}, {725, 3000}, {716, 18000}},
              {{711, "15/08/2014"}, {717, "01/03/2015"}, {1116, "Motor vehicles"}}, {1125});
    // No cost is given and the purchase is long past, so this record can only show up through its
    // disposal, which falls within the year.
    AddRecord(Kind, {{718, 50000}, {725, 10}}, {{711, "01/01/2000"}, {717, "01/02/2015"}, {1116, "Buildings"}});
    ProcessWorksheet(Kind);
    GetBusinessAssetValues();

    // Exactly 1,000 is not below 1,000; 30/06/2015 is in the year, 01/07/2015 is not.
    const std::pair<int, double> expected[] = {{711, 999.99}, {712, 1000}, {713, 20000}, {716, 999.99},
                                               {717, 0},      {720, 100},  {721, 50},    {722, 900},
                                               {732, 0},      {733, 18000}};
    // The 900.75 of the first asset arrives in 722 as 900, with the cents dropped, while the cost
    // in 711 keeps its cents.
    for (const auto& [field, value] : expected)
        EXPECT_EQ(StoredValue(Schedule, 1, field), value) << field;
    EXPECT_EQ(StoredText(Schedule, 1, 710), S("Capital allowances schedule 2015"));
    EXPECT_TRUE(StoredChecked(Schedule, 1, 715));
    EXPECT_FALSE(StoredChecked(Schedule, 1, 714));
    EXPECT_TRUE(StoredChecked(Schedule, 1, 731));
    EXPECT_FALSE(StoredChecked(Schedule, 1, 730));

    // The labels: intangibles apart; the building's disposal adds no termination value.
    EXPECT_EQ(GetFieldVal(1345), 999.99);
    // 1,000 + 20,000, the two tangible assets bought in the year.
    EXPECT_EQ(GetFieldVal(370), 21000);
    EXPECT_EQ(GetFieldVal(1346), 0);
    EXPECT_EQ(GetFieldVal(371), 15000);

    // Once the business schedule is no longer required the schedule goes.
    SetFieldVal(338, 100);
    GetBusinessAssetValues();
    EXPECT_FALSE(WorksheetExist(Schedule));
}

TEST(CapitalAllowancesSchedule, LowValuePoolMakesItRequired)
{
    // Starts as false so that the check after the run shows the calculation itself set it from the
    // pools, with no single asset entered.
    BusinessAssetsEntered = false;
    SetFieldVal(338, 20000);
    AddRecord(LowValuePoolWorksheetKind, {{715, 300}, {718, 40}, {712, 10}, {713, 20}, {716, 30}, {724, 5}});
    AddRecord(ProjectPoolWorksheetKind, {{730, 1}, {720, 2}, {724, 3}, {725, 4}, {726, 5}});
    // A second project pool shows that pools are added up: 1 + 10 gives 11 in schedule field 738.
    AddRecord(ProjectPoolWorksheetKind, {{730, 10}});
    GetBusinessAssetValues();

    EXPECT_TRUE(BusinessAssetsEntered);
    const std::pair<int, double> expected[] = {{711, 300}, {727, 300}, {728, 20}, {729, 5},  {734, 10},
                                               {735, 30},  {736, 40},  {737, 2},  {738, 11}, {742, 5}};
    for (const auto& [field, value] : expected)
        EXPECT_EQ(StoredValue(Schedule, 1, field), value) << field;
    EXPECT_TRUE(StoredChecked(Schedule, 1, 714));
    EXPECT_TRUE(StoredChecked(Schedule, 1, 730));
    EXPECT_EQ(GetFieldVal(370), 300);
    EXPECT_EQ(GetFieldVal(371), 40);
}

TEST(CapitalAllowancesSchedule, EmptyCostLabelsShowAsEntered)
{
    BusinessAssetsEntered = true;
    SetFieldVal(338, 20000);
    AddRecord(11, {{746, 5000}}, {{711, "01/12/2014"}, {1116, "Motor vehicles"}});
    GetBusinessAssetValues();
    // The only asset costs 5,000 and goes to 713, leaving 711 and 712 without a cost. They must
    // hold the entered-zero marker, not a plain 0.
    EXPECT_EQ(StoredValue(Schedule, 1, 711), EZ);
    EXPECT_EQ(StoredValue(Schedule, 1, 712), EZ);
    EXPECT_EQ(StoredValue(Schedule, 1, 713), 5000);
}

TEST(PaymentSummarySchedule, PayersOfTheThreeLists)
{
    // Longer than 38 characters, to show that the name from grid 102 is cut to 38 while the one
    // from grid 592 stays whole.
    const QString longName = QString(50, QLatin1Char('N'));
    SetFieldVal(386, 100);
    SetFieldVal(387, 50);
    SetGrid(102, 8, {{S("12 345 678 901"), longName, S("100"), S("10")}});
    SetGrid(466, 5, {{S(""), S(" Only name "), S(""), S(""), S("")}, {S(""), S(""), S(""), S(""), S("")}});
    SetGrid(592, 7, {{S(" 1 2 "), longName, S("Voluntary"), S("1"), S("2"), S("500"), S("50")}});
    BuildSchedulePS();

    // Six entries for each payer. Spaces are taken out of the number, the name is trimmed, and the
    // last two amounts of a 102 or 592 row come out in reverse order: 100 and 10 are listed as 10,
    // 100.
    const QStringList expected{S("P"), S("12345678901"), S("10"), S("100"), S("A"), longName.left(38),
                               S("P"), S(""),            S(""),   S(""),    S(""),  S("Only name"),
                               S("B"), S("12"),          S("50"), S("500"), S("V"), longName};
    EXPECT_EQ(List(600), expected);

    // Attributed income only while its amount is above 0; an empty attributed row is no payer.
    SetFieldVal(386, 0);
    SetFieldVal(387, 0);
    // Unlike an attributed row, a row here with nothing but its type still counts as a payer.
    SetGrid(592, 7, {{S(""), S(""), S("Other"), S(""), S(""), S(""), S("")}});
    BuildSchedulePS();
    EXPECT_EQ(List(600), (QStringList{S("B"), S(""), S(""), S(""), S("O"), S("")}));

    // With 386 above 0 the empty row of grid 102 is really put to the test. Grid 466 still holds a
    // name, but 387 is still 0, so that payer stays off the list.
    SetFieldVal(386, 5);
    SetGrid(102, 8, {{S(""), S(""), S(""), S("")}});
    ClearField(592);
    BuildSchedulePS();
    EXPECT_TRUE(List(600).isEmpty());
}

} // namespace BusinessDepreciationTestUnit
