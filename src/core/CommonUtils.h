// Rounding rules of the calculations and screens, a date with a long month name, a
// look-up in a list of texts, and the fixed messages of the super co-contribution
// worksheets.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>

// trunc(x + 0.000001): a value a hair below a whole number counts as that number.
int64_t RoundDown(double x);
// RoundDown of x x 10^places, divided by 10^places.
double RoundDownToDecimal(int places, double x);
// trunc(x + 0.5): halves go up for positive values.
int32_t RoundOK(double x);
// 10^-places as text ("0.01" for 2); "0.1" for 1 or less.
QString addZeros(int places);
// The number of a decimal text, rounded up to the places whenever the text has more
// decimals (also when they are zeros). For non-negative amounts.
double RoundUpToSpecificDecPlaces(const QString& text, int places);

// The first entry equal to the text, ASCII letter case ignored; -1 when none.
int GetStringIndex(const QString& text, const QStringList& texts);
// "5/March/2015" as "05/03/2015"; empty when the day, the long month name or the year
// cannot be read. The numbers are not range-checked.
QString FullDateToDate8(const QString& text);

QString GetSCCAmountExceedMsg();
QString GetSCCTotalAmountExceedMsg();
QString GetSCCMustEnterIncomeAmountMsg();
QString GetSCCMustEnterExpensesAmountMsg();
QString GetSCCSEIMustEnterIncomeAmountMsg();
QString GetSCCAutoFillValidationMsg();
QString GetSCCIncomeJointNotFromEmploymentValidationMsg();
