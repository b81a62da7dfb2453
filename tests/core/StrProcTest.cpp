/*
 * Runs tables of inputs and expected results through the text helpers: check-digit validation and
 * formatting of identifiers, splitting, padding, line wrapping and year texts. Most tests loop
 * over a local table and print the input on failure, so a new case is one more row. The validators
 * accept blank input as valid, and several helpers cut or pad without reporting it; callers depend
 * on both.
 */
#include "QarnFramework/Common/QarnFormat.h"
#include "QarnFramework/Common/StrProc.h"
#include "QarnFramework/Common/TFNValidation.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace StrProcTestUnit {

struct CheckCase {
    const char* text;
    bool valid;
};

struct FormatCase {
    const char* text;
    const char* formatted;
};

} // namespace StrProcTestUnit

using StrProcTestUnit::CheckCase;
using StrProcTestUnit::FormatCase;

// Blank input counts as valid, so a required number needs its own check. All zeros must be refused
// explicitly, since their weighted sum of 0 is divisible by any modulus. Lengths other than 7, 8
// and 9 digits fail.
TEST(StrProc, ValidFileNoWeighsTheDigitsOfEachLength)
{
    const CheckCase cases[] = {
        {"", true},
        {"   ", true},
        {"0", false},
        {" 0 ", false},
        {"000000000", false},
        {"0000000", false},
        {"123456782", true},       // 9 digits, sum 165
        {"123 456 782", true},     // typed in groups
        {" 876543210 ", true},
        {"123456789", false},
        {"12345677", true},        // 8 digits
        {"12345678", false},
        {"1234569", true},         // 7 digits
        {"1234567", false},
        {"123456", false},
        {"1234567820", false},     // 10 digits
    };
    for (const CheckCase& c : cases)
        EXPECT_EQ(ValidFileNo(c.text), c.valid) << '"' << c.text << '"';
}

TEST(StrProc, TFNKeyKeepsOnlyAsciiDigits)
{
    const struct {
        const char16_t* text;
        const char16_t* key;
    } cases[] = {
        {u"123 456 782", u"123456782"},
        {u"123-456-782\t", u"123456782"},
        {u"\uFF11\uFF12\uFF13\uFF14\uFF15\uFF16\uFF17\uFF18\uFF19", u""}, // full-width
        {u"\u0661\u0662\u0663", u""},                                            // Arabic-Indic
        {u"1\uFF122\uFF133", u"123"},
        {u"", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TFNKeyDigits(QString::fromUtf16(c.text)), QString::fromUtf16(c.key))
            << QString::fromUtf16(c.text).toStdString();
}

// For 51824753556 the first digit is lowered by one and the weighted sum is 534, which is 6 times
// 89; ending in 7 it is 553 and fails. Strict refuses what cannot be a full number, while the
// lenient mode lets a short one pass. Skipping the digit check also lets the leading blank
// through.
TEST(StrProc, ValidABNNoHonoursStrictAndTheDigitCheck)
{
    struct AbnCase {
        const char* text;
        bool strict;
        bool skipDigitCheck;
        bool valid;
    };
    const AbnCase cases[] = {
        {"", true, false, true},
        {"  ", true, false, true},
        {"51824753556", false, false, true},
        {"51824753556", true, false, true},
        {"51824753557", false, false, false},      // fails modulus 89
        {"123456789", false, false, true},         // too short: valid unless strict
        {"123456789", true, false, false},
        {" 51824753556", false, false, false},     // a blank is no digit
        {" 51824753556", false, true, true},
        {"51 824 753 556", true, true, true},
        {"0051824753556", true, false, true},      // strict drops leading zeros
        {"0051824753556", false, false, true},     // first digit 0: valid unless strict
        {"00000000000", true, false, false},
        {"518247535569", true, false, true},       // digits after the eleventh are ignored
    };
    for (const AbnCase& c : cases)
        EXPECT_EQ(ValidABNNo(c.text, c.strict, c.skipDigitCheck), c.valid)
            << '"' << c.text << "\" strict=" << c.strict << " skip=" << c.skipDigitCheck;
}

// The ninth digit is the check digit: the first eight of 2123456701, weighted 1, 3, 7, 9 and again
// 1, 3, 7, 9, sum to 170, whose last digit is 0. The rows starting with 1 and 7 have correct check
// digits, so only the range rule can refuse them.
TEST(StrProc, ValidMedicareChecksRangeAndCheckDigit)
{
    const CheckCase cases[] = {
        {"", true},
        {"2123456701", true},
        {"2123 45670 1", true},
        {"2123456711", false},     // wrong check digit
        {"1123456791", false},     // check digit right, first digit out of range
        {"7123456751", false},
        {"612345674X", false},     // tenth character no digit
        {"212345670", false},      // nine characters
        {"21234567012", false},
        {"2A23456701", false},
    };
    for (const CheckCase& c : cases)
        EXPECT_EQ(ValidMedicare(c.text), c.valid) << '"' << c.text << '"';
}

TEST(StrProc, IdentifierFormats)
{
    // Blanks go first, then groups of three are counted from the right. A length other than 7 to 9
    // comes back without blanks and ungrouped.
    const FormatCase tfn[] = {
        {"123456782", "123 456 782"},
        {" 1234 5678", "12 345 678"},
        {"1234569", "1 234 569"},
        {"123456", "123456"},
        {"12 3456 7820", "1234567820"},
    };
    for (const FormatCase& c : tfn)
        EXPECT_EQ(FormatTFN(c.text), c.formatted) << c.text;

    // Short numbers are filled with zeros on the left to eleven digits and long ones keep their
    // first eleven. Blank input stays empty instead of becoming zeros.
    const FormatCase abn[] = {
        {"51824753556", "51 824 753 556"},
        {"5182475355", "05 182 475 355"},
        {"1", "00 000 000 001"},
        {"5182475355612", "51 824 753 556"},
        {"  ", ""},
    };
    for (const FormatCase& c : abn)
        EXPECT_EQ(FormatABN(c.text), c.formatted) << c.text;

    // Laid out as 4, 5 and 1 characters. A short number is filled with blanks on the right, so
    // 21234567 ends in three: two for the missing characters and one separator.
    const FormatCase medicare[] = {
        {"2123456701", "2123 45670 1"},
        {"21234567", "2123 4567   "},
        {"212345670199", "2123 45670 1"},
        {"", ""},
    };
    for (const FormatCase& c : medicare)
        EXPECT_EQ(FormatMedicare(c.text), c.formatted) << c.text;
}

TEST(StrProc, FormatValueGroupsFourToNineCharacters)
{
    const FormatCase cases[] = {
        {"123", "123"},         {"1234", "1,234"},         {"12345", "12,345"},
        {"123456", "123,456"},  {"1234567", "1,234,567"},  {"12 345 678", "12,345,678"},
        {"123456789", "123,456,789"}, {"1234567890", "1234567890"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(FormatValue(c.text, ","), c.formatted) << c.text;
}

// The list starts with a stale item to show that old content is replaced. A doubled quote inside
// quotes stands for one, and an unclosed quote runs to the end of the text.
TEST(StrProc, SplitFollowsTheDelimitedTextRules)
{
    const struct {
        const char* text;
        QStringList items;
    } cases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"a,,b", {"a", "", "b"}},
        {"a b,c", {"a", "b", "c"}},             // blanks separate too
        {"  a , b  ", {"a", "b"}},
        {"a,", {"a", ""}},                       // delimiter at the very end
        {"a, ", {"a"}},
        {"\"x y\",z", {"x y", "z"}},
        {"\"say \"\"hi\"\"\",z", {"say \"hi\"", "z"}},
        {"\"open", {"open"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        QStringList list{"stale"};
        Split(QLatin1Char(','), c.text, &list);
        EXPECT_EQ(list, c.items) << c.text;
    }
    EXPECT_THROW(Split(QLatin1Char(','), "a", nullptr), std::invalid_argument);
}

// Unlike Split, empty text gives one empty item. After a match the search moves on by one
// character, whatever the separator's length: in a::b it resumes at the second colon, leaving
// ":b".
TEST(StrProc, StrBreakApartKeepsEmptyItems)
{
    const struct {
        const char* text;
        const char* separator;
        QStringList items;
    } cases[] = {
        {"a,,b", ",", {"a", "", "b"}},
        {"", ",", {""}},
        {"a,", ",", {"a", ""}},
        {"a::b", "::", {"a", ":b"}},   // continues after the separator's first character
        {"a,b", "", {"a,b"}},
    };
    for (const auto& c : cases) {
        QStringList list{"stale"};
        StrBreakApart(c.text, c.separator, &list);
        EXPECT_EQ(list, c.items) << c.text;
    }
}

TEST(StrProc, SmallTextHelpers)
{
    QString text = " 1 2  3 ";
    // The argument itself is changed as well as returned.
    EXPECT_EQ(RemoveSpaces(text), "123");
    EXPECT_EQ(text, "123");

    // The second argument lists the characters to keep, not those to remove. The dotless i is
    // dropped although it is listed.
    EXPECT_EQ(StripChars("12-34 x5", "0123456789"), "12345");
    EXPECT_EQ(StripChars(QString::fromUtf8("1\u01312"), QString::fromUtf8("12\u0131")), "12");

    // PadLeft keeps the text at the left and fills after it; PadRight fills before it. Both cut
    // longer text to its first characters.
    EXPECT_EQ(PadLeft("ab", 5, QLatin1Char('*')), "ab***");
    EXPECT_EQ(PadLeft("abcdef", 3, QLatin1Char('*')), "abc");
    EXPECT_EQ(PadRight("ab", 5, QLatin1Char('*')), "***ab");
    EXPECT_EQ(PadRight("abcdef", 3, QLatin1Char('*')), "abc");

    EXPECT_EQ(MyReal2Str(10, 2, 1234.5), "   1234.50");
    // The width is a minimum: a number too long for it is written in full.
    EXPECT_EQ(MyReal2Str(2, 2, -1234.5), "-1234.50");
    EXPECT_EQ(MyReal2Str(4, 0, 12.0), "  12");
}

TEST(StrProc, LongStringFormatPrefersBlanksNearTheEnd)
{
    QStringList lines;
    // Two lines give a result of 1, so the return value is not the line count. The blank at the
    // break stays at the end of its line.
    EXPECT_EQ(LongStringFormat("aaaa bbbbbb cc", 10, &lines), 1);
    EXPECT_EQ(lines, QStringList({"aaaa ", "bbbbbb cc"}));

    // A blank at the width itself ends the line there.
    LongStringFormat("  aaaa bbbb cccc  ", 10, &lines);
    EXPECT_EQ(lines, QStringList({"aaaa bbbb ", "cccc"}));

    // The last blank lies more than 25 before the width: cut hard.
    const QString word(60, QLatin1Char('x'));
    LongStringFormat("a " + word, 40, &lines);
    EXPECT_EQ(lines, QStringList({"a " + word.left(38), word.mid(38)}));

    LongStringFormat("   ", 10, &lines);
    EXPECT_TRUE(lines.isEmpty());
}

TEST(StrProc, LongStringFormatNeverExceedsTheWidth)
{
    // Word lengths run from 1 to 31, so some exceed the 25 characters searched for a blank.
    QString text;
    for (int i = 0; i < 200; ++i)
        text += QString((i * 7) % 31 + 1, QChar('a' + i % 26)) + QLatin1Char(' ');
    QStringList lines;
    LongStringFormat(text, 95, &lines);
    ASSERT_GT(lines.size(), 10);
    QString joined;
    for (const QString& line : lines) {
        EXPECT_LE(line.size(), 95);
        joined += line;
    }
    // Blanks are left out of the comparison because outer ones are trimmed; every other character
    // must survive in order.
    EXPECT_EQ(joined.remove(QLatin1Char(' ')), QString(text).remove(QLatin1Char(' ')));

    // A width below 1 still ends.
    LongStringFormat("abc", 0, &lines);
    EXPECT_EQ(lines, QStringList({"a", "b", "c"}));
}

// The fraction is multiplied by 12: 0.5 gives 6 months, 0.1 gives 1.2. Whole years drop the months
// part, and "years" stays plural even for 1.
TEST(QarnFormat, FormatYearsMonths)
{
    EXPECT_EQ(FormatYearsMonths(2.5), "2 years and 6 months");
    EXPECT_EQ(FormatYearsMonths(1.0), "1 years");
    EXPECT_EQ(FormatYearsMonths(0.25), "0 years and 3 months");
    EXPECT_EQ(FormatYearsMonths(2.1), "2 years and 1.2 months");
}
