// Money kept exact. Amounts are held in ten-thousandths of a dollar (whole cents are
// a hundred of them), and every rounding of an amount to whole dollars or cents reads a
// double as the decimal it stands for (its 15 significant digits), so that a sum such
// as 10.10 + 20.20 + 0.70, which comes out a hair below 31 in binary, is 31, and a
// share such as 7 % of 150 is the tie 10.5 it is on paper. The field store keeps
// doubles; these routines sit between it and every calculation, screen and report.
#pragma once

#include <QtCore/QString>

#include <cstdint>

namespace MoneyMath {

// Ten-thousandths of a dollar.
using TAmount = int64_t;
// Room for products of amounts and rates before they are divided back.
using TWide = __int128;

constexpr TAmount Scale = 10000;
constexpr TAmount CentScale = 100;

// How a value becomes a whole number (of dollars, cents, ...).
enum class TRounding {
    Trunc,       // toward zero
    Floor,       // round down: toward minus infinity
    Ceil,        // round up: toward plus infinity, whenever there is a fraction
    Round,       // nearest, halves to the even neighbour
    RoundHalfUp, // the whole part of x + 1/2 (halves up for positive values)
    RoundDown,   // the whole part of x + 0.000001 (a hair below a whole number is it)
    RoundUp,     // the calculation's round up: Round(x + 0.49) when x has a fraction, so
                 // a fraction of a cent or less stays down; a negative x is truncated
};

// The nearest ten-thousandth of x (halves to even); beyond a trillion dollars the
// amount stops there; not a number gives 0.
TAmount ToAmount(double x);
// The nearest double to the amount: 310000 gives exactly 31.
double ToDouble(TAmount amount);
// x to the nearest ten-thousandth, as a double, so that sums of cents compare and show
// exactly; values beyond 10^14 and not-a-number stay as they are.
double Amount4(double x);
// A number text (no separators) as an amount; empty or no number gives 0.
TAmount TextAmount(const QString& text);

// x as a whole number by the rule. Values beyond 10^20 are already whole.
int64_t Whole(double x, TRounding rounding);
int64_t Trunc(double x);
int64_t Floor(double x);
int64_t Ceil(double x);
int64_t Round(double x);
int64_t RoundHalfUp(double x);
int64_t RoundDown(double x);

// numerator / denominator (not 0) made whole by the rule.
int64_t Divide(TWide numerator, TWide denominator, TRounding rounding);

// x rounded to places decimals by the rule, as a double (2 places: cents).
double ToPlaces(double x, int places, TRounding rounding);

// An amount in ten-thousandths to whole dollars by the rule, still in ten-thousandths.
TAmount WholeDollars(TAmount amount, TRounding rounding);

// percent % of amount, worked exactly and then made whole by the rule: 29 % of 100 is
// 29, 7 % of 150 is the tie 10.5.
int64_t PercentOf(double amount, double percent, TRounding rounding);
// a x b worked exactly and then made whole, or rounded to places decimals, by the rule.
int64_t Product(double a, double b, TRounding rounding);
double ProductToPlaces(double a, double b, int places, TRounding rounding);

} // namespace MoneyMath
