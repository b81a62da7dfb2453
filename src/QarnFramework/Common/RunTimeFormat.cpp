// Format: "%" [index ":"] ["-"] [width] ["." precision] type, with the fixed settings.
#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/RunTimeDecimal.h"

#include <cmath>

namespace RunTimeFormatUnit {

// Throws for a malformed specifier or an argument of the wrong type. As it does not return,
// callers go on as if their check had passed.
[[noreturn]] void Invalid(const QString& format)
{
    throw EConvertError(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(format));
}

[[noreturn]] void Missing(const QString& format)
{
    throw EConvertError(QStringLiteral("No argument for format '%1'").arg(format));
}

// Lists the accepted types one by one, so a Boolean, a floating point number or a numeric text is
// refused instead of being converted silently.
bool IsIntegerArg(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

// Integers count as well, so a whole number may be given to the floating point types.
bool IsFloatArg(const QVariant& v)
{
    return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float || IsIntegerArg(v);
}

bool IsStringArg(const QVariant& v)
{
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QChar || v.typeId() == QMetaType::QByteArray;
}

// For integers the precision is a least number of digits: "%.5d" writes 42 as "00042". A minus is
// added afterwards and does not count.
QString WithPrecisionDigits(QString digits, int precision)
{
    while (digits.size() < precision)
        digits.prepend(QLatin1Char('0'));
    return digits;
}

} // namespace RunTimeFormatUnit

QString Format(const QString& format, const QVariantList& args)
{
    using namespace RunTimeFormatUnit;
    QString out;
    int argIndex = 0;
    const int n = int(format.size());
    int i = 0;
    // Reads a literal number or, for "*", takes it from the arguments, which moves argIndex on;
    // the value to format must therefore follow it in the list. Returns false if neither is there.
    auto readNumber = [&](int& value) {
        if (i < n && format.at(i) == QLatin1Char('*')) {
            ++i;
            if (argIndex >= args.size())
                Missing(format);
            if (!IsIntegerArg(args.at(argIndex)))
                Invalid(format);
            value = args.at(argIndex++).toInt();
            return true;
        }
        bool any = false;
        value = 0;
        while (i < n && format.at(i).unicode() >= '0' && format.at(i).unicode() <= '9') {
            value = value * 10 + (format.at(i).unicode() - '0');
            // Checked after each digit, so a long run of digits cannot overflow value.
            if (value > 100000)
                Invalid(format);
            ++i;
            any = true;
        }
        return any;
    };
    while (i < n) {
        const QChar c = format.at(i);
        if (c != QLatin1Char('%')) {
            out += c;
            ++i;
            continue;
        }
        ++i;
        if (i >= n)
            Invalid(format);
        if (format.at(i) == QLatin1Char('%')) {
            out += QLatin1Char('%');
            ++i;
            continue;
        }
        bool leftJustify = false;
        int width = -1;
        int precision = -1;
        int number = 0;
        // The first number can be an index or a width, and only the character behind it tells: in
        // "%2:8.3f" the colon makes 2 the index, and 8 is read as the width further down.
        if (readNumber(number)) {
            if (i < n && format.at(i) == QLatin1Char(':')) {
                // Indexes start at 0, and later specifiers go on from here: "%1:s %s" takes
                // arguments 1 and 2.
                argIndex = number;
                ++i;
            } else {
                width = number;
            }
        }
        // Reached with no width yet, that is after an index or when no number came first, as in
        // "%-8d".
        if (width < 0) {
            if (i < n && format.at(i) == QLatin1Char('-')) {
                leftJustify = true;
                ++i;
            }
            if (readNumber(number))
                width = number;
        }
        // A point without digits means precision 0, which differs from -1 for no precision at all.
        if (i < n && format.at(i) == QLatin1Char('.')) {
            ++i;
            if (readNumber(number))
                precision = number;
            else
                precision = 0;
        }
        if (i >= n)
            Invalid(format);
        const QChar type = format.at(i).toLower();
        ++i;
        // Checked only now, because an index or a "*" may have moved argIndex.
        if (argIndex >= args.size())
            Missing(format);
        const QVariant& arg = args.at(argIndex++);
        QString text;
        switch (type.unicode()) {
        case 'd':
        case 'u': {
            if (!IsIntegerArg(arg))
                Invalid(format);
            qlonglong v = arg.toLongLong();
            // A negative value is shown by its low 32 bits: -1 gives 4294967295.
            if (type == QLatin1Char('u') && v < 0)
                v = qlonglong(uint32_t(v));
            const bool negative = v < 0;
            // Negating as unsigned also works for the smallest 64-bit value, which has no positive
            // signed counterpart.
            text = WithPrecisionDigits(QString::number(negative ? -(unsigned long long)v : (unsigned long long)v),
                                       precision);
            if (negative)
                text.prepend(QLatin1Char('-'));
            break;
        }
        case 'x': {
            if (!IsIntegerArg(arg))
                Invalid(format);
            const qlonglong v = arg.toLongLong();
            // 64-bit arguments keep all their bits; the others are cut to 32, so an int of -1
            // gives FFFFFFFF and not sixteen digits.
            const unsigned long long bits =
                (arg.typeId() == QMetaType::LongLong || arg.typeId() == QMetaType::ULongLong) ? (unsigned long long)v
                                                                                                : uint32_t(v);
            text = WithPrecisionDigits(QString::number(bits, 16).toUpper(), precision);
            break;
        }
        case 'e':
            if (!IsFloatArg(arg))
                Invalid(format);
            text = RunTimeDecimal::ScientificText(arg.toDouble(), precision < 0 ? 15 : precision, 3);
            break;
        case 'f':
            if (!IsFloatArg(arg))
                Invalid(format);
            text = RunTimeDecimal::FixedText(arg.toDouble(), precision < 0 ? 2 : qMin(precision, 18), false);
            break;
        case 'n':
            if (!IsFloatArg(arg))
                Invalid(format);
            text = RunTimeDecimal::FixedText(arg.toDouble(), precision < 0 ? 2 : qMin(precision, 18), true);
            break;
        case 'g':
            if (!IsFloatArg(arg))
                Invalid(format);
            // Here a precision of 0 means the full 15 digits, as a missing one does.
            text = RunTimeDecimal::GeneralTextOf(arg.toDouble(), precision <= 0 ? 15 : qMin(precision, 15));
            break;
        case 'm':
            if (!IsFloatArg(arg))
                Invalid(format);
            text = RunTimeDecimal::CurrencyText(arg.toDouble(),
                                                precision < 0 ? FormatSettings().CurrencyDecimals : qMin(precision, 18));
            break;
        case 's':
            if (!IsStringArg(arg))
                Invalid(format);
            text = arg.typeId() == QMetaType::QByteArray ? QString::fromLatin1(arg.toByteArray()) : arg.toString();
            // For texts the precision is a greatest length: "%.3s" cuts "abcdef" to "abc".
            if (precision >= 0 && text.size() > precision)
                text.truncate(precision);
            break;
        default:
            Invalid(format);
        }
        // The width only pads; a longer text is kept whole.
        if (width > text.size()) {
            const QString pad(width - int(text.size()), QLatin1Char(' '));
            text = leftJustify ? text + pad : pad + text;
        }
        out += text;
    }
    return out;
}
