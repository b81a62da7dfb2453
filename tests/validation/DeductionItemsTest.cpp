/*
 * Feeds the deduction pass with small returns and compares the complete list of lines it adds.
 * NewReturn gives empty fields, the case sets the few it needs, and RunPass clears the list before
 * running the pass. Most tests walk a table whose rows name the case, its input and its expected
 * lines. A recurring theme is the difference between a field left empty and an entered zero, which
 * the pass treats as a value. Fields survive RunPass, and the test on losses uses that to build
 * one step on another.
 */
#include "validation/DeductionItems.h"

#include "ErrorLines.h"

#include "core/ErrorList.h"
#include "core/FieldStore.h"
#include "validation/ZLTEdit.h"

#include <gtest/gtest.h>

#include <vector>

namespace DeductionItemsTestUnit {

using TLine = TErrorLine;

// Frees the fields of the previous case before creating new ones, so no amount, code or grid
// carries over.
void NewReturn()
{
    FreeFields(true);
    InitFields();
}

// Clears the list but not the fields, so calling it again checks the same return plus whatever was
// set since.
void RunPass()
{
    ClearErrorList();
    PassValidationDeductionItems();
}

// Converted to std::string because googletest can stream that into a failure message directly.
std::string Dump()
{
    return DumpErrorLines().toStdString();
}

// An empty return raises nothing, so in the tests below a line can be put down to the fields the
// case has set.
TEST(DeductionItems, ANewReturnAddsNothing)
{
    NewReturn();
    RunPass();
    EXPECT_TRUE(ErrorList().isEmpty()) << Dump();
}

TEST(DeductionItems, CodedBlocks)
{
    const TLine carCode{Msg(15300, QStringLiteral("D1 - Action Code")), 3601, 99003500};
    const TLine noCarAmount{Msg(5282), 3601, 99014901};
    const TLine noCarCode{Msg(5283), 3601, 99014902};
    const TLine clothingCode{Msg(15301, QStringLiteral("D3 - Action Code")), 3801, 99003500};
    const TLine noEducationCode{Msg(5274), 3901, 99014201};
    const TLine noEducationAmount{Msg(5275), 3901, 99014202};
    struct TCase {
        const char* What;
        int Amount;
        double Value; // 0: left empty
        int Code;
        const char* Text;
        std::vector<TLine> Expected;
    };
    // Each block pairs an amount with a code: 81 with 82, 84 with 85, 86 with 87. Codes are
    // case-sensitive and belong to their block: "T" passes for the car and fails for clothing. A
    // code whose amount is empty is accepted, but the same code beside an entered zero is reported
    // as lacking its amount.
    const TCase cases[] = {
        {"lower-case code", 81, 300, 82, "t", {carCode}},
        {"upper-case code", 81, 300, 82, "T", {}},
        {"code without an amount", 81, 0, 82, "S", {}},
        {"code with the entered zero", 81, EnteredZero, 82, "S", {noCarAmount}},
        {"amount without a code", 81, 300, 82, "", {noCarCode}},
        {"clothing code of the car item", 84, 100, 85, "T", {clothingCode}},
        {"education: code with the entered zero", 86, EnteredZero, 87, "K", {noEducationAmount}},
        {"education: amount without a code", 86, 100, 87, "", {noEducationCode}},
    };
    for (const TCase& c : cases) {
        NewReturn();
        // Zero in the table only means that the field is not touched. A case that wants a real
        // zero has to use EnteredZero.
        if (c.Value != 0)
            SetFieldVal(c.Amount, c.Value);
        SetFieldStr(c.Code, QString::fromLatin1(c.Text));
        RunPass();
        EXPECT_EQ(ErrorLines(), c.Expected) << c.What << "\n" << Dump();
    }

    // Only the first character of the code counts (the length has its own test).
    NewReturn();
    SetFieldVal(81, 300);
    SetFieldStr(82, QStringLiteral("Sxyz"));
    RunPass();
    // Counts this one text instead of comparing the list, because the four-character code may
    // raise a line about its length.
    EXPECT_EQ(Count(Msg(15300, QStringLiteral("D1 - Action Code"))), 0) << Dump();
}

TEST(DeductionItems, ContributionsAndGiftsMakingALoss)
{
    // Both lines carry the same message and help, so only the page tells gifts from contributions.
    const TLine gifts{Msg(5198), 4301, 99008200};
    const TLine contributions{Msg(5198), 4801, 99008200};
    NewReturn();
    // A result of -500 with a gift of 100 and no contribution yet: only the gifts line may come.
    SetFieldVal(96, -500);
    SetFieldVal(90, 100);
    RunPass();
    EXPECT_EQ(ErrorLines(), std::vector<TLine>{gifts}) << Dump();

    // Added to the return of the first step, with no NewReturn, so the gift still counts and its
    // line comes first.
    SetFieldVal(214, 200);
    RunPass();
    EXPECT_EQ(ErrorLines(), (std::vector<TLine>{gifts, contributions})) << Dump();

    // Prior-year losses claimed that make up the loss: no line.
    SetFieldVal(208, 500);
    RunPass();
    // The 500 claimed in 208 equals the loss of 500, which silences both lines. The two pages are
    // checked one by one, so lines that the claim raises elsewhere do not matter.
    EXPECT_TRUE(ErrorLines(4301).empty()) << Dump();
    EXPECT_TRUE(ErrorLines(4801).empty()) << Dump();
}

TEST(DeductionItems, AgeForPersonalContributions)
{
    const TLine tooOld{Msg(5290), 4801, 99015400};
    const struct {
        const char* Birth;
        double Contribution;
        bool Fails;
    } cases[] = {{"31/05/1939", 200, true},
                 {"31/05/1939", EnteredZero, true},
                 {"01/06/1939", 200, false},
                 {"31/05/1939", 0, false},
                 {"31/13/1939", 200, false}};
    for (const auto& c : cases) {
        NewReturn();
        SetFieldStr(27, QString::fromLatin1(c.Birth));
        if (c.Contribution != 0)
            SetFieldVal(214, c.Contribution);
        RunPass();
        EXPECT_EQ(ErrorLines(), c.Fails ? std::vector<TLine>{tooOld} : std::vector<TLine>{})
            << c.Birth << " " << c.Contribution << "\n" << Dump();
    }
}

// A D12 row: _, fund name, account number, ABN, TFN, _, deduction claimed.
QStringList FundRow(const char* name, const char* abn, const char* tfn, const char* claimed)
{
    // One grid row of seven cells. Rows are joined end to end to form a grid, so the number and
    // order of cells must not change, and unused cells stay as empty texts.
    return {QString(), QString::fromLatin1(name), QString(), QString::fromLatin1(abn), QString::fromLatin1(tfn),
            QString(), QString::fromLatin1(claimed)};
}

TEST(DeductionItems, PersonalContributionRows)
{
    const TLine absent{Msg(5247), 4801, 99011900};
    struct TCase {
        const char* What;
        QStringList Cells;
        std::vector<TLine> Expected;
    };
    // The valid numbers satisfy their check sums. For ABN 53004085616 the weighted sum, with one
    // taken from the first digit, is 445 = 5 x 89, while a last digit of 7 makes it 464, which 89
    // does not divide. TFN 123456782 sums to 253 = 23 x 11, and ending in 9 it gives 323, which
    // fails. An ABN of ten digits draws no line at all, a valid ABN does not make up for a missing
    // fund name, and a row with nothing claimed is not checked for either number.
    const TCase cases[] = {
        {"neither ABN nor TFN", FundRow("Super Fund", "", "", "2000"), {absent}},
        {"TFN filled", FundRow("Super Fund", "", "123456782", "2000"), {}},
        {"short ABN", FundRow("Super Fund", "1234567890", "", "2000"), {}},
        {"valid ABN", FundRow("Super Fund", "53004085616", "", "2000"), {}},
        {"invalid ABN",
         FundRow("Super Fund", "53004085617", "", "2000"),
         {{Msg(6037, QStringLiteral("D12 - Fund ABN - 53004085617")), 4801, 99120000}}},
        {"invalid TFN",
         FundRow("Super Fund", "", "123456789", "2000"),
         {{Msg(5119, QStringLiteral("D12 - Fund TFN - 123456789")), 4801, 99002000}}},
        {"no fund named", FundRow("", "53004085616", "", "2000"), {absent}},
        {"nothing claimed", FundRow("Super Fund", "", "", ""), {}},
        {"invalid amount on the third row",
         FundRow("A", "", "123456782", "1") + FundRow("B", "", "123456782", "2")
             + FundRow("C", "", "123456782", "12.50"),
         {{Msg(5122, QStringLiteral("D12 Grid Line = 3 [12.50]")), 4801, 99002300}}},
    };
    for (const TCase& c : cases) {
        NewReturn();
        // The whole grid goes in as one list. In the case of three rows the label must say 3, so
        // rows are counted from one.
        SetList(574, c.Cells);
        RunPass();
        EXPECT_EQ(ErrorLines(), c.Expected) << c.What << "\n" << Dump();
    }

    // Labels carry the cell texts as they are, a "%" or "<<Item>>" included.
    NewReturn();
    // 70 letters and 11 more characters make 81, too long for the field, and the marks also break
    // the character rule, hence two lines with the same label.
    const QString name = QString(70, QLatin1Char('F')) + QStringLiteral("%d <<Item>>");
    SetList(574, {QString(), name, QString(), QString(), QStringLiteral("123456782"), QString(), QStringLiteral("1")});
    RunPass();
    const QString label = QStringLiteral("D12 - Name of fund - ") + name;
    EXPECT_EQ(ErrorLines(), (std::vector<TLine>{{Msg(5107, label), 4801, 99000700}, {Msg(5109, label), 4801, 99000900}}))
        << Dump();
}

TEST(DeductionItems, OtherDeductionRows)
{
    struct TCase {
        const char* What;
        QStringList Row; // description, _, amount, 3 more
        std::vector<TLine> Expected;
    };
    // Amounts are texts here, so "0" is a given amount and is reported as such. The label keeps
    // its blanks when the description is empty, which leaves two between the dash and "Amount".
    // "150.5" fails because cents are not accepted.
    const TCase cases[] = {
        {"amount 0",
         {"Union fees", "", "0", "", "", ""},
         {{Msg(5251, QStringLiteral("Name  - Union fees Amount - 0")), 5001, 99012402}}},
        {"no description",
         {"", "", "150", "", "", ""},
         {{Msg(5250, QStringLiteral("Name  -  Amount - 150")), 5001, 99012401}}},
        {"complete", {"Union fees", "", "150", "", "", ""}, {}},
        {"cents",
         {"Union fees", "", "150.5", "", "", ""},
         {{Msg(5122, QStringLiteral("D15 - amount - 150.5")), 5001, 99002300}}},
    };
    for (const TCase& c : cases) {
        NewReturn();
        SetList(462, c.Row);
        RunPass();
        EXPECT_EQ(ErrorLines(), c.Expected) << c.What << "\n" << Dump();
    }
}

TEST(DeductionItems, PlainAmountsAndLosses)
{
    NewReturn();
    // Nine digits, one more than the eight that fit.
    SetFieldVal(83, 100000000);
    SetFieldVal(92, -5);
    SetFieldVal(209, 100000000);
    SetFieldVal(211, 500);
    SetFieldVal(189, 400);
    // All the amounts are checked in a single run, which also shows that one line does not keep
    // the later checks from adding theirs.
    RunPass();
    const std::vector<TLine> expected = {
        {Msg(5107, QStringLiteral("D2 - amount")), 3701, 99000700},
        {Msg(5122, QStringLiteral("D9 - amount")), 4401, 99002300},
        {Msg(5319), 4701, 99018100},
        {Msg(5107, QStringLiteral("L1 - NPP amount")), 5101, 99000700},
        {QStringLiteral("V1968B - ") + ZLTEdit().GetMessage(QStringLiteral("V1968B")), 5101, 521},
    };
    EXPECT_EQ(ErrorLines(), expected) << Dump();
}

TEST(DeductionItems, EveryMessageOfThePassIsInTheTable)
{
    for (int id : {5107, 5109, 5119, 5122, 5135, 5198, 5247, 5250, 5251, 5274, 5275, 5282, 5283, 5284, 5285, 5290,
                   5319, 6037, 15300, 15301, 15302})
        EXPECT_FALSE(Msg(id).isEmpty()) << id;
    // Two texts are spelled out in full, as the loop above would accept wrong wording as long as
    // it is not empty.
    EXPECT_EQ(Msg(15300), QStringLiteral("V35    - Work related car expenses action code must be one of [S, T, O, B]"));
    EXPECT_EQ(Msg(5198), QStringLiteral("V82    - Check Personal contributions and gifts as these deductions cannot "
                                        "create or add to a loss before PY losses are deducted"));
}

} // namespace DeductionItemsTestUnit
