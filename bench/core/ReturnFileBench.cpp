// Saving and opening a full return (every field filled, a block of about 100 KB, 100 or
// 1000 worksheets of ten records) next to floors that do the same work bare:
// - a save against writing the same bytes with the save's own steps (temporary file,
//   sync, backup link and rename, rename, folder sync);
// - an open against reading the same file, decrypting it and parsing its XML block.
#include "core/BrevoHelper.h"
#include "core/CryptoHelper.h"
#include "core/FieldStore.h"
#include "core/FileAccess.h"
#include "core/HistList.h"
#include "core/ReturnFile.h"
#include "core/WorksheetStore.h"
#include "platform/Files.h"
#include "platform/UserFiles.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTemporaryFile>
#include <QtCore/QtEndian>
#include <benchmark/benchmark.h>

#include <map>

namespace ReturnFileBenchUnit {

constexpr int RecordsPerWorksheet = 10;
const QString Key = QStringLiteral("123456782");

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

void EnsureApplication()
{
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "qarn_bench_core";
        static char* argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
    }
}

// Every field filled and the worksheets of field 756.
void FillStore(int worksheets)
{
    CreateFields();
    FreeFields(true);
    HistoryList.Clear();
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
    records->reserve(size_t(worksheets) * RecordsPerWorksheet);
    for (int i = 0; i < worksheets * RecordsPerWorksheet; ++i) {
        TWorksheetRec rec;
        rec.Number = uint16_t(i / RecordsPerWorksheet + 1);
        rec.Field = 710 + i % RecordsPerWorksheet;
        if (i % RecordsPerWorksheet == 0) {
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
}

struct Fixture {
    QTemporaryDir folder;
    QString path;
    BlockServices services;

    explicit Fixture(int worksheets)
    {
        EnsureApplication();
        path = folder.path() + QStringLiteral("/FULL RETURN.TAX");
        InstallBrevoServices(&services);
        FillStore(worksheets);
        TQarnFile(path).Save(true);
        TQarnFile(path).Save(true); // with its backup, as every later save
        TypedTFN = Key;
    }
    ~Fixture() { InstallBrevoServices(nullptr); }

    qint64 FileSize() const { return QFileInfo(path).size(); }
};

// One fixture per size; the store is filled again for the size asked.
Fixture& TheFixture(int worksheets)
{
    static std::map<int, std::unique_ptr<Fixture>> fixtures;
    auto& fixture = fixtures[worksheets];
    if (!fixture)
        fixture = std::make_unique<Fixture>(worksheets);
    InstallBrevoServices(&fixture->services);
    FillStore(worksheets);
    return *fixture;
}

void BM_SaveReturn(benchmark::State& state)
{
    Fixture& f = TheFixture(int(state.range(0)));
    for (auto _ : state)
        TQarnFile(f.path).Save(true);
    state.SetBytesProcessed(state.iterations() * f.FileSize());
    state.counters["file_bytes"] = double(f.FileSize());
}
BENCHMARK(BM_SaveReturn)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The floor of a save: the same bytes through the save's own steps.
void BM_FloorSave(benchmark::State& state)
{
    namespace fs = qarn::platform;
    Fixture& f = TheFixture(int(state.range(0)));
    const QByteArray bytes = ReadWholeFile(f.path, MaxReturnFileBytes);
    const QString target = f.folder.path() + QStringLiteral("/FLOOR.TAX");
    const QString backup = f.folder.path() + QStringLiteral("/FLOOR.BAK");
    const QString linked = backup + QStringLiteral(".link00");
    {
        QFile first(target);
        first.open(QIODevice::WriteOnly | QIODevice::Truncate);
        first.write(bytes);
    }
    for (auto _ : state) {
        QTemporaryFile temp(target + QStringLiteral(".XXXXXX"));
        temp.open();
        temp.setAutoRemove(false);
        temp.write(bytes);
        temp.flush();
        fs::SyncToDisk(int(temp.handle()));
        temp.close();
        fs::LinkFile(target, linked);
        fs::ReplaceFile(linked, backup);
        fs::ReplaceFile(temp.fileName(), target);
        fs::SyncFolder(f.folder.path());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_FloorSave)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_OpenReturn(benchmark::State& state)
{
    Fixture& f = TheFixture(int(state.range(0)));
    int result = 0;
    for (auto _ : state) {
        result = TQarnFile(f.path).Load();
        benchmark::DoNotOptimize(result);
    }
    if (result != LoadResultOK)
        state.SkipWithError("the return did not open");
    state.SetBytesProcessed(state.iterations() * f.FileSize());
}
BENCHMARK(BM_OpenReturn)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The floor of an open: reading the file, decrypting it and parsing its XML block.
void BM_FloorOpen(benchmark::State& state)
{
    Fixture& f = TheFixture(int(state.range(0)));
    const auto int32At = [](const QByteArray& image, qsizetype at) {
        return qFromLittleEndian<int32_t>(image.constData() + at);
    };
    bool parsed = false;
    for (auto _ : state) {
        QByteArray image = ReadWholeFile(f.path, MaxReturnFileBytes);
        SymmetricCipherInPlace(GenerateAes256SymmetricKey(QString(), Key, false), image, false);
        // Header, position, history; then the marker, the length and the block.
        const qsizetype block = 55 + 8 + 4 + 4 * qsizetype(int32At(image, 63));
        pugi::xml_document document;
        parsed = int32At(image, block) == 9999
            && document.load_buffer_inplace(image.data() + block + 8, size_t(int32At(image, block + 4) - 3));
        benchmark::DoNotOptimize(document);
    }
    if (!parsed)
        state.SkipWithError("the block did not parse");
    state.SetBytesProcessed(state.iterations() * f.FileSize());
}
BENCHMARK(BM_FloorOpen)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace ReturnFileBenchUnit
