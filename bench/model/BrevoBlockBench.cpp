// The data block rebuilt on every save, the autosave included: a return with every
// section filled and 100 worksheet records, next to a bare pugixml document with the
// same number of elements written to text (the floor).
#include "core/BrevoHelper.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"
#include "BrevoServices.h"
#include "../../tests/validation/FilledReturn.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <sstream>

namespace BrevoBlockBenchUnit {

void StoreRecords(int kind, int count, int amountField)
{
    for (int number = 1; number <= count; ++number) {
        CreateWorksheet(kind, number);
        SetFieldStr(WorksheetTitleField, QStringLiteral("Record %1").arg(number));
        SetFieldStr(712, QStringLiteral("Perth"));
        SetFieldVal(amountField, 100.0 * number + 0.25);
        FreeWorksheet(kind, number);
    }
}

// Every section with data, and 100 worksheet records over four kinds.
void BuildLargeReturn()
{
    CreateFields();
    BuildFilledReturn();
    SetFieldVal(695, 57100);
    SetFieldLst(399, new QStringList{QStringLiteral("Receipts kept"), QStringLiteral("Car logbook")});
    StoreRecords(1682, 25, 712);  // super lump sums
    StoreRecords(4, 25, 716);     // rental properties
    StoreRecords(1725, 25, 716);  // their depreciation
    StoreRecords(2023, 25, 711);  // co-contribution groups
}

int CountRecords(pugi::xml_node node)
{
    int count = std::strcmp(node.name(), "Record") == 0 ? 1 : 0;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        count += CountRecords(child);
    return count;
}

int CountElements(pugi::xml_node node)
{
    int count = node.type() == pugi::node_element ? 1 : 0;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        count += CountElements(child);
    return count;
}

void BM_DataBlock(benchmark::State& state)
{
    BuildLargeReturn();
    InstallBrevoServices(&BenchBrevoServices());
    size_t bytes = 0;
    for (auto _ : state) {
        const TBrevoHelper helper;
        const QByteArray text = helper.SaveToXML().toLatin1();
        bytes = size_t(text.size());
        benchmark::DoNotOptimize(text.data());
    }
    const TBrevoHelper last;
    state.counters["elements"] = CountElements(last.Document().document_element());
    state.counters["records"] = CountRecords(last.Document().document_element());
    state.counters["bytes"] = double(bytes);
    InstallBrevoServices(nullptr);
    DestroyFields();
}
BENCHMARK(BM_DataBlock)->Unit(benchmark::kMillisecond);

// The floor: as many elements, ten to a parent, each with a short text, written out.
void BM_BarePugixmlDocument(benchmark::State& state)
{
    BuildLargeReturn();
    InstallBrevoServices(&BenchBrevoServices());
    const int elements = CountElements(TBrevoHelper().Document().document_element());
    InstallBrevoServices(nullptr);
    DestroyFields();
    for (auto _ : state) {
        pugi::xml_document document;
        pugi::xml_node root = document.append_child("BrevoData");
        pugi::xml_node parent = root;
        for (int i = 1; i < elements; ++i) {
            if (i % 10 == 0)
                parent = root.append_child("Group");
            else
                parent.append_child("Value").text().set("1234.50");
        }
        std::ostringstream out;
        document.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
        benchmark::DoNotOptimize(out.str().data());
    }
    state.counters["elements"] = elements;
}
BENCHMARK(BM_BarePugixmlDocument)->Unit(benchmark::kMillisecond);

} // namespace BrevoBlockBenchUnit
