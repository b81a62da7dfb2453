// The family-assistance day tests: date rules at their boundaries, the claimant's
// residency, spouse, blindness and claim tests, the dependant tests, the event texts of
// other form types, and input that is no date or no whole list.
#include "calc/ATICalcs.h"
#include "FamilyFixture.h"

#include "QarnFramework/Common/TaxConstants.h"
#include "core/FieldStore.h"

#include <gtest/gtest.h>

namespace FamilyDayTestsTestUnit {

using namespace ATICalcs;
using FamilyFixture::AddDependant;
using FamilyFixture::AddSpouse;
using FamilyFixture::D;
using FamilyFixture::SetList;

TEST(FamilyDateRules, BoundariesOfTheDateRules)
{
    // The third anniversary itself already counts. For a start on 29 February it is 28 February in
    // a common year, unlike the birthdays further down, which fall on 1 March.
    EXPECT_TRUE(ThreeYearsOrMoreBetweenDates(D("28/02/2013"), D("29/02/2016")));
    EXPECT_TRUE(ThreeYearsOrMoreBetweenDates(D("28/02/2013"), D("28/02/2016")));
    EXPECT_FALSE(ThreeYearsOrMoreBetweenDates(D("28/02/2013"), D("27/02/2016")));
    EXPECT_TRUE(ThreeYearsOrMoreBetweenDates(D("29/02/2012"), D("28/02/2015"))) << "the shortest three years";
    EXPECT_FALSE(ThreeYearsOrMoreBetweenDates(D("29/02/2012"), D("27/02/2015")));
    // Thirteen weeks are 91 days, and adding a number to a date adds days.
    EXPECT_FALSE(ThirteenWeeksOrMoreBetweenDates(D("01/01/2015"), D("01/01/2015") + 90));
    EXPECT_TRUE(ThirteenWeeksOrMoreBetweenDates(D("01/01/2015"), D("01/01/2015") + 91));

    struct TCase {
        const char* name;
        QStringList absences;
        const char* day;
        bool plus26;
    };
    // Absences are pairs of departure and return, and an empty return means still away. In the
    // chained pair 92 days lie between the return and the next departure, so the count runs on
    // from 2013. In the last row the gap is 213 days, and the new absence has lasted only 61 days
    // by the day asked about.
    const TCase cases[] = {
        {"one long absence", {"01/01/2014", "15/01/2015"}, "10/01/2015", true},
        {"back home", {"01/01/2014", "15/01/2015"}, "20/01/2015", false},
        {"not yet 26 weeks away", {"01/11/2014", ""}, "10/01/2015", false},
        // The second absence begins within 26 weeks of the first one's end and carries
        // the first one on.
        {"chained pair", {"01/01/2013", "31/08/2014", "01/12/2014", ""}, "01/06/2015", true},
        {"pair too far apart", {"01/01/2013", "31/08/2014", "01/04/2015", ""}, "01/06/2015", false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(DateInRangePlus26(&c.absences, D(c.day)), c.plus26) << c.name;
}

TEST(FamilyDateRules, ThreeYearsAwayAndThirteenWeekGaps)
{
    // An absence without a return that began in 1990 must hold on each day of the tax year; the
    // assertion ends the loop at the first day that fails.
    const QStringList open{"01/07/1990", ""};
    for (TDateTime day = TaxYearStart(); day <= TaxYearEnd(); day += 1)
        ASSERT_TRUE(GreaterThanThreeYearsOS(&open, day)) << DateAsString(day).toStdString();

    // Home on 01/01/2015 after more than three years; away again later.
    const QStringList longGap{"01/07/2010", "01/01/2015", "15/04/2015", ""};
    const QStringList shortGap{"01/07/2010", "01/01/2015", "15/02/2015", ""};
    EXPECT_TRUE(GreaterThanThreeYearsOS(&longGap, D("31/12/2014")));
    EXPECT_FALSE(GreaterThanThreeYearsOS(&longGap, D("01/05/2015")));
    EXPECT_TRUE(GreaterThanThreeYearsOS(&shortGap, D("01/05/2015")));
    // A day spent at home is not a day away, even when the gap is too short to break the count.
    EXPECT_FALSE(GreaterThanThreeYearsOS(&shortGap, D("10/02/2015")));
    // A missing list means no absences.
    EXPECT_FALSE(GreaterThanThreeYearsOS(nullptr, D("10/02/2015")));
}

TEST(FamilyClaimant, ResidencyLastMatchingEntryWins)
{
    // Entries are triples of status, first day and last day. On 15 February both cover the day and
    // the later entry in the list decides, whatever its dates.
    SetList(1266, {"Australian resident", "01/07/2014", "30/06/2015", "Foreign resident", "01/01/2015", "31/03/2015"});
    EXPECT_TRUE(ClaimantResident(D("31/12/2014")));
    EXPECT_FALSE(ClaimantResident(D("15/02/2015")));
    EXPECT_TRUE(ClaimantResident(D("01/04/2015")));

    // The same periods in the other order give the opposite answer, and the status is matched
    // without regard to case.
    SetList(1266, {"Foreign resident", "01/01/2015", "31/03/2015", "AUSTRALIAN Resident", "01/07/2014", "30/06/2015"});
    EXPECT_TRUE(ClaimantResident(D("15/02/2015")));

    SetList(1266, {"Foreign resident", "01/07/2014", "30/06/2015"});
    EXPECT_FALSE(ClaimantResident(D("15/02/2015")));
    // This field makes the claimant a resident even where the list says foreign.
    SetFieldVal(1268, 1);
    EXPECT_TRUE(ClaimantResident(D("15/02/2015")));
}

TEST(FamilyClaimant, SpouseOnTheDay)
{
    // The result is the zero-based number of the spouse record, or -1 for none.
    EXPECT_EQ(GetSpouse(D("01/10/2014")), -1); // no spouse records at all
    AddSpouse("Ann");
    AddSpouse("Bea");
    EXPECT_EQ(GetSpouse(D("01/10/2014")), -1);
    // Without a list of periods both boxes must be ticked before the first record counts as the
    // spouse; one of them is not enough.
    SetFieldChecked(1255);
    EXPECT_EQ(GetSpouse(D("01/10/2014")), -1);
    SetFieldChecked(1275);
    EXPECT_EQ(GetSpouse(D("01/10/2014")), 0);

    // Entries take four cells: name, first day, last day and one more. Once the list is there it
    // decides, so an unknown name or Single gives -1 and does not fall back to the first record.
    SetList(1250, {"Carl", "01/07/2014", "31/12/2014", "", "Single", "01/01/2015", "31/01/2015", "", "Bea",
                   "01/02/2015", "30/06/2015", "50"});
    EXPECT_EQ(GetSpouse(D("01/10/2014")), -1) << "a name that matches no spouse record";
    EXPECT_EQ(GetSpouse(D("15/01/2015")), -1);
    EXPECT_EQ(GetSpouse(D("01/02/2015")), 1);
    EXPECT_EQ(LookUpSpouseIndex("Ann"), 0);
    EXPECT_EQ(LookUpSpouseIndex("Carl"), -1);
}

TEST(FamilyClaimant, BlindInFamilyNamesTheClaimantOrTheSpouseOfTheDay)
{
    AddSpouse("Ann");
    AddSpouse("Bea");
    // The list of periods settles the spouse by itself here; the two boxes of the previous test
    // are not ticked.
    SetList(1250, {"Ann", "01/07/2014", "31/12/2014", "", "Bea", "01/01/2015", "30/06/2015", ""});
    // Entries are triples of name, first day and last day, both days included. You and THE
    // TAXPAYER both stand for the claimant.
    SetList(1291, {"You", "01/08/2014", "10/08/2014", "THE TAXPAYER", "01/09/2014", "01/09/2014", "Bea",
                   "01/02/2015", "28/02/2015", "Ann", "01/03/2015", "31/03/2015"});
    EXPECT_FALSE(BlindInFamilyToday(D("05/08/2014"))) << "box 1290 not ticked";
    SetFieldChecked(1290);
    struct TCase {
        const char* day;
        bool blind;
    };
    // On 15 March the blindness entry names the first spouse, but the second is the spouse of that
    // day, so the answer is no.
    for (const TCase& c : {TCase{"31/07/2014", false}, TCase{"05/08/2014", true}, TCase{"10/08/2014", true},
                           TCase{"01/09/2014", true}, TCase{"02/09/2014", false}, TCase{"15/02/2015", true},
                           TCase{"15/03/2015", false}})
        EXPECT_EQ(BlindInFamilyToday(D(c.day)), c.blind) << c.day;
}

TEST(FamilyClaimant, ModesOneAndThreeDiffer)
{
    // A claim period with the family assistance office, more than 26 weeks away until
    // 15/01/2015, and a permanent departure from 01/03/2015.
    SetList(1252, {"01/02/2015", "10/02/2015"});
    SetList(1249, {"01/01/2014", "15/01/2015", "01/03/2015", ""});
    SetFieldChecked(1289);
    struct TCase {
        const char* day;
        bool mode1;
        bool mode3;
    };
    // Mode 1 applies the 26-week rule and ignores the claim period; mode 3 does the reverse. Both
    // still allow the day of permanent departure and refuse the day after it.
    const TCase cases[] = {
        {"10/01/2015", false, true}, {"20/01/2015", true, true},  {"05/02/2015", true, false},
        {"01/03/2015", true, true},  {"02/03/2015", false, false},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(ClaimantCanClaimFTB(1, D(c.day)), c.mode1) << c.day;
        EXPECT_EQ(ClaimantCanClaimFTB(3, D(c.day)), c.mode3) << c.day;
    }
    // With box 1289 cleared the absences no longer count against mode 3, so the refused day is
    // allowed.
    SetFieldUnchecked(1289);
    EXPECT_TRUE(ClaimantCanClaimFTB(3, D("02/03/2015")));
}

TEST(FamilyDependants, IncomeTestAtTheLimit)
{
    // The income must be below 11,929, not equal to it.
    const int at = AddDependant("At", "01/01/1998", {{719, 11929.0}});
    const int below = AddDependant("Below", "01/01/1998", {{719, 11928.99}});
    const int share = AddDependant("Share", "01/01/1998", {{718, 20000.0}, {724, 1000.0}});
    EXPECT_FALSE(ThisKIDUnder(at, D("01/03/2015")));
    EXPECT_TRUE(ThisKIDUnder(below, D("01/03/2015")));
    // Field 718 counts at 53 % and field 724 is subtracted: 10,600 - 1,000 = 9,600, which is below
    // the limit.
    EXPECT_DOUBLE_EQ(KidsATI(share), 0.53 * 20000 - 1000);
    EXPECT_TRUE(IsDependant(below, 3, D("01/03/2015")));
    EXPECT_FALSE(IsDependant(below, 1, D("01/03/2015"))) << "maintenance counts children under 16 only";
}

TEST(FamilyDependants, SharedCareOfTenPerCentOrMore)
{
    const int nine = AddDependant("Nine", "01/01/2010", {{727, 9.0}});
    const int ten = AddDependant("Ten", "01/01/2010", {{727, 10.0}});
    // An empty percentage differs from 0: it is reported as -1, and the child is then not a
    // dependant.
    const int none = AddDependant("None", "01/01/2010", {{727, QVariant()}});
    // Event lists are triples of date, text and value. The new percentage applies from the day of
    // the event itself, so the care drops from 100 to 5 on 1 January.
    const int changed = AddDependant(
        "Changed", "01/01/2010", {{732, QStringList{"01/01/2015", "Change of shared care percentage", "5"}}});
    EXPECT_FALSE(IsDependant(nine, 3, D("01/03/2015")));
    EXPECT_TRUE(IsDependant(ten, 3, D("01/03/2015")));
    EXPECT_EQ(GetSharedCare(none, D("01/03/2015")), -1);
    EXPECT_FALSE(IsDependant(none, 3, D("01/03/2015")));
    EXPECT_EQ(GetSharedCare(changed, D("31/12/2014")), 100);
    EXPECT_EQ(GetSharedCare(changed, D("01/01/2015")), 5);
    EXPECT_FALSE(IsDependant(changed, 3, D("01/01/2015")));
}

TEST(FamilyDependants, DeathEndsTheProfileAtOnceAndMaintenanceAfter98Days)
{
    // The day of death still counts in both modes. Mode 3 ends the next day, while mode 1 runs to
    // 7 June, which is 1 March plus 98 days.
    const int dep = AddDependant("Kim", "01/01/2010", {{732, QStringList{"01/03/2015", "Deceased", ""}}});
    EXPECT_EQ(DependantDeathDate(dep), D("01/03/2015"));
    EXPECT_TRUE(IsDependant(dep, 3, D("01/03/2015")));
    EXPECT_FALSE(IsDependant(dep, 3, D("02/03/2015")));
    EXPECT_TRUE(IsDependant(dep, 1, D("07/06/2015")));
    EXPECT_FALSE(IsDependant(dep, 1, D("08/06/2015")));
}

TEST(FamilyDependants, EndEventsOnTheDayItself)
{
    // The child starts out present (731 is 1) and in full-time education (728 is 2); the events
    // then change both states.
    const int dep = AddDependant("Kim", "01/01/2005",
                                 {{731, 1.0},
                                  {728, 2.0},
                                  {732, QStringList{"01/10/2014", "Went absent without claimant's consent", "",
                                                    "15/10/2014", "End of period of absence without consent", "",
                                                    "15/10/2014", "Ceased full time education", ""}}});
    const QString went = "Went absent without claimant's consent";
    const QString back = "End of period of absence without consent";
    EXPECT_FALSE(DependantBinaryStateOnDay(dep, 731, went, back, D("30/09/2014")));
    EXPECT_TRUE(DependantBinaryStateOnDay(dep, 731, went, back, D("14/10/2014")));
    // The day an absence ends still belongs to the absence, whereas education is already over on
    // the day it ceases. The two rules must not be merged.
    EXPECT_TRUE(DependantBinaryStateOnDay(dep, 731, went, back, D("15/10/2014")));
    EXPECT_FALSE(DependantBinaryStateOnDay(dep, 731, went, back, D("16/10/2014")));
    EXPECT_TRUE(checkFullTimeEd(dep, D("14/10/2014")));
    EXPECT_FALSE(checkFullTimeEd(dep, D("15/10/2014")));
    // 01/01/3000 stands for no date. An absence counts from its start, and its date is still
    // returned after it has ended.
    EXPECT_EQ(LastAWOLDate(dep, D("30/09/2014")), D("01/01/3000"));
    EXPECT_EQ(LastAWOLDate(dep, D("20/10/2014")), D("01/10/2014"));
}

TEST(FamilyDependants, AgeAndIncomeTest)
{
    const double earns = 20000;
    struct TCase {
        const char* name;
        const char* birth;
        double education; // field 728: 1 not in full-time education
        double income;
        bool under;
    };
    // Under 5 income does not matter. From 5 a child passes in education or with low income, from
    // 21 only in education is accepted, and at 25 nothing helps. A child not yet born fails as
    // well.
    const TCase cases[] = {
        {"4", "02/03/2010", 1, earns, true},       {"5 in education", "01/03/2010", 2, earns, true},
        {"5 earning", "01/03/2010", 1, earns, false}, {"5 no income", "01/03/2010", 1, 0, true},
        {"16", "01/03/1999", 1, 0, true},          {"21 in education", "01/03/1994", 2, 0, true},
        {"21 not", "01/03/1994", 1, 0, false},     {"25", "01/03/1990", 2, 0, false},
        {"born after the day", "02/03/2015", 1, 0, false},
    };
    for (const TCase& c : cases) {
        // Dependants pile up in the store over the loop, so the test must use the number returned
        // and not a fixed one.
        const int dep = AddDependant(c.name, c.birth, {{728, c.education}, {719, c.income}});
        EXPECT_EQ(ThisKIDUnder(dep, D("01/03/2015")), c.under) << c.name;
    }
}

TEST(FamilyDependants, ABirthdayOn29FebruaryFallsOn1MarchInACommonYear)
{
    // Neither in education: earning, the age and income test passes only under 5; without
    // income, maintenance ends at 16 and the family profiles at 21.
    const int earning = AddDependant("Earning", "29/02/2000", {{728, 1.0}, {719, 20000.0}});
    const int idle = AddDependant("Idle", "29/02/2000", {{728, 1.0}});
    struct TCase {
        const char* day;
        bool under;
        bool maintenance;
        bool profile;
    };
    // The limits fall on 1 March 2005 and 1 March 2021, but on 29 February 2016 itself, since that
    // is a leap year. The day before each still passes.
    const TCase cases[] = {
        {"28/02/2000", false, false, false}, {"29/02/2000", true, true, true},   {"28/02/2005", true, true, true},
        {"01/03/2005", false, true, true},   {"28/02/2016", false, true, true},  {"29/02/2016", false, false, true},
        {"28/02/2021", false, false, true},  {"01/03/2021", false, false, false},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(ThisKIDUnder(earning, D(c.day)), c.under) << c.day;
        EXPECT_EQ(IsDependant(idle, 1, D(c.day)), c.maintenance) << c.day;
        EXPECT_EQ(IsDependant(idle, 3, D(c.day)), c.profile) << c.day;
    }
}

TEST(FamilyDependants, OtherFormTypesReadTheirEventTextsAsFormTypeOne)
{
    // Both lists hold the same four events on the same dates and differ only in wording, so each
    // day must give equal answers.
    const QStringList form1{"01/10/2014", "Went absent without claimant's consent", "",
                            "15/10/2014", "End of period of absence without consent", "",
                            "01/11/2014", "Gained Australian residency for social security purposes / began living with the claimant", "",
                            "01/02/2015", "Ceased being an Australian resident / ceased living with the claimant", ""};
    const QStringList form2{"01/10/2014", "Went absent without your consent", "",
                            "15/10/2014", "Returned from absence without consent", "",
                            "01/11/2014", "Gained Australian residency for social security purposes / began living with the taxpayer", "",
                            "01/02/2015", "Became a non-Australian resident / ceased living with the taxpayer", ""};
    const int one = AddDependant("One", "01/01/2010", {{731, 1.0}, {715, 1.0}, {732, form1}});
    const int two = AddDependant("Two", "01/01/2010", {{731, 1.0}, {715, 1.0}, {732, form2}});
    const QString went = "Went absent without claimant's consent";
    const QString back = "End of period of absence without consent";
    // With three cells to an event, 7 and 10 are the texts of the third and fourth. Queries use
    // the wording of form type one even for type two.
    const QString gained = form1[7];
    const QString ceased = form1[10];
    for (const char* day : {"30/09/2014", "10/10/2014", "15/10/2014", "16/10/2014", "01/11/2014", "01/02/2015",
                            "02/02/2015"}) {
        EXPECT_EQ(DependantBinaryStateOnDay(two, 731, went, back, D(day), 2),
                  DependantBinaryStateOnDay(one, 731, went, back, D(day), 1))
            << day;
        EXPECT_EQ(DependantBinaryStateOnDay(two, 715, gained, ceased, D(day), 2),
                  DependantBinaryStateOnDay(one, 715, gained, ceased, D(day), 1))
            << day;
    }
    // Equal answers could also both be wrong; this pins one day between the two events on which
    // the state must be true.
    EXPECT_TRUE(DependantBinaryStateOnDay(two, 715, gained, ceased, D("15/12/2014"), 2));
    // The wording has to be translated on the way to the comparison, without writing it back to
    // the worksheet.
    EXPECT_EQ(GetWorkSheetStringListAttribute(DependantKind, two, 732), form2) << "the stored list is unchanged";
}

TEST(FamilyHostileInput, EveryTestAnswersAndTerminates)
{
    // Dates that are no dates, a reversed absence whose chain used to swing for ever,
    // and lists one text short.
    SetList(1249, {"01/01/2013", "31/08/2014", "15/06/2014", "31/08/2014", "01/10/2014", "01/06/2014",
                   "01/05/2015", "", "31/02/2015"});
    SetList(1266, {"Australian resident", "abc", "30/06/2015", "Foreign resident", "31/02/2015"});
    SetList(1250, {"Ann", "31/02/2015", "30/06/2015", "x", "Ann", "01/07/2014"});
    SetList(1252, {"abc", "01/01/2015", "01/02/2015"});
    SetList(1291, {"You", "abc", "31/12/2014", "You"});
    SetFieldChecked(1290);
    SetFieldChecked(1289);
    AddSpouse("Ann");
    // The death and the absence carry unreadable dates, the new care percentage is no number, and
    // the last event is a date alone.
    const int dep = AddDependant("Kim", "01/01/2010",
                                 {{731, 2.0},
                                  {1137, "abc"},
                                  {1101, "1"},
                                  {747, QStringList{"01/10/2014", "01/06/2014", "abc"}},
                                  {732, QStringList{"abc", "Deceased", "", "31/02/2015", "Went absent without "
                                                                                       "claimant's consent",
                                                    "", "01/01/2015", "Change of shared care percentage", "x",
                                                    "01/02/2015"}}});
    const int noBirth = AddDependant("Lee", "abc");

    EXPECT_FALSE(DateInRangePlus26(GetFieldLst(1249), D("01/06/2015")));
    // Within the block only the child without a readable birth date has an expected answer, which
    // is no on every day. For the other calls it is enough that they return and do not throw.
    for (TDateTime day = TaxYearStart(); day <= TaxYearEnd(); day += 1) {
        ASSERT_NO_THROW({
            ClaimantCanClaimFTB(1, day);
            ClaimantCanClaimFTB(3, day);
            GetSpouse(day);
            IsDependant(dep, 1, day);
            IsDependant(dep, 3, day);
            EXPECT_FALSE(IsDependant(noBirth, 3, day));
        });
    }
    // Unreadable events are skipped one by one: no death date, the care percentage unchanged at
    // 100, and no absence.
    EXPECT_EQ(DependantDeathDate(dep), D("01/01/3000"));
    EXPECT_EQ(GetSharedCare(dep, D("01/03/2015")), 100);
    EXPECT_EQ(LastAWOLDate(dep, D("01/03/2015")), D("01/01/3000"));
    EXPECT_TRUE(ClaimantResident(D("01/03/2015"))) << "no entry is readable";
}

TEST(FamilyDependants, KidsUnder16OnTheFirstDayOfTheYear)
{
    // The age is taken on 1 July 2014. The first child turns 16 a day later and stays in, the
    // second turns 16 that day and drops out.
    AddDependant("Fifteen", "02/07/1998");
    AddDependant("Sixteen", "01/07/1998");
    // Not yet born on that day but listed all the same, since the test asks for an age below 16
    // and not for a birth before the year.
    AddDependant("Baby", "01/01/2015");
    KidsUnder16();
    // The list holds zero-based dependant numbers in order of entry, filled by the call above.
    EXPECT_EQ(KidsUnder16List(), (std::vector<int>{0, 2}));
}

} // namespace FamilyDayTestsTestUnit
