/*
 * Checks the number, date and text routines of RunTime.h against tables of literal inputs and
 * expected results. The tests on the RunTimeFormatting fixture run while the C library and Qt are
 * both set to German conventions, so a routine that asks the machine for its decimal sign produces
 * a comma and fails the comparison. The plain TEST cases run without that switch. Nearly all tests
 * share one shape: a local table, a loop over it, and the failing input streamed into the message.
 * Where a result depends on today's date, the expectation is computed from the clock when the test
 * runs.
 */
#include "QarnFramework/Common/RunTime.h"

#include <QtCore/QDate>
#include <QtCore/QLocale>
#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <string>

namespace RunTimeTestUnit {

// Puts the process and Qt under a comma-decimal locale for the test's life, so that any
// routine that reads the machine's locale shows it in its texts.
class CommaDecimalLocale {
public:
    CommaDecimalLocale()
    {
        // With a null name setlocale changes nothing and just reports the current setting. It has
        // to run before the German locale is set, or the old name is lost.
        const char* old = std::setlocale(LC_ALL, nullptr);
        // The name is copied because a later setlocale call may overwrite the buffer that the
        // returned pointer refers to.
        oldC_ = old ? old : "C";
        // A default-constructed QLocale is the current default, so this must be read before
        // setDefault below.
        oldQt_ = QLocale();
        // setlocale returns null and leaves the locale unchanged when the system lacks
        // de_DE.UTF-8. The failure is kept in the flag because a constructor has no result to
        // return.
        active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    // Both settings are process-wide, so without this the German locale would leak into tests that
    // run later in the same process.
    ~CommaDecimalLocale()
    {
        std::setlocale(LC_ALL, oldC_.c_str());
        QLocale::setDefault(oldQt_);
    }
    // Both the C library and Qt really write "1,5" now.
    bool Active() const
    {
        // Formats a real number instead of trusting the flag alone, as the test depends on the
        // decimal comma that printf actually writes. "1,5" needs four bytes with its terminator,
        // well inside the buffer.
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.1f", 1.5);
        return active_ && std::string(buf) == "1,5" && QLocale().toString(1.5) == QStringLiteral("1,5");
    }

private:
    std::string oldC_;
    QLocale oldQt_;
    bool active_ = false;
};

// GoogleTest builds a new fixture object for each test, so the locale is switched before SetUp and
// put back when the object is destroyed, also after a failed assertion.
class RunTimeFormatting : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running. A machine without the locale
        // therefore reports a failure instead of passing checks that would prove nothing.
        ASSERT_TRUE(locale_.Active()) << "de_DE.UTF-8 is missing: run bash scripts/setup.sh";
    }
    CommaDecimalLocale locale_;
};

// A picture holds up to three sections parted by semicolons, for positive, negative and zero
// values in that order.
struct PictureCase {
    const char* picture;
    double value;
    const char* expected;
};

struct FloatTextCase {
    double value;
    const char* expected;
};

// The value counts only where ok is true; the rows with ok false carry 0 as filler.
struct ParseCase {
    const char* text;
    bool ok;
    double value;
};

// Day numbers count from 30 December 1899 as day 0, with earlier dates negative.
struct DateCase {
    int year, month, day;
    double dayNumber;
};

// Decodes the table's char texts as UTF-8, which lets the en dash in the Format table arrive as
// one character.
QString RtText(const char* s) { return QString::fromUtf8(s); }

} // namespace RunTimeTestUnit

using RunTimeTestUnit::RtText;
using RunTimeTestUnit::RunTimeFormatting;

TEST_F(RunTimeFormatting, PicturesRoundTheDecimalTextHalfAwayFromZero)
{
    // A "0" in a picture forces a digit and a "#" shows one only if needed: with "###,###,###.##",
    // 0.5 gives ".5" and 0 gives an empty text. The minus goes before literal text, as in
    // "-$1,234", unless a negative section supplies its own form, as in "(5)". "E+00" writes the
    // exponent's sign and at least two digits, while "E-0" writes a sign only for a negative
    // exponent. At 1e20 the picture is given up for the general form "1E20".
    const RunTimeTestUnit::PictureCase cases[] = {
        {"0.00", 1234.5, "1234.50"},
        {"0.00", 2.675, "2.68"},   // binary 2.67499999..., decimal text 2.675
        {"0.00", 1.005, "1.01"},
        {"0.00", -2.675, "-2.68"},
        {"0", 0.5, "1"},
        {"0", 1.5, "2"},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"0", -0.5, "-1"},
        {"0", -0.4, "0"},          // no "-0"
        {"0.00", -0.001, "0.00"},
        {"0", 0, "0"},
        {"0.00", 0, "0.00"},
        {"0", 0.0011, "0"},
        {"0.00", 0.0011, "0.00"},
        {"0.0000", 0.0011, "0.0011"},
        {"0.000", 0.0005, "0.001"},
        {"000.00", 5.5, "005.50"},
        {"#,##0", 1234, "1,234"},
        {"#,##0", 999.5, "1,000"},
        {"#,##0", -1234567, "-1,234,567"},
        {"#,##0.00", 1234567.891, "1,234,567.89"},
        {"#,##0.00", -999.995, "-1,000.00"},
        {"#,##0.00", 0.1, "0.10"},
        {"###,###,##0.00", 12.3, "12.30"},
        {"$#,##0", 1234, "$1,234"},
        {"$#,##0", -1234, "-$1,234"},
        {"$###,###,###.##", 1234.5, "$1,234.5"},
        {"###,###,###.##", 1234.5, "1,234.5"},
        {"###,###,###.##", 0.5, ".5"},
        {"###,###,###.##", 0, ""},
        {"###,###,###.00", 7, "7.00"},
        {"###,###,###.##;-###,###,###.##;0", -1234.56, "-1,234.56"},
        {"###,###,###.##;-###,###,###.##;0", 0, "0"},
        {"###,###,###.##;-###,###,###.##;0", -0.001, "0"},  // rounds to nothing: zero section
        {"0;(0)", -5, "(5)"},
        {"0;;'zero'", 0, "zero"},
        {"0;;'zero'", -3, "-3"},    // empty negative section: the positive one with a minus
        {"0 'kg'", 5, "5 kg"},
        {"\"Total: \"0.00", 3.14159, "Total: 3.14"},
        {"0.00E+00", 12345, "1.23E+04"},
        {"0.0E-0", 0.00012, "1.2E-4"},
        {"0", 123456789012.0, "123456789012"},
        {"#,##0.00", 1e20, "1E20"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(RtText(c.picture), c.value), RtText(c.expected)) << c.picture << " of " << c.value;
}

// Round takes an exact half to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, while the
// picture "0" gives 3 and 4. Replacing one routine by the other would change results at halves.
TEST_F(RunTimeFormatting, RoundGoesToEvenWherePicturesGoAwayFromZero)
{
    // One input with both results side by side: round for Round, picture0 for FormatFloat with the
    // picture "0".
    struct Case {
        double value;
        int64_t round;
        const char* picture0;
    };
    const Case cases[] = {
        {0.5, 0, "1"},  {1.5, 2, "2"},    {2.5, 2, "3"},    {3.5, 4, "4"},   {-0.5, 0, "-1"},
        {-1.5, -2, "-2"}, {-2.5, -2, "-3"}, {2.4999, 2, "2"}, {0.0011, 0, "0"}, {0, 0, "0"},
        // Just below a half the picture rounds the 15-digit text, which is the half.
        {2.4999999999999996, 2, "3"}, {1000.4999999999999, 1000, "1001"}, {-0.49999999999999994, 0, "-1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Round(c.value), c.round) << c.value;
        EXPECT_EQ(FormatFloat(QStringLiteral("0"), c.value), RtText(c.picture0)) << c.value;
    }
    // Adding the entered-zero amount first is how callers round a half up.
    EXPECT_EQ(Round(2.5 + 0.0011), 3);
    // Trunc cuts towards zero; rounding down would give -3 here.
    EXPECT_EQ(Trunc(-2.7), -2);
    EXPECT_EQ(Trunc(2.7), 2);
    // Frac keeps the sign of its argument, so whole part and fraction add up again: -2 + -0.75 =
    // -2.75.
    EXPECT_DOUBLE_EQ(Frac(-2.75), -0.75);
}

// At most 15 significant digits are written and trailing zeros dropped, which turns the sum 0.1 +
// 0.2 into "0.3". Plain notation holds for 123456789012345, with its 15 digits, and down to
// 0.0001. 1e15 and 0.00001 switch to an exponent, written without a plus sign or padding zeros.
TEST_F(RunTimeFormatting, FloatToStrGivesTheShortestOfFifteenDigits)
{
    const RunTimeTestUnit::FloatTextCase cases[] = {
        {1234.5, "1234.5"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {0, "0"},
        {-1.5, "-1.5"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {1e20, "1E20"},
        {1234567890123456789.0, "1.23456789012346E18"},
        {0.0001, "0.0001"},
        {0.00001, "1E-5"},
        {1.5e-10, "1.5E-10"},
        {-2.5e-7, "-2.5E-7"},
        {0.0011, "0.0011"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStr(c.value), RtText(c.expected)) << c.value;
    // Values that are not finite have fixed texts too and raise no error.
    EXPECT_EQ(FloatToStr(std::nan("")), QStringLiteral("NAN"));
    EXPECT_EQ(FloatToStr(-INFINITY), QStringLiteral("-INF"));
}

// For %d the precision is a minimum count of digits, sign not included, so -42 with %5.5d gives
// "-00042"; for %s it is a maximum length. An index moves the argument position and a plain
// directive goes on from there: "%1:s %0:s %s" takes b, a, then b again. A "*" takes the width
// from the list before the value, so {4, 7} gives 7 in four columns. "%%.%df" yields a literal
// percent sign, the number 2 and an "f", which builds a new format.
TEST_F(RunTimeFormatting, FormatDirectivesUseTheFixedSettings)
{
    struct Case {
        const char* format;
        QVariantList args;
        const char* expected;
    };
    const Case cases[] = {
        {"%4.4d\u2013%2.2d", {2014, 15}, "2014\u201315"},
        {"%4.4d\u2013%2.2d", {2014, 5}, "2014\u201305"},
        {"%.4d%s", {7, QStringLiteral(".qrn")}, "0007.qrn"},
        {"%5.5d", {-42}, "-00042"},
        {"Screen: %d", {qlonglong(1) << 40}, "Screen: 1099511627776"},
        {"%d.%d.%d", {10, 9, 5}, "10.9.5"},
        {"|%-6s|%6s|", {QStringLiteral("ab"), QStringLiteral("cd")}, "|ab    |    cd|"},
        {"%.2s", {QStringLiteral("abcdef")}, "ab"},
        {"%1:s %0:s %s", {QStringLiteral("a"), QStringLiteral("b")}, "b a b"},
        {"%*d", {4, 7}, "   7"},
        {"%m", {1234.5}, "$1,234.50"},
        {"%m", {-1234.5}, "-$1,234.50"},
        {"%.0m", {1234.0}, "$1,234"},
        {"%.0m", {1234.5}, "$1,235"},
        {"%.2N", {1234567.125}, "1,234,567.13"},
        {"%.0n KB", {2048.0}, "2,048 KB"},
        {"%.2f", {2.675}, "2.68"},
        {"%.2f", {-0.001}, "0.00"},
        {"%f", {1.0}, "1.00"},
        {"%.0f", {2.5}, "3"},
        {"%g", {1e20}, "1E20"},
        {"Value must be between %g and %g", {0.0, 9999999.0}, "Value must be between 0 and 9999999"},
        {"%g", {0.5}, "0.5"},
        {"%e", {1500.0}, "1.50000000000000E+003"},
        {"%x|%.4x", {255, 10}, "FF|000A"},
        {"%%.%df", {2}, "%.2f"},
        {"100%%", {}, "100%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(RtText(c.format), c.args), RtText(c.expected)) << c.format;
    // Without a second argument the amount is rounded to whole dollars, which is why 0.4 shows as
    // "$0".
    EXPECT_EQ(FormatCurr(1234), QStringLiteral("$1,234"));
    EXPECT_EQ(FormatCurr(-1234.5, 2), QStringLiteral("-$1,234.50"));
    EXPECT_EQ(FormatCurr(0.4), QStringLiteral("$0"));
}

// Arguments are not converted to suit a directive: %d refuses 1.5 and the text "1", and %s refuses
// the number 1. A missing argument, an index past the list, an unknown letter and a lone percent
// sign raise the same exception, so no partly filled text is returned.
TEST(RunTime, FormatRefusesMissingAndMismatchedArguments)
{
    struct Case {
        const char* format;
        QVariantList args;
    };
    const Case cases[] = {
        {"%d", {1.5}},
        {"%d", {QStringLiteral("1")}},
        {"%s", {1}},
        {"%f", {QStringLiteral("1.0")}},
        {"%d %d", {1}},
        {"%s", {}},
        {"%", {1}},
        {"%q", {1}},
        {"%5:s", {QStringLiteral("a")}},
    };
    for (const auto& c : cases)
        EXPECT_THROW(Format(RtText(c.format), c.args), EConvertError) << c.format;
}

// Spaces around the number are accepted but a tab is not. A comma is refused both as decimal sign
// and as thousands separator, so "1,000" can't be misread as 1. An exponent too small for a double
// gives 0 and still succeeds, while one too large, such as 1e400, is refused.
TEST_F(RunTimeFormatting, TextToNumberTakesOnlyTheFixedForm)
{
    const RunTimeTestUnit::ParseCase cases[] = {
        {"1234.5", true, 1234.5},
        {"  1234.5  ", true, 1234.5},
        {"-0.25", true, -0.25},
        {"+3", true, 3},
        {".5", true, 0.5},
        {"5.", true, 5},
        {"1e3", true, 1000},
        {"-2.5E-2", true, -0.025},
        {"1E+2", true, 100},
        {"0.0011", true, 0.0011},
        {"1e-400", true, 0},
        {"1,5", false, 0},
        {"1,000", false, 0},
        {"1 000", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {".", false, 0},
        {"-", false, 0},
        {"1e", false, 0},
        {"1.2.3", false, 0},
        {"$5", false, 0},
        {"0x10", false, 0},
        {"inf", false, 0},
        {"nan", false, 0},
        {"1e400", false, 0},
        {"\t1", false, 0},
    };
    for (const auto& c : cases) {
        // Compared below only after a successful parse; what a refused text leaves in the variable
        // is not pinned down.
        double v = -99;
        EXPECT_EQ(TryStrToFloat(RtText(c.text), v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
        // No row of the table has -7 as its value, so getting -7 shows that the default was used.
        EXPECT_DOUBLE_EQ(StrToFloatDef(RtText(c.text), -7), c.ok ? c.value : -7) << c.text;
    }
    // Uses try and catch because the wording of the message is checked as well as the type of the
    // exception.
    try {
        StrToFloat(QStringLiteral("1,5"));
        FAIL() << "no exception";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'1,5' is not a valid floating point value");
    }
}

// Leading spaces are accepted and trailing ones are not, so "42 " fails here although the
// floating-point parser takes "  1234.5  ". Hexadecimal may be marked by "$" or "0x".
TEST(RunTime, TextToIntegerTakesDecimalAndHexadecimal)
{
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // Both ends of the 32-bit range are included, and 2147483648, one past the top, must be
    // refused rather than wrap round. The lowest value is written as -2147483647 - 1 because
    // 2147483648 on its own does not fit an int.
    const Case cases[] = {
        {"42", true, 42},         {"  -42", true, -42},   {"+7", true, 7},
        {"$FF", true, 255},       {"0x10", true, 16},     {"2147483647", true, 2147483647},
        {"-2147483648", true, int(-2147483647 - 1)},      {"2147483648", false, 0},
        {"42 ", false, 0},        {"4.2", false, 0},      {"", false, 0},
        {"-", false, 0},          {"1,000", false, 0},
    };
    for (const auto& c : cases) {
        int v = -99;
        EXPECT_EQ(TryStrToInt(RtText(c.text), v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
    EXPECT_EQ(StrToIntDef(QStringLiteral("x"), 5), 5);
    EXPECT_THROW(StrToInt(QStringLiteral("x")), EConvertError);
    // This number needs more than 32 bits, so a narrowing inside IntToStr would show.
    EXPECT_EQ(IntToStr(-1234567890123LL), QStringLiteral("-1234567890123"));
}

// The row for 1 March 1900 fixes the leap rule at the century: 1 January is day 2, and 31 days of
// January plus 28 of February lead to 61. A count that gave 1900 a 29 February would be one too
// high from there on.
TEST(RunTime, DatesRoundTripThroughDayNumbers)
{
    const RunTimeTestUnit::DateCase cases[] = {
        {1899, 12, 30, 0},      {1899, 12, 29, -1},   {1900, 1, 1, 2},      {1900, 3, 1, 61},
        {2000, 2, 29, 36585},   {2014, 7, 1, 41821},  {2015, 6, 30, 42185}, {2016, 2, 29, 42429},
        {1, 1, 1, -693593},     {9999, 12, 31, 2958465},
    };
    for (const auto& c : cases) {
        // Exact comparison is right here, as whole numbers of this size have an exact form in a
        // double.
        EXPECT_EQ(EncodeDate(c.year, c.month, c.day), c.dayNumber) << c.year << "-" << c.month << "-" << c.day;
        int y = 0, m = 0, d = 0;
        DecodeDate(c.dayNumber, y, m, d);
        EXPECT_EQ(QDate(y, m, d), QDate(c.year, c.month, c.day)) << c.dayNumber;
        EXPECT_EQ(DateTimeToQDate(c.dayNumber), QDate(c.year, c.month, c.day)) << c.dayNumber;
        EXPECT_EQ(QDateToDateTime(QDate(c.year, c.month, c.day)), c.dayNumber);
    }
    // Each triple breaks one rule: 29 February outside a leap year, month 13, 31 April, year 0 and
    // day 0. The Try form answers false for them and the plain form throws.
    for (const auto& bad : {std::array{2015, 2, 29}, std::array{2015, 13, 1}, std::array{2015, 4, 31},
                            std::array{0, 1, 1}, std::array{2015, 1, 0}}) {
        double d = -1;
        EXPECT_FALSE(TryEncodeDate(bad[0], bad[1], bad[2], d));
        EXPECT_THROW(EncodeDate(bad[0], bad[1], bad[2]), EConvertError);
    }
}

TEST(RunTime, TimesOfDaySitInTheFraction)
{
    // The whole part is the day and the fraction the share of 24 hours gone: 18:30:15.250 is
    // 66615.25 of 86400 seconds, about 0.771. That fraction has no exact binary form, so decoding
    // has to round to the millisecond to get 250 back.
    const TDateTime t = EncodeDate(2014, 7, 1) + EncodeTime(18, 30, 15, 250);
    int h, n, s, ms, y, m, d;
    DecodeTime(t, h, n, s, ms);
    DecodeDate(t, y, m, d);
    EXPECT_EQ((std::array{y, m, d, h, n, s, ms}), (std::array{2014, 7, 1, 18, 30, 15, 250}));
    EXPECT_EQ(DateOf(t), 41821);
    // Before day 0 the whole part is the day and the fraction's size the time.
    DecodeDate(-1.25, y, m, d);
    // The fraction's size 0.25 times 24 hours gives 6 o'clock, and the whole part -1 is 29
    // December 1899. Rounding -1.25 down to -2 would give the wrong day.
    DecodeTime(-1.25, h, n, s, ms);
    EXPECT_EQ((std::array{y, m, d, h}), (std::array{1899, 12, 29, 6}));
    // A time a hair short of midnight rounds to the next day's first millisecond.
    DecodeDate(41821.9999999999, y, m, d);
    // Day 41821 is 1 July 2014 and the value lies about 9 microseconds before its end, so the date
    // must carry over to the 2nd along with the time.
    EXPECT_EQ(d, 2);
    EXPECT_EQ(DateTimeToQDateTime(t), QDateTime(QDate(2014, 7, 1), QTime(18, 30, 15, 250)));
    EXPECT_DOUBLE_EQ(QDateTimeToDateTime(QDateTime(QDate(2014, 7, 1), QTime(6, 0))), 41821.25);
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
    // The two clock readings are taken one after the other, so they are compared with a tolerance,
    // here one day, and not for equality.
    EXPECT_NEAR(Now(), QDateTimeToDateTime(QDateTime::currentDateTime()), 1.0);
    EXPECT_EQ(DateTimeToQDate(Date()), QDate::currentDate());
}

// Month steps carry across years in both directions. Going back 17 months from 31 May 2015 is one
// year to May 2014 and five months more to December 2013, which has a 31st, so the day stays.
TEST(RunTime, IncMonthCutsTheDayToTheMonthsEnd)
{
    struct Case {
        QDate from;
        int months;
        QDate to;
    };
    const Case cases[] = {
        {{2015, 1, 31}, 1, {2015, 2, 28}},  {{2016, 1, 31}, 1, {2016, 2, 29}},  {{2015, 3, 31}, -1, {2015, 2, 28}},
        {{2014, 12, 15}, 1, {2015, 1, 15}}, {{2015, 1, 15}, -1, {2014, 12, 15}}, {{2014, 7, 1}, 12, {2015, 7, 1}},
        {{2015, 6, 30}, -216, {1997, 6, 30}}, {{2014, 8, 31}, 3, {2014, 11, 30}}, {{2015, 5, 31}, -17, {2013, 12, 31}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateTimeToQDate(IncMonth(QDateToDateTime(c.from), c.months)), c.to) << c.from.toString().toStdString();
    // July has 31 days, so one month on from 41821.75 is 41852.75.
    EXPECT_DOUBLE_EQ(IncMonth(41821.75, 1), 41852.75);  // the time is kept
    // IncYear moves one year when no count is given and cuts the day in the same way.
    EXPECT_EQ(DateTimeToQDate(IncYear(QDateToDateTime({2016, 2, 29}))), QDate(2017, 2, 28));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_EQ(DaysInAMonth(2016, 2), 29);
}

// "mm" means the month unless it follows the hours, where it means minutes: for the same value
// "dd/mm/yyyy" writes 07 and "hh:mm" writes 05. An AM/PM mark anywhere in the pattern switches the
// hours to the 12-hour clock. "ddddd" and "dddddd" stand for the whole short and long date, and
// quoted text is copied as it is.
TEST_F(RunTimeFormatting, FormatDateTimeWritesTheFixedNames)
{
    // Month 7 and minute 5 differ, so a mix-up of the two shows in the text. The one-digit parts
    // test the padding, as in ".007".
    const TDateTime t = EncodeDate(2014, 7, 5) + EncodeTime(18, 5, 9, 7);
    // Half past midnight tests that hour 0 is written as 12 on the 12-hour clock.
    const TDateTime morning = EncodeDate(2015, 1, 1) + EncodeTime(0, 30, 0, 0);
    struct Case {
        const char* pattern;
        TDateTime value;
        const char* expected;
    };
    const Case cases[] = {
        {"d/MM/yyyy", t, "5/07/2014"},
        {"dd/mm/yyyy", t, "05/07/2014"},
        {"d/m/yyyy", t, "5/7/2014"},
        {"ddmmyyyy", t, "05072014"},
        {"yyyy-mm-dd hh:nn:ss", t, "2014-07-05 18:05:09"},
        {"yyyy-mm-dd hh:mm:ss.zzz", t, "2014-07-05 18:05:09.007"},
        {"d mmmm yyyy", t, "5 July 2014"},
        {"dd mmm yyyy", t, "05 Jul 2014"},
        {"dddd, d mmmm yyyy", t, "Saturday, 5 July 2014"},
        {"ddd d/m/yy", t, "Sat 5/7/14"},
        {"hh:mm:ss AM/PM", t, "06:05:09 PM"},
        {"hh:mm:ss AM/PM", morning, "12:30:00 AM"},
        {"h:nn am/pm", morning, "12:30 am"},
        {"h:nn a/p", t, "6:05 p"},
        {"h:nn ampm", t, "6:05 PM"},
        {"ddddd hh:mm:ss ", t, "5/07/2014 18:05:09 "},
        {"dddddd", t, "Saturday, 5 July 2014"},
        {"'day' d \"of\" mmmm", t, "day 5 of July"},
        {"d mmmm yyyy", EncodeDate(2015, 6, 30), "30 June 2015"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDateTime(RtText(c.pattern), c.value), RtText(c.expected)) << c.pattern;
    EXPECT_EQ(DateToStr(t), QStringLiteral("5/07/2014"));
    EXPECT_EQ(DateToStr(t, QStringLiteral("dd/mm/yyyy")), QStringLiteral("05/07/2014"));
}

// The pattern supplies the order of day, month and year, and an empty one means day first. Spaces
// around the numbers and one slash at the end are accepted, a missing year becomes the current
// one, and other separators or trailing characters are refused. A three-digit year is taken
// literally: 201 stays the year 201.
TEST(RunTime, StrToDateReadsByThePatternsOrder)
{
    struct Case {
        const char* text;
        const char* pattern;
        QDate expected;  // invalid: not a date
    };
    const int thisYear = QDate::currentDate().year();
    const Case cases[] = {
        {"5/07/2014", "", {2014, 7, 5}},
        {"05/07/2014", "dd/mm/yyyy", {2014, 7, 5}},
        {" 5 / 7 / 2014 ", "", {2014, 7, 5}},
        {"5/7/2014/", "", {2014, 7, 5}},
        {"7/5/2014", "m/d/yyyy", {2014, 7, 5}},
        {"2014/7/5", "yyyy/mm/dd", {2014, 7, 5}},
        {"5/7", "", {thisYear, 7, 5}},
        {"29/02/2016", "", {2016, 2, 29}},
        {"29/02/2015", "", {}},
        {"31/04/2015", "", {}},
        {"0/1/2015", "", {}},
        {"5-7-2014", "", {}},
        {"5/7/2014x", "", {}},
        {"5/07/20145", "", {}},
        {"", "", {}},
        {"5", "", {}},
        {"5/", "", {}},
        {"1/1/201", "", {201, 1, 1}},
    };
    for (const auto& c : cases) {
        TDateTime d = -1;
        const bool ok = TryStrToDate(RtText(c.text), d, RtText(c.pattern));
        // The default QDate in the table is invalid, so isValid doubles as the expected answer.
        EXPECT_EQ(ok, c.expected.isValid()) << c.text;
        if (ok) {
            EXPECT_EQ(DateTimeToQDate(d), c.expected) << c.text;
        }
    }
    try {
        StrToDate(QStringLiteral("31/02/2015"));
        FAIL() << "no exception";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'31/02/2015' is not a valid date");
    }
    EXPECT_EQ(StrToDateDef(QStringLiteral("x"), 7), 7);
}

TEST(RunTime, TwoDigitYearsFallInTheFiftyYearWindow)
{
    // The window runs from 50 years before the current year to 49 after it.
    const int windowStart = QDate::currentDate().year() - 50;
    struct Case {
        int twoDigits;
        int year;
    };
    // Covers the first year of the window, the last and the current one. If the current year were
    // 2030, the window would start at 1980: 80 means 1980, 79 means 2079 and 30 means 2030.
    const Case cases[] = {
        {windowStart % 100, windowStart},
        {(windowStart + 99) % 100, windowStart + 99},
        {(windowStart + 50) % 100, windowStart + 50},
    };
    for (const auto& c : cases) {
        // Pads to two digits, so that 5 is written "05".
        const QString text = QStringLiteral("1/7/%1").arg(c.twoDigits, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(DateTimeToQDate(StrToDate(text)), QDate(c.year, 7, 1)) << text.toStdString();
        // A one-digit year is placed the same way.
        if (c.twoDigits < 10) {
            EXPECT_EQ(YearOf(StrToDate(QStringLiteral("1/7/%1").arg(c.twoDigits))), c.year);
        }
    }
}

TEST(RunTime, SettingsAreTheFixedAustralianOnes)
{
    const TFormatSettings& s = FormatSettings();
    // The same address on both calls shows that callers share one object and do not get copies.
    EXPECT_EQ(&s, &FormatSettings());
    EXPECT_EQ(s.CurrencyString, QStringLiteral("$"));
    EXPECT_EQ(s.CurrencyDecimals, 2);
    EXPECT_EQ(s.ThousandSeparator, QLatin1Char(','));
    EXPECT_EQ(s.DecimalSeparator, QLatin1Char('.'));
    EXPECT_EQ(s.DateSeparator, QLatin1Char('/'));
    EXPECT_EQ(s.ShortDateFormat, QStringLiteral("d/MM/yyyy"));
    EXPECT_EQ(s.LongDateFormat, QStringLiteral("dddd, d MMMM yyyy"));
    EXPECT_EQ(s.ShortTimeFormat, QStringLiteral("h:mm tt"));
    // The name arrays count from 0, so September is at index 8 and the week starts with Sunday at
    // 0.
    EXPECT_EQ(s.LongMonthNames[8], QStringLiteral("September"));
    EXPECT_EQ(s.ShortMonthNames[8], QStringLiteral("Sep"));
    EXPECT_EQ(s.ShortDayNames[0], QStringLiteral("Sun"));
    EXPECT_EQ(s.TwoDigitYearCenturyWindow, 50);
}
