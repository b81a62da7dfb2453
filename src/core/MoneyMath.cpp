#include "core/MoneyMath.h"
#include "core/DecimalRatio.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/RunTimeDecimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

namespace MoneyMathUnit {

using MoneyMath::TWide;

// Decimals kept of a value rounded on its own, and of each factor of a product (money
// never needs more; the product's denominator must stay inside 128 bits).
constexpr int SingleDecimals = 24;
constexpr int FactorDecimals = 12;
// Beyond this a double is a whole number and its digits overflow the exact arithmetic.
constexpr double ExactLimit = 1e15;

// 10^0 .. 10^38, the powers a 128-bit amount can hold.
constexpr auto PowersOfTen = [] {
    std::array<TWide, 39> p{};
    p[0] = 1;
    for (size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

TWide PowerOfTen(int n)
{
    return PowersOfTen[size_t(n)];
}

bool Exact(double x)
{
    return std::isfinite(x) && std::fabs(x) < ExactLimit;
}

// a's 15-significant-digit reading (a in 1e-6 .. 1e15) as digits / 10^places, worked out
// on its binary value mantissa / 2^shift: D = a x 10^(15 - E) rounded to a whole number is
// the text's digits, E the count of digits before the point. An exact tie at the fifteenth
// digit is left to the text (its own rule decides it).
bool DigitsOfBinary(double a, int decimals, uint64_t& digits, int& places)
{
    using UWide = unsigned __int128;
    constexpr uint64_t Digits15 = 1000000000000000; // 10^15
    constexpr uint64_t Digits14 = Digits15 / 10;
    const uint64_t bits = std::bit_cast<uint64_t>(a);
    const uint64_t mantissa = (bits & ((uint64_t(1) << 52) - 1)) | (uint64_t(1) << 52);
    const int binaryExponent = int(bits >> 52) - 1075; // a = mantissa x 2^binaryExponent
    const int shift = -binaryExponent;                 // 3 .. 72 in this range
    // log10(2) ~ 1233 / 4096 gives E or one less; the digit count corrects it.
    int e10 = (((binaryExponent + 52) * 1233) >> 12) + 1;
    UWide scaled = 0;
    for (int attempt = 0;; ++attempt) {
        const int k = 15 - e10;
        if (attempt == 3 || k < 0 || k > 22)
            return false;
        scaled = UWide(mantissa) * UWide(PowerOfTen(k));
        digits = uint64_t(scaled >> shift);
        if (digits < Digits14)
            --e10;
        else if (digits >= Digits15)
            ++e10;
        else
            break;
    }
    const UWide rest = scaled & ((UWide(1) << shift) - 1);
    const UWide half = UWide(1) << (shift - 1);
    if (rest == half)
        return false;
    if (rest > half)
        ++digits; // may carry to 10^15: the same value, one digit longer
    // At most `decimals` places: the fifteen digits rounded again, halves away from zero.
    const int keep = std::min(15, e10 + decimals);
    if (keep < 1)
        return false;
    const int drop = 15 - keep;
    if (drop > 0) {
        const uint64_t unit = uint64_t(PowerOfTen(drop));
        const uint64_t below = digits % unit;
        digits /= unit;
        if (2 * below >= unit)
            ++digits;
    }
    places = keep - e10;
    return true;
}

// x's reading in integers, false where only the text can give it.
bool IntegerRatio(double x, int decimals, MoneyMath::TDecimalRatio& ratio)
{
    if (x == 0) {
        ratio = {};
        return true;
    }
    const double a = std::fabs(x);
    if (!(a >= 1e-6 && a < ExactLimit))
        return false;
    int places = 0;
    uint64_t digits = 0;
    // Most amounts are a whole number of ten-thousandths n and x the double nearest to
    // n / 10^4; a decimal of at most 15 digits reads back from its nearest double as itself.
    const int64_t tenThousandths = a < 1e11 && decimals >= 4 ? std::llrint(a * 10000) : 0;
    if (tenThousandths != 0 && double(tenThousandths) / 10000 == a) {
        digits = uint64_t(tenThousandths);
        places = 4;
    } else if (!DigitsOfBinary(a, decimals, digits, places)) {
        return false;
    }
    // value = digits / 10^places; trailing zeros go, as the text drops them.
    if (digits == 0)
        places = 0;
    while (places >= 4 && digits % 10000 == 0) {
        digits /= 10000;
        places -= 4;
    }
    while (places > 0 && digits % 10 == 0) {
        digits /= 10;
        --places;
    }
    ratio.num = x < 0 ? -TWide(digits) : TWide(digits);
    ratio.den = PowerOfTen(places);
    return true;
}

int64_t Clamp(TWide value)
{
    constexpr TWide high = std::numeric_limits<int64_t>::max();
    constexpr TWide low = std::numeric_limits<int64_t>::min();
    return int64_t(value > high ? high : value < low ? low : value);
}

// num / den (den > 0) toward zero, by the processor's 64-bit division where both fit:
// amounts and their denominators mostly do, and a 128-bit division is a library call.
TWide Quotient(TWide num, TWide den)
{
    if (num == TWide(int64_t(num)) && den == TWide(int64_t(den)))
        return int64_t(num) / int64_t(den);
    return num / den;
}

int64_t WholeOf(TWide num, TWide den, MoneyMath::TRounding rounding)
{
    using MoneyMath::TRounding;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const TWide q = Quotient(num, den);
    const TWide r = num - q * den;
    switch (rounding) {
    case TRounding::Trunc:
        return Clamp(q);
    case TRounding::Floor:
        return Clamp(r < 0 ? q - 1 : q);
    case TRounding::Ceil:
        return Clamp(r > 0 ? q + 1 : q);
    case TRounding::Round: {
        const TWide twice = 2 * (r < 0 ? -r : r);
        const bool away = twice > den || (twice == den && q % 2 != 0);
        return Clamp(away ? (num < 0 ? q - 1 : q + 1) : q);
    }
    case TRounding::RoundHalfUp:
        return Clamp(Quotient(2 * num + den, 2 * den));
    case TRounding::RoundDown: {
        constexpr TWide hair = 1000000;
        return Clamp(Quotient(num * hair + den, den * hair));
    }
    case TRounding::RoundUp:
        if (r <= 0)
            return Clamp(q);
        return WholeOf(100 * num + 49 * den, 100 * den, TRounding::Round);
    }
    return Clamp(q);
}

// The rule applied exactly to a double too large for the decimal reading. From 10^15 on
// a double holds at most three binary places, so eight times it is a whole number the
// conversion keeps exactly; from 2^60 on it is whole already.
int64_t WholeOfLarge(double x, MoneyMath::TRounding rounding)
{
    constexpr double WholeFrom = 1152921504606846976.0; // 2^60
    constexpr double Int64Edge = 9223372036854775808.0; // 2^63
    if (std::isnan(x))
        return 0;
    if (std::fabs(x) < WholeFrom)
        return WholeOf(TWide(int64_t(x * 8)), 8, rounding);
    if (x >= Int64Edge)
        return std::numeric_limits<int64_t>::max();
    if (x <= -Int64Edge)
        return std::numeric_limits<int64_t>::min();
    return int64_t(x);
}

} // namespace MoneyMathUnit

namespace MoneyMath {

TDecimalRatio DecimalRatioByText(double x, int decimals)
{
    const RunTimeDecimal::TDecimal dec = RunTimeDecimal::ToDecimal(x, 15, decimals);
    TDecimalRatio r;
    for (int i = 0; i < dec.digits.size(); ++i)
        r.num = r.num * 10 + (dec.digits[size_t(i)] - '0');
    // value = 0.d1..dn x 10^exponent = digits x 10^(exponent - n)
    const int shift = dec.exponent - dec.digits.size();
    if (shift >= 0)
        r.num *= MoneyMathUnit::PowerOfTen(shift);
    else
        r.den = MoneyMathUnit::PowerOfTen(-shift);
    if (dec.negative)
        r.num = -r.num;
    return r;
}

TDecimalRatio DecimalRatio(double x, int decimals)
{
    TDecimalRatio r;
    if (MoneyMathUnit::IntegerRatio(x, decimals, r))
        return r;
    return DecimalRatioByText(x, decimals);
}

TAmount FromDollars(double x)
{
    // A trillion dollars: far beyond any return, well inside 64 bits of ten-thousandths.
    constexpr int64_t Limit = 1000000000000;
    if (std::isnan(x))
        return TAmount();
    if (x >= double(Limit))
        return Dollars(Limit);
    if (x <= -double(Limit))
        return -Dollars(Limit);
    const TDecimalRatio r = DecimalRatio(x, MoneyMathUnit::SingleDecimals);
    // Four places or fewer (den a power of ten up to 10^4): the amount is exact, no rounding.
    if (r.den <= Scale)
        return TAmount(int64_t(r.num) * (Scale / int64_t(r.den)));
    return TAmount(MoneyMathUnit::WholeOf(r.num * Scale, r.den, TRounding::Round));
}

double ToDollars(TAmount amount)
{
    return double(amount.TenThousandths()) / double(Scale);
}

double Amount4(double x)
{
    return std::isfinite(x) && std::fabs(x) < 1e14 ? ToDollars(FromDollars(x)) : x;
}

TAmount TextAmount(const QString& text)
{
    return FromDollars(StrToFloatDef(text, 0));
}

int64_t Whole(double x, TRounding rounding)
{
    if (!MoneyMathUnit::Exact(x))
        return MoneyMathUnit::WholeOfLarge(x, rounding);
    const TDecimalRatio r = DecimalRatio(x, MoneyMathUnit::SingleDecimals);
    return MoneyMathUnit::WholeOf(r.num, r.den, rounding);
}

int64_t Divide(TWide numerator, TWide denominator, TRounding rounding)
{
    return MoneyMathUnit::WholeOf(numerator, denominator, rounding);
}

int64_t Trunc(double x) { return Whole(x, TRounding::Trunc); }
int64_t Floor(double x) { return Whole(x, TRounding::Floor); }
int64_t Ceil(double x) { return Whole(x, TRounding::Ceil); }
int64_t Round(double x) { return Whole(x, TRounding::Round); }
int64_t RoundHalfUp(double x) { return Whole(x, TRounding::RoundHalfUp); }
int64_t RoundDown(double x) { return Whole(x, TRounding::RoundDown); }

double ToPlaces(double x, int places, TRounding rounding)
{
    const MoneyMathUnit::TWide scale = MoneyMathUnit::PowerOfTen(places);
    if (!MoneyMathUnit::Exact(x))
        return double(MoneyMathUnit::WholeOfLarge(x * double(scale), rounding)) / double(scale);
    const TDecimalRatio r = DecimalRatio(x, MoneyMathUnit::SingleDecimals);
    return double(MoneyMathUnit::WholeOf(r.num * scale, r.den, rounding)) / double(scale);
}

TAmount WholeDollars(TAmount amount, TRounding rounding)
{
    return Dollars(MoneyMathUnit::WholeOf(amount.TenThousandths(), Scale, rounding));
}

TAmount WholeCents(TAmount amount, TRounding rounding)
{
    constexpr int64_t PerCent = Scale / CentScale;
    return TAmount(MoneyMathUnit::WholeOf(amount.TenThousandths(), PerCent, rounding) * PerCent);
}

TAmount ShareOf(TAmount amount, int64_t numerator, int64_t denominator, TRounding rounding)
{
    return Dollars(MoneyMathUnit::WholeOf(TWide(amount.TenThousandths()) * numerator, TWide(denominator) * Scale, rounding));
}

TAmount ShareOfToCents(TAmount amount, int64_t numerator, int64_t denominator, TRounding rounding)
{
    constexpr int64_t PerCent = Scale / CentScale;
    const int64_t cents =
        MoneyMathUnit::WholeOf(TWide(amount.TenThousandths()) * numerator, TWide(denominator) * PerCent, rounding);
    return TAmount(cents * PerCent);
}

int64_t PercentOf(double amount, double percent, TRounding rounding)
{
    if (!MoneyMathUnit::Exact(amount) || !MoneyMathUnit::Exact(percent))
        return MoneyMathUnit::WholeOfLarge(amount * percent / 100, rounding);
    const TDecimalRatio a = DecimalRatio(amount, MoneyMathUnit::FactorDecimals);
    const TDecimalRatio p = DecimalRatio(percent, MoneyMathUnit::FactorDecimals);
    return MoneyMathUnit::WholeOf(a.num * p.num, a.den * p.den * 100, rounding);
}

double ProductToPlaces(double a, double b, int places, TRounding rounding)
{
    const MoneyMathUnit::TWide scale = MoneyMathUnit::PowerOfTen(places);
    if (!MoneyMathUnit::Exact(a) || !MoneyMathUnit::Exact(b))
        return double(MoneyMathUnit::WholeOfLarge(a * b * double(scale), rounding)) / double(scale);
    const TDecimalRatio x = DecimalRatio(a, MoneyMathUnit::FactorDecimals);
    const TDecimalRatio y = DecimalRatio(b, MoneyMathUnit::FactorDecimals);
    return double(MoneyMathUnit::WholeOf(x.num * y.num * scale, x.den * y.den, rounding)) / double(scale);
}

int64_t Product(double a, double b, TRounding rounding)
{
    return int64_t(ProductToPlaces(a, b, 0, rounding));
}

} // namespace MoneyMath
