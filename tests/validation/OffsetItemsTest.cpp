/*
 * Checks PassValidationRebateItems by filling a small return, running the pass and comparing the
 * error lines with those expected, mostly one page at a time. The field store and the error list
 * are shared by the tests, so a scenario starts with CleanReturn and RunPass clears the old lines
 * before the pass adds new ones. A scenario that follows on from the one before leaves CleanReturn
 * out and changes only a field or a list.
 */
#include "validation/OffsetItems.h"

#include "ErrorLines.h"

#include "core/ErrorList.h"
#include "core/FieldStore.h"

#include <gtest/gtest.h>

#include <vector>

namespace OffsetItemsTestUnit {

using TLine = TErrorLine;
using TLines = std::vector<TLine>;

// A new return whose offsets pass: the total of tax offsets holds the entered zero.
void CleanReturn()
{
    FreeFields(true);
    InitFields();
    // Left empty, field 112 would bring up the line that asks for the total tax offsets, as the
    // end of TotalTaxOffsets shows.
    SetFieldVal(112, EnteredZero);
}

void RunPass()
{
    ClearErrorList();
    PassValidationRebateItems();
}

std::string Dump()
{
    return DumpErrorLines().toStdString();
}

TEST(OffsetItems, ACleanReturnAddsNothing)
{
    CleanReturn();
    RunPass();
    EXPECT_TRUE(ErrorList().isEmpty()) << Dump();
}

TEST(OffsetItems, SeniorsAndVeteranCodes)
{
    const TLine spouseIncome{Msg(5129), 5601, 99003000};
    const TLine code{Msg(15312, QStringLiteral("T2 - Action Code")), 5601, 99003500};
    const TLine gender{Msg(6867), 5601, 930};
    const TLine spouseDetails{Msg(6555), 5601, 99167400};
    struct TCase {
        const char* What;
        TFieldTexts Texts;
        TFieldAmounts Amounts;
        TLines Expected;
        std::vector<int> Ticked = {};
    };
    // Code B is reported twice, for the spouse income and for 930; an amount in 270 together with
    // a tick in box 250 settles both. Code F still brings the 930 line but not the income one.
    const TCase cases[] = {
        {"code A without spouse income", {{103, "A"}}, {}, {}},
        {"code B without spouse income", {{103, "B"}}, {}, {spouseIncome, gender}},
        {"code B complete", {{103, "B"}}, {{270, 20000}}, {}, {250}},
        {"code F", {{103, "F"}}, {}, {code, gender}},
        {"veteran W without the spouse's pension", {{103, "A"}, {1311, "W"}}, {{270, 20000}, {271, 100}}, {spouseDetails}},
        {"veteran V", {{103, "A"}, {1311, "V"}}, {}, {}},
        {"veteran code without an offset code", {{1311, "V"}}, {}, {{Msg(6802), 5601, 4999905}}},
        {"pensions without an offset code", {}, {{67, 100}}, {{Msg(6804), 5601, 4999903}}},
    };
    for (const TCase& c : cases) {
        CleanReturn();
        SetFields(c.Texts, c.Amounts);
        for (const int field : c.Ticked)
            SetFieldChecked(field);
        RunPass();
        // Only page 5601 is compared, so lines the pass adds on other pages do not affect these
        // cases.
        EXPECT_EQ(ErrorLines(5601), c.Expected) << c.What << "\n" << Dump();
    }

    CleanReturn();
    SetFields({{103, "A"}, {2319, "Q"}});
    RunPass();
    EXPECT_EQ(ErrorLines(5301), (TLines{{Msg(5135, QStringLiteral("T3 Pensioners - Veteran Code")), 5301, 99003500}}))
        << Dump();
}

TEST(OffsetItems, SpouseAgeForAZeroRateTaxedElement)
{
    const TLine outOfRange{Msg(6866), 7701, 928};
    const struct {
        const char* Birth;
        bool Fails;
    } cases[] = {{"01/07/1954", true}, {"02/07/1954", false}, {"30/06/1960", false}, {"01/07/1960", true}};
    // The accepted births run from 02/07/1954 to 30/06/1960, both included, and the day on either
    // side fails. In the 2014-15 year that means turning 60 no earlier than 02/07/2014 and
    // reaching 55 by 30/06/2015.
    for (const auto& c : cases) {
        CleanReturn();
        SetFieldVal(2692, 1000);
        SetFieldStr(265, QString::fromLatin1(c.Birth));
        RunPass();
        EXPECT_EQ(ErrorLines(7701), c.Fails ? TLines{outOfRange} : TLines{}) << c.Birth << "\n" << Dump();
    }
}

TEST(OffsetItems, SpouseContributionsAndOtherOffsets)
{
    CleanReturn();
    SetFieldVal(219, 541);
    SetFieldVal(218, 3000);
    RunPass();
    EXPECT_EQ(ErrorLines(6101), (TLines{{Msg(15321, QStringLiteral("T3 - Amount")), 6101, 99003500}})) << Dump();

    // The entered zero is a claim below one dollar and no claim at all.
    CleanReturn();
    SetFieldVal(218, 3000);
    // The same zero gives two lines on page 6101, one for the amount and one from message 5325.
    // The bad codes in 224 and 2898 land on pages 6601 and 6001, so one run can check all three.
    SetFieldVal(219, EnteredZero);
    SetFieldStr(224, QStringLiteral("X"));
    SetFieldStr(2898, QStringLiteral("Z"));
    SetFieldVal(2897, 100);
    RunPass();
    EXPECT_EQ(ErrorLines(6101), (TLines{{Msg(15321, QStringLiteral("T3 - Amount")), 6101, 99003500},
                                        {Msg(5325), 6101, 99018301}}))
        << Dump();
    EXPECT_EQ(ErrorLines(6601), (TLines{{Msg(15323, QStringLiteral("T8 - Action Code")), 6601, 99003500}})) << Dump();
    EXPECT_EQ(ErrorLines(6001), (TLines{{Msg(5135, QStringLiteral("T9 - Type Code")), 6001, 99003500}})) << Dump();
}

// A policy row: fund id, member number, two more cells, benefit code, tax claim code.
QStringList Policy(const char* fund, const char* member, const char* benefit, const char* claim)
{
    // The store holds the policies as one flat list, so rows are joined with + and each takes six
    // cells; the second row starts at the seventh cell.
    return {QString::fromLatin1(fund), QString::fromLatin1(member), QStringLiteral("x"), QStringLiteral("y"),
            QString::fromLatin1(benefit), QString::fromLatin1(claim)};
}

TEST(OffsetItems, PrivateHealthInsurancePolicies)
{
    const int page = GetHealthScreenJump();
    // The expected lines below are built with this page, so the test stops here if it is another.
    ASSERT_EQ(page, 4601);
    const TLine noPolicies{Msg(5242), page, 99011706};

    // Covered with no list, or with an empty one: one line without a label.
    CleanReturn();
    SetFieldChecked(120);
    RunPass();
    EXPECT_EQ(ErrorLines(page), TLines{noPolicies}) << Dump();
    SetList(973, {});
    RunPass();
    EXPECT_EQ(ErrorLines(page), TLines{noPolicies}) << Dump();

    struct TCase {
        const char* What;
        QStringList Cells;
        TLines Expected;
    };
    // A message can carry the benefit code of the row at fault: the sixteen-digit member number
    // sits on the second row and is reported with 31. Two rows without a member number give one
    // line, with the first row's 30. Benefit code 12 is refused beside claim code A and accepted
    // beside E.
    const TCase cases[] = {
        {"complete", Policy("HCF", "123456", "30", "A"), {}},
        {"benefit code 12", Policy("HCF", "123456", "12", "A"), {{Msg(5135, QStringLiteral("Benefit code")), page, 99003500}}},
        {"benefit code 12 with claim code E", Policy("HCF", "123456", "12", "E"), {}},
        {"claim code G",
         Policy("HCF", "123456", "30", "G"),
         {{Msg(5135, QStringLiteral("Tax claim code")), page, 99003500}}},
        {"two incomplete rows",
         Policy("HCF", "", "30", "E") + Policy("HCF", "", "31", "E"),
         {{Msg(5242, QStringLiteral("30")), page, 99011706}}},
        {"long member number on the second row",
         Policy("HCF", "123456", "30", "A") + Policy("NIB", "1234567890123456", "31", "B"),
         {{Msg(5107, QStringLiteral("31 - Health fund member number - 1234567890123456")), page, 99000700}}},
        {"unknown insurer", Policy("ZZZ", "123456", "30", "A"), {{Msg(5493, QStringLiteral("30")), page, 99033400}}},
        {"claim code A with a cell missing",
         {"HCF", "123456", "", "y", "30", "A"},
         {{Msg(5244, QStringLiteral("30")), page, 99011709}}},
    };
    for (const TCase& c : cases) {
        CleanReturn();
        SetFieldChecked(120);
        SetList(973, c.Cells);
        RunPass();
        EXPECT_EQ(ErrorLines(page), c.Expected) << c.What << "\n" << Dump();
    }

    // An other fund needs its details in the other-funds grid.
    CleanReturn();
    // Box 120 is not ticked here, so the rows are checked without it. The grid in 2907 has four
    // cells a row; two rows without details give one line, and a name in the third cell is enough
    // to clear it.
    SetList(973, Policy("OTH", "123456", "30", "A"));
    SetList(2907, {"OTH", "", "", "", "OTH", "", "", ""});
    RunPass();
    EXPECT_EQ(ErrorLines(page), (TLines{{Msg(5245), page, 99011710}})) << Dump();
    SetList(2907, {"OTH", "", "Other Fund Ltd", ""});
    RunPass();
    EXPECT_TRUE(ErrorLines(page).empty()) << Dump();
}

TEST(OffsetItems, TotalTaxOffsets)
{
    const TLine wrong{QStringLiteral("V99    - Total tax offsets incorrect (Total = 1234.00   Items = 1234.50)"), 6701,
                      99009900};
    CleanReturn();
    SetFieldVal(220, 1000);
    // The items add up to 1000 + 234.50 = 1234.50, so a total of 1234 is reported although it is
    // only 50 cents out.
    SetFieldVal(222, 234.5);
    SetFieldVal(112, 1234);
    RunPass();
    EXPECT_EQ(ErrorLines(6701), TLines{wrong}) << Dump();

    SetFieldVal(112, 1234.5);
    RunPass();
    EXPECT_TRUE(ErrorLines(6701).empty()) << Dump();

    // A form total below a dollar counts as none; an empty one is asked for.
    CleanReturn();
    SetFieldVal(112, 0.5);
    RunPass();
    EXPECT_TRUE(ErrorLines(6701).empty()) << Dump();
    ClearField(112);
    RunPass();
    EXPECT_EQ(ErrorLines(6701), (TLines{{Msg(5116, QStringLiteral("Total tax offsets")), 6701, 99001700}})) << Dump();
}

TEST(OffsetItems, EveryMessageOfThePassIsInTheTable)
{
    // EXPECT rather than ASSERT lets the loop go on, so one run names every listed id whose text
    // is empty.
    for (int id : {5035, 5107, 5109, 5116, 5122, 5129, 5135, 5221, 5242, 5244, 5245, 5286, 5325, 5326, 5493, 6555,
                   6802, 6804, 6862, 6865, 6866, 6867, 15312, 15321, 15323, 15367})
        EXPECT_FALSE(Msg(id).isEmpty()) << id;
    EXPECT_EQ(Msg(5035), QStringLiteral("V9999  - Information shown at tax offset T2 \u2013 Superannuation income stream "
                                        "needs to be reviewed."));
    EXPECT_EQ(Msg(6862), QStringLiteral("V2357 - Spouse's ATI amount for Income test purposes is incorrect"));
}

} // namespace OffsetItemsTestUnit
