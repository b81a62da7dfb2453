#include "prefill/PrefillSection.h"

#include "prefill/PrefillTypes.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "core/PrefillResponses.h"
#include "core/Xml.h"

#include <QtCore/QStringList>

#include <QtCore/QScopeGuard>

#include <cmath>
#include <map>

namespace PrefillSectionUnit {

const QString PersonalDetailsPrefix = QStringLiteral("APS101_18");
const QString MedicarePrefix = QStringLiteral("APSM01_1");

struct TMedicareCode {
    const char* Code;
    const char* Message;
    TPrefillStatus Status;
};
const TMedicareCode MedicareCodes[] = {
    {"APEM22", "No data available. Code APEM22", psPrefillError},
    {"APEM27",
     "Service currently unavailable. Try again later or manually enter your data if applicable. Code APEM27",
     psPrefillError},
    {"APEM31", "No data available.", psPrefillError},
    {"APEM15",
     "Data downloaded. One or more dependant's details not downloaded as you are not eligible to obtain data for "
     "IRN(s) provided. Code APEM15",
     psDataDownloaded},
    {"APEM16",
     "Data downloaded. One or more dependant's details not downloaded due to invalid IRN(s) provided. Code APEM16",
     psDataDownloaded},
};
const char* const PassedMedicareCodes[] = {"APEM25", "APEM26", "APEM29", "APEM30"};

// The order in which the statuses of a prefix list win.
const TPrefillStatus TrumpOrder[] = {psUpdatedDataDownloaded, psDataDownloaded, psNoUpdatedDataAvailable,
                                     psNoData,                psPrefillError,   psDataDisabled,
                                     psDataIntegrityError};

struct TMessage {
    QString Code;
    QString Description;
};

TSoapObject* Advice(const X52000* response)
{
    return response ? response->GetObject(QStringLiteral("X52002")) : nullptr;
}

QList<TMessage> ProcessMessages(const X52000* response)
{
    QList<TMessage> messages;
    const TSoapObject* advice = Advice(response);
    if (!advice)
        return messages;
    const QString list = QStringLiteral("ProcessMessages");
    for (int i = 0; i < advice->ItemCount(list); ++i) {
        const TSoapObject& message = advice->ItemAt(list, i);
        messages.append({message.GetText(QStringLiteral("MessageCode")), message.GetText(QStringLiteral("Description"))});
    }
    return messages;
}

bool SpouseDownloaded(const X52000* response)
{
    const TSoapObject* advice = Advice(response);
    const TSoapObject* payload = advice ? advice->GetObject(QStringLiteral("ITRData")) : nullptr;
    const TSoapObject* prior = payload ? payload->GetObject(QStringLiteral("PriorYearData")) : nullptr;
    return prior && prior->GetObject(QStringLiteral("SpouseDetail"));
}

bool GeneralError(const QString& code)
{
    return code.size() >= 4 && code.startsWith(QLatin1String("APE")) && code.at(3).isDigit() &&
           code.at(3).unicode() < 128;
}

// The last character of the code when the rest is the prefix; a null char otherwise.
QChar Suffix(const QString& code, const QString& prefix)
{
    if (code.size() == prefix.size() + 1 && code.startsWith(prefix))
        return code.back();
    return QChar();
}

bool IsBaseItem(const TSoapType& type)
{
    return type.Base && QLatin1String(type.Base->Name) == QLatin1String("BaseType");
}

// The element's values by name, nested elements by path.
void Flatten(const TSoapObject& object, const QString& prefix, TPrefillSegmentValues& values)
{
    const TSoapType& type = object.Type();
    for (int i = 0; i < type.ElementCount(); ++i) {
        const TSoapElement& element = type.ElementAt(i);
        const TSoapValue& value = object.Value(i);
        const QString name = prefix + QLatin1String(element.Name);
        switch (element.Kind) {
        case TSoapKind::Object:
            if (!value.Object)
                break;
            if (IsBaseItem(value.Object->Type())) {
                values.insert(name, PrefillItemText(value.Object.get()));
            } else {
                values.insert(name, QString());
                Flatten(*value.Object, name + QLatin1Char('/'), values);
            }
            break;
        case TSoapKind::List:
            break;
        case TSoapKind::Text:
        case TSoapKind::Decimal:
            if (value.Specified)
                values.insert(name, value.Text);
            break;
        case TSoapKind::DateTime:
            if (value.Specified)
                values.insert(name, value.When.toString(Qt::ISODate));
            break;
        default:
            if (value.Specified)
                values.insert(name, QString::number(value.Number));
            break;
        }
    }
}

// The list at the path ("A/B[1]/C") below the object, or the one record the path ends
// on; empty when the path leads nowhere.
QList<TPrefillSegmentValues> ListAt(const TSoapObject& root, const QString& path)
{
    QList<TPrefillSegmentValues> result;
    const TSoapObject* object = &root;
    const QStringList steps = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype s = 0; s < steps.size() && object; ++s) {
        QString name = steps.at(s);
        int index = -1;
        if (const qsizetype open = name.indexOf(QLatin1Char('[')); open > 0 && name.endsWith(QLatin1Char(']'))) {
            bool ok = false;
            index = name.mid(open + 1, name.size() - open - 2).toInt(&ok);
            if (!ok || index < 0)
                return result;
            name.truncate(open);
        }
        const int at = object->Type().IndexOf(name);
        if (at < 0)
            return result;
        const TSoapElement& element = object->Type().ElementAt(at);
        const TSoapValue& value = object->Value(at);
        if (element.Kind == TSoapKind::List) {
            if (index < 0) {
                if (s + 1 != steps.size())
                    return result;
                for (const std::unique_ptr<TSoapObject>& item : value.Items) {
                    TPrefillSegmentValues values;
                    if (item)
                        Flatten(*item, QString(), values);
                    result.append(values);
                }
                return result;
            }
            object = size_t(index) < value.Items.size() ? value.Items.at(size_t(index)).get() : nullptr;
        } else if (element.Kind == TSoapKind::Object && index < 0) {
            object = value.Object.get();
        } else {
            return result;
        }
    }
    // A path that ends on a record gives that record alone.
    if (object && object != &root && !IsBaseItem(object->Type())) {
        TPrefillSegmentValues values;
        Flatten(*object, QString(), values);
        result.append(values);
    }
    return result;
}

std::optional<QHash<QString, TPrefillSegmentValues>> Parts(int field)
{
    const std::unique_ptr<TSoapObject> segment = LoadMessageSegment(field);
    if (!segment)
        return std::nullopt;
    QHash<QString, TPrefillSegmentValues> parts;
    const TSoapType& type = segment->Type();
    for (int i = 0; i < type.ElementCount(); ++i) {
        const TSoapElement& element = type.ElementAt(i);
        const TSoapValue& value = segment->Value(i);
        TPrefillSegmentValues own;
        if (element.Kind == TSoapKind::Object && value.Object) {
            const TSoapObject& part = *value.Object;
            for (int j = 0; j < part.Type().ElementCount(); ++j) {
                const TSoapValue& item = part.Value(j);
                if (item.Object && IsBaseItem(item.Object->Type()))
                    own.insert(QLatin1String(part.Type().ElementAt(j).Name), PrefillItemText(item.Object.get()));
            }
            parts.insert(QLatin1String(element.Name), own);
        } else if (element.Kind == TSoapKind::List && value.Specified) {
            parts.insert(QLatin1String(element.Name), own);
        }
    }
    return parts;
}

QString StoredFamilyName()
{
    try {
        const std::unique_ptr<X52000> response = LoadPrefillDataFromFieldsArray();
        const TSoapObject* object = Advice(response.get());
        for (const char* step : {"ITRData", "Client", "ClientDetail", "FamilyName"})
            object = object ? object->GetObject(QLatin1String(step)) : nullptr;
        return PrefillItemText(object);
    } catch (const std::exception&) {
        return QString();
    }
}

// A document as the writer gives it, stored as StoreFieldText stores its text; its line
// breaks are looked for in the bytes, half the size of the text.
// The field's lines: the text cut at its line feeds when it has any.
void StoreTextLines(int field, const QString& text, bool hasLineFeed)
{
    StoreFieldList(field, hasLineFeed ? text.split(QLatin1Char('\n')) : QStringList{text});
}

QString StoreWrittenText(int field, const QByteArray& bytes)
{
    const QString text = QString::fromUtf8(bytes);
    StoreTextLines(field, text, bytes.contains('\n'));
    return text;
}

// Defined with the segment store below.
std::shared_ptr<TSoapObject> ReadSegment(int field);
std::shared_ptr<TSoapObject> KnownSegment(int field);

// A section field written from the stored answer's own elements, with the lines it was
// given and the answer those elements stayed in.
struct TCutSection {
    QStringList Lines;
    std::shared_ptr<TSoapObject> Answer;
    QString Element;
};
std::map<int, TCutSection> CutSections;

// The stored payload's text as written, while the payload read back from it writes its
// elements the same: where each element stands, so that a section is written from it.
struct TWrittenPayload {
    QStringList Lines;
    std::shared_ptr<TSoapObject> Payload;
    QByteArray Text;
    std::vector<TSoapSpan> Spans;
    TSoapWrittenElements Elements;
    // The payload written, and the change count once its copy was made: while the count
    // stands, that very payload still writes as its text.
    const TSoapObject* Source = nullptr;
    uint64_t Changes = 0;
};
TWrittenPayload WrittenPayload;

// The same, where the bytes from at hold the stored payload's text from span, when that
// text is one line of ASCII (as long as its bytes): that part is copied, not decoded again.
void StoreWrittenText(int field, const QByteArray& bytes, qsizetype at, TSoapSpan span)
{
    const QStringList& lines = WrittenPayload.Lines;
    const qsizetype size = span.End - span.Begin;
    if (lines.size() != 1 || lines.front().size() != WrittenPayload.Text.size() || at < 0 || span.Begin < 0
        || size < 0 || span.End > lines.front().size() || at + size > bytes.size()) {
        StoreWrittenText(field, bytes);
        return;
    }
    const QByteArrayView before = QByteArrayView(bytes).first(at);
    const QByteArrayView after = QByteArrayView(bytes).sliced(at + size);
    QString text;
    text.reserve(bytes.size());
    text.append(QString::fromUtf8(before)).append(QStringView(lines.front()).sliced(span.Begin, size))
        .append(QString::fromUtf8(after));
    StoreTextLines(field, text, before.contains('\n') || after.contains('\n'));
}

// The payload standing for what its stored text reads as, while no message value has
// changed on this thread since it was stored: the copy is made before the first change.
const TSoapObject* StandingPayload = nullptr;

} // namespace PrefillSectionUnit

void TPrefillSection::SetResponseData(X52000* response)
{
    HasChanged = false;
    FPrefillResponse = response;
}

TPrefillStatus TPrefillSection::ErrorExists(const QString& errorCodePrefix, QString& errorMessage) const
{
    if (errorCodePrefix.contains(QLatin1Char(',')))
        return TrumpErrorFromITRResponse(errorCodePrefix, errorMessage);
    return GetErrorFromITRResponse(errorCodePrefix, errorMessage);
}

TPrefillStatus TPrefillSection::GetErrorFromITRResponse(const QString& prefix, QString& message) const
{
    using namespace PrefillSectionUnit;
    const QList<TMessage> messages = ProcessMessages(FPrefillResponse);
    for (const TMessage& m : messages) {
        if (Suffix(m.Code, prefix) == QLatin1Char('D')) {
            message = m.Description;
            return psDataDisabled;
        }
    }
    for (const TMessage& m : messages) {
        if (GeneralError(m.Code) && !IsFromKVOService) {
            message = m.Description;
            return psPrefillError;
        }
        const QChar suffix = Suffix(m.Code, prefix);
        if (!suffix.isNull()) {
            message = m.Description;
            const bool spouse = prefix == PersonalDetailsPrefix && SpouseDownloaded(FPrefillResponse);
            if (suffix == QLatin1Char('N'))
                return spouse ? psDataDownloaded : psNoData;
            if (suffix == QLatin1Char('U'))
                return spouse ? psDataDownloaded : psPrefillError;
            return psPrefillError;
        }
        if (prefix != MedicarePrefix)
            continue;
        bool decided = false;
        for (const TMedicareCode& code : MedicareCodes) {
            if (m.Code == QLatin1String(code.Code)) {
                message = QString::fromLatin1(code.Message);
                return code.Status;
            }
        }
        if (!m.Code.startsWith(QLatin1String("APEM")))
            continue;
        for (const char* passed : PassedMedicareCodes)
            decided = decided || m.Code == QLatin1String(passed);
        if (!decided) {
            message = m.Description;
            return psPrefillError;
        }
    }
    return psDataDownloaded;
}

TPrefillStatus TPrefillSection::TrumpErrorFromITRResponse(const QString& prefixes, QString& message) const
{
    QList<TPrefillStatus> statuses;
    QStringList messages;
    for (const QString& prefix : prefixes.split(QLatin1Char(','))) {
        QString own;
        statuses.append(GetErrorFromITRResponse(prefix.trimmed(), own));
        messages.append(own);
    }
    for (const TPrefillStatus status : PrefillSectionUnit::TrumpOrder) {
        const int at = IndexOfArray(status, statuses);
        if (at >= 0) {
            message = messages.at(at);
            return status;
        }
    }
    return psDataDownloaded;
}

int TPrefillSection::IndexOfArray(TPrefillStatus status, const QList<TPrefillStatus>& statuses)
{
    return int(statuses.indexOf(status));
}

QString TPrefillSection::GetLodgementReportingString(const QString& prefillId, int totalCount, int modifiedCount,
                                                     int deletedCount, int soleCount, int jointCount)
{
    HasChanged = modifiedCount > 0;
    const QStringList parts = {prefillId,
                               QStringLiteral("1"),
                               QString::number(modifiedCount),
                               QString::number(deletedCount),
                               QString::number(soleCount),
                               QString::number(jointCount),
                               QString::number(totalCount - modifiedCount - deletedCount),
                               totalCount != deletedCount ? QStringLiteral("1") : QStringLiteral("0")};
    return parts.join(QLatin1Char('|')) + QStringLiteral("|^");
}

bool TPrefillSection::GridContainsDataOtherThanPrefill(int fieldNum, int sourceCol, int colCount)
{
    const QStringList* cells = GetFieldLst(fieldNum);
    if (!cells || colCount <= 0)
        return false;
    const qsizetype rows = cells->size() / colCount;
    for (qsizetype r = 0; r < rows; ++r)
        if (cells->at(r * colCount + sourceCol) != QLatin1String("0"))
            return true;
    return false;
}

void TPrefillSection::SaveITRDataSegment(const QString& property, int fieldTag)
{
    using namespace PrefillSectionUnit;
    const std::shared_ptr<TSoapObject> payload = ReadSegment(StoredPayloadField);
    if (!payload)
        return;
    const bool standing = payload.get() == StandingPayload;
    const TSoapType& type = payload->Type();
    std::unique_ptr<TSoapObject> segment = NewPrefillObject(QStringLiteral("ITRDataType"));
    QList<int> lent;
    for (int i = 0; i < type.ElementCount(); ++i)
        if (QLatin1String(type.ElementAt(i).Name) == property)
            lent.append(i);
    const QStringList* stored = GetFieldLst(StoredPayloadField);
    if (lent.size() == 1 && stored && stored->isSharedWith(WrittenPayload.Lines) && payload == WrittenPayload.Payload) {
        // The element is written as the stored payload's text holds it.
        const TSoapSpan span = WrittenPayload.Spans.at(size_t(lent.front()));
        const QByteArrayView element = QByteArrayView(WrittenPayload.Text).sliced(span.Begin, span.End - span.Begin);
        std::vector<TSoapSpan> spans;
        const QByteArray bytes = ObjToXMLBytes(*segment, spans, lent.front(), element);
        const size_t at = size_t(lent.front());
        StoreWrittenText(fieldTag, bytes, at < spans.size() ? spans[at].Begin : -1, span);
    } else {
        // The property's values are lent to an otherwise empty payload for the writing,
        // so that only they are written, and taken back whatever happens.
        const auto giveBack = qScopeGuard([&] {
            for (int i : lent)
                payload->Value(i) = std::move(segment->Value(i));
        });
        for (int i : lent)
            segment->Value(i) = std::move(payload->Value(i));
        SaveMessageSegment(*segment, fieldTag);
    }
    // A standing payload copied meanwhile (see CopyStandingPayload) is held as its copy.
    const std::shared_ptr<TSoapObject> answer =
        standing && StandingPayload != payload.get() ? KnownSegment(StoredPayloadField) : payload;
    if (const QStringList* lines = GetFieldLst(fieldTag))
        CutSections[fieldTag] = {*lines, answer, property};
}

double TPrefillSection::GetDouble(const QString& decimal, bool roundDown)
{
    double value = StrToFloat(decimal);
    // A whole 64-bit number: amounts from 2^31 up are legitimate downloads.
    if (roundDown)
        value = double(MoneyMath::Floor(value));
    return ::GetDouble(value);
}

void StoreFieldText(int field, const QString& text)
{
    // Stored texts are mostly one line: kept whole rather than copied.
    StoreFieldList(field, text.contains(QLatin1Char('\n')) ? text.split(QLatin1Char('\n')) : QStringList{text});
}

void StoreFieldList(int field, const QStringList& lines)
{
    if (QStringList* list = GetFieldLst(field)) {
        *list = lines;
        return;
    }
    auto* list = new QStringList(lines);
    if (!SetFieldLst(field, list))
        delete list;
}

void SavePrefillDataToFieldsArray(const X52000& response)
{
    using namespace PrefillSectionUnit;
    // A payload still written as the stored one is taken as that text stands.
    const TSoapObject* advice = Advice(&response);
    const TSoapObject* payload = advice ? advice->GetObject(QStringLiteral("ITRData")) : nullptr;
    const QStringList* stored = GetFieldLst(StoredPayloadField);
    const bool unchanged = payload == WrittenPayload.Source && SoapChangeCount() == WrittenPayload.Changes;
    if (payload && WrittenPayload.Payload && stored && stored->isSharedWith(WrittenPayload.Lines)
        && (unchanged || SoapWrittenAlike(*payload, *WrittenPayload.Payload))) {
        std::vector<TSoapSpan> spans;
        qsizetype at = -1;
        const QByteArray bytes = ObjToXMLBytes(response, spans, -1, {}, nullptr, payload, &WrittenPayload.Elements,
                                               WrittenPayload.Text, &at);
        StoreWrittenText(StoredResponseField, bytes, at, WrittenPayload.Elements.Span);
        return;
    }
    StoreFieldText(StoredResponseField, ObjToXML(response));
}

void SaveMessageSegment(const TSoapObject& payload, int field)
{
    StoreFieldText(field, ObjToXML(payload));
}

namespace PrefillSectionUnit {

QString StoredText(int field)
{
    const QStringList* list = GetFieldLst(field);
    return list ? list->join(QLatin1Char('\n')) : QString();
}

// Segments read, with the lines they were read from. A field still holding those very
// lines (shared, never changed since) holds the same segment, so a large answer that
// every section reads is parsed once.
struct TReadSegment {
    QStringList Lines;
    std::shared_ptr<TSoapObject> Payload;
};
std::map<int, TReadSegment> ReadSegments;

// The segment read from the field while the field keeps its lines; none otherwise.
std::shared_ptr<TSoapObject> KnownSegment(int field)
{
    const auto known = ReadSegments.find(field);
    const QStringList* now = GetFieldLst(field);
    return known != ReadSegments.end() && now && now->isSharedWith(known->second.Lines) ? known->second.Payload
                                                                                        : nullptr;
}

std::shared_ptr<TSoapObject> ReadSegment(int field)
{
    const QStringList* lines = GetFieldLst(field);
    // Segments whose field has changed since are forgotten, and sections cut from an
    // answer that is.
    for (auto it = ReadSegments.begin(); it != ReadSegments.end();) {
        const QStringList* now = GetFieldLst(it->first);
        it = now && now->isSharedWith(it->second.Lines) ? std::next(it) : ReadSegments.erase(it);
    }
    const std::shared_ptr<TSoapObject> answer = KnownSegment(StoredPayloadField);
    for (auto it = CutSections.begin(); it != CutSections.end();) {
        const QStringList* now = GetFieldLst(it->first);
        it = now && now->isSharedWith(it->second.Lines) && it->second.Answer == answer ? std::next(it)
                                                                                       : CutSections.erase(it);
    }
    if (const auto known = ReadSegments.find(field); known != ReadSegments.end())
        return known->second.Payload;
    std::shared_ptr<TSoapObject> payload = LoadMessageSegment(field);
    if (payload && lines && !lines->isEmpty())
        ReadSegments[field] = {*lines, payload};
    return payload;
}

// The entries whose member held holds the standing payload hold the copy instead, or
// (none made) go.
template <typename Entry>
void ReplaceIn(std::map<int, Entry>& entries, std::shared_ptr<TSoapObject> Entry::*held,
               const TSoapObject* standing, const std::shared_ptr<TSoapObject>& copy) noexcept
{
    for (auto it = entries.begin(); it != entries.end();) {
        std::shared_ptr<TSoapObject>& payload = it->second.*held;
        if (payload.get() == standing && !copy) {
            it = entries.erase(it);
            continue;
        }
        if (payload.get() == standing)
            payload = copy;
        ++it;
    }
}

// What held the standing payload holds the copy instead, or (none made) is forgotten, so
// that its readers read the stored text.
void ReplaceStanding(const TSoapObject* standing, const std::shared_ptr<TSoapObject>& copy) noexcept
{
    ReplaceIn(ReadSegments, &TReadSegment::Payload, standing, copy);
    ReplaceIn(CutSections, &TCutSection::Answer, standing, copy);
    if (WrittenPayload.Payload.get() == standing) {
        if (copy)
            WrittenPayload.Payload = copy;
        else
            WrittenPayload = {};
    }
}

void CopyStandingPayload() noexcept
{
    const TSoapObject* standing = std::exchange(StandingPayload, nullptr);
    if (!standing)
        return;
    std::shared_ptr<TSoapObject> copy;
    try {
        copy = CopyAsReadBack(*standing);
    } catch (const std::exception&) {
        copy = nullptr;
    }
    ReplaceStanding(standing, copy);
}

} // namespace PrefillSectionUnit

void ReleaseAnswerPayload() noexcept
{
    using namespace PrefillSectionUnit;
    CallBeforeNextSoapChange(nullptr);
    if (const TSoapObject* standing = std::exchange(StandingPayload, nullptr))
        ReplaceStanding(standing, nullptr);
}

void SaveAnswerPayload(const TSoapObject& payload)
{
    using namespace PrefillSectionUnit;
    ReleaseAnswerPayload();
    WrittenPayload = {};
    std::vector<TSoapSpan> spans;
    TSoapWrittenElements elements;
    QByteArray bytes = ObjToXMLBytes(payload, spans, -1, {}, &elements);
    const QString text = StoreWrittenText(StoredPayloadField, bytes);
    // The stored text is read as a payload, and never beyond the reader's size limit.
    const QStringList* lines = GetFieldLst(StoredPayloadField);
    if (!lines || text.trimmed().isEmpty() || &payload.Type() != FindPrefillType(QStringLiteral("ITRDataType"))
        || bytes.size() > MaxSoapResponseSize)
        return;
    if (elements.ReadsBack) {
        // Not owned: released before the payload changes hands or dies.
        const std::shared_ptr<TSoapObject> standing(std::shared_ptr<TSoapObject>(), const_cast<TSoapObject*>(&payload));
        ReadSegments[StoredPayloadField] = {*lines, standing};
        WrittenPayload = {*lines,         standing, std::move(bytes), std::move(spans), std::move(elements),
                          &payload, SoapChangeCount()};
        StandingPayload = &payload;
        CallBeforeNextSoapChange(CopyStandingPayload);
        return;
    }
    bool alike = false;
    std::shared_ptr<TSoapObject> read = CopyAsReadBack(payload, &alike);
    if (!read)
        return;
    ReadSegments[StoredPayloadField] = {*lines, read};
    if (alike)
        WrittenPayload = {*lines,    std::move(read), std::move(bytes), std::move(spans), std::move(elements),
                          &payload, SoapChangeCount()};
}

std::shared_ptr<const TSoapObject> ReadMessageSegment(int field)
{
    return PrefillSectionUnit::ReadSegment(field);
}

TSegmentElement ReadMessageSegmentElement(int field, const QString& name)
{
    using namespace PrefillSectionUnit;
    std::shared_ptr<const TSoapObject> segment;
    // A section still holding the lines it was cut into, from an answer still read from
    // its field, reads as the answer's element.
    if (const auto cut = CutSections.find(field); cut != CutSections.end()) {
        const QStringList* lines = GetFieldLst(field);
        if (cut->second.Element == name && lines && lines->isSharedWith(cut->second.Lines)
            && KnownSegment(StoredPayloadField) == cut->second.Answer)
            segment = cut->second.Answer;
    }
    if (!segment)
        segment = ReadSegment(field);
    if (!segment)
        return {};
    const int index = segment->Type().IndexOf(name);
    if (index < 0)
        return {};
    return {segment, &segment->Value(index)};
}

std::unique_ptr<X52000> LoadPrefillDataFromFieldsArray()
{
    const QString text = PrefillSectionUnit::StoredText(StoredResponseField);
    if (text.trimmed().isEmpty())
        return nullptr;
    auto response = std::make_unique<X52000>();
    XMLToObj(text, *response);
    return response;
}

std::unique_ptr<TSoapObject> LoadMessageSegment(int field)
{
    const QString text = PrefillSectionUnit::StoredText(field);
    if (text.trimmed().isEmpty())
        return nullptr;
    std::unique_ptr<TSoapObject> payload = NewPrefillObject(QStringLiteral("ITRDataType"));
    XMLToObj(text, *payload);
    return payload;
}

void InstallPrefillSegmentStore()
{
    using namespace PrefillSectionUnit;
    // The segments are read by their known types (NewPrefillObject builds the table at its
    // first use); only a read by registered name needs RegisterPrefillTypes, and the
    // pre-fill run registers them itself, so the program's start is spared it.
    TPrefillResponseHooks& hooks = PrefillResponseHooks();
    hooks.StoredClientFamilyName = StoredFamilyName;
    hooks.SegmentLoads = [](int field) {
        try {
            return LoadMessageSegment(field) != nullptr;
        } catch (const std::exception&) {
            return false;
        }
    };
    hooks.LoadSegmentList = [](int field, const QString& path) -> std::optional<QList<TPrefillSegmentValues>> {
        const std::unique_ptr<TSoapObject> segment = LoadMessageSegment(field);
        if (!segment)
            return std::nullopt;
        return ListAt(*segment, path);
    };
    hooks.LoadSegmentParts = Parts;
}
