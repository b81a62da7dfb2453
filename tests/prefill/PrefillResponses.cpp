/*
 * Builds pre-fill responses from short pieces of XML and runs one applier on them by class name.
 * PrefillItem and PrefillDate write the members, PrefillResponseOf reads them into an ITRData
 * payload inside X52002, and ApplyPrefill stores that payload before it calls Prefill.
 */
#include "PrefillResponses.h"

#include "prefill/PrefillApplier.h"
#include "prefill/PrefillTypes.h"

std::unique_ptr<X52000> PrefillResponseOf(const QString& members)
{
    std::unique_ptr<TSoapObject> payload = NewPrefillObject(QStringLiteral("ITRDataType"));
    ReadSoapDocument(("<R><ITRData>" + members + "</ITRData></R>").toUtf8(), *payload);
    auto response = std::make_unique<X52000>();
    std::unique_ptr<TSoapObject> advice = NewPrefillObject(QStringLiteral("GetPreFillAdviceResponse"));
    advice->SetObject(QStringLiteral("ITRData"), std::move(payload));
    response->SetObject(QStringLiteral("X52002"), std::move(advice));
    return response;
}

QString PrefillItem(const char* member, const QString& value)
{
    // The value goes in as XML, so markup characters in it must already be escaped. One arg() call
    // fills both places, so a %1 inside the value stays as it is.
    return QStringLiteral("<%1><Value>%2</Value></%1>").arg(QLatin1String(member), value);
}

QString PrefillDate(const char* member, const char* isoDay)
{
    return PrefillItem(member, QLatin1String(isoDay) + QStringLiteral("T00:00:00.000Z"));
}

TPrefillApplierUnderTest::TPrefillApplierUnderTest(const char* className, X52000* response, const char* id)
    : section(CreatePrefillSection(QString::fromLatin1(className)))
{
    section->PrefillId = QString::fromLatin1(id);
    section->SetResponseData(response);
}

// The cast is to a reference, so a section that does not implement IPrefill throws std::bad_cast
// here.
IPrefill& TPrefillApplierUnderTest::operator*() { return dynamic_cast<IPrefill&>(*section); }

void ApplyPrefill(const char* className, X52000& response)
{
    SaveMessageSegment(*ResponsePayload(&response), StoredPayloadField);
    TPrefillApplierUnderTest(className, &response)->Prefill();
}
