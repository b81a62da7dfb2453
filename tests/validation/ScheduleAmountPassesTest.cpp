/*
 * Checks the schedule passes, which compare worksheet records with the main form, with the year
 * and with limits of their own. PassLines takes a pass and a setup function and returns the error
 * lines. A record is opened with CreateWorksheet, filled through the same field functions as the
 * main form and stored by FreeWorksheet. Other tests check the walk over the records itself:
 * number order, gaps, a worksheet still open, and reading a record in place with the same answers
 * as opening it.
 */
#include "ErrorLines.h"
#include "FilledReturn.h"

#include "core/ErrorList.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"
#include "validation/SchedulePasses.h"
#include "validation/ValidationDriver.h"
#include "validation/VError01.h"
#include "validation/WorksheetWalk.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace ScheduleAmountPassesTestUnit {

using TLines = std::vector<TErrorLine>;
using TCodes = std::vector<QString>;

// The rule code each line begins with.
TCodes Codes(const TLines& lines)
{
    // Takes the text before the first space, so "V2146A - Total income or loss field is
    // incorrect." gives V2146A. Comparing codes still checks the order and number of lines, but
    // not their wording, page or help number.
    TCodes codes;
    for (const TErrorLine& line : lines)
        codes.push_back(line.Text.section(QLatin1Char(' '), 0, 0));
    return codes;
}

// Superannuation lump sum schedule -----------------------------------------------------

constexpr int LumpSumKind = 1682;

TEST(SchedulePL, TaxWithheldAgainstTheScheduleToTheCent)
{
    const auto records = [](double first, double second, double form) {
        return [=] {
            AddRecord(LumpSumKind, 1, {}, {{711, first}});
            AddRecord(LumpSumKind, 2, {}, {{711, second}});
            SetFieldStr(2423, QStringLiteral("M"));
            SetFieldVal(2420, form);
        };
    };
    // The records add up to 100 + 250 = 350, so a form amount of 300 is reported and 350 passes.
    EXPECT_EQ(PassLines(&PassValidationSchedPL, records(100, 250, 300)),
              TLines({{QStringLiteral("V2132 - Check tax withheld amounts between the superannuation lump sum "
                                      "schedule and the main return form."),
                       2901, 476}}));
    EXPECT_EQ(PassLines(&PassValidationSchedPL, records(100, 250, 350)), TLines());
    // In binary floating point 10.10 + 20.20 does not come out equal to 30.30, so this run would
    // fail if the pass compared the raw sums.
    EXPECT_EQ(PassLines(&PassValidationSchedPL, records(10.10, 20.20, 30.30)), TLines());
}

TEST(SchedulePL, PaymentDatesAgainstTheYear)
{
    struct TCase {
        std::vector<const char*> Dates;
        TCodes Expected;
    };
    // All three dates of the second case lie outside 01/07/2014 to 30/06/2015, yet V2147 is
    // expected once and not once for each record.
    const TCase cases[] = {
        {{"01/07/2014", "30/06/2015"}, {}},
        {{"01/07/2015", "30/06/2014", "01/07/2015"}, {"V2147"}},
        // No date: reported, and neither inside nor outside the year.
        {{"31/02/2015", "30/06/2015"}, {"V11"}},
    };
    for (const TCase& c : cases) {
        const TLines lines = PassLines(&PassValidationSchedPL, [&c] {
            int number = 0;
            for (const char* date : c.Dates)
                AddRecord(LumpSumKind, ++number, {{716, date}});
            SetFieldStr(2423, QStringLiteral("M"));
        });
        EXPECT_EQ(Codes(lines), c.Expected) << DumpErrorLines().toStdString();
    }
}

TEST(SchedulePL, TaxedElementPaidFromThe60thBirthday)
{
    const auto paid = [](const char* date, bool deathBenefit) {
        return [=] {
            SetFieldStr(27, QStringLiteral("15/03/1955"));
            AddRecord(LumpSumKind, 1, {{716, date}}, {{723, 1000}});
            if (deathBenefit) {
                // Opens the stored record again to tick a box, since AddRecord is given only texts
                // and amounts here; the values already stored stay.
                CreateWorksheet(LumpSumKind, 1);
                SetFieldChecked(714);
                FreeWorksheet(LumpSumKind, 1);
            }
        };
    };
    const TErrorLine v2198{QStringLiteral("V2198 - Taxed elements paid on or after the taxpayers 60th birthday should not be "
                                          "declared on the superannuation lump sum schedule."),
                           2901, 1114};
    // Born on 15/03/1955, the taxpayer turns 60 on 15/03/2015. A payment that day is reported, one
    // the day before passes, and box 714 lifts the rule for a payment on the day itself.
    EXPECT_EQ(PassLines(&PassValidationSchedPL, paid("15/03/2015", false)), TLines({v2198}));
    EXPECT_EQ(PassLines(&PassValidationSchedPL, paid("14/03/2015", false)), TLines());
    EXPECT_EQ(PassLines(&PassValidationSchedPL, paid("15/03/2015", true)), TLines());
}

// Termination payment schedule ---------------------------------------------------------

constexpr int TerminationKind = 1684;

TEST(SchedulePY, MainFormRules)
{
    struct TCase {
        TFieldTexts Texts;
        TFieldAmounts Amounts;
        TCodes Expected;
    };
    // A termination payment of code B with its date, payer and amounts, and the total income.
    const TFieldTexts payment = {{2416, "B"}, {2412, "01/07/2014"}, {2414, "53004085616"}};
    const TFieldAmounts amounts = {{2413, 10}, {2415, 100}, {2389, 100}};
    // A case replaces a few fields of the payment above, which passes as it stands. The negative
    // case changes 2389 along with 2415 so that the two still agree and V23 stands alone; 2389 at
    // 99 against 100 is what brings V2146A. The code is matched as typed, so " M" with its leading
    // space is refused.
    const TCase cases[] = {
        {{}, {}, {}},
        {{}, {{2415, -100}, {2389, -100}}, {"V23"}},
        {{{2416, " M"}}, {}, {"V35"}},
        {{{2414, "123456789"}}, {}, {}},
        {{{2414, "53004085617"}}, {}, {"V1200"}},
        {{{2414, "84111122223"}}, {}, {"V1204"}},
        {{}, {{2389, 99}}, {"V2146A"}},
        {{{2416, ""}}, {}, {"V2683"}},
    };
    for (const TCase& c : cases) {
        const TLines lines = PassLines(&PassValidationSchedPY, [&] {
            SetFields(payment, amounts);
            SetFields(c.Texts, c.Amounts);
        });
        EXPECT_EQ(Codes(lines), c.Expected) << DumpErrorLines().toStdString();
    }
}

TEST(SchedulePY, ReturnTotalsOnTheIncomeSummary)
{
    // 73 and 76 are summed against 2389, and 81 and 83 against 2390. The cents must match as in
    // the lump sum schedule, while 10 against 30 is reported.
    EXPECT_EQ(PassLines(&PassValidationSchedPY, [] { SetFields({}, {{73, 10.10}, {76, 20.20}, {2389, 30.30}}); }), TLines());
    EXPECT_EQ(PassLines(&PassValidationSchedPY, [] { SetFields({}, {{73, 10}, {2389, 30}}); }),
              TLines({{QStringLiteral("V2146A - Total income or loss field is incorrect."), 2701, 1110}}));
    EXPECT_EQ(PassLines(&PassValidationSchedPY, [] { SetFields({}, {{81, 10.10}, {83, 20.20}, {2390, 30.30}}); }), TLines());
    EXPECT_EQ(PassLines(&PassValidationSchedPY, [] { SetFields({}, {{81, 10}, {2390, 30}}); }),
              TLines({{QStringLiteral("V2146B - Total deductions field is incorrect."), 2701, 1111}}));
}

TEST(SchedulePY, RecordRules)
{
    const auto schedule = [](const std::function<void()>& records) {
        return [=] {
            SetFieldStr(2416, QStringLiteral("M"));
            // In the first run the form amounts equal the sums of the records, 100 + 50 = 150 and
            // 1000 + 500 = 1500, so the missing code gives the only line.
            SetFields({}, {{2413, 150}, {2415, 1500}, {2389, 1500}});
            records();
        };
    };
    // The second record has no code.
    EXPECT_EQ(PassLines(&PassValidationSchedPY, schedule([] {
                  AddRecord(TerminationKind, 1, {{722, "R"}}, {{711, 100}, {712, 1000}});
                  AddRecord(TerminationKind, 2, {}, {{711, 50}, {712, 500}});
              })),
              TLines({Line(7034, nullptr, 701, 1607)}));
    // Here 100.10 + 50 = 150.10 no longer matches 150, which gives V2131, and the date is one day
    // after the year, which gives V2148.
    EXPECT_EQ(Codes(PassLines(&PassValidationSchedPY, schedule([] {
                  AddRecord(TerminationKind, 1, {{722, "R"}}, {{711, 100.10}, {712, 1000}});
                  AddRecord(TerminationKind, 2, {{722, "R"}, {717, "01/07/2015"}}, {{711, 50}, {712, 500}});
              }))),
              TCodes({"V2131", "V2148"}))
        << DumpErrorLines().toStdString();

    const auto boxes = [](std::initializer_list<int> checked) {
        return [=] {
            CreateWorksheet(TerminationKind, 1);
            for (int box : checked)
                SetFieldChecked(box);
            FreeWorksheet(TerminationKind, 1);
        };
    };
    EXPECT_EQ(PassLines(&PassValidationSchedPY, boxes({713, 714, 715})),
              TLines({{QStringLiteral("V2139 - This error message has not been defined."), 701, 999999}}));
    EXPECT_EQ(Codes(PassLines(&PassValidationSchedPY, boxes({715}))), TCodes({"V2140"}));
}

TEST(ScheduleWalks, GapsAreNeverOpenedSoNoRecordIsCreated)
{
    CleanReturn();
    AddRecord(LumpSumKind, 3, {{716, "01/07/2015"}});
    AddRecord(LumpSumKind, 1, {});
    AddRecord(TerminationKind, 3, {{722, "R"}});
    AddRecord(TerminationKind, 1, {{722, "R"}});
    PassValidation(false);
    EXPECT_FALSE(WorksheetRecordStored(LumpSumKind, 2));
    EXPECT_FALSE(WorksheetRecordStored(TerminationKind, 2));
    // The count is 3 although number 2 is not stored, so it follows the highest number, and a walk
    // up to it has to step over the gap.
    EXPECT_EQ(WorkSheetRecCount(LumpSumKind), 3);
    // Record 3, stored before record 1, was checked.
    EXPECT_EQ(Count(QStringLiteral("V2147 - Superannuation lump sum payment date on the superannuation lump sum schedule "
                                   "is outside current year or approved substitute period")),
              1)
        << DumpErrorLines().toStdString();
}

// Capital gains schedule ---------------------------------------------------------------

constexpr int CapitalGainsKind = 2224;

TEST(ScheduleBK, RecordAmounts)
{
    // The record's own lines; the schedule's edit rules judge its sums.
    const auto recordLines = [](double amount, const char* code = "Y") {
        TLines own;
        for (const TErrorLine& line : PassLines(&PassValidationSchedBK, [amount, code] {
                 // The amount goes into two cells, so one bad amount gives two lines; the code
                 // fills one cell and gives one.
                 AddRecord(CapitalGainsKind, 1, {{743, code}}, {{720, amount}, {711, amount}});
             })) {
            if (line.Text.endsWith(QLatin1String("(Capital gains schedule)")))
                own.push_back(line);
        }
        return own;
    };
    const TErrorLine tooLarge = Line(5107, "Capital gains schedule", 2001, 99000700);
    const TErrorLine notDollars = Line(5122, "Capital gains schedule", 2001, 99002300);
    // Twelve digits still pass; the thirteen digits of 1000000000000 are too large.
    EXPECT_EQ(recordLines(999999999999.0), TLines());
    EXPECT_EQ(recordLines(1000000000000.0), TLines({tooLarge, tooLarge}));
    EXPECT_EQ(recordLines(-5), TLines({notDollars, notDollars}));
    EXPECT_EQ(recordLines(100, "~"), TLines({Line(5109, "Capital gains schedule", 2001, 99000900)}));
}

TEST(ScheduleBK, EditRulesInOrderWithTheirHelp)
{
    const TLines lines = PassLines(&PassValidationSchedBK, [] {
        SetFieldChecked(2952);
        AddRecord(CapitalGainsKind, 1, {}, {{720, 100}});
    });
    EXPECT_EQ(lines, TLines({{QStringLiteral("V2627 - Exemption or rollover code is missing"), 2001, 1396},
                             {QStringLiteral("V2646 - Total current year capital gains amount incorrect"), 2001, 1715},
                             {QStringLiteral("V2656 - Net capital gain amount incorrect"), 2001, 1455}}))
        << DumpErrorLines().toStdString();
}

// Rental schedule ----------------------------------------------------------------------

constexpr int RentalKind = 4;

const TFieldTexts CleanProperty = {{748, "1 MAIN ST"}, {710, "1 MAIN ST"}, {712, "PARKVILLE"},
                                   {713, "VIC"},       {714, "3052"},      {715, "01/07/2014"}};
// The amounts agree: 1100 less 1105 is 20000 - 5000 = 15000, the net rent in 740. A case that
// changes one has to keep the sum right to avoid a second line, as 20000 - 70000 = -50000 does.
const TFieldAmounts CleanAmounts = {{716, 52}, {717, 20000}, {1100, 20000}, {1105, 5000}, {740, 15000}};

TEST(ScheduleB, RecordRules)
{
    struct TCase {
        const char* Name;
        TFieldTexts Texts;
        TFieldAmounts Amounts;
        TLines Expected;
    };
    // Weeks are rounded to a whole number before the check: 99.4 becomes 99 and passes, 99.6
    // becomes 100 and is reported as 100. In the last case 10.10 + 20.20 - 0 = 30.30 has to match
    // the net rent to the cent.
    const TCase cases[] = {
        {"clean", {}, {}, {}},
        {"weeks 99.4", {}, {{716, 99.4}}, {}},
        {"weeks 99.6", {}, {{716, 99.6}}, {Line(5107, "Rental w/s - weeks rented  - 100", 2401, 99000700)}},
        {"net rent -50000", {}, {{1105, 70000}, {740, -50000}}, {}},
        {"net rent -100000000",
         {},
         {{1105, 100020000}, {740, -100000000}},
         {Line(5107, "Rental w/s - -100000000", 2401, 99000700)}},
        {"no address line 1",
         {{748, ""}},
         {},
         {{Msg(15352, QStringLiteral("Rental w/s - address 1")), 2401, 99001700}}},
        {"suburb with a digit", {{712, "Unit 4 Parkville"}}, {}, {Line(5347, "Rental worksheet", 2401, 99021001)}},
        {"suburb with a state", {{712, "Parkville NSW"}}, {}, {Line(5348, "Rental worksheet", 2401, 99021002)}},
        {"care of in line 2",
         {{711, "C/- JONES"}},
         {},
         {{QStringLiteral("V1214 - Address line 2 field contains care of reference (Rental w/s - address 2 - C/- JONES)"),
           2401, 434}}},
        {"shares to the cent", {}, {{717, 30}, {1100, 10.10}, {1125, 20.20}, {1105, 0}, {740, 30.30}}, {}},
    };
    for (const TCase& c : cases) {
        const TLines lines = PassLines(&PassValidationSchedB, [&c] {
            CreateWorksheet(RentalKind, 1);
            SetFields(CleanProperty, CleanAmounts);
            SetFields(c.Texts, c.Amounts);
            FreeWorksheet(RentalKind, 1);
        });
        EXPECT_EQ(lines, c.Expected) << c.Name << "\n" << DumpErrorLines().toStdString();
    }
}

TEST(ScheduleB, EveryRecordWithAWrongNetRentIsReported)
{
    const TLines lines = PassLines(&PassValidationSchedB, [] {
        for (int number : {3, 1}) {
            CreateWorksheet(RentalKind, number);
            SetFields(CleanProperty, CleanAmounts);
            // The clean amounts give 15000, so 14000 is wrong in both records. Two equal lines are
            // expected, one for each record, unlike the single V2147 of the lump sum schedule.
            SetFieldVal(740, 14000);
            FreeWorksheet(RentalKind, number);
        }
    });
    const TErrorLine netRent = Line(5304, nullptr, 2401, 99017000);
    EXPECT_EQ(lines, TLines({netRent, netRent}));
}

TEST(ScheduleB, RecordsInNumberOrderEachWithItsOwnFieldsAndTheOpenWorksheetLeftAlone)
{
    const TLines lines = PassLines(&PassValidationSchedB, [] {
        // Stored 3 before 1, no record 2; each record with a fault of its own.
        AddRecord(RentalKind, 3, {{712, "UNIT 4 PARKVILLE"}});
        AddRecord(RentalKind, 1, {{711, "C/- JONES"}});
        // Worksheet 4 is not freed, so it is still open when the pass runs, and its suburb sits in
        // the fields that GetFieldStr reads.
        CreateWorksheet(RentalKind, 4);
        SetFieldStr(712, QStringLiteral("PARKVILLE NSW"));
    });
    const auto ownLines = [&lines](const char* code) {
        TLines own;
        for (const TErrorLine& line : lines)
            if (line.Text.contains(QLatin1String(code)))
                own.push_back(line);
        return own;
    };
    EXPECT_EQ(Codes(ownLines("V1214")), TCodes({"V1214"})) << DumpErrorLines().toStdString();
    // The state name in the open worksheet's suburb would add a 5348 line with the same schedule
    // name, so a single 5347 line shows that it was not read.
    EXPECT_EQ(ownLines("Rental worksheet"), TLines({Line(5347, "Rental worksheet", 2401, 99021001)}));
    // Record 1's lines come before record 3's.
    const auto at = [&lines](const QString& text) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].Text.contains(text))
                return int(i);
        return -1;
    };
    // A text that is not found gives -1 and would count as first; the two checks above have
    // already looked for both lines.
    EXPECT_LT(at(QStringLiteral("V1214")), at(QStringLiteral("Rental worksheet")));
    // The open, unsaved worksheet is not among the records and keeps its edits.
    EXPECT_EQ(GetFieldStr(712), QStringLiteral("PARKVILLE NSW"));
}

// A record read in place answers as the same record opened into the scratch fields.
TEST(RecordCells, ReadAsTheOpenedRecord)
{
    struct TAmount {
        TDataType Kind;
        double Value;
    };
    // The values cover the entered zero, halves such as 0.5 and 2.5, negatives, and 1e19, which is
    // beyond a 64-bit integer.
    const TAmount amounts[] = {
        {dtCurrency, 52},       {dtCurrency, EnteredZero}, {dtCurrency, 0.4},       {dtCurrency, 0.5},
        {dtCurrency, 2.5},      {dtCurrency, -0.3},        {dtCurrency, -5},        {dtCurrency, 999999999999999},
        {dtCurrency, 1e15},     {dtCurrency, 1e19},        {dtCurrency, -1e19},     {dtNumeric, 99.6},
        {dtNumeric, -7},        {dtNumeric, 1e15},         {dtCurrencyCnt, 30.30},  {dtCurrencyCnt, 12},
    };
    const TFieldTexts texts = {{710, "1 MAIN ST"}, {712, "   "}, {713, "WA"}, {1101, "A LONGER TEXT THAN NINE"}};
    CleanReturn();
    for (const TAmount& a : amounts) {
        CreateWorksheet(RentalKind, 1);
        SetFields(texts);
        InitField(717, a.Kind);
        SetFieldVal(717, a.Value);
        SetFieldChecked(1150);
        FreeWorksheet(RentalKind, 1);
        std::vector<std::vector<QString>> inPlace;
        // Both readings go through this one formatter, so only the readers differ. Seventeen
        // significant digits tell any two doubles apart, so the values must match exactly and not
        // just to the cent.
        const auto row = [](auto str, auto display, auto val, auto null, int f) {
            return std::vector<QString>{QString::number(f), str(f), display(f), QString::number(val(f), 'g', 17),
                                        QString::number(null(f))};
        };
        // Some of these, such as 711 and 1199, are never written in this test, so absent cells are
        // compared as well.
        const int fields[] = {710, 711, 712, 713, 716, 717, 740, 1101, 1150, 1199};
        // If the walk skipped the record, inPlace would stay empty and the comparison with the ten
        // opened rows would fail.
        ReadEachWorksheetRecordInPlace(RentalKind, [&](const TRecordCells& r) {
            for (int f : fields)
                inPlace.push_back(row([&r](int f) { return r.Str(f); }, [&r](int f) { return r.Display(f); },
                                      [&r](int f) { return r.Val(f, true); }, [&r](int f) { return r.Null(f); }, f));
            // The in-place shortcuts must give the same answer as the full checks run on the
            // displayed text.
            EXPECT_EQ(r.DisplayNotDigits(717), V23Fail(r.Display(717))) << a.Value;
            EXPECT_EQ(r.DisplayNotInteger(717), V40Fail(r.Display(717))) << a.Value;
        });
        CreateWorksheet(RentalKind, 1);
        std::vector<std::vector<QString>> opened;
        for (int f : fields)
            opened.push_back(row(&GetFieldStr, &GetFieldAll, [](int f) { return GetFieldVal(f, true); }, &IsNULL, f));
        FreeWorksheet(RentalKind, 1);
        EXPECT_EQ(inPlace, opened) << a.Value;
    }
}

} // namespace ScheduleAmountPassesTestUnit
