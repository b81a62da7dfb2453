// Saving and opening a large return (every section filled, the real data block built by
// the save, rental worksheets of ten fields: 100 or 500 for a save, 200 or 2000 for an
// open, that is 2,000 or 20,000 worksheet records, whose ratio shows how an open grows)
// next to floors that do the same work bare:
// - a save against building the same return's bytes bare (the field store walked into
//   its records, a data block of the same text written by pugixml from a document built
//   beforehand, the image encrypted with AES-256 through OpenSSL's EVP) and writing them
//   with the save's own steps (temporary file, sync, backup link and rename, rename,
//   folder sync);
// - an open against reading the same file, decrypting it and parsing its XML block.
#include "core/BrevoHelper.h"
#include "core/CryptoHelper.h"
#include "core/FieldStore.h"
#include "core/FileAccess.h"
#include "core/HistList.h"
#include "core/ReturnFile.h"
#include "core/WorksheetStore.h"
#include "BrevoServices.h"
#include "platform/Files.h"
#include "platform/Heap.h"
#include "platform/UserFiles.h"
#include "../../tests/validation/FilledReturn.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTemporaryFile>
#include <QtCore/QtEndian>
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <map>

namespace ReturnFileBenchUnit {

const QString Key = QStringLiteral("123456782");

// The save is timed in a heap set up as the program sets up its own, at load.
__attribute__((constructor(101))) void ReserveHeapAtLoad()
{
    qarn::platform::ReserveHeap();
}

void EnsureApplication()
{
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "qarn_bench_model";
        static char* argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
    }
}

// The filled return and its rental worksheets, stored as the worksheet screen stores them.
void FillStore(int worksheets)
{
    CreateFields();
    BuildFilledReturn();
    HistoryList.Clear();
    AddRentalProperties(worksheets);
    for (int page = 101; page < 140; ++page)
        HistoryList.AddScreen(page);
}

struct Fixture {
    QTemporaryDir folder;
    QString path;

    explicit Fixture(int worksheets)
    {
        EnsureApplication();
        path = folder.path() + QStringLiteral("/FULL RETURN.TAX");
        InstallBrevoServices(&BenchBrevoServices());
        FillStore(worksheets);
        TQarnFile(path).Save(true);
        TQarnFile(path).Save(true); // with its backup, as every later save
        TypedTFN = Key;
    }

    qint64 FileSize() const { return QFileInfo(path).size(); }
};

// One fixture per size; the store is filled again for the size asked.
Fixture& TheFixture(int worksheets)
{
    static std::map<int, std::unique_ptr<Fixture>> fixtures;
    auto& fixture = fixtures[worksheets];
    if (!fixture)
        fixture = std::make_unique<Fixture>(worksheets);
    InstallBrevoServices(&BenchBrevoServices());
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
BENCHMARK(BM_SaveReturn)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

struct BlockWriter final : pugi::xml_writer {
    QByteArray& Bytes;
    explicit BlockWriter(QByteArray& bytes) : Bytes(bytes) {}
    void write(const void* data, size_t size) override { Bytes.append(static_cast<const char*>(data), qsizetype(size)); }
};

void EncryptInPlace(QByteArray& image)
{
    static const unsigned char key[32] = {1, 2, 3};
    static const unsigned char iv[16] = {4, 5, 6};
    const int length = int(image.size());
    image.resize(length + 16);
    auto* bytes = reinterpret_cast<unsigned char*>(image.data());
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    int written = 0;
    int last = 0;
    EVP_EncryptInit_ex(context, EVP_aes_256_cbc(), nullptr, key, iv);
    EVP_EncryptUpdate(context, bytes, &written, bytes, length);
    EVP_EncryptFinal_ex(context, bytes + written, &last);
    EVP_CIPHER_CTX_free(context);
    image.resize(written + last);
}

// The floor of a save: the same return's bytes built bare, then written with the save's
// own durable steps.
void BM_FloorSave(benchmark::State& state)
{
    namespace fs = qarn::platform;
    Fixture& f = TheFixture(int(state.range(0)));
    pugi::xml_document block;
    {
        const TBrevoHelper helper;
        block.reset(helper.Document());
    }
    const QString target = f.folder.path() + QStringLiteral("/FLOOR.TAX");
    const QString backup = f.folder.path() + QStringLiteral("/FLOOR.BAK");
    const QString linked = backup + QStringLiteral(".link00");
    {
        QFile first(target);
        first.open(QIODevice::WriteOnly | QIODevice::Truncate);
        first.write(QByteArray(16, 'x'));
    }
    qsizetype size = 0;
    for (auto _ : state) {
        QByteArray image;
        image.reserve(f.FileSize() + 64);
        image.append(FileHeaderForYear(2015).toLatin1());
        BlockWriter writer(image);
        block.save(writer, "  ", pugi::format_indent, pugi::encoding_utf8);
        AppendFieldRecords(image);
        EncryptInPlace(image);
        size = image.size();

        QTemporaryFile temp(target + QStringLiteral(".XXXXXX"));
        temp.open();
        temp.setAutoRemove(false);
        temp.write(image);
        temp.flush();
        fs::SyncToDisk(int(temp.handle()));
        temp.close();
        fs::LinkFile(target, linked);
        fs::ReplaceFile(linked, backup);
        fs::ReplaceFile(temp.fileName(), target);
        fs::SyncFolder(f.folder.path());
    }
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["file_bytes"] = double(size);
}
BENCHMARK(BM_FloorSave)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_OpenReturn)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_FloorOpen)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace ReturnFileBenchUnit
