#include "validation/IncomeItems.h"

#include "calc/uNonCommercialBusinessLoss.h"
#include "core/ErrorList.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"
#include "validation/ErrorMessages.h"

#include <gtest/gtest.h>

#include <vector>

namespace IncomeItemsTestUnit {

struct TLine {
    QString Text;
    int Page;
    int Help;
    bool operator==(const TLine&) const = default;
};

std::vector<TLine> Lines(int page = 0)
{
    std::vector<TLine> lines;
    for (qsizetype i = 0; i < ErrorList().size(); ++i) {
        const TLine line{ErrorList().at(i), ErrorScreenIds()[size_t(i)], ErrorHelpContexts()[size_t(i)]};
        if (page == 0 || line.Page == page)
            lines.push_back(line);
    }
    return lines;
}

QString Dump()
{
    QString text;
    for (const TLine& l : Lines())
        text += QStringLiteral("%1 | %2 | %3\n").arg(l.Text).arg(l.Page).arg(l.Help);
    return text;
}

QString Msg(int id)
{
    return LoadValidationMessage(id);
}

QString Msg(int id, const QString& label)
{
    return Msg(id) + QStringLiteral(" (") + label + QLatin1Char(')');
}

// A new return whose income section passes: the questions of items 19 and 20 answered
// No and the taxable income holding the entered zero.
void CleanReturn()
{
    FreeFields(true);
    InitFields();
    for (int no : {179, 182, 185, 194})
        SetFieldChecked(no);
    SetFieldVal(96, EnteredZero);
}

void RunPass()
{
    ClearErrorList();
    PassValidationIncomeItems();
}

int Count(const QString& text)
{
    int n = 0;
    for (const QString& line : ErrorList())
        n += line == text ? 1 : 0;
    return n;
}

void SetList(int field, const QStringList& cells)
{
    InitField(field, dtList);
    SetFieldLst(field, new QStringList(cells));
}

QStringList Repeat(const QStringList& row, int times)
{
    QStringList cells;
    for (int i = 0; i < times; ++i)
        cells += row;
    return cells;
}


// Rule V1802 names tags the tag map does not hold yet (GAC, GAD, GAK), so it fails on
// every return; the clean return leaves no other line.
bool OnlyV1802Left()
{
    for (const QString& line : ErrorList()) {
        if (!line.startsWith(QLatin1String("V1802 ")))
            return false;
    }
    return true;
}

TEST(IncomeItems, ACleanReturnAddsNothing)
{
    CleanReturn();
    RunPass();
    EXPECT_TRUE(OnlyV1802Left()) << Dump().toStdString();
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
        InitField(38, dtString);
        SetFieldStr(38, QString::fromLatin1(c.Code));
        SetFieldStr(39, QStringLiteral("CLERK"));
        SetFieldVal(81, 500);
        RunPass();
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
        for (int n = 1; n <= count; ++n) {
            CreateWorksheet(1684, n);
            SetFieldStr(WorksheetTitleField, QStringLiteral("ETP %1").arg(n));
            FreeWorksheet(1684, n);
        }
    };
    for (int worksheets : {1, 2}) {
        CleanReturn();
        etpWorksheets(worksheets);
        SetFieldVal(63, 100);
        SetFieldVal(2413, 300);
        SetFieldVal(72, worksheets < 2 ? 100 : 300);
        RunPass();
        EXPECT_TRUE(Lines(2701).empty()) << worksheets << "\n" << Dump().toStdString();
    }
}

TEST(IncomeItems, TaxableIncomeWithinADollar)
{
    for (double form : {999.0, 1001.0, 998.0, 1002.0}) {
        CleanReturn();
        SetFieldVal(2389, 1500);
        SetFieldVal(2390, 500);
        SetFieldVal(96, form);
        RunPass();
        const std::vector<TLine> lines = Lines(2701);
        const bool off = form == 998.0 || form == 1002.0;
        ASSERT_EQ(lines.size(), off ? 1u : 0u) << form << "\n" << Dump().toStdString();
        if (off)
            EXPECT_TRUE(lines[0].Text.startsWith(Msg(5215) + QStringLiteral(" (Calc = "))) << lines[0].Text.toStdString();
        if (off)
            EXPECT_TRUE(lines[0].Text.endsWith(QStringLiteral("  Form = %1)").arg(form))) << lines[0].Text.toStdString();
    }
}

TEST(IncomeItems, SalaryGridRows)
{
    // ABN, _, gross, lump sum A, its type, lump sum B, tax withheld, 7 more cells.
    const QStringList row = {"53004085616", "", "50000", "", "", "", "", "", "", "", "", "", "", ""};
    CleanReturn();
    SetList(404, Repeat(row, 3));
    RunPass();
    EXPECT_EQ(Count(Msg(5151)), 3) << Dump().toStdString();

    CleanReturn();
    SetFieldVal(72, 10);
    QStringList lumpSum = row;
    lumpSum[3] = QStringLiteral("100");
    lumpSum[4] = QStringLiteral("r");
    SetList(404, lumpSum);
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

    for (int f : {2411, 2417, 2418, 2424})
        SetFieldVal(f, EnteredZero);
    RunPass();
    const TLine check{Msg(5249), 1001, 99012100};
    EXPECT_EQ(Lines(1001), (std::vector<TLine>{check, check})) << Dump().toStdString();

    // The description and the two amounts are cells 0, 1 and 2 of each five.
    CleanReturn();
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
    SetList(842, {"Bank", "200", "Bad\x01", "1", "Worse\x02", "2"});
    RunPass();
    const std::vector<TLine> interest = {{Msg(5109, QStringLiteral("Item 10 - Gross Interest")), 1301, 99000900},
                                         {Msg(5246), 1301, 99011800}};
    EXPECT_EQ(Lines(1301), interest) << Dump().toStdString();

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
        std::vector<std::pair<int, double>> Amounts;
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

} // namespace IncomeItemsTestUnit
