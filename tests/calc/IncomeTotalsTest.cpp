/*
 * The tests put typed rows or stored worksheet records into the numbered fields, run a totals
 * routine and read back the fields it wrote. The routines share one field store, so a second run
 * within a test meets the results of the first; some tests use this to show that stale values are
 * replaced, others call FreeFields(true) between cases. Amounts are compared exactly, cents
 * included. Much of the checking keeps three outcomes apart: a null field, a plain 0 and the
 * entered zero.
 */
#include "calc/CalcIncomeTotals.h"
#include "CalcTotalsTestSupport.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"

#include <gtest/gtest.h>

namespace IncomeTotalsTestUnit {

using CalcTotalsTestSupport::AddRecord;
using CalcTotalsTestSupport::List;
using CalcTotalsTestSupport::SetGrid;
using CalcTotalsTestSupport::StoredText;
using CalcTotalsTestSupport::StoredValue;

// Stands for an amount entered as zero. It has to differ from a plain 0, because many cases below
// expect one where the other would be wrong.
constexpr double EZ = EnteredZero;

QString S(const char* text) { return QString::fromLatin1(text); }

// A salary row: ABN, name, gross, lump sum A, type, lump sum B, tax withheld.
QStringList SalaryRow(const char* abn, const char* name, const char* gross, const char* withheld,
                      const char* type = "", const char* lumpA = "", const char* lumpB = "")
{
    // The cells follow the grid's column order, not the parameter order: withheld is the fourth
    // parameter but the seventh cell, which lets the less used columns default to empty text.
    return {S(abn), S(name), S(gross), S(lumpA), S(type), S(lumpB), S(withheld)};
}

// Checks that a calculation left no worksheet open and nothing in fields 710 to 749, which hold a
// worksheet's contents while it is open. It looks at the data type, not the value, so a leftover 0
// still counts as occupied.
bool ScratchFieldsEmpty()
{
    for (int field = 710; field <= 749; ++field)
        if (FieldType(field) != dtNone)
            return false;
    return OpenWorksheetKind == 0;
}

TEST(SalaryAndWages, FirstFourPayersThenAttachment)
{
    // Seven of the eight rows are payers. The first four get three fields each; the last three are
    // added together in 52 to 54.
    SetGrid(Y1Grid::Field, Y1Grid::Cells,
            {SalaryRow("11", "A", "1000", "100", "S", "10", "1999"), SalaryRow("22", "B", "2000", "200", "R"),
             SalaryRow("", "", "", "", "", "", ""), SalaryRow("33", "C", "3000", "300"),
             SalaryRow("", "Name only", "", ""), SalaryRow("55", "E", "5000.25", "500.10", "S"),
             SalaryRow("66", "F", "6000", "600"), SalaryRow("77", "G", "7000.50", "700", "P")});
    CalculateSalaryandWagesTotals();

    // The empty third row is no payer; the row with only a name is the fourth.
    const struct {
        int Field;
        const char* Abn;
        double Withheld;
        double Gross;
    } payers[] = {{40, "11", 100, 1000}, {43, "22", 200, 2000}, {46, "33", 300, 3000}, {49, "", 0, 0}};
    // Within a triple withheld comes before gross, the reverse of the SalaryRow parameters: 40 is
    // the first payer's ABN, 41 the 100 withheld, 42 the 1000 gross.
    for (const auto& p : payers) {
        EXPECT_EQ(GetFieldStr(p.Field), S(p.Abn)) << p.Field;
        EXPECT_EQ(GetFieldVal(p.Field + 1), p.Withheld) << p.Field;
        EXPECT_EQ(GetFieldVal(p.Field + 2), p.Gross) << p.Field;
    }
    // Payers five to seven share this line: 500.10 + 600 + 700 = 1800.1 withheld and 5000.25 +
    // 6000 + 7000.50 = 18000.75 gross.
    EXPECT_EQ(GetFieldStr(52), cSeeAttachments);
    EXPECT_EQ(GetFieldVal(53), 1800.1);
    EXPECT_EQ(GetFieldVal(54), 18000.75);

    // The gross of all payers: 1000 + 2000 + 3000 from the triples plus 18000.75 from the
    // attachment line.
    EXPECT_EQ(GetFieldVal(2708), 24000.75);
    EXPECT_EQ(GetFieldVal(58), 10);
    EXPECT_EQ(GetFieldVal(2986), 1999);
    // 5 % of 1,999 is 99.95: whole dollars.
    EXPECT_EQ(GetFieldVal(60), 99);
    // "R" wins over the later "P".
    EXPECT_EQ(GetFieldStr(1435), S("R"));

    // Recomputed from scratch: fewer payers clear the later triples.
    SetGrid(Y1Grid::Field, Y1Grid::Cells, {SalaryRow("11", "A", "1000", "100")});
    CalculateSalaryandWagesTotals();
    EXPECT_EQ(GetFieldStr(40), S("11"));
    // The unused triples and the attachment line must become null; a leftover 0 would fail here.
    for (int field = 43; field <= 54; ++field)
        EXPECT_TRUE(IsNULL(field)) << field;
    EXPECT_EQ(GetFieldVal(60), 0);
    EXPECT_EQ(GetFieldStr(1435), QString());
}

// Blank types are skipped, so S, blank, P, blank gives P. An R decides the result wherever it
// stands in the list.
TEST(SalaryAndWages, PaymentTypeIsTheLastOneGivenUnlessAnyIsR)
{
    const struct {
        QStringList Types;
        const char* Expected;
    } cases[] = {
        {{S("S"), S(""), S("P"), S("")}, "P"},
        {{S("P"), S("R"), S("S")}, "R"},
        {{S(""), S("")}, ""},
    };
    // Nothing is freed between the cases, so the last one, without any type, also shows that the R
    // left by the case before is wiped.
    for (const auto& c : cases) {
        QList<QStringList> rows;
        // The toLatin1 temporary lives until the end of the full statement, and SalaryRow has
        // copied the text into a QString by then, so the pointer stays valid long enough.
        for (const QString& type : c.Types)
            rows << SalaryRow("1", "X", "10", "1", type.toLatin1().constData());
        SetGrid(Y1Grid::Field, Y1Grid::Cells, rows);
        CalculateSalaryandWagesTotals();
        EXPECT_EQ(GetFieldStr(1435), S(c.Expected)) << c.Types.join(QLatin1Char(',')).toStdString();
    }
}

TEST(SalaryAndWages, AbnFieldHoldingANumberBecomesText)
{
    // Gives the field a numeric type first. The calculation has to change the type along with the
    // content for the eleven digits to come back as text.
    SetFieldVal(40, 5);
    SetGrid(Y1Grid::Field, Y1Grid::Cells, {SalaryRow("12345678901", "A", "10", "1")});
    CalculateSalaryandWagesTotals();
    EXPECT_EQ(GetFieldStr(40), S("12345678901"));
}

TEST(Dividends, FrankingCreditSeenOnlyForATypedCell)
{
    // The first routine cuts the sum to whole dollars, not each row: 10.75 + 20.50 = 31.25 gives
    // 31, where cutting row by row would give 30. A typed 0.60 leaves no whole dollar and becomes
    // the entered zero, yet the tiny 0.0011 gives a plain 0 in both routines.
    const struct {
        QStringList Credits;
        double Dividends77; // the totals pass: an empty cell is no credit
        double Totals77;    // the pre-fill totals: an empty cell counts 0
    } cases[] = {
        {{S("")}, 0, EZ},
        {{S("0")}, EZ, EZ},
        {{S("0.0011")}, 0, 0},
        {{S(""), S("0.60")}, EZ, 0.6},
        {{S("10.75"), S("20.50")}, 31, 31.25},
    };
    for (const auto& c : cases) {
        FreeFields(true);
        QList<QStringList> rows;
        for (const QString& credit : c.Credits)
            rows << QStringList{S("Co"), S("100.90"), S("200.99"), credit, S("1.50")};
        SetGrid(508, 13, rows);
        CalculateDividends();
        EXPECT_EQ(GetFieldVal(77), c.Dividends77) << c.Credits.join(QLatin1Char('|')).toStdString();
        // Runs on the same grid straight after the first routine and overwrites its field 77, so
        // the first result has to be read before this call.
        CalculateDividendTotals();
        EXPECT_EQ(GetFieldVal(77), c.Totals77) << c.Credits.join(QLatin1Char('|')).toStdString();
    }

    SetGrid(508, 13, {{S("Co"), S("100.90"), S("200.99"), S("10.75"), S("1.50")}});
    CalculateDividends();
    EXPECT_EQ(GetFieldVal(75), 100);
    EXPECT_EQ(GetFieldVal(76), 200);
    EXPECT_EQ(GetFieldVal(78), 1.5);
    // The whole-dollar parts 100 + 200 + 10. The 1.5 in field 78 keeps its cents and is not
    // included.
    EXPECT_EQ(GetFieldVal(445), 310);
    CalculateDividendTotals();
    EXPECT_EQ(GetFieldVal(75), 100.9);
    EXPECT_EQ(GetFieldVal(76), 200.99);
    // Still the whole-dollar sum, although fields 75 to 77 now carry cents and would add up to
    // 312.64.
    EXPECT_EQ(GetFieldVal(445), 310);
}

TEST(Dividends, WithoutTheListOnlyTheTotalIsRewritten)
{
    SetFieldVal(75, 40);
    SetFieldVal(76, 50);
    SetFieldVal(77, EZ);
    CalculateDividends();
    // With no list in 508 the amounts already in the fields stand, and the total is built from
    // them: 40 + 50, the entered zero adding nothing.
    EXPECT_EQ(GetFieldVal(75), 40);
    EXPECT_EQ(GetFieldVal(445), 90);
}

TEST(TerminationPayments, NoneOneAndMany)
{
    constexpr int Kind = 1684;
    // Old contents are planted so that the null checks prove clearing and not just fields that
    // were empty from the start.
    for (int field : {2412, 2414, 2416})
        SetFieldStr(field, S("old"));
    SetFieldVal(2413, 9);
    CalculateETPTotals();
    for (int field : {2412, 2413, 2414, 2415, 2416})
        EXPECT_TRUE(IsNULL(field)) << field;
    EXPECT_EQ(GetFieldVal(63), 0);

    // With a single record its texts are shown as they are: 720 goes to 2414, 717 to 2412 and 722
    // to 2416.
    AddRecord(Kind, {{711, 100}, {712, EZ}}, {{720, "53004085616"}, {717, "01/09/2014"}, {722, "R"}});
    CalculateETPTotals();
    EXPECT_EQ(GetFieldStr(2414), S("53004085616"));
    EXPECT_EQ(GetFieldStr(2412), S("01/09/2014"));
    EXPECT_EQ(GetFieldStr(2416), S("R"));
    EXPECT_EQ(GetFieldVal(2413), 100);
    // The summary field keeps the entered zero, while the total in 599 takes it as 0.
    EXPECT_EQ(GetFieldVal(2415), EZ);
    EXPECT_EQ(GetFieldVal(63), 100);
    EXPECT_EQ(GetFieldVal(599), 0);
    EXPECT_TRUE(ScratchFieldsEmpty());

    AddRecord(Kind, {{711, 50.5}, {712, 1000}}, {{720, "11111111111"}, {717, "02/02/2015"}, {722, "O"}});
    CalculateETPTotals();
    // Once there are two records no single date or ABN applies: the type becomes M, the other two
    // texts go null, and the amounts are summed, 100 + 50.5 = 150.5.
    EXPECT_EQ(GetFieldStr(2416), S("M"));
    EXPECT_TRUE(IsNULL(2412));
    EXPECT_TRUE(IsNULL(2414));
    EXPECT_EQ(GetFieldVal(2413), 150.5);
    EXPECT_EQ(GetFieldVal(2415), 1000);
    EXPECT_EQ(GetFieldVal(63), 150.5);
    EXPECT_EQ(GetFieldVal(599), 1000);
    EXPECT_TRUE(ScratchFieldsEmpty());
}

TEST(SuperLumpSumTotals, NoneOneAndMany)
{
    constexpr int Kind = 1682;
    SetFieldStr(2423, S("N"));
    CalculateSuperLumpSumTotals();
    for (int field : {2419, 2420, 2421, 2422, 2423, 2425})
        EXPECT_TRUE(IsNULL(field)) << field;
    EXPECT_EQ(GetFieldVal(2443), 0);

    // Paid after the 60th birthday: the taxed element does not count.
    SetFieldStr(27, S("01/01/1950"));
    // Born in 1950, the person turned 60 in 2010, well before this payment of 2015. Fields 711,
    // 712 and 713 feed 2420, 2421 and 2422.
    AddRecord(Kind, {{711, 30}, {712, 1000.6}, {713, 0.5}}, {{715, "ABN1"}, {716, "15/03/2015"}});
    CalculateSuperLumpSumTotals();
    EXPECT_EQ(GetFieldStr(2425), S("ABN1"));
    EXPECT_EQ(GetFieldStr(2419), S("15/03/2015"));
    EXPECT_EQ(GetFieldVal(2420), 30);
    EXPECT_TRUE(IsNULL(2421));
    // The 0.5 leaves no whole dollar but was an amount, so the field shows the entered zero, and
    // 2443 stays 0.
    EXPECT_EQ(GetFieldVal(2422), EZ);
    EXPECT_TRUE(IsNULL(2423));
    EXPECT_EQ(GetFieldVal(2442), 30);
    EXPECT_EQ(GetFieldVal(2443), 0);

    // Before the 60th birthday it counts, rounded to whole dollars.
    SetFieldStr(27, S("01/01/1960"));
    // Same record, new birth date: 60 is now reached in 2020, after the payment. 1000.6 is rounded
    // up to 1001, not cut to 1000.
    CalculateSuperLumpSumTotals();
    EXPECT_EQ(GetFieldVal(2421), 1001);
    EXPECT_EQ(GetFieldVal(2443), 1001);

    // Two payments after the 60th birthday: a death benefit to a non-dependant counts.
    FreeFields(true);
    SetFieldStr(27, S("01/01/1950"));
    AddRecord(Kind, {{711, 10}, {712, 200.25}, {713, 40}}, {{716, "01/08/2014"}}, {714, 719});
    AddRecord(Kind, {{711, 20}, {712, 300}}, {{716, "01/09/2014"}}, {718});
    CalculateSuperLumpSumTotals();
    EXPECT_EQ(GetFieldStr(2423), S("M"));
    EXPECT_TRUE(IsNULL(2419));
    EXPECT_TRUE(IsNULL(2425));
    EXPECT_EQ(GetFieldVal(2420), 30);
    // With several payments the element keeps its cents. Only the first record's 200.25 counts,
    // and the 300 of the second is left out.
    EXPECT_EQ(GetFieldVal(2421), 200.25);
    EXPECT_EQ(GetFieldVal(2422), 40);
    // 200.25 + 40 = 240.25, in whole dollars.
    EXPECT_EQ(GetFieldVal(2443), 240);
    // The calculation also writes its decision back into each stored record: the amount that
    // counted in 723 and Y or N in 722.
    EXPECT_EQ(StoredValue(Kind, 1, 723), 200.25);
    EXPECT_EQ(StoredText(Kind, 1, 722), S("Y"));
    EXPECT_EQ(StoredValue(Kind, 2, 723), 0);
    EXPECT_EQ(StoredText(Kind, 2, 722), S("N"));
    EXPECT_TRUE(ScratchFieldsEmpty());
}

TEST(Annuities, TotalsAndTheSummaryList)
{
    AddRecord(1675, {{712, 10}, {713, 0.5}, {716, 120}}, {{710, "Fund A"}});
    AddRecord(1675, {{713, 1000}, {714, 200.25}, {716, EZ}, {717, 50}, {718, EZ}}, {{710, "Fund B"}});
    AddRecord(1680, {{714, 300}, {715, 5}});
    // The user's column 3 is kept by row; the old list has no cell 3 for the second row.
    SetFieldLst(408, new QStringList{S("Old"), S("1"), S("2"), S("Y"), S("9"), S("Old2"), S(""), S("")});
    SetFieldStr(720, S("open"));
    CalculateOtherAustraliaAnnuitiesandPensionsTotals();

    // Withheld amounts come from both worksheet kinds: 712 of kind 1675 gives 10 and 715 of kind
    // 1680 gives 5.
    EXPECT_EQ(GetFieldVal(2436), 15);
    EXPECT_EQ(GetFieldVal(70), 15);
    // 0.5 + 1000 is cut to 1000 and 200.25 + 300 to 500. With the 50 in 2418 they make the 1550 of
    // field 71.
    EXPECT_EQ(GetFieldVal(2411), 1000);
    EXPECT_EQ(GetFieldVal(2417), 500);
    EXPECT_EQ(GetFieldVal(2418), 50);
    EXPECT_EQ(GetFieldVal(2424), 0);
    EXPECT_EQ(GetFieldVal(71), 1550);
    // One row for each record of kind 1675, none for kind 1680. Fund B's 1050 is 713 plus 717, an
    // absent amount gives an empty cell, and an entered zero in 716 is written as "0". The Y stays
    // in the first row although the name there changed from Old to Fund A.
    const QStringList expected{S("Fund A"), S("0.5"),    S(""),       S("Y"), S("120"),
                               S("Fund B"), S("1050"),   S("200.25"), S(""),  S("0")};
    EXPECT_EQ(List(408), expected);
    // The worksheets are read in place: an open worksheet's fields are untouched.
    EXPECT_EQ(GetFieldStr(720), S("open"));
}

TEST(Annuities, SmallTaxedElementStaysEnteredAndNoStreamKeepsTheList)
{
    AddRecord(1675, {{713, 0.5}}, {{710, "Fund"}});
    CalculateOtherAustraliaAnnuitiesandPensionsTotals();
    EXPECT_EQ(GetFieldVal(2411), EZ);
    // Nothing withheld, but a worksheet exists.
    EXPECT_EQ(GetFieldVal(2436), EZ);

    FreeFields(true);
    AddRecord(1680, {{714, 300}});
    const QStringList old{S("Kept"), S(""), S(""), S(""), S("")};
    SetFieldLst(408, new QStringList(old));
    // Kind 1680 adds to the totals but has no row in the list, so without a record of kind 1675
    // the list is left as it was.
    CalculateOtherAustraliaAnnuitiesandPensionsTotals();
    EXPECT_EQ(List(408), old);
    EXPECT_EQ(GetFieldVal(2417), 300);
}

TEST(SuperIncomeStreamOffset, WholeDollarsOfEveryFilledCell)
{
    // Cents or stray text in the offset column never stop the totals.
    SetGrid(408, 5,
            {{S("A"), S(""), S(""), S(""), S("120")},
             {S("B"), S(""), S(""), S(""), S("0.0011")},
             {S("C"), S(""), S(""), S(""), S("35.60")},
             {S("D"), S(""), S(""), S(""), S("abc")},
             {S("E"), S(""), S(""), S(""), S("  ")}});
    CalculateT4SuperIncomeStream();
    // 120 and 35.60 give 155; the tiny amount, the letters and the blanks add nothing.
    EXPECT_EQ(GetFieldVal(109), 155);

    SetGrid(408, 5, {{S("A"), S("1"), S(""), S(""), S(" ")}});
    CalculateT4SuperIncomeStream();
    // A column holding only blanks gives null instead of 0, replacing the 155 from the run before,
    // while the field still has the currency type.
    EXPECT_TRUE(IsNULL(109));
    EXPECT_EQ(FieldType(109), dtCurrency);
}

TEST(OtherIncome, CategoryOneLabel)
{
    SetGrid(447, 8, {{S("Payer"), S("100"), S("10")}});
    SetGrid(448, 3, {{S("Other"), S("50.25")}});
    CalculateOtherIncome();
    EXPECT_EQ(GetFieldVal(849), 100);
    EXPECT_EQ(GetFieldVal(852), 50.25);
    // Both grids feed the label: 100 + 50.25. With two sources the text refers to the attachments
    // instead of naming one.
    EXPECT_EQ(GetFieldVal(203), 150.25);
    EXPECT_EQ(GetFieldStr(202), cSeeAttachments);
    EXPECT_EQ(GetFieldVal(206), 10);
    EXPECT_EQ(GetFieldVal(963), 150.25);

    FreeFields(true);
    SetFieldVal(1375, 75);
    // An entered zero elsewhere is no amount.
    SetFieldVal(563, EZ);
    CalculateOtherIncome();
    // Just one real amount is left, so its own text is used. Had the entered zero in 563 counted
    // as a second source, the attachment text would appear.
    EXPECT_EQ(GetFieldStr(202), S("Proceeds from D13"));
    EXPECT_EQ(GetFieldVal(203), 75);
    EXPECT_EQ(GetFieldVal(2066), 75);
}

TEST(OtherIncome, CategoryTwoLabel)
{
    const struct {
        // The arrays behind these lists live as long as the table, because the members are
        // initialised directly in it. A copied list would still point at the same arrays.
        std::initializer_list<std::pair<int, double>> Amounts;
        const char* Label;
    } cases[] = {
        {{{543, 300}}, "Eligible Income not shown elsewhere"},
        {{{550, 5}}, "Non Qualifiyng ETP component"},
        {{{551, 7}}, "Profit on sale of work related asset (self ed')"},
        {{{543, 10}, {550, 5}}, "See Attachments"},
        {{}, ""},
        // A single negative amount has no label: the old text goes.
        {{{550, -20}}, ""},
    };
    for (const auto& c : cases) {
        FreeFields(true);
        // Starts each case with a stale label, so the cases that expect no text prove that it is
        // removed.
        SetFieldStr(204, S("Other Category 2 Income"));
        for (const auto& [field, value] : c.Amounts)
            SetFieldVal(field, value);
        CalculateOtherIncome();
        EXPECT_EQ(GetFieldStr(204), S(c.Label)) << c.Label;
    }

    // Lump sums in arrears come from their grid.
    FreeFields(true);
    SetGrid(846, 4, {{S("Arrears"), S("300"), S("30")}});
    CalculateOtherIncome();
    EXPECT_EQ(GetFieldStr(204), S("Lump Sum payments in arrears"));
    EXPECT_EQ(GetFieldVal(205), 300);
    EXPECT_EQ(GetFieldVal(206), 30);
}

TEST(OtherIncome, CategoryTwoRowsAndSpecialProfessionalIncome)
{
    // Both rows add to 542, 40 + 60.5 = 100.5. Only the B row reaches 2946, and the blanks around
    // its letter do not matter.
    SetGrid(847, 8, {{S("x"), S("O"), S("40")}, {S("y"), S(" B "), S("60.5")}});
    SetFieldVal(551, 9);
    SetFieldVal(412, 100);
    SetFieldVal(413, 300);
    CalculateOtherIncome();
    EXPECT_EQ(GetFieldVal(542), 100.5);
    EXPECT_EQ(GetFieldVal(2946), 60.5);
    // The 100.5 from the rows plus the 9 in field 551. Two sources again mean the attachment text.
    EXPECT_EQ(GetFieldVal(205), 109.5);
    EXPECT_EQ(GetFieldVal(496), 9);
    EXPECT_EQ(GetFieldStr(204), cSeeAttachments);
    // Deductions above the income: shown as entered zero.
    EXPECT_EQ(GetFieldVal(207), EZ);
}

TEST(ReportableAmounts, GridTotalsWithTheirZeroRules)
{
    // No list: nothing written.
    SetFieldVal(126, 500);
    CalculateFringeBenefit();
    CalculateAPSI();
    EXPECT_EQ(GetFieldVal(126), 500);
    EXPECT_TRUE(IsNULL(386));

    // A list of zeros replaces an amount with the entered zero...
    SetGrid(403, 7, {{S("Employer"), S("0")}});
    CalculateFringeBenefit();
    EXPECT_EQ(GetFieldVal(126), EZ);
    // ...but leaves an entered zero or nothing alone.
    CalculateFringeBenefit();
    EXPECT_EQ(GetFieldVal(126), EZ);
    SetGrid(2712, 7, {{S("Employer"), S("")}});
    // The grid has a row but its amount cell is blank, and the untouched field stays null. The
    // pensions below follow another rule: there a blank cell in an existing row gives the entered
    // zero.
    CalculateSuperContributions();
    EXPECT_TRUE(IsNULL(2680));

    SetGrid(2712, 7, {{S("E1"), S("100.5")}, {S("E2"), S("200")}});
    CalculateSuperContributions();
    EXPECT_EQ(GetFieldVal(2680), 300.5);

    SetGrid(2713, 6, {{S("Pension"), S("")}});
    CalculateTaxFreeGovtPensions();
    EXPECT_EQ(GetFieldVal(2681), EZ);

    SetGrid(409, 11, {{S("Bank"), S("10.99"), S("1.10")}, {S("Bank"), S("0.02"), S("0.20")}});
    CalculateInterestTotals();
    // The cents are added before cutting: 10.99 + 0.02 = 11.01 gives 11, where cutting each row
    // first would give 10. The second column keeps its cents.
    EXPECT_EQ(GetFieldVal(73), 11);
    EXPECT_EQ(GetFieldVal(74), 1.3);
}

} // namespace IncomeTotalsTestUnit
