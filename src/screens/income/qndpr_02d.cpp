// Pages 1752, 2405 and 4004: the cost elements of an asset bought before 21 September
// 1999 and disposed of at a gain. Each element is indexed by the consumer price index,
// which reduces the further assessable balancing adjustment. The first row is the
// purchase cost, rewritten from the asset each time the page is shown.
#include "screens/common/BoundGrid.h"
#include "screens/common/QuestionScreen.h"
#include "calc/DepreciationArithmetic.h"
#include "screens/income/DepreciationPages.h"

#include "Morvik/TaxStringColumn.h"
#include "Morvik/Textlbl.h"
#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/InterviewPosition.h"
#include "core/WorksheetStore.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QTimer>

namespace qndpr_02dUnit {

// The rows of the table are kept in field 1118. The fields from 711 down to 1144 belong to the
// asset: some feed the calculation and others take its results.
constexpr int GridField = 1118;
constexpr int AcquiredField = 711;
constexpr int DisposedField = 717;
constexpr int CostField = 746;
constexpr int FractionField = 1131;
// This is the adjustment before indexation. It is only read here, so the calculation can run many
// times over without reducing its own result again.
constexpr int FurtherBeforeIndexationField = 1121;
constexpr int ReductionField = 1123;
constexpr int RemainderField = 1124;
constexpr int AssessableField = 1129;
constexpr int FurtherAssessableField = 1112;
constexpr int OffsetsField = 728;
constexpr int FbaNoField = 1114;
constexpr int TotalAssessableField = 719;
constexpr int PPPercentField = 1141;
constexpr int NPPPercentField = 1142;
constexpr int PPTotalAssessableField = 1143;
constexpr int NPPTotalAssessableField = 1144;

// These positions must follow the order of Columns. The help text's sections follow the same order
// but count from 1.
constexpr int DateCol = 0;
constexpr int DescriptionCol = 1;
constexpr int AmountCol = 2;
constexpr int ExcludedCol = 3;
constexpr int CPICol = 4;
constexpr int FactorCol = 5;
constexpr int IndexedCol = 6;
// GetCell and SetCell count rows from 1. The events that pass a platformRow count from 0, so they
// compare with PurchaseRow - 1.
constexpr int PurchaseRow = 1;

// The last three columns are read-only because CalcIndexation fills them in.
const TGridColumnDef Columns[] = {
    {.header = "Date incurred", .width = 90, .type = ctDate, .maxLength = 10, .validChars = "0..9,/"},
    {.header = "Description of expense", .width = 200, .maxLength = 40},
    {.header = "Amount", .width = 90, .type = ctNumeric, .maxLength = 10, .validChars = "0..9,.", .totalled = true,
     .decimals = 2},
    {.header = "Excluded\namount", .width = 90, .type = ctNumeric, .maxLength = 10, .validChars = "0..9,.",
     .totalled = true, .decimals = 2},
    {.header = "CPI", .width = 60, .type = ctNumeric, .maxLength = 10, .decimals = 1, .readOnly = true},
    {.header = "Indexation\nfactor", .width = 70, .type = ctNumeric, .maxLength = 10, .decimals = 3,
     .readOnly = true},
    {.header = "Indexed amount", .width = 100, .type = ctNumeric, .maxLength = 10, .totalled = true, .decimals = 2,
     .readOnly = true},
};

const TControlDef Above[] = {
    {.kind = TCtl::Text, .name = "TitleLbl", .text = "<bold>Depreciation/Decline in value worksheet \u2013 cost "
                                                      "elements</bold>"},
    {.kind = TCtl::Text,
     .name = "BodyLbl",
     .text = "The further assessable balancing adjustment of <V1121> can be reduced by calculating the effect of "
             "indexation on the cost base."},
    {.kind = TCtl::Text,
     .name = "lblOtherCosts",
     .text = "Enter in the table any other costs of the asset that were not part of its purchase cost, such as "
             "the costs of improving it. The CPI, the indexation factor and the indexed amount are calculated for "
             "you. <J1163>What are cost elements?</J>"},
};

const TControlDef Below[] = {
    {.kind = TCtl::Text,
     .name = "ResultLbl",
     .text = "Indexation has reduced the further assessable adjustment by:<X560><V1123>\n"
             "<X0>The total further assessable balancing adjustment is:<X560><V1124>"},
    {.kind = TCtl::Text,
     .name = "YBLbl",
     .text = "<s1>The purchase cost of the asset is already entered in the first row. Add only the costs that "
             "were not part of it, and enter the date each was incurred.\n"
             "<s2>Enter a brief description of the expense.\n"
             "<s3>Enter the amount you paid or must pay.\n"
             "<s4>Enter any part of the amount that does not form part of the cost. <J1163>What is an excluded "
             "amount?</J>\n"
             "<s5>The CPI for the quarter the expense was incurred is calculated for you.\n"
             "<s6>The indexation factor is calculated for you.\n"
             "<s7>The indexed amount is calculated for you.",
     .box = tlkAttention},
};

// A cell's number as typed, without the grouping and currency marks the column shows.
QString PlainCell(QarnGrid* grid, int column, int row)
{
    const QString text = grid->GetCell(column, row);
    // Only a TTaxStringColumn can strip its own formatting; the text of another kind of column is
    // returned as it stands.
    if (auto* stringColumn = dynamic_cast<TTaxStringColumn*>(grid->Columns(column)))
        return stringColumn->UnFormatStrText(text);
    return text;
}

// The asset page keeps the taxable-use fraction as number text.
double FractionOf(int field)
{
    // A blank or unreadable fraction counts as 0.
    return StrToFloatDef(GetFieldStr(field).trimmed(), 0);
}

} // namespace qndpr_02dUnit

// FormCreate picks the asset's worksheet, AfterFormShow fills the first row and calculates, and
// each cell left calculates again. The results go straight into the asset's fields, so there is no
// separate store step.
class TQdpr_02d : public TQuestionScreen {
public:
    explicit TQdpr_02d(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace qndpr_02dUnit;
        BuildForm(Above);
        fGrid = NewBoundGrid(this, "XGrid1", Columns, GridField, 200);
        fGrid->SetRowAutoInc(true);
        AddFullWidthRow(fGrid);
        BuildInto(this, Below);
        // The <V...> tags in these labels name fields, and this callback turns each number into
        // the amount shown. <V1121>, for example, shows the adjustment before indexation.
        for (const char* name : {"BodyLbl", "lblOtherCosts", "ResultLbl"})
            Control<TTextLbl>(name)->OnScreenTag = [](TTextLbl*, int field) { return BodyLblScreenTag(field); };
        fGrid->OnBeforeCellChange = [this](TEventType, int column, int platformRow) {
            LockFirstRow(column, platformRow == PurchaseRow - 1);
        };
        // Coming back into the grid may not change the cell, so the lock is set here as well, from
        // the current position. Row() counts from 1, unlike platformRow above.
        fGrid->OnEnter = [this](QObject*) { LockFirstRow(fGrid->Col(), fGrid->Row() == PurchaseRow); };
        fGrid->OnEnterCell = [this](QObject*, int column, int row) { XGrid1EnterCell(column, row); };
        // The indexation follows every cell left, whatever the way.
        fGrid->OnExitCell = [this](QObject*, int, int) { CalcIndexation(); };
        // A click on the purchase cost lands on the row below it.
        fGrid->OnSelectCell = [this](QObject*, int column, int platformRow, bool& canSelect) {
            const bool firstRow = platformRow == PurchaseRow - 1;
            // In vision impaired mode the first row can be entered, so that it can be read, but it
            // is still locked against typing.
            if (VisionImpairedActive || !firstRow) {
                LockFirstRow(column, firstRow);
                return;
            }
            canSelect = false;
            // The move waits until the grid has finished with the refused click. The column is
            // kept, so a click on Amount in row 1 ends on Amount in row 2. With the grid as the
            // timer's context, nothing runs if the grid is destroyed first.
            QTimer::singleShot(0, fGrid, [grid = fGrid, column] { grid->FocusCell(column, PurchaseRow + 1); });
        };
    }

    void FormCreate(QObject*)
    {
        TInterviewForm* host = Host();
        // Without a host no worksheet is opened and fKind stays 0.
        if (!host)
            return;
        fKind = host->CurrentWorksheetKind;
        // The asset whose cost elements these are; when none was handed over, the one
        // open before (an earlier version opened the second asset here).
        int number = host->DepnWorksheetLeftFrom;
        // With nothing handed over and worksheet 3 open, asset 3 is used if it is of the same
        // kind. A worksheet of another kind, or none open, falls back to number 1.
        if (number <= 0)
            number = OpenWorksheetKind == fKind && OpenWorksheetNo > 0 ? OpenWorksheetNo : 1;
        host->PrepareSpecificWorksheet(static_cast<int16_t>(fKind), static_cast<int16_t>(number), true, true);
        host->SetCaptionText(Depreciation::PageCaption(fKind));
    }

    void FormShow(QObject*)
    {
        if (Host())
            Host()->SetCaptionText(Depreciation::PageCaption(fKind));
        Control<TTextLbl>("BodyLbl")->Refresh();
    }

    void AfterFormShow(QObject*)
    {
        // The purchase cost has to be in the first row before the calculation reads the table; the
        // other way round, the results would rest on the row's earlier contents.
        LoadXGrid1();
        CalcIndexation();
        fGrid->viewport()->update();
    }

    // No entry on this page holds the user back.
    void CheckValid(QObject*, TCloseAction&) {}

    void UserYesNo(QObject*)
    {
        // Calculated once more, so that the stored totals do not depend on the last cell having
        // been left first.
        CalcIndexation();
        // The screen serves three pages, so the next one is counted from the current page rather
        // than fixed.
        SetTarget(Global::PageIndex() + 1);
    }

    static QString BodyLblScreenTag(int field) { return FormatCurr(GetFieldVal(field), 0); }

private:
    void LoadXGrid1()
    {
        using namespace qndpr_02dUnit;
        // There are always at least two rows, so the cursor has somewhere to go below the locked
        // purchase cost.
        if (fGrid->RowCount() < PurchaseRow + 1)
            fGrid->SetRowCount(PurchaseRow + 1);
        fGrid->SetCell(DateCol, PurchaseRow, GetFieldStr(AcquiredField));
        fGrid->SetCell(DescriptionCol, PurchaseRow, QStringLiteral("Cost for depreciation"));
        // The date, description and amount are overwritten from the asset, so a change made on the
        // asset's own page shows up here. The excluded amount of the row is left alone.
        fGrid->SetCell(AmountCol, PurchaseRow, FormatFloat(QStringLiteral("###0.00"), GetFieldVal(CostField)));
        if (!VisionImpairedActive) {
            fGrid->SelectCell(DateCol, PurchaseRow + 1);
            // The cursor now stands on row 2, so the four entry columns are opened for typing.
            for (int column = DateCol; column <= ExcludedCol; ++column)
                LockFirstRow(column, false);
        }
    }

    // The first row stands for the purchase cost: no column of it takes typing.
    void LockFirstRow(int column, bool firstRow)
    {
        using namespace qndpr_02dUnit;
        // Read-only applies to a whole column, not to one cell, so it has to be switched each time
        // the cursor moves between the first row and the others. The calculated columns are left
        // out, because passing false for them would open them to typing.
        if (column >= DateCol && column <= ExcludedCol)
            fGrid->SetColReadOnly(column, firstRow, true);
    }

    void XGrid1EnterCell(int column, int row)
    {
        using namespace qndpr_02dUnit;
        LockFirstRow(column, row == PurchaseRow);
        // Column 2, the amount, is explained by section 3 of the help text.
        Control<TTextLbl>("YBLbl")->SetCurrentSection(column + 1);
        // This catches arrivals on the first row that did not come from a click and moves them
        // down a row in the same column.
        if (!VisionImpairedActive && row == PurchaseRow && fGrid->RowCount() > PurchaseRow)
            fGrid->FocusCell(column, PurchaseRow + 1);
    }

    void CalcIndexation()
    {
        using namespace qndpr_02dUnit;
        QList<Depreciation::TCostElement> elements;
        // Undated rows are added too, so that element row - 1 always belongs to grid row row.
        // Skipping one would put the results beside the wrong expense.
        for (int row = 1; row <= fGrid->RowCount(); ++row)
            elements.append({fGrid->GetCell(DateCol, row), PlainCell(fGrid, AmountCol, row),
                             PlainCell(fGrid, ExcludedCol, row)});
        const Depreciation::TIndexation result =
            Depreciation::CalcIndexation(elements, GetFieldStr(DisposedField), FractionOf(FractionField),
                                         GetFieldVal(CostField), GetFieldVal(FurtherBeforeIndexationField));
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            const bool dated = !elements.at(row - 1).date.trimmed().isEmpty();
            const Depreciation::TIndexedElement& indexed = result.rows.at(row - 1);
            // A row without a date shows blanks in the calculated columns, not zeros.
            fGrid->SetCell(CPICol, row, dated ? FormatFloat(QStringLiteral("0.00"), indexed.cpi) : QString());
            fGrid->SetCell(FactorCol, row, dated ? FormatFloat(QStringLiteral("0.000"), indexed.factor) : QString());
            fGrid->SetCell(IndexedCol, row, dated ? FormatFloat(QStringLiteral("0.00"), indexed.indexed) : QString());
        }
        // Both results are stored before the totals are worked out, since the reduction is read
        // back from its field below.
        SetFieldVal(ReductionField, result.reduction);
        SetFieldVal(RemainderField, result.remainder);
        TDateTime acquired = 0;
        // Without a readable acquisition date the asset's total assessable stays as it was; the
        // reduction and the remainder have been stored all the same.
        if (!IsDateNull(GetFieldStr(AcquiredField)) && TryStrToDate(GetFieldStr(AcquiredField).trimmed(), acquired)) {
            // The asset's total assessable takes the reduction in.
            Depreciation::TIndexedTotals totals;
            totals.assessable = GetFieldVal(AssessableField);
            totals.furtherAssessable = GetFieldVal(FurtherAssessableField);
            totals.furtherBeforeIndexation = GetFieldVal(FurtherBeforeIndexationField);
            totals.offsets = GetFieldVal(OffsetsField);
            totals.reduction = GetFieldVal(ReductionField);
            totals.fbaNo = FieldChecked(FbaNoField);
            totals.acquired = acquired;
            totals.kind = fKind;
            // A percentage that is blank or cannot be read counts as 0.
            totals.pp = PercStrToFloatDef(GetFieldStr(PPPercentField), 0);
            totals.npp = PercStrToFloatDef(GetFieldStr(NPPPercentField), 0);
            const Depreciation::TIndexedTotalsResult indexed = Depreciation::TotalsAfterIndexation(totals);
            SetFieldVal(TotalAssessableField, indexed.totalAssessable);
            // The two shares are written only when the calculation has set them; otherwise their
            // fields keep what they held.
            if (indexed.splitSet) {
                SetFieldVal(PPTotalAssessableField, indexed.pp);
                SetFieldVal(NPPTotalAssessableField, indexed.npp);
            }
        }
        // The label shows fields 1123 and 1124, which have just changed.
        Control<TTextLbl>("ResultLbl")->Refresh();
    }

    QarnGrid* fGrid = nullptr;
    int fKind = 0;
};

QARN_REGISTER_SCREEN(qndpr_02d, TQdpr_02d, QARN_SCREEN_HANDLER(TQdpr_02d, FormCreate),
                     QARN_SCREEN_HANDLER(TQdpr_02d, FormShow), QARN_SCREEN_HANDLER(TQdpr_02d, AfterFormShow),
                     QARN_SCREEN_HANDLER(TQdpr_02d, UserYesNo), QARN_SCREEN_HANDLER(TQdpr_02d, CheckValid))
