// Page 3142: the IT4 table of target foreign income. Its first row carries the exempt
// foreign employment income of item 20, filled in here and changed only at that item.
#include "screens/deductions/IncomeTestScreens.h"

#include "QarnFramework/Common/RunTime.h"
#include "calc/CalcHelpers.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/MessageDlg.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace QnTargetForeignIncome_02Unit {

// Keeps a table of target foreign income whose first row mirrors field 191. Shown creates or
// refreshes that row, and a "Y" in the AutoFillCol column marks it for the other methods. The grid
// handlers stop the user editing a marked row, while canSetEditText is lowered during filling so
// that the program's own changes raise no message. On leaving, LeaveCheck asks at most once per
// showing whether an amount typed here repeats taxable foreign income entered elsewhere.
constexpr int ExemptForeignEmploymentField = 191;
constexpr int AutoFillCol = 2;
// Serves both as the text written to the row and as the key by which Shown recognises it. Changing
// the wording would make rows saved with the old text go unrecognised, and a second row would be
// inserted.
const QString AutoFillText = QStringLiteral("Exempt foreign employment income from item 20");
// The taxable foreign income of managed funds and items 19 and 20.
const int TaxableForeignIncomeFields[] = {180, 183, 2699, 2705, 189, 2608, 190, 2006};

// The base class gets this definition from the constructor. Prefill is off here: the marked row
// comes from another item of the return, not from a download.
const TIncomeTestTableDef Table{
    .item = &IncomeTestItems::TargetForeignIncome,
    .intro = "<bold>Enter each amount of target foreign income you received.</bold>",
    .descriptionHeader = "Description (not sent to KVO)",
    .amountHeader = "Target foreign income amount",
    .columnCount = 5,
    .prefill = false,
    .mustComplete = "This item must be completed before you lodge your tax return.\r\n\r\nQarn will write '0' on "
                    "your tax return at IT4 – Target foreign income. \r\n\r\nIf this is correct select 'OK'. "
                    "Select 'Cancel' to review this item or to enter a different amount.",
    .nextButtonOnly = false,
};

const char* const AutoFilledMessage = "To enter or change this amount you will need to visit the item shown on this "
                                      "row. \r\nUse the Navigator or Menu bar (where available) to access the item.";
const char* const ForeignIncomeQuestion =
    "Qarn has detected that you have a taxable foreign income amount at Managed Funds, item 19 – Foreign "
    "entities or item 20 – Foreign income.\r\n\r\nCheck that you have not included this amount again at this "
    "item.\r\n\r\nIf the total amount on this screen is correct select 'Yes' to continue or else select 'No' to "
    "make a correction.";

// True as soon as one listed field holds an amount. The comparison is strict, so a zero the user
// entered does not count as income.
bool HasTaxableForeignIncome()
{
    for (const int field : TaxableForeignIncomeFields) {
        if (GetFieldVal(field) > EnteredZero)
            return true;
    }
    return false;
}

} // namespace QnTargetForeignIncome_02Unit

class TQTargetForeignIncome_02 : public TIncomeTestTable {
public:
    explicit TQTargetForeignIncome_02(QWidget* owner) : TIncomeTestTable(owner, QnTargetForeignIncome_02Unit::Table)
    {
        // Blocks selection of a marked row and explains where to change it. The handler receives a
        // row counted from 0 while the grid's cells count rows from 1, so platform row 0 is tested
        // as row 1.
        fGrid->OnSelectCell = [this](QObject*, int, int platformRow, bool& canSelect) {
            // With vision-impaired mode on, the cell stays selectable so that it can be reached
            // and read; OnEnterCell then guards it by making it read-only.
            if (VisionImpairedActive || !canSetEditText || !IsAutoFilled(platformRow + 1))
                return;
            canSelect = false;
            qarnShowMessage(QString::fromUtf8(QnTargetForeignIncome_02Unit::AutoFilledMessage));
        };
        fGrid->OnEnterCell = [this](QObject*, int column, int row) {
            // Read-only is set on a column, not on a cell, so it has to be set again on each
            // entry: on for the marked row, off for a row the user may edit.
            if (VisionImpairedActive)
                fGrid->SetColReadOnly(column, IsAutoFilled(row), true);
        };
    }

    // Puts the user on the first row open to typing, since the marked row refuses selection. With
    // the marked row at 1, the description cell of row 2 is selected.
    void AfterFormShow(QObject*)
    {
        if (VisionImpairedActive || AutoFilledRow() == 0)
            return;
        // Makes sure there is a free row before the search, in case the marked row is the only
        // one.
        AppendRowAfterLastUsed();
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            if (!IsAutoFilled(row)) {
                fGrid->SelectCell(IncomeTestItems::DescriptionCol, row);
                break;
            }
        }
    }

    // The foreign income question was asked on this showing.
    bool ForeignIncomeMsgShown = false;

protected:
    // Tolerates any row number: one outside 1 to RowCount gives false without a cell being read.
    bool IsAutoFilled(int row) const
    {
        return row >= 1 && row <= fGrid->RowCount() && fGrid->GetCell(AutoFillColumn(), row) == QLatin1String("Y");
    }
    static int AutoFillColumn() { return QnTargetForeignIncome_02Unit::AutoFillCol; }
    // The first auto-filled row; 0 for none.
    int AutoFilledRow() const
    {
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            if (IsAutoFilled(row))
                return row;
        }
        return 0;
    }

    // Brings the marked row into line with field 191 on each showing. The row is inserted even
    // when the field is zero, and its amount is then left blank.
    void Shown() override
    {
        namespace U = QnTargetForeignIncome_02Unit;
        ForeignIncomeMsgShown = false;
        // Lowered while cells are written, so that OnSelectCell returns early instead of showing
        // its message; it must be raised again before the method ends.
        canSetEditText = false;
        bool hasAutoRow = false;
        for (int row = 1; row <= fGrid->RowCount(); ++row)
            hasAutoRow = hasAutoRow || (IsAutoFilled(row) && fGrid->GetCell(0, row) == U::AutoFillText);
        if (!hasAutoRow) {
            // Inserting at 0 makes the new row number 1, which is where the writes below expect
            // the marked row.
            fGrid->InsertRow(0);
            fGrid->SetCell(IncomeTestItems::DescriptionCol, 1, U::AutoFillText);
            fGrid->SetCell(U::AutoFillCol, 1, QStringLiteral("Y"));
        }
        const double exempt = GetFieldVal(U::ExemptForeignEmploymentField);
        if (exempt != 0) {
            // Both sides are brought to four decimals, so different spellings of one amount match:
            // 1234.5 in the field and "1234.50" in the cell both become 1234.5000, and the cell is
            // not rewritten.
            const QString amount = FormatFloat(QStringLiteral("0.0000"), exempt);
            bool held = false;
            for (int row = 1; row <= fGrid->RowCount(); ++row) {
                bool ok = false;
                const double cell = fGrid->GetCell(IncomeTestItems::AmountCol, row).toDouble(&ok);
                held = held || (IsAutoFilled(row) && ok && FormatFloat(QStringLiteral("0.0000"), cell) == amount);
            }
            if (!held)
                fGrid->SetCell(IncomeTestItems::AmountCol, 1, FloatToStr(exempt));
        } else {
            // Removes an amount left from an earlier showing after item 20 was emptied.
            fGrid->SetCell(IncomeTestItems::AmountCol, 1, QString());
        }
        canSetEditText = true;
    }

    // Stops at the first typed amount of 1 or more, and that row decides the result. With 0.50 in
    // row 2 and 250 in row 3, row 2 is passed over and the question is raised for row 3.
    bool LeaveCheck() override
    {
        namespace U = QnTargetForeignIncome_02Unit;
        if (ForeignIncomeMsgShown)
            return true;
        // The rows after the auto-filled first row, up to the grid's last.
        for (int row = 2; row < fGrid->RowCount(); ++row) {
            bool ok = false;
            const double amount = fGrid->GetCell(IncomeTestItems::AmountCol, row).trimmed().toDouble(&ok);
            // A blank or non-numeric cell leaves ok false and is skipped, as are amounts under 1.
            if (!ok || amount < 1)
                continue;
            // Without taxable foreign income there is nothing to have counted twice, so the
            // remaining rows need no look.
            if (!U::HasTaxableForeignIncome())
                return true;
            // Set before the answer is known, so after a No the user can correct the amount and
            // leave without being asked again on this showing.
            ForeignIncomeMsgShown = true;
            if (qarnMessageDlg(QString::fromUtf8(U::ForeignIncomeQuestion), mtConfirmation, mbYesNo, 0,
                               QStringLiteral("Qarn 2015")) == mrYes)
                return true;
            // Marks the screen invalid and returns the cursor to the amount that raised the
            // question.
            ScreenValid = false;
            fGrid->FocusCell(IncomeTestItems::AmountCol, row);
            return false;
        }
        return true;
    }
};

QARN_REGISTER_SCREEN(QnTargetForeignIncome_02, TQTargetForeignIncome_02,
                     QARN_SCREEN_HANDLER(TQTargetForeignIncome_02, FormShow),
                     QARN_SCREEN_HANDLER(TQTargetForeignIncome_02, AfterFormShow),
                     QARN_SCREEN_HANDLER(TQTargetForeignIncome_02, UserYesNo),
                     QARN_SCREEN_HANDLER(TQTargetForeignIncome_02, CheckValid),
                     QARN_SCREEN_HANDLER(TQTargetForeignIncome_02, StoreControls))
