#include "core/MoneyMath.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/RunTimeDecimal.h"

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

TWide PowerOfTen(int n)
{
    TWide p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// x = num / den exactly, den a power of ten; valid only below ExactLimit.
struct TRatio {
    TWide num = 0;
    TWide den = 1;
};

bool Exact(double x)
{
    return std::isfinite(x) && std::fabs(x) < ExactLimit;
}

TRatio Ratio(double x, int decimals = SingleDecimals)
{
    const RunTimeDecimal::TDecimal dec = RunTimeDecimal::ToDecimal(x, 15, decimals);
    TRatio r;
    for (int i = 0; i < dec.digits.size(); ++i)
        r.num = r.num * 10 + (dec.digits[size_t(i)] - '0');
    // value = 0.d1..dn x 10^exponent = digits x 10^(exponent - n)
    const int shift = dec.exponent - dec.digits.size();
    if (shift >= 0)
        r.num *= PowerOfTen(shift);
    else
        r.den = PowerOfTen(-shift);
    if (dec.negative)
        r.num = -r.num;
    return r;
}

int64_t Clamp(TWide value)
{
    constexpr TWide high = std::numeric_limits<int64_t>::max();
    constexpr TWide low = std::numeric_limits<int64_t>::min();
    return int64_t(value > high ? high : value < low ? low : value);
}

int64_t WholeOf(TWide num, TWide den, MoneyMath::TRounding rounding)
{
    using MoneyMath::TRounding;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const TWide q = num / den;
    const TWide r = num % den;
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
        return Clamp((2 * num + den) / (2 * den));
    case TRounding::RoundDown: {
        constexpr TWide hair = 1000000;
        return Clamp((num * hair + den) / (den * hair));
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

TAmount ToAmount(double x)
{
    // A trillion dollars: far beyond any return, well inside 64 bits of ten-thousandths.
    constexpr double Limit = 1e12;
    if (std::isnan(x))
        return 0;
    if (x >= Limit)
        return TAmount(Limit) * Scale;
    if (x <= -Limit)
        return -TAmount(Limit) * Scale;
    const MoneyMathUnit::TRatio r = MoneyMathUnit::Ratio(x);
    return MoneyMathUnit::WholeOf(r.num * Scale, r.den, TRounding::Round);
}

double ToDouble(TAmount amount)
{
    return double(amount) / double(Scale);
}

double Amount4(double x)
{
    return std::isfinite(x) && std::fabs(x) < 1e14 ? ToDouble(ToAmount(x)) : x;
}

TAmount TextAmount(const QString& text)
{
    return ToAmount(StrToFloatDef(text, 0));
}

int64_t Whole(double x, TRounding rounding)
{
    if (!MoneyMathUnit::Exact(x))
        return MoneyMathUnit::WholeOfLarge(x, rounding);
    const MoneyMathUnit::TRatio r = MoneyMathUnit::Ratio(x);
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
    const MoneyMathUnit::TRatio r = MoneyMathUnit::Ratio(x);
    return double(MoneyMathUnit::WholeOf(r.num * scale, r.den, rounding)) / double(scale);
}

TAmount WholeDollars(TAmount amount, TRounding rounding)
{
    return MoneyMathUnit::WholeOf(amount, Scale, rounding) * Scale;
}

int64_t PercentOf(double amount, double percent, TRounding rounding)
{
    if (!MoneyMathUnit::Exact(amount) || !MoneyMathUnit::Exact(percent))
        return MoneyMathUnit::WholeOfLarge(amount * percent / 100, rounding);
    const MoneyMathUnit::TRatio a = MoneyMathUnit::Ratio(amount, MoneyMathUnit::FactorDecimals);
    const MoneyMathUnit::TRatio p = MoneyMathUnit::Ratio(percent, MoneyMathUnit::FactorDecimals);
    return MoneyMathUnit::WholeOf(a.num * p.num, a.den * p.den * 100, rounding);
}

double ProductToPlaces(double a, double b, int places, TRounding rounding)
{
    const MoneyMathUnit::TWide scale = MoneyMathUnit::PowerOfTen(places);
    if (!MoneyMathUnit::Exact(a) || !MoneyMathUnit::Exact(b))
        return double(MoneyMathUnit::WholeOfLarge(a * b * double(scale), rounding)) / double(scale);
    const MoneyMathUnit::TRatio x = MoneyMathUnit::Ratio(a, MoneyMathUnit::FactorDecimals);
    const MoneyMathUnit::TRatio y = MoneyMathUnit::Ratio(b, MoneyMathUnit::FactorDecimals);
    return double(MoneyMathUnit::WholeOf(x.num * y.num * scale, x.den * y.den, rounding)) / double(scale);
}

int64_t Product(double a, double b, TRounding rounding)
{
    return int64_t(ProductToPlaces(a, b, 0, rounding));
}

} // namespace MoneyMath
