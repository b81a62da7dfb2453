#include "Morvik/TaxFormatRules.h"

#include "QarnFramework/Common/RunTime.h"

#include <algorithm>
#include <cmath>

namespace TaxFormatRules {

bool InSet(const TValidChars& set, QChar c)
{
    return c.unicode() < 256 && set.test(c.unicode());
}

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

QString FixedDecimals(double value, int digits)
{
    return Format(QStringLiteral("%.") + IntToStr(digits) + QLatin1Char('f'), {value});
}

QString FixedNotation(double value, int precision, int digits)
{
    precision = std::clamp(precision, 1, 15);
    digits = std::clamp(digits, 0, 18);
    if (value == 0)
        return FixedDecimals(0, digits);
    const int wholeDigits = int(std::floor(std::log10(std::abs(value)))) + 1;
    if (wholeDigits > precision)
        return Format(QStringLiteral("%.") + IntToStr(precision) + QLatin1Char('g'), {value});
    const int significant = std::min(digits, precision - wholeDigits);
    QString text = FixedDecimals(value, significant);
    if (significant < digits) {
        if (significant == 0)
            text += FormatSettings().DecimalSeparator;
        text += QString(digits - significant, QLatin1Char('0'));
    }
    return text;
}

} // namespace TaxFormatRules
