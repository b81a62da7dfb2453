// Page 1902: farm management deposits and repayments. The net amount is worked out
// whenever the page is left, whichever way.
#include "core/FieldCatalogue.h"
#include "core/AmountSums.h"
#include "core/MoneyMath.h"
#include "screens/common/BoundGrid.h"
#include "screens/common/QuestionScreen.h"

#include "Morvik/XGrid.h"
#include "core/Globals.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <algorithm>

namespace Qn12_02Unit {

// Collects deposits and two kinds of repayment in a grid, checks them when the page is left and
// turns the column sums into stored fields. The grid is the single source: CheckValid and
// CalculateFarmManagementValues both read it directly, and the second rewrites the fields from
// scratch. Checking and calculating are separate steps, one run as a screen handler and the other
// when the form is destroyed. The column numbers also choose which section of the help note is
// shown.
constexpr int GridField = 433;
constexpr int DepositsField = 2874;
constexpr int DisasterRepaymentsField = 2876;
constexpr int OtherRepaymentsField = 2877;
// Holds the same amount as DepositsField and is the one read back when the net amount is worked
// out.
constexpr int DepositsCopyField = 2276;
constexpr int RepaymentsField = 2054;
// The limit itself is allowed: a total of 400000 passes and 400001 is refused.
constexpr double MaximumDeposits = 400000;
// The table has this many rows and grows by none.
constexpr int FixedRows = 7;

// These numbers serve both as grid columns and as the section numbers s1 to s3 of the note below
// the grid. Column 0 is the description, so moving a column means changing the constants and the
// note together.
constexpr int ColDeposits = 1;
constexpr int ColDisaster = 2;
constexpr int ColOther = 3;

// The three amount columns take digits alone, at most eight, so a typed amount is a whole number
// of dollars and never negative.
const TGridColumnDef Columns[] = {
    {.header = "Description\n(Not sent to the KVO)", .width = 200, .maxLength = 30},
    {.header = "Deductible\ndeposits", .type = ctNumeric, .maxLength = 8, .validChars = "0..9", .totalled = true},
    {.header = "Early repayments\nnatural disaster", .type = ctNumeric, .maxLength = 8, .validChars = "0..9",
     .totalled = true},
    {.header = "Other\nrepayments", .type = ctNumeric, .maxLength = 8, .validChars = "0..9", .totalled = true},
};

const TControlDef Intro[] = {
    KeyboardShortcutsNote,
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "You may need your FMD statements and the publications on farm management deposits.\nEnter into the "
             "table below the details and amounts of your deductible deposits and repayments that are assessable "
             "income you made from the farm management deposits scheme during <@IncomeYear>."},
};

const TControlDef Below[] = {
    {.kind = TCtl::Text,
     .name = "lblGridInformation",
     .text = "<s1>Enter the deductible deposits you made in <@IncomeYear>\n"
             "<s2>Enter the early repayments that qualify for a natural disaster exception. A deposit made this "
             "year and repaid early is not a deductible deposit; a deposit made last year and repaid early is "
             "assessable.\n"
             "<s3>Enter FMDs you held for 12 months or more and were repaid during <@IncomeYear>.",
     .box = tlkAttention},
};

} // namespace Qn12_02Unit

class TQ12_02 : public TQuestionScreen {
public:
    explicit TQ12_02(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace Qn12_02Unit;
        // The order of the next lines sets the order on the page: introduction, grid, then the
        // note that explains the current column.
        BuildForm(Intro);
        fGrid = NewBoundGrid(this, "XGrid1", Columns, GridField, 200);
        AddFullWidthRow(fGrid);
        BuildInto(this, Below);
        // Together these two settings keep the user from adding rows, which leaves the row count
        // to FormShow.
        fGrid->SetRowAutoInc(false);
        fGrid->SetDisableInsert(true);
        // Keeps the handler the grid came with. The new one calls it first; without that,
        // assigning OnEnterCell would drop whatever the grid already did on entering a cell.
        const TXGridCellEvent entered = fGrid->OnEnterCell;
        fGrid->OnEnterCell = [this, entered](QObject* sender, int column, int row) {
            if (entered)
                entered(sender, column, row);
            auto* label = Control<TTextLbl>("lblGridInformation");
            const int current = fGrid->Col();
            // The description column has no section, so the note is hidden there and its section
            // is left alone.
            const bool shown = current >= ColDeposits && current <= ColOther;
            label->setVisible(shown);
            if (shown)
                label->SetCurrentSection(current);
        };
        // Tying the calculation to the end of the form covers every way out with one call. The
        // function reads fGrid, so the grid must still be alive when OnDestroy fires.
        OnDestroy = [this](QObject*) { CalculateFarmManagementValues(); };
    }

    void ChildFormCreate(QObject*)
    {
        Control<TTextLbl>("stxF9Msg")->setVisible(VisionImpairedActive);
        // The note stays hidden until a cell in one of the three amount columns is entered.
        Control<TTextLbl>("lblGridInformation")->hide();
    }

    // Rows stored beyond the seven stay shown.
    void FormShow(QObject*) { fGrid->SetRowCount(std::max(Qn12_02Unit::FixedRows, fGrid->RowCount())); }

    void UserYesNo(QObject*) { SetTarget(NextQuestion); }

    // Next and Back alike.
    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace Qn12_02Unit;
        // Reset on each call, so that a refusal from an earlier attempt does not outlive the
        // correction.
        ScreenValid = true;
        if (fGrid->GetColumnSum(ColDeposits) > MaximumDeposits) {
            ScreenValid = false;
            qarnMessageDlg(QStringLiteral("You have entered Deductible deposits that exceed the total maximum "
                                          "threshold of $400,000. Make a correction."),
                           mtError, mbOK, 0, QarnCaption);
            // The total has no single wrong row, so the cursor goes to the top of the deposits
            // column.
            Focus(ColDeposits, 1);
            return;
        }
        // Every row, the last one too.
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            // The comparison is of trimmed text, not of numbers: 500 matches 500 with a trailing
            // space, but not 0500. The test for an empty cell comes first, since two blank cells
            // would otherwise count as the same amount.
            const QString disaster = fGrid->GetCell(ColDisaster, row).trimmed();
            if (disaster.isEmpty() || disaster != fGrid->GetCell(ColOther, row).trimmed())
                continue;
            if (qarnMessageDlg(QStringLiteral("You have entered the same amounts on a row for the 'Early repayments "
                                              "natural disaster' and the 'Other repayments' column.\r\n\r\nIs this "
                                              "correct?"),
                               mtWarning, mbYesNo, 0, QStringLiteral("Warning"))
                != mrYes) {
                // Any reply other than Yes keeps the user on the page, with the cursor on the row
                // in question.
                ScreenValid = false;
                Focus(ColDisaster, row);
            }
            return;
        }
    }

private:
    void Focus(int column, int row)
    {
        fGrid->setFocus(Qt::OtherFocusReason);
        // A row beyond the end of the grid gets the keyboard focus on the grid but no cell change.
        if (row <= fGrid->RowCount())
            fGrid->FocusCell(column, row);
    }

    // The three column sums and the net amount; an exact net of zero is the entered zero.
    void CalculateFarmManagementValues()
    {
        using namespace Qn12_02Unit;
        // Cleared first because the sums below are written only when above EnteredZero; a column
        // emptied since the last visit would otherwise keep its old amount. The repayments and net
        // fields are not in the list, as they are written on every run.
        for (const int field : {DepositsField, DisasterRepaymentsField, OtherRepaymentsField, DepositsCopyField})
            ClearField(field);
        const double deposits = fGrid->GetColumnSum(ColDeposits);
        if (deposits > EnteredZero) {
            SetFieldVal(DepositsField, deposits);
            SetFieldVal(DepositsCopyField, deposits);
        }
        // Added up as amounts rather than doubles, so the test for an exact match with the
        // deposits is reliable.
        MoneyMath::TAmount repayments;
        for (const auto& [column, field] : {std::pair{ColDisaster, DisasterRepaymentsField},
                                            std::pair{ColOther, OtherRepaymentsField}}) {
            const double sum = fGrid->GetColumnSum(column);
            if (sum > EnteredZero) {
                SetFieldVal(field, sum);
                repayments += MoneyMath::FromDollars(sum);
            }
        }
        // Written even when there are no repayments, unlike the separate column fields.
        SetFieldVal(RepaymentsField, MoneyMath::ToDollars(repayments));
        // Repayments and deposits that cancel to the cent are a typed 0, not a hair of binary noise.
        const MoneyMath::TAmount deposited = FieldAmount(DepositsCopyField);
        // Repayments of 3000 and 2000 against deposits of 5000 cancel and store EnteredZero.
        // Against deposits of 8000 the net is -3000. With an empty table both sides are 0, the
        // second condition fails and a plain 0 is stored, so no entry is not mistaken for an
        // entered zero.
        if (deposited == repayments && repayments != 0)
            SetFieldVal(NetFarmManagementDepositsField, EnteredZero);
        else
            SetFieldVal(NetFarmManagementDepositsField, MoneyMath::ToDollars(repayments - deposited));
    }

    QarnGrid* fGrid = nullptr;
};

QARN_REGISTER_SCREEN(Qn12_02, TQ12_02, QARN_SCREEN_HANDLER(TQ12_02, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQ12_02, FormShow), QARN_SCREEN_HANDLER(TQ12_02, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ12_02, CheckValid))
