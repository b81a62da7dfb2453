// Money kept exact. Amounts are held in ten-thousandths of a dollar (whole cents are
// a hundred of them), and every rounding of an amount to whole dollars or cents reads a
// double as the decimal it stands for (its 15 significant digits), so that a sum such
// as 10.10 + 20.20 + 0.70, which comes out a hair below 31 in binary, is 31, and a
// share such as 7 % of 150 is the tie 10.5 it is on paper. The field store keeps
// doubles; these routines sit between it and every calculation, screen and report.
#pragma once

#include <QtCore/QString>

#include <compare>
#include <concepts>
#include <cstdint>

namespace MoneyMath {

// The literal 0, which is 0 in every unit, so an amount compares with it (amount > 0);
// any other number, and any variable, does not convert.
struct TZeroLiteral {
    template <class T>
        requires std::same_as<T, int>
    consteval TZeroLiteral(T literal)
    {
        if (literal != 0)
            throw "an amount compares with the literal 0 only";
    }
};

// An exact amount: ten-thousandths of a dollar. It is made from ten-thousandths only by
// name (TAmount(n)), from dollars only by FromDollars or Dollars, and back to dollars by
// ToDollars; it adds to and compares with amounts alone, so a sum that mixes dollars with
// ten-thousandths, or an amount compared with a double, does not compile.
class TAmount {
public:
    constexpr TAmount() = default;
    template <std::integral T>
    constexpr explicit TAmount(T tenThousandths) : fUnits(int64_t(tenThousandths))
    {
    }

    constexpr int64_t TenThousandths() const { return fUnits; }
    constexpr bool IsZero() const { return fUnits == 0; }
    constexpr bool IsPositive() const { return fUnits > 0; }
    constexpr bool IsNegative() const { return fUnits < 0; }

    constexpr TAmount operator-() const { return TAmount(-fUnits); }
    constexpr TAmount& operator+=(TAmount other)
    {
        fUnits += other.fUnits;
        return *this;
    }
    constexpr TAmount& operator-=(TAmount other)
    {
        fUnits -= other.fUnits;
        return *this;
    }
    friend constexpr TAmount operator+(TAmount a, TAmount b) { return TAmount(a.fUnits + b.fUnits); }
    friend constexpr TAmount operator-(TAmount a, TAmount b) { return TAmount(a.fUnits - b.fUnits); }
    friend constexpr bool operator==(TAmount a, TAmount b) = default;
    friend constexpr auto operator<=>(TAmount a, TAmount b) = default;
    friend constexpr bool operator==(TAmount a, TZeroLiteral) { return a.fUnits == 0; }
    friend constexpr std::strong_ordering operator<=>(TAmount a, TZeroLiteral) { return a.fUnits <=> 0; }

    // A count of the amount (days, children, units): amount x count.
    template <std::integral T>
    constexpr TAmount Times(T count) const
    {
        return TAmount(fUnits * int64_t(count));
    }

private:
    int64_t fUnits = 0;
};

constexpr TAmount Abs(TAmount amount) { return amount.IsNegative() ? -amount : amount; }
// The amount, or 0 when it is negative.
constexpr TAmount NotBelowZero(TAmount amount) { return amount.IsNegative() ? TAmount() : amount; }

// Room for products of amounts and rates before they are divided back.
using TWide = __int128;

constexpr int64_t Scale = 10000;
constexpr int64_t CentScale = 100;

// Whole dollars as an amount, for thresholds and limits written in dollars.
// (A double is not whole dollars: it goes through FromDollars.)
template <std::integral T>
constexpr TAmount Dollars(T dollars)
{
    return TAmount(int64_t(dollars) * Scale);
}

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

// The nearest ten-thousandth of dollars x (halves to even); beyond a trillion dollars
// the amount stops there; not a number gives 0.
TAmount FromDollars(double x);
// The nearest double to the amount: TAmount(310000) gives exactly 31.
double ToDollars(TAmount amount);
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

// The amount to whole dollars, or whole cents, by the rule.
TAmount WholeDollars(TAmount amount, TRounding rounding);
TAmount WholeCents(TAmount amount, TRounding rounding);

// percent % of amount, worked exactly and then made whole by the rule: 29 % of 100 is
// 29, 7 % of 150 is the tie 10.5.
int64_t PercentOf(double amount, double percent, TRounding rounding);
// amount x numerator / denominator (a rate written as a fraction, not money), worked
// exactly and then made whole dollars, or whole cents, by the rule.
TAmount ShareOf(TAmount amount, int64_t numerator, int64_t denominator, TRounding rounding);
TAmount ShareOfToCents(TAmount amount, int64_t numerator, int64_t denominator, TRounding rounding);
// a x b worked exactly and then made whole, or rounded to places decimals, by the rule.
int64_t Product(double a, double b, TRounding rounding);
double ProductToPlaces(double a, double b, int places, TRounding rounding);

} // namespace MoneyMath
