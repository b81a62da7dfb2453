/*
 * Reads typed amounts and valid-character lists into checked form, formats numbers for display,
 * and keeps no state between calls. An amount is first read into a canonical string, and
 * WholeDigits expects that string rather than the typed text. Separators come from FormatSettings
 * on each call, so a canonical amount must be used under the settings it was read with.
 */
#include "Morvik/TaxFormatRules.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/StrProc.h"

#include <algorithm>
#include <cmath>

namespace TaxFormatRules {

bool InSet(const TValidChars& set, QChar c)
{
    return c.unicode() < 256 && set.test(c.unicode());
}

// Each pass takes one item off the front and then one separating comma. The text 0..9,,,x
// therefore adds the ten digits, the comma and x.
bool ParseValidChars(const QString& text, TValidChars& set)
{
    set.reset();
    const QString range = QStringLiteral("..");
    QString rest = text;
    while (!rest.isEmpty()) {
        QString item;
        if (rest.at(0) == QLatin1Char(',')) {
            if (rest.size() > 4 && rest.mid(1, 2) == range) {
                item = rest.left(4);
                rest = rest.mid(4);
            } else {
                item = QStringLiteral(",");
                rest = rest.mid(1);
            }
        } else {
            const qsizetype comma = rest.indexOf(QLatin1Char(','));
            item = comma < 0 ? rest : rest.left(comma);
            rest = comma < 0 ? QString() : rest.mid(comma);
        }
        if (rest.startsWith(QLatin1Char(',')))
            rest = rest.mid(1);

        if (item.size() == 1) {
            if (item.at(0).unicode() < 256)
                set.set(item.at(0).unicode());
        } else if (item.size() == 4 && item.mid(1, 2) == range) {
            const int first = item.at(0).unicode();
            // Clipped to the last position of the set; a backward range such as z..a adds nothing.
            const int last = std::min<int>(item.at(3).unicode(), 255);
            for (int c = first; c <= last; ++c)
                set.set(size_t(c));
        } else {
            set.reset();
            return false;
        }
    }
    return true;
}

// Digits are collected while separators are checked and dropped. With a comma for thousands and a
// point for decimals, -01,234.50 gives -1234.50; with wholeDollars it gives Cents and canonical
// stays empty.
TTypedAmount ReadTypedAmount(const QString& text, bool wholeDollars, QString& canonical)
{
    canonical.clear();
    const QChar point = FormatSettings().DecimalSeparator;
    const QChar thousands = FormatSettings().ThousandSeparator;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return TTypedAmount::Empty;
    int i = 0;
    const int n = int(trimmed.size());
    const bool negative = trimmed.at(0) == QLatin1Char('-');
    if (negative)
        ++i;
    // Whole part: every group after a separator holds exactly three digits.
    QString whole;
    int groupDigits = 0;
    bool grouped = false;
    for (; i < n && trimmed.at(i) != point; ++i) {
        const QChar c = trimmed.at(i);
        if (IsDigit(c)) {
            whole += c;
            // The first group may have one to three digits, later ones exactly three. So 1234,567
            // fails at its comma and 1,,234 at its second comma.
            ++groupDigits;
        } else if ((c == thousands || c == QLatin1Char(' ')) && groupDigits > 0 && groupDigits <= 3
                   && (!grouped || groupDigits == 3)) {
            grouped = true;
            groupDigits = 0;
        } else {
            return TTypedAmount::NoNumber;
        }
        if (grouped && groupDigits > 3)
            return TTypedAmount::NoNumber;
    }
    // The loop cannot tell that a group is too short when the digits end, so 12,34 is refused
    // here.
    if (grouped && groupDigits != 3)
        return TTypedAmount::NoNumber;
    QString fraction;
    if (i < n) {
        for (++i; i < n; ++i) {
            if (!IsDigit(trimmed.at(i)))
                return TTypedAmount::NoNumber;
            fraction += trimmed.at(i);
        }
    }
    if (whole.isEmpty() && fraction.isEmpty())
        return TTypedAmount::NoNumber;
    while (whole.size() > 1 && whole.at(0) == QLatin1Char('0'))
        whole.remove(0, 1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    // Also true for an empty fraction, so both 5 and 5. pass as whole dollars.
    const bool zeroFraction = std::all_of(fraction.begin(), fraction.end(), [](QChar c) { return c == QLatin1Char('0'); });
    if (wholeDollars && !zeroFraction)
        return TTypedAmount::Cents;
    canonical = whole;
    if (!wholeDollars && !fraction.isEmpty())
        canonical += point + fraction;
    // Zero never carries a minus: -0.00 becomes 0.00.
    if (negative && !(whole == QLatin1String("0") && zeroFraction))
        canonical.prepend(QLatin1Char('-'));
    return TTypedAmount::Amount;
}

int WholeDigits(const QString& canonical)
{
    int digits = 0;
    for (const QChar c : canonical) {
        if (c == FormatSettings().DecimalSeparator)
            break;
        if (IsDigit(c))
            ++digits;
    }
    return digits;
}

bool IsAmountChar(QChar c)
{
    return IsDigit(c) || c == FormatSettings().DecimalSeparator || c == FormatSettings().ThousandSeparator;
}

QString WholeDollarsMessage(const QString& name)
{
    const QString subject = name.isEmpty() ? QStringLiteral("This amount") : QLatin1Char('"') + name + QLatin1Char('"');
    return subject + QStringLiteral(" is shown in whole dollars only. Re-enter it without the cents.");
}

QString NoNumberMessage(const QString& text)
{
    return text + QStringLiteral(" is an invalid numeric entry. Re-enter the amount before continuing.");
}

QString DecimalsMessage(const QString& name, int decimals)
{
    const QString subject = QLatin1Char('"') + name + QLatin1Char('"');
    if (decimals <= 0)
        return subject + QStringLiteral(" takes whole numbers only. Re-enter it without the decimals.");
    return subject + QStringLiteral(" takes at most ") + IntToStr(decimals) +
           QStringLiteral(" decimal places. Re-enter it with no more than ") + IntToStr(decimals) +
           QStringLiteral(".");
}

QString FixedDecimals(double value, int digits)
{
    return Format(QStringLiteral("%.") + IntToStr(digits) + QLatin1Char('f'), {value});
}

// Whole digits use up the precision first, decimals get the rest, and zeros fill the remaining
// places. With precision 6 and 4 digits, 1234.5678 keeps 2 real decimals and becomes 1234.5700.
QString FixedNotation(double value, int precision, int digits)
{
    precision = std::clamp(precision, 1, 15);
    digits = std::clamp(digits, 0, 18);
    // Zero has no finite logarithm, so it must leave before the digit count.
    if (value == 0)
        return FixedDecimals(0, digits);
    // Zero or negative below 1: 0.05 gives -1, which leaves room for more decimals because leading
    // zeros are not significant.
    const int wholeDigits = int(std::floor(std::log10(std::abs(value)))) + 1;
    if (wholeDigits > precision)
        return Format(QStringLiteral("%.") + IntToStr(precision) + QLatin1Char('g'), {value});
    const int significant = std::min(digits, precision - wholeDigits);
    QString text = FixedDecimals(value, significant);
    if (significant < digits) {
        // Text without decimals has no point yet; zeros added directly would enlarge the whole
        // part.
        if (significant == 0)
            text += FormatSettings().DecimalSeparator;
        text += QString(digits - significant, QLatin1Char('0'));
    }
    return text;
}

} // namespace TaxFormatRules
