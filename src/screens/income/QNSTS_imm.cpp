// Page 1746: the small business instant asset write-off, worksheet 1 of the simplified
// depreciation kind. Each row's deductible and assessable amounts follow its business
// use; Next splits the totals between PP and NPP.
#include "screens/common/BoundGrid.h"
#include "screens/common/QuestionScreen.h"
#include "screens/income/BusinessItem.h"
#include "screens/income/SmallBusinessPools.h"

#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "core/MoneyMath.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace QNSTS_immUnit {

// Builds an asset table between explanatory text and two percentage boxes, and keeps two
// calculated columns in step with the typed ones. Leaving a typed amount cell runs DoCalc, which
// rewrites both calculated columns; the adjustable value cell is also guarded by
// XGrid1CanExitCell, which may hold the cell or delete its row. CheckValid tests the values and
// percentages and, on success, sets UserYesNo as the handler that recalculates and stores.
// StoreControls shares WriteTotals with it, so both ways of leaving split the totals alike.
constexpr int GridField = 744;
// The table is padded to this many rows when shown, and again after a deletion leaves fewer.
constexpr int StartRows = 8;
constexpr int ColDescription = 0;
constexpr int ColUse = 1;
constexpr int ColAdjustable = 2;
constexpr int ColDeductible = 3;
constexpr int ColTermination = 4;
constexpr int ColAssessable = 5;
// In whole dollars, 999 passes without a question, 1000 to 19999 raises it, and 20000 is refused.
constexpr double MaximumValue = 19999;
constexpr double QuestionAbove = 999;

const QString ValueRange = QStringLiteral("Value must be between 0 and $19999.");
const QString AcquiredQuestion = QStringLiteral(
    "Was this asset acquired and installed ready for use on or after 7.30pm (AEST) on 12 May 2015?\r\n\r\nIf you "
    "answer No, Qarn will delete the impacted row. You should consider whether you should enter this data in the "
    "General small business pool worksheet.");

// The Col constants index this array, so moving a column means changing its constant too. The
// adjustable value takes five digits, up to 99999, so its length alone does not keep it within
// MaximumValue; the exit check and CheckValid compare the number.
const TGridColumnDef Columns[] = {
    {.header = "Description\n(Not sent to the KVO)", .width = 200, .maxLength = 30},
    {.header = "Business use\npercentage", .width = 90, .type = ctNumeric, .maxLength = 6, .validChars = "0..9,.",
     .decimals = 2},
    {.header = "Adjustable value\nor 2nd element cost", .width = 120, .type = ctNumeric, .maxLength = 5,
     .validChars = "0..9"},
    {.header = "Deductible\namount", .width = 90, .type = ctNumeric, .maxLength = 4, .totalled = true,
     .readOnly = true},
    {.header = "Termination\nvalue", .width = 90, .type = ctNumeric, .maxLength = 8, .validChars = "0..9"},
    {.header = "Assessable\namount", .width = 90, .type = ctNumeric, .maxLength = 8, .totalled = true,
     .readOnly = true},
};

const TControlDef Above[] = {
    {.kind = TCtl::Text, .name = "lblHeading", .text = "<bold>Small business instant asset write-off</bold>"},
    {.kind = TCtl::Text,
     .name = "lblBudget",
     .text = "<bold>2015 budget announcement</bold>\nSmall businesses with an aggregate turnover under $2 million can "
             "immediately deduct assets costing less than <@GeneralSBPoolMinAssetCost>.",
     .box = tlkAttention},
    {.kind = TCtl::Text,
     .name = "lblReadHelp",
     .text = "Before you complete the table, read <J307>Small business instant asset write-off<.> and Accelerated "
             "initial deduction for motor vehicles on the KVO web site."},
};
// The box names are looked up as strings in the constructor, CheckValid and WriteTotals, so a
// rename here must be made there too.
const TControlDef Below[] = {
    {.kind = TCtl::Text,
     .name = "lblApportion",
     .text = "You are required to make a reasonable apportionment of the depreciation deduction between primary "
             "production (PP) and non-primary production (NPP) activities. Enter the percentage applicable to "
             "primary and non-primary production."},
    {.kind = TCtl::Edit, .name = "PPLVPPerc", .tag = 729, .field = dtSmallStr, .text = "PP %",
     .validChars = "-,0..9,.,%", .maxLength = 6, .numeric = ntPercentage},
    {.kind = TCtl::Edit, .name = "NPLVPPerc", .tag = 730, .field = dtSmallStr, .text = "NPP %",
     .validChars = "-,0..9,.,%", .maxLength = 6, .numeric = ntPercentage},
};

} // namespace QNSTS_immUnit

class TQSTS_imm : public TQuestionScreen {
public:
    explicit TQSTS_imm(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace QNSTS_immUnit;
        // The parts are added in page order, and the percentage boxes must exist before the loop
        // below looks them up by name.
        BuildForm(Above);
        fGrid = NewBoundGrid(this, "XGrid1", Columns, GridField, 220);
        fGrid->SetColMaxValue(ColUse, 100);
        fGrid->SetColMaxValue(ColDeductible, 9999);
        AddFullWidthRow(fGrid);
        BuildInto(this, Below);
        fTimer = new SmallBusinessPools::TSwallowedClickTimer(this, fGrid, [this] { fRowDeleting = false; });

        // A description of spaces counts as none. Empty text is let through, so a cell can be
        // cleared in a row that has no description.
        fGrid->OnSetEditText = [this](QObject*, int column, int row, const QString& text) {
            // A row is described before anything else of it is typed.
            if (column != ColDescription && !text.isEmpty() && fGrid->GetCell(ColDescription, row).trimmed().isEmpty())
                fGrid->SetCell(column, row, QString());
        };
        fGrid->OnExitCell = [this](QObject*, int column, int) {
            // Only these three columns feed the calculated amounts; leaving the description
            // changes nothing to work out.
            if (column == ColUse || column == ColAdjustable || column == ColTermination)
                DoCalc();
        };
        fGrid->OnCanExitCell = [this](QObject*, int column, int row, int& newColumn, int& newRow, bool& canExit) {
            XGrid1CanExitCell(column, row, newColumn, newRow, canExit);
        };
        fGrid->OnAfterCellChange = [this](TEventType, int, int) { fRowDeleting = false; };
        for (const char* name : {"PPLVPPerc", "NPLVPPerc"}) {
            auto* box = Control<TTaxEdit>(name);
            box->OnEnter = [this](QObject*) { DoCalc(); };
        }
    }

    void FormCreate(QObject*) { SmallBusinessPools::OpenWorksheet(); }

    void FormShow(QObject*)
    {
        // Rows are padded first so that DoCalc walks the table at its full size.
        SmallBusinessPools::EnsureRows(fGrid, QNSTS_immUnit::StartRows);
        DoCalc();
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace QNSTS_immUnit;
        using SmallBusinessPools::Percentage;
        ScreenValid = true;
        // Going back skips the range check, but not the percentage check further down.
        if (!LeavingByBack()) {
            for (int row = 1; row <= fGrid->RowCount(); ++row) {
                if (AdjustableValue(row) > MaximumValue) {
                    MessageDlg(ValueRange, mtError, mbOK, 0);
                    fGrid->FocusCell(ColAdjustable, row);
                    ScreenValid = false;
                    return;
                }
            }
        }
        auto* pp = Control<TTaxEdit>("PPLVPPerc");
        const double total = Percentage(pp) + Percentage(Control<TTaxEdit>("NPLVPPerc"));
        // The larger sum shows whether either column holds an amount: deductible 0 with assessable
        // 400 still needs a split. Percentages of 60 and 30 then add up to 90 and are refused,
        // while a table without amounts accepts whatever percentages are there.
        const double amounts = std::max(BusinessItem::ColumnSum(*fGrid, ColDeductible),
                                        BusinessItem::ColumnSum(*fGrid, ColAssessable));
        if (amounts > EnteredZero && total != 100) {
            RefuseLeave(SmallBusinessPools::ApportionMessage, pp, mtError);
            return;
        }
        // Reached only when both checks have passed, since each failure returns earlier.
        SetYesNoHandler(&TQSTS_imm::UserYesNo);
    }

    void UserYesNo(QObject*)
    {
        // WriteTotals sums the calculated cells, not the typed ones, so they must be fresh before
        // it runs.
        DoCalc();
        WriteTotals(true);
        Global::SetQuestionAndScreen(CurrentQuestion, CurrentScreen - 1);
    }

    // The page's store step, by every way off: the totals as the table shows them.
    void StoreControls(QObject*) { WriteTotals(false); }

private:
    // The table's totals split between PP and NPP by the PP percentage: Next stores them
    // all, another way off only a total that differs from the stored one.
    void WriteTotals(bool every)
    {
        using namespace QNSTS_immUnit;
        const double deductible = BusinessItem::ColumnSum(*fGrid, ColDeductible);
        const double assessable = BusinessItem::ColumnSum(*fGrid, ColAssessable);
        const double pp = SmallBusinessPools::Percentage(Control<TTaxEdit>("PPLVPPerc"));
        // Only the PP share is rounded; NPP takes the remainder, so the two parts add up to the
        // total. A deductible total of 1001 at 33% gives 330 for PP and 671 for NPP.
        const double ppDeductible = double(MoneyMath::PercentOf(deductible, pp, MoneyMath::TRounding::Round));
        const double ppAssessable = double(MoneyMath::PercentOf(assessable, pp, MoneyMath::TRounding::Round));
        // Both sides go through FromDollars, so they are compared as money amounts rather than raw
        // doubles. With every set, the stored value is not read at all.
        const auto store = [every](int field, double value) {
            if (every || MoneyMath::FromDollars(GetFieldVal(field, true)) != MoneyMath::FromDollars(value))
                SetFieldVal(field, value);
        };
        // Each split is stored in two pairs of fields: 711/717 and 1379/1380 hold the deductible
        // amounts, 723/724 and 1454/1455 the assessable ones. The pairs must keep the same values.
        store(711, ppDeductible);
        store(717, deductible - ppDeductible);
        store(723, ppAssessable);
        store(724, assessable - ppAssessable);
        store(1379, ppDeductible);
        store(1380, deductible - ppDeductible);
        store(1454, ppAssessable);
        store(1455, assessable - ppAssessable);
        store(735, deductible);
        store(736, assessable);
    }

    double AdjustableValue(int row) const
    {
        return BusinessItem::CellAmount(*fGrid, QNSTS_immUnit::ColAdjustable, row);
    }

    void XGrid1CanExitCell(int column, int row, int& newColumn, int& newRow, bool& canExit)
    {
        using namespace QNSTS_immUnit;
        // While the flag is up, the question for this row has already been put, so a further exit
        // attempt passes straight through.
        if (fRowDeleting || column != ColAdjustable || row < 1)
            return;
        const double value = AdjustableValue(row);
        if (value > MaximumValue) {
            MessageDlg(ValueRange, mtError, mbOK, 0);
            // The target is pointed back at the same cell as well as refusing the exit, so the
            // user stays on the value to correct.
            newColumn = ColAdjustable;
            newRow = row;
            canExit = false;
            return;
        }
        if (value <= QuestionAbove || SmallBusinessPools::InVisionImpairedMenuCommand())
            return;
        // Raised before the dialog and the deletion, because either may move the focus and bring
        // control back into this method.
        fRowDeleting = true;
        if (!SmallBusinessPools::AskBudgetQuestion(AcquiredQuestion)) {
            fGrid->DeleteRow(row);
            // Deleting a row from a table of eight leaves seven, so a blank one is added back.
            if (fGrid->RowCount() < StartRows)
                fGrid->SetRowCount(StartRows);
            DoCalc();
        }
        // Started after either answer; its callback lowers fRowDeleting so that later edits are
        // checked again.
        fTimer->Start();
    }

    void DoCalc()
    {
        using namespace QNSTS_immUnit;
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            // Reads the grid at the moment of the call, so each test sees what earlier lines of
            // the same pass wrote.
            const auto empty = [&](int column) { return fGrid->GetCell(column, row).trimmed().isEmpty(); };
            if (!empty(ColDeductible) && empty(ColDescription) && empty(ColUse) && empty(ColAdjustable))
                fGrid->SetCell(ColDeductible, row, QString());
            // Depends on the deductible cell having been cleared just above when the row is
            // otherwise blank.
            if (!empty(ColAssessable) && empty(ColDeductible) && empty(ColTermination))
                fGrid->SetCell(ColAssessable, row, QString());
            const double use = BusinessItem::CellAmount(*fGrid, ColUse, row);
            // A blank adjustable value gives a blank result, not 0. A value of 1500 at 80%
            // business use gives 1200.
            fGrid->SetCell(ColDeductible, row,
                           empty(ColAdjustable) ? QString()
                                                : QString::number(MoneyMath::PercentOf(AdjustableValue(row), use, MoneyMath::TRounding::Round)));
            const double termination = BusinessItem::CellAmount(*fGrid, ColTermination, row);
            // A typed termination value of 0 shows 0, while a blank one stays blank. A value of
            // 5000 at 60% gives 3000.
            fGrid->SetCell(ColAssessable, row,
                           empty(ColTermination)
                               ? QString()
                               : QString::number(termination > 0 ? MoneyMath::PercentOf(termination, use, MoneyMath::TRounding::Round) : 0));
        }
    }

    QarnGrid* fGrid = nullptr;
    SmallBusinessPools::TSwallowedClickTimer* fTimer = nullptr;
    // True from the moment the acquisition question is put until the timer fires or another cell
    // change completes.
    bool fRowDeleting = false;
};

QARN_REGISTER_SCREEN(QNSTS_imm, TQSTS_imm, QARN_SCREEN_HANDLER(TQSTS_imm, FormCreate),
                     QARN_SCREEN_HANDLER(TQSTS_imm, FormShow), QARN_SCREEN_HANDLER(TQSTS_imm, CheckValid),
                     QARN_SCREEN_HANDLER(TQSTS_imm, UserYesNo), QARN_SCREEN_HANDLER(TQSTS_imm, StoreControls))
