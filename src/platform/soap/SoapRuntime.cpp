#include "platform/soap/SoapRuntime.h"

#include <QtCore/QMap>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

#include <pugixml.hpp>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace SoapRuntimeUnit {

std::atomic<uint64_t> changeCount{0};
thread_local TSoapChangeCall beforeNextChange = nullptr;

struct TFill {
    static TSoapValue& Value(TSoapObject& object, int index) { return object.FValues.at(size_t(index)); }
};


const char* const EnvelopeNs = "http://schemas.xmlsoap.org/soap/envelope/";
const char* const XsiNs = "http://www.w3.org/2001/XMLSchema-instance";
const char* const XsdNs = "http://www.w3.org/2001/XMLSchema";

std::string Std(const QString& text) { return text.toStdString(); }

QString Q(const char* text) { return QString::fromUtf8(text); }

bool AnyItemName(const TSoapElement& element) { return element.ItemName && element.ItemName == std::string_view("*"); }

QString LocalName(const pugi::xml_node& node)
{
    const QString name = Q(node.name());
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    return colon < 0 ? name : name.mid(colon + 1);
}

pugi::xml_node ChildByLocalName(const pugi::xml_node& parent, const char* name)
{
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element && LocalName(child) == QLatin1String(name))
            return child;
    }
    return {};
}

pugi::xml_node FirstElement(const pugi::xml_node& parent)
{
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element)
            return child;
    }
    return {};
}

// The zone a date-time is written with, in seconds east of UTC: the offset it was read
// with, so that it reads back as the day and time written; 0 (UTC) for every other value.
int WrittenOffset(const QDateTime& when)
{
    if (when.timeSpec() != Qt::OffsetFromUTC)
        return 0;
    const int offset = when.offsetFromUtc();
    return offset % 60 == 0 && offset >= -14 * 3600 && offset <= 14 * 3600 ? offset : 0;
}

// The value as reading its written text gives it.
QDateTime AsWritten(const QDateTime& when)
{
    const int offset = WrittenOffset(when);
    return offset == 0 ? when.toUTC() : when.toOffsetFromUtc(offset);
}

// A valid date-time as "yyyy-MM-ddTHH:mm:ss.zzz" and its zone, "Z" or "+hh:mm"; the
// length, or 0 for a year outside 1 to 9999. Written by hand from the instant: large
// answers hold thousands of dates, and the general formatter costs many times this.
int DateTimeDigits(const QDateTime& when, char (&text)[29])
{
    constexpr int64_t DayMs = 86400000;
    const int offset = WrittenOffset(when);
    const int64_t ms = when.toMSecsSinceEpoch() + int64_t(offset) * 1000;
    int64_t days = ms / DayMs;
    int64_t rest = ms % DayMs;
    if (rest < 0) {
        rest += DayMs;
        --days;
    }
    // The civil (proleptic Gregorian) date of the day count from 1970-01-01.
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t shifted = (5 * dayOfYear + 2) / 153;
    const int day = int(dayOfYear - (153 * shifted + 2) / 5 + 1);
    const int month = int(shifted < 10 ? shifted + 3 : shifted - 9);
    const int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    if (year < 1 || year > 9999)
        return 0;
    char* at = text;
    const auto digits = [&](int64_t value, int count) {
        for (int i = count - 1; i >= 0; --i, value /= 10)
            at[i] = char('0' + value % 10);
        at += count;
    };
    const auto put = [&](int64_t value, int count, char after) {
        digits(value, count);
        *at++ = after;
    };
    put(year, 4, '-');
    put(month, 2, '-');
    put(day, 2, 'T');
    put(rest / 3600000, 2, ':');
    put(rest / 60000 % 60, 2, ':');
    put(rest / 1000 % 60, 2, '.');
    if (offset == 0) {
        put(rest % 1000, 3, 'Z');
    } else {
        const int minutes = (offset < 0 ? -offset : offset) / 60;
        put(rest % 1000, 3, offset < 0 ? '-' : '+');
        put(minutes / 60, 2, ':');
        digits(minutes % 60, 2);
    }
    return int(at - text);
}

QString DateTimeText(const QDateTime& when)
{
    char text[29];
    const int length = DateTimeDigits(when, text);
    if (length == 0)
        return when.toUTC().toString(Qt::ISODateWithMs);
    return QString::fromLatin1(text, length);
}

QString ScalarText(const TSoapElement& element, const TSoapValue& value)
{
    switch (element.Kind) {
    case TSoapKind::Text:
    case TSoapKind::Decimal:
        return value.Text;
    case TSoapKind::Int:
    case TSoapKind::Unsigned:
        return QString::number(value.Number);
    case TSoapKind::Boolean:
        return value.Number ? QStringLiteral("true") : QStringLiteral("false");
    case TSoapKind::DateTime:
        return value.When.isValid() ? DateTimeText(value.When) : QString();
    case TSoapKind::Enum:
        if (element.EnumCount <= 0)
            return {};
        return Q(element.EnumNames[(value.Number >= 0 && value.Number < element.EnumCount) ? value.Number : 0]);
    case TSoapKind::Object:
    case TSoapKind::List:
        break;
    }
    return {};
}

// An optional sign, then digits with an optional fraction, or a fraction alone.
bool IsDecimalText(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    const auto digits = [&] {
        const qsizetype from = i;
        while (i < n && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'))
            ++i;
        return i - from;
    };
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    const qsizetype whole = digits();
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        const qsizetype fraction = digits();
        if (whole == 0 && fraction == 0)
            return false;
    } else if (whole == 0) {
        return false;
    }
    return i == n;
}

// Reads a scalar text into value; raises ESoapError when it does not fit.
void ReadScalar(const TSoapElement& element, const QString& text, TSoapValue& value)
{
    bool ok = true;
    switch (element.Kind) {
    case TSoapKind::Text:
        value.Text = text;
        break;
    case TSoapKind::Decimal: {
        const QString trimmed = text.trimmed();
        if (!trimmed.isEmpty() && !IsDecimalText(trimmed))
            ok = false;
        value.Text = trimmed;
        break;
    }
    case TSoapKind::Int:
        value.Number = text.trimmed().toInt(&ok);
        break;
    case TSoapKind::Unsigned:
        value.Number = text.trimmed().toUInt(&ok);
        break;
    case TSoapKind::Boolean: {
        const QString t = text.trimmed();
        if (t == QLatin1String("true") || t == QLatin1String("1"))
            value.Number = 1;
        else if (t == QLatin1String("false") || t == QLatin1String("0"))
            value.Number = 0;
        else
            ok = false;
        break;
    }
    case TSoapKind::DateTime: {
        const QString t = text.trimmed();
        QDateTime when = QDateTime::fromString(t, Qt::ISODateWithMs);
        // A value without a zone (a payment date "2015-03-02") is the day and time as
        // written, wherever the program runs; not the machine's local time. One with a
        // zone keeps it: its date is the day as written ("1980-03-15T00:00:00+10:00" is
        // the 15th, not the 14th of UTC).
        if (when.isValid() && when.timeSpec() == Qt::LocalTime)
            when.setTimeSpec(Qt::UTC);
        value.When = when;
        ok = t.isEmpty() || value.When.isValid();
        break;
    }
    case TSoapKind::Enum: {
        const QString t = text.trimmed();
        ok = false;
        for (int i = 0; i < element.EnumCount; ++i) {
            if (t == Q(element.EnumNames[i])) {
                value.Number = i;
                ok = true;
            }
        }
        break;
    }
    case TSoapKind::Object:
    case TSoapKind::List:
        break;
    }
    if (!ok)
        throw ESoapError(QStringLiteral("'%1' is not a valid value for %2").arg(text, Q(element.Name)));
    value.Specified = true;
}

constexpr bool NeedsEscape(uint32_t c, bool attribute)
{
    switch (c) {
    case '&':
    case '<':
        return true;
    case '>':
        return !attribute;
    case '"':
        return attribute;
    default:
        // A CR in text is a reference too: the reader's line-end normalisation would make
        // it (and a CR LF) a line feed.
        return c < 32 && (attribute || (c != 0x9 && c != 0xA));
    }
}

// A control character other than tab, LF and CR: XML has no way to carry it, not even as
// a reference, so the writer puts the replacement character in its place.
constexpr bool Unwritable(uint32_t c) { return c < 32 && c != 0x9 && c != 0xA && c != 0xD; }

// The bytes written as they stand, in text and in attribute values: not NUL (it ends the
// text) and none that needs a reference or a replacement. Bytes from 0x80 are parts of
// UTF-8 sequences; 0xEF may begin one of the two noncharacters U+FFFE and U+FFFF.
struct TPlainBytes {
    bool Text[256] = {};
    bool Attribute[256] = {};
    constexpr TPlainBytes()
    {
        for (uint32_t c = 1; c < 256; ++c) {
            Text[c] = !NeedsEscape(c, false) && c != 0xEF;
            Attribute[c] = !NeedsEscape(c, true) && c != 0xEF;
        }
    }
};
constexpr TPlainBytes PlainBytes;

// The text being written, straight into the array handed back: grown by doubling, with
// room made once for each piece rather than per character.
class TOutText {
public:
    explicit TOutText(size_t reserve) { Grow(reserve); }

    size_t size() const { return size_t(FAt - FBegin); }

    // At least n bytes to write at the pointer returned, kept by Done.
    char* Room(size_t n)
    {
        if (size_t(FEnd - FAt) < n)
            Grow(n);
        return FAt;
    }
    void Done(char* at) { FAt = at; }

    void append(const char* text, size_t n)
    {
        char* at = Room(n);
        std::memcpy(at, text, n);
        FAt = at + n;
    }
    void append(std::string_view text) { append(text.data(), text.size()); }
    void push_back(char c)
    {
        Room(1);
        *FAt++ = c;
    }
    void pop_back() { --FAt; }

    QByteArray Take()
    {
        FBytes.resize(qsizetype(size()));
        // Shrinks in place: the array keeps no room beyond its text.
        FBytes.squeeze();
        FBegin = FAt = FEnd = nullptr;
        return std::move(FBytes);
    }

private:
    void Grow(size_t n)
    {
        const size_t used = size();
        const size_t capacity = std::max({size_t(FEnd - FBegin) * 2, used + n, size_t(4096)});
        FBytes.resize(qsizetype(capacity));
        FBegin = FBytes.data();
        FAt = FBegin + used;
        FEnd = FBegin + FBytes.size();
    }

    QByteArray FBytes;
    char* FBegin = nullptr;
    char* FAt = nullptr;
    char* FEnd = nullptr;
};

// U+FFFD; at: room for 3 bytes.
char* AppendReplacement(char* at)
{
    std::memcpy(at, "\xEF\xBF\xBD", 3);
    return at + 3;
}

// at: room for 6 bytes.
char* AppendReference(char* at, uint32_t c)
{
    const auto put = [&](const char* reference, size_t n) {
        std::memcpy(at, reference, n);
        return at + n;
    };
    switch (c) {
    case '&':
        return put("&amp;", 5);
    case '<':
        return put("&lt;", 4);
    case '>':
        return put("&gt;", 4);
    case '"':
        return put("&quot;", 6);
    default: {
        const char reference[] = {'&', '#', char('0' + c / 10), char('0' + c % 10), ';'};
        return put(reference, sizeof reference);
    }
    }
}

// Text escaped for writing: in text "&", "<", ">" and CR become references; in an
// attribute value also '"', tab, LF and CR, but not ">". What the reader refuses, the
// other control characters and the noncharacters U+FFFE and U+FFFF, is written as U+FFFD
// (a lone surrogate becomes "?" in the UTF-8 conversion), so that the document reads
// back as written. The text ends at its first NUL.
// UTF-16 text is taken as ASCII up to its first wider character and as UTF-8 from there.
// Runs of plain characters are copied with room made once for the rest of the text.
template <typename Char>
void AppendEscaped(TOutText& out, const Char* text, qsizetype size, bool attribute)
{
    const bool* const plain = attribute ? PlainBytes.Attribute : PlainBytes.Text;
    qsizetype i = 0;
    // A text of white space alone is written as references, which no reader takes for
    // the layout between elements.
    if (!attribute) {
        qsizetype end = 0;
        while (end < size && (text[end] == ' ' || text[end] == '\t' || text[end] == '\n' || text[end] == '\r'))
            ++end;
        if (end > 0 && (end == size || text[end] == 0)) {
            char* at = out.Room(size_t(end) * 5);
            for (; i < end; ++i)
                at = AppendReference(at, uint32_t(text[i]));
            out.Done(at);
            return;
        }
    }
    while (i < size) {
        // Every character left as one byte, and one reference.
        char* at = out.Room(size_t(size - i) + 6);
        uint32_t c = 0;
        for (; i < size; ++i) {
            c = uint32_t(std::make_unsigned_t<Char>(text[i]));
            if ((sizeof(Char) > 1 && c >= 0x80) || !plain[c])
                break;
            *at++ = char(c);
        }
        if (i == size || c == 0) {
            out.Done(at);
            return;
        }
        if constexpr (sizeof(Char) > 1) {
            if (c >= 0x80) {
                out.Done(at);
                const QByteArray utf8 = QStringView(text + i, size - i).toUtf8();
                AppendEscaped(out, utf8.constData(), utf8.size(), attribute);
                return;
            }
        } else if (c == 0xEF) {
            const bool noncharacter = i + 2 < size && uchar(text[i + 1]) == 0xBF
                && (uchar(text[i + 2]) == 0xBE || uchar(text[i + 2]) == 0xBF);
            if (!noncharacter) {
                *at++ = char(c);
                out.Done(at);
                ++i;
                continue;
            }
            out.Done(AppendReplacement(at));
            i += 3;
            continue;
        }
        out.Done(Unwritable(c) ? AppendReplacement(at) : AppendReference(at, c));
        ++i;
    }
}

void AppendEscaped(TOutText& out, const QString& text, bool attribute)
{
    AppendEscaped(out, reinterpret_cast<const char16_t*>(text.constData()), text.size(), attribute);
}

void AppendEscaped(TOutText& out, std::string_view text, bool attribute)
{
    AppendEscaped(out, text.data(), qsizetype(text.size()), attribute);
}

// A number as QString::number writes it.
void AppendNumber(TOutText& out, int64_t value)
{
    char* at = out.Room(20);
    uint64_t magnitude = uint64_t(value);
    if (value < 0) {
        *at++ = '-';
        magnitude = 0 - magnitude;
    }
    char digits[20];
    char* first = digits + sizeof digits;
    do {
        *--first = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    const size_t n = size_t(digits + sizeof digits - first);
    std::memcpy(at, first, n);
    out.Done(at + n);
}

// Writes message objects straight as text, in the form the XML library gives a document
// built from them and saved raw (every element and attribute in the same order, empty
// elements closed as "<name/>", text elements never).
// Defined with the read-back below.
struct TReadBackJudge;
bool JudgeObject(TReadBackJudge& judge, const TSoapObject& object);

class TWriter {
public:
    TWriter(const QString& serviceNamespace, TOutText& out) : FServiceNamespace(Std(serviceNamespace)), FOut(out) {}

    // The elements of one object (the document's): where each is written goes to spans,
    // and the element at substitute is the text given rather than its value.
    const TSoapObject* Root = nullptr;
    std::vector<TSoapSpan>* Spans = nullptr;
    int Substitute = -1;
    QByteArrayView SubstituteText;
    // Where the root's elements are written; an object whose elements are taken as
    // written before, under that namespace.
    TSoapSpan* RootElements = nullptr;
    const TSoapObject* Reused = nullptr;
    std::string_view ReusedNs;
    QByteArrayView ReusedText;
    qsizetype ReusedAt = -1;
    // When given, judges each object met whether the document reads back as it.
    TReadBackJudge* Judge = nullptr;

    // The element of an object: its start tag (with xmlns when declareNs), the object's
    // attributes, its elements and the end tag.
    void WriteObjectElement(std::string_view name, std::string_view ns, bool declareNs, const TSoapObject& object)
    {
        // Judged here, while its values are about to be written; a refusal ends judging.
        if (Judge && !JudgeObject(*Judge, object))
            Judge = nullptr;
        StartTag(name, ns, declareNs);
        const TSoapType& type = object.Type();
        ForEachElement(type, [&](const TSoapElement& element, int index, const TSoapType&) {
            if (!element.Attribute)
                return;
            const TSoapValue& value = object.Value(index);
            if (value.Specified || !element.Optional)
                Attribute(element.Name, ScalarText(element, value));
        });
        const size_t open = FOut.size();
        FOut.push_back('>');
        if (&object == Reused && ns == ReusedNs) {
            Refuse();
            ReusedAt = qsizetype(FOut.size());
            FOut.append(ReusedText.data(), size_t(ReusedText.size()));
        } else
            WriteObject(object, ns);
        if (&object == Root && RootElements)
            *RootElements = {qsizetype(open + 1), qsizetype(FOut.size())};
        EndTag(name, open);
    }

    std::string ObjectNamespace(const TSoapObject& object, std::string_view elementNs) const
    {
        const std::string_view own = object.Type().Namespace;
        return std::string(own.empty() ? elementNs : own);
    }

private:
    void Refuse();

    // Objects the reader passes over (it cannot make them) are not judged inside: the
    // judge has counted them already.
    class TPassedOver {
    public:
        TPassedOver(TWriter& writer, const TSoapElement& element)
            : FWriter(writer), FJudge(element.ItemType && element.ItemType->Create ? nullptr : writer.Judge)
        {
            if (FJudge)
                FWriter.Judge = nullptr;
        }
        ~TPassedOver()
        {
            if (FJudge)
                FWriter.Judge = FJudge;
        }
        TPassedOver(const TPassedOver&) = delete;
        TPassedOver& operator=(const TPassedOver&) = delete;

    private:
        TWriter& FWriter;
        TReadBackJudge* const FJudge;
    };

    // Namespaces mostly come from the same strings: compared by where they stand first.
    static bool OtherNs(std::string_view ns, std::string_view other)
    {
        return (ns.data() != other.data() || ns.size() != other.size()) && ns != other;
    }

    // Calls fn(element, index, declaring type) for the type's elements, its bases' first.
    template <typename Fn>
    static int ForEachElement(const TSoapType& type, Fn&& fn)
    {
        int index = type.Base ? ForEachElement(*type.Base, fn) : 0;
        for (const TSoapElement& element : type.Elements)
            fn(element, index++, type);
        return index;
    }

    // The object's elements, inside an element whose default namespace is currentNs.
    void WriteObject(const TSoapObject& object, std::string_view currentNs)
    {
        const bool root = &object == Root;
        // The declaring type's namespace, measured once for its run of elements.
        const TSoapType* nsType = nullptr;
        std::string_view typeNs;
        ForEachElement(object.Type(), [&](const TSoapElement& element, int index, const TSoapType& declaring) {
            if (element.Attribute)
                return;
            const qsizetype begin = qsizetype(FOut.size());
            if (&declaring != nsType) {
                nsType = &declaring;
                typeNs = *declaring.Namespace ? std::string_view(declaring.Namespace) : std::string_view(FServiceNamespace);
            }
            if (root && index == Substitute) {
                Refuse();
                FOut.append(SubstituteText.data(), size_t(SubstituteText.size()));
            } else
                WriteElement(object.Value(index), element, typeNs, currentNs);
            if (root && Spans)
                (*Spans)[size_t(index)] = {begin, qsizetype(FOut.size())};
        });
    }

    // typeNs: the namespace of the type that declares the element.
    void WriteElement(const TSoapValue& value, const TSoapElement& element, std::string_view typeNs,
                      std::string_view currentNs)
    {
        // An element's namespace: its own, else that of the type that declares it.
        const std::string_view ns = *element.Namespace ? std::string_view(element.Namespace) : typeNs;
        switch (element.Kind) {
        case TSoapKind::Object:
            if (value.Object && !value.Nil) {
                const TPassedOver passedOver(*this, element);
                WriteObjectElement(element.Name, ns, OtherNs(ns, currentNs), *value.Object);
            } else if (element.Nillable && (value.Nil || !element.Optional || value.Specified))
                Nil(element.Name, ns, currentNs);
            return;
        case TSoapKind::List:
            WriteList(element, value, ns, currentNs);
            return;
        default:
            break;
        }
        if (!value.Specified && element.Optional)
            return;
        if (value.Nil && element.Nillable) {
            Nil(element.Name, ns, currentNs);
            return;
        }
        const std::string_view name = element.Name;
        OpenTag(name, ns, OtherNs(ns, currentNs));
        char date[29];
        switch (element.Kind) {
        case TSoapKind::Text:
        case TSoapKind::Decimal:
            AppendEscaped(FOut, value.Text, false);
            break;
        case TSoapKind::Int:
        case TSoapKind::Unsigned:
            AppendNumber(FOut, value.Number);
            break;
        case TSoapKind::Boolean:
            if (value.Number)
                FOut.append("true", 4);
            else
                FOut.append("false", 5);
            break;
        case TSoapKind::DateTime:
            if (const int length = value.When.isValid() ? DateTimeDigits(value.When, date) : 0) {
                FOut.append(date, size_t(length));
                break;
            }
            [[fallthrough]];
        default:
            AppendEscaped(FOut, ScalarText(element, value), false);
            break;
        }
        CloseTag(name);
    }

    void WriteList(const TSoapElement& element, const TSoapValue& value, std::string_view ns, std::string_view currentNs)
    {
        const bool wrapped = element.ItemName && *element.ItemName;
        const int count = element.ItemType ? int(value.Items.size()) : int(value.TextItems.size());
        if (!wrapped && count == 0)
            return;
        if (wrapped && count == 0 && element.Optional && !value.Specified)
            return;
        std::string_view parentNs = currentNs;
        size_t open = 0;
        const std::string_view name = element.Name;
        if (wrapped) {
            StartTag(name, ns, OtherNs(ns, currentNs));
            open = FOut.size();
            FOut.push_back('>');
            parentNs = ns;
        }
        std::string_view itemName = wrapped ? element.ItemName : name;
        if (AnyItemName(element) && element.ItemType)
            itemName = element.ItemType->Name;
        const bool declareNs = OtherNs(ns, parentNs);
        const TPassedOver passedOver(*this, element);
        for (int i = 0; i < count; ++i) {
            if (element.ItemType) {
                WriteObjectElement(itemName, ns, declareNs, *value.Items[size_t(i)]);
            } else {
                OpenTag(itemName, ns, declareNs);
                AppendEscaped(FOut, value.TextItems[i], false);
                CloseTag(itemName);
            }
        }
        if (wrapped)
            EndTag(name, open);
    }

    void StartTag(std::string_view name, std::string_view ns, bool declareNs)
    {
        char* at = FOut.Room(name.size() + 1);
        *at = '<';
        std::memcpy(at + 1, name.data(), name.size());
        FOut.Done(at + 1 + name.size());
        if (declareNs)
            Attribute("xmlns", ns);
    }

    // A start tag without attributes of the object, closed.
    void OpenTag(std::string_view name, std::string_view ns, bool declareNs)
    {
        if (declareNs) {
            StartTag(name, ns, true);
            FOut.push_back('>');
            return;
        }
        char* at = FOut.Room(name.size() + 2);
        *at = '<';
        std::memcpy(at + 1, name.data(), name.size());
        at[name.size() + 1] = '>';
        FOut.Done(at + name.size() + 2);
    }

    // Closes an element whose start tag ends with the ">" at open: "/>" when nothing
    // followed it.
    void EndTag(std::string_view name, size_t open)
    {
        if (FOut.size() == open + 1) {
            FOut.pop_back();
            FOut.append("/>", 2);
        } else {
            CloseTag(name);
        }
    }

    void CloseTag(std::string_view name)
    {
        char* at = FOut.Room(name.size() + 3);
        at[0] = '<';
        at[1] = '/';
        std::memcpy(at + 2, name.data(), name.size());
        at[name.size() + 2] = '>';
        FOut.Done(at + name.size() + 3);
    }

    void Attribute(std::string_view name, std::string_view value)
    {
        AppendAttributeName(name);
        AppendEscaped(FOut, value, true);
        FOut.push_back('"');
    }

    void Attribute(std::string_view name, const QString& value)
    {
        AppendAttributeName(name);
        AppendEscaped(FOut, value, true);
        FOut.push_back('"');
    }

    void AppendAttributeName(std::string_view name)
    {
        char* at = FOut.Room(name.size() + 3);
        at[0] = ' ';
        std::memcpy(at + 1, name.data(), name.size());
        at[name.size() + 1] = '=';
        at[name.size() + 2] = '"';
        FOut.Done(at + name.size() + 3);
    }

    void Nil(std::string_view name, std::string_view ns, std::string_view currentNs)
    {
        StartTag(name, ns, OtherNs(ns, currentNs));
        Attribute("xsi:nil", std::string_view("true"));
        FOut.append("/>", 2);
    }

    std::string FServiceNamespace;
    TOutText& FOut;
};

// The part of a node name after its prefix.
const char* LocalPart(const char* name)
{
    const char* colon = std::strchr(name, ':');
    return colon ? colon + 1 : name;
}

// The first element of the type (its bases' first) with the name; -1 for none.
int IndexOfName(const TSoapType& type, const char* name)
{
    int offset = 0;
    if (type.Base) {
        const int inBase = IndexOfName(*type.Base, name);
        if (inBase >= 0)
            return inBase;
        offset = type.Base->ElementCount();
    }
    for (size_t j = 0; j < type.Elements.size(); ++j)
        if (std::strcmp(type.Elements[j].Name, name) == 0)
            return offset + int(j);
    return -1;
}

bool IsNilNode(const pugi::xml_node& node)
{
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        const std::string_view name = attribute.name();
        const std::string_view value = attribute.value();
        if ((name == "nil" || (name.size() >= 4 && name.substr(name.size() - 4) == ":nil"))
            && (value == "true" || value == "1"))
            return true;
    }
    return false;
}

QString AllText(const pugi::xml_node& node)
{
    // Mostly one text node: read where it stands.
    const pugi::xml_node first = node.first_child();
    const auto isText = [](const pugi::xml_node& child) {
        return child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata;
    };
    if (!first || (isText(first) && !first.next_sibling()))
        return QString::fromUtf8(first ? first.value() : "");
    std::string text;
    for (pugi::xml_node child = first; child; child = child.next_sibling()) {
        if (isText(child))
            text += child.value();
    }
    return QString::fromStdString(text);
}

// A document read as a whole: its objects from blocks, laid out as the walk meets them.
void ReadDocumentObject(const pugi::xml_node& node, TSoapObject& object);

void ReadObject(const pugi::xml_node& node, TSoapObject& object)
{
    const TSoapType& type = object.Type();
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        const int index = IndexOfName(type, attribute.name());
        if (index >= 0 && type.ElementAt(index).Attribute)
            ReadScalar(type.ElementAt(index), Q(attribute.value()), TFill::Value(object, index));
    }
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        const int index = IndexOfName(type, LocalPart(child.name()));
        if (index < 0)
            continue; // an element the type does not know is passed over
        const TSoapElement& element = type.ElementAt(index);
        if (element.Attribute)
            continue;
        TSoapValue& value = TFill::Value(object, index);
        if (IsNilNode(child)) {
            value.Specified = true;
            value.Nil = true;
            value.Object.reset();
            continue;
        }
        switch (element.Kind) {
        case TSoapKind::Object:
            if (!element.ItemType || !element.ItemType->Create)
                break;
            value.Object = element.ItemType->Create();
            ReadObject(child, *value.Object);
            value.Specified = true;
            break;
        case TSoapKind::List: {
            const bool wrapped = element.ItemName && *element.ItemName;
            const auto isItem = [&](const pugi::xml_node& item) {
                if (!wrapped)
                    return true;
                return item.type() == pugi::node_element
                    && (AnyItemName(element) || std::strcmp(LocalPart(item.name()), element.ItemName) == 0);
            };
            for (pugi::xml_node item = wrapped ? child.first_child() : child; item;
                 item = wrapped ? item.next_sibling() : pugi::xml_node()) {
                if (!isItem(item))
                    continue;
                if (element.ItemType && element.ItemType->Create) {
                    value.Items.push_back(element.ItemType->Create());
                    ReadObject(item, *value.Items.back());
                } else if (!element.ItemType) {
                    value.TextItems.append(AllText(item));
                }
            }
            value.Specified = true;
            break;
        }
        default:
            ReadScalar(element, AllText(child), value);
            break;
        }
    }
}

// Whether c may stand in XML 1.0 text.
bool IsXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

enum class TReference { Unknown, Known, RefusedCharacter };

// The reference at p (n bytes left, just after its "&"): a predefined entity or a
// character reference; length gets its length up to and with its ";", c its character.
// A reference to a character XML does not allow as text is refused like the character.
TReference ReadReference(const char* p, size_t n, size_t& length, char32_t& c)
{
    static constexpr std::pair<std::string_view, char> predefined[] = {
        {"lt;", '<'}, {"gt;", '>'}, {"amp;", '&'}, {"apos;", '\''}, {"quot;", '"'}};
    for (const auto& [name, character] : predefined) {
        if (n >= name.size() && std::string_view(p, name.size()) == name) {
            length = name.size();
            c = char32_t(character);
            return TReference::Known;
        }
    }
    if (n < 1 || p[0] != '#')
        return TReference::Unknown;
    const bool hex = n > 1 && p[1] == 'x';
    size_t i = hex ? 2 : 1;
    const size_t digits = i;
    char32_t value = 0;
    for (; i < n; ++i) {
        const uchar d = uchar(p[i]);
        int digit = 0;
        if (std::isdigit(d))
            digit = d - '0';
        else if (hex && std::isxdigit(d))
            digit = std::tolower(d) - 'a' + 10;
        else
            break;
        // Past the last code point the value stays there, so no digit count overflows it.
        value = std::min<char32_t>(value * (hex ? 16 : 10) + char32_t(digit), 0x110000);
    }
    if (i == digits || i >= n || p[i] != ';')
        return TReference::Unknown;
    length = i + 1;
    c = value;
    return IsXmlChar(value) ? TReference::Known : TReference::RefusedCharacter;
}

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        out.push_back(char(0xC0 | (c >> 6)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(char(0xE0 | (c >> 12)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (c >> 18)));
        out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
}

// Refuses the bytes the parser is never given: too large, not UTF-8, characters XML
// does not allow. One pass over the bytes: large answers are read often. What the bytes
// mean (markup, comments, sections, references) is the parser's to say.
void Screen(const QByteArray& text)
{
    if (text.size() > MaxSoapResponseSize)
        throw ESoapError(QStringLiteral("Invalid file format"));
    const auto invalidCharacter = [] {
        return ESoapError(QStringLiteral("An invalid character was found in text content"));
    };
    const char* const bytes = text.constData();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size;) {
        const uchar b = uchar(bytes[i]);
        if (b < 0x80) {
            if (b < 0x20 && b != 0x9 && b != 0xA && b != 0xD)
                throw invalidCharacter();
            ++i;
            continue;
        }
        // A UTF-8 sequence: its length, the least code point of that length, its value.
        int length = 0;
        char32_t c = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
            c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            c = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            c = b & 0x07;
        } else {
            throw invalidCharacter();
        }
        if (size - i < length)
            throw invalidCharacter();
        for (int k = 1; k < length; ++k) {
            const uchar next = uchar(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                throw invalidCharacter();
            c = (c << 6) | (next & 0x3F);
        }
        const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) || (!IsXmlChar(c) && c != 0xFEFF))
            throw invalidCharacter();
        i += length;
    }
}

// What the parser left of a text or an attribute value with its references in place:
// the value with them replaced, or nothing when it holds none. A reference to a
// character refused as text raises; one that names no character is noted.
std::optional<std::string> DecodeReferences(const char* value, bool& unknown)
{
    const char* amp = std::strchr(value, '&');
    if (!amp)
        return std::nullopt;
    std::string out(value, size_t(amp - value));
    const size_t size = std::strlen(amp);
    for (size_t i = 0; i < size;) {
        if (amp[i] != '&') {
            out.push_back(amp[i++]);
            continue;
        }
        size_t length = 0;
        char32_t c = 0;
        switch (ReadReference(amp + i + 1, size - i - 1, length, c)) {
        case TReference::RefusedCharacter:
            throw ESoapError(QStringLiteral("An invalid character was found in text content"));
        case TReference::Unknown:
            unknown = true;
            out.push_back(amp[i++]);
            break;
        case TReference::Known:
            AppendUtf8(out, c);
            i += length + 1;
            break;
        }
    }
    return out;
}

bool IsBlank(const char* text)
{
    for (; *text; ++text)
        if (*text != ' ' && *text != '\t' && *text != '\n' && *text != '\r')
            return false;
    return true;
}

// White space between the elements an element holds is layout, not text: it goes. An
// element that holds no element keeps all its text, blanks beside a comment included.
void DropLayout(pugi::xml_node element)
{
    bool holdsElements = false;
    for (pugi::xml_node child = element.first_child(); child && !holdsElements; child = child.next_sibling())
        holdsElements = child.type() == pugi::node_element;
    if (!holdsElements)
        return;
    for (pugi::xml_node child = element.first_child(); child;) {
        const pugi::xml_node next = child.next_sibling();
        if (child.type() == pugi::node_pcdata && IsBlank(child.value()))
            element.remove_child(child);
        child = next;
    }
}

// The document as the parser reads it, its references decoded where the parser reports
// text and attribute values (not in comments or sections). A text of white space alone
// is kept where it is an element's text (DropLayout). Refused: a document type (so no
// entity can be declared), references to undeclared entities.
void Parse(const QByteArray& text, pugi::xml_document& doc)
{
    Screen(text);
    const unsigned options = (pugi::parse_default & ~pugi::parse_escapes) | pugi::parse_doctype | pugi::parse_ws_pcdata;
    const pugi::xml_parse_result result =
        doc.load_buffer(text.constData(), size_t(text.size()), options, pugi::encoding_utf8);
    if (!result)
        throw ESoapError(QStringLiteral("Invalid file format"));
    bool refused = false;
    for (pugi::xml_node node = doc.first_child(); node;) {
        switch (node.type()) {
        case pugi::node_doctype:
            refused = true;
            break;
        case pugi::node_pcdata:
            if (const std::optional<std::string> decoded = DecodeReferences(node.value(), refused))
                node.set_value(decoded->c_str());
            break;
        case pugi::node_element:
            for (pugi::xml_attribute attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute())
                if (const std::optional<std::string> decoded = DecodeReferences(attribute.value(), refused))
                    attribute.set_value(decoded->c_str());
            DropLayout(node);
            break;
        default:
            break;
        }
        // Depth first, without recursion.
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node && !node.next_sibling())
            node = node.parent();
        if (node)
            node = node.next_sibling();
    }
    if (refused)
        throw ESoapError(QStringLiteral("Invalid file format"));
}

// The object element of a document: the first element inside its root.
pugi::xml_node DocumentObject(const QByteArray& text, pugi::xml_document& doc)
{
    Parse(text, doc);
    const pugi::xml_node node = FirstElement(FirstElement(doc));
    if (!node)
        throw ESoapError(QStringLiteral("Invalid file format"));
    return node;
}

const char* const Declaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";

// The start tag of a document's outer element with its namespace declarations.
void AppendStartTag(TOutText& out, std::string_view name, std::initializer_list<std::pair<const char*, std::string_view>> attributes)
{
    out.push_back('<');
    out.append(name);
    for (const auto& [attribute, value] : attributes) {
        out.push_back(' ');
        out.append(std::string_view(attribute));
        out.append("=\"", 2);
        AppendEscaped(out, value, true);
        out.push_back('"');
    }
    out.push_back('>');
}

// Whether a text written as element content reads back as itself: only characters the
// writer keeps and the screen lets through (blanks alone and a CR are written as
// references, which the parser keeps).
bool TextReadsBack(const QString& text)
{
    const char16_t* const p = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || (c > 0x20 && c < 0xD800) || (c >= 0xE000 && c <= 0xFFFD))
            continue;
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && p[i + 1] >= 0xDC00 && p[i + 1] <= 0xDFFF) {
            ++i;
            continue;
        }
        return false;
    }
    return true;
}

// Follows the writer and then the reader over one object, building what the reader
// would build; without Build, only judging whether it can, one object at a time; false
// where it cannot be sure.
template <bool Build>
class TReadBack {
public:
    // Whether the copy so far is written as the object is.
    bool Alike = true;

    bool Copy(const TSoapObject& from, TSoapObject* to)
    {
        const TSoapType& type = from.Type();
        if (!Known(type))
            return false;
        int index = 0;
        return CopyDeclared(type, from, to, index);
    }

private:
    // The elements a type declares, its bases' first, as they stand in the object.
    bool CopyDeclared(const TSoapType& declaring, const TSoapObject& from, TSoapObject* to, int& index)
    {
        if (declaring.Base && !CopyDeclared(*declaring.Base, from, to, index))
            return false;
        for (const TSoapElement& element : declaring.Elements) {
            const TSoapValue& value = from.Value(index);
            if (element.Attribute) {
                if (value.Specified || !element.Optional)
                    return false;
            } else if (!CopyValue(element, value, Build ? TFill::Value(*to, index) : FUnused)) {
                return false;
            }
            ++index;
        }
        return true;
    }

    // A type the reader finds every element of by its name.
    bool Known(const TSoapType& type)
    {
        if (&type == FLastType)
            return true;
        for (const TSoapType* known : FTypes)
            if (known == &type)
                return FLastType = &type, true;
        const int count = type.ElementCount();
        for (int i = 0; i < count; ++i) {
            const char* name = type.ElementAt(i).Name;
            if (std::strchr(name, ':') || IndexOfName(type, name) != i)
                return false;
        }
        FTypes.push_back(&type);
        FLastType = &type;
        return true;
    }

    bool CopyItem(const TSoapType* itemType, const TSoapObject* item, std::unique_ptr<TSoapObject>& to)
    {
        if (!item || &item->Type() != itemType)
            return false;
        if constexpr (!Build)
            return true; // its own elements are judged as the writer meets them (TReadBackJudge)
        to = itemType->Create();
        return Copy(*item, to.get());
    }

    bool CopyValue(const TSoapElement& element, const TSoapValue& value, TSoapValue& to)
    {
        switch (element.Kind) {
        case TSoapKind::Object:
            if (value.Object && !value.Nil) {
                // The reader passes over an object it cannot make.
                if (!element.ItemType || !element.ItemType->Create)
                    return Alike = false, true;
                to.Specified = true;
                return CopyItem(element.ItemType, value.Object.get(), to.Object);
            }
            if (element.Nillable && (value.Nil || !element.Optional || value.Specified))
                to.Specified = to.Nil = true;
            return true;
        case TSoapKind::List: {
            const bool wrapped = element.ItemName && *element.ItemName;
            const size_t count = element.ItemType ? value.Items.size() : size_t(value.TextItems.size());
            if (count == 0 && (!wrapped || (element.Optional && !value.Specified)))
                return true;
            if (AnyItemName(element) && !element.ItemType)
                return false;
            to.Specified = true;
            if (!element.ItemType) {
                for (const QString& text : value.TextItems)
                    if (!TextReadsBack(text))
                        return false;
                if constexpr (Build)
                    to.TextItems = value.TextItems;
                return true;
            }
            if (!element.ItemType->Create)
                return Alike = count == 0 && Alike, true;
            if constexpr (Build)
                to.Items.resize(count);
            std::unique_ptr<TSoapObject> none;
            for (size_t i = 0; i < count; ++i)
                if (!CopyItem(element.ItemType, value.Items[i].get(), Build ? to.Items[i] : none))
                    return false;
            return true;
        }
        default:
            break;
        }
        if (!value.Specified && element.Optional)
            return true;
        to.Specified = true;
        if (value.Nil && element.Nillable) {
            to.Nil = true;
            return true;
        }
        switch (element.Kind) {
        case TSoapKind::Text:
            if constexpr (Build)
                to.Text = value.Text;
            return TextReadsBack(value.Text);
        case TSoapKind::Decimal: {
            const QStringView trimmed = QStringView(value.Text).trimmed();
            if constexpr (Build)
                to.Text = trimmed.size() == value.Text.size() ? value.Text : trimmed.toString();
            Alike = Alike && trimmed.size() == value.Text.size();
            return TextReadsBack(value.Text) && (trimmed.isEmpty() || IsDecimalText(trimmed));
        }
        case TSoapKind::Int:
            to.Number = value.Number;
            return value.Number >= INT32_MIN && value.Number <= INT32_MAX;
        case TSoapKind::Unsigned:
            to.Number = value.Number;
            return value.Number >= 0 && value.Number <= int64_t(UINT32_MAX);
        case TSoapKind::Boolean:
            to.Number = value.Number ? 1 : 0;
            return true;
        case TSoapKind::DateTime:
            if (!value.When.isValid()) {
                if constexpr (Build)
                    to.When = QDateTime::fromString(QString(), Qt::ISODateWithMs).toUTC();
                return true;
            }
            if constexpr (Build) {
                to.When = AsWritten(value.When);
                return to.When.date().year() >= 1 && to.When.date().year() <= 9999;
            } else {
                // Years 1 to 9999 as written, without making its date.
                const int64_t ms = value.When.toMSecsSinceEpoch() + int64_t(WrittenOffset(value.When)) * 1000;
                return ms >= -62135596800000 && ms < 253402300800000;
            }
        case TSoapKind::Enum: {
            if (element.EnumCount <= 0)
                return false;
            const QString name = ScalarText(element, value);
            if (name != name.trimmed() || !TextReadsBack(name))
                return false;
            for (int i = element.EnumCount - 1; i >= 0; --i)
                if (name == Q(element.EnumNames[i]))
                    return to.Number = i, true;
            return false;
        }
        default:
            return false;
        }
    }

    std::vector<const TSoapType*> FTypes;
    const TSoapType* FLastType = nullptr;
    // Where a check writes what it does not keep.
    TSoapValue FUnused;
};

struct TReadBackJudge {
    TReadBack<false> Check;
    bool Fine = true;
};

bool JudgeObject(TReadBackJudge& judge, const TSoapObject& object)
{
    judge.Fine = judge.Fine && judge.Check.Copy(object, nullptr);
    return judge.Fine;
}

void TWriter::Refuse()
{
    if (Judge)
        Judge->Fine = false;
    Judge = nullptr;
}

QMutex registryLock;
QMap<QString, const TSoapType*>& Registry()
{
    static QMap<QString, const TSoapType*> registry;
    return registry;
}

} // namespace SoapRuntimeUnit

int TSoapType::ElementCount() const
{
    return (Base ? Base->ElementCount() : 0) + int(Elements.size());
}

const TSoapElement& TSoapType::ElementAt(int index) const
{
    const int baseCount = Base ? Base->ElementCount() : 0;
    if (index < baseCount)
        return Base->ElementAt(index);
    return Elements.at(size_t(index - baseCount));
}

namespace SoapRuntimeUnit {

template <typename Name>
bool SameName(const char* elementName, const Name& name)
{
    qsizetype i = 0;
    for (; i < name.size(); ++i)
        if (elementName[i] == '\0' || uint32_t(name[i].unicode()) != uchar(elementName[i]))
            return false;
    return elementName[i] == '\0';
}

// Handlers look names up by the hundred thousand: compared where they stand, and left at
// the first character that differs.
template <typename Name>
int ScanForName(const TSoapType& type, const Name& name)
{
    int offset = 0;
    if (type.Base) {
        const int inBase = ScanForName(*type.Base, name);
        if (inBase >= 0)
            return inBase;
        offset = type.Base->ElementCount();
    }
    for (size_t j = 0; j < type.Elements.size(); ++j)
        if (SameName(type.Elements[j].Name, name))
            return offset + int(j);
    return -1;
}

// Mostly the same few names, held in the same strings, in the same types: where a name
// was found last is tried first, and taken when the element there has that name (a
// scan finds the first element of a name, so that is still the first).
template <typename Name>
int IndexOfChars(const TSoapType& type, const Name& name)
{
    struct THint {
        const TSoapType* Type = nullptr;
        const void* Text = nullptr;
        qsizetype Size = 0;
        int Index = 0;
    };
    thread_local THint hints[64];
    const uintptr_t key = (reinterpret_cast<uintptr_t>(&type) >> 3) ^ (reinterpret_cast<uintptr_t>(name.data()) >> 1);
    THint& hint = hints[(key ^ (key >> 6) ^ (key >> 12)) & 63];
    if (hint.Type == &type && hint.Text == name.data() && hint.Size == name.size()
        && SameName(type.ElementAt(hint.Index).Name, name))
        return hint.Index;
    const int index = ScanForName(type, name);
    if (index >= 0)
        hint = {&type, name.data(), name.size(), index};
    return index;
}

} // namespace SoapRuntimeUnit

int TSoapType::IndexOf(const QString& name) const
{
    return SoapRuntimeUnit::IndexOfChars(*this, name);
}

int TSoapType::IndexOf(QLatin1String name) const
{
    return SoapRuntimeUnit::IndexOfChars(*this, name);
}

TSoapObject::TSoapObject(const TSoapType& type) : FType(&type), FValues(size_t(type.ElementCount())) {}

TSoapObject::~TSoapObject() = default;

uint64_t SoapChangeCount()
{
    return SoapRuntimeUnit::changeCount.load(std::memory_order_relaxed);
}

void NoteSoapChange() noexcept
{
    using namespace SoapRuntimeUnit;
    if (beforeNextChange) [[unlikely]]
        std::exchange(beforeNextChange, nullptr)();
    changeCount.fetch_add(1, std::memory_order_relaxed);
}

void CallBeforeNextSoapChange(TSoapChangeCall call) noexcept
{
    SoapRuntimeUnit::beforeNextChange = call;
}

// Counted before the source is emptied.
TSoapObject::TSoapObject(TSoapObject&& other) noexcept
    : FType(other.FType), FValues((NoteSoapChange(), std::move(other.FValues)))
{
    other.FValues = decltype(FValues)(size_t(other.FType->ElementCount()));
}

TSoapObject& TSoapObject::operator=(TSoapObject&& other) noexcept
{
    NoteSoapChange();
    if (this != &other) {
        FType = other.FType;
        FValues = std::move(other.FValues);
        other.FValues = decltype(FValues)(size_t(other.FType->ElementCount()));
    }
    return *this;
}

int TSoapObject::IndexOf(const QString& name) const
{
    const int index = FType->IndexOf(name);
    if (index < 0)
        throw ESoapError(QStringLiteral("%1 has no element %2").arg(QString::fromUtf8(FType->Name), name));
    return index;
}

int TSoapObject::IndexOf(QLatin1String name) const
{
    const int index = FType->IndexOf(name);
    return index >= 0 ? index : IndexOf(QString(name));
}

bool TSoapObject::IsSpecified(const QString& name) const { return Value(IndexOf(name)).Specified; }
QString TSoapObject::GetText(const QString& name) const { return Value(IndexOf(name)).Text; }

void TSoapObject::SetText(const QString& name, const QString& value)
{
    TSoapValue& slot = Value(IndexOf(name));
    slot.Text = value;
    slot.Nil = false;
    slot.Specified = true;
}

int64_t TSoapObject::GetNumber(const QString& name) const { return Value(IndexOf(name)).Number; }

void TSoapObject::SetNumber(const QString& name, int64_t value)
{
    TSoapValue& slot = Value(IndexOf(name));
    slot.Number = value;
    slot.Nil = false;
    slot.Specified = true;
}

QDateTime TSoapObject::GetDateTime(const QString& name) const { return Value(IndexOf(name)).When; }

void TSoapObject::SetDateTime(const QString& name, const QDateTime& value)
{
    TSoapValue& slot = Value(IndexOf(name));
    slot.When = value.toUTC();
    slot.Nil = false;
    slot.Specified = true;
}

void TSoapObject::SetNil(const QString& name)
{
    TSoapValue& slot = Value(IndexOf(name));
    slot = TSoapValue();
    slot.Nil = true;
    slot.Specified = true;
}

bool TSoapObject::IsNil(const QString& name) const { return Value(IndexOf(name)).Nil; }
TSoapObject* TSoapObject::GetObject(const QString& name) const { return Value(IndexOf(name)).Object.get(); }
TSoapObject* TSoapObject::GetObject(QLatin1String name) const { return Value(IndexOf(name)).Object.get(); }

void TSoapObject::SetObject(const QString& name, std::unique_ptr<TSoapObject> object)
{
    TSoapValue& slot = Value(IndexOf(name));
    slot.Object = std::move(object);
    slot.Nil = false;
    slot.Specified = true;
}

int TSoapObject::ItemCount(const QString& name) const
{
    const TSoapValue& slot = Value(IndexOf(name));
    return slot.Items.empty() ? int(slot.TextItems.size()) : int(slot.Items.size());
}

TSoapObject& TSoapObject::ItemAt(const QString& name, int index) const { return *Value(IndexOf(name)).Items.at(size_t(index)); }

TSoapObject& TSoapObject::AppendItem(const QString& name)
{
    const int index = IndexOf(name);
    const TSoapElement& element = FType->ElementAt(index);
    if (element.Kind != TSoapKind::List || !element.ItemType || !element.ItemType->Create)
        throw ESoapError(QStringLiteral("%1 is no list of objects").arg(name));
    TSoapValue& slot = Value(index);
    slot.Items.push_back(element.ItemType->Create());
    slot.Specified = true;
    return *slot.Items.back();
}

QList<QString> TSoapObject::TextItems(const QString& name) const { return Value(IndexOf(name)).TextItems; }

void TSoapObject::AppendTextItem(const QString& name, const QString& value)
{
    TSoapValue& slot = Value(IndexOf(name));
    slot.TextItems.append(value);
    slot.Specified = true;
}

QString SoapAction(const QString& serviceNamespace, const QString& operation)
{
    return serviceNamespace + operation;
}

QByteArray WriteSoapRequest(const TSoapObject& message, const QString& serviceNamespace, const QString& wrapper)
{
    using namespace SoapRuntimeUnit;
    TOutText out(0);
    out.append(std::string_view(Declaration));
    AppendStartTag(out, "soap:Envelope", {{"xmlns:soap", EnvelopeNs}, {"xmlns:xsi", XsiNs}, {"xmlns:xsd", XsdNs}});
    out.append(std::string_view("<soap:Body>"));
    TWriter writer(serviceNamespace, out);
    const std::string service = Std(serviceNamespace);
    const std::string messageNs = writer.ObjectNamespace(message, service);
    const std::string wrapperName = Std(wrapper);
    if (!wrapper.isEmpty())
        AppendStartTag(out, wrapperName.c_str(), {{"xmlns", service}});
    writer.WriteObjectElement(message.Type().Name, messageNs, wrapper.isEmpty() || messageNs != service, message);
    if (!wrapper.isEmpty()) {
        out.append("</", 2);
        out.append(wrapperName);
        out.push_back('>');
    }
    out.append(std::string_view("</soap:Body></soap:Envelope>"));
    return out.Take();
}

void ReadSoapResponse(const QByteArray& envelope, TSoapObject& message, bool wrapped)
{
    using namespace SoapRuntimeUnit;
    pugi::xml_document doc;
    Parse(envelope, doc);
    const pugi::xml_node root = FirstElement(doc);
    if (LocalName(root) != QLatin1String("Envelope"))
        throw ESoapError(QStringLiteral("Invalid file format"));
    const pugi::xml_node body = ChildByLocalName(root, "Body");
    pugi::xml_node node = FirstElement(body);
    if (!node)
        throw ESoapError(QStringLiteral("Invalid file format"));
    if (LocalName(node) == QLatin1String("Fault")) {
        throw ESoapFault(AllText(ChildByLocalName(node, "faultcode")).trimmed(),
                         AllText(ChildByLocalName(node, "faultstring")).trimmed());
    }
    if (wrapped)
        node = FirstElement(node);
    if (!node)
        throw ESoapError(QStringLiteral("Invalid file format"));
    NoteSoapChange();
    ReadDocumentObject(node, message);
}

QByteArray WriteSoapDocument(const TSoapObject& object, const QString& root, const QString& rootNamespace,
                             const QString& serviceNamespace)
{
    std::vector<TSoapSpan> spans;
    return WriteSoapDocument(object, root, rootNamespace, serviceNamespace, spans, -1, {});
}

QByteArray WriteSoapDocument(const TSoapObject& object, const QString& root, const QString& rootNamespace,
                             const QString& serviceNamespace, std::vector<TSoapSpan>& spans, int substitute,
                             QByteArrayView substituteText, TSoapWrittenElements* own, const TSoapObject* reused,
                             const TSoapWrittenElements* reusedElements, QByteArrayView reusedText,
                             qsizetype* reusedAt)
{
    using namespace SoapRuntimeUnit;
    const std::string rootName = Std(root);
    const std::string rootNs = Std(rootNamespace);
    // The text reused or given for an element is most of a large document.
    const size_t given = size_t(reusedText.size() + substituteText.size());
    TOutText out(given + given / 8);
    out.append(std::string_view(Declaration));
    AppendStartTag(out, rootName.c_str(), {{"xmlns", rootNs}, {"xmlns:xsd", XsdNs}, {"xmlns:xsi", XsiNs}});
    TWriter writer(serviceNamespace, out);
    spans.assign(size_t(object.Type().ElementCount()), TSoapSpan());
    writer.Root = &object;
    writer.Spans = &spans;
    writer.Substitute = substitute;
    writer.SubstituteText = substituteText;
    const std::string ns = writer.ObjectNamespace(object, Std(serviceNamespace));
    TReadBackJudge judge;
    if (own) {
        own->Namespace = ns;
        writer.RootElements = &own->Span;
        writer.Judge = &judge;
    }
    const TSoapSpan reusedSpan = reusedElements ? reusedElements->Span : TSoapSpan();
    if (reused && reused != &object && reusedElements && reusedSpan.Begin >= 0 && reusedSpan.Begin <= reusedSpan.End
        && reusedSpan.End <= reusedText.size()) {
        writer.Reused = reused;
        writer.ReusedNs = reusedElements->Namespace;
        writer.ReusedText = reusedText.sliced(reusedSpan.Begin, reusedSpan.End - reusedSpan.Begin);
    }
    writer.WriteObjectElement(object.Type().Name, ns, ns != rootNs, object);
    if (reusedAt)
        *reusedAt = writer.ReusedAt;
    if (own)
        own->ReadsBack = object.Type().Create && judge.Fine && judge.Check.Alike;
    out.append("</", 2);
    out.append(rootName);
    out.push_back('>');
    return out.Take();
}

void ReadSoapDocument(const QByteArray& text, TSoapObject& object)
{
    pugi::xml_document doc;
    const pugi::xml_node node = SoapRuntimeUnit::DocumentObject(text, doc);
    NoteSoapChange();
    SoapRuntimeUnit::ReadDocumentObject(node, object);
}

std::unique_ptr<TSoapObject> ReadRegisteredSoapDocument(const QByteArray& text)
{
    using namespace SoapRuntimeUnit;
    pugi::xml_document doc;
    const pugi::xml_node node = DocumentObject(text, doc);
    const TSoapType* type = FindSoapType(LocalName(node));
    if (!type || !type->Create)
        return nullptr;
    std::unique_ptr<TSoapObject> object = type->Create();
    ReadDocumentObject(node, *object);
    return object;
}

void RegisterSoapType(const TSoapType& type)
{
    QMutexLocker locker(&SoapRuntimeUnit::registryLock);
    SoapRuntimeUnit::Registry().insert(QString::fromUtf8(type.Name), &type);
}

const TSoapType* FindSoapType(const QString& name)
{
    QMutexLocker locker(&SoapRuntimeUnit::registryLock);
    return SoapRuntimeUnit::Registry().value(name, nullptr);
}

namespace SoapRuntimeUnit {

// A block pieces are cut from; Live counts the pieces not yet freed, plus one while a
// copy is still being cut from it.
struct TBlock {
    std::atomic<size_t> Live{1};
    char* Next = nullptr;
    char* End = nullptr;
};

// Put before every piece: its block, or none for a piece from the heap.
struct alignas(alignof(std::max_align_t)) THead {
    TBlock* Block = nullptr;
};

constexpr size_t BlockSize = 256 * 1024;

// The block of the copy being built on this thread.
thread_local TBlock* building = nullptr;
thread_local bool buildingActive = false;

void Release(TBlock* block) noexcept
{
    if (block->Live.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        block->~TBlock();
        std::free(block);
    }
}

TBlock* NewBlock()
{
    void* memory = std::malloc(BlockSize);
    if (!memory)
        throw std::bad_alloc();
    auto* block = new (memory) TBlock;
    block->Next = static_cast<char*>(memory) + ((sizeof(TBlock) + alignof(THead) - 1) / alignof(THead)) * alignof(THead);
    block->End = static_cast<char*>(memory) + BlockSize;
    return block;
}

// Pieces come from blocks while it lives on this thread.
class TBlockScope {
public:
    TBlockScope() : FOutermost(!buildingActive) { buildingActive = true; }
    ~TBlockScope()
    {
        if (!FOutermost)
            return;
        buildingActive = false;
        if (building)
            Release(std::exchange(building, nullptr));
    }
    TBlockScope(const TBlockScope&) = delete;
    TBlockScope& operator=(const TBlockScope&) = delete;

private:
    const bool FOutermost;
};

void ReadDocumentObject(const pugi::xml_node& node, TSoapObject& object)
{
    const TBlockScope blocks;
    ReadObject(node, object);
}

} // namespace SoapRuntimeUnit

void* SoapAllocate(std::size_t size)
{
    using namespace SoapRuntimeUnit;
    const size_t need = sizeof(THead) + (size + alignof(THead) - 1) / alignof(THead) * alignof(THead);
    THead* head;
    if (buildingActive && need <= BlockSize / 8) {
        if (!building || size_t(building->End - building->Next) < need) {
            TBlock* block = NewBlock();
            if (building)
                Release(building);
            building = block;
        }
        head = reinterpret_cast<THead*>(building->Next);
        building->Next += need;
        building->Live.fetch_add(1, std::memory_order_relaxed);
        head->Block = building;
    } else {
        head = static_cast<THead*>(std::malloc(need));
        if (!head)
            throw std::bad_alloc();
        head->Block = nullptr;
    }
    return head + 1;
}

void SoapFree(void* memory) noexcept
{
    using namespace SoapRuntimeUnit;
    if (!memory)
        return;
    THead* head = static_cast<THead*>(memory) - 1;
    if (head->Block)
        Release(head->Block);
    else
        std::free(head);
}

namespace SoapRuntimeUnit {

bool SameText(const QString& a, const QString& b)
{
    // A copy mostly shares its texts with what it was copied from.
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

// Only what the writer reads of the element's kind is compared.
bool ValuesWrittenAlike(const TSoapElement& element, const TSoapValue& a, const TSoapValue& b)
{
    if (a.Specified != b.Specified || a.Nil != b.Nil)
        return false;
    switch (element.Kind) {
    case TSoapKind::Object:
        return !a.Object == !b.Object && (!a.Object || SoapWrittenAlike(*a.Object, *b.Object));
    case TSoapKind::List:
        if (a.Items.size() != b.Items.size() || a.TextItems.size() != b.TextItems.size())
            return false;
        for (size_t i = 0; i < a.Items.size(); ++i)
            if (!a.Items[i] != !b.Items[i] || (a.Items[i] && !SoapWrittenAlike(*a.Items[i], *b.Items[i])))
                return false;
        for (qsizetype i = 0; i < a.TextItems.size(); ++i)
            if (!SameText(a.TextItems.at(i), b.TextItems.at(i)))
                return false;
        return true;
    case TSoapKind::Text:
    case TSoapKind::Decimal:
        return SameText(a.Text, b.Text);
    case TSoapKind::DateTime:
        return a.When == b.When && a.When.isValid() == b.When.isValid() && a.When.timeSpec() == b.When.timeSpec()
            && WrittenOffset(a.When) == WrittenOffset(b.When);
    default:
        return a.Number == b.Number && SameText(a.Text, b.Text);
    }
}

} // namespace SoapRuntimeUnit

bool SoapWrittenAlike(const TSoapObject& a, const TSoapObject& b)
{
    if (&a == &b)
        return true;
    if (&a.Type() != &b.Type())
        return false;
    const TSoapType& type = a.Type();
    int index = 0;
    bool alike = true;
    // The type's elements, its bases' first, as the writer walks them.
    const auto walk = [&](const auto& self, const TSoapType& declaring) -> void {
        if (declaring.Base)
            self(self, *declaring.Base);
        for (const TSoapElement& element : declaring.Elements) {
            alike = alike && SoapRuntimeUnit::ValuesWrittenAlike(element, a.Value(index), b.Value(index));
            ++index;
        }
    };
    walk(walk, type);
    return alike;
}

std::unique_ptr<TSoapObject> CopyAsReadBack(const TSoapObject& object, bool* writtenAlike)
{
    if (!object.Type().Create)
        return nullptr;
    // Counted before the copy's blocks are taken: a call waiting for the next change may
    // make a copy of its own.
    NoteSoapChange();
    const SoapRuntimeUnit::TBlockScope blocks;
    std::unique_ptr<TSoapObject> copy = object.Type().Create();
    SoapRuntimeUnit::TReadBack<true> readBack;
    if (&copy->Type() != &object.Type() || !readBack.Copy(object, copy.get()))
        return nullptr;
    if (writtenAlike)
        *writtenAlike = readBack.Alike;
    return copy;
}

