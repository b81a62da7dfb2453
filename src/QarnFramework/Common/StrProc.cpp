#include "QarnFramework/Common/StrProc.h"

#include "QarnFramework/Common/RunTime.h"

#include <algorithm>
#include <stdexcept>

bool IsBlankOrControl(QChar c)
{
    return c.unicode() <= 32;
}

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

namespace StrProcUnit {

int DigitValue(QChar c)
{
    return IsDigit(c) ? c.unicode() - '0' : 0;
}

// The text between a quote at pos and its closing quote; a doubled quote stands for
// one. pos ends after the closing quote (or at the end when there is none).
QString ExtractQuoted(const QString& text, qsizetype& pos, QChar quote)
{
    QString result;
    ++pos;
    while (pos < text.size()) {
        const QChar c = text.at(pos);
        if (c == quote) {
            if (pos + 1 < text.size() && text.at(pos + 1) == quote) {
                result += quote;
                pos += 2;
                continue;
            }
            ++pos;
            return result;
        }
        result += c;
        ++pos;
    }
    return result;
}

// The first firstGroup characters, then groups of three, joined by separator.
QString GroupDigits(const QString& text, int firstGroup, int groups, const QString& separator)
{
    QString result = text.left(firstGroup);
    for (int i = 0; i < groups; ++i)
        result += separator + text.mid(firstGroup + 3 * i, 3);
    return result;
}

} // namespace StrProcUnit

void Split(QChar delimiter, const QString& text, QStringList* list)
{
    if (!list)
        throw std::invalid_argument("Split: no list given");
    const QChar quote = QLatin1Char('"');
    list->clear();
    const qsizetype n = text.size();
    qsizetype pos = 0;
    while (pos < n && IsBlankOrControl(text.at(pos)))
        ++pos;
    while (pos < n) {
        QString item;
        if (text.at(pos) == quote) {
            item = StrProcUnit::ExtractQuoted(text, pos, quote);
        } else {
            const qsizetype start = pos;
            while (pos < n && !IsBlankOrControl(text.at(pos)) && text.at(pos) != delimiter)
                ++pos;
            item = text.mid(start, pos - start);
        }
        list->append(item);
        while (pos < n && IsBlankOrControl(text.at(pos)))
            ++pos;
        if (pos < n && text.at(pos) == delimiter) {
            if (pos + 1 == n)
                list->append(QString());
            do
                ++pos;
            while (pos < n && IsBlankOrControl(text.at(pos)));
        }
    }
}

void StrBreakApart(const QString& text, const QString& separator, QStringList* list)
{
    if (!list)
        return;
    list->clear();
    if (separator.isEmpty()) {
        list->append(text);
        return;
    }
    QString rest = text;
    qsizetype at;
    while ((at = rest.indexOf(separator)) >= 0) {
        list->append(rest.left(at));
        rest = rest.mid(at + 1);
    }
    list->append(rest);
}

QString RemoveSpaces(QString& text)
{
    text.remove(QLatin1Char(' '));
    return text;
}

QString StripChars(const QString& text, const QString& charSet)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() <= 255 && charSet.contains(c))
            result += c;
    }
    return result;
}

QString PadLeft(const QString& text, int length, QChar fill)
{
    length = std::max(length, 0);
    QString result = text;
    if (result.size() < length)
        result += QString(length - result.size(), fill);
    return result.left(length);
}

QString PadRight(const QString& text, int length, QChar fill)
{
    length = std::max(length, 0);
    QString result = text;
    if (result.size() < length)
        result.prepend(QString(length - result.size(), fill));
    return result.left(length);
}

QString MyReal2Str(int width, int decimals, double value)
{
    QString picture = QStringLiteral("0");
    if (decimals > 0)
        picture += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    QString result = FormatFloat(picture, value);
    if (result.size() < width)
        result.prepend(QString(width - result.size(), QLatin1Char(' ')));
    return result;
}

int LongStringFormat(const QString& text, int width, QStringList* list)
{
    if (!list)
        return 1;
    list->clear();
    QString rest = Trim(text);
    while (!rest.isEmpty()) {
        if (rest.size() <= width) {
            list->append(rest);
            break;
        }
        // Position (1-based) of the last blank within the first width characters.
        int lastBlank = 0;
        for (int i = 1; i <= width; ++i) {
            if (rest.at(i - 1) == QLatin1Char(' '))
                lastBlank = i;
        }
        int cut = (lastBlank == 0 || lastBlank < width - 25) ? width : lastBlank;
        // A width below 1 must still make progress.
        cut = std::max(cut, 1);
        list->append(rest.left(cut));
        rest = Trim(rest.mid(cut));
    }
    return 1;
}

QString FormatValue(const QString& text, const QString& separator)
{
    QString value = text;
    RemoveSpaces(value);
    const int n = int(value.size());
    if (n >= 4 && n <= 6)
        return StrProcUnit::GroupDigits(value, n - 3, 1, separator);
    if (n >= 7 && n <= 9)
        return StrProcUnit::GroupDigits(value, n - 6, 2, separator);
    return value;
}

QString FormatTFN(const QString& text)
{
    QString value = text;
    RemoveSpaces(value);
    const int n = int(value.size());
    if (n >= 7 && n <= 9)
        return StrProcUnit::GroupDigits(value, n - 6, 2, QStringLiteral(" "));
    return value;
}

QString FormatABN(const QString& text)
{
    QString value = text;
    RemoveSpaces(value);
    if (value.isEmpty())
        return value;
    if (value.size() < 11)
        value.prepend(QString(11 - value.size(), QLatin1Char('0')));
    return StrProcUnit::GroupDigits(value.left(11), 2, 3, QStringLiteral(" "));
}

QString FormatMedicare(const QString& text)
{
    QString value = text;
    RemoveSpaces(value);
    if (value.isEmpty())
        return value;
    if (value.size() < 10)
        value = PadLeft(value, 10, QLatin1Char(' '));
    return value.left(4) + QLatin1Char(' ') + value.mid(4, 5) + QLatin1Char(' ') + value.mid(9, 1);
}

bool ValidABNNo(const QString& text, bool strict, bool skipDigitCheck)
{
    if (Trim(text).isEmpty())
        return true;
    if (!skipDigitCheck && !std::all_of(text.begin(), text.end(), IsDigit))
        return false;
    QString digits;
    for (const QChar c : text) {
        if (IsDigit(c))
            digits += c;
    }
    if (strict) {
        qsizetype zeros = 0;
        while (zeros + 1 < digits.size() && digits.at(zeros) == QLatin1Char('0'))
            ++zeros;
        digits.remove(0, zeros);
    }
    if (digits.size() < 11 || digits.at(0) == QLatin1Char('0'))
        return !strict;
    static const int weights[11] = {10, 1, 3, 5, 7, 9, 11, 13, 15, 17, 19};
    int sum = 0;
    for (int i = 0; i < 11; ++i) {
        int d = StrProcUnit::DigitValue(digits.at(i));
        if (i == 0)
            d -= 1;
        sum += d * weights[i];
    }
    return sum % 89 == 0;
}

namespace StrProcUnit {
// Whether the character at a 1-based position is a digit.
bool isValidDigit(const QString& text, int position)
{
    return position >= 1 && position <= text.size() && IsDigit(text.at(position - 1));
}
} // namespace StrProcUnit

bool ValidMedicare(const QString& text)
{
    using StrProcUnit::isValidDigit;
    QString value = text;
    RemoveSpaces(value);
    if (value.isEmpty())
        return true;
    if (value.size() != 10)
        return false;
    const QChar first = value.at(0);
    if (first < QLatin1Char('2') || first > QLatin1Char('6'))
        return false;
    static const int weights[8] = {1, 3, 7, 9, 1, 3, 7, 9};
    int sum = 0;
    for (int i = 1; i <= 8; ++i) {
        if (!isValidDigit(value, i))
            return false;
        sum += StrProcUnit::DigitValue(value.at(i - 1)) * weights[i - 1];
    }
    return isValidDigit(value, 9) && StrProcUnit::DigitValue(value.at(8)) == sum % 10 && isValidDigit(value, 10);
}
