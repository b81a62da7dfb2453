/*
 * Checks the ruling fields, the non-commercial loss rules, the business income sum and the
 * schedule test. NewReturn empties the field store and the error list, so no value or line carries
 * over between cases. The rule checks compare the whole error list, so an unexpected extra line
 * fails them as well as a missing one.
 */
#include "validation/BusinessItemTests.h"

#include "ErrorLines.h"

#include "core/ErrorList.h"
#include "core/FieldStore.h"

#include <gtest/gtest.h>

#include <vector>

namespace BusinessItemTestsTestUnit {

using TLine = TErrorLine;
using TLines = std::vector<TLine>;

void NewReturn()
{
    FreeFields(true);
    InitFields();
    ClearErrorList();
}

TEST(BusinessItemTests, RulingCodeAndYear)
{
    // Only AN and PR in capitals pass. An empty code passes too, as nothing was entered.
    const struct {
        const char* Text;
        bool Fails;
    } codes[] = {{"AN", false}, {"PR", false}, {"an", true}, {"pr", true}, {"", false}, {"XX", true}};
    for (const auto& c : codes) {
        NewReturn();
        SetFieldStr(2086, QString::fromLatin1(c.Text));
        ValidateRulingCode(2086, 2);
        const TLine line{Msg(15123, QStringLiteral("P9 - Activity 2 - Ruling type code")), 1801, 99003500};
        EXPECT_EQ(ErrorLines(), c.Fails ? TLines{line} : TLines{}) << c.Text;
    }

    // The years 1998 to 2015 pass, both ends included; 20x5 fails because it is not a number.
    const struct {
        const char* Text;
        bool Fails;
    } years[] = {{"2015", false}, {"1998", false}, {"2016", true}, {"1997", true}, {"20x5", true}, {"", false}};
    for (const auto& y : years) {
        NewReturn();
        SetFieldStr(2089, QString::fromLatin1(y.Text));
        ValidateRulingYear(2089, 2);
        const TLine line{QStringLiteral("V35    - Type of loss must be one of [0..8] (P9 - Activity 2 - Ruling year)"),
                         1801, 99003500};
        EXPECT_EQ(ErrorLines(), y.Fails ? TLines{line} : TLines{}) << y.Text;
    }
}

TEST(BusinessItemTests, NonCommercialLossRules)
{
    // Activity 1 with a ruling code but a type of loss other than 5 fails V1983B; type 5
    // without a code fails V1983A.
    const struct {
        const char* TypeOfLoss;
        const char* Code;
        const char* Rule;
        int Help;
    } cases[] = {{"3", "AN", "V1983B", 412}, {"5", "", "V1983A", 297}};
    for (const auto& c : cases) {
        NewReturn();
        SetFieldStr(229, QString::fromLatin1(c.TypeOfLoss));
        SetFieldStr(2085, QString::fromLatin1(c.Code));
        const QString rule = QString::fromLatin1(c.Rule);
        NonCommercialLosses_VTest(rule);
        const TLines expected = {{rule + QStringLiteral(" - ") + ZLTEdit().GetMessage(rule), 1801, c.Help}};
        EXPECT_EQ(ErrorLines(), expected) << c.Rule;
        // Without this the line just checked would still be in the list and the next check could
        // not expect it empty.
        ClearErrorList();
        NonCommercialLosses_VTest(QStringLiteral("V1984B")); // activity 2 is empty
        EXPECT_TRUE(ErrorLines().empty()) << c.Rule;
    }
}

TEST(BusinessItemTests, BusinessIncomeAndSchedule)
{
    NewReturn();
    SetFieldVal(285, 10000.12345);
    SetFieldVal(593, 500);
    // Fields 304, 307 and 310 make up the 800 taken off below: 100 + 1000 - 300.
    SetFieldVal(304, 100);
    SetFieldVal(307, 1000);
    SetFieldVal(310, 300);
    SetFieldVal(317, 2000);
    SetFieldVal(2044, EnteredZero);
    SetFieldVal(1232, 50);
    SetFieldVal(360, 25);
    SetFieldVal(363, 10);
    SetFieldVal(376, EnteredZero);
    // 10500.12345 - 800 - 2000 - 50 - 25 + 10, the entered zeros adding nothing.
    EXPECT_EQ(BusinessIncome().TenThousandths(), 76351234);

    NewReturn();
    SetFieldVal(285, EnteredZero);
    EXPECT_EQ(BusinessIncome().TenThousandths(), 0);

    NewReturn();
    EXPECT_FALSE(PaymentSummaryScheduleExists());
    // A list without entries counts the same as no list; the first entry makes the schedule exist.
    SetList(600, {});
    EXPECT_FALSE(PaymentSummaryScheduleExists());
    SetList(600, {"53004085616"});
    EXPECT_TRUE(PaymentSummaryScheduleExists());
}

TEST(BusinessItemTests, MessagesAreInTheTable)
{
    // The ruling code test builds its expected line with Msg, so a wrong text in the table would
    // go unnoticed there; here it is compared literally.
    EXPECT_EQ(Msg(15123), QStringLiteral("V35    - Type of loss must be one of [0..8]"));
}

} // namespace BusinessItemTestsTestUnit
