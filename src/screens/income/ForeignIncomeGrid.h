// The base of the grid pages of items 19 and 20: the page built around its grid, the
// amounts that need a description, the guidance label that follows the focused column,
// the row rules refused in a box, and the save (the page's sums, the bound controls,
// the foreign income recomputed).
#pragma once

#include "core/FieldCatalogue.h"
#include "core/XMLInterfaceToGridConfig.h"
#include "screens/common/GridColumns.h"
#include "screens/common/PrefilledGridScreen.h"
#include "screens/income/ForeignIncome.h"

#include "shell/ScreenClasses.h"

#include <functional>
#include <initializer_list>
#include <span>

class QarnGrid;

// The columns the foreign income grids share: a totalled whole-dollar amount of at most
// 8 digits, and a totalled foreign tax in dollars and cents of at most 11 characters.
TGridColumnDef ForeignAmountColumn(const char* header, int width = 100);
TGridColumnDef ForeignTaxColumn(const char* header);
// The bookkeeping columns of a grid that may hold downloaded rows.
extern const TGridColumnDef DownloadedColumn;
extern const TGridColumnDef SourceColumn;
extern const TGridColumnDef DeleteCheckColumn;

class TForeignGridScreen : public TPrefilledGridScreen {
public:
    explicit TForeignGridScreen(QWidget* owner) : TPrefilledGridScreen(owner) {}

protected:
    // The intro rows, the grid bound to its list field, then the rows below; with
    // tableNote the keyboard note for vision-impaired users (shown only in that mode).
    QarnGrid* BuildGridPage(std::span<const TControlDef> intro, std::span<const TGridColumnDef> columns, int listField,
                            std::span<const TControlDef> below = {}, bool tableNote = false);
    // An edit of a column from `from` on, on a row where any of the `required` columns
    // is empty, empties the edited cell.
    void AmountsNeed(std::initializer_list<int> required, int from = 1);
    // The label shows section sectionOf(column) while that column is focused; 0 hides it.
    void FollowColumn(const char* labelName, std::function<int(int column)> sectionOf);
    // The row rules: at the first broken row its message in an information box, the grid
    // focused (on selectColumn of the row when given) and the page refused. True: all pass.
    bool RowsPass(const TForeignRowRules& rules, int selectColumn = -1);
    // The page's sums, then the bound controls into their fields, then (unless told
    // otherwise) the foreign income recomputed.
    static void Save(const std::function<void()>& sums, bool recompute = true);
    // The page's store step: its sums written and (unless told otherwise) the foreign
    // income recomputed, by every way off and every save.
    static void StoreSums(const std::function<void()>& sums, bool recompute = true);

    double Sum(int column) const;
    // The sum with an entered zero read as 0.
    double SumOrZero(int column) const;
    // The column's sum over the table as stored (a column of zeros totals the entered zero
    // unless zeroAsZero): what a page's store step works its totals out from.
    static double StoredSum(TGridId grid, int column, bool zeroAsZero = false);
};

// The two foreign pension grids (pages 2303 and 2305): description, annuity or pension,
// amount before tax, deductions, foreign tax withheld.
struct TForeignPensionPage {
    int gridField;
    // The box ticked once the grid was passed by Next, and the other grid's.
    int doneBox;
    int otherGridField;
    int otherDoneBox;
    const char* questionLabel;
    // The hidden undeducted purchase price column after the foreign tax.
    bool purchasePrice;
    // The keyboard note for vision-impaired users.
    bool tableNote;
    std::span<const TControlDef> intro;
    std::span<const TControlDef> guide;
};

class TForeignPensionScreen : public TForeignGridScreen {
public:
    TForeignPensionScreen(QWidget* owner, const TForeignPensionPage& page);

    void CheckValid(QObject*, TCloseAction&);
    void UserYesNo(QObject*);
    void PrevClicked(QObject*) { SaveData(); }
    void StoreControls(QObject*) { StoreSums([this] { WriteSums(); }); }

protected:
    // The page's sums into their fields.
    virtual void WriteSums() = 0;
    void SaveData();

private:
    TForeignPensionPage fPage;
};

// The two employment grids that may hold downloaded rows (pages 2310 and 2307): name,
// income, deductible expenses, foreign tax, then the downloaded flag, the source and
// the "Select to delete" box.
// Both grids keep these columns in the same places.
static_assert(int(ExemptForeignEmploymentGrid::Name) == ForeignEmploymentIncomeGrid::Name &&
              int(ExemptForeignEmploymentGrid::Income) == ForeignEmploymentIncomeGrid::Income &&
              int(ExemptForeignEmploymentGrid::Deductions) == ForeignEmploymentIncomeGrid::Deductions &&
              int(ExemptForeignEmploymentGrid::TaxWithheld) == ForeignEmploymentIncomeGrid::TaxPaid &&
              int(ExemptForeignEmploymentGrid::Downloaded) == ForeignEmploymentIncomeGrid::Downloaded &&
              int(ExemptForeignEmploymentGrid::Source) == ForeignEmploymentIncomeGrid::Source &&
              int(ExemptForeignEmploymentGrid::Delete) == ForeignEmploymentIncomeGrid::Delete);
class TForeignEmploymentScreen : public TForeignGridScreen {
public:
    static constexpr int ColName = ExemptForeignEmploymentGrid::Name;
    static constexpr int ColIncome = ExemptForeignEmploymentGrid::Income;
    static constexpr int ColExpenses = ExemptForeignEmploymentGrid::Deductions;
    static constexpr int ColTax = ExemptForeignEmploymentGrid::TaxWithheld;
    static constexpr int ColDownloaded = ExemptForeignEmploymentGrid::Downloaded;
    static constexpr int ColSource = ExemptForeignEmploymentGrid::Source;
    static constexpr int ColDelete = ExemptForeignEmploymentGrid::Delete;

    TForeignEmploymentScreen(QWidget* owner, std::span<const TControlDef> intro,
                             std::span<const TGridColumnDef> columns, int listField);

    void FormShow(QObject*);
    void DeleteGridRows(QObject*);

protected:
    void TypedRowDefaults(int row);
};
