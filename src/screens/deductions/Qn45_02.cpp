// Page 6902: C1, the grid of early payments and the interest on them, worked out when
// the page shows, at every cell exit and by Next.
#include "screens/common/QuestionScreen.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "core/FieldStore.h"
#include "screens/common/BoundGrid.h"
#include "calc/OtherItemsRules.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <vector>

namespace Qn45_02Unit {

// Takes up to eight early payments in a grid and keeps the interest on them up to date. Leaving a
// cell checks that cell alone and recalculates, while CheckValid looks at whole rows when the user
// leaves the page. Both put the user back on the cell at fault. The grid is the source for each
// calculation, and docalc writes the amount and its text to the store and the screen.
constexpr int InterestField = 226;
// Holds the grid's cells; the grid is bound to it when it is built.
constexpr int PaymentsField = 509;
constexpr int InterestTextField = 2674;
constexpr int SummaryPage = 7303;
constexpr int PaidCol = 0;
constexpr int DueCol = 1;
constexpr int AmountCol = 2;
constexpr int Rows = 8;

const TGridColumnDef Columns[] = {
    {.header = "Payment or assessment\nissue date", .width = 150, .type = ctDate, .maxLength = 10},
    {.header = "Due date for\npayment", .width = 150, .type = ctDate, .maxLength = 10},
    {.header = "Amount of\npayment", .width = 130, .type = ctNumeric, .maxLength = 8, .validChars = "0..9,.",
     .decimals = 2},
};

const TControlDef Above[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Enter each payment made more than 14 days before its due date (dd/mm/yyyy)."},
};

const TControlDef Below[] = {
    {.kind = TCtl::Text, .name = "lblInterest", .text = "The amount of interest you are entitled to is: <T1>$<V226><.>"},
    {.kind = TCtl::Text,
     .name = "lblPeriod",
     .text = "Interest runs from the day you paid, or the day the notice was issued, to the day the amount was due. "
             "Interest you receive is income of the year in which it was paid to you."},
    {.kind = TCtl::Text,
     .name = "lblNotEarly",
     .text = "Pay-as-you-go withholding and instalments are not early payments."},
};

bool Empty(const QString& cell)
{
    return Trim(cell).isEmpty();
}

// The first and last days of the year count as inside. A blank date is not outside, so the user
// can leave an empty cell, and it is turned away before StrToDate has to read it.
bool OutsideIncomeYear(const QString& cell)
{
    if (IsDateNull(cell))
        return false;
    const TDateTime date = StrToDate(Trim(cell));
    return date < StrToDate(QString(StartTaxYear)) || date > StrToDate(QString(EndTaxYear));
}

// The last due date itself is still accepted; the day after it is not.
bool DueTooLate(const QString& cell)
{
    return !IsDateNull(cell) && StrToDate(Trim(cell)) > StrToDate(LastDueDate());
}

QString DueTooLateMessage()
{
    return QStringLiteral("Due date cannot be later than ") + LastDueDate() + QStringLiteral(".");
}

} // namespace Qn45_02Unit

class TQ45_02 : public TQuestionScreen {
public:
    explicit TQ45_02(QWidget* owner) : TQuestionScreen(owner)
    {
        namespace U = Qn45_02Unit;
        // The form is built in two parts so that the grid comes between the introduction and the
        // interest.
        BuildForm(U::Above);
        fGrid = NewBoundGrid(this, "XGrid1", U::Columns, U::PaymentsField, 220);
        fGrid->SetRowCount(U::Rows);
        // Together with the ban on inserting, this keeps the grid at its eight rows.
        fGrid->SetRowAutoInc(false);
        fGrid->SetDisableInsert(true);
        AddFullWidthRow(fGrid);
        BuildForm(U::Below);
        // While fCellChecks is off, canExit keeps the value it came with and the cell is neither
        // checked nor recalculated.
        fGrid->OnCanExitCell = [this](QObject*, int column, int row, int&, int&, bool& canExit) {
            if (fCellChecks)
                canExit = XGrid1ExitCell(column, row);
        };
    }

    void FormShow(QObject*) { docalc(); }

    void CheckValid(QObject*, TCloseAction&)
    {
        namespace U = Qn45_02Unit;
        ScreenValid = true;
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            const QString paid = fGrid->GetCell(U::PaidCol, row);
            const QString due = fGrid->GetCell(U::DueCol, row);
            const QString amount = fGrid->GetCell(U::AmountCol, row);
            // Counts the filled cells of the row, 0 to 3. An empty row is skipped. With a payment
            // date and an amount but no due date the count is 2, so the row is refused and the
            // focus goes to the due date, the first gap from the left.
            const int filled = int(!U::Empty(paid)) + int(!U::Empty(due)) + int(!U::Empty(amount));
            if (filled == 0)
                continue;
            if (filled < 3) {
                const int column = U::Empty(paid) ? U::PaidCol : U::Empty(due) ? U::DueCol : U::AmountCol;
                Refuse(QStringLiteral("Every row must be completed."), column, row);
                return;
            }
            // A due date past the last quarter may be kept by never leaving its cell.
            if (U::DueTooLate(due)) {
                Refuse(U::DueTooLateMessage(), U::DueCol, row);
                return;
            }
        }
    }

    void UserYesNo(QObject*)
    {
        // The cell the user typed in last may not have been left, in which case no exit has
        // counted it yet.
        docalc();
        SetTarget(Qn45_02Unit::SummaryPage);
    }

private:
    // Returns whether the cell may be left. A missing amount is refused once both dates of the row
    // are there, so the user can still move across an empty row.
    bool XGrid1ExitCell(int column, int row)
    {
        namespace U = Qn45_02Unit;
        const QString cell = fGrid->GetCell(column, row);
        QString message;
        if (column == U::PaidCol && U::OutsideIncomeYear(cell))
            message = QStringLiteral("Date of payment (or issue) must have been during the income year.");
        else if (column == U::DueCol && U::DueTooLate(cell))
            message = U::DueTooLateMessage();
        else if (column == U::AmountCol && !IsDateNull(fGrid->GetCell(U::PaidCol, row)) &&
                 !IsDateNull(fGrid->GetCell(U::DueCol, row)) && U::Empty(cell))
            message = QStringLiteral("Enter a payment amount.");
        if (!message.isEmpty())
            MessageDlg(message, mtError, mbOK, 0);
        // Runs for a refused cell too, so the interest shown matches what the grid holds at that
        // moment.
        docalc();
        return message.isEmpty();
    }

    void Refuse(const QString& message, int column, int row)
    {
        MessageDlg(message, mtError, mbOK, 0);
        // Moving the focus leaves the current cell, and its exit check could block the move or put
        // up a second message. The checks are off for the move alone and must come back on after
        // it.
        fCellChecks = false;
        fGrid->FocusCell(column, row);
        fCellChecks = true;
        ScreenValid = false;
    }

    // Hands over each row as it stands, blank and half-filled ones included, since it also runs
    // while the user is still filling in the grid.
    void docalc()
    {
        namespace U = Qn45_02Unit;
        std::vector<TEarlyPayment> payments;
        for (int row = 1; row <= fGrid->RowCount(); ++row)
            payments.push_back({fGrid->GetCell(U::PaidCol, row), fGrid->GetCell(U::DueCol, row),
                                fGrid->GetCell(U::AmountCol, row)});
        SetFieldVal(U::InterestField, EarlyPaymentInterest(payments));
        // The text is made from the stored amount, read back after the write above, so the two
        // agree.
        const QString text = EarlyPaymentInterestText(GetFieldVal(U::InterestField));
        SetFieldStr(U::InterestTextField, text);
        AnswerScreenTag(U::InterestField, text);
    }

    QarnGrid* fGrid = nullptr;
    bool fCellChecks = true;
};

QARN_REGISTER_SCREEN(Qn45_02, TQ45_02, QARN_SCREEN_HANDLER(TQ45_02, FormShow),
                     QARN_SCREEN_HANDLER(TQ45_02, CheckValid), QARN_SCREEN_HANDLER(TQ45_02, UserYesNo))
