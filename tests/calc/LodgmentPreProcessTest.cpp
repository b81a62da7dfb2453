// The lodgment pre-processing: the gate that leaves ordinary returns alone, and the
// claimant, spouse, dependant and profile worksheets it writes for a family-assistance
// claim.
#include "calc/LodgmentPreProcess.h"
#include "calc/ATICalcs.h"
#include "FamilyFixture.h"

#include "calc/CalcFieldQueries.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"

#include <QtCore/QFile>

#include <gtest/gtest.h>

namespace LodgmentPreProcessTestUnit {

using FamilyFixture::AddDependant;
using FamilyFixture::AddSpouse;
using FamilyFixture::SetList;

// Every stored record of the kind, payload included, one line each.
QStringList Snapshot(int kind)
{
    QStringList lines;
    // A kind without a list gives its own line, so it cannot be mistaken for a kind whose list is
    // empty.
    const TWorksheetList* list = WorksheetList(kind);
    if (!list)
        return {QStringLiteral("no list")};
    for (const TWorksheetRec& rec : *list) {
        QString payload;
        if (rec.Cell.DataType == dtList && rec.Cell.List)
            payload = rec.Cell.List->join(QLatin1Char('|'));
        else if (rec.Cell.DataType == dtString || rec.Cell.DataType == dtSmallStr)
            payload = GetDataRecStr(rec.Cell);
        // The last two texts go in through a single arg call, which fills both places at once.
        // Chained calls would also replace a percent marker occurring inside the payload.
        lines << QStringLiteral("%1 %2 %3 %4").arg(rec.Number).arg(rec.Field).arg(QString::fromLatin1(rec.Cell.Image().toHex()), payload);
    }
    return lines;
}

// Gives null when the record has no such cell, so a test that dereferences the result relies on
// the cell having been written.
const TDataRecord* Cell(int kind, int number, int field) { return CalcFieldQueries::WorksheetCell(kind, number, field); }

QStringList List(int kind, int number, int field)
{
    // Records are numbered from 1 in these tests, but this query counts them from 0.
    return ATICalcs::GetWorkSheetStringListAttribute(kind, number - 1, field);
}

double Number(int kind, int number, int field)
{
    const TDataRecord* cell = Cell(kind, number, field);
    // A missing cell reads as -1, which no test expects, so it shows up as a failure instead of
    // passing for a 0.
    return cell ? cell->Value() : -1;
}

TEST(LodgmentPreProcess, WithoutAClaimOnlyTheScratchFieldsAndTheClaimantRecordGo)
{
    AddSpouse("Ann", {{712, "x"}, {1109, "Y"}});
    AddDependant("Kim", "01/01/2010", {{1136, 3.0}});
    FamilyFixture::AddRecord(20, {{710, "old claimant"}});
    FamilyFixture::AddRecord(26, {{710, 1.0}});
    const QStringList spouses = Snapshot(19);
    const QStringList dependants = Snapshot(22);
    const QStringList profiles = Snapshot(26);
    // Loose values in the open fields. Number 712 is also used inside the stored spouse record,
    // where it has to survive while the loose one goes.
    SetFieldStr(712, "scratch");
    SetFieldVal(1150, 5);

    EXPECT_TRUE(LodgmentPreProcess());
    EXPECT_TRUE(IsNULL(771));
    EXPECT_EQ(Snapshot(19), spouses);
    EXPECT_EQ(Snapshot(22), dependants);
    EXPECT_EQ(Snapshot(26), profiles);
    EXPECT_EQ(FieldType(712), dtNone);
    EXPECT_EQ(FieldType(1150), dtNone);
}

// The smallest claim the tests below share. SetUp runs before each of them, and a test that needs
// other data overwrites these lists before it starts the pre-processing.
class LodgmentPreProcessClaim : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetFieldStr(1246, "123456789");
        SetFieldStr(11, "12");
        SetFieldStr(13, "Bondi Junction");
        SetFieldVal(1247, EnteredZero);
        SetList(1249, {"01/01/2014", "15/01/2014"});
        // The position in this list becomes the payer's number in the records written: Peter is 1
        // and Paul is 2.
        SetList(1264, {"Peter", "Paul"});
    }
};

TEST_F(LodgmentPreProcessClaim, ClaimantRecordWithCopiesAndPayerTotals)
{
    // Each row is a payer, the first and last day, and an amount. Paul has two rows, which stay
    // separate as periods but are added up for the total.
    SetList(1261, {"Peter", "01/07/2014", "30/06/2015", "1234.50", "Paul", "01/07/2014", "31/12/2014", "617.75", "Paul",
                   "01/02/2015", "30/06/2015", "617.75"});
    EXPECT_TRUE(LodgmentPreProcess());
    EXPECT_EQ(WorkSheetRecCount(20), 1);
    // Plain copies from the claim's fields: 11 goes to 710, 13 to 712, 1246 to 716, 1247 to 717
    // and the list in 1249 to 721.
    EXPECT_EQ(GetDataRecStr(*Cell(20, 1, 710)), "12");
    EXPECT_EQ(GetDataRecStr(*Cell(20, 1, 712)), "Bondi Junction");
    EXPECT_EQ(GetDataRecStr(*Cell(20, 1, 716)), "123456789");
    EXPECT_EQ(Number(20, 1, 717), EnteredZero) << "an entered zero stays one";
    EXPECT_EQ(List(20, 1, 721), QStringList({"01/01/2014", "15/01/2014"}));
    EXPECT_EQ(List(20, 1, 720), QStringList({"1", "01/07/2014", "30/06/2015", "2", "01/07/2014", "31/12/2014", "2",
                                             "01/02/2015", "30/06/2015"}));
    // Exact halves go to the even dollar, after adding: Peter's 1234.50 gives 1234, and Paul's
    // 617.75 + 617.75 = 1235.50 gives 1236.
    EXPECT_EQ(List(20, 1, 719), QStringList({"1", "1234", "2", "1236"}));
}

TEST_F(LodgmentPreProcessClaim, PayerTotalsAreTheWholeDollarOfTheSumHalvesToEven)
{
    // One payer's records of the pass, daily shares added up as the pass does.
    const auto daily = [](double amount, int days) {
        // Added up in a loop on purpose. The repeated additions can leave a tiny error that a
        // multiplication would not have, and a sum meant to be 1235.50 must still be treated as a
        // half.
        double sum = 0;
        for (int day = 0; day < days; ++day)
            sum += amount / 365;
        return sum;
    };
    // 1235.497 shows that the sum must not be rounded to cents first: that would make it 1235.50
    // and then 1236 instead of 1235.
    const struct {
        const char* name;
        std::vector<double> amounts;
        const char* total;
    } cases[] = {
        {"HalfToEvenDown", {1000, 234.5}, "1234"},
        {"HalfToEvenUp", {1000, 235.5}, "1236"},
        {"JustBelowAnOddHalf", {1000, 235.497}, "1235"},
        {"DailySharesOfAHalf", {daily(1235.5, 365)}, "1236"},
        {"DailySharesBelowAHalf", {daily(1235.49, 365)}, "1235"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The schedule is built by hand, so the amounts reach the totals without passing through
        // the claim's fields. All of them belong to payer 1 and are added before rounding.
        ATICalcs::TFamilySchedule schedule;
        for (double amount : c.amounts)
            schedule.Payers.push_back({1, 0, 41821, 41821, amount});
        EXPECT_TRUE(LodgmentPreProcess(-1, schedule));
        EXPECT_EQ(List(20, 1, 719), QStringList({"1", QString::fromLatin1(c.total)}));
    }
}

TEST_F(LodgmentPreProcessClaim, NoMaintenanceLeavesTheListsEmpty)
{
    EXPECT_TRUE(LodgmentPreProcess());
    // The claimant record is still written, so the empty lists mean no maintenance rather than a
    // skipped claimant.
    EXPECT_EQ(WorkSheetRecCount(20), 1);
    EXPECT_TRUE(List(20, 1, 719).isEmpty());
    EXPECT_TRUE(List(20, 1, 720).isEmpty());
}

TEST_F(LodgmentPreProcessClaim, SpouseRecordsMarkTheYearEndSpouseAndTakeTheirMaintenance)
{
    AddSpouse("Ann", {{712, "x"}, {1109, "Y"}});
    AddSpouse("Bea", {{712, "x"}, {1109, "N"}, {1106, "1"}, {729, QStringList{"Paul", "01/07/2014", "31/07/2014", "310"}}});
    AddSpouse("Cat", {{1109, "Y"}});
    // Ann's period ends in December and Bea's runs to 30 June. The year-end mark therefore has to
    // move from Ann, who came in with Y, to Bea, who came in with N.
    SetList(1250, {"Ann", "01/07/2014", "31/12/2014", "", "Bea", "01/01/2015", "30/06/2015", ""});
    EXPECT_TRUE(LodgmentPreProcess());

    EXPECT_FALSE(CalcFieldQueries::CellChecked(Cell(19, 1, 1109)));
    EXPECT_TRUE(CalcFieldQueries::CellChecked(Cell(19, 2, 1109)));
    EXPECT_EQ(Cell(19, 3, 1109)->DataType, dtSmallStr) << "a record without field 712 keeps its mark";
    // The record number is written into all three records, including Cat's, whose mark is left
    // alone.
    for (int number : {1, 2, 3})
        EXPECT_EQ(Number(19, number, 1110), number);
    // Bea's own maintenance list is split as the claimant's is: periods with the payer's number,
    // Paul being 2, and totals by payer.
    EXPECT_EQ(List(19, 2, 1108), QStringList({"1", "01/07/2014", "31/07/2014"}));
    EXPECT_EQ(List(19, 2, 1107), QStringList({"1", "310"}));
    EXPECT_TRUE(List(19, 1, 1107).isEmpty());
}

// The values 3, 4 and 1 contain only two above 2, so all three records get 1. When the last
// becomes 5 there are three, and each record gets its own value.
TEST_F(LodgmentPreProcessClaim, DependantsTakeOneUnlessThreeHaveMoreThanTwo)
{
    AddDependant("A", "01/01/2010", {{1136, 3.0}});
    AddDependant("B", "01/01/2011", {{1136, 4.0}});
    AddDependant("C", "01/01/2012", {{1136, 1.0}});
    EXPECT_TRUE(LodgmentPreProcess());
    for (int number : {1, 2, 3}) {
        EXPECT_EQ(Number(22, number, 733), 1) << number;
        EXPECT_EQ(Number(22, number, 1107), number);
    }

    // Opens the third record in the loose fields, changes one of them and closes it again. The
    // edit has to come between the two calls to end up in the stored record.
    CreateWorksheet(22, 3);
    SetFieldVal(1136, 5);
    FreeWorksheet(22, 3);
    EXPECT_TRUE(LodgmentPreProcess());
    EXPECT_EQ(Number(22, 1, 733), 3);
    EXPECT_EQ(Number(22, 2, 733), 4);
    EXPECT_EQ(Number(22, 3, 733), 5);
}

TEST_F(LodgmentPreProcessClaim, ProfilesWithTheirSplitAndDependantPeriods)
{
    AddSpouse("Ann", {{712, "x"}});
    // The spouse is the same in both rows, but the split changes on 1 January, which is enough to
    // start a second profile.
    SetList(1250, {"Ann", "01/07/2014", "31/12/2014", "", "Ann", "01/01/2015", "30/06/2015", "50"});
    AddDependant("Kim", "01/01/2010", {{728, 2.0}});
    EXPECT_TRUE(LodgmentPreProcess());

    ASSERT_EQ(WorkSheetRecCount(26), 2);
    EXPECT_EQ(Number(26, 1, 710), 1);
    EXPECT_EQ(Number(26, 1, 713), 1);
    EXPECT_EQ(GetDataRecStr(*Cell(26, 1, 711)), "01/07/2014");
    EXPECT_EQ(GetDataRecStr(*Cell(26, 1, 712)), "31/12/2014");
    EXPECT_EQ(Cell(26, 1, 714), nullptr) << "a split of 100 is not written";
    EXPECT_EQ(Number(26, 2, 714), 50);
    // The dependant's number comes first, followed by a period limited to the profile's own dates.
    EXPECT_EQ(List(26, 2, 715), QStringList({"1", "01/01/2015", "30/06/2015", "S", "100"}));
}

// The spouse and dependant records are both read and written by the pre-processing, so a second
// run meets its own output. Nothing may pile up or shift.
TEST_F(LodgmentPreProcessClaim, ASecondRunGivesTheSameFields)
{
    AddSpouse("Ann", {{712, "x"}, {1109, "Y"}, {1106, "1"}, {728, QStringList{"Paul", "01/07/2014", "31/12/2014", "1000", "40"}}});
    SetList(1250, {"Ann", "01/07/2014", "30/06/2015", "70"});
    AddDependant("Kim", "01/01/2010", {{744, QStringList{"You", "Peter", "01/07/2014", "30/06/2015", "730"}}});
    SetList(1261, {"Peter", "01/07/2014", "30/06/2015", "100"});
    EXPECT_TRUE(LodgmentPreProcess());
    QStringList first;
    for (int kind : {19, 20, 22, 26})
        first << Snapshot(kind);
    EXPECT_TRUE(LodgmentPreProcess());
    QStringList second;
    for (int kind : {19, 20, 22, 26})
        second << Snapshot(kind);
    EXPECT_EQ(first, second);
    // Peter's 100 from the claimant's list plus the 730 paid to You in Kim's record. Paul's 1000
    // belongs to the spouse and is not in the claimant's total.
    EXPECT_EQ(List(20, 1, 719), QStringList({"1", "830"}));
}

// A family whose dates fall awkwardly in a year without 29 February: a spouse for part
// of the year, then none, then another whose split changes at the month's end; a child
// turning 16, one leaving, one absent too long then gone overseas, one dying, a student
// turning 21, a baby born in March, two children of one name; the claimant away, blind,
// with a claim period of the office and a spell as a foreign resident. Every record
// written is pinned.
TEST_F(LodgmentPreProcessClaim, AnAwkwardYearComesOutAsPinned)
{
    // Replaces the two payers of SetUp, so Mary becomes number 3.
    SetList(1264, {"Peter", "Paul", "Mary"});
    SetList(1249, {"01/11/2013", "20/05/2014", "01/08/2014", "15/03/2015"});
    SetList(1252, {"01/09/2014", "14/09/2014"});
    SetList(1266, {"Australian resident", "01/07/2014", "30/06/2015", "Foreign resident", "20/04/2015", "05/05/2015"});
    SetFieldChecked(1290);
    // Bea's days run from February into March, across the date on which her split changes from 60
    // to 40.
    SetList(1291, {"You", "01/12/2014", "05/12/2014", "Bea", "27/02/2015", "02/03/2015"});
    SetList(1250, {"Ann", "01/07/2014", "14/10/2014", "", "Single", "15/10/2014", "31/12/2014", "", "Bea",
                   "01/01/2015", "28/02/2015", "60", "Bea", "01/03/2015", "30/06/2015", "40"});
    // One of Mary's rows starts on 29 February 2015, a day that does not exist. A second row with
    // the same end and amount starts on 1 March.
    SetList(1261, {"Peter", "01/07/2014", "30/06/2015", "3650.00", "Paul", "15/10/2014", "28/02/2015", "1000",
                   "Mary", "29/02/2015", "31/03/2015", "310", "Mary", "01/03/2015", "31/03/2015", "310"});
    SetList(1260, {"Paul", "01/01/2015", "30/06/2015", "5000", "50"});
    AddSpouse("Ann", {{712, "x"}, {1109, "Y"}, {1106, "1"},
                      {729, QStringList{"Mary", "01/07/2014", "14/10/2014", "1060"}}});
    AddSpouse("Bea", {{712, "x"}, {1109, "N"}, {1106, "1"},
                      {728, QStringList{"Peter", "01/01/2015", "30/06/2015", "2000", "25"}}});
    AddDependant("Leap", "29/02/2000", {{744, QStringList{"You", "Peter", "01/07/2014", "30/06/2015", "1825"}}});
    // The sixteenth birthday is 15 January 2015, so it falls inside Bea's first period and not on
    // its edge.
    AddDependant("Sixteen", "15/01/1999",
                 {{719, 20000.0}, {743, QStringList{"You", "Mary", "01/07/2014", "31/03/2015", "2000", "50"}}});
    AddDependant("Goes", "10/10/2008",
                 {{732, QStringList{"01/11/2014", "Change of shared care percentage", "35", "31/01/2015",
                                    "Ceased being an Australian resident / ceased living with the claimant", ""}}});
    AddDependant("Absent", "01/05/2006",
                 {{731, 1.0},
                  {1101, "1"},
                  {747, QStringList{"01/04/2015", ""}},
                  {732, QStringList{"01/09/2014", "Went absent without claimant's consent", "", "01/12/2014",
                                    "End of period of absence without consent", ""}}});
    // The maintenance runs on to 30 June although the child dies on 28 February, the last day
    // before Bea's split changes.
    AddDependant("Dies", "05/06/2012",
                 {{732, QStringList{"28/02/2015", "Deceased", ""}},
                  {744, QStringList{"Bea", "Paul", "01/01/2015", "30/06/2015", "900"}}});
    // Turns 21 on 1 March 2015, two months before full-time education ends, so the two events fall
    // on different days.
    AddDependant("Student", "01/03/1994",
                 {{728, 2.0}, {732, QStringList{"30/04/2015", "Ceased full time education", ""}}});
    AddDependant("Baby", "15/03/2015");
    // Two children of one name share their periods once their care is the same.
    AddDependant("Sam", "01/08/2009");
    AddDependant("Sam", "20/11/2011",
                 {{727, 60.0}, {732, QStringList{"01/01/2015", "Change of shared care percentage", "100"}}});
    EXPECT_TRUE(LodgmentPreProcess());

    QStringList lines;
    for (int kind : {19, 20, 22, 26})
        lines << Snapshot(kind);
    QFile golden(QStringLiteral(":/qarn/tests/calcgolden/awkward-family.txt"));
    // Stops the test if the resource cannot be opened; the comparison would otherwise run against
    // empty text.
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    // The comparison covers the whole text, so the order of the records matters too. The file is
    // opened without text mode and has to use plain line feeds, with one after the last line.
    EXPECT_EQ((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toStdString(), golden.readAll().toStdString());
}

} // namespace LodgmentPreProcessTestUnit
