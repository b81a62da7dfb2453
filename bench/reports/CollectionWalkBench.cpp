// A collection of 1,000 records walked as a template walks it, 10 values a record: every
// row move re-scans the collection and every value starts again at the document element.
// The floor is one plain traversal of the same document reading the same values.
#include "reports/DataSetBase.h"
#include "reports/DataSetHelper.h"

#include <benchmark/benchmark.h>

namespace CollectionWalkBenchUnit {
constexpr int Records = 1000;
constexpr int Values = 10;

std::shared_ptr<pugi::xml_document> Document()
{
    QByteArray xml = "<QarnDataStore><TQarnData><Notes><MetaData/>";
    for (int r = 0; r < Records; ++r) {
        xml += "<Record>";
        for (int v = 0; v < Values; ++v)
            xml += "<F" + QByteArray::number(v) + " type=\"TQarnDoubleField\">" + QByteArray::number(r * 10 + v) +
                   ".25</F" + QByteArray::number(v) + ">";
        xml += "</Record>";
    }
    xml += "</Notes></TQarnData></QarnDataStore>";
    return ParseQarnData(xml);
}

QStringList Names()
{
    QStringList names;
    for (int v = 0; v < Values; ++v)
        names.append(QStringLiteral("F%1").arg(v));
    return names;
}

void DataSetWalk(benchmark::State& state)
{
    SetQarnData(Document());
    ReportData::TCollectionBase notes(QStringLiteral("Notes"));
    const QStringList names = Names();
    for (auto _ : state) {
        double sum = 0;
        notes.First();
        while (!notes.Eof()) {
            for (const QString& name : names) {
                QVariant value;
                notes.GetValue(name, value);
                sum += value.toDouble();
            }
            notes.Next();
        }
        benchmark::DoNotOptimize(sum);
    }
    SetQarnData(nullptr);
}
BENCHMARK(DataSetWalk)->Unit(benchmark::kMillisecond);

void PlainTraversal(benchmark::State& state)
{
    const std::shared_ptr<pugi::xml_document> document = Document();
    std::vector<QByteArray> names;
    for (const QString& name : Names())
        names.push_back(name.toUtf8());
    for (auto _ : state) {
        double sum = 0;
        for (pugi::xml_node record : document->document_element().child("TQarnData").child("Notes").children("Record"))
            for (const QByteArray& name : names)
                sum += FieldElementValue(record.child(name.constData())).toDouble();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(PlainTraversal)->Unit(benchmark::kMillisecond);
} // namespace CollectionWalkBenchUnit
