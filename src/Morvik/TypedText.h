// What the controls do with a typed or pasted text before it goes into a field.
#pragma once

#include <QtCore/QString>

namespace TypedText {

// A typed text holding a character the control does not take.
QString InvalidCharsMessage();

// A text bound for a list field, whose items are lines of the return file: every
// carriage return and line feed becomes a blank.
QString OneLine(const QString& text);
// The typographic quotes and dashes a paste brings (’ ‘ “ ” – —) in their plain forms.
QString PlainPunctuation(const QString& text);
// Every character fits the single byte the return file keeps of it.
bool IsSingleByte(const QString& text);

} // namespace TypedText
