// The day-by-day passes of the family-assistance schedule: maintenance periods by payer
// and recipient with their renumbering, and the family profiles with their dependant
// periods.
#include "calc/ATICalcs.h"
#include "FamilyFixture.h"

#include "QarnFramework/Common/TaxConstants.h"
#include "core/FieldStore.h"

#include <gtest/gtest.h>

namespace FamilyScheduleTestUnit {

using namespace ATICalcs;
using FamilyFixture::AddDependant;
using FamilyFixture::AddSpouse;
using FamilyFixture::D;
using FamilyFixture::SetList;

// Dates are dd/mm/yyyy text, matched against DateAsString. The payer is the number after
// renumbering; recipient 0 is the claimant, 1 the first spouse record.
struct TExpectedRecord {
    int payer;
    int recipient;
    const char* start;
    const char* end;
    double amount;
};

// The size check leaves this helper at once on a mismatch, so the loop can't index past the
// payers. Order matters, as records are compared by position, and i has already moved on when a
// message prints, so messages count from 1.
void ExpectRecords(const TPayersArray& payers, std::initializer_list<TExpectedRecord> expected)
{
    ASSERT_EQ(payers.size(), expected.size());
    size_t i = 0;
    for (const TExpectedRecord& e : expected) {
        const TMPayers& p = payers[i++];
        EXPECT_EQ(p.Payer, e.payer) << i;
        EXPECT_EQ(p.Recepient, e.recipient) << i;
        EXPECT_EQ(DateAsString(p.PeriodStart), e.start) << i;
        EXPECT_EQ(DateAsString(p.PeriodEnd), e.end) << i;
        EXPECT_NEAR(p.Amount, e.amount, 1e-6) << i;
    }
}

class FamilyMaintenance : public ::testing::Test {
protected:
    // Peter and Paul are the known payers, but the results don't show their places in this list:
    // Paul alone comes out as payer 1.
    void SetUp() override { SetList(1264, {"Peter", "Paul"}); }
    TPayersArray Run()
    {
        TPayersArray payers;
        CalculateTotalMaintenance(payers);
        return payers;
    }
};

TEST_F(FamilyMaintenance, AWholeYearIsOneRecordOfTenADay)
{
    // Four cells a row: payer, start, end, amount. The year has 365 days, so 3650 is 10 a day, and
    // equal neighbouring days join into one record.
    SetList(1261, {"Peter", "01/07/2014", "30/06/2015", "3650"});
    ExpectRecords(Run(), {{1, 0, "01/07/2014", "30/06/2015", 3650}});
}

TEST_F(FamilyMaintenance, ABlindDaySplitsTheRecord)
{
    SetList(1261, {"Peter", "01/07/2014", "30/06/2015", "3650"});
    SetFieldChecked(1290);
    // The excluded day takes its own 10 with it, with no respreading: 184 days give 1840 and 180
    // days give 1800, 3640 in all.
    SetList(1291, {"You", "01/01/2015", "01/01/2015"});
    ExpectRecords(Run(), {{1, 0, "01/07/2014", "31/12/2014", 1840}, {1, 0, "02/01/2015", "30/06/2015", 1800}});
}

TEST_F(FamilyMaintenance, CapitalisedShareOverItsDays)
{
    // A fifth cell holds the percentage: 50% of 10000 is 5000, over 31 + 31 + 30 + 8 = 100 days.
    SetList(1260, {"Paul", "01/07/2014", "08/10/2014", "10000", "50"});
    const TPayersArray payers = Run();
    ExpectRecords(payers, {{1, 0, "01/07/2014", "08/10/2014", 5000}});
}

TEST_F(FamilyMaintenance, PayersAreNumberedPerRecipientInOrderOfAppearance)
{
    // "Zed" is no payer of field 1264 (payer 0 during the pass) and is numbered like
    // any other; the spouse's payer Paul is her first.
    AddSpouse("Ann", {{1106, "1"}, {729, QStringList{"Paul", "01/07/2014", "31/07/2014", "310"}}});
    // Bea has the same 729 row as Ann but no 1106 value, and no record is expected for her.
    AddSpouse("Bea", {{729, QStringList{"Paul", "01/07/2014", "31/07/2014", "310"}}});
    // Zed's two months are 1 and 3 a day with a gap between them, so they stay two records, yet
    // both keep number 1. Paul, appearing in August, becomes 2 for the claimant.
    SetList(1261, {"Zed", "01/07/2014", "31/07/2014", "31", "Paul", "01/08/2014", "31/08/2014", "62", "Zed",
                   "01/10/2014", "31/10/2014", "93"});
    ExpectRecords(Run(), {{1, 0, "01/07/2014", "31/07/2014", 31},
                          {1, 1, "01/07/2014", "31/07/2014", 310},
                          {2, 0, "01/08/2014", "31/08/2014", 62},
                          {1, 0, "01/10/2014", "31/10/2014", 93}});
}

TEST_F(FamilyMaintenance, ChildSupportGoesToTheNamedRecipient)
{
    AddSpouse("Ann");
    // Rows of 744 hold recipient, payer, start, end and amount; 743 adds a percentage. "Nobody"
    // matches no spouse and falls to the claimant, as "the taxpayer" does. Paul's August (1 a day)
    // and September (300 at 50%, 5 a day) touch, so they form one record of 31 + 150: a change of
    // daily amount doesn't split a record.
    AddDependant("Kim", "01/01/2010",
                 {{744, QStringList{"You", "Peter", "01/07/2014", "31/07/2014", "31", "Ann", "Paul", "01/07/2014",
                                    "31/07/2014", "62", "Nobody", "Paul", "01/08/2014", "31/08/2014", "31"}},
                  {743, QStringList{"the taxpayer", "Paul", "01/09/2014", "30/09/2014", "300", "50"}}});
    // Aged 24 when the year starts, this dependant adds nothing; otherwise the claimant would also
    // have a July record from Paul.
    AddDependant("Grown", "01/01/1990", {{744, QStringList{"You", "Paul", "01/07/2014", "31/07/2014", "31"}}});
    ExpectRecords(Run(), {{1, 0, "01/07/2014", "31/07/2014", 31},
                          {1, 1, "01/07/2014", "31/07/2014", 62},
                          {2, 0, "01/08/2014", "30/09/2014", 31 + 150}});
}

// Calls the renumbering directly, without dates or fields, on payer and recipient numbers far
// above those of the other tests.
TEST(FamilyMaintenanceNumbers, ManyRecordsAndHighRecipients)
{
    TPayersArray payers;
    for (int i = 0; i < 600; ++i)
        payers.push_back({i % 2 ? 7 : 1000, i < 300 ? 0 : 300 + i % 3, 0, 0, 1});
    RenumberPayers(payers);
    // Each recipient's first payer is 1, its other payer 2.
    for (int i = 0; i < 600; ++i) {
        // Recipients 300, 301 and 302 first appear at rows 300, 301 and 302, so the parity of that
        // row tells which payer came first: 1000 on even rows, 7 on odd ones. Numbers follow
        // appearance, not size.
        const int first = i < 300 ? 0 : 300 + (i - 300) % 3;
        ASSERT_EQ(payers[size_t(i)].Payer, i % 2 == first % 2 ? 1 : 2) << i;
    }
    // Row 303 is recipient 300's second row, with payer 7 after 1000. Its recipient number must
    // come through unchanged.
    EXPECT_EQ(payers[303].Recepient, 300);
    EXPECT_EQ(payers[303].Payer, 2);
}

TEST(FamilyProfiles, CompareCodes)
{
    struct TCase {
        const char* existing;
        const char* added;
        bool accepted;
        const char* after;
    };
    // A leading S must be in both codes or in neither. The rest may gain or change a letter, as in
    // "SA" to "SB", but not lose one: "SB" then "S" is refused. Acceptance overwrites the existing
    // code; refusal leaves it alone.
    const TCase cases[] = {
        {"S", "S", true, "S"},  {"", "", true, ""},     {"A", "B", true, "B"},   {"S", "SB", true, "SB"},
        {"", "B", true, "B"},   {"SA", "SB", true, "SB"}, {"S", "", false, "S"}, {"", "S", false, ""},
        {"SB", "S", false, "SB"}, {"S", "B", false, "S"},
    };
    for (const TCase& c : cases) {
        QString existing = c.existing;
        EXPECT_EQ(CompareCodes(existing, c.added), c.accepted) << c.existing << " + " << c.added;
        EXPECT_EQ(existing, c.after) << c.existing << " + " << c.added;
    }
}

TEST(FamilyProfiles, ASplitChangeMakesTwoProfiles)
{
    AddSpouse("Ann");
    // Four cells a row: spouse, start, end, split percentage. A blank split reads as 100, so the
    // move to 60 starts a new profile although the spouse is the same.
    SetList(1250, {"Ann", "01/07/2014", "31/12/2014", "", "Ann", "01/01/2015", "30/06/2015", "60"});
    AddDependant("Kim", "01/01/2010");
    TAllFamilyProfiles profiles;
    GetFamilyProfiles(profiles);
    ASSERT_EQ(profiles.size(), 2u);
    EXPECT_EQ(profiles[0].SpouseNo, 1);
    EXPECT_EQ(profiles[0].SpouseName, "Ann");
    EXPECT_EQ(DateAsString(profiles[0].ToDate), "31/12/2014");
    EXPECT_EQ(profiles[0].FTBSplitPer, 100);
    EXPECT_EQ(DateAsString(profiles[1].FromDate), "01/01/2015");
    EXPECT_EQ(profiles[1].FTBSplitPer, 60);
    ASSERT_EQ(profiles[1].DependantPeriods.size(), 1u);
    // Kim is there all year, but her period is cut to the second profile's dates. The 100 is the
    // fixture's full-care value.
    const TDependantPeriod& period = profiles[1].DependantPeriods[0];
    EXPECT_EQ(period.DepNo, 1);
    EXPECT_EQ(period.DepName, "Kim");
    EXPECT_EQ(DateAsString(period.FromDate), "01/01/2015");
    EXPECT_EQ(DateAsString(period.ToDate), "30/06/2015");
    EXPECT_EQ(period.SharedCarePer, 100);
    EXPECT_EQ(period.StatusCodes, "");
}

TEST(FamilyProfiles, AProfileWithoutDependantsDisappears)
{
    AddSpouse("Ann");
    SetList(1250, {"Ann", "01/07/2014", "31/12/2014", "", "Single", "01/01/2015", "30/06/2015", ""});
    // The leaving date still counts as a day. Ann's profile therefore keeps a period up to
    // 30/12/2014, while the "Single" profile from January has no dependant day and is dropped.
    AddDependant("Kim", "01/01/2010",
                 {{732, QStringList{"30/12/2014", "Ceased being an Australian resident / ceased living with the claimant",
                                    ""}}});
    TAllFamilyProfiles profiles;
    GetFamilyProfiles(profiles);
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles[0].SpouseName, "Ann");
    ASSERT_EQ(profiles[0].DependantPeriods.size(), 1u);
    EXPECT_EQ(DateAsString(profiles[0].DependantPeriods[0].ToDate), "30/12/2014");
}

TEST(FamilyProfiles, TheDayOfDeathExtendsThePeriodAsSB)
{
    // With 728 at 2 the period carries the code "S"; Kim without that value has an empty code in
    // the split test.
    AddDependant("Kim", "01/01/2010", {{728, 2.0}, {732, QStringList{"10/03/2015", "Deceased", ""}}});
    TFamilyProfile profile;
    profile.SpouseName = "No Spouse";
    profile.FromDate = TaxYearStart();
    profile.ToDate = TaxYearEnd();
    // The profile builds up across calls, one per day in date order, so stopping on the day before
    // the death shows the state that the next day must extend.
    for (TDateTime day = TaxYearStart(); day <= D("09/03/2015"); day += 1)
        UpdateWithDependants(profile, day);
    ASSERT_EQ(profile.DependantPeriods.size(), 1u);
    EXPECT_EQ(DateAsString(profile.DependantPeriods[0].ToDate), "09/03/2015");
    EXPECT_EQ(profile.DependantPeriods[0].StatusCodes, "S");
    // On 10/03/2015 the code turns from "S" to "SB", which CompareCodes accepts, so the open
    // period is relabelled from its start instead of a second one opening. Later days add nothing,
    // and the end stays at the day of death.
    for (TDateTime day = D("10/03/2015"); day <= TaxYearEnd(); day += 1)
        UpdateWithDependants(profile, day);
    ASSERT_EQ(profile.DependantPeriods.size(), 1u);
    EXPECT_EQ(DateAsString(profile.DependantPeriods[0].FromDate), "01/07/2014");
    EXPECT_EQ(DateAsString(profile.DependantPeriods[0].ToDate), "10/03/2015");
    EXPECT_EQ(profile.DependantPeriods[0].StatusCodes, "SB");
}

} // namespace FamilyScheduleTestUnit
