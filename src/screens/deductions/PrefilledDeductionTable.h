// The deduction tables that may hold downloaded rows (D5 other work-related expenses,
// D9 gifts): description, amount, the hidden downloaded marker, the source, the
// "Select to delete" box and the hidden ID, wired as every pre-filled grid.
#pragma once

#include "core/FieldCatalogue.h"
#include "screens/common/PrefillGrid.h"
#include "screens/deductions/WorkExpenseTable.h"
#include "shell/ScreenClasses.h"

#include <array>

class TPrefilledDeductionTable : public TWorkExpenseTable {
public:
    // appendAfterRowBeforeLast: the empty row is added when the row before the last
    // holds data (the gifts table), else when the last row does.
    TPrefilledDeductionTable(QWidget* owner, std::span<const TControlDef> above, std::span<const TGridColumnDef> columns,
                             int listField, std::span<const TControlDef> below, bool appendAfterRowBeforeLast);

    void CheckValid(QObject*, TCloseAction&);
    void DeleteGridRows(QObject*);
    void RefreshChildForm() override;

protected:
    // The show handler's part: ticks cleared, rows sorted, the pre-fill note.
    void ShowRows();
    // The amount column's total, cents included.
    double TableTotal() const;
    // Redraws what depends on the rows; after edits and deletions.
    virtual void RowsChanged() {}

    TPrefillGrid fWiring;

private:
    void ShowDownloadedNote();
    // The current cell is the description or amount of a downloaded row.
    bool DownloadedDataCell() const;
    bool fAppendAfterRowBeforeLast;
};

// The columns of such a table; the amount column takes these characters and decimals.
std::array<TGridColumnDef, 6> PrefilledDeductionColumns(const char* amountChars, int decimals = 0);
// The D5 and D9 grids share one layout.
static_assert(int(OtherWorkExpensesGrid::Downloaded) == GiftsGrid::Downloaded &&
              int(OtherWorkExpensesGrid::Source) == GiftsGrid::Source && int(OtherWorkExpensesGrid::Delete) == GiftsGrid::Delete);
constexpr int PrefilledFlagColumn = OtherWorkExpensesGrid::Downloaded;
constexpr int PrefilledSourceColumn = OtherWorkExpensesGrid::Source;
constexpr int PrefilledDeleteColumn = OtherWorkExpensesGrid::Delete;
extern const TControlDef DownloadedRowsNote;
