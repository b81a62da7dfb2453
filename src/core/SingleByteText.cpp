#include "core/SingleByteText.h"

#include <cstdint>
#include <cstring>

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
// UTF-16 units is one "?". Runs of ASCII are copied four units at a time: the texts of
// a return are mostly ASCII.
char* Encode(QStringView text, char* out)
{
    const char16_t* at = text.utf16();
    const char16_t* const end = at + text.size();
    while (at != end) {
        if (end - at >= 4) {
            uint64_t units;
            std::memcpy(&units, at, sizeof units);
            if (!(units & 0xFF80FF80FF80FF80ull)) {
                for (int i = 0; i < 4; ++i)
                    *out++ = char(at[i]);
                at += 4;
                continue;
            }
        }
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

// Whether any byte lies in 0x80-0x9F; eight bytes are tested at a time.
bool HasHighBlock(QByteArrayView bytes)
{
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    for (; end - at >= 8; at += 8) {
        uint64_t word;
        std::memcpy(&word, at, sizeof word);
        // Bit 7 set and bits 6 and 5 clear in some byte.
        if (word & ~(word << 1) & ~(word << 2) & 0x8080808080808080ull)
            return true;
    }
    for (; at != end; ++at)
        if ((uchar(*at) & 0xE0) == 0x80)
            return true;
    return false;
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
    // Latin-1 is the set but for 0x80-0x9F, which a text seldom holds.
    QString text = QString::fromLatin1(bytes);
    if (!SingleByteTextUnit::HasHighBlock(bytes))
        return text;
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (const char b : bytes) {
        const uchar u = uchar(b);
        if ((u & 0xE0) == 0x80)
            *out = SingleByteTextUnit::HighBlock[u - 0x80];
        ++out;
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
