// Decimal digits of a double, shared by the run-time's number and Format routines.
#pragma once

#include <QtCore/QString>

#include <climits>

namespace RunTimeDecimal {

inline constexpr int kNoDecimalLimit = INT_MAX;

// Up to 15 significant digits, kept without a heap allocation.
struct TDigits {
    static constexpr int kCapacity = 20;
    char d[kCapacity] = {};
    int n = 0;
    int size() const { return n; }
    bool empty() const { return n == 0; }
    char operator[](size_t i) const { return d[i]; }
    const char* data() const { return d; }
};

// value = 0.digits x 10^exponent; no trailing zeros; empty digits for zero.
struct TDecimal {
    bool negative = false;
    TDigits digits;
    int exponent = 0;
};

// Rounds the value's 15-significant-digit text, halves away from zero, to at most
// precision significant digits and at most decimals digits after the point.
TDecimal ToDecimal(double value, int precision, int decimals);
// "-1234.50": fixed decimals, optional thousands separators.
QString FixedText(double value, int decimals, bool thousands);
// "$1,234.50", "-$1,234.50".
QString CurrencyText(double value, int decimals);
// "1.50000000000000E+003".
QString ScientificText(double value, int precision, int exponentDigits);
// "1234.5", "1E20".
QString GeneralTextOf(double value, int precision);

} // namespace RunTimeDecimal
