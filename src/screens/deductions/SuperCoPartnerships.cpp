/*
 * Keeps the stored partnership worksheets in step with the item 13 grid and works out a
 * partnership's loss. ReadItem13 turns the grid into plain rows, and Reconcile matches those rows
 * to the worksheets by folded name and occurrence, deleting first and then adding or updating.
 * Worksheet fields are reached by loading one worksheet at a time with CreateWorksheet and
 * releasing it with FreeWorksheet, so the two calls must stay paired.
 */
#include "screens/deductions/SuperCoPartnerships.h"

#include "QarnFramework/Common/RunTime.h"
#include "calc/CalcFieldQueries.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "core/WorksheetStore.h"
#include "core/XMLInterfaceToGridConfig.h"
#include "shell/NavNEWStyleWSForm.h"

#include <cmath>
#include <memory>

namespace SuperCoPartnershipsUnit {

// Both sides of a name comparison must go through this, so that " Smith" and "SMITH" count as the
// same partnership.
QString Key(const QString& name) { return name.trimmed().toCaseFolded(); }

double WholeDollars(double x) { return double(MoneyMath::Round(x)); }

// The occurrence of each stored worksheet's name among the worksheets before it, and
// its name and auto-fill mark: read once, with the scratch area left empty.
struct TStored {
    QString key;
    int occurrence = 0;
    bool autoFilled = false;
};

std::vector<TStored> ReadStored()
{
    using namespace SuperCoPartnerships;
    std::vector<TStored> stored;
    const int count = WorkSheetRecCount(Kind);
    for (int number = 1; number <= count; ++number) {
        CreateWorksheet(Kind, number);
        TStored item;
        item.key = Key(GetFieldStr(NameField));
        item.autoFilled = FieldChecked(AutoFilledField);
        // Occurrences count from 0: the second worksheet named Smith gets 1. RowOccurrences counts
        // the same way, which is what lets the two be compared.
        for (const TStored& earlier : stored)
            if (earlier.key == item.key)
                ++item.occurrence;
        stored.push_back(item);
        FreeWorksheet(Kind, number);
    }
    return stored;
}

// The rows' occurrence of their own name, in row order.
std::vector<int> RowOccurrences(const std::vector<SuperCoPartnerships::TItem13Row>& rows)
{
    std::vector<int> occurrence(rows.size(), 0);
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (Key(rows[j].name) == Key(rows[i].name))
                ++occurrence[i];
    return occurrence;
}

bool SameAmount(int field, double amount)
{
    // A null field never matches, not even an amount of 0, so Reconcile stores a value there.
    // Differences under half a cent count as equal.
    return !IsNULL(field) && std::fabs(GetFieldVal(field, true) - amount) < 0.005;
}

void StoreAmount(int field, double amount) { SetFieldVal(field, amount == 0 ? EnteredZero : amount); }

} // namespace SuperCoPartnershipsUnit

namespace SuperCoPartnerships {

std::vector<TItem13Row> ReadItem13()
{
    namespace U = SuperCoPartnershipsUnit;
    std::vector<TItem13Row> rows;
    TQarnGrid grid(TGridId::PartnershipsGrid);
    grid.LoadFromFieldsArray();
    const int nameColumn = TQarnGridColumnDef::GetColumnNum(QStringLiteral("Name"), TGridId::PartnershipsGrid);
    const int ppColumn = TQarnGridColumnDef::GetColumnNum(QStringLiteral("PPAmount"), TGridId::PartnershipsGrid);
    const int nppColumn = TQarnGridColumnDef::GetColumnNum(QStringLiteral("NPPAmount"), TGridId::PartnershipsGrid);
    // Without all three columns no row can be read, and the result is empty.
    if (nameColumn < 0 || ppColumn < 0 || nppColumn < 0)
        return rows;
    for (int r = 0; r < grid.Rows.Count(); ++r) {
        const TQarnGridCellCollection& cells = grid.Rows.GetItems(r)->Cells;
        if (cells.Count() <= std::max({nameColumn, ppColumn, nppColumn}))
            continue;
        const QString name = cells.GetItems(nameColumn)->AsString().trimmed();
        if (name.isEmpty())
            continue;
        // An amount that cannot be read as a number counts as 0, and the row is kept.
        rows.push_back({name, U::WholeDollars(StrToFloatDef(cells.GetItems(ppColumn)->AsString(), 0)),
                        U::WholeDollars(StrToFloatDef(cells.GetItems(nppColumn)->AsString(), 0))});
    }
    return rows;
}

// With no rows at all, every auto-filled worksheet is deleted and only the manual ones remain.
void Reconcile(const std::vector<TItem13Row>& rows)
{
    namespace U = SuperCoPartnershipsUnit;
    const std::vector<int> rowOccurrence = U::RowOccurrences(rows);
    auto rowOf = [&](const QString& key, int occurrence) -> int {
        for (size_t i = 0; i < rows.size(); ++i)
            if (U::Key(rows[i].name) == key && rowOccurrence[i] == occurrence)
                return int(i);
        return -1;
    };

    // Gone partnerships, last to first.
    std::vector<U::TStored> stored = U::ReadStored();
    // Counting down keeps the numbers still to be visited valid after a deletion. With one Smith
    // row and two auto-filled Smith worksheets, the second has occurrence 1, finds no row and
    // goes.
    for (int number = int(stored.size()); number >= 1; --number) {
        const U::TStored& item = stored[size_t(number - 1)];
        if (item.autoFilled && rowOf(item.key, item.occurrence) < 0)
            DeleteWorksheet(Kind, number);
    }

    // New and changed partnerships, against the names left.
    stored = U::ReadStored();
    auto worksheetOf = [&](const QString& key, int occurrence) -> int {
        for (size_t i = 0; i < stored.size(); ++i)
            if (stored[i].key == key && stored[i].occurrence == occurrence)
                return int(i) + 1;
        return 0;
    };
    // Tracks the highest number in use, because stored is not extended as worksheets are added. No
    // later row needs to find a new one, since each row's name and occurrence pair is unique.
    int count = int(stored.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const TItem13Row& row = rows[i];
        const int number = worksheetOf(U::Key(row.name), rowOccurrence[i]);
        if (number == 0) {
            ++count;
            CreateWorksheet(Kind, count);
            SetFieldStr(NameField, row.name);
            U::StoreAmount(PPField, row.pp);
            U::StoreAmount(NPPField, row.npp);
            SetFieldChecked(AutoFilledField);
            SetFieldUnchecked(ReviewedField);
            FreeWorksheet(Kind, count);
            continue;
        }
        CreateWorksheet(Kind, number);
        // The two amounts are compared separately, and a change in either takes away the reviewed
        // mark. If neither changed, the mark stays as it was.
        if (!U::SameAmount(PPField, row.pp)) {
            U::StoreAmount(PPField, row.pp);
            SetFieldUnchecked(ReviewedField);
        }
        if (!U::SameAmount(NPPField, row.npp)) {
            U::StoreAmount(NPPField, row.npp);
            SetFieldUnchecked(ReviewedField);
        }
        // A manual worksheet that matched a row becomes auto-filled here, so a later run deletes
        // it once its row has gone.
        SetFieldChecked(AutoFilledField);
        FreeWorksheet(Kind, number);
    }
}

void DisplayName(const QString& current, QString& title, int kind, int number)
{
    // The title is left untouched for the new entry and for a number outside the stored range.
    if (current == TNavNEWStyleWSForm::NewWorksheetText || number < 1 || number > WorkSheetRecCount(kind))
        return;
    const bool autoFilled =
        CalcFieldQueries::CellChecked(CalcFieldQueries::WorksheetCell(kind, number, AutoFilledField));
    title = current + (autoFilled ? QStringLiteral(" (AUTO-FILL)") : QStringLiteral(" (MANUAL)"));
}

double PartnershipLoss(TSource source, double total, double portion)
{
    // For a mixture, a total of -500 with a portion of 200 gives the entered zero, which differs
    // from the plain 0 returned when no case applies.
    if (source == TSource::Mixture && total < 0 && portion > 0)
        return EnteredZero;
    // A business source ignores the portion: a total of -500 gives a loss of 500.
    if (source == TSource::Business && total < 0)
        return std::fabs(total);
    // The loss cannot exceed the total: -500 with a portion of -300 gives 300, and with a portion
    // of -800 gives 500.
    if (total < 0 && portion < 0)
        return std::min(std::fabs(total), std::fabs(portion));
    return 0;
}

} // namespace SuperCoPartnerships
