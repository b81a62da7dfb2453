/*
 * Checks PassValidationOtherItems against small returns built for each case. CleanReturn resets
 * the shared fields and answers the questions that would otherwise add lines of their own, a case
 * then overwrites what it tests, and RunPass clears the error list and runs the pass. Some tests
 * can therefore compare the whole error list rather than one page. The co-contribution test also
 * uses the worksheet store, because there the pass changes stored records as well as reporting.
 */
#include "validation/OtherItems.h"

#include "ErrorLines.h"

#include "calc/uCalcSCCIncomeTests.h"
#include "core/ErrorList.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"

#include "../support/TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace OtherItemsTestUnit {

using TLine = TErrorLine;
using TLines = std::vector<TLine>;

// A new return whose other items pass: private health cover all year and the income
// test amounts answered with the entered zero.
void CleanReturn()
{
    FreeFields(true);
    InitFields();
    SetFieldChecked(120);
    // With box 120 ticked, 300 days here would be reported and 365 pass, as the Medicare test
    // shows.
    SetFieldVal(117, 365);
    // Left empty, these five bring up the five IT lines that IncomeTestAmounts expects.
    for (int f : {126, 2680, 2681, 2682, 2685})
        SetFieldVal(f, EnteredZero);
}

void RunPass()
{
    ClearErrorList();
    PassValidationOtherItems();
}

std::string Dump()
{
    return DumpErrorLines().toStdString();
}

TEST(OtherItems, ACleanReturnAddsNothing)
{
    CleanReturn();
    RunPass();
    EXPECT_TRUE(ErrorList().isEmpty()) << Dump();
}

TEST(OtherItems, Medicare)
{
    const TLine exemptionDays{Msg(5222), 7401, 99010000};
    const TLine notLiable{Msg(5243), 7501, 99011707};
    const TLine tooManyDays{Msg(7036), 7501, 1666};
    struct TCase {
        const char* What;
        TFieldAmounts Amounts;
        TLines Expected;
    };
    // Exemptions of 200 + 166 = 366 days are reported, while 200 + 165 = 365 pass. Of the three
    // counts tried with cover, only 365 days not liable passes; 366 both differs from the full
    // year and exceeds it, hence two lines.
    const TCase cases[] = {
        {"200 and 166 days of exemption", {{114, 200}, {116, 166}}, {exemptionDays}},
        {"200 and 165 days of exemption", {{114, 200}, {116, 165}}, {}},
        {"covered, 300 days not liable", {{117, 300}}, {notLiable}},
        {"covered, 365 days not liable", {{117, 365}}, {}},
        {"covered, 366 days not liable", {{117, 366}}, {notLiable, tooManyDays}},
    };
    for (const TCase& c : cases) {
        CleanReturn();
        for (const auto& [field, value] : c.Amounts)
            SetFieldVal(field, value);
        RunPass();
        EXPECT_EQ(ErrorLines(), c.Expected) << c.What << "\n" << Dump();
    }

    // No cover answer at all: the answer is asked for twice over.
    CleanReturn();
    SetFieldUnchecked(120);
    ClearField(117);
    RunPass();
    EXPECT_EQ(ErrorLines(), (TLines{{Msg(5116, QStringLiteral("M2 - private health cover")), 7501, 99001700},
                                    {Msg(5241), 7501, 99011705}}))
        << Dump();
}

TEST(OtherItems, UnderEighteenMonthsAndSex)
{
    const TLine underEighteen{Msg(5318), 7001, 99018000};
    struct TCase {
        const char* What;
        TFieldTexts Texts;
        TFieldAmounts Amounts;
        std::vector<int> Ticked;
        TLines Expected;
    };
    // Someone born 01/07/1997 turns 18 on 01/07/2015, the day after the 2014-15 year ends, and so
    // is under 18 for all of it. Born one day earlier, the birthday falls on 30/06/2015, inside
    // the year. The months and the interest credit also stand on either side of a limit: 13
    // against 12, and 49 cents against 50.
    const TCase cases[] = {
        {"born 01/07/1997 without under-18 income", {{27, "01/07/1997"}}, {}, {}, {underEighteen}},
        {"born 01/07/1997 with under-18 income", {{27, "01/07/1997"}, {122, "A"}}, {{121, 500}}, {}, {}},
        {"born 30/06/1997", {{27, "30/06/1997"}}, {}, {}, {}},
        {"13 months", {}, {{123, 13}}, {}, {{Msg(15325, QStringLiteral("A2 - Action Code")), 7101, 99003500}}},
        {"12 months", {}, {{123, 12}}, {}, {}},
        {"both sexes", {}, {}, {4, 5}, {{Msg(7000), 201, 1609}}},
        {"interest credit 0.49", {}, {{226, 0.49}}, {}, {{Msg(5187), 6901, 99007000}}},
        {"interest credit 0.50", {}, {{226, 0.50}}, {}, {}},
    };
    for (const TCase& c : cases) {
        CleanReturn();
        SetFields(c.Texts, c.Amounts);
        for (int field : c.Ticked)
            SetFieldChecked(field);
        RunPass();
        EXPECT_EQ(ErrorLines(), c.Expected) << c.What << "\n" << Dump();
    }
}

TEST(OtherItems, SpouseDates)
{
    const TLine wholeYear{Msg(5336), 7701, 99019300};
    const TLine incomplete{Msg(5412), 7701, 99027000};
    // Dates that span the whole year, 01/07/2014 to 30/06/2015, are reported when box 267 is
    // ticked, and starting a day later is enough to pass. One date without the other is
    // incomplete, whichever is missing.
    const struct {
        const char* From;
        const char* To;
        TLines Expected;
    } cases[] = {
        {"01/07/2014", "30/06/2015", {wholeYear}},
        {"02/07/2014", "30/06/2015", {}},
        {"01/07/2014", "", {incomplete}},
        {"", "30/06/2015", {incomplete}},
    };
    for (const auto& c : cases) {
        CleanReturn();
        SetFieldChecked(267);
        SetFieldStr(268, QString::fromLatin1(c.From));
        SetFieldStr(269, QString::fromLatin1(c.To));
        RunPass();
        EXPECT_EQ(ErrorLines(7701), c.Expected) << c.From << "-" << c.To << "\n" << Dump();
    }

    // Spouse details with neither spouse box answered.
    CleanReturn();
    SetFieldStr(265, QStringLiteral("01/07/2015"));
    RunPass();
    EXPECT_EQ(ErrorLines(), (TLines{{Msg(5289), 230, 99015323}, {Msg(5461), 7701, 99031200}})) << Dump();
}

TEST(OtherItems, IncomeTestAmounts)
{
    // The reset is written out here because CleanReturn would answer the very amounts that this
    // test leaves empty.
    FreeFields(true);
    InitFields();
    SetFieldChecked(120);
    SetFieldVal(117, 365);
    RunPass();
    const TLines expected = {{Msg(15424, QStringLiteral("IT1")), 3111, 1566},
                             {Msg(15424, QStringLiteral("IT2")), 3121, 1566},
                             {Msg(15424, QStringLiteral("IT3")), 3131, 1566},
                             {Msg(15424, QStringLiteral("IT4")), 3141, 1566},
                             {Msg(15424, QStringLiteral("IT7")), 3171, 1566}};
    EXPECT_EQ(ErrorLines(), expected) << Dump();
}

constexpr int JointIncomeWorksheets = 2023;
constexpr int ReviewedBox = 746;

void AddReviewedJointWorksheet()
{
    // The count follows the highest record number, as the ScheduleWalks test shows, so the next
    // number is free even after a gap.
    const int number = WorkSheetRecCount(JointIncomeWorksheets) + 1;
    CreateWorksheet(JointIncomeWorksheets, number);
    SetFieldChecked(ReviewedBox);
    // The tick goes into the open worksheet and is stored when that is freed; ReviewedWorksheets
    // reads the stored records.
    FreeWorksheet(JointIncomeWorksheets, number);
}

int ReviewedWorksheets()
{
    int reviewed = 0;
    // No list counts as no reviewed worksheets. An entry stands for one field of a record, so the
    // field number picks out the box.
    if (const TWorksheetList* list = WorksheetList(JointIncomeWorksheets)) {
        for (const TWorksheetRec& rec : *list)
            reviewed += rec.Field == ReviewedBox && rec.Cell.Checked() ? 1 : 0;
    }
    return reviewed;
}

TEST(OtherItems, CoContributionsChangedSinceConfirmed)
{
    const TLine review{Msg(6996), 7801, 1532};
    for (bool confirmed : {true, false}) {
        CleanReturn();
        AddReviewedJointWorksheet();
        AddReviewedJointWorksheet();
        // The results of a default-constructed calculation are saved first, so that the 100
        // entered in 73 afterwards puts them out of date. The assertion makes sure the case really
        // starts from a change.
        SaveSCCDataToFieldsArray(TSuperCoContributionsCalc());
        SetFieldVal(73, 100);
        ASSERT_TRUE(IsSuperCoContChanged());
        if (confirmed)
            SetFieldChecked(2870);
        qarn::test::FillField(2814);
        RunPass();
        EXPECT_EQ(ErrorLines(7801), confirmed ? TLines{review} : TLines{}) << confirmed << "\n" << Dump();
        // The pass unticks both reviewed boxes when it reports a confirmed return, and leaves both
        // ticked when nothing was confirmed.
        EXPECT_EQ(ReviewedWorksheets(), confirmed ? 0 : 2) << confirmed;
    }
}

TEST(OtherItems, CoContributionIndicator)
{
    const TLine confirm{Msg(6891), 7801, 424};
    const struct {
        const char* What;
        double Amount; // 0: left empty
        const char* Indicator;
        TLines Expected;
    } cases[] = {
        {"empty amount, no indicator", 0, "", {}},
        // Only the summary page sets either, and it sets both.
        {"entered zero, no indicator", EnteredZero, "", {}},
        {"entered zero with C", EnteredZero, "C", {}},
        {"empty amount with C", 0, "C", {confirm}},
        {"an amount with C", 250, "C", {confirm}},
    };
    for (const auto& c : cases) {
        CleanReturn();
        // EnteredZero is a marker that differs from 0, so it gets through this test and is stored,
        // while a plain 0 leaves the field empty. That difference is why C passes with an entered
        // zero but not with an empty amount.
        if (c.Amount != 0)
            SetFieldVal(2677, c.Amount);
        SetFieldStr(2761, QString::fromLatin1(c.Indicator));
        RunPass();
        EXPECT_EQ(ErrorLines(7801), c.Expected) << c.What << "\n" << Dump();
    }
}

TEST(OtherItems, EveryMessageOfThePassIsInTheTable)
{
    for (int id : {5107, 5109, 5116, 5122, 5135, 5136, 5143, 5187, 5222, 5241, 5243, 5280, 5281, 5289, 5318,
                   5336, 5412, 5461, 5536, 6891, 6892, 6996, 6997, 7000, 7004, 7005, 7021, 7022, 7023, 7026,
                   7028, 7029, 7036, 15324, 15325, 15328, 15424, 15426, 15427, 15428})
        EXPECT_FALSE(Msg(id).isEmpty()) << id;
    EXPECT_EQ(Msg(15428), QStringLiteral("V2804  - Incorrect amount(s) at PHI policy details labels 'J' and/or 'K'"));
    EXPECT_EQ(Msg(6891),
              QStringLiteral("V2394 - Confirmation of Superannuation Co-contributions indicator and amount needed."));
}

} // namespace OtherItemsTestUnit

