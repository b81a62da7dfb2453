#include "core/SingleByteText.h"

namespace SingleByteTextUnit {

// The characters of the bytes 0x80-0x9F. The five bytes the set leaves unassigned read as
// the control characters of the same number, so that they too come back as they went.
constexpr char16_t HighBlock[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char ByteOf(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (int i = 0; i < 32; ++i)
        if (HighBlock[i] == c)
            return char(0x80 + i);
    return '?';
}

// Writes the bytes of text from out and gives the end; a character written as two
// UTF-16 units is one "?".
char* Encode(QStringView text, char* out)
{
    const char16_t* at = text.utf16();
    const char16_t* const end = at + text.size();
    while (at != end) {
        const char16_t c = *at++;
        if (c < 0x80) {
            *out++ = char(c);
            continue;
        }
        if (QChar::isHighSurrogate(c) && at != end && QChar::isLowSurrogate(*at))
            ++at;
        *out++ = ByteOf(c);
    }
    return out;
}

} // namespace SingleByteTextUnit

void AppendStoreBytes(QByteArray& out, QStringView text)
{
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char* const end = SingleByteTextUnit::Encode(text, out.data() + start);
    out.truncate(end - out.constData());
}

QByteArray ToStoreBytes(QStringView text)
{
    QByteArray bytes;
    AppendStoreBytes(bytes, text);
    return bytes;
}

QString FromStoreBytes(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (const char b : bytes) {
        const uchar u = uchar(b);
        *out++ = (u & 0xE0) == 0x80 ? SingleByteTextUnit::HighBlock[u - 0x80] : char16_t(u);
    }
    return text;
}

bool StoreHolds(QStringView text)
{
    for (const QChar c : text)
        if (c != QLatin1Char('?') && SingleByteTextUnit::ByteOf(c.unicode()) == '?')
            return false;
    return true;
}
