/*
 * Builds pre-fill responses in memory from member names and texts and runs a section's applier
 * over them. Entries are filled through their type descriptors, put into a payload, and the
 * payload is wrapped in the advice object that the response carries. Placing a response first
 * saves its payload to the stored field and then pre-fills; the reported line is read from a
 * section that has no response. Field lists and the recorded status are reached through the shared
 * field store and screen configuration, so results carry over between calls.
 */
#include "PrefillTestResponses.h"

#include "prefill/PrefillTypes.h"

#include "core/FieldStore.h"
#include "core/XMLInterfaceToFieldsArray.h"
#include "core/XMLResource.h"

void FillEntry(TSoapObject& entry, const TMembers& members)
{
    for (const auto& [member, value] : members) {
        TSoapObject* owner = &entry;
        if (member == QLatin1String("AccountNumber")) {
            // BankDetail is made by the first member that needs it and reused if the entry has it
            // already.
            if (!entry.GetObject(QStringLiteral("BankDetail")))
                entry.SetObject(QStringLiteral("BankDetail"), NewPrefillObject(QStringLiteral("BankAccountType")));
            owner = entry.GetObject(QStringLiteral("BankDetail"));
        }
        const int index = owner->Type().IndexOf(member);
        // A misspelt member stops the test here instead of leaving a value silently unset.
        if (index < 0)
            throw EConvertError(QStringLiteral("No member ") + member);
        const QString type = QLatin1String(owner->Type().ElementAt(index).ItemType->Name);
        std::unique_ptr<TSoapObject> item = NewPrefillObject(type);
        if (type == QLatin1String("DateItemType")) {
            // As the reader takes it: a day without a zone is that day on any machine, one
            // with a zone keeps it.
            ReadSoapDocument(("<R><Item><Value>" + value + "</Value></Item></R>").toUtf8(), *item);
        } else if (type == QLatin1String("PositiveIntType"))
            item->SetNumber(QStringLiteral("Value"), value.toLongLong());
        else
            item->SetText(QStringLiteral("Value"), value);
        owner->SetObject(member, std::move(item));
    }
}

std::unique_ptr<X52000> SegmentResponse(const QString& segment, const QString& dateTwin, const QList<TMembers>& entries,
                                        const QDate& date)
{
    std::unique_ptr<TSoapObject> payload = NewPrefillObject(QStringLiteral("ITRDataType"));
    for (const TMembers& e : entries)
        FillEntry(payload->AppendItem(segment), e);
    // With an empty twin name the payload carries no date element; otherwise the stamp is midnight
    // UTC of the given day.
    if (!dateTwin.isEmpty()) {
        std::unique_ptr<TSoapObject> stamp = NewPrefillObject(QStringLiteral("DateItemType"));
        stamp->SetDateTime(QStringLiteral("Value"), QDateTime(date, QTime(0, 0), Qt::UTC));
        payload->SetObject(dateTwin, std::move(stamp));
    }
    auto response = std::make_unique<X52000>();
    std::unique_ptr<TSoapObject> advice = NewPrefillObject(QStringLiteral("GetPreFillAdviceResponse"));
    advice->SetObject(QStringLiteral("ITRData"), std::move(payload));
    response->SetObject(QStringLiteral("X52002"), std::move(advice));
    return response;
}

IPrefill& MakeApplier(std::unique_ptr<TPrefillSection>& section, X52000* response, const char* className,
                      const char* prefillId)
{
    section = CreatePrefillSection(QString::fromLatin1(className));
    section->PrefillId = QString::fromLatin1(prefillId);
    section->SetResponseData(response);
    // The reference points into the object that section owns, so section must outlive it. A class
    // that does not implement IPrefill ends in std::bad_cast.
    return dynamic_cast<IPrefill&>(*section);
}

void PlaceResponse(X52000& response, const char* className, const char* prefillId)
{
    SaveMessageSegment(*ResponsePayload(&response), StoredPayloadField);
    std::unique_ptr<TPrefillSection> section;
    MakeApplier(section, &response, className, prefillId).Prefill();
}

std::string ReportedLine(const char* className, const char* prefillId)
{
    std::unique_ptr<TPrefillSection> section;
    return MakeApplier(section, nullptr, className, prefillId).Compare().toStdString();
}

// A field without a list gives an empty list, so callers need no null check.
QStringList ListOf(int field) { return GetFieldLst(field) ? *GetFieldLst(field) : QStringList(); }

void SetRecordedPrefillStatus(const QString& applierClass, const char* status)
{
    const std::unique_ptr<TQarnXMLResource> config = getXMLScreenConfig();
    // The loop has no break, so several items of the same class all get the status.
    for (const TQarnXMLNode& item : config->FindNode(QStringLiteral("Prefill")).ChildNodes())
        if (item.IsElement() && item.Attribute(QStringLiteral("class")).trimmed() == applierClass)
            item.Raw().attribute("prefillStatus").set_value(status);
    saveXMLScreenConfig(*config);
}
