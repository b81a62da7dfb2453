// The checking and formatting rules that the typed edit and the typed grid column
// share: the valid-characters syntax, fixed notation of numbers and the date form.
#pragma once

#include <QtCore/QString>

#include <bitset>

// Single-byte characters; a character above 255 is never in the set.
using TValidChars = std::bitset<256>;

namespace TaxFormatRules {

// The one form in which the controls read and show dates.
inline const QString DateFormat = QStringLiteral("dd/mm/yyyy");

bool InSet(const TValidChars& set, QChar c);

// Parses a valid-characters text: a comma-separated list of single characters and
// "a..z" ranges, where a leading comma is an item of its own unless a range starts
// with it. False (and an empty set) for an item of any other length.
bool ParseValidChars(const QString& text, TValidChars& set);

// What a typed amount says under the fixed format settings.
enum class TTypedAmount {
    Empty,    // blanks only
    Amount,   // a number, written plainly in canonical
    Cents,    // a fraction other than zero where whole dollars were asked for
    NoNumber, // anything else ("52.000,50", "1.2.3", "12-3")
};

// Reads an amount as the user typed it: blanks around it, an optional leading minus,
// whole digits that may be grouped in threes by the thousands separator (or a blank), an
// optional decimal point and its digits. canonical is the number with no separators and
// no leading zeros ("-1234.56", "0.01", "7"); with wholeDollars a zero fraction is left
// out and any other is Cents. Digits are never joined across a separator they do not fit.
TTypedAmount ReadTypedAmount(const QString& text, bool wholeDollars, QString& canonical);
// The digits of a canonical amount before its point.
int WholeDigits(const QString& canonical);
// The characters that may be typed into an amount: digits, the decimal point and the
// thousands separator (the minus sign has rules of its own).
bool IsAmountChar(QChar c);

// The messages of a typed amount that is refused, shared by the edit and the grid column.
QString WholeDollarsMessage(const QString& name);
QString NoNumberMessage(const QString& text);
// A number with more decimals than the column takes (none: a whole number).
QString DecimalsMessage(const QString& name, int decimals);

// The value with the given decimals.
QString FixedDecimals(double value, int digits);
// The value with at most precision significant digits, shown with the given decimals;
// in general notation when its whole part has more digits than the precision.
QString FixedNotation(double value, int precision, int digits);

} // namespace TaxFormatRules
