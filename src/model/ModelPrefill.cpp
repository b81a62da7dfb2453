#include "model/ModelPrefill.h"

#include "model/QarnSection.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/XMLInterfaceToFieldsArray.h"

#include <QtCore/QDateTime>

namespace ModelPrefillUnit {

// Sections whose message has no entry in the configuration.
struct TFixedField {
    const char* Id;
    int Field;
};
const TFixedField FixedFields[] = {{"DAIP", 2404}};

} // namespace ModelPrefillUnit

int PrefillMessageField(const QString& messageId)
{
    for (const ModelPrefillUnit::TFixedField& fixed : ModelPrefillUnit::FixedFields)
        if (messageId == QLatin1String(fixed.Id))
            return fixed.Field;
    // A configuration that does not read names no field.
    try {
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
    if (field <= 0)
        return std::nullopt;
    return PrefillResponseHooks().LoadSegmentList(field, list);
}

QString StoredLastDownloaded(const QString& id)
{
    try {
        return GetPreFillAttribute(QStringLiteral("lastDownloaded"), id);
    } catch (const std::exception&) {
        return QString();
    }
}

TModelPrefill& ModelPrefill()
{
    static TModelPrefill prefill;
    return prefill;
}

bool MessageDate(const QString& text, TDateTime& date)
{
    const QDate day = QDate::fromString(text.left(10), Qt::ISODate);
    if (!day.isValid())
        return false;
    date = QDateToDateTime(day);
    return true;
}

void LoadDateDownloaded(TQarnDateTimeField& value, const QString& id)
{
    const QString text = ModelPrefill().LastDownloaded(id);
    const QDateTime at = QDateTime::fromString(text, QStringLiteral("d/MM/yyyy h:mm:ss"));
    TDateTime day = 0;
    if (at.isValid())
        value.SetValue(QDateTimeToDateTime(at));
    else if (TryStrToDate(text, day))
        value.SetValue(day);
    else
        value.Clear();
}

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
