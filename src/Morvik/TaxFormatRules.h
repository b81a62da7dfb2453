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

// The value with the given decimals.
QString FixedDecimals(double value, int digits);
// The value with at most precision significant digits, shown with the given decimals;
// in general notation when its whole part has more digits than the precision.
QString FixedNotation(double value, int precision, int digits);

} // namespace TaxFormatRules
