// Trust distributions and managed funds: a row per trust or fund with the gains its
// statement reports by method, some rows downloaded. A read-only grid under it shows,
// row for row, the totals that came with the downloaded rows. The store step adds the
// columns up for the item and the CGT schedule; Next goes on to the next selected event
// kind.
#include "screens/common/BoundGrid.h"
#include "screens/common/QuestionScreen.h"

#include "Morvik/PrefilledGridRows.h"
#include "Morvik/XGrid.h"
#include "cgt/CGTFields.h"
#include "cgt/CGT_Common.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "core/ReviewLabels.h"
#include "core/WorksheetStore.h"
#include "shell/ScreenClasses.h"

#include <cmath>
#include <utility>
#include <vector>

namespace QnCGT02_04Unit {

namespace F = CGTFields;

// The numbers describe the order in which MainColumns adds its columns: name 0, gains 1 to 9, net
// gain 10, hidden 11 to 40, downloaded totals 41 to 43, holders 44, source 45, download mark 46
// and identifier 47. Inserting a column shifts every number after it, and also the literal 41, 42
// and 43 used further down.
constexpr int NameCol = 0;
constexpr int IndexedCol = 1;
constexpr int DiscountedCol = 2;
constexpr int OtherCol = 3;
constexpr int LastGainCol = 9;
constexpr int NetGainCol = 10;
constexpr int FirstHiddenCol = 11;
constexpr int TotalIndexedCol = 41;
constexpr int HoldersCol = 44;
constexpr int SourceCol = 45;
constexpr int DownloadCol = 46;
// ResetRowData looks at columns 0 to 37 to decide whether a row is empty. Marks and totals further
// right do not keep a row alive.
constexpr int LastRowDataCol = 37;

// The first four receive column sums and are compared again in StoreControls. The last one is a
// figure worked out from three of them in WriteTotals.
constexpr int TrustGainsTotal = 3029;
constexpr int IndexedTotal = 3034;
constexpr int DiscountedTotal = 3035;
constexpr int OtherTotal = 3036;
constexpr int ScheduleTrustGains = 717;

// The columns of the read-only grid, taken from these columns of the main grid.
const int EchoedCols[] = {NameCol, 41, 42, 43, HoldersCol, SourceCol};

const char* const GainHeaders[] = {
    "Indexed\ngain",
    "Discounted\ngain",
    "Other\ngain",
    "Collectable\nindexed gain",
    "Collectable\ndiscounted gain",
    "Collectable\nother gain",
    "Active asset\nindexed gain",
    "Active asset\ndiscounted gain",
    "Active asset\nother gain",
};

const char* const HiddenHeaders[] = {"Total Indexed Gain", "Total discount gain", "Total other gain",
                                     "No. of account holders"};

// Must stay in the order of EchoedCols, because UpdateDataGrid fills these columns by counting up
// from 0 while it walks that list.
const TGridColumnDef DataOnlyColumns[] = {
    {.header = "Name of trust or fund", .width = 200, .readOnly = true},
    {.header = "Total indexed\ngain", .width = 100, .readOnly = true},
    {.header = "Total discounted\ngain", .width = 110, .readOnly = true},
    {.header = "Total other\ngain", .width = 100, .readOnly = true},
    {.header = "No. of account\nholders", .width = 100, .readOnly = true},
    {.kind = TCol::Source, .header = "Source", .width = 110, .readOnly = true},
};

const QString NoNameMessage = QStringLiteral("Each row of data must have an asset description present.");

// UserYesNo removes the review label of every screen listed. UpdateDataGrid uses the same list but
// leaves out TQCGT_01.
const char* const ReviewedOnNext[] = {"TQCGT02_04",         "TQCGT_83",          "TQnCGTMFDownloaded",
                                      "TQnCGTNonResident", "TQCGTEventSelection", "TQCGT_01"};

const TControlDef Above[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "<bold>Trust distributions or managed funds</bold>\n"
             "Enter a row for each trust or managed fund that distributed a capital gain to you, with the gains "
             "as its statement shows them by method."},
};
const TControlDef Below[] = {
    {.kind = TCtl::Text,
     .name = "lblDataOnly",
     .text = "Totals that came with your downloaded rows (read only):"},
};

// Built in code because of the long runs of like columns. The sequence of the pushes is what gives
// the column constants their meaning.
std::vector<TGridColumnDef> MainColumns()
{
    std::vector<TGridColumnDef> columns;
    columns.push_back({.header = "Name of trust or fund", .width = 200, .maxLength = 50, .sortable = true});
    // Digits alone can be typed, so a gain is entered in whole dollars and without a sign.
    for (const char* header : GainHeaders)
        columns.push_back({.header = header,
                           .width = 95,
                           .type = ctNumeric,
                           .maxLength = 8,
                           .validChars = "0..9",
                           .totalled = true});
    // Text, so that a named row without gains shows "0.00".
    columns.push_back(
        {.header = "Net capital gain\nfrom the trust", .width = 110, .totalled = true, .readOnly = true});
    // Thirty columns without a heading, 11 to 40. They hold places so that the downloaded totals
    // begin at 41.
    for (int col = FirstHiddenCol; col < TotalIndexedCol; ++col)
        columns.push_back({.hidden = true});
    for (const char* header : HiddenHeaders)
        columns.push_back({.header = header, .hidden = true});
    columns.push_back({.kind = TCol::Source, .header = "Source", .width = 110, .readOnly = true});
    columns.push_back({.hidden = true}); // download mark
    columns.push_back({.hidden = true}); // unique identifier
    return columns;
}

// Blank or unreadable text counts as 0, so that a sum over a row never fails. "1,200" is read as
// 1200.
double CellNumber(const QarnGrid& grid, int col, int row)
{
    bool ok = false;
    const double value = grid.GetCell(col, row).trimmed().remove(QLatin1Char(',')).toDouble(&ok);
    return ok ? value : 0;
}

} // namespace QnCGT02_04Unit

class TQCGT02_04 : public TQuestionScreen {
public:
    explicit TQCGT02_04(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace QnCGT02_04Unit;
        BuildForm(Above);
        const std::vector<TGridColumnDef> columns = MainColumns();
        fGrid = NewBoundGrid(this, "XGrid1", columns, F::TrustDistributionTable, 220);
        AddFullWidthRow(fGrid);
        BuildForm(Below);
        // Created with field 0 in place of a list field: its content comes from UpdateDataGrid,
        // which copies it from the main grid.
        fData = NewBoundGrid(this, "DataOnlyGrid", DataOnlyColumns, 0, 140);
        FixGridRows(fData);
        AddFullWidthRow(fData);

        fGrid->OnEnterCell = [this](QObject*, int col, int row) { XGrid1EnterCell(col, row); };
        fGrid->OnSetEditText = [this](QObject*, int col, int row, const QString& text) {
            XGrid1SetEditText(col, row, text);
        };
        // The helper is given InsertNewRowDefaults as a callback for a newly typed row. The net
        // gain is worked out after it, on the row being left.
        fGrid->OnExitCell = [this](QObject*, int, int row) {
            // A row typed is completed when a cell of it is left, whichever way follows.
            GridEnterCellNoReadOnlyCols(*fGrid, QnCGT02_04Unit::DownloadCol,
                                        [this](int newRow) { InsertNewRowDefaults(newRow); });
            XGrid1ExitCell(row);
        };
        // Deleting, inserting and sorting all change which row has which number. The lower grid is
        // refilled after each, or its rows would stand beside the wrong trusts.
        fGrid->OnRowDeleted = [this] { UpdateDataGrid(); };
        fGrid->OnRowInserted = [this] { UpdateDataGrid(); };
        fGrid->OnSorted = [this](QObject*) { UpdateDataGrid(); };
        // The selection event counts rows from 0; the row alias from 1.
        fGrid->OnSelectCell = [this](QObject*, int, int platformRow, bool&) { Echo(fData, platformRow + 1); };
        fData->OnSelectCell = [this](QObject*, int, int platformRow, bool&) { Echo(fGrid, platformRow + 1); };
    }

    void FormShow(QObject*)
    {
        using namespace QnCGT02_04Unit;
        fEchoing = false;
        AddToCGTEventNavigated(CGTEventValueName(ceTrustDistOrManagedFundss));
        fGrid->SetDataSourceCol(SourceCol);
        // Filled once from the stored rows and again after the prefill step, so that the lower
        // grid and the net gains match the rows as that step leaves them.
        UpdateDataGrid();
        ProcessPreFillGridOnScreenEntry(*fGrid, NameCol, SourceCol);
        UpdateDataGrid();
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace QnCGT02_04Unit;
        // Back is checked too: a row of gains without its trust is never stored.
        ScreenValid = true;
        // A row without a name is refused if any other cell holds text, hidden cells included.
        // This is why ResetRowData must also blank the marks and "N/A" texts of an emptied row:
        // left in place, they would count as data here.
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            if (!fGrid->GetCell(NameCol, row).trimmed().isEmpty())
                continue;
            bool other = false;
            for (int col = 1; col < fGrid->GetColCount() && !other; ++col)
                other = !fGrid->GetCell(col, row).trimmed().isEmpty();
            if (other) {
                // Stops at the first such row and puts the cursor where the name is missing.
                RefuseLeave(NoNameMessage);
                fGrid->FocusCell(NameCol, row);
                break;
            }
        }
        SetYesNoHandler(&TQCGT02_04::UserYesNo);
    }

    void UserYesNo(QObject*)
    {
        using namespace QnCGT02_04Unit;
        // Goes first because it recalculates the net gain of each row, and WriteTotals adds up
        // that column.
        UpdateDataGrid();
        WriteTotals();
        SetFieldUnchecked(F::ManagedFundsNotPreviewed);
        ClearField(F::ReviewAfterFundDeleted);
        for (const char* screen : ReviewedOnNext)
            RemoveReviewLabelVisible(QLatin1String(screen));
        GotoNextScreenAfterCurrentEvent(ceTrustDistOrManagedFundss);
    }

    // The store step, by every way off and every save: the column totals, when they
    // differ from those stored.
    void StoreControls(QObject*)
    {
        using namespace QnCGT02_04Unit;
        // Each stored field is paired with the column it is the sum of. Both sides are compared as
        // money amounts, not as raw doubles, so a tiny floating-point difference does not cause a
        // write.
        const std::pair<int, int> totals[] = {
            {TrustGainsTotal, NetGainCol}, {IndexedTotal, IndexedCol}, {DiscountedTotal, DiscountedCol}, {OtherTotal, OtherCol}};
        for (const auto& [field, col] : totals)
            if (MoneyMath::FromDollars(GetFieldVal(field, true)) != MoneyMath::FromDollars(fGrid->GetColumnSum(col))) {
                // WriteTotals rewrites the whole set, so the first difference found is enough and
                // the loop can end.
                WriteTotals();
                return;
            }
    }

private:
    // The item's totals and the trusts' part of the CGT schedule, from the columns.
    void WriteTotals()
    {
        using namespace QnCGT02_04Unit;
        // The sum is taken from the net gain cells, so those must be up to date before this method
        // is called.
        SetFieldVal(TrustGainsTotal, fGrid->GetColumnSum(NetGainCol));
        CreateWorksheet(F::ScheduleKind, 1);
        SetFieldVal(IndexedTotal, fGrid->GetColumnSum(IndexedCol));
        SetFieldVal(DiscountedTotal, fGrid->GetColumnSum(DiscountedCol));
        SetFieldVal(OtherTotal, fGrid->GetColumnSum(OtherCol));
        // The discounted gains grossed up to the gains before the discount.
        const double gross =
            GetFieldVal(IndexedTotal, true) + 2 * GetFieldVal(DiscountedTotal, true) + GetFieldVal(OtherTotal, true);
        // Doubling undoes a discount of one half. Indexed 100, discounted 250 and other 50 give
        // 100 + 500 + 50 = 650. The fields are read back, so the three sums above must be stored
        // first.
        SetFieldVal(ScheduleTrustGains, double(MoneyMath::Trunc(gross)));
        // Closes what CreateWorksheet opened, with the same kind and number. An early return added
        // between the two would skip it.
        FreeWorksheet(F::ScheduleKind, 1);
    }

    // XGrid1EnterCell
    void XGrid1EnterCell(int col, int row)
    {
        GridEnterCellNoReadOnlyCols(*fGrid, QnCGT02_04Unit::DownloadCol,
                                    [this](int newRow) { InsertNewRowDefaults(newRow); });
        bool changed = false;
        // Takes the cell's value on entry into fOldValue, which XGrid1SetEditText later hands on
        // with the new text. The changed flag is required by the call but not read here.
        GetCurrentCellValue(*fGrid, col, row, changed, fOldValue);
    }

    void XGrid1SetEditText(int col, int row, const QString& text)
    {
        using namespace QnCGT02_04Unit;
        // The prefill helper runs before the recalculation, so the net gains and the lower grid
        // are worked out from the row as the helper leaves it.
        GridSetEditPrefillText(*fGrid, DownloadCol, NameCol, SourceCol, col, row, fOldValue, text);
        XGrid1SetValue();
    }

    void XGrid1SetValue()
    {
        // The net gains first: a row emptied of its data by one change (a cut, a deletion)
        // holds no net gain either, and is then no longer typed.
        for (int row = 1; row <= fGrid->RowCount(); ++row)
            XGrid1ExitCell(row);
        ResetRowData();
        UpdateDataGrid();
    }

    // Marks a row as typed by hand. It has no downloaded totals, so the four columns 41 to 44 read
    // "N/A", and the refresh at the end carries that to the lower grid.
    void InsertNewRowDefaults(int row)
    {
        using namespace QnCGT02_04Unit;
        fGrid->SetCell(DownloadCol, row, QStringLiteral("N"));
        fGrid->SetCell(SourceCol, row, QStringLiteral("MANUAL"));
        for (int col = TotalIndexedCol; col <= HoldersCol; ++col)
            fGrid->SetCell(col, row, QStringLiteral("N/A"));
        UpdateDataGrid();
    }

    // A row emptied of its data is no longer downloaded or typed.
    void ResetRowData()
    {
        using namespace QnCGT02_04Unit;
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            bool empty = true;
            // The net gain column lies inside this range, so a leftover "0.00" would make the row
            // look filled. Cells are tested untrimmed: a single space counts as content.
            for (int col = 0; col <= LastRowDataCol && empty; ++col)
                empty = fGrid->GetCell(col, row).isEmpty();
            if (!empty)
                continue;
            // Writes only to cells that hold something, which spares needless cell changes on rows
            // that are already blank.
            for (int col : {DownloadCol, SourceCol, 41, 42, 43, HoldersCol})
                if (!fGrid->GetCell(col, row).isEmpty())
                    fGrid->SetCell(col, row, QString());
        }
    }

    void UpdateDataGrid()
    {
        using namespace QnCGT02_04Unit;
        // A call made while another is still running returns at once. The cell writes below can
        // set off grid events that lead back here.
        if (fUpdating)
            return;
        fUpdating = true;
        const int rows = fGrid->RowCount();
        // Set before the copying, so that each row written exists and both grids have equal row
        // counts, as Echo expects.
        fData->SetRowCount(rows);
        bool anyDownloaded = false;
        for (int row = 1; row <= rows; ++row) {
            int dataCol = 0;
            for (int col : EchoedCols)
                fData->SetCell(dataCol++, row, fGrid->GetCell(col, row));
            anyDownloaded = anyDownloaded || fGrid->GetCell(DownloadCol, row) == QLatin1String("Y");
            // Called after the row is copied, which does no harm because the net gain is not among
            // the echoed columns.
            XGrid1ExitCell(row);
        }
        // Once no row carries "Y", for example after the last downloaded row is deleted, there is
        // nothing left to look over. The flag and its labels are then cleared, and with the flag
        // unchecked later calls skip this block.
        if (!anyDownloaded && FieldChecked(F::ManagedFundsNotPreviewed)) {
            SetFieldUnchecked(F::ManagedFundsNotPreviewed);
            for (const char* screen : ReviewedOnNext)
                if (QLatin1String(screen) != QLatin1String("TQCGT_01"))
                    RemoveReviewLabelVisible(QLatin1String(screen));
        }
        fData->viewport()->update();
        fUpdating = false;
    }

    // XGrid1ExitCell for one row: the net gain of a named or non-empty row.
    void XGrid1ExitCell(int row)
    {
        using namespace QnCGT02_04Unit;
        // Added up as money amounts rather than doubles, then turned back into dollars for
        // display.
        MoneyMath::TAmount amount;
        for (int col = IndexedCol; col <= LastGainCol; ++col)
            amount += MoneyMath::FromDollars(CellNumber(*fGrid, col, row));
        const double sum = MoneyMath::ToDollars(amount);
        // Gains of 1200 and 300 show "1500.00". A named row without gains shows "0.00", and a row
        // with neither name nor gains is left blank so that it still counts as empty.
        const QString text = (!fGrid->GetCell(NameCol, row).isEmpty() || amount > 0)
                                 ? QString::number(sum, 'f', 2)
                                 : QString();
        // An unchanged value is not written again. This method runs for all rows on every edit, so
        // otherwise each edit would touch each row.
        if (fGrid->GetCell(NetGainCol, row) != text)
            fGrid->SetCell(NetGainCol, row, text);
    }

    void Echo(QarnGrid* other, int row)
    {
        // Selecting a row in the other grid raises that grid's own selection event, which calls
        // Echo back. The flag ends the exchange after one step, and the range test drops rows the
        // other grid does not have.
        if (fEchoing || row < 1 || row > other->RowCount())
            return;
        fEchoing = true;
        other->SetSelectedAlias(row);
        fEchoing = false;
    }

    QarnGrid* fGrid = nullptr;
    QarnGrid* fData = nullptr;
    // The value of the current cell when it was entered. It is replaced at each entry, so it is
    // valid for that one cell only.
    QString fOldValue;
    bool fEchoing = false;
    bool fUpdating = false;
};

QARN_REGISTER_SCREEN(QnCGT02_04, TQCGT02_04, QARN_SCREEN_HANDLER(TQCGT02_04, FormShow),
                     QARN_SCREEN_HANDLER(TQCGT02_04, UserYesNo), QARN_SCREEN_HANDLER(TQCGT02_04, CheckValid),
                     QARN_SCREEN_HANDLER(TQCGT02_04, StoreControls))
