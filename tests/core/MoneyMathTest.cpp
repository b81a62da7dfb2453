// Amounts and their rounding: each rule on its ties, on sums that come out a hair below
// a whole number in binary, and on negative values.
#include "core/MoneyMath.h"
#include "core/DecimalRatio.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <charconv>
#include <random>
#include <string>
#include <vector>

namespace MoneyMathTestUnit {

// 10.10 + 20.20 + 0.70 is 30.999999999999996 in binary; 0.1 + 0.2 is 0.30000000000000004.
const double NearlyThirtyOne = 10.10 + 20.20 + 0.70;

struct TCase {
    double x;
    int64_t expected;
};

// Runs one rule over a list of values. The trace prints x with six decimals, so a failure on
// 30.999999999999996 is reported as 31.000000.
void Check(MoneyMath::TRounding rounding, std::initializer_list<TCase> cases)
{
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.x));
        EXPECT_EQ(MoneyMath::Whole(c.x, rounding), c.expected);
    }
}

// An amount adds to and compares with amounts alone: ten-thousandths never meet dollars
// unnamed. (Each line below would not compile as an expression.)
template <class T>
concept AddsTo = requires(MoneyMath::TAmount a, T x) { a + x; };
// An expression that does not compile makes the concept false instead of stopping the build, which
// is what lets the assertions below state that something is forbidden.
template <class T>
concept ComparesWith = requires(MoneyMath::TAmount a, T x) { a < x; };
static_assert(!AddsTo<double> && !AddsTo<int64_t> && !AddsTo<int>);
static_assert(!ComparesWith<double> && !ComparesWith<int64_t>);
static_assert(!std::is_convertible_v<MoneyMath::TAmount, double> && !std::is_convertible_v<MoneyMath::TAmount, int64_t>);
// A whole number becomes an amount only when the constructor is written out, and a double not even
// then; it has to go through a function such as FromDollars.
static_assert(!std::is_convertible_v<int64_t, MoneyMath::TAmount> && !std::is_constructible_v<MoneyMath::TAmount, double>);
static_assert(AddsTo<MoneyMath::TAmount> && ComparesWith<MoneyMath::TAmount>);
// Amounts count ten-thousandths of a dollar: 3773 dollars are 37730000. Comparing with a literal 0
// does compile, although comparing with an int64_t variable does not.
static_assert(MoneyMath::Dollars(3773) == MoneyMath::TAmount(37730000) && MoneyMath::TAmount(-1) < 0);

} // namespace MoneyMathTestUnit

using namespace MoneyMathTestUnit;
using MoneyMath::TRounding;

TEST(MoneyMathTest, SumsOfCentsAreExactOnceReadAsTheirDecimals)
{
    // If the sum came out as exactly 31.0, the checks below would pass without proving anything.
    ASSERT_LT(NearlyThirtyOne, 31.0) << "the binary sum this guards against";
    EXPECT_EQ(MoneyMath::FromDollars(NearlyThirtyOne).TenThousandths(), 310000);
    EXPECT_EQ(MoneyMath::ToDollars(MoneyMath::FromDollars(NearlyThirtyOne)), 31.0);
    EXPECT_EQ(MoneyMath::FromDollars(0.70 + 0.20 + 0.10).TenThousandths(), 10000);
    EXPECT_EQ(MoneyMath::TextAmount("12.3456").TenThousandths(), 123456);
    EXPECT_EQ(MoneyMath::TextAmount("-0.005").TenThousandths(), -50);
    // Text that is not a number gives an amount of 0 and no error.
    EXPECT_EQ(MoneyMath::TextAmount("abc").TenThousandths(), 0);
    EXPECT_EQ(MoneyMath::TextAmount("").TenThousandths(), 0);
    EXPECT_EQ(MoneyMath::FromDollars(0.00005).TenThousandths(), 0) << "a tie of ten-thousandths goes to the even one";
    // 0.00015 is 1.5 ten-thousandths, a tie between 1 and 2, and 2 is the even one.
    EXPECT_EQ(MoneyMath::FromDollars(0.00015).TenThousandths(), 2);
}

// The value is cut only after it has been read as a decimal. At 15 significant digits
// 30.999999999999996 is 31, so the result is 31 and not 30, while 2.99999 has a real fraction and
// gives 2.
TEST(MoneyMathTest, TruncCutsTowardZero)
{
    Check(TRounding::Trunc, {{NearlyThirtyOne, 31}, {30.99, 30}, {2.99999, 2}, {10.5, 10}, {-12.7, -12},
                             {-(NearlyThirtyOne), -31}, {0.70 + 0.20 + 0.10, 1}, {0.0011, 0}});
    EXPECT_EQ(MoneyMath::Trunc(NearlyThirtyOne), 31);
}

// 29.0 / 100 * 100 is 28.999999999999996 in binary, and a plain floor would make it 28. Negative
// values move away from zero, so -2.1 gives -3.
TEST(MoneyMathTest, FloorRoundsDown)
{
    Check(TRounding::Floor, {{NearlyThirtyOne, 31}, {2.9, 2}, {2.99999, 2}, {-2.1, -3}, {-2.0, -2},
                             {29.0 / 100 * 100, 29}, {0.57 * 12000, 6840}});
    EXPECT_EQ(MoneyMath::Floor(-0.0011), -1);
}

// A value that reads as whole stays as it is, so 30.999999999999996 gives 31 and 18200.0 gives
// 18200, while 30.01 already goes up to 31.
TEST(MoneyMathTest, CeilRoundsUpWheneverThereIsAFraction)
{
    Check(TRounding::Ceil, {{NearlyThirtyOne, 31}, {30.01, 31}, {18200.0, 18200},
                            {13464 + 7 / 12.0 * 4736, 16227}, {-2.9, -2}, {0.1 + 0.2, 1}});
    EXPECT_EQ(MoneyMath::Ceil(0.1 * 3), 1);
}

// 0.07 * 150 is a little above 10.5 in binary, where rounding to the nearest would give 11. Read
// as the decimal 10.5 it is a tie and goes to the even 10. In the same way 0.29 * 50 is the tie
// 14.5 and gives 14.
TEST(MoneyMathTest, RoundSendsHalvesToTheEvenNeighbour)
{
    Check(TRounding::Round, {{10.5, 10}, {11.5, 12}, {0.07 * 150, 10}, {2.5, 2}, {-2.5, -2}, {-3.5, -4},
                             {NearlyThirtyOne, 31}, {14.4999, 14}, {14.5001, 15}, {0.29 * 50, 14}});
    EXPECT_EQ(MoneyMath::Round(12.5), 12);
}

// The sum is cut toward zero and not floored: -2.6 + 0.5 is -2.1, which gives -2. On ties the rule
// differs from Round, as 14.5 gives 15 here and 14 there.
TEST(MoneyMathTest, RoundHalfUpTakesTheWholePartOfXPlusAHalf)
{
    Check(TRounding::RoundHalfUp, {{14.5, 15}, {0.29 * 50, 15}, {10.49, 10}, {2.5, 3}, {-2.5, -2},
                                   {-2.6, -2}, {NearlyThirtyOne, 31}, {0.0, 0}});
}

// This rule forgives more than the decimal reading does. 2.9999995 lies 0.0000005 below 3 and
// counts as 3, while 2.99999 lies 0.00001 below it and is cut to 2.
TEST(MoneyMathTest, RoundDownCountsAHairBelowAWholeNumberAsIt)
{
    Check(TRounding::RoundDown, {{2.9999995, 3}, {2.99999, 2}, {NearlyThirtyOne, 31}, {30.99, 30},
                                 {-12.7, -12}, {0.1 * 3 * 10, 3}});
    EXPECT_EQ(MoneyMath::RoundDown(2.9999995), 3);
}

// The expected values follow from adding 0.49 and rounding to the nearest. 1264.01 becomes
// 1264.50, a tie that stays at 1264; 1264.015 becomes 1264.505 and gives 1265. One cent over a
// whole dollar is therefore not enough to reach the next one.
TEST(MoneyMathTest, RoundUpAddsFortyNineCentsOnlyWhenThereIsAFraction)
{
    Check(TRounding::RoundUp, {{1264.875, 1265}, {1264.01, 1264}, {1264.015, 1265}, {1264.005, 1264},
                               {855.0, 855}, {0.125, 1}, {NearlyThirtyOne, 31}, {-2.5, -2}});
    // The same rule on a quotient of integers: 12640100 / 10000 is 1264.01.
    EXPECT_EQ(MoneyMath::Divide(12640100, 10000, TRounding::RoundUp), 1264);
    EXPECT_EQ(MoneyMath::Divide(12648750, 10000, TRounding::RoundUp), 1265);
}

TEST(MoneyMathTest, ValuesBeyondTheDecimalReadingAreRoundedExactlyToo)
{
    // 10^15 + 0.5 is held exactly in binary; beyond 2^63 the result stops at the edge.
    const double half = 1e15 + 0.5;
    const int64_t base = 1000000000000000;
    // The base is even, so base + 0.5 goes down to it, while base + 1.5 goes up to base + 2.
    Check(TRounding::Round, {{half, base}, {half + 1, base + 2}, {-half, -base}});
    Check(TRounding::Ceil, {{half, base + 1}, {-half, -base}});
    Check(TRounding::Floor, {{half, base}, {-half, -base - 1}});
    // A value too large for int64_t stops at the nearer limit, and NaN gives 0.
    Check(TRounding::Trunc, {{-half, -base}, {1e300, INT64_MAX}, {-1e300, INT64_MIN}, {std::nan(""), 0}});
    Check(TRounding::RoundHalfUp, {{half, base + 1}});
    // Doubles of this size lie 0.125 apart, so 1e15 + 0.125 is the smallest step above 1e15 and
    // still counts as a fraction.
    Check(TRounding::RoundUp, {{1e15, base}, {1e15 + 0.125, base + 1}, {-half, -base}});
}

TEST(MoneyMathTest, SharesAndProductsAreWorkedExactlyBeforeTheyAreRounded)
{
    const struct {
        double amount;
        double percent;
        TRounding rounding;
        int64_t expected;
    } cases[] = {
        {100, 29, TRounding::Floor, 29},      {12000, 57, TRounding::Floor, 6840},
        {50, 29, TRounding::RoundHalfUp, 15}, {150, 7, TRounding::Round, 10},
        {250, 7, TRounding::Round, 18},       {1234.56, 33.33, TRounding::Floor, 411},
        {-150, 7, TRounding::Round, -10},     {1e16, 50, TRounding::Trunc, 5000000000000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.amount) + " x " + std::to_string(c.percent) + "%");
        EXPECT_EQ(MoneyMath::PercentOf(c.amount, c.percent, c.rounding), c.expected);
    }
    EXPECT_EQ(MoneyMath::Product(150, 0.07, TRounding::Round), 10);
    EXPECT_EQ(MoneyMath::ProductToPlaces(60000, 0.015, 2, TRounding::Trunc), 900.0);
    // Doubles are compared for equality here, so the result has to be the very double that the
    // literal 24.69 stands for.
    EXPECT_EQ(MoneyMath::ProductToPlaces(1234.5, 0.02, 2, TRounding::Trunc), 24.69);
}

TEST(MoneyMathTest, PlacesAndWholeDollarsOfAnAmount)
{
    EXPECT_EQ(MoneyMath::ToPlaces(1.239, 2, TRounding::RoundDown), 1.23);
    EXPECT_EQ(MoneyMath::ToPlaces(1.005, 2, TRounding::Round), 1.0);
    // 1.015 lies slightly below its decimal in binary, yet it is read as the tie between 1.01 and
    // 1.02 and goes to the even cent. 1.005 goes to 1.00 by the same rule.
    EXPECT_EQ(MoneyMath::ToPlaces(1.015, 2, TRounding::Round), 1.02);
    EXPECT_EQ(MoneyMath::ToPlaces(NearlyThirtyOne, 2, TRounding::Trunc), 31.0);
    EXPECT_EQ(MoneyMath::WholeDollars(MoneyMath::TAmount(309999), TRounding::Trunc).TenThousandths(), 300000);
    // Amounts are negative here as well: -30.9999 dollars floored is -31, where truncation would
    // give -30.
    EXPECT_EQ(MoneyMath::WholeDollars(MoneyMath::TAmount(-309999), TRounding::Floor).TenThousandths(), -310000);
    EXPECT_EQ(MoneyMath::WholeDollars(MoneyMath::TAmount(305000), TRounding::Round).TenThousandths(), 300000);
    // Whole cents: 0.125 is the tie 0.12, 0.1251 is 0.13, and truncation goes toward 0.
    EXPECT_EQ(MoneyMath::WholeCents(MoneyMath::TAmount(1250), TRounding::Round).TenThousandths(), 1200);
    EXPECT_EQ(MoneyMath::WholeCents(MoneyMath::TAmount(1251), TRounding::Round).TenThousandths(), 1300);
    EXPECT_EQ(MoneyMath::WholeCents(MoneyMath::TAmount(-1299), TRounding::Trunc).TenThousandths(), -1200);
}

namespace MoneyMathTestUnit {

// Doubles as a return holds them: ten-thousandths and cents, sums and shares that land a
// hair off their decimal, the 15-digit edges (ties, powers of ten, the ends of the range),
// and bit patterns at random over the whole exact range.
std::vector<double> ReadingCases()
{
    std::vector<double> xs = {0.005, 1.005, 2.675, 1.015, 0.0011, 0.00005, 0.00015, NearlyThirtyOne, 0.1 + 0.2,
                              0.07 * 150, 0.29 * 50, 13464 + 7 / 12.0 * 4736, 1e12, 1e12 + 0.01, 999999999999.9999,
                              1e14 + 0.5, 123456789012345.5, 999999999999999.9, 999999999999999.5, 99999999999999.99,
                              9.999999999999999, 0.9999999999999999, 1e-6, 0.000001000000000000001, 5e-324, 1e300,
                              std::ldexp(1.0, -20), 0.0};
    for (int k = 1; k <= 60; ++k)
        xs.push_back(std::ldexp(1.0, -k) * 3);
    // Each power of ten comes with its two neighbouring doubles, where the number of digits
    // changes, and with its half.
    for (int p = -7; p <= 15; ++p) {
        const double power = std::pow(10.0, p);
        xs.push_back(power);
        xs.push_back(std::nextafter(power, 0.0));
        xs.push_back(std::nextafter(power, 1e300));
        xs.push_back(power / 2);
    }
    for (int64_t k = -20000; k <= 20000; ++k)
        xs.push_back(double(k) / 10000);
    for (int64_t k = 0; k <= 2000000; k += 997)
        xs.push_back(double(k * 1000003 % 100000000000) / 100);
    double cents = 0;
    double shares = 0;
    // Both sums run on without a reset, so the binary error of the earlier additions stays in the
    // later values.
    for (int k = 1; k <= 20000; ++k) {
        cents += 0.01 * (k % 97) + 0.10;
        shares += 7 / 12.0 * k;
        xs.push_back(cents);
        xs.push_back(shares);
        xs.push_back(k * 0.07);
        xs.push_back(k * 1.1 * 0.015);
        xs.push_back(1e12 - k * 0.01);
    }
    // A decimal then moved one, two and three steps of the binary grid either way.
    std::mt19937_64 random(20150630);
    for (int i = 0; i < 30000; ++i) {
        const int places = int(random() % 9);
        // At most 14 digits with up to 8 of them after the point, so the starting value is a
        // decimal that a double can tell from its neighbours.
        const double decimal = double(int64_t(random() % 100000000000000)) / std::pow(10.0, places);
        double up = decimal;
        double down = decimal;
        for (int step = 0; step < 3; ++step) {
            up = std::nextafter(up, 1e300);
            down = std::nextafter(down, 0.0);
            xs.push_back(up);
            xs.push_back(down);
        }
        xs.push_back(decimal);
    }
    for (int i = 0; i < 30000; ++i) {
        const uint64_t exponent = 1003 + random() % 70; // 2^-20 .. 2^49
        // Puts the biased exponent above 52 random fraction bits and leaves the sign bit 0. The
        // largest exponent reaches past 1e15, and the test below passes over such values.
        const uint64_t bits = exponent << 52 | (random() & ((uint64_t(1) << 52) - 1));
        xs.push_back(std::bit_cast<double>(bits));
    }
    // The count is taken before the loop because the loop appends to the same vector; testing
    // against xs.size() would never end.
    const size_t positives = xs.size();
    for (size_t i = 0; i < positives; ++i)
        xs.push_back(-xs[i]);
    return xs;
}

} // namespace MoneyMathTestUnit

// DecimalRatio must agree with DecimalRatioByText for all values below 1e15 in size. Numerator and
// denominator are compared one by one, so equal ratios in different terms, such as 1/2 and 5/10,
// would count as a mismatch.
TEST(MoneyMathTest, TheIntegerReadingOfADoubleIsItsTextReading)
{
    for (const double x : ReadingCases()) {
        // Written with a negation so that NaN, for which every comparison is false, would be
        // passed over too.
        if (!(std::fabs(x) < 1e15))
            continue;
        for (const int decimals : {24, 12, 4, 2}) {
            const MoneyMath::TDecimalRatio fast = MoneyMath::DecimalRatio(x, decimals);
            const MoneyMath::TDecimalRatio text = MoneyMath::DecimalRatioByText(x, decimals);
            if (fast.num != text.num || fast.den != text.den) {
                char shown[32];
                *std::to_chars(shown, shown + sizeof shown - 1, x).ptr = 0;
                ADD_FAILURE() << shown << " at " << decimals << " decimals: " << double(fast.num) << "/"
                              << double(fast.den) << " against " << double(text.num) << "/" << double(text.den);
                // One mismatch is enough; going on could print a failure for each of several
                // hundred thousand values.
                return;
            }
        }
    }
}
