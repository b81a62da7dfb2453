#include "core/CGTManagedFundRows.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/CGTHooks.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"

#include <QtCore/QStringList>

#include <functional>
#include <memory>

namespace CGTManagedFundRowsUnit {

constexpr int GridField = 1215;
constexpr int GridCells = 48;
constexpr int DownloadField = 3031;
constexpr int DownloadCells = 13;
constexpr int EventSelectionField = 2611;
constexpr int RaiseLabelsBox = 3030;
constexpr int RowsPlacedBox = 3032;
constexpr int SourceCell = 45;
constexpr int PrefillMarkCell = 46;
constexpr int WorksheetCell = 47;

const char* const ItemLabels[] = {"TQCGT_01",           "TQCGT02_04",         "TQCGT_83",
                                  "TQnCGTMFDownloaded", "TQnCGTNonResident", "TQCGTEventSelection"};

// The downloaded amount cells that decide whether a row carries anything.
const int AmountCells[] = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11};
// (download cell, grid cell) pairs copied.
const std::pair<int, int> CopiedCells[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 41}, {5, 42}, {6, 43}, {7, 44}, {12, 47}};

// The field's list; a new one handed to the field when it has none. nullptr when the
// field takes no list.
QStringList* OwnList(int field)
{
    if (QStringList* list = GetFieldLst(field))
        return list;
    auto fresh = std::make_unique<QStringList>();
    if (!SetFieldLst(field, fresh.get()))
        return nullptr;
    return fresh.release();
}

// Deletes every whole row for which the test holds; the walk covers as many rows as the
// list had at the start.
void DeleteRows(QStringList& list, const std::function<bool(const QStringList&, qsizetype first)>& doomed)
{
    const qsizetype rows = list.size() / GridCells;
    int row = 0;
    for (qsizetype step = 0; step < rows; ++step) {
        const qsizetype first = qsizetype(row) * GridCells;
        if (first + GridCells > list.size())
            break;
        if (doomed(list, first))
            DeleteRowFromStringList(&list, GridCells, row);
        else
            ++row;
    }
}

} // namespace CGTManagedFundRowsUnit

void PrefillCGTDataInCGTItem()
{
    namespace U = CGTManagedFundRowsUnit;
    const QStringList* download = GetFieldLst(U::DownloadField);
    if (!download || download->isEmpty())
        return;
    QStringList* grid = U::OwnList(U::GridField);
    if (!grid)
        return;
    const qsizetype n = download->size() / U::DownloadCells;
    const qsizetype m = grid->size() / U::GridCells;
    for (qsizetype i = 0; i < n * U::GridCells; ++i)
        grid->append(QString());
    for (qsizetype r = 0; r < n; ++r) {
        const qsizetype from = r * U::DownloadCells;
        bool carriesAmount = false;
        for (int cell : U::AmountCells)
            if (StrToFloatDef(download->at(from + cell), 0) >= EnteredZero)
                carriesAmount = true;
        if (!carriesAmount)
            continue;
        const qsizetype to = (m + r) * U::GridCells;
        for (const auto& [source, target] : U::CopiedCells)
            (*grid)[to + target] = download->at(from + source);
        (*grid)[to + U::PrefillMarkCell] = QStringLiteral("Y");
        (*grid)[to + U::SourceCell] = QStringLiteral("0");
    }
    if (FieldChecked(U::RaiseLabelsBox)) {
        for (const char* label : U::ItemLabels)
            MakeReviewLabelVisible(QString::fromLatin1(label));
        SetFieldChecked(U::RowsPlacedBox);
        AddCGTEventSelectionForManagedFunds();
    }
}

void SetCGTEventSelectionForManagedFunds(bool add)
{
    namespace U = CGTManagedFundRowsUnit;
    QStringList* events = U::OwnList(U::EventSelectionField);
    if (!events)
        return;
    const qsizetype at = events->indexOf(ManagedFundsEventName);
    if (add && at < 0) {
        events->append(ManagedFundsEventName);
    } else if (!add && at >= 0) {
        events->removeAt(at);
        CGTHooks().DeleteFromCGTEventNavigated(ManagedFundsEventName);
    }
}

void AddCGTEventSelectionForManagedFunds() { SetCGTEventSelectionForManagedFunds(true); }

void RemoveCGTEventSelectionForManagedFunds() { SetCGTEventSelectionForManagedFunds(false); }

void DeleteCGTMFRecCorrespondingToWorksheet(int worksheetNo)
{
    namespace U = CGTManagedFundRowsUnit;
    QStringList* grid = GetFieldLst(U::GridField);
    if (!grid)
        return;
    U::DeleteRows(*grid, [worksheetNo](const QStringList& list, qsizetype first) {
        return StrToIntDef(list.at(first + U::WorksheetCell), -1) == worksheetNo;
    });
    if (!grid->isEmpty())
        return;
    SetFieldUnchecked(U::RowsPlacedBox);
    SetFieldUnchecked(U::RaiseLabelsBox);
    for (const char* label : U::ItemLabels)
        RemoveReviewLabelVisible(QString::fromLatin1(label));
}

void DeletePrefilledCGTMFRecs()
{
    namespace U = CGTManagedFundRowsUnit;
    QStringList* grid = GetFieldLst(U::GridField);
    if (!grid)
        return;
    RemoveReviewLabelVisible(QStringLiteral("TQCGT_01"));
    U::DeleteRows(*grid, [](const QStringList& list, qsizetype first) {
        return list.at(first + U::PrefillMarkCell) == QLatin1String("Y");
    });
}
