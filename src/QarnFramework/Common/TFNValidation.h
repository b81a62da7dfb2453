// The tax file number check.
#pragma once

#include <QtCore/QString>

// True for a blank text and for a 7- to 9-character number whose weighted digit sum
// is divisible by 11 (blanks between the groups allowed).
bool ValidFileNo(const QString& text);

// The ASCII digits of a tax file number text, in order: the key a return file is
// encrypted with. Digits of other scripts are dropped like any other character, so a
// key is always bytes '0'..'9'.
QString TFNKeyDigits(const QString& text);
