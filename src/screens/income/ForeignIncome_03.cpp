// Page 2310: foreign employment income shown on a payment summary, typed or downloaded.
// Foreign tax is queried once (the reminder kept in field 2856 holds the page until
// Next is pressed again), and the income needs salary or wages at item 1 or a lump sum
// in arrears at item 24.
#include "core/FieldCatalogue.h"
#include "screens/income/ForeignIncomeGrid.h"

#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "core/MessageDlg.h"
#include "core/ReviewLabels.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace ForeignIncome_03Unit {

constexpr int ExemptIncomePage = 2307;
// A stored field used as a flag between handlers. UserYesNo sets it when it shows the reminder,
// CheckValid refuses to leave while it is set, and the next UserYesNo or PrevClicked clears it.
// This relies on those two running before CheckValid.
constexpr int ReminderPending = 2856;
// Either of these two fields above 0 counts as income shown elsewhere and spares the user the
// NoSalary question.
constexpr int SalaryTotalField = 2708;
constexpr int ArrearsTaxField = 206;
constexpr int ReminderHelp = 1300;

// The order has to agree with ColName, ColIncome, ColExpenses, ColTax, ColDownloaded and
// ColSource, the indexes by which the methods below read and write cells.
const TGridColumnDef Columns[] = {
    {.header = "Name of employer\n(Not sent to the KVO)", .width = 200, .maxLength = 30, .sortable = true},
    ForeignAmountColumn("Foreign employment\nincome - payment\nsummary", 120),
    ForeignAmountColumn("Deductible\nexpenses"),
    ForeignTaxColumn("Foreign tax\npaid"),
    DownloadedColumn,
    SourceColumn,
    DeleteCheckColumn,
    {.header = "Prefilled from", .maxLength = 30, .hidden = true},
    {.header = "ID", .maxLength = 30, .hidden = true, .readOnly = true},
};

const TControlDef Intro[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "<.>Enter in the table below your foreign employment income details for income that is shown on a "
             "<C12;T2;J1300>PAYG payment summary – foreign employment<.>.\n"
             "Include this income at item 1, 3 or 24 as well, and its expenses at items D1 to D5; the table is "
             "used to work out your foreign income tax offset."},
};

const TForeignRowRules Rules{
    .deductionsWithoutAmount = "An amount must be entered into the 'Foreign employment income - payment summary' "
                               "column when an amount has been entered into the 'Deductible expenses' column. Enter "
                               "$0 if there was no foreign employment income - payment summary.",
    .taxWithoutAmount = "An amount greater than $0 must be entered in the 'Foreign employment income - payment "
                        "summary' column when an amount has been entered into the 'Foreign tax withheld' column."};

const char* const Reminder =
    "Make sure the amount you show at foreign tax paid is the amount of foreign tax you actually paid. Qarn will "
    "calculate any foreign income tax offset you are entitled to based on the amount of foreign tax you paid. For more "
    "information select 'Help', otherwise select 'OK' to continue.";

// The dashes in this text are not ASCII, so it is read with fromUtf8. Reminder is plain ASCII, for
// which fromLatin1 is enough.
const char* const NoSalary =
    "You have entered amounts relating to foreign employment where you have received a payment summary. There must "
    "be an amount entered at item 1 – Salary or wages or item 24 – Other income when there are amounts entered on "
    "this screen. \r\n\r\nIf the amounts entered here are correct, and you will be entering amounts at item 1 – "
    "Salary or wages or item 24 – Other income, select Yes to continue or else select No to make a correction at "
    "this screen.";

} // namespace ForeignIncome_03Unit

// Adds to the shared employment grid the tax reminder, the check against items 1 and 24, and the
// totals for this kind of income. The constructor wraps grid handlers that the base class has
// already installed.
class TQForeignIncome_03 : public TForeignEmploymentScreen {
public:
    explicit TQForeignIncome_03(QWidget* owner)
        : TForeignEmploymentScreen(owner, ForeignIncome_03Unit::Intro, ForeignIncome_03Unit::Columns,
                                   ForeignEmploymentIncomeGrid::Field)
    {
        // Called below without a test for an unset handler, so the base constructor must have
        // installed one; the same holds for OnSetEditText.
        const TXGridCellEvent entered = fGrid->OnEnterCell;
        // Goes through the rows and not just the one entered, so a row left half filled earlier is
        // caught too. Text in ColDownloaded means the row is already marked, and it is left as it
        // is.
        fGrid->OnEnterCell = [this, entered](QObject* sender, int column, int row) {
            entered(sender, column, row);
            // Amounts typed before a name still make a typed row.
            for (int r = 1; r < fGrid->RowCount(); ++r)
                if ((!Cell(ColIncome, r).isEmpty() || !Cell(ColExpenses, r).isEmpty()) &&
                    Cell(ColDownloaded, r).isEmpty())
                    TypedRowDefaults(r);
        };
        const TXGrid1SetEditText edited = fGrid->OnSetEditText;
        // Clearing an income of 900 also blanks the 90 of tax beside it. An income of "0" is not
        // empty, so the tax stays here and the row rules deal with it.
        fGrid->OnSetEditText = [this, edited](QObject* sender, int column, int row, const QString& text) {
            edited(sender, column, row, text);
            // No foreign tax without the income it was paid on.
            if (Cell(ColIncome, row).isEmpty())
                fGrid->SetCell(ColTax, row, QString());
        };
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace ForeignIncome_03Unit;
        // Reached with the flag set just after the reminder was shown. The page is held and the
        // cursor put on the first row's tax, so the user can correct it; the other checks wait for
        // the next attempt.
        if (FieldChecked(ReminderPending)) {
            ScreenValid = false;
            fGrid->setFocus(Qt::OtherFocusReason);
            fGrid->FocusCell(ColTax, 1);
            return;
        }
        ScreenValid = true;
        // Back passes the row rules here.
        if (!LeavingByBack() && !RowsPass(Rules, ColIncome))
            return;
        // Read from the stored fields of other items, not from this grid.
        const bool incomeElsewhere = GetFieldVal(SalaryTotalField) > 0 || GetFieldVal(ArrearsTaxField) > 0;
        // Asks only when the table holds income or expenses and neither field above does. With
        // 5000 of income here and both fields at 0 the question appears: Yes lets the user go on,
        // any other answer keeps the page. Going back does not skip this test.
        if (!incomeElsewhere && (Sum(ColIncome) > 0 || Sum(ColExpenses) > 0) &&
            MessageDlg(QString::fromUtf8(NoSalary), mtWarning, mbYesNo, 0) != mrYes) {
            ScreenValid = false;
            return;
        }
        // Placed last so that the prefill handling runs only when none of the checks above has
        // held the page.
        ProcessPreFillGridOnScreenExit(*fGrid, ColName, ColSource);
    }

    void UserYesNo(QObject*)
    {
        using namespace ForeignIncome_03Unit;
        // First press with foreign tax entered: the flag is set and nothing is saved yet. On the
        // second press the flag is found set, so the else branch saves and clears it, and
        // CheckValid then gets past its first test.
        if (Sum(ColTax) > EnteredZero && !FieldChecked(ReminderPending)) {
            SetFieldChecked(ReminderPending);
            MessageDlg(QString::fromLatin1(Reminder), mtInformation, mbOK | mbHelp, ReminderHelp);
        } else {
            RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
            SaveData();
            SetFieldUnchecked(ReminderPending);
        }
        // Set on both paths. After the reminder it has no effect yet, since CheckValid refuses to
        // leave.
        SetTarget(ExemptIncomePage);
    }

    // Going back saves without the reminder. The flag must be cleared here, or CheckValid would
    // hold the page after a reminder the user chose not to act on.
    void PrevClicked(QObject*)
    {
        SaveData();
        SetFieldUnchecked(ForeignIncome_03Unit::ReminderPending);
    }

private:
    void SaveData()
    {
        Save([this] {
            SetFieldVal(2772, Sum(ColIncome));
            SetFieldVal(2773, Sum(ColExpenses));
            // Read back from the two fields just written, so the net agrees with the stored
            // figures and this line has to stay last. Income of 5000 and expenses of 800 give
            // 4200.
            SetFieldVal(NetForeignEmploymentIncomePaymentSummaryField, GetFieldVal(2772) - GetFieldVal(2773));
        });
    }
};

// FormShow and DeleteGridRows are not defined in this class; they are the base class's own.
QARN_REGISTER_SCREEN(ForeignIncome_03, TQForeignIncome_03, QARN_SCREEN_HANDLER(TQForeignIncome_03, FormShow),
                     QARN_SCREEN_HANDLER(TQForeignIncome_03, CheckValid),
                     QARN_SCREEN_HANDLER(TQForeignIncome_03, UserYesNo),
                     QARN_SCREEN_HANDLER(TQForeignIncome_03, PrevClicked),
                     QARN_SCREEN_HANDLER(TQForeignIncome_03, DeleteGridRows))
