/*
 * Runs the validation passes of Schedules A, T, BJ and PS on small returns and compares the
 * complete list of error lines with the expected one. Most tests hand PassLines a pass and a setup
 * lambda, which stores list fields, amounts or worksheet records, and get the resulting lines
 * back. An expected line holds the message, a screen number and a help context, and the lists are
 * compared in order, so a change in any of these fails a test. The table tests build one record or
 * schedule per case and print the error list when a case fails.
 */
#include "ErrorLines.h"
#include "FilledReturn.h"

#include "core/ErrorList.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"
#include "validation/SchedulePasses.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace ScheduleTextPassesTestUnit {

using TLines = std::vector<TErrorLine>;

// Schedule A ---------------------------------------------------------------------------

TEST(ScheduleA, InvalidTextIsReportedPerLine)
{
    // Apostrophes are allowed, while '~' and '#' are not, so two of the three lines in field 410
    // are bad. Their error lines are equal because the message doesn't say which line is at fault.
    const TLines lines = PassLines(&PassValidationSchedA, [] {
        SetList(410, {"Paid the 'early' bill", "cost ~ 10", "item #4"});
        SetList(540, {"fine"});
    });
    const TErrorLine bad{Msg(15350), 1502, 99000900};
    EXPECT_EQ(lines, TLines({bad, bad})) << DumpErrorLines().toStdString();
}

TEST(ScheduleA, OnlyTheFirstBadOtherRowIsReportedOnItsPage)
{
    // Six cells make one row: the type first, the text fourth and a page code fifth. The bad HCF
    // row is passed over, and so is the OTH row with good text. The third row is then the first
    // bad OTH row and its T5 leads to screen 5801. The bad fourth row adds nothing.
    EXPECT_EQ(PassLines(&PassValidationSchedA,
                  [] {
                      SetList(973, {"HCF", "", "", "bad~", "", "",      //
                                    "OTH", "", "", "good", "", "",      //
                                    "OTH", "", "", "bad~", "T5", "",    //
                                    "OTH", "", "", "bad#", "", ""});
                  }),
              TLines({{Msg(15350), 5801, 99000900}}));
    // The same kind of fault with T6 in the fifth cell goes to screen 7501, so the page comes from
    // the row itself.
    EXPECT_EQ(PassLines(&PassValidationSchedA, [] { SetList(973, {"OTH", "", "", "bad#", "T6", ""}); }),
              TLines({{Msg(15350), 7501, 99000900}}));
}

TEST(ScheduleA, OnlyAListOfEmptyLinesIsEmptied)
{
    // Three lists, three outcomes: one with nothing but empty strings is removed, one holding a
    // single space is kept, and one with a Greek line is reported once but keeps both of its
    // lines.
    const TLines lines = PassLines(&PassValidationSchedA, [] {
        SetList(541, {"", ""});
        SetList(553, {" "});
        SetList(926, {"Σημείωση για το έντυπο", "plain text"});
    });
    EXPECT_EQ(GetFieldLst(541), nullptr);
    ASSERT_NE(GetFieldLst(553), nullptr);
    // An ASSERT, because the next check dereferences the pointer.
    ASSERT_NE(GetFieldLst(926), nullptr);
    EXPECT_EQ(GetFieldLst(926)->size(), 2);
    EXPECT_EQ(lines, TLines({{Msg(15350), 201, 99000900}})) << DumpErrorLines().toStdString();
}

// Schedule T ---------------------------------------------------------------------------

constexpr int MissingSummaryKind = 9;

QString PaygLabel(const char* end)
{
    return QStringLiteral("Missing PAYG Schedule - ") + QString::fromLatin1(end);
}

TEST(ScheduleT, RecordRules)
{
    // Texts and Amounts are pairs of a field number and its value, all belonging to one record.
    struct TCase {
        const char* Name;
        TFieldTexts Texts;
        TFieldAmounts Amounts;
        TLines Expected;
    };
    // Two bad dates still give a single line, the same one as a bad end date alone. The suburb
    // case fills in the rest of the address so that the digits are the only thing left to report.
    const TCase cases[] = {
        {"clean", {{711, "ACME PTY LTD"}}, {}, {}},
        {"bad date from", {{711, "ACME"}, {729, "31/02/2015"}, {730, "31/02/2015"}}, {},
         {Line(5111, PaygLabel("Date from/To"), 501, 99001100)}},
        {"bad date to", {{711, "ACME"}, {729, "01/07/2014"}, {730, "31/02/2015"}}, {},
         {Line(5111, PaygLabel("Date from/To"), 501, 99001100)}},
        {"weekly tax without total", {{711, "ACME"}}, {{736, 100}}, {Line(5333, nullptr, 501, 99018903)}},
        {"no employer", {}, {}, {Line(5116, PaygLabel("Name taxpayer employed under"), 501, 99001700)}},
        {"suburb with digits",
         {{711, "ACME"}, {713, "1 MAIN ST"}, {715, "UNIT 4 PARKVILLE"}, {716, "VIC"}, {717, "3052"}},
         {},
         {Line(5347, nullptr, 501, 99021001)}},
    };
    for (const TCase& c : cases) {
        const TLines lines = PassLines(&PassValidationSchedT, [&c] { AddRecord(MissingSummaryKind, 1, c.Texts, c.Amounts); });
        EXPECT_EQ(lines, c.Expected) << c.Name << "\n" << DumpErrorLines().toStdString();
    }
}

TEST(ScheduleT, TheDefaultTitleCountsAsNoTitleForTheTitleOnly)
{
    const TLines lines = PassLines(&PassValidationSchedT, [] {
        // Both texts contain '~', which is not allowed. Only field 711 is reported: the exemption
        // for a default title covers field 710 and must not spread to the employer's name, even
        // when that name looks like a default title.
        AddRecord(MissingSummaryKind, 2, {{710, "Worksheet No 2 ~"}, {711, "Worksheet No ~"}});
    });
    EXPECT_EQ(lines, TLines({Line(5141, PaygLabel("Name taxpayer employed under"), 501, 99004200)}))
        << DumpErrorLines().toStdString();
    // The pass may treat the default title as missing, but it must not write that back, so the
    // stored text has to be unchanged afterwards.
    QVariant title;
    GetWorkSheetSingletonAttribute(MissingSummaryKind, 1, 710, title);
    EXPECT_EQ(title.toString(), QStringLiteral("Worksheet No 2 ~"));
}

TEST(ScheduleT, ATestABNOnlyInAProductionReturn)
{
    const TErrorLine testAbn = Line(6040, PaygLabel("Payer ABN"), 501, 255);
    // Shared by both runs, so the tick in field 870 is the only difference between a reported ABN
    // and an accepted one.
    const auto setup = [] { AddRecord(MissingSummaryKind, 1, {{711, "ACME"}, {712, "84111122223"}}); };
    EXPECT_EQ(PassLines(&PassValidationSchedT, setup), TLines({testAbn}));
    EXPECT_EQ(PassLines(&PassValidationSchedT, [&setup] { setup(); SetFieldChecked(870); }), TLines());
}

TEST(ScheduleT, EveryStoredRecordIsCheckedWhateverTheStoredOrder)
{
    // Record 3 is stored before record 1 and record 2 does not exist.
    const TLines lines = PassLines(&PassValidationSchedT, [] {
        // Neither record has field 711, so each must give the same line. A loop counting from 1 up
        // to the number of records would look at 1 and 2, miss record 3 and report only one line.
        AddRecord(MissingSummaryKind, 3, {{720, "NATURE"}});
        AddRecord(MissingSummaryKind, 1, {{720, "NATURE"}});
    });
    const TErrorLine noEmployer = Line(5116, PaygLabel("Name taxpayer employed under"), 501, 99001700);
    EXPECT_EQ(lines, TLines({noEmployer, noEmployer})) << DumpErrorLines().toStdString();
    // No records, no lines. This also shows that the records of the previous call are not carried
    // over into the next one.
    EXPECT_EQ(PassLines(&PassValidationSchedT, [] {}), TLines());
}

// Schedule BJ --------------------------------------------------------------------------

constexpr int InterestKind = 8;

// The base record for the BJ cases. It passes with an amount of 100, so whatever a case reports is
// due to the change it makes.
const TFieldTexts CleanInvestment = {{710, "Term deposit"}, {711, "Fixed term"}, {712, "ACME BANK"},
                                     {717, "BL"}, {718, "N"}};

// Takes the base by value, so the shared constant stays as it is. A field already present gets the
// new text and another is appended: changing 712 and 714 in CleanInvestment replaces 712 and adds
// 714 as a sixth pair.
TFieldTexts With(TFieldTexts texts, const TFieldTexts& changes)
{
    for (const auto& [field, text] : changes) {
        bool replaced = false;
        for (auto& entry : texts) {
            if (entry.first == field) {
                entry.second = text;
                replaced = true;
            }
        }
        // Appended only after the inner loop has ended, since growing the vector could invalidate
        // the iterators of that loop.
        if (!replaced)
            texts.emplace_back(field, text);
    }
    return texts;
}

TEST(ScheduleBJ, RecordRules)
{
    struct TCase {
        TFieldTexts Changes;
        // 0 means that field 719 is left out of the record, not that a zero is stored in it.
        double Amount;
        TLines Expected;
    };
    // Codes are case-sensitive: "bl" and "y" are refused. An empty investment code gives two
    // lines, one for the missing code and one for the type. A family name next to an institution
    // is an error in itself, so the cases about the name's spelling empty field 712 first. The
    // amount 0.0011 draws the "greater than zero" line, while an amount left out draws none.
    const TCase cases[] = {
        {{}, 100, {}},
        {{}, 0, {}},
        {{{717, ""}},
         100,
         {Line(5116, "Schedule BJ - Investment code", 4201, 99001700),
          {Msg(15120, QStringLiteral("Schedule BJ - Investment Type - ")), 4201, 99003500}}},
        {{{717, "bl"}}, 100, {{Msg(15120, QStringLiteral("Schedule BJ - Investment Type - bl")), 4201, 99003500}}},
        {{{718, "y"}}, 100, {Line(5142, "Schedule BJ - Payment in advance", 4201, 99004300)}},
        {{{718, ""}}, 100, {Line(5116, "Schedule BJ - Payment in advance", 4201, 99001700)}},
        {{}, 0.0011, {Line(5116, "Schedule BJ - Value must be greater than zero", 4201, 99001700)}},
        {{{714, "SMITH"}}, 100, {Line(5447, nullptr, 4201, 99030302)}},
        {{{712, ""}, {714, "SMITH--JONES"}},
         100,
         {Line(5270, "Schedule BJ - Family name - SMITH--JONES", 4201, 99013803)}},
        {{{712, ""}, {714, "SMITTH"}}, 100, {}},
    };
    for (const TCase& c : cases) {
        const TLines lines = PassLines(&PassValidationSchedBJ, [&c] {
            TFieldAmounts amounts;
            if (c.Amount != 0)
                amounts.emplace_back(719, c.Amount);
            AddRecord(InterestKind, 1, With(CleanInvestment, c.Changes), amounts);
        });
        EXPECT_EQ(lines, c.Expected) << DumpErrorLines().toStdString();
    }
}

TEST(ScheduleBJ, TheTotalAgainstInterestDeductionsToTheCent)
{
    const auto twoRecords = [](double first, double second, double claimed) {
        // Captures by value, because the three parameters no longer exist when PassLines calls the
        // returned lambda.
        return [=] {
            AddRecord(InterestKind, 1, CleanInvestment, {{719, first}});
            AddRecord(InterestKind, 2, CleanInvestment, {{719, second}});
            SetFieldVal(89, claimed);
        };
    };
    // 2500 + 2499.99 = 4999.99, so one cent of difference from the claimed 5000 is enough.
    EXPECT_EQ(PassLines(&PassValidationSchedBJ, twoRecords(2500, 2499.99, 5000)),
              TLines({{QStringLiteral("V106   - Interest or dividend deductions claimed does not match total in "
                                      "Schedule BJ. (D6 = 5000  BJ = 4999.99)"),
                       4201, 99010600}}));
    // The records add up to 3000 against a claim of 4999 and nothing is reported, so a mismatch
    // alone does not bring up the line.
    EXPECT_EQ(PassLines(&PassValidationSchedBJ, twoRecords(2000, 1000, 4999)), TLines());
    // Binary doubles can't hold these amounts exactly, so comparing the sum with == could report a
    // difference that isn't there.
    EXPECT_EQ(PassLines(&PassValidationSchedBJ, twoRecords(5000.10, 20.20, 5020.30)), TLines());
    // No schedule, nothing to compare.
    EXPECT_EQ(PassLines(&PassValidationSchedBJ, [] { SetFieldVal(89, 6000); }), TLines());
}

// Schedule PS --------------------------------------------------------------------------

TEST(SchedulePS, MissingScheduleAndTheTaxWithheldLabel)
{
    // A single cent of tax withheld is enough for both lines: the schedule is missing, and its
    // total of 0 differs from the form.
    EXPECT_EQ(PassLines(&PassValidationSchedPS, [] { SetFieldVal(166, 0.01); }),
              TLines({Line(6380, nullptr, 1701, 99156100),
                      Line(6383, "Schedule: 0   Form:0.01", 1701, 99156302)}));
}

TEST(SchedulePS, RebuiltFromTheBusinessPayers)
{
    // Puts the same tax into the payer row and into field 166, so the form and the schedule agree
    // and only the size of the tax can fail. With 1600 in the row, 801 (half of it plus 1) passes
    // and 802 does not.
    const auto payer = [](const char* tax) {
        return [tax] {
            SetList(592, {"53004085616", "ACME", "V", "", "", "1600", tax});
            SetFieldVal(288, 1600);
            SetFieldVal(166, QString::fromLatin1(tax).toDouble());
        };
    };
    EXPECT_EQ(PassLines(&PassValidationSchedPS, payer("801")), TLines()) << DumpErrorLines().toStdString();
    EXPECT_EQ(PassLines(&PassValidationSchedPS, payer("802")), TLines({Line(6170, nullptr, 1701, 77)}));
    // The test never fills field 600. The pass has built it from the payer in field 592, as one
    // row of six cells.
    EXPECT_EQ(GetFieldLst(600)->size(), 6);
}

TEST(SchedulePS, Rows)
{
    struct TCase {
        QStringList Schedule;
        TFieldAmounts Amounts;
        TLines Expected;
    };
    // In the whole dollar cases 101.2 becomes 101, one away from 100, and passes; 101.6 becomes
    // 102, two away, and is reported. In the two-row case the tax adds up to 20 and the amounts to
    // 200, which is what fields 166 and 288 hold.
    const TCase cases[] = {
        // Not totalled: a total would have to meet field 288.
        {{"BP", "", "10", "100", "V", "PAYER"}, {}, {Line(5107, "PS - Nature", 1701, 99000700)}},
        {{"B", "", "10", "100", "f", "PAYER"}, {}, {{Msg(15119, QStringLiteral("PSI - Payment Type")), 1701, 99003500}}},
        // Thirteen lines: two rows, the last line ignored.
        {Repeat({"B", "", "10", "100", "V", "PAYER"}, 2) + QStringList{"junk"}, {{288, 200}, {166, 20}}, {}},
        // Whole dollars with a dollar either way.
        {{"P", "", "101.2", "500", "A", "PAYER"}, {{385, 100.4}, {386, 500}}, {}},
        {{"P", "", "101.6", "500", "A", "PAYER"}, {{385, 100.4}, {386, 500}}, {Line(6457, nullptr, 1701, 99161201)}},
        // To the cent: the sum 10.10 + 20.20 is not exactly 30.30.
        {{"B", "", "", "30.30", "N", "PAYER"}, {{285, 10.10}, {286, 20.20}}, {}},
        {{"B", "", "", "30.31", "N", "PAYER"}, {{285, 10.10}, {286, 20.20}}, {Line(6377, nullptr, 1701, 99156001)}},
        {{}, {{2043, 10}}, {Line(6380, nullptr, 1701, 99156100), Line(6815, "Schedule: 0.00   Form:10.00", 1701, 333371)}},
        {{"P", "", "12.5", "100", "N", "PAYER"},
         {{389, 12.4}, {157, 100}},
         {Line(6452, "Form = 12.40  Grid = 12.5", 1701, 99160902)}},
    };
    for (const TCase& c : cases) {
        // Done step by step because field 389 must get its type after the return is emptied and
        // before its amount is set. The last case needs the cents of 12.40.
        CleanReturn();
        InitField(389, dtCurrencyCnt); // an amount in cents
        SetFields({}, c.Amounts);
        // An empty schedule leaves field 600 unset instead of storing an empty list.
        if (!c.Schedule.isEmpty())
            SetList(600, c.Schedule);
        // Cleared after the setup, so that the comparison sees only what CheckSchedulePS adds.
        ClearErrorList();
        CheckSchedulePS();
        EXPECT_EQ(ErrorLines(), c.Expected) << c.Schedule.join(QLatin1Char('|')).toStdString() << "\n"
                                            << DumpErrorLines().toStdString();
    }
}

TEST(SchedulePS, AnEnteredZeroMeetsAnEmptySchedule)
{
    // Unlike the 10 in field 2043 above, this amount doesn't ask for a schedule, so no missing
    // schedule is reported.
    EXPECT_EQ(PassLines(&PassValidationSchedPS, [] { SetFieldVal(285, 0.0011); }), TLines());
}

} // namespace ScheduleTextPassesTestUnit
