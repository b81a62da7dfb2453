// The files of a rollover from last year's return: the candidate list (field 1400),
// the private work folder and the steps that touch the user's current return.
#pragma once

#include "core/FieldStore.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

namespace Rollover {

constexpr int CandidatesField = 1400;
constexpr int PostalAddressPage = 203;
constexpr int NotFoundPage = 12;
constexpr int SelectPage = 13;
constexpr int DonePage = 14;
constexpr int MismatchPage = 15;
constexpr int FailedPage = 16;
constexpr int ChangeTFNPage = 17;
constexpr int LastYear = 2014;

// The steps that read last year's return into the store and put this year's entries
// back on top; tests replace them.
struct TRolloverSteps {
    std::function<bool(const QString& copyPath, const QString& targetName)> Roll;
    std::function<bool(TDataArray& store)> Merge;
};
// The installed steps; assign TRolloverSteps() (or Reset) to put the real ones back.
TRolloverSteps& RolloverSteps();
void ResetRolloverSteps();

// "qarn2015Rollover" inside the run's private folder; empty when that cannot be made.
QString WorkFolder();
QString WorkCopy();
QString CopyFolder();

void LogInfo(const QString& text);
void LogError(const QString& text);

// The candidate list of field 1400, created empty when missing.
QStringList& Candidates();
// Empties the list and fills it with the "*.TAX" files of the Documents folder.
void ScanDocuments();
// A regular file (no link) that the scan would find or that lies in the copy folder;
// a path stored with a foreign return is refused.
bool AcceptedCandidate(const QString& path);
// Deletes the work copy and its ".BAK" copy when present.
void DeleteWorkCopy();
// Removes the work folder with what it holds; links are removed, never followed.
void RemoveWorkFolder();

// Page 13's Yes with a chosen file: the whole rollover. The page to show, or 0 to stay.
int RunRollover(const QString& selected);

} // namespace Rollover
