// The fixed format settings and the number routines: pictures, general texts,
// rounding and text-to-number conversion. Digits come from std::to_chars and
// std::from_chars, which never look at the process locale.
#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/RunTimeDecimal.h"

#include <QtCore/QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace RunTimeNumbersUnit {

// Sets every value in code and asks no system locale, so the texts are the same on every machine.
TFormatSettings MakeAustralianSettings()
{
    TFormatSettings s;
    s.CurrencyString = QStringLiteral("$");
    s.CurrencyFormat = 0;
    s.NegCurrFormat = 1;
    s.CurrencyDecimals = 2;
    s.ThousandSeparator = QLatin1Char(',');
    s.DecimalSeparator = QLatin1Char('.');
    s.ListSeparator = QLatin1Char(',');
    s.DateSeparator = QLatin1Char('/');
    s.ShortDateFormat = QStringLiteral("d/MM/yyyy");
    s.LongDateFormat = QStringLiteral("dddd, d MMMM yyyy");
    s.TimeSeparator = QLatin1Char(':');
    s.TimeAMString = QStringLiteral("AM");
    s.TimePMString = QStringLiteral("PM");
    s.ShortTimeFormat = QStringLiteral("h:mm tt");
    s.LongTimeFormat = QStringLiteral("h:mm:ss tt");
    static const char* const months[12] = {"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};
    static const char* const days[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    for (int i = 0; i < 12; ++i) {
        s.LongMonthNames[i] = QString::fromLatin1(months[i]);
        // Short names are the first three letters, so September gives "Sep".
        s.ShortMonthNames[i] = s.LongMonthNames[i].left(3);
    }
    for (int i = 0; i < 7; ++i) {
        s.LongDayNames[i] = QString::fromLatin1(days[i]);
        s.ShortDayNames[i] = s.LongDayNames[i].left(3);
    }
    // TryStrToDate reads this as the number of years before the current one at which two-digit
    // years begin.
    s.TwoDigitYearCenturyWindow = 50;
    return s;
}

// One section of a picture, as scanned before formatting.
struct TPictureSection {
    int start = 0;           // first character of the section in the picture
    int end = 0;             // one past its last character
    int digitCount = 0;      // all digit placeholders
    int decimalIndex = -1;   // placeholders before the decimal point
    int firstZero = -1;      // index of the first '0' placeholder
    int lastZero = -1;       // index of the last '0' placeholder
    // Set by any unquoted comma before an exponent; its place in the picture does not matter.
    bool thousands = false;
    // Set by an E or e that a sign follows.
    bool scientific = false;
    bool hasDecimalPoint = false;
};

// At most three sections; a fourth and later ones are ignored.
struct TPictureSections {
    TPictureSection items[3];
    int count = 0;
};

// Sections split at ';' outside quoted literals.
TPictureSections SplitSections(const QString& picture)
{
    // "0.00;(0.00);-" gives three sections, each a start and end within the picture. Even an empty
    // picture gives one, so count is never 0 on return.
    TPictureSections sections;
    TPictureSection current;
    current.start = 0;
    QChar quote;
    for (int i = 0; i < picture.size(); ++i) {
        const QChar c = picture.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char(';')) {
            current.end = i;
            // The loop runs on after the third section but stores no more.
            if (sections.count < 3)
                sections.items[sections.count++] = current;
            current = TPictureSection();
            current.start = i + 1;
        }
    }
    // The last section has no ';' behind it and is closed here.
    current.end = int(picture.size());
    if (sections.count < 3)
        sections.items[sections.count++] = current;
    return sections;
}

// Adds to the counts it finds, so s must be fresh from SplitSections. "#,##0.00" gives digitCount
// 6, decimalIndex 4, firstZero 3, lastZero 5 and thousands.
void ScanSection(const QString& picture, TPictureSection& s)
{
    QChar quote;
    for (int i = s.start; i < s.end; ++i) {
        const QChar c = picture.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        switch (c.unicode()) {
        case '"':
        case '\'':
            quote = c;
            break;
        case '0':
            if (s.firstZero < 0)
                s.firstZero = s.digitCount;
            s.lastZero = s.digitCount;
            ++s.digitCount;
            break;
        case '#':
            ++s.digitCount;
            break;
        case '.':
            // Only the first point counts; a later one changes nothing.
            if (!s.hasDecimalPoint && !s.scientific) {
                s.hasDecimalPoint = true;
                s.decimalIndex = s.digitCount;
            }
            break;
        case ',':
            if (!s.scientific)
                s.thousands = true;
            break;
        case 'E':
        case 'e':
            // Without a sign behind it the letter is plain text, here and in ApplySection; both
            // tests must stay alike.
            if (i + 1 < s.end && (picture.at(i + 1) == QLatin1Char('+') || picture.at(i + 1) == QLatin1Char('-'))) {
                // In "0E+00" no point closes the mantissa, so the exponent does.
                if (s.decimalIndex < 0)
                    s.decimalIndex = s.digitCount;
                s.scientific = true;
                // The exponent's own zeros are not digit placeholders of the mantissa.
                i += 2;
                while (i < s.end && picture.at(i) == QLatin1Char('0'))
                    ++i;
                // The loop's own step then lands on the first character after the zeros.
                --i;
            }
            break;
        default:
            break;
        }
    }
    // Without a point every placeholder belongs to the integer part.
    if (s.decimalIndex < 0)
        s.decimalIndex = s.digitCount;
}

bool SectionIsEmpty(const TPictureSection& s) { return s.end <= s.start; }

// Writes the formatted value for one section. The decimal has already been rounded
// for the section; negative tells whether to put a minus sign in front.
QString ApplySection(const QString& picture, const TPictureSection& s, const RunTimeDecimal::TDecimal& dec,
                     bool negative)
{
    const TFormatSettings& fs = FormatSettings();
    // Built in a stack buffer: this runs for every amount shown or written.
    QVarLengthArray<char16_t, 96> out;
    if (negative)
        out.append(u'-');

    const int intPlaceholders = s.decimalIndex;
    // The first '0' and all places after it up to the point must show a digit; the last '0' does
    // the same for the decimals. "#,##0.00" gives 4 - 3 = 1 integer digit and 5 - 4 + 1 = 2
    // decimals.
    const int minIntDigits = s.firstZero >= 0 && s.firstZero < s.decimalIndex ? s.decimalIndex - s.firstZero : 0;
    const int minDecimals = s.lastZero >= s.decimalIndex ? s.lastZero - s.decimalIndex + 1 : 0;

    QVarLengthArray<char, 48> intDigits;   // the integer part, most significant first
    QVarLengthArray<char, 48> fracDigits;  // the shown decimals
    int exponentValue = 0;
    if (!s.scientific) {
        if (dec.exponent > 0) {
            // Places beyond the stored digits are zeros: 1200 is kept as "12" with exponent 4.
            for (int i = 0; i < dec.exponent; ++i)
                intDigits.append(i < int(dec.digits.size()) ? dec.digits[size_t(i)] : '0');
        }
        // Fills from the left, so "000" shows 7 as "007".
        if (int(intDigits.size()) < minIntDigits)
            intDigits.insert(qsizetype(0), qsizetype(minIntDigits - intDigits.size()), '0');
        for (int i = 0; i < int(dec.digits.size()); ++i) {
            // 0.05 has the digit "5" and exponent -1, so its place is 1 and the loop below puts
            // one '0' in front of it.
            const int place = i - dec.exponent;  // 0 is the first decimal
            if (place < 0)
                continue;
            while (int(fracDigits.size()) < place)
                fracDigits.append('0');
            fracDigits.append(dec.digits[size_t(i)]);
        }
    } else {
        // Mantissa with intPlaceholders integer digits (at least one when the digits exist).
        const int lead = intPlaceholders;
        // Moves the point behind the integer placeholders: 1234.5 in "0.00E+00" has digits "123"
        // and exponent 4, so the exponent shown is 4 - 1 = 3 and the text "1.23E+03". Zero keeps
        // exponent 0.
        if (!dec.digits.empty())
            exponentValue = dec.exponent - lead;
        for (int i = 0; i < lead; ++i)
            intDigits.append(i < int(dec.digits.size()) ? dec.digits[size_t(i)] : '0');
        for (int i = lead; i < int(dec.digits.size()); ++i)
            fracDigits.append(dec.digits[size_t(i)]);
        // Leading zeros of an all-'#' integer part are not shown.
        if (minIntDigits == 0) {
            qsizetype k = 0;
            while (k < intDigits.size() && intDigits[k] == '0')
                ++k;
            intDigits.remove(0, k);
        }
    }
    // Pads only as far as the last '0' placeholder; a '#' behind it shows a digit only if there is
    // one.
    while (int(fracDigits.size()) < minDecimals)
        fracDigits.append('0');

    // Extra integer digits go in front of the first placeholder; each placeholder
    // then takes the digit of its place.
    const int extra = int(intDigits.size()) - intPlaceholders;
    // 1234 in "0.00" has extra = 3, so the one placeholder writes all four digits. 5 in "#,##0.00"
    // has extra = -3, so the first three placeholders write nothing.
    int intPlaceSeen = 0;
    int fracPlaceSeen = 0;
    bool inFraction = false;
    auto putIntDigit = [&](int index) {
        out.append(char16_t(intDigits[index]));
        // Separators go by the digits still to come, not by where the comma stands in the picture:
        // in 1234567 they follow the 1 and the 4.
        const int remaining = int(intDigits.size()) - index - 1;  // digits still to come
        if (s.thousands && remaining > 0 && remaining % 3 == 0)
            out.append(fs.ThousandSeparator.unicode());
    };
    QChar quote;
    for (int i = s.start; i < s.end; ++i) {
        const QChar c = picture.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                out.append(c.unicode());
            continue;
        }
        switch (c.unicode()) {
        case '"':
        case '\'':
            quote = c;
            break;
        case '0':
        case '#':
            if (!inFraction && intPlaceSeen < intPlaceholders) {
                // The extra digits are written once, before the first placeholder's own digit, so
                // text standing ahead of it stays in front of the whole number.
                if (intPlaceSeen == 0) {
                    for (int k = 0; k < extra; ++k)
                        putIntDigit(k);
                }
                const int index = intPlaceSeen + extra;  // position in intDigits
                // A negative index is a '#' place to the left of the number.
                if (index >= 0)
                    putIntDigit(index);
                ++intPlaceSeen;
            } else {
                // Past the last stored decimal a placeholder writes nothing, which is how "0.##"
                // shows 1.5 without a trailing zero.
                if (fracPlaceSeen < int(fracDigits.size()))
                    out.append(char16_t(fracDigits[fracPlaceSeen]));
                ++fracPlaceSeen;
            }
            break;
        case '.':
            if (!inFraction && intPlaceSeen >= intPlaceholders) {
                inFraction = true;
                // A picture such as ".00" has no integer placeholder to write the integer digits,
                // so they go in front of the point: 12.5 gives "12.50".
                if (intPlaceholders == 0 && extra > 0) {
                    for (int k = 0; k < extra; ++k)
                        putIntDigit(k);
                }
                // With no decimals to show the point is left out too: "0.##" shows 3 as "3".
                if (!fracDigits.empty())
                    out.append(fs.DecimalSeparator.unicode());
            }
            break;
        // The comma only switches grouping on, which ScanSection has noted already, so it leaves
        // no text here.
        case ',':
            break;
        case 'E':
        case 'e':
            if (s.scientific && i + 1 < s.end &&
                (picture.at(i + 1) == QLatin1Char('+') || picture.at(i + 1) == QLatin1Char('-'))) {
                const bool plus = picture.at(i + 1) == QLatin1Char('+');
                // The zeros behind the sign give the least number of exponent digits; a longer
                // exponent is written whole.
                int zeros = 0;
                int j = i + 2;
                while (j < s.end && picture.at(j) == QLatin1Char('0')) {
                    ++zeros;
                    ++j;
                }
                out.append(c.unicode());
                // A minus shows for either sign in the picture; a plus shows only if the picture
                // asks for it.
                if (exponentValue < 0)
                    out.append(u'-');
                else if (plus)
                    out.append(u'+');
                QString e = QString::number(std::abs(exponentValue));
                while (e.size() < zeros)
                    e.prepend(QLatin1Char('0'));
                out.append(reinterpret_cast<const char16_t*>(e.utf16()), e.size());
                // Skips the sign and the zeros, which would otherwise be taken for placeholders or
                // text.
                i = j - 1;
            } else {
                out.append(c.unicode());
            }
            break;
        default:
            // Brackets, currency signs and other characters are copied where they stand.
            out.append(c.unicode());
            break;
        }
    }
    return QString(reinterpret_cast<const QChar*>(out.constData()), out.size());
}

// Only for values that are not finite; a finite one would come out as an infinity.
QString SpecialText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// The general text of up to precision significant digits.
QString GeneralText(double value, int precision)
{
    if (!std::isfinite(value))
        return SpecialText(value);
    const RunTimeDecimal::TDecimal dec = RunTimeDecimal::ToDecimal(value, precision, RunTimeDecimal::kNoDecimalLimit);
    // Negative zero ends here as well, so it shows no minus.
    if (dec.digits.empty())
        return QStringLiteral("0");
    QString out;
    if (dec.negative)
        out += QLatin1Char('-');
    const QString digits = QString::fromLatin1(dec.digits.data(), qsizetype(dec.digits.size()));
    // With precision 15, 123456789012345 has exponent 15 and is written out, while 1E15 has
    // exponent 16 and is not. On the small side 0.0001 has exponent -3 and stays plain; 0.00001
    // gives "1E-5".
    if (dec.exponent > precision || dec.exponent < -3) {
        out += digits.at(0);
        if (digits.size() > 1) {
            out += FormatSettings().DecimalSeparator;
            out += digits.mid(1);
        }
        out += QLatin1Char('E');
        // dec.exponent places the point before the first digit, this form behind it, hence one
        // less.
        out += QString::number(dec.exponent - 1);
        return out;
    }
    if (dec.exponent <= 0) {
        out += QLatin1Char('0');
        out += FormatSettings().DecimalSeparator;
        // 0.05 has exponent -1, so one zero goes between the point and the 5.
        out += QString(-dec.exponent, QLatin1Char('0'));
        out += digits;
        return out;
    }
    if (digits.size() <= dec.exponent) {
        out += digits;
        // Fills the integer places that were dropped as trailing zeros: "12" with exponent 4 gives
        // "1200".
        out += QString(dec.exponent - int(digits.size()), QLatin1Char('0'));
    } else {
        out += digits.left(dec.exponent);
        out += FormatSettings().DecimalSeparator;
        out += digits.mid(dec.exponent);
    }
    return out;
}

// A space only; tabs and other white space make a number unreadable.
bool IsBlank(QChar c) { return c == QLatin1Char(' '); }

} // namespace RunTimeNumbersUnit

namespace RunTimeDecimal {

TDecimal ToDecimal(double value, int precision, int decimals)
{
    TDecimal dec;
    dec.negative = std::signbit(value);
    if (value == 0 || !std::isfinite(value)) {
        // Clears the sign of negative zero. An infinity or NaN leaves the digits empty just as
        // zero does, so callers that must tell them apart test the value themselves.
        dec.negative = value < 0;
        return dec;
    }
    if (precision > 15)
        precision = 15;
    if (precision < 1)
        precision = 1;
    // The value's 15-significant-digit text: every further rounding works on this text,
    // so 2.675 rounds as the decimal 2.675 does.
    char buf[64];
    // One digit before the point and 14 after it make the 15. The sign is left out, so rounding
    // works on the magnitude and halves go away from zero on both sides.
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    char digits[TDigits::kCapacity];
    int count = 0;
    int exp10 = 0;
    {
        const char* p = buf;
        for (; p < res.ptr && *p != 'e'; ++p)
            if (*p >= '0' && *p <= '9' && count < TDigits::kCapacity)
                digits[count++] = *p;
        // from_chars takes a minus but no plus, so the plus is stepped over.
        if (p < res.ptr && *p == 'e')
            std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), res.ptr, exp10);
    }
    // The text has the form d.ddd and TDecimal the form 0.dddd, so the exponent grows by one.
    int exponent = exp10 + 1;
    // The number of digits to keep: 2.675 at two decimals has exponent 1, so 1 + 2 = 3 digits
    // stay, the following 5 rounds up and 268 is left. The sum is 64 bits wide, so a large
    // decimals value cannot overflow it.
    long long keep = precision;
    if (decimals != kNoDecimalLimit && (long long)exponent + decimals < keep)
        keep = (long long)exponent + decimals;
    // The first digit lies at least two places behind the last one shown, so the value rounds to
    // zero: 0.004 at one decimal gives keep = -1. At keep = 0 the first digit still decides.
    if (keep < 0) {
        dec.negative = false;
        return dec;
    }
    const bool roundUp = keep < count && digits[keep] >= '5';
    count = int(std::min<long long>(keep, count));
    if (roundUp) {
        int i = count - 1;
        // Carries through the nines: 9.96 at one decimal keeps "99", both turn to 0, and the
        // result is "1" with exponent 2, that is 10. With keep = 0 the loop does not run, and 0.06
        // becomes 0.1 in the same way.
        while (i >= 0 && digits[i] == '9') {
            digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++digits[i];
        } else {
            // All nines carried over: the digits are now 1 followed by zeros.
            digits[0] = '1';
            count = 1;
            ++exponent;
        }
    }
    // Keeps the rule that the digits have no trailing zeros, on which the callers rely when they
    // fill up places.
    while (count > 0 && digits[count - 1] == '0')
        --count;
    if (count == 0) {
        // A value rounded away loses its sign, so no text shows a negative zero.
        dec.negative = false;
        return dec;
    }
    // At most 15 digits are left, which fit TDigits.
    std::copy(digits, digits + count, dec.digits.d);
    dec.digits.n = count;
    dec.exponent = exponent;
    return dec;
}

QString FixedText(double value, int decimals, bool thousands)
{
    if (!std::isfinite(value))
        return RunTimeNumbersUnit::SpecialText(value);
    const TFormatSettings& fs = FormatSettings();
    const TDecimal dec = ToDecimal(value, 15, decimals);
    // Beyond 15 integer digits the text would need places the value's 15 digits do not give, so
    // the general text is used, without fixed decimals or separators: 1E15 gives "1E15".
    if (dec.exponent > 15)
        return RunTimeNumbersUnit::GeneralText(value, 15);
    QString out;
    if (dec.negative)
        out += QLatin1Char('-');
    QString intPart;
    for (int i = 0; i < dec.exponent; ++i)
        intPart += i < int(dec.digits.size()) ? QLatin1Char(dec.digits[size_t(i)]) : QLatin1Char('0');
    // Values below 1 have no integer digits but show one zero.
    if (intPart.isEmpty())
        intPart = QStringLiteral("0");
    if (thousands) {
        // Works from the right, so an insertion does not shift the places still to come: 1234567
        // becomes 1234,567 and then 1,234,567.
        for (int i = int(intPart.size()) - 3; i > 0; i -= 3)
            intPart.insert(i, fs.ThousandSeparator);
    }
    out += intPart;
    if (decimals > 0) {
        out += fs.DecimalSeparator;
        for (int k = 0; k < decimals; ++k) {
            // Position of this decimal within the digits. For 0.05 the exponent is -1: the first
            // decimal has i = -1 and shows 0, the second has i = 0 and shows 5.
            const int i = dec.exponent + k;
            out += (i >= 0 && i < int(dec.digits.size())) ? QLatin1Char(dec.digits[size_t(i)]) : QLatin1Char('0');
        }
    }
    return out;
}

QString CurrencyText(double value, int decimals)
{
    const TFormatSettings& fs = FormatSettings();
    // The amount is made without a sign, because the minus has to stand before the currency
    // string.
    QString amount = FixedText(std::fabs(value), decimals, true);
    const TDecimal dec = ToDecimal(value, 15, decimals);
    // The sign comes from the rounded value: -0.004 at two decimals gives "$0.00" without a minus.
    const bool negative = dec.negative && !dec.digits.empty();
    // Positive "$1" and negative "-$1" are the fixed formats.
    return (negative ? QStringLiteral("-") : QString()) + fs.CurrencyString + amount;
}

QString ScientificText(double value, int precision, int exponentDigits)
{
    if (!std::isfinite(value))
        return RunTimeNumbersUnit::SpecialText(value);
    // A precision out of range becomes 15, not the nearest bound: 0 gives 15 digits, not 1.
    if (precision < 1 || precision > 15)
        precision = 15;
    const TDecimal dec = ToDecimal(value, precision, kNoDecimalLimit);
    QString digits = QString::fromLatin1(dec.digits.data(), qsizetype(dec.digits.size()));
    // Also gives zero its digits, without which at(0) below would have nothing to read.
    while (digits.size() < precision)
        digits += QLatin1Char('0');
    QString out;
    if (dec.negative)
        out += QLatin1Char('-');
    out += digits.at(0);
    if (precision > 1) {
        out += FormatSettings().DecimalSeparator;
        out += digits.mid(1);
    }
    // 1500 has exponent 4 and shows E+003; zero has no exponent of its own and shows 0.
    const int e = dec.digits.empty() ? 0 : dec.exponent - 1;
    out += QLatin1Char('E');
    out += e < 0 ? QLatin1Char('-') : QLatin1Char('+');
    QString es = QString::number(std::abs(e));
    while (es.size() < exponentDigits)
        es.prepend(QLatin1Char('0'));
    out += es;
    return out;
}

QString GeneralTextOf(double value, int precision) { return RunTimeNumbersUnit::GeneralText(value, precision); }

} // namespace RunTimeDecimal

const TFormatSettings& FormatSettings()
{
    // Built on the first call, once even if several threads call together, and then shared by all
    // callers as a constant.
    static const TFormatSettings settings = RunTimeNumbersUnit::MakeAustralianSettings();
    return settings;
}

QString FormatFloat(const QString& picture, double value)
{
    using namespace RunTimeNumbersUnit;
    if (!std::isfinite(value))
        return SpecialText(value);
    if (picture.isEmpty())
        return FloatToStr(value);
    if (picture.size() == 1 && picture.at(0) == QLatin1Char('0')) {
        // Whole amounts, the most common picture: its one placeholder shows every integer
        // digit, "0" for none, and a minus only before digits.
        const double magnitude = std::fabs(value);
        // Below this limit at most 14 integer digits are taken off kept, so it stays at 1 or more
        // and within Place.
        if (magnitude < 1e14) {
            // The 15-digit text keeps at least 15 - (integer digits) decimals, so it rounds
            // to the same whole number as the value itself unless the value lies within
            // that text's last place of a half: those take the text's way below.
            const double whole = std::floor(magnitude);
            const double fraction = magnitude - whole;
            uint64_t digits = uint64_t(whole);
            int kept = 15;
            // 123.4 has three integer digits, so kept = 12 and only a fraction within 1e-12 below
            // a half goes the long way.
            for (uint64_t rest = digits; rest > 0; rest /= 10)
                --kept;
            static constexpr double Place[16] = {1,     1e-1,  1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,
                                                 1e-8,  1e-9,  1e-10, 1e-11, 1e-12, 1e-13, 1e-14, 1e-15};
            if (fraction >= 0.5 || fraction < 0.5 - Place[kept]) {
                // A half goes up in magnitude, as in ToDecimal: 2.5 gives 3 and -2.5 gives -3.
                if (fraction >= 0.5)
                    ++digits;
                char text[24];
                const auto end = std::to_chars(text, text + sizeof text, digits).ptr;
                char16_t out[24];
                int n = 0;
                // digits is already rounded here, so -0.3 shows as "0".
                if (value < 0 && digits > 0)
                    out[n++] = u'-';
                for (const char* c = text; c < end; ++c)
                    out[n++] = char16_t(*c);
                return QString(reinterpret_cast<const QChar*>(out), n);
            }
        }
        const RunTimeDecimal::TDecimal dec = RunTimeDecimal::ToDecimal(value, 15, 0);
        // Longer numbers get the general text. The limit also keeps the sign and at most 18 digits
        // within out.
        if (dec.exponent > 18)
            return FloatToStr(value);
        const int count = int(dec.digits.size());
        char16_t out[24];
        int n = 0;
        if (dec.negative && count > 0)
            out[n++] = u'-';
        for (int i = 0; i < dec.exponent; ++i)
            out[n++] = i < count ? char16_t(dec.digits[size_t(i)]) : u'0';
        // A value that rounded to nothing has no digits and exponent 0, and shows as "0".
        if (dec.exponent <= 0)
            out[n++] = u'0';
        return QString(reinterpret_cast<const QChar*>(out), n);
    }

    // Callers format long runs of amounts with one picture: keep its scan per thread.
    thread_local QString lastPicture;
    thread_local TPictureSections lastSplit;
    // A count of 0 marks a thread that has scanned nothing yet. lastSplit and lastPicture must
    // change together, or a picture would be formatted with the sections of another.
    if (lastSplit.count == 0 || picture != lastPicture) {
        lastSplit = SplitSections(picture);
        for (int k = 0; k < lastSplit.count; ++k)
            ScanSection(picture, lastSplit.items[k]);
        lastPicture = picture;
    }
    // The sections hold positions only, so they fit this picture, which equals lastPicture.
    const TPictureSections split = lastSplit;
    const TPictureSection* sections = split.items;

    // A missing or empty section falls back on the first one, so "0.00;;-" formats negative
    // amounts by "0.00" with a minus.
    auto usable = [&](int index) { return index < split.count && !SectionIsEmpty(sections[index]); };
    int index = 0;
    if (value < 0 && usable(1))
        index = 1;
    else if (value == 0 && usable(2))
        index = 2;

    auto rounded = [&](const TPictureSection& s) {
        if (s.scientific)
            return RunTimeDecimal::ToDecimal(value, s.digitCount > 0 ? s.digitCount : 1, RunTimeDecimal::kNoDecimalLimit);
        // Rounds to as many decimals as there are placeholders behind the point: "0.00" gives 3 -
        // 1 = 2.
        return RunTimeDecimal::ToDecimal(value, 15, s.digitCount - s.decimalIndex);
    };
    RunTimeDecimal::TDecimal dec = rounded(sections[index]);
    if (dec.digits.empty() && index != 2 && usable(2)) {
        // A value that rounds to nothing shows as zero.
        index = 2;
        dec = rounded(sections[index]);
    }
    // Very large values ignore the picture, as in the short way for "0" above.
    if (dec.exponent > 18 && !sections[index].scientific)
        return FloatToStr(value);
    // The second section brings its own sign: "0.00;(0.00)" shows -5 as "(5.00)". In the first one
    // the minus is added, unless the value rounded to nothing.
    const bool minus = index == 0 && dec.negative && !dec.digits.empty();
    return ApplySection(picture, sections[index], dec, minus);
}

// 15 digits hide the noise of binary fractions: 0.1 + 0.2 gives "0.3".
QString FloatToStr(double value) { return RunTimeNumbersUnit::GeneralText(value, 15); }

QString FormatCurr(double value, int decimals) { return RunTimeDecimal::CurrencyText(value, decimals); }

// 2.5 gives 2 and 3.5 gives 4, unlike the text routines, which round halves away from zero. The
// value must be finite and fit 64 bits.
int64_t Round(double value)
{
    // nearbyint follows the default rounding mode: halves to even.
    return int64_t(std::nearbyint(value));
}

// Cuts towards zero, so -2.7 gives -2. The value must be finite and fit 64 bits.
int64_t Trunc(double value) { return int64_t(std::trunc(value)); }

// Keeps the sign of the value: -2.5 gives -0.5.
double Frac(double value) { return value - std::trunc(value); }

// Checks the text by hand while copying it to s, and only then lets from_chars convert it. That
// keeps out "inf" and "nan", which from_chars would accept. value is unchanged when the result is
// false.
bool TryStrToFloat(const QString& text, double& value)
{
    using RunTimeNumbersUnit::IsBlank;
    int i = 0;
    int n = int(text.size());
    while (i < n && IsBlank(text.at(i)))
        ++i;
    while (n > i && IsBlank(text.at(n - 1)))
        --n;
    // The number's characters, most often a few: kept on the stack.
    QVarLengthArray<char, 64> s;
    s.reserve(n - i);
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        // A plus is dropped, because from_chars does not take one in front of a number.
        if (text.at(i) == QLatin1Char('-'))
            s.append('-');
        ++i;
    }
    int mantissaDigits = 0;
    while (i < n && text.at(i).unicode() >= '0' && text.at(i).unicode() <= '9') {
        s.append(char(text.at(i).unicode()));
        ++i;
        ++mantissaDigits;
    }
    // The point is fixed here, and thousands separators are not skipped: "1,234" stops at the
    // comma and is refused.
    if (i < n && text.at(i) == QLatin1Char('.')) {
        s.append('.');
        ++i;
        while (i < n && text.at(i).unicode() >= '0' && text.at(i).unicode() <= '9') {
            s.append(char(text.at(i).unicode()));
            ++i;
            ++mantissaDigits;
        }
    }
    // One digit on either side of the point is enough: "5." and ".5" are numbers, "." is not.
    if (mantissaDigits == 0)
        return false;
    if (i < n && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        s.append('e');
        ++i;
        if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
            s.append(char(text.at(i).unicode()));
            ++i;
        }
        int expDigits = 0;
        while (i < n && text.at(i).unicode() >= '0' && text.at(i).unicode() <= '9') {
            s.append(char(text.at(i).unicode()));
            ++i;
            ++expDigits;
        }
        // "1e" and "1e+" are refused; from_chars alone would read the 1 and stop there.
        if (expDigits == 0)
            return false;
    }
    if (i != n)
        return false;
    double result = 0;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), result, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Too small to hold is zero; too large is no number.
        const char* const e = std::find(s.cbegin(), s.cend(), 'e');
        // Both cases give the same error code, so the sign of the exponent tells them apart:
        // "1e-400" gives 0 and "1e400" is refused.
        const bool tiny = e != s.cend() && e + 1 != s.cend() && e[1] == '-';
        if (!tiny)
            return false;
        result = 0;
    } else if (res.ec != std::errc() || res.ptr != s.data() + s.size()) {
        return false;
    }
    value = result;
    return true;
}

double StrToFloatDef(const QString& text, double defaultValue)
{
    double v = 0;
    return TryStrToFloat(text, v) ? v : defaultValue;
}

double StrToFloat(const QString& text)
{
    double v = 0;
    if (!TryStrToFloat(text, v))
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return v;
}

// Accepts blanks before the number but none after it, then a sign, then "$" or "0x" for
// hexadecimal. value is unchanged when the result is false.
bool TryStrToInt(const QString& text, int& value)
{
    int i = 0;
    const int n = int(text.size());
    while (i < n && RunTimeNumbersUnit::IsBlank(text.at(i)))
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    if (i < n && text.at(i) == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text.at(i) == QLatin1Char('0') &&
               (text.at(i + 1) == QLatin1Char('x') || text.at(i + 1) == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    // A sign or a prefix without digits is no number.
    if (i >= n)
        return false;
    long long result = 0;
    for (; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        int d = -1;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        if (d < 0)
            return false;
        result = result * base + d;
        // Leaving this early keeps the sum from overflowing: before each step result is at most
        // 0x100000000, and 16 times that plus 15 fits 64 bits easily. The exact range is checked
        // after the loop.
        if (result > 0x100000000LL)
            return false;
    }
    if (negative)
        result = -result;
    if (base == 16) {
        // Hexadecimal texts may give the bit pattern of a negative number.
        if (result > 0xFFFFFFFFLL || result < std::numeric_limits<int>::min())
            return false;
        // "$FFFFFFFF" is 4294967295 here and becomes -1; "-$1" gives -1 as well.
        value = int(uint32_t(uint64_t(result)));
        return true;
    }
    // Compared after the sign is applied, so "-2147483648" is accepted and "2147483648" is not.
    if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min())
        return false;
    value = int(result);
    return true;
}

int StrToIntDef(const QString& text, int defaultValue)
{
    int v = 0;
    return TryStrToInt(text, v) ? v : defaultValue;
}

int StrToInt(const QString& text)
{
    int v = 0;
    if (!TryStrToInt(text, v))
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return v;
}

QString IntToStr(int64_t value) { return QString::number(qlonglong(value)); }

// Removes every character up to code 32 at both ends, so tabs and line breaks go too, unlike in
// the number routines. A text of such characters alone becomes empty.
QString Trim(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first).unicode() <= 32)
        ++first;
    while (last > first && text.at(last - 1).unicode() <= 32)
        --last;
    return text.mid(first, last - first);
}
