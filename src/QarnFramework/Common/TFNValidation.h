// The tax file number check.
#pragma once

#include <QtCore/QString>

// True for a blank text and for a 7- to 9-character number whose weighted digit sum
// is divisible by 11 (blanks between the groups allowed).
bool ValidFileNo(const QString& text);
