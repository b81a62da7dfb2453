/*
 * Brings typed and pasted text into the form the controls and the return file take. CleanPaste
 * picks the cleaning by the kind of control and leaves amounts to PlainAmount, while OneLine and
 * PlainPunctuation replace characters one for one, so positions in the text hold. The cleaning
 * functions return a new text and leave their argument as it was.
 */
#include "Morvik/TypedText.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/SingleByteText.h"

#include <QtCore/QRegularExpression>


namespace TypedText {

QString InvalidCharsMessage()
{
    return QStringLiteral("Result contains invalid characters");
}

namespace {

// An amount as a statement or a sheet writes it, where its meaning is plain: a sign and a
// dollar sign in front, separators only between whole groups of three digits.
QString PlainAmount(const QString& text)
{
    const QString separator = QRegularExpression::escape(QString(FormatSettings().ThousandSeparator));
    const QString point = QRegularExpression::escape(QString(FormatSettings().DecimalSeparator));
    // The pattern is fixed, but the separators are read on each call, so a changed format setting
    // takes effect at once.
    static const QString pattern = QStringLiteral("^(-?)\\$?(-?)(\\d{1,3}(?:%1\\d{3})+|\\d*)(%2\\d*)?$");
    const QRegularExpression amount(pattern.arg(separator, point));
    const QRegularExpressionMatch match = amount.match(text);
    // A sign may stand before or after the dollar sign, not both. With comma and point as
    // separators "-$1,250.50" gives "-1250.50", while "12,50" does not match and comes back
    // unchanged.
    if (!match.hasMatch() || (match.capturedLength(1) > 0 && match.capturedLength(2) > 0))
        return text;
    QString whole = match.captured(3);
    whole.remove(FormatSettings().ThousandSeparator);
    return match.captured(1) + match.captured(2) + whole + match.captured(4);
}

} // namespace

QString CleanPaste(const QString& text, TPasteKind kind)
{
    QString cleaned = text;
    switch (kind) {
    case TPasteKind::Text:
        // A loop, since a copied line may end in both a carriage return and a line feed; breaks
        // inside the text stay.
        while (cleaned.endsWith(QLatin1Char('\n')) || cleaned.endsWith(QLatin1Char('\r')))
            cleaned.chop(1);
        break;
    case TPasteKind::Number:
        cleaned = cleaned.trimmed();
        break;
    case TPasteKind::Amount:
        cleaned = PlainAmount(cleaned.trimmed());
        break;
    case TPasteKind::Digits:
        cleaned = cleaned.trimmed().remove(QLatin1Char(' '));
        break;
    }
    return cleaned;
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
    return StoreHolds(text);
}

} // namespace TypedText
