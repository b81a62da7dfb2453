// Text helpers and the formatting and checking of tax file numbers, ABNs and Medicare
// card numbers.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

// '0'..'9' only: other scripts' digits (full-width, Arabic-Indic) are no digits to the
// file formats, keys and checksums.
bool IsDigit(QChar c);
// Blanks and control characters (code 32 and below), as the class library's trimming
// sees them.
bool IsBlankOrControl(QChar c);

// Clears list and fills it by the delimited-text rules: blanks and control characters
// also separate items, "..." keeps its blanks and loses its quotes ("" inside is one
// quote), and a delimiter at the very end adds an empty item. Throws
// std::invalid_argument for a missing list.
void Split(QChar delimiter, const QString& text, QStringList* list);
// Cuts text at every occurrence of separator; the search goes on after the separator's
// first character. An empty text gives one empty item.
void StrBreakApart(const QString& text, const QString& separator, QStringList* list);
// Deletes every blank (code 32) from text and returns the result.
QString RemoveSpaces(QString& text);
// The characters of text that are among the allowed ones (all below code 256).
QString StripChars(const QString& text, const QString& charSet);
// Appends fill up to length characters, then keeps the first length (right padding,
// whatever the name says).
QString PadLeft(const QString& text, int length, QChar fill);
// Puts fill in front up to length characters, then keeps the first length.
QString PadRight(const QString& text, int length, QChar fill);
// Fixed-point text with "." and the given decimals, right-aligned to at least width.
QString MyReal2Str(int width, int decimals, double value);
// Breaks text into lines of at most width characters, preferring a blank within the
// last 25 characters of a line. Always returns 1.
int LongStringFormat(const QString& text, int width, QStringList* list);
// Groups a text of 4 to 9 characters (blanks removed) by thousands with separator.
QString FormatValue(const QString& text, const QString& separator);

QString FormatTFN(const QString& text);
QString FormatABN(const QString& text);
QString FormatMedicare(const QString& text);

bool ValidABNNo(const QString& text, bool strict, bool skipDigitCheck);
bool ValidMedicare(const QString& text);
