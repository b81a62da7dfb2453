// Saving and opening a full return (every field filled, 200 worksheet records, a block
// of about 100 KB) next to the floor: a plain copy of as many bytes on the same disk.
#include "core/BrevoHelper.h"
#include "core/FieldStore.h"
#include "core/FileAccess.h"
#include "core/HistList.h"
#include "core/ReturnFile.h"
#include "core/WorksheetStore.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>

#include <unistd.h>

namespace ReturnFileBenchUnit {

constexpr int WorksheetRecords = 200;

// Grids of about 100 KB between them.
class BlockServices final : public IBrevoServices {
public:
    void LoadSnapshot() override {}
    void SerializeObject(const TBrevoObject&, pugi::xml_document&) override {}
    std::optional<bool> PassValidation() override { return true; }
    void AddGridXMLNode(const QString& gridName, pugi::xml_node node) override
    {
        pugi::xml_node grid = node.append_child(gridName.toLatin1().constData());
        grid.append_child("MetaData").append_child("Description");
        for (int row = 0; row < 12; ++row) {
            pugi::xml_node record = grid.append_child("Record");
            record.append_child("Description").text().set("Work-related expense item");
            record.append_child("Amount").text().set(row * 13.25);
        }
    }
    void ReleaseSnapshot() override {}
};

struct Fixture {
    QTemporaryDir folder;
    QString path;
    BlockServices services;

    Fixture()
    {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "qarn_bench_core";
            static char* argv[] = {name, nullptr};
            static QCoreApplication application(argc, argv);
        }
        path = folder.path() + QStringLiteral("/FULL RETURN.TAX");
        InstallBrevoServices(&services);
        CreateFields();
        FreeFields(true);
        for (int field = 1; field <= MaxFieldNumber; ++field) {
            switch (field % 6) {
            case 0: SetFieldVal(field, field * 1.25); break;
            case 1: SetFieldStr(field, QStringLiteral("Text of field %1 long enough for a block").arg(field)); break;
            case 2: SetFieldStr(field, QStringLiteral("F%1").arg(field)); break;
            case 3: SetFieldChecked(field); break;
            case 4: SetFieldLst(field, new QStringList{QStringLiteral("line one"), QStringLiteral("line two")}); break;
            default: InitField(field, dtNumeric); SetFieldVal(field, -field); break;
            }
        }
        SetFieldStr(1, QStringLiteral("123 456 782"));
        auto records = std::make_shared<TWorksheetList>();
        for (int i = 0; i < WorksheetRecords; ++i) {
            TWorksheetRec rec;
            rec.Number = uint16_t(i / 10 + 1);
            rec.Field = 710 + i % 10;
            if (i % 10 == 0) {
                rec.Cell.DataType = dtString;
                rec.Cell.Text = std::make_shared<const QByteArray>("Rental property at 1 Long Street");
            } else {
                rec.Cell.DataType = dtCurrency;
                rec.Cell.SetValue(i * 7.5);
            }
            records->push_back(rec);
        }
        ReinitialiseField(756, dtWorksheet);
        FieldRecord(756)->Worksheet = records;
        for (int page = 101; page < 140; ++page)
            HistoryList.AddScreen(page);
        TQarnFile(path).Save(true);
        TypedTFN = QStringLiteral("123456782");
    }
    ~Fixture() { InstallBrevoServices(nullptr); }

    qint64 FileSize() const { return QFileInfo(path).size(); }
};

Fixture& TheFixture()
{
    static Fixture fixture;
    return fixture;
}

void BM_SaveFullReturn(benchmark::State& state)
{
    Fixture& f = TheFixture();
    for (auto _ : state)
        TQarnFile(f.path).Save(true);
    state.SetBytesProcessed(state.iterations() * f.FileSize());
    state.counters["file_bytes"] = double(f.FileSize());
    state.counters["xml_bytes"] = double(TBrevoHelper().SaveToXML().size());
}
BENCHMARK(BM_SaveFullReturn)->Unit(benchmark::kMillisecond);

void BM_OpenFullReturn(benchmark::State& state)
{
    Fixture& f = TheFixture();
    int result = 0;
    for (auto _ : state) {
        result = TQarnFile(f.path).Load();
        benchmark::DoNotOptimize(result);
    }
    if (result != LoadResultOK)
        state.SkipWithError("the return did not open");
    state.SetBytesProcessed(state.iterations() * f.FileSize());
}
BENCHMARK(BM_OpenFullReturn)->Unit(benchmark::kMillisecond);

// The floor of a save: as many bytes written next to it, made durable and renamed into
// place, as the save does.
void BM_FloorDurableCopy(benchmark::State& state)
{
    Fixture& f = TheFixture();
    const QByteArray bytes = ReadWholeFile(f.path, MaxReturnFileBytes);
    const QString copy = f.folder.path() + QStringLiteral("/COPY.TAX");
    for (auto _ : state) {
        QFile out(copy + QStringLiteral(".tmp"));
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        out.write(bytes);
        out.flush();
        ::fsync(out.handle());
        out.close();
        std::rename(QFile::encodeName(out.fileName()).constData(), QFile::encodeName(copy).constData());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_FloorDurableCopy)->Unit(benchmark::kMillisecond);

// The floor without durability: a plain copy of the file.
void BM_FloorPlainCopy(benchmark::State& state)
{
    Fixture& f = TheFixture();
    const QString copy = f.folder.path() + QStringLiteral("/PLAIN.TAX");
    for (auto _ : state) {
        QFile::remove(copy);
        QFile::copy(f.path, copy);
    }
    state.SetBytesProcessed(state.iterations() * f.FileSize());
}
BENCHMARK(BM_FloorPlainCopy)->Unit(benchmark::kMillisecond);

// The floor of an open: reading the bytes.
void BM_FloorRead(benchmark::State& state)
{
    Fixture& f = TheFixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadWholeFile(f.path, MaxReturnFileBytes));
    state.SetBytesProcessed(state.iterations() * f.FileSize());
}
BENCHMARK(BM_FloorRead)->Unit(benchmark::kMillisecond);

} // namespace ReturnFileBenchUnit
