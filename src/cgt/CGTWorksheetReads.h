// Reading stored CGT worksheets where they lie (the open worksheet is left alone) and
// the number texts of the CGT tables.
#pragma once

#include <QtCore/QString>

namespace CGTWorksheetReads {

double Val(int kind, int number, int field);
QString Str(int kind, int number, int field);
bool Checked(int kind, int number, int field);
// A table cell's number; 0 when it holds none.
double Number(const QString& text);
// A whole number right-aligned in ten characters, as the summary tables show amounts.
QString Padded(double value);

} // namespace CGTWorksheetReads
