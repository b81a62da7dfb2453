/*
 * Turns stored pre-fill messages into section values. Lists and download dates are read through
 * the two replaceable functions held by ModelPrefill(), one shared instance, so a replaced reader
 * affects the loads that follow. A collection load runs StartDownloadedList, which empties the
 * collection and fetches the entries, then adds one item per entry and lets FillDownloadedValues
 * convert the values by the item's table. A nullopt list means no message is stored, while an
 * empty list means the message has nothing at that path. The text helpers for report markup stand
 * apart from this flow.
 */
#include "model/ModelPrefill.h"

#include "model/QarnSection.h"
#include "model/SectionLoad.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "core/QarnRegistry.h"
#include "core/ReturnPredicates.h"
#include "core/XMLInterfaceToFieldsArray.h"

#include <QtCore/QDateTime>
#include <QtCore/QRegularExpression>

namespace ModelPrefillUnit {

// Sections whose message has no entry in the configuration.
struct TFixedField {
    const char* Id;
    int Field;
};
// Looked up before the configuration, so an entry there for one of these ids would not be
// consulted: "DAIP" gives 2404 without a configuration read.
const TFixedField FixedFields[] = {{"DAIP", 2404}, {"DBUS", 2439}, {"DLHO", 2440}};

const QString AgencyAddressSetting = QStringLiteral("AgencyWebAddress");
const QString DefaultAgencyAddress = QStringLiteral("www.kvo.gov.au");

// Reads whole numbers only, even for a double value: " 42 " gives 42, while "12.5" or an empty
// text is reported by the value's name and cleared. The casts rest on line.Kind, and any kind but
// Integer is treated as a double, so a Number line must be declared as one of these two.
void SetNumber(TQarnSection& item, const TValueDesc& line, TQarnField& value, const QString& text)
{
    bool ok = false;
    const qint64 number = text.trimmed().toLongLong(&ok);
    if (!ok) {
        ReportUnreadValue(item, line.Name);
        value.Clear();
    } else if (line.Kind == TValueKind::Integer) {
        static_cast<TQarnIntegerField&>(value).SetValue(int32_t(number));
    } else {
        static_cast<TQarnDoubleField&>(value).SetValue(double(number));
    }
}

} // namespace ModelPrefillUnit

int PrefillMessageField(const QString& messageId)
{
    for (const ModelPrefillUnit::TFixedField& fixed : ModelPrefillUnit::FixedFields)
        if (messageId == QLatin1String(fixed.Id))
            return fixed.Field;
    // A configuration that does not read names no field.
    try {
        // A tag that is not a whole number becomes 0, which StoredPrefillList takes as no field.
        bool ok = false;
        const int field = GetPreFillAttribute(QStringLiteral("messageSegmentTag"), messageId).trimmed().toInt(&ok);
        return ok ? field : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

std::optional<QList<TModelPrefillItem>> StoredPrefillList(const QString& messageId, const QString& list)
{
    const int field = PrefillMessageField(messageId);
    // Returns before the hook is called, so the segment store is not asked for a field of 0 or
    // below.
    if (field <= 0)
        return std::nullopt;
    return PrefillResponseHooks().LoadSegmentList(field, list);
}

QString StoredLastDownloaded(const QString& id)
{
    // A failed read ends as an empty text, so the section load that asked for the date goes on.
    try {
        return GetPreFillAttribute(QStringLiteral("lastDownloaded"), id);
    } catch (const std::exception&) {
        return QString();
    }
}

TModelPrefill& ModelPrefill()
{
    // Built on the first call and returned by reference; assigning to its members changes the
    // readers for the whole process.
    static TModelPrefill prefill;
    return prefill;
}

bool MessageDate(const QString& text, TDateTime& date)
{
    // Cutting to ten characters drops the time: "2015-07-01T10:30:00" reads as 2015-07-01. What
    // follows the tenth character is not checked, and date keeps its old value on failure.
    const QDate day = QDate::fromString(text.left(10), Qt::ISODate);
    if (!day.isValid())
        return false;
    date = QDateToDateTime(day);
    return true;
}

bool DownloadedOn(const QString& id, TDateTime& date)
{
    const QString text = ModelPrefill().LastDownloaded(id);
    // The day and hour may have one digit, but the month, minutes and seconds need two, as in
    // "5/07/2015 9:30:00". A text that does not match in full, such as one with no time, goes on
    // to the date-only attempt below.
    const QDateTime at = QDateTime::fromString(text, QStringLiteral("d/MM/yyyy h:mm:ss"));
    if (at.isValid()) {
        date = QDateTimeToDateTime(at);
        return true;
    }
    return TryStrToDate(text, date);
}

void LoadDateDownloaded(TQarnDateTimeField& value, const QString& id)
{
    TDateTime date = 0;
    if (DownloadedOn(id, date))
        value.SetValue(date);
    else
        value.Clear();
}

// A missing element and one with an unreadable date end the same way, cleared, and neither is
// reported.
void SetDownloadedDate(TQarnSection& item, const char* name, const TModelPrefillItem& summary, const char* element)
{
    TQarnDateTimeField& value = item.DateTimeValue(name);
    TDateTime date = 0;
    if (summary.contains(QLatin1String(element)) && MessageDate(summary.value(QLatin1String(element)), date))
        value.SetValue(date);
    else
        value.Clear();
}

void SetDownloadedText(TQarnSection& item, const char* name, const TModelPrefillItem& summary, const char* element)
{
    TQarnStringField& value = item.StringValue(name);
    if (summary.contains(QLatin1String(element)))
        value.SetValue(summary.value(QLatin1String(element)));
    else
        value.Clear();
}

// Marked as not loaded because StartDownloadedList sets this value itself, by name; a collection
// started there must therefore have a date value called DateDownloaded.
const TValueDesc DownloadedDateValues[1] = {
    vNotLoaded(TValueKind::DateTime, "DateDownloaded"),
};

QString DownloadedMoney(const QString& decimal)
{
    double value = 0;
    if (!TryStrToFloat(decimal, value))
        return decimal;
    return DownloadedMoney(value);
}

// The two decimals and the last whole digit are always shown, the other digits only when needed:
// 0.5 gives "0.50" and 1234.5 gives "1,234.50".
QString DownloadedMoney(double value)
{
    return FormatFloat(QStringLiteral("###,###,##0.00"), value);
}

bool DownloadedAmount(const TModelPrefillItem& element, const char* path, double& value)
{
    const auto at = element.constFind(QLatin1String(path));
    return at != element.constEnd() && TryStrToFloat(*at, value);
}

// A text that is no number counts as not above zero, so PositiveMoney clears it where Money would
// show it unchanged.
bool DownloadedAmountAboveZero(const TModelPrefillItem& element, const char* path)
{
    double value = 0;
    return DownloadedAmount(element, path, value) && ValueIsGreaterThanZero(GetDouble(value));
}

void SetDownloadedMoney(TQarnSection& item, const char* name, const TModelPrefillItem& element, const char* path)
{
    TQarnStringField& value = item.StringValue(name);
    const auto at = element.constFind(QLatin1String(path));
    if (at != element.constEnd())
        value.SetValue(DownloadedMoney(*at));
    else
        value.Clear();
}

// Table line i and item value i belong together, so the order of the table must match the order of
// the item's values. The casts trust the line's Conversion: copying, cutting, padding and emptying
// need a String value.
void FillDownloadedValues(TQarnSection& item, const TModelPrefillItem& element)
{
    const TClassDesc& desc = item.Desc();
    for (size_t i = 0; i < desc.ValueCount; ++i) {
        const TValueDesc& line = desc.Values[i];
        // Values from other sources keep what they hold.
        if (line.Source != TSourceWord::Downloaded)
            continue;
        TQarnField& value = *item.ValueAt(int(i));
        const QString path = QLatin1String(line.Text ? line.Text : "");
        const auto at = element.constFind(path);
        const bool present = at != element.constEnd();
        switch (line.Conversion) {
        // For Cut, line.Field is a length and not a field number: with 4, "ABCDEF" becomes "ABCD"
        // and "AB" stays whole.
        case TDownload::Copy:
        case TDownload::Cut:
            if (present)
                static_cast<TQarnStringField&>(value).SetValue(line.Conversion == TDownload::Cut ? at->left(line.Field)
                                                                                                 : *at);
            else
                value.Clear();
            break;
        // An absent element gives a set but empty text here, where Copy would clear the value.
        case TDownload::CopyOrEmpty:
            static_cast<TQarnStringField&>(value).SetValue(present ? *at : QString());
            break;
        case TDownload::Money:
            SetDownloadedMoney(item, line.Name, element, line.Text);
            break;
        case TDownload::PositiveMoney:
            if (DownloadedAmountAboveZero(element, line.Text))
                SetDownloadedMoney(item, line.Name, element, line.Text);
            else
                value.Clear();
            break;
        case TDownload::Date:
            SetDownloadedDate(item, line.Name, element, line.Text);
            break;
        case TDownload::Number:
            if (present)
                ModelPrefillUnit::SetNumber(item, line, value, *at);
            else
                value.Clear();
            break;
        // Two zeros go in front whatever the length, so this does not pad to a width: " 7 " gives
        // "007" and "123" gives "00123".
        case TDownload::ZeroPadded:
            if (present)
                static_cast<TQarnStringField&>(value).SetValue(QStringLiteral("00") + at->trimmed());
            else
                value.Clear();
            break;
        case TDownload::EmptyText:
            static_cast<TQarnStringField&>(value).SetValue(QString());
            break;
        case TDownload::None:
            break;
        }
    }
}

std::optional<QList<TModelPrefillItem>> StartDownloadedList(TQarnSection& self, const QString& id,
                                                            const QString& list, bool dateWhenStored)
{
    // Emptied before the read, so items of an earlier load do not remain when no message is found.
    self.AsCollection()->Clear();
    std::optional<QList<TModelPrefillItem>> entries = ModelPrefill().LoadList(id, list);
    // With dateWhenStored a stored message with an empty list still gets its date, though the
    // caller receives nullopt; without it, such a list returns before the date is set.
    if (entries && dateWhenStored)
        LoadDateDownloaded(self.DateTimeValue("DateDownloaded"), id);
    if (!entries || entries->isEmpty())
        return std::nullopt;
    if (!dateWhenStored)
        LoadDateDownloaded(self.DateTimeValue("DateDownloaded"), id);
    return entries;
}

void LoadDownloadedCollection(TQarnSection& self, const QString& id, const QString& list)
{
    const std::optional<QList<TModelPrefillItem>> entries = StartDownloadedList(self, id, list);
    if (!entries)
        return;
    TQarnCollection& items = *self.AsCollection();
    for (const TModelPrefillItem& entry : *entries)
        FillDownloadedValues(items.Add(), entry);
}

// When the path names several elements, only the first is given.
std::optional<TModelPrefillItem> DownloadedRecord(const QString& id, const QString& path)
{
    const std::optional<QList<TModelPrefillItem>> records = ModelPrefill().LoadList(id, path);
    if (!records || records->isEmpty())
        return std::nullopt;
    return records->first();
}

QString AgencyWebAddress()
{
    QString value;
    try {
        value = TQarnRegistry::GetRegistryValue(ModelPrefillUnit::AgencyAddressSetting, true).trimmed();
    } catch (const std::exception&) {
        // Not set or unreadable: the default stands.
    }
    // The address goes into report markup: only a plain host and path will do.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9.-]+(/[A-Za-z0-9._~/-]*)?$"));
    // The pattern must match the whole text; a value with a scheme in front falls back to the
    // default, because a colon is not among the allowed characters.
    return !value.isEmpty() && plain.match(value).hasMatch() ? value : ModelPrefillUnit::DefaultAgencyAddress;
}

QString EscapeMarkup(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    // One pass over the source characters, so the ampersands of entities just added are not
    // escaped again. A text that already contains an entity does get its ampersand escaped and
    // shows literally.
    for (const QChar c : text) {
        if (c == QLatin1Char('<'))
            escaped += QStringLiteral("&lt;");
        else if (c == QLatin1Char('>'))
            escaped += QStringLiteral("&gt;");
        else if (c == QLatin1Char('&'))
            escaped += QStringLiteral("&amp;");
        else
            escaped += c;
    }
    return escaped;
}
