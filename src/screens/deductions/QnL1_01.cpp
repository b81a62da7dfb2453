// Page 5102: the tax losses of earlier years and what the calculation makes of them.
// The losses table is typed; of the calculations table only the net exempt income is,
// the rest shows the losses available, applied and carried forward.
#include "screens/deductions/WorkExpenseTable.h"

#include "calc/CalcLosses.h"
#include "calc/CalcTotals.h"
#include "core/FieldCatalogue.h"
#include "core/Globals.h"
#include "core/VariableManager.h"
#include "screens/common/BoundGrid.h"
#include "calc/CalcNeighbourHooks.h"
#include "shell/InterviewForm.h"
#include "shell/NavigationAction.h"
#include "shell/ScreenClasses.h"

namespace QnL1_01Unit {

constexpr int LossesField = EarlierYearLossesGrid::Field;
constexpr int CalculationsField = LossesCalculationGrid::Field;
constexpr int LabelCol = LossesCalculationGrid::Label;
constexpr int MaximumCol = LossesCalculationGrid::Maximum;
constexpr int PPCol = LossesCalculationGrid::PPAmount;
constexpr int NPPCol = LossesCalculationGrid::NPPAmount;
// Number of cells one row takes up in the stored list, which is flat: the cell at a 1-based row
// and a column is found at (row - 1) * Cells + column.
constexpr int Cells = LossesCalculationGrid::Cells;
// Rows of the calculations table, 1-based as the grid counts them.
constexpr int NetExemptRow = 2;
// Carries only a caption. CheckValid joins it to the caption of the row below to name the applied
// losses in its messages.
constexpr int HeadingRow = 4;
constexpr int AppliedRow = 5;
constexpr int CarriedForwardRow = 6;
// Must equal the number of captions in RowLabels, since WriteLabels reads one caption for each row
// up to this count.
constexpr int RowCount = 6;

// Only digits are accepted in the amounts, so a typed loss is a whole, unsigned number of at most
// 8 digits.
const TGridColumnDef LossColumns[] = {
    {.header = "Description\n(Not sent to the KVO)", .width = 260, .maxLength = 30},
    {.header = "PP amount", .width = 110, .type = ctNumeric, .maxLength = 8, .validChars = "0..9", .totalled = true},
    {.header = "NPP amount", .width = 110, .type = ctNumeric, .maxLength = 8, .validChars = "0..9", .totalled = true},
};

const TGridColumnDef CalculationColumns[] = {
    {.header = "", .width = 300, .readOnly = true},
    {.header = "Maximum to\nbe applied", .width = 110, .type = ctNumeric, .maxLength = 8, .decimals = 2},
    {.header = "PP amount", .width = 110, .type = ctNumeric, .maxLength = 8, .validChars = "0..9", .decimals = 2},
    {.header = "NPP amount", .width = 110, .type = ctNumeric, .maxLength = 8, .validChars = "0..9", .decimals = 2},
};

const TControlDef Above[] = {
    KeyboardShortcutsNote,
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Enter each primary production (PP) and non-primary production (NPP) tax loss of earlier income years "
             "that you have not yet claimed, then your net exempt income in the table below it."},
};

// The order is that of the grid rows: row n takes the entry at n - 1. Adding or moving a caption
// means changing the row constants too.
QStringList RowLabels()
{
    return {QStringLiteral("Total tax losses of earlier income years as shown above"),
            QStringLiteral("Net exempt income for ") + TVariableManager::ReplaceVariables(QStringLiteral("<@IncomeYear>")),
            QStringLiteral("Total losses available this year"),
            QStringLiteral("Tax losses applied against:"),
            QStringLiteral("2015 taxable income"),
            QStringLiteral("Losses of earlier years carried forward")};
}

// Reads a cell as a number. Thousands commas are dropped first, so "1,250.00" gives 1250; an empty
// cell or text that is no number gives 0.
double Amount(const QarnGrid& grid, int column, int row)
{
    return StrToFloatDef(grid.GetCell(column, row).remove(QLatin1Char(',')).trimmed(), 0);
}

} // namespace QnL1_01Unit

// The base class holds the losses table (fGrid) and this class adds the calculations table under
// it. An edit in either goes through Recalculate, which stores both, runs the calculation and
// copies the results back into the second table. CheckValid then judges the amounts shown there.
class TQL1_01 : public TWorkExpenseTable {
public:
    explicit TQL1_01(QWidget* owner)
        : TWorkExpenseTable(owner, QnL1_01Unit::Above, QnL1_01Unit::LossColumns, QnL1_01Unit::LossesField, {})
    {
        using namespace QnL1_01Unit;
        fCalculations = NewBoundGrid(this, "XGrid2", CalculationColumns, CalculationsField, 200);
        // The rows are known by their numbers throughout this class, so a row added or removed
        // would put amounts under the wrong caption.
        fCalculations->SetDisableInsert(true);
        fCalculations->SetDisableDelete(true);
        AddFullWidthRow(fCalculations);

        // Typing in the losses table and deleting one of its rows both change the totals, so both
        // bring the results up to date at once.
        fGrid->OnSetEditText = [this](QObject*, int, int, const QString&) { Recalculate(true); };
        fGrid->OnRowDeleted = [this] { Recalculate(true); };
        // Edits outside the first two rows start no calculation. Here the losses are worked out
        // twice, first in full and then with the other setting of the flag.
        fCalculations->OnSetEditText = [this](QObject*, int, int row, const QString&) {
            if (row == 1 || row == NetExemptRow) {
                Recalculate(true);
                Recalculate(false);
            }
        };
        // Keeps the cursor on the two cells that are typed. A refused move is redirected by
        // changing the destination: from the PP column it goes to NPP, from any other column to
        // PP.
        fCalculations->OnCanSelectCell = [](QObject*, int column, int, int& destColumn, int& destRow) {
            if (VisionImpairedActive)
                return true;
            // The destination row counts from 0 here, while the row constants count from 1, hence
            // the - 1: the net exempt income is row 2 to the grid and 1 in this handler.
            if (destRow == NetExemptRow - 1 && (destColumn == PPCol || destColumn == NPPCol))
                return true;
            // Tab and the arrows move between the two cells of the net exempt income.
            destColumn = column == PPCol ? NPPCol : PPCol;
            destRow = NetExemptRow - 1;
            return false;
        };
        // Characters from 32 up are printable, so typing is swallowed outside the net exempt row,
        // while control characters such as Tab (9) and Enter (13) still get through.
        fCalculations->OnKeyDown = [this](QObject*, int& key, QChar& keyChar, Qt::KeyboardModifiers) {
            // Every cell may be visited in vision-impaired mode; only the net exempt income is typed.
            if (!keyChar.isNull() && keyChar.unicode() >= 32 && fCalculations->Row() != NetExemptRow) {
                key = 0;
                keyChar = QChar(0);
            }
        };
    }

    void FormCreate(QObject*) { ShowF9NoteWhenVisionImpaired(); }

    void FormShow(QObject*)
    {
        using namespace QnL1_01Unit;
        // Comes first because it also makes sure that the grid has all its rows before a cell is
        // focused or results are filled in.
        WriteLabels();
        const bool visionImpaired = VisionImpairedActive;
        fCalculations->SetColReadOnly(LabelCol, true, false);
        // Read-only for sighted users, but left open in vision-impaired mode, where the key
        // handler blocks typing in it on every row but the net exempt income.
        fCalculations->SetColReadOnly(MaximumCol, !visionImpaired, false);
        if (visionImpaired) {
            // With no fixed columns the caption column can take the cursor too, so the table can
            // be read from its first cell.
            fCalculations->SetFixedCols(0);
            fCalculations->FocusCell(LabelCol, 1);
        } else {
            fCalculations->FocusCell(PPCol, NetExemptRow);
        }
        // The totals and the foreign income are brought up to date before the losses are worked
        // out.
        CalcTotals();
        CalcNeighbourHooks().CalcForeignIncome();
        Recalculate(true);
        // The cell chosen above is only the calculations table's current one; the keyboard starts
        // in the losses table.
        fGrid->setFocus(Qt::OtherFocusReason);
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace QnL1_01Unit;
        // The amounts are checked only when the user goes forward, so leaving in another way is
        // not held up.
        if (!LeavingForward())
            return;
        const QStringList labels = RowLabels();
        const QString against = labels.at(HeadingRow - 1) + QLatin1Char(' ') + labels.at(AppliedRow - 1);
        const double maximum = Amount(*fCalculations, MaximumCol, AppliedRow);
        const double appliedPP = Amount(*fCalculations, PPCol, AppliedRow);
        const double appliedNPP = Amount(*fCalculations, NPPCol, AppliedRow);
        // The limit is on both columns together. With a maximum of 5000, 3000 PP and 2000 NPP
        // pass, while 3000 and 2500 make 5500 and are refused.
        if (appliedPP + appliedNPP > maximum) {
            RefuseLeave(against + QStringLiteral(" cannot be greater than ") + FormatCurr(maximum, 2), fCalculations);
            return;
        }
        const struct {
            int column;
            const char* name;
        } columns[] = {{PPCol, "PP Amount"}, {NPPCol, "NPP Amount"}};
        for (const auto& column : columns) {
            const double applied = Amount(*fCalculations, column.column, AppliedRow);
            // What was available in the column is rebuilt as applied plus carried forward, so the
            // test fails when the carried forward amount is negative: 3000 applied with -200
            // carried forward gives a limit of 2800.
            const double limit = applied + Amount(*fCalculations, column.column, CarriedForwardRow);
            if (applied > limit) {
                RefuseLeave(QLatin1String(column.name) + QStringLiteral(" for ") + against +
                                QStringLiteral(" cannot be greater than ") + FormatCurr(limit, 2),
                            fCalculations);
                return;
            }
        }
    }

    void UserYesNo(QObject*) { GotoDeductionsSummary(); }

private:
    void WriteLabels()
    {
        using namespace QnL1_01Unit;
        // Only ever adds rows; a grid that already has enough is left as it is.
        if (fCalculations->RowCount() < RowCount)
            fCalculations->SetRowCount(RowCount);
        const QStringList labels = RowLabels();
        for (int row = 1; row <= RowCount; ++row)
            if (fCalculations->GetCell(LabelCol, row) != labels.at(row - 1))
                fCalculations->SetCell(LabelCol, row, labels.at(row - 1));
    }

    // Both tables into their fields, the losses worked out, and the results shown.
    void Recalculate(bool full)
    {
        using namespace QnL1_01Unit;
        // Storing the form and filling cells can lead back here through the grids' edit handlers;
        // the flag makes such a nested call return at once.
        if (fRecalculating)
            return;
        fRecalculating = true;
        // The fields must hold what was just typed before the calculation runs, or it would work
        // from the previous amounts.
        if (Host())
            Host()->UpdateTaxFieldsFromForm();
        // The parameter has the opposite sense to full: Recalculate(true) passes false.
        CalculatePriorYearLosses(!full);
        if (const QStringList* cells = GetFieldLst(CalculationsField)) {
            // Stops at the last complete row of the list. With 4 cells to a row, 22 stored cells
            // fill rows 1 to 5, as row 6 would need 24. The columns start at the maximum, so
            // captions are not overwritten.
            for (int row = 1; row <= RowCount && row * Cells <= cells->size(); ++row) {
                for (int column = MaximumCol; column < Cells; ++column) {
                    const QString text = cells->at((row - 1) * Cells + column);
                    // Cells whose text has not changed are skipped, which avoids needless writes
                    // into a grid that may be in the middle of an edit.
                    if (fCalculations->GetCell(column, row) != text)
                        fCalculations->SetCell(column, row, text);
                }
            }
        }
        // Each path after the flag is set must reach this line; a return added in between would
        // stop all later recalculation on this screen.
        fRecalculating = false;
    }

    // Set in the constructor, so the handlers use it without a null test.
    QarnGrid* fCalculations = nullptr;
    bool fRecalculating = false;
};

QARN_REGISTER_SCREEN(QnL1_01, TQL1_01, QARN_SCREEN_HANDLER(TQL1_01, FormCreate), QARN_SCREEN_HANDLER(TQL1_01, FormShow),
                     QARN_SCREEN_HANDLER(TQL1_01, CheckValid), QARN_SCREEN_HANDLER(TQL1_01, UserYesNo))
