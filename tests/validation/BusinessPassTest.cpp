/*
 * Runs the full validation over an otherwise clean return and checks which lines land on the
 * business page 1701 and on page 1801. Nearly every case goes through Validate, which resets the
 * return, applies a setup lambda, runs the passes and hands back the lines of one page. CountIn
 * then counts exact matches with a line built by P, so other lines raised by the same setup do not
 * disturb a check. The field store and the error list are global, so what a test reads after
 * Validate is the state left by the last run.
 */
#include "ErrorLines.h"
#include "FilledReturn.h"

#include "core/ErrorList.h"
#include "core/FieldStore.h"
#include "validation/ValidationDriver.h"
#include "validation/ZLTEdit.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace BusinessPassTestUnit {

using TLines = std::vector<TErrorLine>;

// The lines of the page after a full validation of a clean return with the setup.
TLines Validate(const std::function<void()>& setup, int page)
{
    // The reset must precede the setup, or values of the previous case would mix with the new
    // ones.
    CleanReturn();
    setup();
    PassValidation(false);
    return ErrorLines(page);
}

// Compares text, page and help together, so the right message on another page or with another help
// number does not count. A count rather than a flag lets a test demand exactly one line, or two.
int CountIn(const TLines& lines, const TErrorLine& line)
{
    int n = 0;
    for (const TErrorLine& l : lines)
        n += l == line ? 1 : 0;
    return n;
}

// Expected line of the message table. A null label gives the bare message, while an empty one
// would still append a pair of brackets.
TErrorLine P(int msg, const char* label, int page, int help)
{
    return {label ? Msg(msg, QString::fromLatin1(label)) : Msg(msg), page, help};
}

TEST(BusinessPass, BusinessDetails)
{
    const TErrorLine nameTooLong = P(5107, "Item P5 - Business name", 1701, 99000700);
    // The limit is 38 characters: 38 letters raise no length line, 39 raise one.
    EXPECT_EQ(CountIn(Validate([] { SetFieldStr(278, QString(38, QLatin1Char('B'))); }, 1701), nameTooLong), 0);
    EXPECT_EQ(CountIn(Validate([] { SetFieldStr(278, QString(39, QLatin1Char('B'))); }, 1701), nameTooLong), 1);

    // Eleven digits grouped by three blanks, 14 characters in all, must raise neither the length
    // line nor the 5143 line.
    const TLines abn = Validate([] { SetFieldStr(382, QStringLiteral("12 345 678 901")); }, 1701);
    EXPECT_EQ(CountIn(abn, P(5107, "Item P5 - Business ABN", 1701, 99000700)), 0);
    EXPECT_EQ(CountIn(abn, P(5143, "Item P5 - Business ABN", 1701, 99004400)), 0);

    // An entered zero is out of range but within the length; 100 is both.
    const TErrorLine range = P(15417, "Item P3 - No. of business activities", 1701, 99003500);
    // The steps of Validate are written out because this case also needs the result of
    // PassValidation and the list of all pages, which must hold this one line only.
    CleanReturn();
    SetFieldVal(381, 0.0011);
    EXPECT_FALSE(PassValidation(false));
    EXPECT_EQ(ErrorLines(), TLines{range}) << DumpErrorLines().toStdString();
    // Compares the whole page, so the order counts as well: the length line comes before the range
    // line.
    EXPECT_EQ(Validate([] { SetFieldVal(381, 100); }, 1701),
              TLines({P(5107, "Item P3 - No. of business activities", 1701, 99000700), range}));

    const TLines noName = Validate([] { SetFields({}, {{285, 1000}, {381, 1}}); }, 1701);
    EXPECT_EQ(CountIn(noName, P(5233, nullptr, 1701, 99010901)), 1);

    // The activity count in 381 raises nothing alone; the line needs the value in 984 beside it.
    const TErrorLine industry = P(5224, "Item P2 - Industry code", 1701, 38);
    EXPECT_EQ(CountIn(Validate([] { SetFields({}, {{984, 1234}, {381, 1}}); }, 1701), industry), 1);
    EXPECT_EQ(CountIn(Validate([] { SetFieldVal(381, 1); }, 1701), industry), 0);
}

TEST(BusinessPass, BusinessAddressIsCheckedOnACopy)
{
    const TLines suburb = Validate(
        [] { SetFields({{278, "ACME"}, {279, "1 MAIN ST"}, {281, "Unit 4"}, {282, "NSW"}, {283, "2000"}}); }, 1701);
    EXPECT_EQ(CountIn(suburb, P(5347, "Item P6 - Business address", 1701, 99021001)), 1)
        << DumpErrorLines().toStdString();
    // The pass leaves its copy in the scratch fields, each 1216 above its source: 281 goes to 1497
    // and 283 to 1499. These reads must stay before the next Validate, which starts from a fresh
    // return.
    EXPECT_EQ(GetFieldStr(1497), QStringLiteral("Unit 4"));
    EXPECT_EQ(GetFieldStr(1499), QStringLiteral("2000"));

    // A lone postcode is enough to count as an incomplete address.
    const TLines postcodeOnly = Validate([] { SetFieldStr(283, QStringLiteral("2000")); }, 1701);
    EXPECT_EQ(CountIn(postcodeOnly, P(5356, "Item P6 - Business address", 1701, 99021010)), 1);
}

TEST(BusinessPass, IncomeAndExpenses)
{
    const TErrorLine v128{QStringLiteral("V128   - Check business items"), 1701, 99012800};
    // The two cases bracket the tolerance between 296 and 1236: a gap of 50 cents raises the line,
    // 49 cents do not.
    EXPECT_EQ(CountIn(Validate([] { SetFields({}, {{296, 1000.50}, {1236, 1000}}); }, 1701), v128), 1);
    EXPECT_EQ(CountIn(Validate([] { SetFields({}, {{296, 1000.49}, {1236, 1000}}); }, 1701), v128), 0);

    const TErrorLine v256a = P(5397, nullptr, 1701, 99025601);
    const TErrorLine v256b = P(5398, nullptr, 1701, 99025602);
    // The code "S" with an empty amount raises neither line, but with an entered zero in 341 it
    // raises the first. Empty and zero must therefore stay distinct.
    const TLines codeOnly = Validate([] { SetFieldStr(342, QStringLiteral("S")); }, 1701);
    EXPECT_EQ(CountIn(codeOnly, v256a) + CountIn(codeOnly, v256b), 0);
    EXPECT_EQ(CountIn(Validate([] { SetFieldStr(342, QStringLiteral("S")); SetFieldVal(341, 0.0011); }, 1701), v256a),
              1);

    // 0.004 is less than half a cent and must not be taken for an amount.
    EXPECT_EQ(CountIn(Validate([] { SetFieldVal(310, 0.004); }, 1701), P(5400, nullptr, 1701, 99025702)), 0);

    const TErrorLine tooLow = P(5107, "P8 - Other PP business income", 1701, 99000700);
    // Eight digits fit with a minus sign in front; -100000000 has nine and raises the length line.
    EXPECT_EQ(CountIn(Validate([] { SetFieldVal(296, -99999999); }, 1701), tooLow), 0);
    EXPECT_EQ(CountIn(Validate([] { SetFieldVal(296, -100000000); }, 1701), tooLow), 1);

    // This setup is expected to raise the identical line twice, so dropping duplicates from the
    // list would break the test.
    EXPECT_EQ(CountIn(Validate([] { SetFields({}, {{1342, 500}, {338, 100}}); }, 1701), P(6800, nullptr, 1701, 345)),
              2);

    // Amounts that agree to the cent agree, whatever the binary sum says.
    const TErrorLine v370 = P(5534, nullptr, 1701, 99037000);
    EXPECT_EQ(CountIn(Validate([] { SetFields({}, {{317, 10.10}, {320, 20.20}, {349, 30.30}}); }, 1701), v370), 0);
    EXPECT_EQ(CountIn(Validate([] { SetFields({}, {{317, 10.10}, {320, 20.20}, {349, 30.31}}); }, 1701), v370), 1);
}

TEST(BusinessPass, LossActivitiesAndOtherItems)
{
    EXPECT_EQ(CountIn(Validate([] { SetFieldStr(227, QStringLiteral("FARMING")); }, 1801), P(6139, nullptr, 1801, 112)),
              1);
    EXPECT_EQ(CountIn(Validate([] { SetFieldStr(233, QStringLiteral("FARMING")); }, 1801),
                      P(6352, nullptr, 1801, 99153900)),
              1);

    const TErrorLine otherIncome{QStringLiteral("V1641A - Assessable income from other sources must be less than $40,000"),
                                 1801, 99164101};
    // The test is on the sum of 96 and 1339: 30000 + 15000 = 45000 raises the line, 30000 + 10000
    // = 40000 does not.
    EXPECT_EQ(CountIn(Validate([] { SetFieldStr(229, QStringLiteral("6")); SetFields({}, {{96, 30000}, {1339, 15000}}); },
                               1801),
                      otherIncome),
              1);
    EXPECT_EQ(CountIn(Validate([] { SetFieldStr(229, QStringLiteral("6")); SetFields({}, {{96, 30000}, {1339, 10000}}); },
                               1801),
                      otherIncome),
              0);
    EXPECT_EQ(CountIn(Validate([] { SetFieldStr(229, QStringLiteral("9")); }, 1801),
                      P(15123, "P9 - Activity 1 - Type of Loss", 1801, 99003500)),
              1);

    const TErrorLine hoursLength = P(5107, "Business - Hours taken to prepare and complete this form", 1701, 99000700);
    const TErrorLine hoursRange = P(15416, "Business - Hours Taken", 1701, 99003500);
    // As with the number of activities, an entered zero breaks only the range, while 1000 breaks
    // length and range, in that order.
    EXPECT_EQ(Validate([] { SetFieldVal(377, 0.0011); }, 1701), TLines{hoursRange});
    EXPECT_EQ(Validate([] { SetFieldVal(377, 1000); }, 1701), TLines({hoursLength, hoursRange}));

    for (const auto& [type, code, rule, help] : {std::tuple{"3", "AN", "V1983B", 412}, std::tuple{"5", "", "V1983A", 297}}) {
        const QString name = QString::fromLatin1(rule);
        // These texts come from the rule set of ZLTEdit instead of the message table, so the line
        // is put together from the rule's name, a dash and its message.
        const TErrorLine line{name + QStringLiteral(" - ") + ZLTEdit().GetMessage(name), 1801, help};
        // Plain pointers for the lambda to capture, since not every compiler lets a lambda capture
        // structured bindings.
        const char* t = type;
        const char* c = code;
        EXPECT_EQ(CountIn(Validate(
                              [t, c] {
                                  SetFieldStr(229, QString::fromLatin1(t));
                                  SetFieldStr(2085, QString::fromLatin1(c));
                              },
                              1801),
                          line),
                  1)
            << rule;
    }
}

} // namespace BusinessPassTestUnit
