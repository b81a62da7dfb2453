// Pages 1738, 1743 and 4905: the deduction and closing balance of every project of the
// kind. The rows come from the worksheets, so none is added or deleted here.
#include "screens/common/BoundGrid.h"
#include "screens/common/QuestionScreen.h"
#include "screens/income/ProjectPool.h"

#include "Morvik/XGrid.h"
#include "calc/CalcWorksheetTotals.h"
#include "core/FieldCatalogue.h"
#include "core/Globals.h"
#include "core/MessageDlg.h"
#include "core/ScratchFieldsGuard.h"
#include "core/WorksheetStore.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace QnPPD_04Unit {

// Fields 715 and 720 are the results TQPPD_03 stored for each project.
constexpr int SummaryField = 1218;
constexpr int TaxableDeductionField = 715;
constexpr int ClosingField = 720;

// LoadXGrid fills these columns by position, so their order must stay name, deduction, closing
// balance.
const TGridColumnDef Columns[] = {
    {.header = "Project name", .width = 260, .maxLength = 50, .readOnly = true},
    {.header = "Deduction allowed", .width = 140, .type = ctNumeric, .maxLength = 10, .totalled = true,
     .readOnly = true},
    {.header = "Closing balance", .width = 140, .type = ctNumeric, .maxLength = 10, .totalled = true,
     .readOnly = true},
};

const TControlDef Above[] = {
    {.kind = TCtl::Text, .name = "lblSummary", .text = "<bold>Summary of deductions and closing balances</bold>"},
    {.kind = TCtl::Text,
     .name = "lblTableInstructions",
     .text = "The table has three columns: project name, deduction allowed and closing balance."},
};

// Gives whole dollars without a sign, as the cells are numeric and totalled: 99.6 becomes "100".
QString Whole(int field)
{
    return QString::number(GetFieldVal(field, true), 'f', 0);
}

} // namespace QnPPD_04Unit

// Shows the results of the projects side by side. FormShow updates the kind's totals and then
// rebuilds the grid from the worksheets, so nothing typed here could last; the columns are
// read-only for that reason.
class TQPPD_04 : public TQuestionScreen {
public:
    explicit TQPPD_04(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace QnPPD_04Unit;
        BuildForm(Above);
        fGrid = NewBoundGrid(this, "XGrid1", Columns, SummaryField, 200);
        AddFullWidthRow(fGrid);
        // The key comes by reference. Delete and Insert show a message and are then set to 0, so
        // the grid does not act on them; other keys return early and keep their normal effect.
        fGrid->OnKeyDown = [](QObject*, int& key, QChar&, Qt::KeyboardModifiers) {
            if (key == Qt::Key_Delete)
                qarnMessageDlg(QStringLiteral("Row deletion not allowed on this grid"), mtError, mbOK, 0, QarnCaption);
            else if (key == Qt::Key_Insert)
                qarnMessageDlg(QStringLiteral("Row insertion not allowed on this grid"), mtError, mbOK, 0, QarnCaption);
            else
                return;
            key = 0;
        };
    }

    void FormCreate(QObject*) { Control<QWidget>("lblTableInstructions")->setVisible(VisionImpairedActive); }

    void FormShow(QObject*)
    {
        const int kind = ProjectPool::Kind();
        if (Host())
            Host()->SetCaptionText(ProjectPool::Caption(kind, false));
        // The totals are updated before the rows are loaded, so the grid is filled from the
        // worksheets as they stand after that step.
        ProcessWorksheet(kind);
        LoadXGrid(kind);
    }

    // There is nothing to check or store on this page, so going on simply leads back to the page
    // that opened the pool.
    void UserYesNo(QObject*) { ProjectPool::TargetReturnPage(); }

private:
    void LoadXGrid(int kind)
    {
        using namespace QnPPD_04Unit;
        // Old rows are removed before the new count is set, so a project deleted since the last
        // visit leaves no line behind. With no worksheets the grid stays empty.
        fGrid->Clear();
        const int count = WorkSheetRecCount(kind);
        fGrid->SetRowCount(count);
        // Each load in the loop replaces the current field values, so the guard has to exist
        // before the first load and last until the loop is done.
        TScratchFieldsGuard guard;
        for (int number = 1; number <= count; ++number) {
            // Worksheets and grid rows both count from 1, so worksheet 3 fills row 3. The cells
            // are read from the current fields and must therefore follow the load.
            LoadWorksheet(kind, number);
            fGrid->SetCell(0, number, GetFieldStr(WorksheetTitleField));
            fGrid->SetCell(1, number, Whole(TaxableDeductionField));
            fGrid->SetCell(2, number, Whole(ClosingField));
            // Puts the worksheet back under its own number before the next one is loaded over it.
            StoreWorksheet(kind, number, false);
        }
    }

    QarnGrid* fGrid = nullptr;
};

QARN_REGISTER_SCREEN(QnPPD_04, TQPPD_04, QARN_SCREEN_HANDLER(TQPPD_04, FormCreate),
                     QARN_SCREEN_HANDLER(TQPPD_04, FormShow), QARN_SCREEN_HANDLER(TQPPD_04, UserYesNo))
