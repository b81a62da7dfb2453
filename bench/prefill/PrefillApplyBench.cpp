// Pre-fill applied with the program's own handlers and configuration to an answer with
// 2,000 payment summaries (about 2 MB of XML), next to parsing and writing the same XML
// with pugixml alone. Both start from the same fresh return each time, made untimed.
#include "prefill/PrefillRun.h"
#include "prefill/PrefillSection.h"
#include "prefill/PrefillTypes.h"

#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "core/XMLInterfaceToFieldsArray.h"
#include "core/XMLResource.h"
#include "core/Xml.h"
#include "platform/Heap.h"
#include "platform/soap/SoapRuntime.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <sstream>

namespace PrefillApplyBenchUnit {

QString Item(const char* name, const QString& value)
{
    return QStringLiteral("<%1><Value>%2</Value></%1>").arg(QLatin1String(name), value);
}

QString Amount(int i) { return QStringLiteral("%1.25").arg(1000 + i); }

std::unique_ptr<X52000> PaymentSummaries(int count)
{
    QString text = QStringLiteral("<R><ITRData><IndividualNonBusinessPaymentSummary>");
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("<IndividualNonBusinessPaymentSummaryType>") + Item("PaymentSummaryType", "I")
            + Item("PayerABN", QStringLiteral("5100000%1").arg(i)) + Item("PayerName", QStringLiteral("Payer %1").arg(i))
            + Item("PaymentPeriodStartDate", "2014-07-01T00:00:00.000Z")
            + Item("PaymentPeriodEndDate", "2015-06-30T00:00:00.000Z") + Item("TotalAmtTaxPaid", Amount(i))
            + Item("LastUpdatedTimestamp", "2015-07-02T00:00:00.000Z") + Item("LumpSumA", Amount(i + 1))
            + Item("TotalAllowancesAmt", Amount(i + 2)) + Item("GrossPaymentAmt", Amount(i + 3))
            + Item("IncomeType", i % 4 ? "S" : "P") + Item("OtherIncome", Amount(i + 4))
            + Item("DeductibleUPPAmt", Amount(i + 5)) + QStringLiteral("</IndividualNonBusinessPaymentSummaryType>");
    text += QStringLiteral("</IndividualNonBusinessPaymentSummary><IndividualNonBusinessLastUpdatedDate><Value>"
                           "2015-07-02</Value></IndividualNonBusinessLastUpdatedDate></ITRData></R>");
    std::unique_ptr<TSoapObject> payload = NewPrefillObject(QStringLiteral("ITRDataType"));
    ReadSoapDocument(text.toUtf8(), *payload);
    auto response = std::make_unique<X52000>();
    std::unique_ptr<TSoapObject> advice = NewPrefillObject(QStringLiteral("GetPreFillAdviceResponse"));
    advice->SetObject(QStringLiteral("ITRData"), std::move(payload));
    response->SetObject(QStringLiteral("X52002"), std::move(advice));
    response->SetNumber(QStringLiteral("X02002"), 0);
    return response;
}

void FreshReturn(const TQarnXMLResource& config)
{
    CreateFields();
    FreeFields(true);
    InitFields();
    SetFieldStr(1, QStringLiteral("123456782"));
    saveXMLScreenConfig(config);
}

struct TSetUp {
    TQarnXMLResource Config{QStringLiteral("PREFILLCONFIG"), true};
    std::unique_ptr<X52000> Response;
    QByteArray Text;
    TSetUp()
    {
        // The heap is set up as the program sets up its own: freed memory stays with the
        // process, for the program and the floor alike.
        qarn::platform::ReserveHeap();
        RegisterPrefillTypes();
        InstallPrefillSegmentStore();
        InitialiseReviewLabels();
        Response = PaymentSummaries(2000);
        Text = ObjToXML(*Response).toUtf8();
    }
};

TSetUp& SetUp()
{
    static TSetUp setUp;
    return setUp;
}

void BM_PrefillApply2000PaymentSummaries(benchmark::State& state)
{
    TSetUp& s = SetUp();
    for (auto _ : state) {
        state.PauseTiming();
        FreshReturn(s.Config);
        state.ResumeTiming();
        PrefillData(*s.Response);
    }
    state.counters["xml_bytes"] = double(s.Text.size());
}
BENCHMARK(BM_PrefillApply2000PaymentSummaries)->Unit(benchmark::kMillisecond);

// The floor: the same fresh return, and the answer's XML parsed and written once.
void BM_FloorParseAndWrite(benchmark::State& state)
{
    TSetUp& s = SetUp();
    for (auto _ : state) {
        state.PauseTiming();
        FreshReturn(s.Config);
        state.ResumeTiming();
        pugi::xml_document doc;
        doc.load_buffer(s.Text.constData(), size_t(s.Text.size()));
        std::ostringstream out;
        doc.save(out);
        benchmark::DoNotOptimize(out.str().size());
    }
    state.counters["xml_bytes"] = double(s.Text.size());
}
BENCHMARK(BM_FloorParseAndWrite)->Unit(benchmark::kMillisecond);

} // namespace PrefillApplyBenchUnit
