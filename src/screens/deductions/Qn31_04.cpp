// Page 4702: the undeducted purchase price column of item 20's foreign pension table;
// the other columns are shown read-only or hidden, and no rows are added or deleted.
#include "core/FieldCatalogue.h"
#include "screens/common/BoundGrid.h"
#include "screens/deductions/WorkExpenseTable.h"

#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

#include <algorithm>

namespace Qn31_04Unit {

// Lets the user fill in one column of a table that belongs to another item and stores that
// column's sum as this item's amount. FormCreate sizes the grid to the stored rows, CheckRow tests
// an entry as it is edited, and StoreControls adds up the column. The question on page 4701 clears
// the same column of field 442 on a No, so the column numbers in both have to agree.
constexpr int TableField = 442;
// The stored list is flat, six cells to a row, so the UPP cells are at 5, 11, 17 and 23.
constexpr int PensionColumns = 6;
constexpr int MaxRows = 4;
constexpr int ReceivedColumn = 2;
constexpr int DeductionsColumn = 3;
constexpr int UppColumn = 5;

const TGridColumnDef Columns[] = {
    {.header = "Description", .width = 200},
    {.header = "Annuity or\npension", .hidden = true},
    {.header = "Amount received\nbefore tax", .width = 120, .type = ctNumeric},
    {.header = "Deductions\nclaimed", .width = 100, .type = ctNumeric},
    {.header = "Foreign tax\nwithheld", .type = ctNumeric, .hidden = true},
    {.header = "Deductible\namount of UPP", .width = 110, .type = ctNumeric, .maxLength = 8, .validChars = "0..9",
     .totalled = true},
};

const TControlDef Above[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Enter the deductible amount of the undeducted purchase price of each foreign pension or annuity. It "
             "cannot be more than the amount received less the deductions claimed."},
};

double Number(const QString& text)
{
    return text.trimmed().remove(QLatin1Char(',')).toDouble();
}

} // namespace Qn31_04Unit

class TQ31_04 : public TWorkExpenseTable {
public:
    explicit TQ31_04(QWidget* owner)
        : TWorkExpenseTable(owner, Qn31_04Unit::Above, Qn31_04Unit::Columns, Qn31_04Unit::TableField, {})
    {
        using namespace Qn31_04Unit;
        // The description is read-only here, so a user could not supply a missing one.
        fGrid->SetMustSupplyCol1(false);
        FixGridRows(fGrid);
        for (int column : {0, ReceivedColumn, DeductionsColumn})
            fGrid->SetColReadOnly(column, true, false);
        fGrid->OnSetEditText = [this](QObject*, int column, int row, const QString&) {
            if (column == Qn31_04Unit::UppColumn)
                CheckRow(row);
        };
    }

    void FormCreate(QObject*)
    {
        using namespace Qn31_04Unit;
        const QStringList* cells = GetFieldLst(TableField);
        // Integer division leaves out an incomplete last row: 14 cells make 2 rows. No list or an
        // empty one still shows one row, and 30 cells, or 5 rows, are held to 4.
        const int rows = cells ? int(cells->size() / PensionColumns) : 1;
        fGrid->SetRowCount(std::clamp(rows, 1, MaxRows));
    }

    void UserYesNo(QObject*) { SetTarget(NextQuestion); }

    // The item's deductible amount from the column as left, by every way off.
    void StoreControls(QObject*)
    {
        using namespace Qn31_04Unit;
        double total = 0;
        for (int row = 1; row <= fGrid->RowCount(); ++row)
            total += Number(fGrid->GetCell(UppColumn, row));
        SetFieldVal(ForeignPensionDeductibleUppField, total);
    }

private:
    void CheckRow(int row)
    {
        using namespace Qn31_04Unit;
        const double upp = Number(fGrid->GetCell(UppColumn, row));
        // The limit itself is allowed: with 5,000 received and 1,200 deducted, 3,800 stays and
        // 3,801 is refused. A refused entry is emptied and not cut down to the limit.
        if (Number(fGrid->GetCell(ReceivedColumn, row)) - Number(fGrid->GetCell(DeductionsColumn, row)) >= upp)
            return;
        ShowMessage(QStringLiteral("Deductible amount cannot be greater than the amount received less deductions."));
        fGrid->SetCell(UppColumn, row, QString());
    }
};

QARN_REGISTER_SCREEN(Qn31_04, TQ31_04, QARN_SCREEN_HANDLER(TQ31_04, FormCreate), QARN_SCREEN_HANDLER(TQ31_04, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ31_04, StoreControls))
