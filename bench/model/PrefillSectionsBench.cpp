// The downloaded report sections loaded from large stored segments (200 payment
// summaries, 100 bank accounts, 50 managed funds) and written as the XML data store,
// next to the same reading and writing done by pugixml alone: the stored segment texts
// parsed, and the very data store the program writes saved from a tree.
#include "core/FieldStore.h"
#include "model/ModelPrefill.h"
#include "model/QarnConvert.h"
#include "model/QarnData.h"
#include "model/XMLSerializer.h"
#include "platform/soap/SoapRuntime.h"
#include "prefill/PrefillSection.h"
#include "prefill/PrefillTypes.h"

#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <sstream>

namespace PrefillSectionsBenchUnit {

// Ties the id by which a section asks for its list to the field that holds its segment.
// StoreSegments writes through this pairing and the LoadList hook it installs reads back through
// it.
struct TSegment {
    const char* Id;
    int Field;
};
// The order matters: StoreSegments pairs these entries with its texts by index, so entry 1, BI
// with field 2394, receives the BankInterest text. A new entry needs a text at the same position.
const TSegment Segments[] = {{"DINB", 2406}, {"BI", 2394}, {"MFD", 2400}};

// Name and value go in through one arg call, so a %1 inside a value would stay as it is. The value
// is not escaped and must hold no ampersand or angle bracket.
QString Item(const char* name, const QString& value)
{
    return QStringLiteral("<%1><Value>%2</Value></%1>").arg(QLatin1String(name), value);
}

QString Amount(int i)
{
    return QStringLiteral("%1.25").arg(1000 + i);
}

// The index is shifted for each amount, so those in one summary differ: summary 0 has 1000.25 for
// TotalAmtTaxPaid and 1005.25 for DeductibleUPPAmt. IncomeType is P when the index divides by
// four, giving 50 of P in 200.
QString PaymentSummaries(int count)
{
    QString text = QStringLiteral("<IndividualNonBusinessPaymentSummary>");
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("<IndividualNonBusinessPaymentSummaryType>") + Item("PaymentSummaryType", "I") +
                Item("PayerABN", QStringLiteral("5100000%1").arg(i)) + Item("PayerName", QStringLiteral("Payer %1").arg(i)) +
                Item("PaymentPeriodStartDate", "2014-07-01T00:00:00.000Z") +
                Item("PaymentPeriodEndDate", "2015-06-30T00:00:00.000Z") + Item("TotalAmtTaxPaid", Amount(i)) +
                Item("LastUpdatedTimestamp", "2015-07-02T00:00:00.000Z") + Item("LumpSumA", Amount(i + 1)) +
                Item("TotalAllowancesAmt", Amount(i + 2)) + Item("GrossPaymentAmt", Amount(i + 3)) +
                Item("IncomeType", i % 4 ? "S" : "P") + Item("OtherIncome", Amount(i + 4)) +
                Item("DeductibleUPPAmt", Amount(i + 5)) + QStringLiteral("</IndividualNonBusinessPaymentSummaryType>");
    return text + QStringLiteral("</IndividualNonBusinessPaymentSummary>");
}

// The caller supplies the list and item tags and the names of the amount elements, which all take
// the same Amount(i) within one account.
QString Accounts(const char* list, const char* type, int count, const QStringList& amounts)
{
    QString text = QStringLiteral("<%1>").arg(QLatin1String(list));
    for (int i = 0; i < count; ++i) {
        text += QStringLiteral("<%1>").arg(QLatin1String(type)) +
                Item("FinancialInstitutionName", QStringLiteral("Bank %1").arg(i)) +
                QStringLiteral("<BankDetail>") + Item("BSB", "062000") +
                Item("AccountNumber", QStringLiteral("%1").arg(10000 + i)) +
                Item("AccountName", QStringLiteral("Account %1").arg(i)) + QStringLiteral("</BankDetail>") +
                Item("NumberOfInvestors", "2");
        for (const QString& amount : amounts)
            text += Item(amount.toLatin1().constData(), Amount(i));
        text += QStringLiteral("</%1>").arg(QLatin1String(type));
    }
    return text + QStringLiteral("</%1>").arg(QLatin1String(list));
}

// Each segment stored in its field as the pre-fill run stores it.
void StoreSegments()
{
    CreateFields();
    InstallPrefillSegmentStore();
    const QString texts[] = {
        PaymentSummaries(200),
        Accounts("BankInterest", "BankInterestType", 100,
                 {"TFNWithheldCreditAmt", "ApportionedTFNWithheldCreditAmt", "GrossInterestAmt",
                  "ApportionedInterestAmt"}),
        Accounts("ManagedFundDistribution", "ManagedFundDistributionType", 50,
                 {"FrankingCreditsAmt", "NonPrimaryProductionIncomeAmt", "NetCapitalGainsAmt",
                  "PrimaryProductionIncomeAmt", "ForeignRentAmt", "DiscountedCapitalGainAmt"}),
    };
    for (size_t i = 0; i < std::size(Segments); ++i) {
        // A new payload for each text, so that a field receives its own segment and nothing from
        // the one before.
        std::unique_ptr<TSoapObject> payload = NewPrefillObject(QStringLiteral("ITRDataType"));
        ReadSoapDocument((QStringLiteral("<R><ITRData>") + texts[i] + QStringLiteral("</ITRData></R>")).toUtf8(),
                         *payload);
        SaveMessageSegment(*payload, Segments[i].Field);
    }
    // The bench has no pre-fill configuration: the fields are the sections' own.
    ModelPrefill().LoadList = [](const QString& id, const QString& list) {
        for (const TSegment& segment : Segments)
            if (id == QLatin1String(segment.Id))
                return PrefillResponseHooks().LoadSegmentList(segment.Field, list);
        // An id outside the table yields an empty optional, not an empty list. Both returns need
        // the same type, as the lambda's return type is deduced from them.
        return std::optional<QList<TModelPrefillItem>>();
    };
    ModelPrefill().LastDownloaded = [](const QString&) { return QStringLiteral("3/07/2015"); };
}

void BM_PrefillSectionsLoadedAndWritten(benchmark::State& state)
{
    StoreSegments();
    TQarnConvert convert;
    int items = 0;
    for (auto _ : state) {
        // Data and serializer are new on each pass, so their construction and destruction are
        // timed and no item carries over.
        TQarnData data;
        convert.LoadPrefillItemsFromFieldsArray(data);
        TXMLSerializer serializer;
        serializer.SaveObject(&data);
        benchmark::DoNotOptimize(serializer.SaveToBytes());
        // Set to zero on each pass so that the counter gives the items of one pass, not a sum over
        // passes: 350 when all 200, 100 and 50 load.
        items = 0;
        for (const char* section : {"DINB", "BankInterest", "ManagedFunds"})
            items += data.Section(section).AsCollection()->Count();
    }
    state.counters["items"] = items;
    // The hooks sit in a shared object that outlasts this function, so they are put back to their
    // defaults.
    ModelPrefill() = TModelPrefill();
}
BENCHMARK(BM_PrefillSectionsLoadedAndWritten)->Unit(benchmark::kMillisecond);

// The floor: the same stored texts parsed, and the same data store written, by pugixml.
void BM_SegmentTextsParsedAndStoreWrittenByPugixml(benchmark::State& state)
{
    StoreSegments();
    // Copied to byte strings up front, so that the conversion from the field lists is not timed.
    std::vector<std::string> texts;
    for (const TSegment& segment : Segments)
        texts.push_back(GetFieldLst(segment.Field)->join(QLatin1Char('\n')).toStdString());
    QByteArray store;
    {
        TQarnData data;
        TQarnConvert().LoadPrefillItemsFromFieldsArray(data);
        TXMLSerializer serializer;
        serializer.SaveObject(&data);
        store = serializer.SaveToBytes();
    }
    pugi::xml_document written;
    // By default pugixml drops whitespace between elements when parsing, so the saved layout comes
    // from the format flag below.
    written.load_buffer(store.constData(), size_t(store.size()));
    // In the layout the program writes it.
    const unsigned format = store.contains("\n  <") ? pugi::format_indent : pugi::format_raw;
    for (auto _ : state) {
        for (const std::string& text : texts) {
            pugi::xml_document document;
            // load_buffer parses a copy of its input, which leaves the texts intact for the next
            // pass.
            document.load_buffer(text.data(), text.size());
            benchmark::DoNotOptimize(document);
        }
        std::ostringstream out;
        written.save(out, "  ", format);
        benchmark::DoNotOptimize(out.str());
    }
    state.counters["store_bytes"] = double(store.size());
    ModelPrefill() = TModelPrefill();
}
BENCHMARK(BM_SegmentTextsParsedAndStoreWrittenByPugixml)->Unit(benchmark::kMillisecond);

} // namespace PrefillSectionsBenchUnit
