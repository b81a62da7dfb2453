// What the controls do with a typed or pasted text before it goes into a field.
#pragma once

#include <QtCore/QString>

namespace TypedText {

// A typed text holding a character the control does not take.
QString InvalidCharsMessage();

// What a pasted or dropped text stands for in a control of that kind.
enum class TPasteKind : unsigned char {
    // Words: the line break that ends a copied line or table cell is no part of it.
    Text,
    // A number or date: the blanks, tabs and line ends around it are dropped.
    Number,
    // An amount: as a number, and a dollar sign in front ("$120", "-$120") and thousands
    // separators between whole groups of three digits ("1,250.50") are dropped too.
    Amount,
    // An identifier copied grouped as it is shown: every blank is dropped.
    Digits,
};
QString CleanPaste(const QString& text, TPasteKind kind);

// A text bound for a list field, whose items are lines of the return file: every
// carriage return and line feed becomes a blank.
QString OneLine(const QString& text);
// The typographic quotes and dashes a paste brings (’ ‘ “ ” – —) in their plain forms.
QString PlainPunctuation(const QString& text);
// Every character has a byte of its own in the return file.
bool IsSingleByte(const QString& text);

} // namespace TypedText
