// Page 3112: the IT1 table of reportable fringe benefits amounts by employer. Amounts
// under the reporting threshold are questioned: employers need not report them.
#include "screens/deductions/IncomeTestScreens.h"

#include "Morvik/PrefilledGridRows.h"
#include "calc/CalcHelpers.h"
#include "core/ReviewLabels.h"
#include "core/VariableManager.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace QnTotalFringeBenefitAmount_02Unit {

// Amounts from the entered zero up to this one are below the reporting threshold.
constexpr double Threshold = 3773;

// Turns on prefill, so downloaded rows can appear beside typed ones; Shown looks for them through
// the flag column.
const TIncomeTestTableDef Table{
    .item = &IncomeTestItems::FringeBenefits,
    .intro = "<bold>Enter each employer and the reportable fringe benefits amount from your payment summary."
             "</bold>",
    .descriptionHeader = "Name of employer (not sent to KVO)",
    .amountHeader = "Reportable fringe benefits amount",
    .columnCount = 7,
    .prefill = true,
    .mustComplete = "This item must be completed before you lodge your tax return. \r\n\r\nQarn will write '0' on "
                    "your tax return at IT1 – Total reportable fringe benefits amounts. \r\n\r\nIf this is correct "
                    "select 'OK'. Select 'Cancel' to review this item or to enter a different amount.",
    .nextButtonOnly = true,
};

// The amount in this text is filled in from a variable, whereas the test uses the constant
// Threshold. The two have to be changed together, or the message will quote a figure other than
// the one applied.
const char* const ThresholdQuestion =
    "Check the amounts you have entered as reportable. Grossed-up taxable values of fringe benefits less than "
    "<@ReportableFringeBenefitsThreshhold> from a particular employer are not required to be reported. If the "
    "amounts entered are correct select 'Yes' to continue or else select 'No' to make a correction.";

// Both ends are excluded: 3772.99 gives true, while 3773 and an entered zero give false. Blank or
// non-numeric text fails the conversion and also gives false, so an unfinished row raises no
// question.
bool BelowThreshold(const QString& cell)
{
    bool ok = false;
    const double amount = cell.trimmed().toDouble(&ok);
    return ok && amount > EnteredZero && amount < Threshold;
}

bool ConfirmThreshold()
{
    return QarnWarn(TVariableManager::ReplaceVariables(QString::fromUtf8(ThresholdQuestion)), QString(), true);
}

} // namespace QnTotalFringeBenefitAmount_02Unit

// Puts the threshold question at two points: on leaving an amount cell and on leaving the screen.
// alertMessageViewed links them, so that a Yes at the cell is not asked for again at the end.
class TQTotalFringeBenefitAmount_02 : public TIncomeTestTable {
public:
    explicit TQTotalFringeBenefitAmount_02(QWidget* owner)
        : TIncomeTestTable(owner, QnTotalFringeBenefitAmount_02Unit::Table)
    {
        fGrid->OnCanExitCell = [this](QObject*, int column, int row, int& newColumn, int& newRow, bool& canExit) {
            // Does nothing while the program itself fills the grid, for columns other than the
            // amount, and for amounts that need no question.
            if (!canSetEditText || column != IncomeTestItems::AmountCol ||
                !QnTotalFringeBenefitAmount_02Unit::BelowThreshold(fGrid->GetCell(column, row)))
                return;
            if (!QnTotalFringeBenefitAmount_02Unit::ConfirmThreshold()) {
                // Keeps the user in the cell, and leaves alertMessageViewed as it was.
                canExit = false;
                return;
            }
            // One Yes covers the whole screen for LeaveCheck, but this handler does not consult
            // the flag and asks again at the next low amount.
            alertMessageViewed = true;
            newColumn = IncomeTestItems::DescriptionCol;
            newRow = row + 1;
            // Leaving the last row needs a row to land on. With three rows, newRow is 4, and
            // inserting at 3 adds row 4 at the end.
            if (newRow > fGrid->RowCount())
                fGrid->InsertRow(fGrid->RowCount());
        };
    }

    // The threshold question was answered Yes on this showing.
    bool alertMessageViewed = false;

protected:
    // Clears the earlier confirmation so that each showing asks afresh, and offers a free row
    // after downloaded ones for further employers.
    void Shown() override
    {
        alertMessageViewed = false;
        const bool downloaded = GridContainsDownloadedData(*fGrid, IncomeTestItems::FlagCol);
        PrefillLabel()->setVisible(downloaded);
        if (downloaded)
            AppendRowAfterLastUsed();
    }

    // Catches low amounts that were not confirmed at the cell, such as downloaded ones the user
    // did not visit.
    bool LeaveCheck() override
    {
        if (alertMessageViewed)
            return true;
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            if (!QnTotalFringeBenefitAmount_02Unit::BelowThreshold(fGrid->GetCell(IncomeTestItems::AmountCol, row)))
                continue;
            if (!QnTotalFringeBenefitAmount_02Unit::ConfirmThreshold()) {
                // After a No the flag stays false, so the question returns at the next attempt to
                // leave if a low amount remains.
                ScreenValid = false;
                fGrid->FocusCell(IncomeTestItems::AmountCol, row);
                return false;
            }
            alertMessageViewed = true;
            // The question speaks of all the amounts together, so a Yes at the first low row ends
            // the search.
            break;
        }
        return true;
    }

    // Storing the table settles the Yes/No page as well, so the review labels of both screens are
    // removed.
    void AfterStore() override
    {
        RemoveReviewLabelVisible(QStringLiteral("TQTotalFringeBenefitAmount_02"));
        RemoveReviewLabelVisible(QStringLiteral("TQTotalFringeBenefitAmount_01"));
    }
};

QARN_REGISTER_SCREEN(QnTotalFringeBenefitAmount_02, TQTotalFringeBenefitAmount_02,
                     QARN_SCREEN_HANDLER(TQTotalFringeBenefitAmount_02, FormShow),
                     QARN_SCREEN_HANDLER(TQTotalFringeBenefitAmount_02, UserYesNo),
                     QARN_SCREEN_HANDLER(TQTotalFringeBenefitAmount_02, CheckValid),
                     QARN_SCREEN_HANDLER(TQTotalFringeBenefitAmount_02, StoreControls),
                     QARN_SCREEN_HANDLER(TQTotalFringeBenefitAmount_02, DeleteGridRows))
