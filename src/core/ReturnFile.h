// The return file (".TAX"): a fixed header, the interview position and history, an
// optional XML block, then one record for every field that holds something, worksheets
// included. The plain image is built in memory and encrypted as a whole with a key
// taken from the tax file number before it reaches the disk.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <functional>
#include <stdexcept>

class QFileDevice;

// State of the open return beside the field store ---------------------------------------

// The full name of the return's file; empty for a new, unsaved return.
extern QString CurrentFileName;
// The digits typed in the open prompt; empty otherwise.
extern QString TypedTFN;
// The digits that encrypt and decrypt the file.
extern QString KeyTFN;
// Set by a completed read (and by the screens that save a new return the first time);
// only decides where Load takes its key from.
extern bool ReturnLoaded;
// Set while last year's file is read for the rollover.
extern bool RolloverMode;
// The text of the last XML block read; nothing reads it back.
extern QString XMLRolloverData;

// Load results.
constexpr int LoadResultOK = -1;
// No return file of this kind: wrong key, damaged, or a foreign header.
constexpr int LoadResultNotReturnFile = 6004;
// A record with an invalid field number (or a damaged record).
constexpr int LoadResultInvalidField = 6005;
// A return file of another income year.
constexpr int LoadResultOtherYear = 6006;
// A return file written by another application.
constexpr int LoadResultOtherApplication = 6007;

// A save that is refused before anything is written.
class EReturnFileError : public std::runtime_error {
public:
    explicit EReturnFileError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// The points of a save after which a crash leaves the disk in another state; a .TAX
// exists at each of them.
enum class TSaveStep {
    TemporaryWritten, // the new image is durable under a temporary name beside the file
    BackupLinked,     // the old file has a second, temporary name
    BackupRenamed,    // that name has replaced the old ".BAK"
    Renamed,          // the new image has the file's name
};

// What the return file needs of the shell and the review-label store. Unset slots are
// skipped (the review fields are then left as they are).
struct TReturnFileHooks {
    // Copies of the review manager's visible labels and data lookups (ReviewLabelsField,
    // ReviewLookupsField).
    std::function<QStringList()> GetReviewLabelListCopy;
    std::function<QStringList()> GetReviewLookupListCopy;
    // Puts them back after an open; then the label of one screen class is hidden.
    std::function<void(const QStringList&)> LoadReviewLookups;
    std::function<void(const QStringList&)> LoadReviewLabels;
    std::function<void(const QString& classKey)> RemoveReviewLabelVisible;
    // The main window's caption names the open file.
    std::function<void()> UpdateCaption;
    // Run before a failed open is reported; the shell adds the busy cursor.
    std::function<void()> DelayWhileOpening = [] { PauseWhileOpening(); };
    // Writes the encrypted image into the open temporary file and makes it durable;
    // raises EFileAccessError with the system's error code (a full disk is told as
    // such, in the name of the user's file). Tests put in one that fails part way.
    std::function<void(QFileDevice& file, const QByteArray& data)> WriteImage = WriteImageToDisk;
    // Asked after each step of a save; false stops the save right there, leaving the disk
    // as a crash at that moment would. Unset: the save runs through.
    std::function<bool(TSaveStep step)> ContinueSave;

    // Pending events processed, then a pause of 2000 ms.
    static void PauseWhileOpening();
    static void WriteImageToDisk(QFileDevice& file, const QByteArray& data);
};

// The installed hooks; assign TReturnFileHooks() to put the defaults back.
TReturnFileHooks& ReturnFileHooks();

// Removes what crashed saves left beside a return file: temporary names of its own
// pattern only ("NAME.TAX.xxxxxx", "NAME.BAK.xxxxxx"), and only files older than this run.
void RemoveLeftoverSaveFiles(const QString& fileName);

// The 55-character header of a return file of the income year.
QString FileHeaderForYear(int year);
// A new random GUID: braces around 8-4-4-4-12 upper-case hex digits joined by dashes,
// with the dashes or the braces removed or the letters lowered as asked.
QString GenerateGUID(bool noDashes, bool noBraces, bool lowerCase);

// Appends every field's record as the return file holds them, in field order.
void AppendFieldRecords(QByteArray& image);

// Writes or reads one return file; made for one save or one open.
class TQarnFile {
public:
    explicit TQarnFile(const QString& fileName);
    TQarnFile(const TQarnFile&) = delete;
    TQarnFile& operator=(const TQarnFile&) = delete;

    // Writes the return: nothing more than the application name and the review fields
    // when the file name is empty. The new file is complete on the disk before the old
    // one becomes the ".BAK" backup, and the file's name holds the old or the new return
    // at every moment. A link is saved through to its target. Raises EReturnFileError (no
    // key, a read-only file) or EFileAccessError (the disk, no regular file); the old
    // file is then untouched.
    void Save(bool includeXMLBlock);
    // Reads the file into the field store; a load result. A failed read leaves the
    // store as it was.
    int Load();
    // Stores the review manager's labels and lookups; marks a lodged return in field 1453.
    void SaveReviewDataFlags();
    // Reads from the image; true when fewer bytes than asked were left.
    bool ReadFromStream(void* buffer, qint64 count);
    // Whether the application name in field 2281 is this application's.
    bool OpenInCorrectApplication() const;
    static void DelayWhileOpening();
    // Shows the message of a failed load result; true when the load failed.
    static bool LoadingErrorMessages(int loadResult);

    // The ".BAK" name of a return file.
    static QString BackupFileName(const QString& fileName);
    // Why the last Load could not read the file at all ("permission denied", "is a
    // folder", "too large: ..."); empty when it was read.
    const QString& FailureReason() const { return FFailureReason; }

private:
    void BuildImage(bool includeXMLBlock);
    void WriteEncrypted(const QByteArray& cipher);
    int FailedRead(int result, bool showOpenMessage);
    qint64 BytesLeft() const;
    // The next count bytes of the image where they stand (the caller checked BytesLeft).
    const char* Take(qint64 count);

    QString FFileName;
    QString FFailureReason;
    // The plain image, written and read in place; FPosition is where reading stands.
    QByteArray FImage;
    qint64 FPosition = 0;
};
