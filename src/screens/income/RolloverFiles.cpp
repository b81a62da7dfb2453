/*
 * Rolls last year's return into the current one and puts the current file back if that fails. The
 * screens fill a candidate list kept in field 1400, and RunRollover takes one path from it. It
 * works on a copy of last year's file and keeps a second copy of the current return, both in a
 * private work folder. Loading last year's file uses the same global fields as the current return,
 * so the order of saving, loading and restoring matters throughout. The path functions return an
 * empty string when there is no private folder, and callers must test for that.
 */
#include "screens/income/RolloverFiles.h"

#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/Folders.h"
#include "core/InterviewPosition.h"
#include "core/InterviewShortcuts.h"
#include "core/LogManager.h"
#include "core/MessageDlg.h"
#include "core/ReturnFile.h"
#include "core/ReviewManager.h"
#include "core/RolloverDriver.h"
#include "core/RolloverStore.h"
#include "core/SaveOpen.h"
#include "core/XMLInterfaceToFieldsArray.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <exception>

namespace Rollover {

namespace RolloverFilesUnit {

// The current return as it was before the rollover, put back on any failure.
const char* const AsideName = "current-before-rollover.tax";
// Review markers that a non-resident's return never shows.
const char* const NonResidentClasses[] = {"TQT8_01", "TQ40_01", "TQ42_01", "TQ42_02"};

// Lets numbers be compared whatever their spacing: "111 222 333" and "111222333" both give
// "111222333". Text without digits gives an empty string.
QString Digits(const QString& text)
{
    QString digits;
    for (QChar c : text)
        if (c.isDigit())
            digits += c;
    return digits;
}

void ErrorBox(const QString& text)
{
    qarnMessageDlg(text, mtError, mbOK, 0, QarnCaption);
}

QString UnexpectedError()
{
    return QStringLiteral("Rollover from the selected %1 tax file was unsuccessful due to an unexpected error. "
                          "Select another file or cancel rollover.")
        .arg(LastYear);
}

// isFile follows a link to its target, so links need a test of their own.
bool IsRegularFile(const QFileInfo& info)
{
    return info.exists() && info.isFile() && !info.isSymLink();
}

// Puts the saved current return back over whatever the rollover left in its file.
void RestoreCurrent(const QString& aside, const QString& current)
{
    // An empty path means the failure came before the current return was set aside, so there is
    // nothing to put back.
    if (aside.isEmpty() || !QFileInfo::exists(aside))
        return;
    // QFile::copy does not overwrite, so the damaged file must be removed first.
    QFile::remove(current);
    if (!QFile::copy(aside, current))
        LogError(QStringLiteral("Could not restore ") + current);
}

void Reload(const QString& current)
{
    // Used while recovering from a failure, even inside a catch block, so an exception here must
    // not escape and skip the remaining cleanup.
    try {
        LoadData(current, false);
    } catch (const std::exception&) {
        // LoadData has reported it.
    }
}

} // namespace RolloverFilesUnit

// Missing steps are filled in on each call, not just the first. Replacing one step therefore
// leaves the other as it is, and assigning an empty TRolloverSteps brings both defaults back at
// the next call.
TRolloverSteps& RolloverSteps()
{
    static TRolloverSteps steps;
    if (!steps.Roll)
        steps.Roll = [](const QString& copy, const QString& target) { return DoRollover(copy, target); };
    if (!steps.Merge)
        steps.Merge = [](TDataArray& store) { return MergeRolloverFields(store); };
    return steps;
}

void ResetRolloverSteps()
{
    RolloverSteps() = TRolloverSteps();
}

QString WorkFolder()
{
    const QString base = LodgmentWorkDir();
    // An empty base must stay empty: with the suffix added it would become a path at the root of
    // the drive.
    return base.isEmpty() ? QString() : base + QStringLiteral("/qarn2015Rollover");
}

QString WorkCopy()
{
    const QString folder = WorkFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/qarn2015Rollover.tax");
}

QString CopyFolder()
{
    const QString folder = WorkFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/RolloverFiles");
}

void LogInfo(const QString& text)
{
    WriteLog(TLogMessageType::INFO, TLogFunctionalArea::ROLLOVER, text);
}

void LogError(const QString& text)
{
    WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::ROLLOVER, text);
}

// Gives a usable reference in every case, and changes made through it go straight into the field.
QStringList& Candidates()
{
    QStringList* list = GetFieldLst(CandidatesField);
    if (!list) {
        auto* made = new QStringList;
        // Once the field accepts the new list, it is no longer deleted here; if the field refuses
        // it, this function still has to.
        if (!SetFieldLst(CandidatesField, made)) {
            delete made;
            // Stand-by list for when the field cannot hold one. It is emptied on each call, so
            // entries added to it do not last.
            static QStringList none;
            none.clear();
            return none;
        }
        list = made;
    }
    return *list;
}

void ScanDocuments()
{
    QStringList& list = Candidates();
    list.clear();
    const QDir documents(GetMyDocumentsDir());
    // QDir name filters ignore case by default, so "smith.tax" is found too. Subfolders are not
    // searched.
    for (const QFileInfo& info : documents.entryInfoList({QStringLiteral("*.TAX")}, QDir::Files))
        if (!info.isSymLink())
            list.append(info.absoluteFilePath());
}

// Accepts an absolute path to a regular file directly in one of two folders. In the copy folder
// any extension will do, since the user picked that file; in Documents it must end in ".TAX", in
// any case. Subfolders of either are refused because the folder must match exactly.
bool AcceptedCandidate(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isAbsolute() || !RolloverFilesUnit::IsRegularFile(info))
        return false;
    const QString folder = info.absolutePath();
    const QString copies = CopyFolder();
    if (!copies.isEmpty() && folder == QDir(copies).absolutePath())
        return true;
    return folder == QDir(GetMyDocumentsDir()).absolutePath() &&
           info.fileName().endsWith(QStringLiteral(".TAX"), Qt::CaseInsensitive);
}

void DeleteWorkCopy()
{
    const QString copy = WorkCopy();
    if (copy.isEmpty())
        return;
    QFile::remove(copy);
    QFile::remove(copy + QStringLiteral(".BAK"));
}

void RemoveWorkFolder()
{
    const QString folder = WorkFolder();
    // If the work folder is itself a link, it is left alone, so nothing behind it is deleted.
    if (!folder.isEmpty() && QFileInfo(folder).isDir() && !QFileInfo(folder).isSymLink())
        QDir(folder).removeRecursively();
}

// Saves the current return and sets a copy aside, then loads a copy of last year's file to compare
// the tax file numbers. If they match, it takes this year's fields into a store, rolls last year's
// data into the current file, merges the store back and saves. The result is proved by loading it
// again. An exception after the copy was set aside leads to restoring that file and returning to
// page 13.
int RunRollover(const QString& selected)
{
    using namespace RolloverFilesUnit;
    const QString current = CurrentFileName;
    const QString folder = WorkFolder();
    QString aside;
    bool restored = false;
    int target = SelectPage;
    bool stay = false;
    // Both the inner and the outer catch can ask for the restore in one run; the flag makes the
    // second request do nothing.
    const auto restoreOnce = [&] {
        if (!restored)
            RestoreCurrent(aside, current);
        restored = true;
    };
    try {
        if (folder.isEmpty() || !QDir().mkpath(folder))
            throw std::runtime_error(("Cannot create " + (folder.isEmpty() ? QStringLiteral("qarn2015Rollover") : folder))
                                         .toStdString());
        // Read before last year's file is loaded, because that load writes to the same field.
        const QString tfn = Digits(GetFieldStr(TaxFileNumberField));
        // Entries still in memory must reach the file first, or the copy set aside would lack
        // them.
        SaveData(current, false, true);
        KeyTFN = tfn;
        aside = folder + QLatin1Char('/') + QLatin1String(AsideName);
        QFile::remove(aside);
        if (!QFile::copy(current, aside))
            throw std::runtime_error(("Cannot copy " + current).toStdString());

        const QString copy = WorkCopy();
        DeleteWorkCopy();
        if (!QFile::copy(selected, copy))
            throw std::runtime_error(("Cannot copy " + selected).toStdString());

        int result = 0;
        RolloverMode = true;
        // A file that fails to load counts as result 0. Catching it here lets RolloverMode be
        // switched off and this year's return be loaded again below.
        try {
            result = LoadRolloverData(copy);
        } catch (const std::exception&) {
            result = 0;
        }
        RolloverMode = false;
        // At this point the field holds last year's number; it must be taken before the field is
        // set back.
        const QString lastTfn = result == LoadResultOK ? Digits(GetFieldStr(TaxFileNumberField)) : QString();

        KeyTFN = tfn;
        SetFieldStr(TaxFileNumberField, tfn);
        LoadData(current, false);

        // A failed load leaves lastTfn empty, so it differs from "111222333" and leads to page 15.
        // A file from another year gets a message instead, and the result is 0.
        if (lastTfn != tfn) {
            if (result == LoadResultOtherYear) {
                ErrorBox(QStringLiteral("The file selected for rollover is not a valid %1 tax file").arg(LastYear));
                stay = true;
            } else {
                target = MismatchPage;
            }
        } else {
            TRolloverStore store;
            // The store must be filled while this year's return is loaded and before Roll writes
            // to its file.
            CreateFieldsRollover(store);
            // Nothing has been rolled yet, so the current file needs no restoring. This return
            // skips the cleanup at the end and therefore does its own.
            if (!CopyFieldsArray(*store)) {
                DestroyTemoraryFieldsArray(store);
                ErrorBox(QStringLiteral("Error merging data"));
                DeleteWorkCopy();
                QFile::remove(aside);
                return SelectPage;
            }
            LogInfo(QStringLiteral("Starting rollover"));
            bool merged = false;
            bool failed = false;
            try {
                if (!RolloverSteps().Roll(copy, current))
                    throw std::runtime_error("Last year's return could not be read");
                // Last year's file brought its own page; this year's saves are on this one.
                Global::SetQuestionAndScreen(0, SelectPage);
                target = SelectPage;
                merged = RolloverSteps().Merge(*store);
            } catch (const std::exception& error) {
                LogError(QString::fromStdString(error.what()));
                merged = false;
                failed = true;
                target = SelectPage;
                ErrorBox(UnexpectedError());
                restoreOnce();
                Reload(current);
            }
            if (merged) {
                LogInfo(QStringLiteral("Rollover successful"));
                ChangeAttributeValueInPrefillNode(QStringLiteral("hasRolloverData"), true);
                if (const QStringList* lookups = GetFieldLst(ReviewLookupsField))
                    TReviewManager::LoadReviewLookups(*lookups);
                TReviewManager::LoadReviewLabels(GetFieldLst(ReviewLabelsField));
                if (FieldChecked(3))
                    for (const char* name : NonResidentClasses)
                        TReviewManager::RemoveReviewLabelVisible(QString::fromLatin1(name));
                SaveData(current, false, true);
                LogInfo(QStringLiteral("Rollover review flags set."));
            }
            DestroyTemoraryFieldsArray(store);
            // Runs after a failure too, then on the restored file; in that case the page stays 13
            // and only the work copy is deleted.
            if (LoadData(current, false) == LoadResultOK) {
                if (!failed) {
                    InitFields();
                    target = DonePage;
                    // Set before the save, so that the file is saved as being on page 14.
                    Global::SetQuestionAndScreen(0, DonePage);
                    SaveData(current, false, true);
                }
                DeleteWorkCopy();
                // Only on success: the folder also holds the files the user browsed to, and page
                // 13 needs them for another attempt. It comes after the save because it deletes
                // the copy set aside as well.
                if (!failed)
                    RemoveWorkFolder();
            } else if (!failed) {
                // What the rollover wrote does not open again: this year's file goes back
                // to what it was before.
                LogError(QStringLiteral("The rolled return did not open again; ") + current + QStringLiteral(" was put back."));
                target = SelectPage;
                ErrorBox(UnexpectedError());
                restoreOnce();
                Reload(current);
            }
        }
    } catch (const std::exception& error) {
        LogError(QString::fromStdString(error.what()));
        RolloverMode = false;
        stay = false;
        target = SelectPage;
        ErrorBox(UnexpectedError());
        // Before the path is set, the rollover has not touched the current file, so it is neither
        // restored nor loaded again.
        if (!aside.isEmpty()) {
            restoreOnce();
            Reload(current);
        }
    }
    DeleteWorkCopy();
    if (!aside.isEmpty())
        QFile::remove(aside);
    return stay ? 0 : target;
}

} // namespace Rollover
