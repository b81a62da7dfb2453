/*
 * Rounds amounts, converts dates with a month name, searches text lists and supplies fixed
 * worksheet messages. The plain rounding functions pass their work to MoneyMath, while rounding up
 * works on the decimal text itself through integers. Text comparisons here fold only the ASCII
 * letters, whatever the locale. Nothing in this code keeps state between calls.
 */
#include "core/CommonUtils.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/MoneyMath.h"

namespace CommonUtilsUnit {

// Gives 1 for zero or negative places. The result fits for up to 18 places; 10^19 is beyond
// int64_t.
int64_t PowerOfTen(int places)
{
    int64_t scale = 1;
    for (int i = 0; i < places; ++i)
        scale *= 10;
    return scale;
}

QChar AsciiLower(QChar c)
{
    // Upper and lower case lie 32 apart in ASCII: 'A' is 65, 'a' is 97. Letters outside A to Z,
    // such as accented ones, come back unchanged and so must match exactly.
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z') ? QChar(c.unicode() + 32) : c;
}

bool SameTextAscii(const QString& a, const QString& b)
{
    // Equal lengths are also what keeps b.at(i) in range below.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (AsciiLower(a.at(i)) != AsciiLower(b.at(i)))
            return false;
    return true;
}

} // namespace CommonUtilsUnit

int64_t RoundDown(double x) { return MoneyMath::RoundDown(x); }

double RoundDownToDecimal(int places, double x) { return MoneyMath::ToPlaces(x, places, MoneyMath::TRounding::RoundDown); }

// The rounded value must fit into 32 bits.
int32_t RoundOK(double x) { return int32_t(MoneyMath::RoundHalfUp(x)); }

QString addZeros(int places)
{
    if (places <= 1)
        return QStringLiteral("0.1");
    // For 3 places: "0." plus two zeros plus "1" gives "0.001".
    return QStringLiteral("0.") + QString(places - 1, QLatin1Char('0')) + QLatin1Char('1');
}

double RoundUpToSpecificDecPlaces(const QString& text, int places)
{
    const double value = StrToFloat(text);
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return value;
    // Trimmed first, so that trailing blanks do not count as decimals and trigger the rounding.
    const QString decimals = Trim(text.mid(dot + 1));
    if (decimals.size() <= places)
        return value;
    // Whole tenths, hundredths, ... kept as integers so that no binary fraction creeps in.
    const int64_t scale = CommonUtilsUnit::PowerOfTen(places);
    const int64_t whole = StrToInt(Trim(text.left(dot)));
    const int64_t kept = StrToInt(Trim(decimals.left(places)));
    // "12.341" to 2 places: scale 100, whole 12, kept 34, so (1200 + 34 + 1) / 100 = 12.35. The
    // kept decimals are added to the whole part, which is right only for amounts that are not
    // negative.
    return double(whole * scale + kept + 1) / double(scale);
}

int GetStringIndex(const QString& text, const QStringList& texts)
{
    for (int i = 0; i < texts.size(); ++i)
        if (CommonUtilsUnit::SameTextAscii(text, texts.at(i)))
            return i;
    return -1;
}

// Cuts the text at its first two slashes. For "5/March/2015" the day is 5, the rest "March/2015",
// then the month name "March" and the year 2015. A missing slash leaves the day or the month
// unread, which ends in the empty result.
QString FullDateToDate8(const QString& text)
{
    QString rest = text;
    const qsizetype firstSlash = rest.indexOf(QLatin1Char('/'));
    const int day = StrToIntDef(firstSlash < 0 ? QString() : rest.left(firstSlash), -1);
    rest = rest.mid(firstSlash + 1);
    const qsizetype secondSlash = rest.indexOf(QLatin1Char('/'));
    const QString monthName = secondSlash < 0 ? QString() : rest.left(secondSlash);
    const int year = StrToIntDef(rest.mid(secondSlash + 1), -1);
    int month = 0;
    // The month names come from the format settings, so the text must use the same language as
    // they do. Month stays 0 when none matches.
    for (int m = 1; m <= 12; ++m)
        if (CommonUtilsUnit::SameTextAscii(monthName, FormatSettings().LongMonthNames[m - 1]))
            month = m;
    // -1 marks an unreadable number, so a day or year actually written as -1 is refused too.
    if (day == -1 || month == 0 || year == -1)
        return QString();
    return FormatFloat(QStringLiteral("00"), day) + QLatin1Char('/') + FormatFloat(QStringLiteral("00"), month) +
           QLatin1Char('/') + FormatFloat(QStringLiteral("0000"), year);
}

QString GetSCCAmountExceedMsg()
{
    // The line break is part of the text, so the message has two lines where it is shown.
    return QStringLiteral("The amount entered cannot exceed the amount in the 'Amount shown on your tax return' "
                          "column. \r\nRe-enter the amount before continuing.");
}

QString GetSCCTotalAmountExceedMsg()
{
    return QStringLiteral("The total amount entered for all worksheets cannot exceed the amount in the 'Amount "
                          "shown on your tax return' column. \r\nCheck this amount on all worksheets before "
                          "continuing.");
}

QString GetSCCMustEnterIncomeAmountMsg()
{
    return QStringLiteral("You must enter income amounts. If there is no related income amount for this Joint "
                          "income group, enter '0'.");
}

QString GetSCCMustEnterExpensesAmountMsg()
{
    return QStringLiteral("You must enter deduction amounts. If there is no deduction amount for the item, enter "
                          "'0'.");
}

QString GetSCCSEIMustEnterIncomeAmountMsg()
{
    return QStringLiteral("You must enter income amounts. If there is no income amount for the item, enter '0'.");
}

QString GetSCCAutoFillValidationMsg()
{
    return QStringLiteral("The total amount entered for all worksheets (including any joint income group "
                          "worksheets you may have completed) cannot exceed the amount in the 'Amount shown on "
                          "your tax return' column. Check this amount on all worksheets before continuing. Select "
                          "'Joint income group worksheets' from this screen to review the Joint income group "
                          "worksheets.");
}

QString GetSCCIncomeJointNotFromEmploymentValidationMsg()
{
    return QStringLiteral("The sum of the amounts entered at 'Jointly earned income that is not from employment or "
                          "business' must be zero or greater than zero. Check the amounts in this column before "
                          "continuing.");
}
