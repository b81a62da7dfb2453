#include "core/ReturnFile.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/TFNValidation.h"
#include "core/ApplicationName.h"
#include "core/BrevoHelper.h"
#include "core/CryptoHelper.h"
#include "core/Decrypt.h"
#include "core/Encrypt.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/FileAccess.h"
#include "core/HistList.h"
#include "core/InterviewPosition.h"
#include "core/LogManager.h"
#include "core/MessageDlg.h"
#include "core/SingleByteText.h"
#include "core/VariableManager.h"
#include "platform/Files.h"

#include "platform/Files.h"
#include "platform/UserFiles.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTemporaryFile>
#include <QtCore/QThread>
#include <QtCore/QUuid>
#include <QtCore/QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include <unistd.h>

QString CurrentFileName;
QString TypedTFN;
QString KeyTFN;
bool ReturnLoaded = false;
bool RolloverMode = false;
QString XMLRolloverData;

namespace QarnFileUnit {

constexpr int HeaderLength = 55;
constexpr int SavedYear = 2015;
constexpr int32_t XMLBlockMarker = 9999;
constexpr int32_t LodgedMark = 999999999;
// The text block of a list ends with a zero byte and two more.
constexpr int ListTrailer = 3;

TReturnFileHooks& Hooks()
{
    static TReturnFileHooks hooks;
    return hooks;
}

// The position a return is reopened on: pages that only make sense in the flow that led
// to them are stored as the page that starts that flow.
void RemapSavedPosition(int32_t& question, int32_t& screen, int newestHistoryPage)
{
    const auto in = [&](int first, int last) { return screen >= first && screen <= last; };
    if (question == 3 && (in(11, 19) || in(22, 30) || in(39, 41))) {
        screen = 10;
    } else if (question == 82
               && (in(4, 17) || in(19, 25) || screen == 29 || screen == 30 || screen == 40 || screen == 41)) {
        screen = (newestHistoryPage == 8201 || newestHistoryPage == 8202) ? newestHistoryPage % 100 : 1;
    } else if (question == 3 && (screen == 43 || screen == 44 || in(92, 95))) {
        screen = 91;
    }
}

// Lines split at LF, CRLF or CR; a break after the last line adds no empty line.
QStringList SplitLines(QByteArrayView text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c != '\n' && c != '\r')
            continue;
        lines.append(FromStoreBytes(text.sliced(start, i - start)));
        if (c == '\r' && i + 1 < text.size() && text.at(i + 1) == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(FromStoreBytes(text.sliced(start)));
    return lines;
}

// A list's lines are its line breaks in the file: a break inside one line (a pasted or
// downloaded text) would split it and shift every later cell of a grid, so it is written
// as a blank.
QString OneLine(const QString& line)
{
    if (!line.contains(QLatin1Char('\n')) && !line.contains(QLatin1Char('\r')))
        return line;
    QString flat = line;
    flat.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    flat.replace(QLatin1Char('\r'), QLatin1Char(' '));
    flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return flat;
}

// The bytes before the first zero byte, read where they stand.
QByteArrayView UpToFirstZero(const char* bytes, qsizetype size)
{
    const void* zero = std::memchr(bytes, 0, size_t(size));
    return QByteArrayView(bytes, zero ? static_cast<const char*>(zero) - bytes : size);
}

class TImageWriter {
public:
    explicit TImageWriter(QByteArray& image) : FImage(image) {}

    void Int32(int32_t value)
    {
        const int32_t le = qToLittleEndian(value);
        FImage.append(reinterpret_cast<const char*>(&le), sizeof le);
    }
    void Byte(uint8_t value) { FImage.append(char(value)); }
    void Double(double value)
    {
        uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        bits = qToLittleEndian(bits);
        FImage.append(reinterpret_cast<const char*>(&bits), sizeof bits);
    }
    void Bytes(const QByteArray& bytes) { FImage.append(bytes); }
    // Length byte and characters.
    void ShortText(const QByteArray& text)
    {
        const qsizetype length = std::min<qsizetype>(text.size(), 255);
        Byte(uint8_t(length));
        FImage.append(text.constData(), length);
    }
    // L, the text, a zero byte and two more; a 32-bit 0 for no list or no lines.
    void ListBlock(const QStringList* list)
    {
        if (!list || list->isEmpty()) {
            Int32(0);
            return;
        }
        // The lines go straight into the image; L is filled in once their length is known.
        const qsizetype lengthAt = FImage.size();
        Int32(0);
        for (const QString& line : *list) {
            AppendStoreBytes(FImage, OneLine(line));
            FImage.append('\n');
        }
        FImage.append(QByteArray::fromRawData("\0\0\0", ListTrailer));
        const int32_t length = qToLittleEndian(int32_t(FImage.size() - lengthAt - 4));
        std::memcpy(FImage.data() + lengthAt, &length, sizeof length);
    }
    // Overwrites four bytes already written.
    void SetInt32At(qsizetype at, int32_t value)
    {
        const int32_t le = qToLittleEndian(value);
        std::memcpy(FImage.data() + at, &le, sizeof le);
    }

private:
    QByteArray& FImage;
};

void WriteFieldRecord(TImageWriter& out, int field, const TDataRecord& cell)
{
    const auto begin = [&] {
        out.Int32(field);
        out.Byte(cell.DataType);
    };
    switch (cell.DataType) {
    case dtNumeric:
        begin();
        out.Double(cell.Value());
        break;
    case dtCurrency:
    case dtCurrencyCnt:
        if (cell.Value() != 0.0) {
            begin();
            out.Double(cell.Value());
        }
        break;
    case dtString:
        if (cell.Text) {
            begin();
            out.ShortText(*cell.Text);
        }
        break;
    case dtSmallStr:
        if (!cell.STxt().isEmpty()) {
            begin();
            out.ShortText(cell.STxt());
        }
        break;
    case dtCheckBox:
        if (cell.Checked()) {
            begin();
            out.Byte(1);
        }
        break;
    case dtList:
        if (cell.List && !cell.List->isEmpty()) {
            begin();
            out.ListBlock(cell.List.get());
        }
        break;
    case dtWorksheet:
        if (cell.Worksheet && !cell.Worksheet->empty()) {
            begin();
            out.Int32(int32_t(cell.Worksheet->size()));
            for (const TWorksheetRec& rec : *cell.Worksheet) {
                out.Bytes(rec.Image());
                switch (rec.Cell.DataType) {
                case dtString:
                    out.ShortText(rec.Cell.Text ? *rec.Cell.Text : QByteArray());
                    break;
                case dtList:
                    out.ListBlock(rec.Cell.List.get());
                    break;
                case dtCheckBox:
                    if (rec.Cell.Payload[0] != 0)
                        out.Byte(rec.Cell.Payload[0]);
                    break;
                default:
                    break;
                }
            }
        }
        break;
    case dtNone:
        break;
    }
}

// What a read produced, held aside until the whole image has been read, so that a
// file that fails part way leaves the store as it was.
struct TStagedReturn {
    int32_t Question = 0;
    int32_t Screen = 0;
    QList<int> History;
    bool HasXMLBlock = false;
    QString XMLText;
    // The records in file order; a later one for the same field replaces an earlier one.
    std::vector<std::pair<int, TDataRecord>> Cells;
};

bool IsKnownKind(uint8_t kind)
{
    return kind <= dtWorksheet;
}

void ShowError(const QString& text)
{
    qarnMessageDlg(text, mtError, mbOK, false, false, QarnCaption, 0);
}

// What a user reads when the disk (or the size a process may write) has run out.
QString NoSpaceReason(int systemError)
{
    switch (systemError) {
    case ENOSPC: return QStringLiteral("there is no space left on the disk");
    case EDQUOT: return QStringLiteral("there is no space left on the disk: the disk quota is used up");
    case EFBIG: return QStringLiteral("there is no space left for it: the file would be larger than the system allows");
    default: return QString();
    }
}

// A failed write, told in the words of the user's file: the temporary names beside it
// mean nothing to the user, and the file itself is as it was.
[[noreturn]] void ThrowWriteError(const QString& target, int systemError, const QString& reason)
{
    const QString noSpace = NoSpaceReason(systemError);
    const QString told = noSpace.isEmpty() ? reason : noSpace;
    throw EFileAccessError(QStringLiteral("Cannot write file \"%1\": %2. The file was left as it was before this save.")
                               .arg(target, told),
                           told, systemError);
}

// The size of the last image built, to reserve the next one whole.
qsizetype LastImageSize = 0;
// Files older than this are not from this run.
const QDateTime RunStarted = QDateTime::currentDateTimeUtc();

bool Continue(TSaveStep step)
{
    const auto& hook = Hooks().ContinueSave;
    return !hook || hook(step);
}

// Temporary names of a save that has not got past them; removed when the save fails,
// kept as they are when a stop point asks the save to end as a crash would.
struct TLeftovers {
    QStringList Names;
    ~TLeftovers()
    {
        for (const QString& name : Names)
            QFile::remove(name);
    }
    void Keep() { Names.clear(); }
};

const QString TemporaryNameCharacters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");

// A name beside fileName of the leftover pattern that no file has yet.
QString TemporaryName(const QString& fileName)
{
    for (;;) {
        QString name = fileName + QLatin1Char('.');
        for (int i = 0; i < 6; ++i)
            name += TemporaryNameCharacters.at(
                int(QRandomGenerator::global()->bounded(quint32(TemporaryNameCharacters.size()))));
        if (!QFileInfo::exists(name) && !QFileInfo(name).isSymLink())
            return name;
    }
}

// Where no hard link can be made (a file system without them), the backup is a copy.
bool CopyForBackup(const QString& from, const QString& to)
{
    try {
        const QByteArray bytes = ReadWholeFile(from, MaxReturnFileBytes);
        QFile copy(to);
        if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return false;
        if (copy.write(bytes) != bytes.size() || !copy.flush() || !qarn::platform::SyncToDisk(int(copy.handle()))) {
            copy.close();
            QFile::remove(to);
            return false;
        }
        return true;
    } catch (const EFileAccessError&) {
        return false;
    }
}

// The file a save writes: the final target of a link, else the name itself.
QString SaveTarget(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (!info.isSymLink())
        return fileName;
    const QString resolved = info.canonicalFilePath();
    if (!resolved.isEmpty())
        return resolved;
    // A link to a file that does not exist yet: the file is made where it points.
    return info.symLinkTarget();
}

} // namespace QarnFileUnit

void RemoveLeftoverSaveFiles(const QString& fileName)
{
    using namespace QarnFileUnit;
    const QFileInfo target(fileName);
    const QString folder = target.absolutePath();
    const QString prefixes[] = {target.fileName() + QLatin1Char('.'),
                                QFileInfo(TQarnFile::BackupFileName(fileName)).fileName() + QLatin1Char('.')};
    const auto isLeftoverName = [&](const QString& name) {
        for (const QString& prefix : prefixes)
            if (name.size() == prefix.size() + 6 && name.startsWith(prefix)
                && std::all_of(name.cbegin() + prefix.size(), name.cend(),
                               [](QChar c) { return TemporaryNameCharacters.contains(c); }))
                return true;
        return false;
    };
    for (const QString& name : qarn::platform::FolderEntryNames(folder)) {
        if (!isLeftoverName(name))
            continue;
        const QFileInfo leftover(folder + QLatin1Char('/') + name);
        // Only regular files, and only what an earlier run left: a save of this run
        // may still be writing its own.
        if (leftover.isSymLink() || !leftover.isFile() || leftover.lastModified().toUTC() >= RunStarted)
            continue;
        QFile::remove(leftover.filePath());
    }
}

// Hooks -------------------------------------------------------------------------------------

TReturnFileHooks& ReturnFileHooks()
{
    return QarnFileUnit::Hooks();
}

void TReturnFileHooks::PauseWhileOpening()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    QThread::msleep(2000);
}

void TReturnFileHooks::WriteImageToDisk(QFileDevice& file, const QByteArray& data)
{
    // Straight to the descriptor, so that the system's reason (a full disk) is kept.
    if (!file.flush())
        throw EFileAccessError(QStringLiteral("Cannot write file \"%1\". %2").arg(file.fileName(), file.errorString()));
    const int handle = file.handle();
    qsizetype written = 0;
    while (written < data.size()) {
        const ssize_t got = ::write(handle, data.constData() + written, size_t(data.size() - written));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            const int code = got < 0 ? errno : ENOSPC;
            throw EFileAccessError(QStringLiteral("Cannot write file \"%1\". %2")
                                       .arg(file.fileName(), QString::fromLocal8Bit(std::strerror(code))),
                                   QString::fromLocal8Bit(std::strerror(code)), code);
        }
        written += got;
    }
    QString reason;
    if (!qarn::platform::SyncToDisk(handle, &reason)) {
        const int code = errno;
        throw EFileAccessError(QStringLiteral("Cannot write file \"%1\". %2").arg(file.fileName(), reason), reason, code);
    }
}

// Free routines -----------------------------------------------------------------------------

QString FileHeaderForYear(int year)
{
    // "Electronic" in bytes 1-10 and the year in bytes 20-23 tell a return file of
    // another year from a file of another kind.
    return QStringLiteral("Electronic Lodge - %1 Qarn individual tax return data").arg(year, 4, 10, QLatin1Char('0'));
}

QString GenerateGUID(bool noDashes, bool noBraces, bool lowerCase)
{
    QString guid = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    if (noDashes)
        guid.remove(QLatin1Char('-'));
    if (noBraces) {
        guid.remove(QLatin1Char('{'));
        guid.remove(QLatin1Char('}'));
    }
    return lowerCase ? guid.toLower() : guid;
}

// TQarnFile ---------------------------------------------------------------------------------

TQarnFile::TQarnFile(const QString& fileName) : FFileName(fileName) {}

QString TQarnFile::BackupFileName(const QString& fileName)
{
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > slash ? fileName.left(dot) : fileName;
    return stem + QStringLiteral(".BAK");
}

void TQarnFile::SaveReviewDataFlags()
{
    const TReturnFileHooks& hooks = ReturnFileHooks();
    const auto keep = [](int field, const QStringList& copy) {
        if (QStringList* list = GetFieldLst(field)) {
            *list = copy;
            return;
        }
        auto* list = new QStringList(copy);
        if (!SetFieldLst(field, list))
            delete list;
    };
    if (hooks.GetReviewLabelListCopy)
        keep(ReviewLabelsField, hooks.GetReviewLabelListCopy());
    if (hooks.GetReviewLookupListCopy)
        keep(ReviewLookupsField, hooks.GetReviewLookupListCopy());
    const QString lodged = IntToStr(QarnFileUnit::LodgedMark);
    if (GetFieldAll(LodgedMarkerField) != lodged && IsNotNULL(LodgmentReferenceField) && IsNotNULL(LodgmentDateField) && IsNotNULL(LodgmentTimeField))
        SetFieldStr(LodgedMarkerField, lodged);
}

void TQarnFile::Save(bool includeXMLBlock)
{
    SetFieldStr(2281, ThisApplicationName());
    SaveReviewDataFlags();
    if (FFileName.isEmpty())
        return;

    // Encrypted under an empty key the file could never be opened again.
    const QString key = TFNKeyDigits(GetFieldStr(TaxFileNumberField));
    if (key.isEmpty()) {
        WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::GENERAL,
                 QStringLiteral("Return not saved to %1: the tax file number holds no digits.").arg(FFileName));
        throw EReturnFileError(QStringLiteral("The return has no tax file number, so it cannot be saved."));
    }
    SetFieldStr(PasswordField, QString());
    SetFieldStr(1300, QStringLiteral("EI"));
    KeyTFN = key;
    SetFieldVal(960, 60012);

    BuildImage(includeXMLBlock);
    // Encrypted in the buffer it was built in, and written once.
    SymmetricCipherInPlace(GenerateAes256SymmetricKey(QString(), KeyTFN, false), FImage, true);
    // A file that open would refuse is never written: the old file and its backup stay.
    if (FImage.size() > MaxReturnFileBytes) {
        const QString message =
            QStringLiteral("The return is too large to be saved as \"%1\" (%2 bytes; a return file holds at most %3). "
                           "The file was left as it was before this save.")
                .arg(FFileName)
                .arg(FImage.size())
                .arg(MaxReturnFileBytes);
        FImage.clear();
        WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::GENERAL, message);
        throw EReturnFileError(message);
    }
    WriteEncrypted(FImage);
}

void TQarnFile::BuildImage(bool includeXMLBlock)
{
    using namespace QarnFileUnit;
    FImage.clear();
    // Room for the last image of this size and the cipher's padding, so the buffer grows
    // at most a few times and is never copied for the encryption.
    FImage.reserve(std::max<qsizetype>(64 * 1024, LastImageSize + LastImageSize / 8) + CipherBlockRoom);
    TImageWriter out(FImage);

    out.Bytes(FileHeaderForYear(SavedYear).toLatin1());

    int32_t question = CurrentQuestion;
    int32_t screen = CurrentScreen;
    RemapSavedPosition(question, screen, HistoryList.GetCurrentPageIdx());
    out.Int32(question);
    out.Int32(screen);
    out.Int32(HistoryList.Count());
    for (int i = 0; i < HistoryList.Count(); ++i)
        out.Int32(HistoryList.GetPageIdxAt(i));

    if (includeXMLBlock) {
        // The block's text is written straight into the image; its length is set after.
        const qsizetype markerAt = FImage.size();
        bool built = false;
        try {
            TBrevoHelper helper;
            out.Int32(XMLBlockMarker);
            out.Int32(0);
            helper.AppendAsciiText(FImage);
            const qsizetype length = FImage.size() - markerAt - 8;
            built = length <= std::numeric_limits<int32_t>::max() - ListTrailer;
            if (built) {
                out.SetInt32At(markerAt + 4, int32_t(length + ListTrailer));
                out.Bytes(QByteArray(ListTrailer, '\0'));
            }
        } catch (...) {
            built = false;
        }
        if (!built) {
            FImage.truncate(markerAt);
            WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::GENERAL,
                     QStringLiteral("Unable to save xml rollover data."));
        }
    }

    AppendFieldRecords(FImage);
    LastImageSize = FImage.size();
}

void AppendFieldRecords(QByteArray& image)
{
    QarnFileUnit::TImageWriter out(image);
    for (int field = 1; field <= MaxFieldNumber; ++field)
        if (const TDataRecord* cell = FieldRecord(field))
            QarnFileUnit::WriteFieldRecord(out, field, *cell);
}

void TQarnFile::WriteEncrypted(const QByteArray& cipher)
{
    using namespace QarnFileUnit;
    namespace fs = qarn::platform;
    // A link is saved through: its target gets the new image and the backup beside it.
    const QString target = SaveTarget(FFileName);
    const bool hadFile = QFileInfo::exists(target);
    if (hadFile && !fs::IsRegularFile(target))
        throw EFileAccessError(QStringLiteral("Cannot write file \"%1\". Not a regular file").arg(target));
    if (hadFile && fs::IsReadOnlyFile(target))
        throw EReturnFileError(QStringLiteral("The file \"%1\" is read-only, so it was not saved over.").arg(target));
    RemoveLeftoverSaveFiles(target);

    // Every name that holds the return at some moment is kept until the step that makes
    // it unnecessary: the old file keeps its name until the new one takes it, so a .TAX
    // exists at every moment, and the old ".BAK" is replaced in one step.
    TLeftovers leftovers;
    QTemporaryFile temp(target + QStringLiteral(".XXXXXX"));
    if (!temp.open()) {
        const int code = errno;
        ThrowWriteError(target, NoSpaceReason(code).isEmpty() ? 0 : code, temp.errorString());
    }
    temp.setAutoRemove(false);
    leftovers.Names.append(temp.fileName());
    try {
        ReturnFileHooks().WriteImage(temp, cipher);
    } catch (const EFileAccessError& error) {
        ThrowWriteError(target, error.SystemError, error.Reason.isEmpty() ? QString::fromUtf8(error.what()) : error.Reason);
    }
    temp.close();
    if (!Continue(TSaveStep::TemporaryWritten))
        return leftovers.Keep();

    if (hadFile) {
        const QString backup = BackupFileName(target);
        const QString linked = TemporaryName(backup);
        QString reason;
        if (!fs::LinkFile(target, linked, &reason) && !CopyForBackup(target, linked))
            throw EFileAccessError(QStringLiteral("Cannot keep the backup of \"%1\". %2").arg(target, reason));
        leftovers.Names.append(linked);
        if (!Continue(TSaveStep::BackupLinked))
            return leftovers.Keep();
        if (!fs::ReplaceFile(linked, backup, &reason))
            throw EFileAccessError(QStringLiteral("Cannot keep the backup of \"%1\". %2").arg(target, reason));
        leftovers.Names.removeLast();
        if (!Continue(TSaveStep::BackupRenamed))
            return leftovers.Keep();
    }
    QString reason;
    if (!fs::ReplaceFile(temp.fileName(), target, &reason))
        ThrowWriteError(target, errno, reason);
    leftovers.Keep();
    if (!Continue(TSaveStep::Renamed))
        return;
    // The renames themselves reach the disk with the folder.
    qarn::platform::SyncFolder(QFileInfo(target).absolutePath());
}

bool TQarnFile::ReadFromStream(void* buffer, qint64 count)
{
    if (count <= 0)
        return false;
    const qint64 read = std::min(count, BytesLeft());
    std::memcpy(buffer, FImage.constData() + FPosition, size_t(read));
    FPosition += read;
    return read < count;
}

const char* TQarnFile::Take(qint64 count)
{
    const char* at = FImage.constData() + FPosition;
    FPosition += count;
    return at;
}

qint64 TQarnFile::BytesLeft() const
{
    return FImage.size() - FPosition;
}

bool TQarnFile::OpenInCorrectApplication() const
{
    return GetFieldStr(2281) == ThisApplicationName();
}

void TQarnFile::DelayWhileOpening()
{
    if (ReturnFileHooks().DelayWhileOpening)
        ReturnFileHooks().DelayWhileOpening();
}

bool TQarnFile::LoadingErrorMessages(int loadResult)
{
    if (loadResult == LoadResultOK)
        return false;
    if (loadResult == LoadResultNotReturnFile)
        QarnFileUnit::ShowError(
            QStringLiteral("The data file you are opening is not for this return type. Error code %1.")
                .arg(IntToStr(loadResult)));
    else {
        // Without a help desk number the error code stands in a sentence of its own.
        const QString contact =
            TVariableManager::HelpDeskSentence(QStringLiteral("Contact the Qarn help desk on %1 and quote error code "));
        QarnFileUnit::ShowError(QStringLiteral("An error has occurred while opening this file.\r\n")
                                + (contact.isEmpty() ? QStringLiteral("Error code ") : contact) + IntToStr(loadResult)
                                + QLatin1Char('.'));
    }
    return true;
}

int TQarnFile::FailedRead(int result, bool showOpenMessage)
{
    if (showOpenMessage && !RolloverMode) {
        DelayWhileOpening();
        // A file that could not be read at all says why, so the user can act on it.
        const QString why = FFailureReason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(FFailureReason);
        QarnFileUnit::ShowError(QStringLiteral("Unable to open file - ") + FFileName + why);
    }
    // An earlier return stays open and current; without one nothing is current.
    if (CurrentFileName.isEmpty()) {
        KeyTFN.clear();
        CurrentQuestion = 0;
        CurrentScreen = 0;
    }
    return result;
}

int TQarnFile::Load()
{
    using namespace QarnFileUnit;
    Global::SetSessionId(GenerateGUID(true, true, true));
    KeyTFN = TFNKeyDigits((!ReturnLoaded || !TypedTFN.isEmpty()) ? TypedTFN : GetFieldStr(TaxFileNumberField));

    FImage.clear();
    FPosition = 0;
    FFailureReason.clear();
    RemoveLeftoverSaveFiles(SaveTarget(FFileName));
    try {
        FImage = DecryptTaxFileImage(FFileName, KeyTFN, RolloverMode);
    } catch (const EFileAccessError& error) {
        // Missing, no regular file or larger than a return can be: refused unread.
        WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::GENERAL, QString::fromUtf8(error.what()));
        FFailureReason = error.Reason;
        FImage.clear();
    } catch (...) {
        // A wrong key or damaged data: the empty image fails the header test.
        FImage.clear();
    }

    // Header.
    const int expectedYear = RolloverMode ? SavedYear - 1 : SavedYear;
    const QByteArray expected = FileHeaderForYear(expectedYear).toLatin1();
    QByteArray header(HeaderLength, '\0');
    if (ReadFromStream(header.data(), HeaderLength))
        return FailedRead(LoadResultNotReturnFile, true);
    if (header != expected) {
        const bool electronic = header.left(10) == expected.left(10);
        const bool sameYear = header.mid(19, 4) == expected.mid(19, 4);
        return FailedRead(electronic && !sameYear ? LoadResultOtherYear : LoadResultNotReturnFile, true);
    }

    // Position, history and XML block. Every count is checked against what is left
    // before anything is read or allocated by it.
    TStagedReturn staged;
    // A field record takes at least five bytes.
    staged.Cells.reserve(size_t(std::min<qint64>(MaxFieldNumber, BytesLeft() / 5)));
    const auto readInt = [this](int32_t& value) {
        int32_t le;
        if (ReadFromStream(&le, sizeof le))
            return false;
        value = qFromLittleEndian(le);
        return true;
    };
    int32_t historyCount = 0;
    if (!readInt(staged.Question) || !readInt(staged.Screen) || !readInt(historyCount) || historyCount < 0
        || historyCount > BytesLeft() / 4)
        return FailedRead(LoadResultNotReturnFile, true);
    staged.History.reserve(historyCount);
    for (int32_t i = 0; i < historyCount; ++i) {
        int32_t page = 0;
        readInt(page);
        staged.History.append(page);
    }
    int32_t marker = 0;
    const qint64 afterHistory = FPosition;
    if (readInt(marker) && marker == XMLBlockMarker) {
        int32_t length = 0;
        if (!readInt(length) || length < 0 || length > BytesLeft())
            return FailedRead(LoadResultNotReturnFile, true);
        staged.HasXMLBlock = true;
        staged.XMLText = FromStoreBytes(UpToFirstZero(Take(length), length));
    } else {
        FPosition = afterHistory;
    }

    // Field records, until the image ends at a record boundary.
    const auto readText = [this](QByteArray& text) {
        uint8_t length = 0;
        if (ReadFromStream(&length, 1))
            return false;
        if (length > BytesLeft())
            return false;
        text = QByteArray(Take(length), length);
        return true;
    };
    const auto readList = [&](std::shared_ptr<QStringList>& list, bool zeroMeansNone) {
        int32_t length = 0;
        if (!readInt(length) || length < 0 || length > BytesLeft())
            return false;
        if (length == 0 && zeroMeansNone) {
            list.reset();
            return true;
        }
        list = std::make_shared<QStringList>(SplitLines(UpToFirstZero(Take(length), length)));
        return true;
    };
    const auto readWorksheet = [&](TDataRecord& cell) {
        int32_t count = 0;
        if (!readInt(count) || count < 0 || count > BytesLeft() / TWorksheetRec::ImageSize)
            return false;
        // Each worksheet's records are read into a run of their own and go in whole; a
        // worksheet met again further on goes on record by record, in file order still.
        // Runs are sized by the one before, so a large return reads without copying its
        // records again or growing one vector of them all.
        auto list = std::make_shared<TWorksheetList>();
        std::vector<bool> placed;
        std::vector<TWorksheetRec> run;
        size_t runSize = 0;
        const auto place = [&] {
            if (run.empty())
                return;
            const int number = run.front().Number;
            runSize = run.size();
            if (placed.size() <= size_t(number))
                placed.resize(size_t(number) + 1);
            if (!placed[size_t(number)]) {
                placed[size_t(number)] = true;
                list->Replace(number, std::move(run));
            } else {
                for (TWorksheetRec& rec : run)
                    list->push_back(std::move(rec));
            }
            run = std::vector<TWorksheetRec>();
        };
        for (int32_t i = 0; i < count; ++i) {
            if (BytesLeft() < TWorksheetRec::ImageSize)
                return false;
            // A record that fails ends the whole read.
            TWorksheetRec rec = TWorksheetRec::FromImage(Take(TWorksheetRec::ImageSize));
            TDataRecord& recCell = rec.Cell;
            if (!IsKnownKind(recCell.DataType)) {
                recCell = TDataRecord();
            } else if (recCell.DataType == dtString || recCell.DataType == dtList || recCell.DataType == dtWorksheet) {
                // The reference bytes of the image mean nothing outside the run that wrote them.
                std::memset(recCell.Payload.data(), 0, 4);
            }
            if (recCell.DataType == dtString) {
                QByteArray text;
                if (!readText(text))
                    return false;
                recCell.Text = std::make_shared<const QByteArray>(std::move(text));
            } else if (recCell.DataType == dtList) {
                if (!readList(recCell.List, true))
                    return false;
            } else if (recCell.DataType == dtCheckBox && recCell.Payload[0] != 0) {
                if (ReadFromStream(&recCell.Payload[0], 1))
                    return false;
            }
            if (!run.empty() && run.front().Number != rec.Number)
                place();
            if (run.empty())
                run.reserve(std::max<size_t>(runSize, 1));
            run.push_back(std::move(rec));
        }
        place();
        cell.Worksheet = std::move(list);
        return true;
    };

    int32_t lastTag = 0;
    for (;;) {
        int32_t field = 0;
        if (!readInt(field))
            break;
        bool sound = ValidFieldTag(field);
        TDataRecord cell;
        if (sound) {
            uint8_t kind = 0;
            sound = !ReadFromStream(&kind, 1);
            cell.DataType = IsKnownKind(kind) ? TDataType(kind) : dtNone;
            switch (cell.DataType) {
            case dtNumeric:
            case dtCurrency:
            case dtCurrencyCnt: {
                uint64_t bits = 0;
                sound = sound && !ReadFromStream(&bits, sizeof bits);
                bits = qFromLittleEndian(bits);
                double value;
                std::memcpy(&value, &bits, sizeof value);
                cell.SetValue(value);
                break;
            }
            case dtString: {
                QByteArray text;
                sound = sound && readText(text);
                cell.Text = std::make_shared<const QByteArray>(std::move(text));
                break;
            }
            case dtSmallStr: {
                QByteArray text;
                sound = sound && readText(text);
                cell.SetSTxt(text);
                break;
            }
            case dtCheckBox:
                sound = sound && !ReadFromStream(&cell.Payload[0], 1);
                break;
            case dtList:
                sound = sound && readList(cell.List, false);
                break;
            case dtWorksheet:
                sound = sound && readWorksheet(cell);
                break;
            case dtNone:
                break;
            }
        }
        if (!sound) {
            ShowError(QStringLiteral("Error reading file, field tag = %1 last tag = %2")
                          .arg(IntToStr(field), IntToStr(lastTag)));
            // A partly read file never becomes the return that the next save writes over.
            return FailedRead(LoadResultInvalidField, false);
        }
        staged.Cells.emplace_back(field, std::move(cell));
        lastTag = field;
    }

    // The whole image was read: it replaces the open return. The loaded flag changes
    // only here: a read that fails leaves the open return loaded, and its key with it.
    CurrentFileName = FFileName;
    if (!FieldsArray())
        CreateFields();
    FreeFields(true);
    for (auto& [stagedField, stagedCell] : staged.Cells)
        *FieldRecord(stagedField) = std::move(stagedCell);
    HistoryList.Clear();
    for (int page : staged.History)
        HistoryList.AddScreen(page);
    CurrentQuestion = staged.Question;
    CurrentScreen = staged.Screen;
    if (HistoryList.Count() > 0 && CurrentQuestion == 0
        && (CurrentScreen == 50 || CurrentScreen == 52 || CurrentScreen == 53))
        Global::SetPageIndex(HistoryList.GetCurrentPageIdx());
    if (staged.HasXMLBlock)
        XMLRolloverData = staged.XMLText;

    ReturnLoaded = true;
    const TReturnFileHooks& hooks = ReturnFileHooks();
    if (RolloverMode || OpenInCorrectApplication()) {
        if (hooks.UpdateCaption)
            hooks.UpdateCaption();
        if (const QStringList* lookups = GetFieldLst(ReviewLookupsField); lookups && hooks.LoadReviewLookups)
            hooks.LoadReviewLookups(*lookups);
        if (hooks.LoadReviewLabels) {
            const QStringList* labels = GetFieldLst(ReviewLabelsField);
            hooks.LoadReviewLabels(labels ? *labels : QStringList());
        }
        if (hooks.RemoveReviewLabelVisible)
            hooks.RemoveReviewLabelVisible(QStringLiteral("TQSTS_01a"));
        return LoadResultOK;
    }

    const QString stored = GetFullApplicationName(GetFieldStr(2281));
    ShowError(QStringLiteral("Unable to open file - ") + FFileName + QStringLiteral("\r\n\r\n")
              + QStringLiteral("The file was created using ") + stored + QStringLiteral(" and cannot be opened in ")
              + GetFullApplicationName(ThisApplicationName()) + QStringLiteral(".") + QStringLiteral("\r\n")
              + QStringLiteral("Try opening the file in ") + stored + QStringLiteral("."));
    KeyTFN.clear();
    CurrentFileName.clear();
    ReturnLoaded = false;
    CurrentQuestion = 0;
    CurrentScreen = 0;
    return LoadResultOtherApplication;
}
