// Page 5002: the other deductions by expense type, and the election expenses. The
// totals split the amounts by type for the income tests.
#include "screens/deductions/WorkExpenseTable.h"

#include "Morvik/TaxPickListColumn.h"
#include "calc/CalcTotals.h"
#include "core/FieldCatalogue.h"
#include "core/ReviewLabels.h"
#include "core/VariableManager.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace Qn33_02Unit {

// Keeps a table of deductions in which a hidden column for each expense type repeats the row's
// amount, so that amounts can be summed by type. Rows are split as a cell is left and once more on
// Next, before the form is copied to the store and the totals are run. On the way forward
// CheckValid drops rows with nothing visible in them and refuses half-filled ones. StoreControls
// derives the item's total and its description from the same grid.
constexpr int TableField = OtherDeductionsGrid::Field;
constexpr int DescriptionField = 215;
constexpr int TableTotalField = 217;
constexpr int LossesPage = 5101;
constexpr int DescriptionCol = OtherDeductionsGrid::Description;
constexpr int TypeCol = OtherDeductionsGrid::ExpenseType;
constexpr int AmountCol = OtherDeductionsGrid::Amount;
// Amount is the last visible column, so cells from this index on are hidden. MissingCell needs one
// entry for each index below it.
constexpr int VisibleCols = AmountCol + 1;
// The hidden columns that hold each row's amount under its type.
constexpr int FirstSplitCol = OtherDeductionsGrid::FinancialInvestment;
// The order must match the hidden columns from FirstSplitCol on: the entry at index 1, IT6, owns
// the column FirstSplitCol + 1. The codes must also equal the pick list items, because SplitRow
// compares the cell's text with them.
const char* const Types[] = {"IT5", "IT6", "O"};

const TGridColumnDef Columns[] = {
    {.header = "Description of claim\n(sent to the KVO)", .width = 230, .maxLength = 36},
    {.kind = TCol::PickList, .header = "Expense type", .width = 280, .maxLength = 3, .items = "IT5,IT6,O"},
    {.header = "Amount", .width = 100, .type = ctNumeric, .maxLength = 8, .validChars = "0..9", .totalled = true},
    {.header = "Deductions relating to financial investments", .type = ctNumeric, .hidden = true},
    {.header = "Debt deductions incurred in deriving foreign rental income", .type = ctNumeric, .hidden = true},
    {.header = "Other deductions", .type = ctNumeric, .hidden = true},
};

const TControlDef Above[] = {
    KeyboardShortcutsNote,
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Enter each other deduction on a row of its own. Enter election expenses in the box below the table; a "
             "deduction for local government election expenses cannot be more than $1,000 for each election "
             "contested. Claim the expenses of a taxable scholarship here, described as 'Scholarship expenses', "
             "unless you were an employee of the scholarship provider: then claim them at D4."},
    {.kind = TCtl::Text,
     .name = "lblAttention",
     .text = "<s1>Enter the description, type and amount of each other deduction.\n"
             "<s2>Enter a description for the expense.\n"
             "<s3>IT5: deductions relating to financial investments; IT6: debt deductions incurred in deriving "
             "foreign rental income; O: other deductions. IT5 amounts are used for item IT5 and IT6 amounts for item "
             "IT6.\n"
             "<s4>Enter the amount of the expense.",
     .box = tlkAttention},
};

const TControlDef Below[] = {
    {.kind = TCtl::Edit,
     .name = "txdtElection",
     .tag = ElectionExpensesField,
     .field = dtCurrency,
     .text = "Election expenses",
     .validChars = "0..9",
     .numeric = ntCurrency},
};

const char* const ElectionHint =
    "Enter the total of your allowable election expenses. Any reimbursement or refund in <@IncomeYear> of any "
    "election expenses must be shown at item 24 – Other income.";
// Indexed by visible column, in table order; CheckValid puts the entry in front of the rest of its
// message.
const char* const MissingCell[] = {"Description of claim for", "Expense type for", "Amount of"};

} // namespace Qn33_02Unit

class TQ33_02 : public TWorkExpenseTable {
public:
    explicit TQ33_02(QWidget* owner)
        : TWorkExpenseTable(owner, Qn33_02Unit::Above, Qn33_02Unit::Columns, Qn33_02Unit::TableField,
                            Qn33_02Unit::Below)
    {
        // The cast gives null if the column is of another class, and the long descriptions are
        // then left out. They follow the order of the pick list items IT5, IT6, O.
        if (auto* types = dynamic_cast<TTaxPickListColumn*>(fGrid->Columns(Qn33_02Unit::TypeCol)))
            types->SetListDisplayValues({QStringLiteral("IT5 - deductions relating to financial investments"),
                                         QStringLiteral("IT6 - debt deductions incurred in deriving foreign rental income"),
                                         QStringLiteral("O  - other deductions")});
        // Section 1 is the general instruction and columns count from 0, hence the 2: the
        // description, column 0, shows section 2 and the amount, column 2, shows section 4.
        fGrid->OnEnterCell = [this](QObject*, int column, int) { ShowAttentionSection(column + 2); };
        // A row's amount goes to its type's column as the row is left, by every way.
        fGrid->OnExitCell = [this](QObject*, int, int row) { SplitRow(row); };
    }

    void FormCreate(QObject*) { ShowF9NoteWhenVisionImpaired(); }

    void FormShow(QObject*)
    {
        // The hint contains a dash outside ASCII, so it is read as UTF-8 before its income year
        // placeholder is replaced.
        Control<TTaxEdit>("txdtElection")->SetHint(TVariableManager::ReplaceVariables(QString::fromUtf8(Qn33_02Unit::ElectionHint)));
        ShowAttentionSection(1);
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace Qn33_02Unit;
        // Going back is not held up by an incomplete row; the clean-up and the checks below are
        // for leaving forward.
        if (!LeavingForward())
            return;
        // A row can look blank and still hold something in a hidden column; such rows are deleted.
        // The loop runs from the bottom because a deletion moves the later rows up: with row 3 of
        // 4 gone, the old row 4 becomes row 3, which has already been checked.
        for (int row = fGrid->RowCount(); row >= 1; --row)
            if (VisibleFilled(row) == 0 && !RowEmpty(row))
                fGrid->DeleteRow(row);
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            const int filled = VisibleFilled(row);
            // Wholly blank rows are allowed and complete ones pass; anything between is refused.
            if (filled == 0 || filled == VisibleCols)
                continue;
            // Stops at the first gap. A row with a description and an amount but no type has 2
            // cells filled, and column 1 gives "Expense type for other deductions required."
            for (int column = 0; column < VisibleCols; ++column) {
                if (fGrid->GetCell(column, row).trimmed().isEmpty()) {
                    RefuseLeave(QLatin1String(MissingCell[column]) + QStringLiteral(" other deductions required."), fGrid);
                    fGrid->FocusCell(column, row);
                    return;
                }
            }
        }
    }

    void UserYesNo(QObject*)
    {
        using namespace Qn33_02Unit;
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        // Splits all rows again so that the hidden columns agree with the visible ones before they
        // are copied to the store.
        SplitByType();
        // The totals read the table and the election expenses from the store.
        if (Host())
            Host()->UpdateTaxFieldsFromForm();
        // Must follow the copy to the store. Without a host the copy is skipped, but the totals
        // still run.
        CalcTotals();
        SetTarget(LossesPage);
    }

    // The item's total and description from the table as left, by every way off.
    void StoreControls(QObject*)
    {
        using namespace Qn33_02Unit;
        SetFieldVal(TableTotalField, fGrid->ColSum(AmountCol));
        // The second row decides the description: if it has one, the item says "See Attachments",
        // otherwise it takes the first row's own text. The row count is tested first so that row 2
        // is not read from a shorter table.
        const QString second = fGrid->RowCount() >= 2 ? fGrid->GetCell(DescriptionCol, 2).trimmed() : QString();
        if (!second.isEmpty())
            SetFieldStr(DescriptionField, QStringLiteral("See Attachments"));
        else
            SetFieldStr(DescriptionField, fGrid->GetCell(DescriptionCol, 1).trimmed());
    }

private:
    // Counts visible cells with text other than blanks, from 0 to VisibleCols.
    int VisibleFilled(int row) const
    {
        int filled = 0;
        for (int column = 0; column < Qn33_02Unit::VisibleCols; ++column)
            if (!fGrid->GetCell(column, row).trimmed().isEmpty())
                ++filled;
        return filled;
    }

    // Unlike VisibleFilled, this looks at the hidden columns too.
    bool RowEmpty(int row) const
    {
        for (int column = 0; column < fGrid->ColCount(); ++column)
            if (!fGrid->GetCell(column, row).trimmed().isEmpty())
                return false;
        return true;
    }

    void SplitByType()
    {
        for (int row = 1; row <= fGrid->RowCount(); ++row)
            SplitRow(row);
    }

    void SplitRow(int row)
    {
        using namespace Qn33_02Unit;
        // Data rows count from 1. The exit handler passes on the row it is given, so one outside
        // the table is ignored here.
        if (row < 1 || row > fGrid->RowCount())
            return;
        const QString type = fGrid->GetCell(TypeCol, row).trimmed();
        // Type IT6 with amount 250 puts 250 in the second split column and empties the first and
        // third, so a changed type leaves no amount under the old one. A blank type empties all
        // three.
        for (int index = 0; index < 3; ++index) {
            const QString amount = type == QLatin1String(Types[index]) ? fGrid->GetCell(AmountCol, row) : QString();
            // Writes the cell only if its text changes.
            if (fGrid->GetCell(FirstSplitCol + index, row) != amount)
                fGrid->SetCell(FirstSplitCol + index, row, amount);
        }
    }
};

QARN_REGISTER_SCREEN(Qn33_02, TQ33_02, QARN_SCREEN_HANDLER(TQ33_02, FormCreate), QARN_SCREEN_HANDLER(TQ33_02, FormShow),
                     QARN_SCREEN_HANDLER(TQ33_02, CheckValid), QARN_SCREEN_HANDLER(TQ33_02, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ33_02, StoreControls))
