#include "Morvik/TypedText.h"

#include <algorithm>

namespace TypedText {

QString InvalidCharsMessage()
{
    return QStringLiteral("Result contains invalid characters");
}

QString OneLine(const QString& text)
{
    QString line = text;
    for (QChar& c : line) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    return line;
}

QString PlainPunctuation(const QString& text)
{
    QString plain = text;
    for (QChar& c : plain) {
        switch (c.unicode()) {
        case 0x2018: // ‘
        case 0x2019: // ’
            c = QLatin1Char('\'');
            break;
        case 0x201C: // “
        case 0x201D: // ”
            c = QLatin1Char('"');
            break;
        case 0x2013: // –
        case 0x2014: // —
            c = QLatin1Char('-');
            break;
        default:
            break;
        }
    }
    return plain;
}

bool IsSingleByte(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 256; });
}

} // namespace TypedText
