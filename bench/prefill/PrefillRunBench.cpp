// The pre-fill walk over a large answer (about 2 MB of XML) with 26 recording handlers,
// next to parsing and writing the same XML with pugixml alone.
#include "prefill/PrefillApplier.h"
#include "prefill/PrefillRun.h"
#include "prefill/PrefillTypes.h"

#include "core/FieldStore.h"
#include "core/XMLInterfaceToFieldsArray.h"
#include "core/XMLResource.h"
#include "core/Xml.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <sstream>

// Measures the cost of walking an answer when the handlers do next to nothing: they report data as
// downloaded and at most raise a shared counter. FreshReturn stores a configuration whose items
// all name this one class, and LargeResponse builds the answer in memory. The walk benchmark hands
// that object to PrefillData, while the floor turns it into text once and then parses and saves
// that text on each pass. Both run FreshReturn before they build the answer, so the types are
// registered by then.
class TBenchRecordingPrefill : public TPrefillSection, public IPrefill {
public:
    TPrefillStatus ErrorExists(const QString&, QString&) const override { return psDataDownloaded; }
    QString Compare() override { return QString(); }
    void Prefill() override { ++Calls; }
    void RemovePrefilledData() override { ++Calls; }
    TPrefillStatus PrefillStatus(const X52000*) override { return psDataDownloaded; }
    void KeepPreviousData(X52000*) override { ++Calls; }
    // Static, so that all handler instances add to one count. It is not reset between runs of the
    // benchmark and serves as a visible effect, not as a result.
    static inline int Calls = 0;
};
QARN_REGISTER_PREFILL_CLASS(TBenchRecordingPrefill);

namespace PrefillRunBenchUnit {

std::unique_ptr<TSoapObject> Text(const char* type, const QString& value)
{
    std::unique_ptr<TSoapObject> item = NewPrefillObject(QLatin1String(type));
    item->SetText(QStringLiteral("Value"), value);
    return item;
}

// About 2 MB once written: taxable payments with every member.
std::unique_ptr<X52000> LargeResponse()
{
    std::unique_ptr<TSoapObject> payload = NewPrefillObject(QStringLiteral("ITRDataType"));
    for (int i = 0; i < 5400; ++i) {
        TSoapObject& entry = payload->AppendItem(QStringLiteral("TaxablePayments"));
        // The payer number is beyond 32 bits, so the sum is made in 64: entry 5399 gets
        // 51824758955.
        entry.SetObject(QStringLiteral("ReportedPayerABN"), Text("StringItemType", QString::number(51824753556LL + i)));
        entry.SetObject(QStringLiteral("PayerName"), Text("StringItemType", QStringLiteral("Payer number %1 Pty Ltd").arg(i)));
        entry.SetObject(QStringLiteral("MatchedPayeeABN"), Text("StringItemType", QStringLiteral("53004085616")));
        entry.SetObject(QStringLiteral("GrossAmt"), Text("MonetaryItemType", QStringLiteral("%1.25").arg(1000 + i)));
        entry.SetObject(QStringLiteral("TaxWitheldAmt"), Text("MonetaryItemType", QStringLiteral("%1.10").arg(100 + i)));
        entry.SetObject(QStringLiteral("TotalGSTAmt"), Text("MonetaryItemType", QStringLiteral("%1.00").arg(10 + i)));
    }
    auto response = std::make_unique<X52000>();
    std::unique_ptr<TSoapObject> advice = NewPrefillObject(QStringLiteral("GetPreFillAdviceResponse"));
    // Each level is moved into the one above, so the payload must be complete here; afterwards the
    // local pointer is null.
    advice->SetObject(QStringLiteral("ITRData"), std::move(payload));
    response->SetObject(QStringLiteral("X52002"), std::move(advice));
    response->SetNumber(QStringLiteral("X02002"), 0);
    return response;
}

void FreshReturn()
{
    CreateFields();
    FreeFields(true);
    RegisterPrefillTypes();
    QString items;
    // The index fills both places in the text, giving prefixes APS101_0 to APS101_25.
    for (int i = 0; i < 26; ++i)
        items += QStringLiteral("<DataItem class=\"TBenchRecordingPrefill\" errorCodePrefix=\"APS101_%1\" "
                                "description=\"Item %1\" prefillStatus=\"\" lastDownloaded=\"\" errorMessage=\"\"/>")
                     .arg(i);
    saveXMLScreenConfig(TQarnXMLResource(QStringLiteral("<PrefillConfig><Prefill hasPrefillData=\"false\">") + items +
                                             QStringLiteral("</Prefill><InformationOnly/></PrefillConfig>"),
                                         false));
}

void BM_PrefillWalk(benchmark::State& state)
{
    // Made once, before the loop: the first pass meets a fresh return, later ones meet what the
    // pass before left.
    FreshReturn();
    const std::unique_ptr<X52000> response = LargeResponse();
    state.counters["xml_bytes"] = double(ObjToXML(*response).toUtf8().size());
    for (auto _ : state)
        PrefillData(*response);
    benchmark::DoNotOptimize(TBenchRecordingPrefill::Calls);
}
BENCHMARK(BM_PrefillWalk)->Unit(benchmark::kMillisecond);

void BM_PugixmlParseAndWrite(benchmark::State& state)
{
    FreshReturn();
    // Written to text once, outside the loop, so the floor holds no cost of ObjToXML.
    const QByteArray text = ObjToXML(*LargeResponse()).toUtf8();
    state.counters["xml_bytes"] = double(text.size());
    for (auto _ : state) {
        pugi::xml_document doc;
        doc.load_buffer(text.constData(), size_t(text.size()));
        std::ostringstream out;
        doc.save(out);
        benchmark::DoNotOptimize(out.str().size());
    }
}
BENCHMARK(BM_PugixmlParseAndWrite)->Unit(benchmark::kMillisecond);

} // namespace PrefillRunBenchUnit
