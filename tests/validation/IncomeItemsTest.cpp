/*
 * Runs the income pass over small returns built in the global field store and compares the lines
 * it adds, with text, page and help context. A test starts from CleanReturn, sets the fields it is
 * about, calls RunPass and reads the list through Lines or Count. Most compare a whole page, so an
 * extra line fails as surely as a lacking one. Worksheets are opened, filled and freed before the
 * pass, since the pass reads the stored ones. The last tests cover a full return with a worksheet
 * open and the message table.
 */
#include "validation/IncomeItems.h"

#include "ErrorLines.h"

#include "calc/CalcTotals.h"
#include "calc/uNonCommercialBusinessLoss.h"
#include "core/ErrorList.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"
#include "validation/ErrorMessages.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace IncomeItemsTestUnit {

using TLine = TErrorLine;

// Page 0 selects the lines of all pages, as the golden run uses it; another number keeps the lines
// of that page.
std::vector<TLine> Lines(int page = 0)
{
    return ErrorLines(page);
}

QString Dump()
{
    return DumpErrorLines();
}

// A new return whose income section passes (a new return answers the questions of
// items 19 and 20): the taxable income holds the entered zero.
void CleanReturn()
{
    // The store is global, so each case of a loop has to start it afresh or it would see the
    // fields and worksheets of the case before. Unlike the global function of the same name, this
    // one leaves the cover page empty, which the income pass does not mind.
    FreeFields(true);
    InitFields();
    SetFieldVal(96, EnteredZero);
}

void RunPass()
{
    // Several tests change a field and run the pass again without a new return. Clearing here
    // makes the second result stand alone.
    ClearErrorList();
    PassValidationIncomeItems();
}

TEST(IncomeItems, ACleanReturnAddsNothing)
{
    CleanReturn();
    RunPass();
    EXPECT_TRUE(ErrorList().isEmpty()) << Dump().toStdString();
}

TEST(IncomeItems, OccupationCodeBecomesANumber)
{
    const struct {
        const char* Code;
        bool Stored;
        double Number;
        bool Line5144;
    } cases[] = {{"123456", true, 123456, false}, {"12A456", false, 0, true}, {"", false, 0, true}};
    for (const auto& c : cases) {
        CleanReturn();
        // The pass turns field 38 from text into a number, so the field must be text again before
        // a code is typed in.
        InitField(38, dtString);
        SetFieldStr(38, QString::fromLatin1(c.Code));
        SetFieldStr(39, QStringLiteral("CLERK"));
        SetFieldVal(81, 500);
        RunPass();
        // The type changes even when the text is no number. "12A456" then leaves the field null,
        // reading as 0, and the line about the occupation code appears just as it does for an
        // empty code.
        EXPECT_EQ(FieldType(38), dtNumeric) << c.Code;
        EXPECT_EQ(IsNotNULL(38), c.Stored) << c.Code;
        EXPECT_EQ(GetFieldVal(38), c.Number) << c.Code;
        const TLine occupation{Msg(5144, QStringLiteral("Occupation code")), 351, 99004501};
        const std::vector<TLine> page351 = Lines(351);
        EXPECT_EQ(page351, c.Line5144 ? std::vector<TLine>{occupation} : std::vector<TLine>{}) << c.Code;
    }
}

TEST(IncomeItems, TotalTaxWithheld)
{
    // The items are 1000 and 234.5, together 1234.5. The form says 1234, so half a dollar is
    // enough for the line, and both figures are shown in it.
    const TLine wrong{Msg(5203, QStringLiteral("Total = 1234   Items = 1234.5")), 2701, 99008700};
    CleanReturn();
    SetFieldVal(41, 1000);
    SetFieldVal(44, 234.5);
    SetFieldVal(72, 1234);
    RunPass();
    EXPECT_EQ(Lines(2701), std::vector<TLine>{wrong}) << Dump().toStdString();

    SetFieldVal(72, 1234.5);
    RunPass();
    EXPECT_TRUE(Lines(2701).empty()) << Dump().toStdString();

    // A form total below one dollar counts as none.
    CleanReturn();
    SetFieldVal(72, 0.5);
    RunPass();
    EXPECT_TRUE(Lines(2701).empty()) << Dump().toStdString();

    // Field 63 counts while the termination payments have fewer than two worksheets,
    // field 2413 otherwise.
    const auto etpWorksheets = [](int count) {
        // Freeing stores a worksheet and closes it, which has to happen before the next is
        // created.
        for (int n = 1; n <= count; ++n) {
            CreateWorksheet(1684, n);
            SetFieldStr(WorksheetTitleField, QStringLiteral("ETP %1").arg(n));
            FreeWorksheet(1684, n);
        }
    };
    for (int worksheets : {1, 2}) {
        CleanReturn();
        etpWorksheets(worksheets);
        // Both fields are filled with different amounts, so using the wrong one would show: with
        // one worksheet the form's 100 matches field 63, with two its 300 matches field 2413.
        SetFieldVal(63, 100);
        SetFieldVal(2413, 300);
        SetFieldVal(72, worksheets < 2 ? 100 : 300);
        RunPass();
        EXPECT_TRUE(Lines(2701).empty()) << worksheets << "\n" << Dump().toStdString();
    }
}

// The totals and the check add the same tax withheld: salary with two, one and no
// termination payment summaries, worked out by the totals pass from what was entered.
TEST(IncomeItems, TheTotalsAndTheCheckAddTheSameTaxWithheld)
{
    // The total is the salary's 6000 plus the tax withheld of each payment: 6000 + 1700 + 1360 +
    // 0.5 = 9060.5. The number of payments crosses the limit of two worksheets, where the check
    // changes its source field.
    const struct {
        std::vector<std::pair<double, double>> Payments; // tax withheld, taxable component
        double Total;
    } cases[] = {
        {{}, 6000},
        {{{1700, 20000}}, 7700},
        {{{1700, 20000}, {1360, 16000}}, 9060},
        {{{1700, 20000}, {1360, 16000}, {0.5, 100}}, 9060.5},
    };
    for (const auto& c : cases) {
        CleanReturn();
        auto* salary = new QStringList{QStringLiteral("51824753556"), QStringLiteral("Employer"), QStringLiteral("40000"),
                                       QString(), QString(), QString(), QStringLiteral("6000")};
        // The row is padded to the full width of the grid, because the cells are found by
        // position. Cell 6 holds the tax withheld.
        while (salary->size() < Y1Grid::Cells)
            *salary << QString();
        SetFieldLst(Y1Grid::Field, salary);
        int number = 0;
        for (const auto& [withheld, taxable] : c.Payments) {
            CreateWorksheet(1684, ++number);
            SetFieldStr(WorksheetTitleField, QStringLiteral("Payer %1").arg(number));
            SetFieldVal(711, withheld);
            SetFieldVal(712, taxable);
            SetFieldStr(717, QStringLiteral("01/03/2015"));
            SetFieldStr(722, QStringLiteral("R"));
            FreeWorksheet(1684, number);
        }
        // The totals have to be worked out after the worksheets are stored and before the pass,
        // which compares the total found here with its own sum. If one side leaves out a payment,
        // the line on page 2701 appears.
        CalcTotals();
        EXPECT_EQ(GetFieldVal(TotalTaxWithheldField), c.Total) << c.Payments.size();
        RunPass();
        EXPECT_TRUE(Lines(2701).empty()) << c.Payments.size() << "\n" << Dump().toStdString();
    }
}

TEST(IncomeItems, TaxableIncomeWithinADollar)
{
    // The calculated income is 1500 less 500, so 1000. A form amount of 999 or 1001 is exactly one
    // dollar off and passes; 998 and 1002 are two off and fail.
    for (double form : {999.0, 1001.0, 998.0, 1002.0}) {
        CleanReturn();
        SetFieldVal(2389, 1500);
        SetFieldVal(2390, 500);
        SetFieldVal(96, form);
        RunPass();
        const std::vector<TLine> lines = Lines(2701);
        const bool off = form == 998.0 || form == 1002.0;
        ASSERT_EQ(lines.size(), off ? 1u : 0u) << form << "\n" << Dump().toStdString();
        if (off) {
            // Only the start and the end of the text are compared, which leaves the format of the
            // calculated figure open.
            EXPECT_TRUE(lines[0].Text.startsWith(Msg(5215) + QStringLiteral(" (Calc = "))) << lines[0].Text.toStdString();
        }
        if (off) {
            EXPECT_TRUE(lines[0].Text.endsWith(QStringLiteral("  Form = %1)").arg(form))) << lines[0].Text.toStdString();
        }
    }
}

TEST(IncomeItems, SalaryGridRows)
{
    // ABN, _, gross, lump sum A, its type, lump sum B, tax withheld, 7 more cells.
    const QStringList row = {"53004085616", "", "50000", "", "", "", "", "", "", "", "", "", "", ""};
    CleanReturn();
    // Each row has a gross amount and no tax withheld. The line is added once for each row, not
    // once for the grid.
    SetList(Y1Grid::Field, Repeat(row, 3));
    RunPass();
    EXPECT_EQ(Count(Msg(5151)), 3) << Dump().toStdString();

    CleanReturn();
    SetFieldVal(72, 10);
    QStringList lumpSum = row;
    lumpSum[3] = QStringLiteral("100");
    // The letter is compared with its case: a small "r" is refused although "R" is allowed.
    lumpSum[4] = QStringLiteral("r");
    SetList(Y1Grid::Field, lumpSum);
    RunPass();
    const std::vector<TLine> expected = {
        {Msg(5135, QStringLiteral("HDZ - Lump sum A type must be \"R\" or \"T\"")), 501, 99003500}};
    EXPECT_EQ(Lines(501), expected) << Dump().toStdString();
}

TEST(IncomeItems, SuperIncomeStreamRowsOfFiveCells)
{
    const QStringList row = {"Fund", "1000", "100", "", "50"};
    CleanReturn();
    SetList(408, Repeat(row, 2));
    SetFieldVal(109, 50);
    RunPass();
    EXPECT_TRUE(Lines(1001).empty()) << Dump().toStdString();

    // Entered zeros are not the same as empty fields here. The grid and field 109 stay as they
    // were, and these four fields alone bring up the line, once for each of the two rows.
    for (int f : {2411, 2417, 2418, 2424})
        SetFieldVal(f, EnteredZero);
    RunPass();
    const TLine check{Msg(5249), 1001, 99012100};
    EXPECT_EQ(Lines(1001), (std::vector<TLine>{check, check})) << Dump().toStdString();

    // The description and the two amounts are cells 0, 1 and 2 of each five.
    CleanReturn();
    // The first row is wrong in three cells: a control character in the description and nine
    // digits in both amounts. The second row is clean. If the pass stepped by another width than
    // five, it would read other cells and the lines would differ.
    SetList(408, {"Fund\x01", "100000000", "100000000", "", "", "Fund", "1", "1", "", ""});
    RunPass();
    const std::vector<TLine> expected = {{Msg(5107, QStringLiteral("Item 7 - tax")), 1001, 99000700},
                                         {Msg(5107, QStringLiteral("Item 7 - gross")), 1001, 99000700},
                                         {Msg(5109, QStringLiteral("Item 7 - description")), 1001, 99000900}};
    EXPECT_EQ(Lines(1001), expected) << Dump().toStdString();
}

TEST(IncomeItems, InterestAndDividends)
{
    CleanReturn();
    SetFieldVal(73, 200);
    SetFieldVal(74, 100);
    // Two descriptions hold a control character, yet the line about the description is expected
    // once for the whole grid.
    SetList(842, {"Bank", "200", "Bad\x01", "1", "Worse\x02", "2"});
    RunPass();
    const std::vector<TLine> interest = {{Msg(5109, QStringLiteral("Item 10 - Gross Interest")), 1301, 99000900},
                                         {Msg(5246), 1301, 99011800}};
    EXPECT_EQ(Lines(1301), interest) << Dump().toStdString();

    // For 1000 in field 76 the credit may be as high as 481, and 482 is too much. 430 lies close
    // to 1000 x 30 / 70, which is 428.57.
    const struct {
        double Credit;
        bool Fails;
    } credits[] = {{430, false}, {481, false}, {482, true}};
    for (const auto& c : credits) {
        CleanReturn();
        SetFieldVal(76, 1000);
        SetFieldVal(77, c.Credit);
        RunPass();
        const std::vector<TLine> expected =
            c.Fails ? std::vector<TLine>{{Msg(5146), 1401, 99004601}} : std::vector<TLine>{};
        EXPECT_EQ(Lines(1401), expected) << c.Credit << "\n" << Dump().toStdString();
    }
}

TEST(IncomeItems, EmployeeShareSchemes)
{
    struct TCase {
        TFieldAmounts Amounts;
        std::vector<TLine> Expected;
    };
    const TCase cases[] = {
        {{{2693, 5000}}, {{Msg(6881), 3201, 1095}, {Msg(6884), 3201, 1115}}},
        {{{2694, 500}, {2578, 100}}, {{Msg(6883), 3201, 1106}, {Msg(6885), 3201, 1171}}},
        {{{2694, 500}, {2578, 100}, {96, 300000}}, {{Msg(6883), 3201, 1106}, {Msg(6886), 3201, 1217}}},
        {{{2693, 100}, {2698, 100}},
         {{Msg(6887, QStringLiteral("Item 12 - Employee share schemes")), 3201, 1218}}},
        {{{2693, 1000}, {2578, 1000}}, {}},
    };
    for (const TCase& c : cases) {
        CleanReturn();
        for (const auto& [field, value] : c.Amounts)
            SetFieldVal(field, value);
        RunPass();
        EXPECT_EQ(Lines(3201), c.Expected) << Dump().toStdString();
    }
}

// A business activity worksheet (kind 6) with its description and the boxes ticked.
void AddActivity(const QString& description, std::initializer_list<int> ticked)
{
    // The next free number is the count of stored worksheets plus one, so activities follow each
    // other without gaps and a caller need not number them.
    const int number = WorkSheetRecCount(BusinessActivityWorksheetKind) + 1;
    CreateWorksheet(BusinessActivityWorksheetKind, number);
    SetFieldStr(WorksheetTitleField, description);
    for (int f : ticked)
        SetFieldChecked(f);
    // Until it is freed the worksheet is still open and its fields are being edited; the pass has
    // to find it stored.
    FreeWorksheet(BusinessActivityWorksheetKind, number);
}

TEST(IncomeItems, IncomeRequirementOfBusinessLosses)
{
    constexpr int turnoverTest = 716;
    constexpr int realPropertyTest = 718;
    // The text names the activity, so it also shows which worksheet led to the line.
    const TLine line{QStringLiteral("V9999 - Check business activity loss. You have advised business activity Farm A "
                                    "has passed one of the four tests and that you have met the income test "
                                    "requirement. Qarn has calculated your income test amount to be $250,000 or more. "
                                    "Click More for further details or click Next and correct item 16."),
                     1801, 1306};
    struct TCase {
        TFieldAmounts Amounts;
        bool Reached;
    };
    // Taxable income, fringe benefits, employer super and personal super: cents that make
    // 250,000 on paper (a hair below it added as doubles) reach it.
    const TCase cases[] = {
        {{{96, 250000}}, true},
        {{{96, 249999}}, false},
        {{{96, 100923.93}, {126, 135217.74}, {2680, 11340.82}, {214, 2517.51}}, true},
        {{{96, 100923.93}, {126, 135217.74}, {2680, 11340.82}, {214, 2517.50}}, false},
    };
    for (const TCase& c : cases) {
        CleanReturn();
        SetFieldChecked(2);
        for (const auto& [field, value] : c.Amounts)
            SetFieldVal(field, value);
        AddActivity(QStringLiteral("Farm A"), {turnoverTest});
        // This activity passes the real property test instead. The page is compared as a whole, so
        // no line may name Farm B even when the limit is reached.
        AddActivity(QStringLiteral("Farm B"), {realPropertyTest});
        RunPass();
        const std::vector<TLine> expected = c.Reached ? std::vector<TLine>{line} : std::vector<TLine>{};
        EXPECT_EQ(Lines(1801), expected) << GetFieldVal(96) << "\n" << Dump().toStdString();
    }
}

TEST(IncomeItems, CodesAndCounts)
{
    struct TCase {
        const char* What;
        TFieldTexts Texts;
        TFieldAmounts Amounts;
        int Page;
        std::vector<TLine> Expected;
    };
    const TLine trust{Msg(15115, QStringLiteral("13 - PP Trust Code")), 1502, 99003500};
    // The trust code must be a capital letter from the list: "T" passes, while "t" and "X" give
    // the same line. The last two cases fill amounts without the entries that belong to them, and
    // their lines carry their own help contexts.
    const TCase cases[] = {
        {"trust T", {{985, "T"}}, {}, 1502, {}},
        {"trust t", {{985, "t"}}, {}, 1502, {trust}},
        {"trust X", {{985, "X"}}, {}, 1502, {trust}},
        {"net PP income alone", {}, {{163, 100}, {1236, 100}}, 1701, {{Msg(5169), 1701, 99006101}}},
        {"PP business income alone", {}, {{291, 100}}, 1701, {{Msg(5170), 1701, 99006102}}},
    };
    for (const TCase& c : cases) {
        CleanReturn();
        SetFields(c.Texts, c.Amounts);
        RunPass();
        EXPECT_EQ(Lines(c.Page), c.Expected) << c.What << "\n" << Dump().toStdString();
    }

    // Two activities coded P with the deferred type and no partnership losses: one line.
    CleanReturn();
    // Fields 228 and 229 describe one activity, 234 and 235 another. Both meet the condition, so a
    // line added for each would be counted as two.
    for (const auto& [field, text] : {std::pair{228, "P"}, {229, "8"}, {234, "P"}, {235, "8"}})
        SetFieldStr(field, QString::fromLatin1(text));
    RunPass();
    EXPECT_EQ(Count(Msg(6136)), 1) << Dump().toStdString();
}

TEST(IncomeItems, FarmManagementDeposits)
{
    const QString limit = Msg(6903);
    for (double deposits : {400000.0, 400000.01}) {
        CleanReturn();
        SetFieldVal(2874, deposits);
        // The net amount is repayments less deposits, hence negative here. Keeping it in step with
        // the deposits leaves the limit as the thing under test: 400000 passes and one cent more
        // does not.
        SetFieldVal(167, -deposits);
        RunPass();
        EXPECT_EQ(Count(limit), deposits > 400000 ? 1 : 0) << deposits << "\n" << Dump().toStdString();
    }
    CleanReturn();
    // A net amount that was entered, even as zero, needs its details. With none filled in, this is
    // the page's sole line.
    SetFieldVal(167, EnteredZero);
    RunPass();
    EXPECT_EQ(Lines(1901), (std::vector<TLine>{{Msg(6904), 1901, 798}})) << Dump().toStdString();
}

// The net amount against its parts, a typed 0 of repayments as 0: no V6900 line.
TEST(IncomeItems, FarmDepositsNetAgainstATypedZero)
{
    CleanReturn();
    SetFieldVal(2874, 500);
    SetFieldVal(2876, EnteredZero);
    SetFieldVal(167, -500);
    RunPass();
    EXPECT_EQ(Count(Msg(6900)), 0) << Dump().toStdString();
    // 0 less 500 is -500, so -499.99 is one cent off. Unlike the taxable income, this amount has
    // no tolerance of a dollar.
    SetFieldVal(167, -499.99);
    RunPass();
    EXPECT_EQ(Count(Msg(6900)), 1) << Dump().toStdString();
}

// Distributions that cancel to the cent (-0.40 against 0.10 + 0.30) are not below 0.
TEST(IncomeItems, DistributionsBelowZeroToTheCent)
{
    // Added as doubles in this order, -0.40 + 0.10 + 0.30 ends a hair below zero, so an unrounded
    // comparison would report the first case. With -0.41 a real cent is missing.
    for (const double loss : {-0.40, -0.41}) {
        CleanReturn();
        SetFieldVal(152, loss);
        SetFieldVal(2699, 0.10);
        SetFieldVal(2705, 0.30);
        RunPass();
        EXPECT_EQ(Count(Msg(5460)), loss < -0.40 ? 1 : 0) << loss << "\n" << Dump().toStdString();
    }
}

TEST(IncomeItems, CapitalGainsAndEarnouts)
{
    CleanReturn();
    // The tick stands alone, without any of the details that go with it.
    SetFieldChecked(2668);
    RunPass();
    EXPECT_EQ(Lines(2103), (std::vector<TLine>{{Msg(5041), 2103, 616}})) << Dump().toStdString();

    // A grid row has six cells, with N in cell 2 and R in cell 3. Twenty rows are accepted and 21
    // are not. A typed "0" for R counts as missing for a buyer, and a seller's row with its last
    // cell empty is incomplete.
    const struct {
        const char* What;
        QStringList Cells;
        std::vector<TLine> Page2110;
        std::vector<TLine> Page2001;
    } cases[] = {
        {"21 rows", Repeat({"B", "", "3", "1", "", ""}, 21), {{Msg(5165), 2110, 99005500}}, {}},
        {"20 rows", Repeat({"B", "", "3", "1", "", ""}, 20), {}, {}},
        {"buyer without R", {"B", "", "3", "0", "", ""}, {}, {{Msg(6894), 2001, 747}}},
        {"R above N", {"B", "", "2", "3", "", ""}, {}, {{Msg(6896), 2001, 763}}},
        {"seller incomplete", {"S", "", "3", "1", "5", ""}, {}, {{Msg(6895), 2001, 755}}},
    };
    for (const auto& c : cases) {
        CleanReturn();
        SetList(2873, c.Cells);
        RunPass();
        // Both pages are compared in each case, so a grid that is too long must not also bring up
        // lines about its rows, nor the other way round.
        EXPECT_EQ(Lines(2110), c.Page2110) << c.What << "\n" << Dump().toStdString();
        EXPECT_EQ(Lines(2001), c.Page2001) << c.What << "\n" << Dump().toStdString();
    }
}

TEST(IncomeItems, OtherIncomeGridsAndTaxableIncome)
{
    const TLine incomplete{Msg(5434, QStringLiteral("Item 24 - Category 1 - Lump Sum in Arrears")), 2601, 99029000};
    // At 37 characters the description is too long, and the expected line repeats it in full after
    // the label.
    const QString longDescription(37, QLatin1Char('D'));
    // A row with neither description nor amount is passed over, but a description without an
    // amount is incomplete.
    const struct {
        const char* What;
        QStringList Row;
        std::vector<TLine> Expected;
    } cases[] = {
        {"no amount", {"Back pay", "", "", "", "", "", "", ""}, {incomplete}},
        {"both empty", {"", "", "", "", "", "", "", ""}, {}},
        {"complete", {"Back pay", "100", "", "", "", "", "", ""}, {}},
        {"long description",
         {longDescription, "100", "", "", "", "", "", ""},
         {{Msg(5107, QStringLiteral("Item 24 - Cat 1 LSPA - ") + longDescription), 2601, 99000700}}},
    };
    for (const auto& c : cases) {
        CleanReturn();
        SetList(447, c.Row);
        RunPass();
        EXPECT_EQ(Lines(2601), c.Expected) << c.What << "\n" << Dump().toStdString();
    }

    CleanReturn();
    // CleanReturn has put an entered zero here, so the field must be cleared to count as
    // unanswered. Setting the zero again is enough to end the line.
    ClearField(96);
    RunPass();
    EXPECT_EQ(Count(Msg(5116, QStringLiteral("Taxable income"))), 1) << Dump().toStdString();
    SetFieldVal(96, EnteredZero);
    RunPass();
    EXPECT_EQ(Count(Msg(5116, QStringLiteral("Taxable income"))), 0) << Dump().toStdString();
}

// A filled return with a fault or two in most items, and two business activities.
void FilledReturn()
{
    CleanReturn();
    SetFieldChecked(2);
    SetFieldStr(39, QStringLiteral("CLERK"));
    SetFieldStr(38, QStringLiteral("999999"));
    SetFieldVal(81, 300);
    // The ABN is typed with blanks between its groups, and the golden run expects no line about
    // it.
    SetList(Y1Grid::Field, {"53 004 085 616", "", "60000", "", "", "", "15000", "", "", "", "", "", "", ""});
    SetFieldVal(41, 15000);
    SetFieldVal(55, 100);
    SetFieldVal(56, 50);
    // The salary of 15000 agrees with cell 6 of the grid, but the items add up to 15100. The
    // golden run expects both figures in its line.
    SetFieldVal(72, 15000);
    SetFieldVal(73, 1000);
    SetFieldVal(74, 100);
    SetFieldVal(76, 1000);
    SetFieldVal(77, 428.57);
    SetFieldStr(985, QStringLiteral("t"));
    SetFieldVal(147, 2000);
    SetFieldVal(163, 5000);
    SetFieldVal(1236, 5000);
    SetFieldVal(285, 5000);
    SetFieldVal(167, 100);
    SetFieldChecked(170);
    SetFieldVal(174, 1000);
    SetFieldVal(169, 500);
    SetFieldVal(195, 10000);
    SetList(447, {"Back pay", "", "", "", "", "", "", ""});
    SetFieldVal(2389, 300000);
    SetFieldVal(2390, 40000);
    // 300000 less 40000 is 260000, so the taxable income itself adds no line. It is also above the
    // 250,000 of the income test, which brings up the line for Farm A.
    SetFieldVal(96, 260000);
    AddActivity(QStringLiteral("Farm A"), {716});
    AddActivity(QStringLiteral("Farm B"), {711, 721});
}

TEST(IncomeItems, GoldenRunKeepsTheOpenWorksheet)
{
    FilledReturn();
    // The user is editing the first activity: typed, not yet stored.
    CreateWorksheet(BusinessActivityWorksheetKind, 1);
    // The test sets the number of the open worksheet itself, as the screen would have it while the
    // activity is edited.
    OpenWorksheetNo = 1;
    // The typed title differs from the stored one on purpose. The expected line says "Farm A", so
    // the pass must read the stored worksheet and not what is being edited.
    SetFieldStr(WorksheetTitleField, QStringLiteral("Farm A (editing)"));
    SetFieldVal(729, 77);
    RunPass();

    // The whole list is compared in the order in which the pass adds it, which is not the order of
    // the pages: 2701 comes before 601. Moving a check within the pass therefore changes this
    // result, even if the same lines are found.
    const std::vector<TLine> expected = {
        {QStringLiteral("V50    - Check occupation code"), 503, 0},
        {QStringLiteral("V87    - Total tax withheld incorrect (Total = 15000   Items = 15100)"), 2701, 99008700},
        {QStringLiteral("V86    - Check tips, director's fees tax withheld"), 601, 99008600},
        {QStringLiteral("V35    - Trust code must be one of [T, S, I, H, U, D, P, Q, M, F] (13 - PP Trust Code)"), 1502,
         99003500},
        {QStringLiteral("V1894  - Did you receive any PSI answer required"), 1601, 4999909},
        {QStringLiteral("V1384B - Tax withheld where ABN not quoted is required"), 1701, 99138402},
        {QStringLiteral("V9999 - Check business activity loss. You have advised business activity Farm A has passed "
                        "one of the four tests and that you have met the income test requirement. Qarn has calculated "
                        "your income test amount to be $250,000 or more. Click More for further details or click Next "
                        "and correct item 16."),
         1801, 1306},
        {QStringLiteral("V2516 - Check Net farm management deposits or repayments amounts."), 1901, 448},
        {QStringLiteral("V2521 - Net farm management deposits or repayments details are incomplete."), 1901, 798},
        {QStringLiteral("V1434A - Net capital gain incorrect"), 2001, 99143401},
        {QStringLiteral("V91B   - Check interest deductions, capital works deductions or other rental deductions"), 2401,
         99009102},
        {QStringLiteral("V91C   - Rental schedule must be completed"), 2401, 99009103},
        {QStringLiteral("V290   - Other income type category 1 details are incomplete (Item 24 - Category 1 - Lump Sum "
                        "in Arrears)"),
         2601, 99029000},
    };
    EXPECT_EQ(Lines(), expected) << Dump().toStdString();
    // The one store change: the deferred losses rebuilt from the stored worksheets (the
    // deferred partnership activity has no loss, which shows as the entered zero).
    EXPECT_EQ(GetFieldVal(383), EnteredZero);

    // The pass goes through the stored worksheets, so it has to bring back the one that was open:
    // its kind, its number and the title and amount not yet stored. Otherwise a check would cost
    // the user the current edits.
    EXPECT_EQ(OpenWorksheetKind, BusinessActivityWorksheetKind);
    EXPECT_EQ(OpenWorksheetNo, 1);
    EXPECT_EQ(GetFieldStr(WorksheetTitleField), QStringLiteral("Farm A (editing)"));
    EXPECT_EQ(GetFieldVal(729), 77);
}

TEST(IncomeItems, EveryMessageOfThePassIsInTheTable)
{
    // The ids are listed by hand, so a message newly used by the pass has to be added here to be
    // covered.
    const int ids[] = {5041, 5047, 5107, 5109, 5116, 5122, 5135, 5136, 5138, 5143, 5144, 5146, 5147,
                       5148, 5149, 5151, 5152, 5165, 5169, 5170, 5173, 5174, 5196, 5197, 5202, 5203,
                       5207, 5208, 5209, 5210, 5214, 5215, 5230, 5246, 5249, 5254, 5258, 5260, 5277,
                       5359, 5401, 5433, 5434, 5460, 5907, 5991, 6021, 6022, 6126, 6135, 6136, 6137,
                       6138, 6143, 6144, 6145, 6146, 6147, 6148, 6151, 6152, 6158, 6159, 6160, 6194,
                       6195, 6298, 6299, 6301, 6302, 6303, 6304, 6553, 6554, 6572, 6573, 6574, 6660,
                       6661, 6809, 6810, 6844, 6881, 6882, 6883, 6884, 6885, 6886, 6887, 6888, 6889,
                       6894, 6895, 6896, 6900, 6903, 6904, 15115, 15143, 15144, 15392, 15430};
    // An empty text means that the table has no entry; the id is printed to show which.
    for (int id : ids)
        EXPECT_FALSE(LoadValidationMessage(id).isEmpty()) << id;
    // These three texts are compared letter for letter, including the blanks after the code, so a
    // change to the table's wording shows up here.
    EXPECT_EQ(Msg(6844), QStringLiteral("V94B - Dividend income absent."));
    EXPECT_EQ(Msg(6553), QStringLiteral("V1673A - Net PP income/loss incorrect.  Check and correct"));
    EXPECT_EQ(Msg(15143), QStringLiteral("V35    - PP Other deuction code must be one of [D, P]"));
}

} // namespace IncomeItemsTestUnit
