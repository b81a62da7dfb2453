// Page 6219: the dependent children or students of the base amount. Each named row
// gets its notional offset; one child, the first among equals, at the higher rate.
#include "screens/common/BoundGrid.h"
#include "screens/common/QuestionScreen.h"

#include "Morvik/Textlbl.h"
#include "core/CalcHooks.h"
#include "core/Globals.h"
#include "core/ReviewLabels.h"
#include "screens/deductions/WorkExpenseTable.h"
#include "screens/deductions/ZoneOffsetRoute.h"
#include "shell/ScreenClasses.h"

namespace Qn38_05Unit {
// Keeps the dependants' table and its worked-out columns in step. Entering or leaving a cell,
// showing the page and pressing Next all call Recompute, which reads the five input columns of
// each row, has NotionalOffsets work on the rows together and writes the results back beside them.
// The rows are worked out together because the higher rate goes to a single child, so a change in
// one row can alter another. Next then runs the totals on the fresh figures.
constexpr int NameCol = 0;
// Also the last column the user fills in: Recompute reads up to it and ShowAttention has a section
// for each column up to it.
constexpr int DaysCol = 4;
constexpr int OffsetCol = 5;
constexpr int HigherRateCol = 6;

// The order is tied to the column constants above and to the order of the cells given to
// ReadDependant. The last two columns are read-only because Recompute writes them.
const TGridColumnDef Columns[] = {
    {.header = "Name of dependant\n(not sent to KVO)", .width = 180, .maxLength = 30},
    {.header = "Age", .width = 50, .type = ctNumeric, .maxLength = 8, .validChars = "0..9"},
    {.header = "ATI", .width = 80, .type = ctNumeric, .maxLength = 8, .validChars = "0..9"},
    {.kind = TCol::PickList, .header = "Student", .width = 60, .maxLength = 1, .items = "Y,N"},
    {.header = "Days", .width = 50, .type = ctNumeric, .maxLength = 3, .validChars = "0..9", .minValue = 1,
     .maxValue = ZoneOffset::DaysInYear},
    {.header = "Notional\ntax offset", .width = 90, .type = ctNumeric, .readOnly = true},
    {.header = "MaxRebate", .type = ctNumeric, .hidden = true, .readOnly = true},
};

const TControlDef Above[] = {
    KeyboardShortcutsNote,
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Complete the following table for each of your dependent children or students.<.>"},
    {.kind = TCtl::Text,
     .name = "lblAttention",
     .text = "<s1>Enter the name of the child or student. It stays with your return and is not sent to KVO.\n"
             "<s2>Enter the child's or student's age.\n"
             "<s3>Enter the child's or student's adjusted taxable income (ATI) for the year, in whole dollars.\n"
             "<s4>Select Y if the dependant was a full-time student, otherwise N.\n"
             "<s5>Enter the number of days in the year the child or student was your dependant.",
     .box = tlkAttention},
};
} // namespace Qn38_05Unit

class TQ38_05 : public TQuestionScreen {
public:
    explicit TQ38_05(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace Qn38_05Unit;
        BuildForm(Above);
        fGrid = NewBoundGrid(this, "XGrid1", Columns, ZoneOffset::DependantsTableField, 230);
        fGrid->SetRowAutoInc(true);
        AddFullWidthRow(fGrid);
        // Recomputes on entering as well as on leaving a cell, so the offsets are current wherever
        // the user moves.
        fGrid->OnEnterCell = [this](QObject*, int column, int) {
            ShowAttention(column);
            Recompute();
        };
        fGrid->OnExitCell = [this](QObject*, int, int) { Recompute(); };
        // Typing 12 as the age in a row without a name blanks the cell again. The name column is
        // exempt, or no row could be started, and empty text is let through, so blanking a cell
        // does not call for another blanking.
        fGrid->OnSetEditText = [this](QObject*, int column, int row, const QString& text) {
            // A row is named before anything else of it is typed.
            if (column != NameCol && !text.isEmpty() && fGrid->GetCell(NameCol, row).trimmed().isEmpty())
                fGrid->SetCell(column, row, QString());
        };
    }

    void ChildFormCreate(QObject*)
    {
        // The note is found by name and may be absent, hence the test.
        if (auto* note = Control<TTextLbl>("stxF9Msg"))
            note->setVisible(VisionImpairedActive);
    }

    void FormShow(QObject*)
    {
        ShowAttention(Qn38_05Unit::NameCol);
        Recompute();
    }

    void UserYesNo(QObject*)
    {
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        // Comes before CalcTotals so that the last edit is in the offsets.
        Recompute();
        SetTarget(ZoneOffset::NotionalSummaryPage);
        CalcHooks().CalcTotals();
    }

    // The largest notional offset at the higher rate among the eligible children.
    double MaxRebate = 0;

private:
    void Recompute()
    {
        using namespace Qn38_05Unit;
        // Takes in all rows in grid order, unnamed ones too, so that positions in the result still
        // match the grid.
        std::vector<ZoneOffset::TDependant> rows;
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column <= DaysCol; ++column)
                cells << fGrid->GetCell(column, row);
            rows.push_back(ZoneOffset::ReadDependant(cells));
        }
        // Besides the offsets, this call updates MaxRebate through the pointer.
        const std::vector<ZoneOffset::TNotional> offsets = ZoneOffset::NotionalOffsets(rows, &MaxRebate);
        for (int row = 1; row <= static_cast<int>(offsets.size()); ++row) {
            // Grid rows count from 1 and the vector from 0: row 1 takes offsets[0].
            const ZoneOffset::TNotional& notional = offsets[static_cast<size_t>(row - 1)];
            // Cells are written only on a change, since Recompute runs at each move between cells
            // and mostly finds the same values.
            if (fGrid->GetCell(OffsetCol, row) != notional.offset)
                fGrid->SetCell(OffsetCol, row, notional.offset);
            if (fGrid->GetCell(HigherRateCol, row) != notional.higherRate)
                fGrid->SetCell(HigherRateCol, row, notional.higherRate);
        }
    }

    void ShowAttention(int column)
    {
        auto* label = Control<TTextLbl>("lblAttention");
        // Days, column 4, shows section 5. The notional offset, column 5, has no instruction, so
        // the label is hidden there.
        const bool shown = column >= 0 && column <= Qn38_05Unit::DaysCol;
        label->setVisible(shown);
        if (shown)
            label->SetCurrentSection(column + 1);
    }

    QarnGrid* fGrid = nullptr;
};

QARN_REGISTER_SCREEN(Qn38_05, TQ38_05, QARN_SCREEN_HANDLER(TQ38_05, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQ38_05, FormShow), QARN_SCREEN_HANDLER(TQ38_05, UserYesNo))
