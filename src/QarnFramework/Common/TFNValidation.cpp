/*
 * Takes the digits out of a tax file number for use as a key, and separately checks a typed number
 * by its length and a weighted digit sum; taking a key checks nothing.
 */
#include "QarnFramework/Common/TFNValidation.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/StrProc.h"

QString TFNKeyDigits(const QString& text)
{
    QString digits;
    for (const QChar c : text)
        if (IsDigit(c))
            digits += c;
    return digits;
}

bool ValidFileNo(const QString& text)
{
    const QString trimmed = Trim(text);
    if (trimmed.isEmpty())
        return true;
    if (trimmed == QLatin1String("0"))
        return false;
    QString number = trimmed;
    number.remove(QLatin1Char(' '));
    int asInteger = -1;
    // Zeros alone would pass the sum below, since 0 % 11 is 0, so 000 000 000 is refused here.
    if (TryStrToInt(number, asInteger) && asInteger == 0)
        return false;
    const qsizetype n = number.size();
    if (n < 7 || n > 9)
        return false;
    static const int weights7[] = {10, 7, 8, 4, 6, 3, 1};
    static const int weights8[] = {10, 7, 8, 4, 6, 3, 5, 1};
    static const int weights9[] = {10, 7, 8, 4, 6, 3, 5, 2, 1};
    const int* weights = n == 7 ? weights7 : n == 8 ? weights8 : weights9;
    int sum = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = number.at(i);
        const int digit = IsDigit(c) ? c.unicode() - '0' : 0;
        sum += digit * weights[i];
    }
    // 100000001 passes: 1 * 10 + 1 * 1 = 11.
    return sum % 11 == 0;
}
