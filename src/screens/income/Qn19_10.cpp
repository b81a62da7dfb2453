// Page 2609: category 2 income, typed or downloaded. Every row needs its description,
// income type and amount.
#include "screens/common/BoundGrid.h"
#include "screens/common/PrefillGrid.h"
#include "screens/common/QuestionScreen.h"
#include "screens/income/OtherIncome.h"

#include "Morvik/PrefilledGridRows.h"
#include "core/FieldQueries.h"
#include "core/Globals.h"
#include "core/ReviewLabels.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace Qn19_10Unit {

constexpr int GridField = 847;
constexpr int AmountField = 542;
constexpr int DescriptionField = 204;

constexpr int ColDescription = 0;
constexpr int ColType = 1;
constexpr int ColAmount = 2;
constexpr int ColDownloaded = 3;
constexpr int ColSource = 4;
constexpr int ColDelete = 7;

const char* const ColumnNames[] = {"Description", "Income Type", "Amount"};

const TPrefillGridColumns Wiring{.first = ColDescription,
                                 .lastData = ColAmount,
                                 .flag = ColDownloaded,
                                 .source = ColSource,
                                 .deleteCheck = ColDelete};

const TGridColumnDef Columns[] = {
    {.header = "Description\n(Sent to the KVO)", .width = 220, .maxLength = 36, .sortable = true},
    {.kind = TCol::PickList, .header = "Income\ntype", .width = 60, .maxLength = 3, .items = "IT5,O"},
    {.header = "Amount", .type = ctNumeric, .maxLength = 8, .validChars = "0..9", .totalled = true},
    {.header = "Down-\nloaded", .maxLength = 30, .hidden = true, .readOnly = true},
    {.kind = TCol::Source, .header = "Source", .width = 90, .sortable = true},
    {.header = "Income from a financial \ninvestment", .type = ctNumeric, .maxLength = 8, .hidden = true,
     .readOnly = true},
    {.header = "Other income", .type = ctNumeric, .maxLength = 8, .hidden = true, .readOnly = true},
    {.kind = TCol::Check, .header = "Select to\ndelete", .width = 60},
};

const TControlDef Intro[] = {
    {.kind = TCtl::Text,
     .name = "stxF9Msg",
     .text = "This screen contains a table and you will need to use keyboard shortcuts for navigation. Use the F9 "
             "Key to read a list of keyboard shortcuts."},
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "As you have received category 2 income, you will need to complete the table below."},
};

const TControlDef Below[] = {
    {.kind = TCtl::Text,
     .name = "AttentionTextLbl",
     .text = "<bold>Income type</bold>\nIT5: income from a financial investment (it is used at income test IT5).\n"
             "O: other income.",
     .box = tlkAttention},
    {.kind = TCtl::Text,
     .name = "PrepopTextLbl",
     .text = "Some of these details were pre-filled. If you have questions about the pre-filled data, contact the "
             "payer.",
     .box = tlkAttention},
};

} // namespace Qn19_10Unit

class TQ19_10 : public TQuestionScreen {
public:
    explicit TQ19_10(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace Qn19_10Unit;
        BuildForm(Intro);
        fGrid = NewBoundGrid(this, "Category2IncomeXGrid", Columns, GridField, 200);
        AddFullWidthRow(fGrid);
        BuildInto(this, Below);
        for (const char* name : {"stxF9Msg", "AttentionTextLbl", "PrepopTextLbl"})
            Control<TTextLbl>(name)->hide();
        fWiring.Install(fGrid, Wiring, [this](int row) {
            fGrid->SetCell(ColDownloaded, row, QStringLiteral("N"));
            fGrid->SetCell(ColSource, row, GetSourceTypeString(itManual));
        });
        // The income type column explains its codes while it is current.
        const TXGridCellEvent entered = fGrid->OnEnterCell;
        fGrid->OnEnterCell = [this, entered](QObject* sender, int column, int row) {
            if (entered)
                entered(sender, column, row);
            Control<TTextLbl>("AttentionTextLbl")->setVisible(fGrid->Col() == ColType);
        };
    }

    void FormCreate(QObject*) { Control<TTextLbl>("stxF9Msg")->setVisible(VisionImpairedActive); }

    void FormShow(QObject*)
    {
        using namespace Qn19_10Unit;
        fGrid->ClearCheckboxColumns(ColDelete);
        const bool downloaded = fWiring.OnShow();
        if (downloaded && !fGrid->RowIsEmpty(fGrid->RowCount()))
            fGrid->InsertRow(fGrid->RowCount());
        Control<TTextLbl>("PrepopTextLbl")->setVisible(downloaded);
        Control<TTextLbl>("AttentionTextLbl")->hide();
    }

    void UserYesNo(QObject*)
    {
        using namespace Qn19_10Unit;
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        if (!DisplayReviewLabel(QStringLiteral("TQ19_08")))
            RemoveReviewLabelVisible(QStringLiteral("TQ19_02"));
        const QString description = fGrid->GetCell(ColDescription, 1).trimmed();
        if (!description.isEmpty())
            SetFieldStr(DescriptionField, description);
        SetFieldVal(AmountField, fGrid->GetColumnSum(ColAmount));
        CalcOtherIncomeReturn();
        SetTarget(NextQuestion);
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace Qn19_10Unit;
        ScreenValid = true;
        DeleteEmptyRows(*fGrid, ColDescription, ColAmount);
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            if (fGrid->GetCell(ColDescription, row).trimmed().isEmpty()
                && fGrid->GetCell(ColType, row).trimmed().isEmpty() && fGrid->GetCell(ColAmount, row).trimmed().isEmpty())
                continue;
            for (int column = ColDescription; column <= ColAmount; ++column)
                if (fGrid->GetCell(column, row).trimmed().isEmpty()) {
                    ScreenValid = false;
                    fGrid->setFocus(Qt::OtherFocusReason);
                    fGrid->FocusCell(column, row);
                    MessageDlg(QLatin1String(ColumnNames[column])
                                   + QStringLiteral(" is required when entering category 2 income."),
                               mtInformation, mbOK, 0);
                    return;
                }
        }
        fWiring.OnLeave();
    }

    void DeleteGridRows(QObject*) { fWiring.DeleteTickedRows(); }

    void RefreshChildForm() override
    {
        TQuestionScreen::RefreshChildForm();
        fWiring.Refresh();
    }

private:
    QarnGrid* fGrid = nullptr;
    TPrefillGrid fWiring;
};

QARN_REGISTER_SCREEN(Qn19_10, TQ19_10, QARN_SCREEN_HANDLER(TQ19_10, FormCreate),
                     QARN_SCREEN_HANDLER(TQ19_10, FormShow), QARN_SCREEN_HANDLER(TQ19_10, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ19_10, CheckValid), QARN_SCREEN_HANDLER(TQ19_10, DeleteGridRows))
