/*
 * Runs the question and table screens of the income tests from each item's row of field numbers.
 * No on the question writes the item off and moves on, while Yes opens the table. In the table,
 * UserYesNo stores the column sum, marks the item reviewed and calls the page routine; CheckValid
 * can still refuse to leave, and StoreControls keeps the amount in step with the rows without
 * marking the item. The three private flags carry what UserYesNo decided to CheckValid and to the
 * destroy handler, which tidies the rows and the return page.
 */
#include "screens/deductions/IncomeTestScreens.h"

#include "screens/common/BoundGrid.h"

#include "Morvik/GridColumn.h"
#include "Morvik/PrefilledGridRows.h"
#include "Morvik/TaxCheckColumn.h"
#include "Morvik/TaxStringColumn.h"
#include "calc/CalcHelpers.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/MoneyMath.h"
#include "screens/common/ScreenConventions.h"
#include "shell/InterviewForm.h"
#include "shell/NavigationAction.h"

#include <QtWidgets/QGridLayout>

namespace IncomeTestItems {

// Each routine leads to the following item, IT1 to IT2 and so on. IT7 has none, so the default
// GoOn does nothing for it.
const TIncomeTestItem FringeBenefits{"IT1 – Total reportable fringe benefits amounts", 126, 403, 2728, &GoToIT2};
const TIncomeTestItem EmployerSuper{"IT2 – Reportable employer superannuation contributions", 2680,
                                    ReportableEmployerSuperGrid::Field, 2729, &GoToIT3};
const TIncomeTestItem GovernmentPensions{"IT3 – Tax-free government pensions", 2681, TaxFreeGovernmentPensionsGrid::Field,
                                         2730, &GoToIT4};
const TIncomeTestItem TargetForeignIncome{"IT4 – Target foreign income", 2682, 2714, 2731, &GoToIT5};
const TIncomeTestItem ChildSupport{"IT7 – Child support you paid", 2685, 2715, 2734, nullptr};

} // namespace IncomeTestItems

namespace IncomeTestScreensUnit {

constexpr int DescriptionWidth = 300;
constexpr int AmountWidth = 300;
constexpr int SourceWidth = 110;
constexpr int DeleteWidth = 90;
constexpr int TextLength = 30;
constexpr int AmountLength = 8;
constexpr double MaxAmount = 99999999;

const TControlDef PrefillNote[] = {
    {.kind = TCtl::Text,
     .name = "lblPrefill",
     .text = "Some of these amounts were downloaded. Questions about them go to the payer. If an amended "
             "payment summary changes an amount, update this table.",
     .box = tlkAttention},
};

// The labels hold a non-ASCII dash, so the bytes must be read as UTF-8.
QString Text(const char* text)
{
    return QString::fromUtf8(text);
}

TTaxStringColumn* AddTextColumn(QarnGrid* grid, const char* header, int width)
{
    auto* column = new TTaxStringColumn(grid);
    column->SetHeader(Text(header));
    column->SetWidth(width);
    return column;
}

// A hidden column still takes up an index, which keeps the columns after it at their expected
// numbers.
void AddHiddenColumn(QarnGrid* grid)
{
    auto* column = new TTaxStringColumn(grid);
    column->SetWidth(0);
    column->SetVisible(false);
}

} // namespace IncomeTestScreensUnit

// Puts the widget across three columns at the bottom and lets it take the spare height. If the
// last of 5 rows is a stretching one, its stretch is reset and the widget goes into that row,
// index 4; otherwise it gets a new row, index 5. A screen without a grid layout is left as it is.
void PlaceBelowRows(TQuestionScreen& screen, QWidget* widget)
{
    auto* grid = qobject_cast<QGridLayout*>(screen.layout());
    if (!grid)
        return;
    int row = grid->rowCount();
    if (row > 0 && grid->rowStretch(row - 1) > 0)
        grid->setRowStretch(--row, 0);
    grid->addWidget(widget, row, 0, 1, 3);
    grid->setRowStretch(row, 1);
}

// The opening question ------------------------------------------------------------------

TIncomeTestQuestion::TIncomeTestQuestion(QWidget* owner, const TIncomeTestItem& item,
                                         std::span<const TControlDef> rows)
    : TQuestionScreen(owner), fItem(item)
{
    BuildForm(rows);
}

void TIncomeTestQuestion::UserYesNo(QObject* sender)
{
    if (IsYes(sender)) {
        SetTarget(NextScreen);
        ShowPage();
        return;
    }
    // A false result ends the handler before the item is marked reviewed, and the page stays.
    if (!IncomeTestNo(*this, QString::fromUtf8(fItem.label), fItem.amountField, fItem.tableField))
        return;
    SetFieldChecked(fItem.reviewedField);
    GoOn();
    ShowPage();
}

void TIncomeTestQuestion::GoOn()
{
    if (fItem.goOn)
        fItem.goOn();
}

// The table -----------------------------------------------------------------------------

TIncomeTestTable::TIncomeTestTable(QWidget* owner, const TIncomeTestTableDef& def) : TQuestionScreen(owner), fDef(def)
{
    using namespace IncomeTestScreensUnit;
    const TControlDef intro[] = {{.kind = TCtl::Text, .name = "lblIntro", .text = def.intro}};
    BuildForm(intro);
    if (def.prefill) {
        BuildForm(PrefillNote);
        PrefillLabel()->setVisible(false);
    }

    fGrid = NewBoundGrid(this, "grdTable", {}, def.item->tableField, 220);
    fGrid->SetMustSupplyCol1(true);
    AddTextColumn(fGrid, def.descriptionHeader, DescriptionWidth)->SetMaxLength(TextLength);
    TTaxStringColumn* amount = AddTextColumn(fGrid, def.amountHeader, AmountWidth);
    amount->SetColType(ctNumeric);
    amount->SetValidChars(QStringLiteral("0..9"));
    amount->SetMaxLength(AmountLength);
    amount->SetMaxValue(MaxAmount);
    // The order of creation fixes the indexes and must match PrefillColumns: 0 description, 1
    // amount, 2 hidden flag, 3 source, 4 delete tick.
    if (def.prefill) {
        AddHiddenColumn(fGrid);
        auto* source = new TTaxSourceStrColumn(fGrid);
        source->SetHeader(QStringLiteral("Source"));
        source->SetWidth(SourceWidth);
        auto* remove = new TTaxCheckColumn(fGrid);
        remove->SetHeader(QStringLiteral("Select to delete"));
        remove->SetWidth(DeleteWidth);
        fGrid->SetDataSourceCol(IncomeTestItems::PrefillColumns.source);
        fGrid->SetDeleteCheckCol(IncomeTestItems::PrefillColumns.deleteCheck);
    }
    // Pads with hidden columns: a plain table with a columnCount of 4 has two so far and gets
    // indexes 2 and 3.
    while (fGrid->GetColCount() < def.columnCount)
        AddHiddenColumn(fGrid);
    PlaceBelowRows(*this, fGrid);

    if (def.prefill) {
        const TPrefillGridColumns c = IncomeTestItems::PrefillColumns;
        QarnGrid* grid = fGrid;
        // The callback marks a row as typed in by the user. It captures the grid pointer and the
        // column numbers by value, not the local variables.
        fPrefill.Install(fGrid, c, [grid, c](int row) {
            grid->SetCell(c.flag, row, QStringLiteral("N"));
            grid->SetCell(c.source, row, QStringLiteral("MANUAL"));
        });
    }

    OnDestroy = [this](QObject*) {
        if (fDef.prefill && fGrid)
            ProcessPreFillGridOnScreenExit(*fGrid, IncomeTestItems::PrefillColumns.first,
                                           IncomeTestItems::PrefillColumns.source);
        // Left by the navigator, the menu or Back: the review screen's page is not
        // where a later item should go.
        if (!fLeftByNext)
            ClearField(IncomeTestItems::ReturnPageField);
    };
}

TTextLbl* TIncomeTestTable::PrefillLabel() const
{
    return Control<TTextLbl>("lblPrefill");
}

void TIncomeTestTable::FormShow(QObject*)
{
    canSetEditText = false;
    if (fDef.prefill)
        fPrefill.ShowRows(TSpareRow::None);
    // Switched back on before Shown, so that changes an item makes there do set off the edit
    // reactions.
    canSetEditText = true;
    Shown();
}

void TIncomeTestTable::AppendRowAfterLastUsed()
{
    // Rows count from 1, so the row count is also the last row's number and 0 means there is none.
    const int last = fGrid->RowCount();
    if (last == 0 || !fGrid->RowIsEmpty(last))
        fGrid->InsertRow(last);
}

void TIncomeTestTable::UserYesNo(QObject* sender)
{
    const bool byNext = IsNext(sender);
    if (fDef.nextButtonOnly && !byNext)
        return;
    if (!BeforeStore())
        return;
    double amount = fGrid->GetColumnSum(IncomeTestItems::AmountCol);
    // Rows of zeros sum to the entered zero: still nothing to report.
    if (amount <= EnteredZero) {
        if (!QarnWarn(IncomeTestScreensUnit::Text(fDef.mustComplete), QStringLiteral("Warning"), false)) {
            // On Next, returning is enough to stay. On any other way out the leaving is already
            // under way, so CheckValid has to be told to refuse it.
            fStay = !byNext;
            return;
        }
        amount = EnteredZero;
    }
    SetFieldVal(fDef.item->amountField, amount);
    SetFieldChecked(fDef.item->reviewedField);
    AfterStore();
    fLeftByNext = byNext;
    // Read before GoOn, because the page routine takes the value out of the field.
    fReturnPage = GetFieldVal(IncomeTestItems::ReturnPageField);
    if (byNext)
        GoOn();
}

void TIncomeTestTable::StoreControls(QObject*)
{
    const int field = fDef.item->amountField;
    const double sum = fGrid->GetColumnSum(IncomeTestItems::AmountCol);
    if (sum > EnteredZero) {
        // Writes only a real change: with 500 stored, rows of 300 and 150 write 450, while rows
        // that still sum to 500 write nothing.
        if (MoneyMath::FromDollars(GetFieldVal(field, true)) != MoneyMath::FromDollars(sum))
            SetFieldVal(field, sum);
        return;
    }
    // Nothing to report: a table not answered yet is left to Next's question; amounts
    // stored before and deleted since leave the item answered with nothing.
    if (GetFieldVal(field) > EnteredZero)
        SetFieldVal(field, EnteredZero);
}

void TIncomeTestTable::GoOn()
{
    if (fDef.item->goOn)
        fDef.item->goOn();
}

void TIncomeTestTable::CheckValid(QObject*, TCloseAction&)
{
    if (fStay) {
        // The refusal holds for one attempt; the next one is checked afresh.
        fStay = false;
        ScreenValid = false;
        return;
    }
    if (!LeavingForward())
        return;
    if (!fDef.prefill)
        DeleteEmptyRows(*fGrid, IncomeTestItems::DescriptionCol, IncomeTestItems::AmountCol);
    // The item's own check comes first, and when it refuses, the prefill check is not run.
    if (LeaveCheck() && (!fDef.prefill || fPrefill.OnLeave()))
        return;
    // The user stays after all, so what UserYesNo recorded for a completed Next is undone.
    fLeftByNext = false;
    if (fReturnPage > 0)
        SetFieldVal(IncomeTestItems::ReturnPageField, fReturnPage);
}

void TIncomeTestTable::DeleteGridRows(QObject*)
{
    if (fDef.prefill)
        fPrefill.DeleteTickedRows();
    RowsDeleted();
}
