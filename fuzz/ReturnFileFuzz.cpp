// libFuzzer entry for reading return files. The input is the plain image; it is
// encrypted under a fixed key into a real file, so the whole open path runs. An input
// that starts with "R" is read in rollover mode (last year's header and key variant).
// An input that starts with "C" is written as it is, the ciphertext itself, so that
// decryption meets damaged blocks, bad padding and lengths that are no whole block.
#include "core/CryptoHelper.h"
#include "core/FieldStore.h"
#include "core/HistList.h"
#include "core/InterviewPosition.h"
#include "core/ReturnFile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace ReturnFileFuzzUnit {

const QString key = QStringLiteral("123456782");
QString fileName;

} // namespace ReturnFileFuzzUnit

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The log and any file stay in a folder of their own.
    static QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    // The program file's name ("qarn_...") makes the files this application's.
    static QCoreApplication application(*argc, *argv);
    ReturnFileFuzzUnit::fileName = home.path() + QStringLiteral("/FUZZ.TAX");
    CreateFields();
    ReturnFileHooks().DelayWhileOpening = [] {};
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace ReturnFileFuzzUnit;
    QByteArray image(reinterpret_cast<const char*>(data), qsizetype(size));
    const bool raw = image.startsWith('C');
    const bool rollover = image.startsWith('R');
    if (raw || rollover)
        image.remove(0, 1);
    {
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(raw ? image : SymmetricCipher(GenerateAes256SymmetricKey(QString(), key, rollover), image, true));
    }
    FreeFields(true);
    HistoryList.Clear();
    CurrentFileName.clear();
    ReturnLoaded = false;
    RolloverMode = rollover;
    TypedTFN = key;
    TQarnFile(fileName).Load();
    return 0;
}
