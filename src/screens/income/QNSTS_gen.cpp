// Page 1747: the general small business pool, worksheet 1 of the simplified
// depreciation kind. Row 1 is the opening balance; each further row adds an asset or
// a termination by its category. The pool deduction, the assessable amount and the
// closing balance are split between PP and NPP.
#include "screens/common/BoundGrid.h"
#include "screens/common/QuestionScreen.h"
#include "screens/income/BusinessItem.h"
#include "screens/income/SmallBusinessPools.h"

#include "Morvik/XGrid.h"
#include "core/CommonUtils.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/InterviewPosition.h"
#include "core/MoneyMath.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QLabel>

#include <cmath>

namespace QNSTS_genUnit {

constexpr int GridField = 745;
constexpr int StartRows = 8;
constexpr int ColDescription = 0;
constexpr int ColCategory = 1;
constexpr int ColUse = 2;
constexpr int ColAmount = 3;
constexpr int ColTaxablePurpose = 4;
constexpr int ColDeduction = 5;
constexpr int ColTermination = 6;
constexpr int ColReducedTermination = 7;
// Holds Y once the budget question was put for the row's amount, whichever answer was given.
// Typing a new amount empties it, so the question comes again.
constexpr int ColAnswered = 8;
constexpr int CategoryHelpTopic = 1673;
// A pool balance from 0 up to and including this amount is deducted whole instead of at the row
// rates.
constexpr double LowPoolLimit = 19999;
constexpr double Category5Minimum = 1000;
constexpr double Category6Limit = 20000;

const QString OpeningBalance = QStringLiteral("Opening general small business pool balance for current year");
const QString SelectCategory = QStringLiteral(
    "\r\n\r\nSelect the correct category before continuing. Select 'Help' to read the list of available categories.");
const QString Category5Message = QStringLiteral("Category 5 amounts must be $1,000 or more.") + SelectCategory;
const QString Category6Message = QStringLiteral("Category 6 amounts must be less than $20,000.") + SelectCategory;

QString NewAssetQuestion(const QString& what)
{
    return QStringLiteral("Was this %1 acquired and installed ready for use on or after 7.30pm (AEST) on 12 May "
                          "2015?\r\n\r\nIf you answer Yes, you should consider whether you should enter this data in "
                          "the Small business instant asset write-off worksheet.")
        .arg(what);
}
const QString Category6Question = QStringLiteral(
    "Was this 2nd element expense acquired and installed ready for use on or after 7.30pm (AEST) on 12 May "
    "2015?\r\n\r\nIf you answer No, Qarn will delete the 'Category' for the impacted row. You should reconsider what "
    "'Category' you should select.");

const TGridColumnDef Columns[] = {
    {.header = "Description\n(Not sent to the KVO)", .width = 200, .maxLength = 30},
    {.kind = TCol::PickList, .header = "Category", .width = 70, .maxLength = 1, .items = "1,2,3,4,5,6,7"},
    {.header = "Business use\npercentage", .width = 90, .type = ctNumeric, .maxLength = 6, .validChars = "0..9,.",
     .decimals = 2},
    {.header = "Amount", .width = 90, .type = ctNumeric, .maxLength = 8, .validChars = "0..9", .totalled = true},
    {.header = "Taxable purpose\namount", .width = 100, .type = ctNumeric, .maxLength = 8, .totalled = true,
     .readOnly = true},
    {.header = "Deduction", .width = 90, .type = ctNumeric, .maxLength = 8, .totalled = true, .readOnly = true},
    {.header = "Termination\nvalue", .width = 90, .type = ctNumeric, .maxLength = 8, .validChars = "0..9"},
    {.header = "Reduced\ntermination value", .width = 110, .type = ctNumeric, .maxLength = 8, .totalled = true,
     .readOnly = true},
    {.header = "Is Question Answered", .hidden = true, .readOnly = true},
};

const TControlDef Above[] = {
    {.kind = TCtl::Text, .name = "lblHeading", .text = "<bold>General small business pool</bold>"},
    {.kind = TCtl::Text,
     .name = "lblBudget",
     .text = "<bold>2015 budget announcement</bold>\nSmall businesses with an aggregate turnover under $2 million can "
             "immediately deduct assets costing less than <@GeneralSBPoolMinAssetCost>.",
     .box = tlkAttention},
    {.kind = TCtl::Text,
     .name = "lblReadHelp",
     .text = "Before you complete the table, read <J309>general small business pool deductions<.>."},
};
const TControlDef GridNote[] = {
    {.kind = TCtl::Text,
     .name = "GridAttentionTextTextLbl",
     .text = "Use the <J1673>Category<.> list to select the category that applies.",
     .box = tlkAttention},
};
const TControlDef Below[] = {
    {.kind = TCtl::Text,
     .name = "lblApportion",
     .text = "You are required to make a reasonable apportionment of the decline in value of the general small "
             "business pool deduction between primary production (PP) and non-primary production (NPP) activities. "
             "Enter the percentage applicable to primary and non-primary production below."},
    {.kind = TCtl::Edit, .name = "PPPercEdt", .tag = 731, .field = dtSmallStr, .text = "PP %",
     .validChars = "-,0..9,.,%", .maxLength = 6, .numeric = ntPercentage},
    {.kind = TCtl::Edit, .name = "NPPercEdt", .tag = 732, .field = dtSmallStr, .text = "NPP %",
     .validChars = "-,0..9,.,%", .maxLength = 6, .numeric = ntPercentage},
};

// The result lines: their label, caption and field.
struct TResultLine {
    const char* name;
    const char* caption;
    int field;
};
const TResultLine Results[] = {
    {"lblPPDeduction", "Your PP deduction is:", 712},
    {"lblNPPDeduction", "Your NPP deduction is:", 718},
    {"lblPPAssessable", "Your PP assessable amount is:", 725},
    {"lblNPPAssessable", "Your NPP assessable amount is:", 726},
    {"lblClosingBalance", "Your closing general small business pool balance is:", 747},
};

// Everything outside the list gets 30 per cent, including category "0", which is how a row without
// a category reads. The opening balance on row 1 gets its rate that way.
double Rate(const QString& category)
{
    static const QStringList fifteen = {"1", "3", "4", "5", "6"};
    return fifteen.contains(category) ? 0.15 : 0.30;
}

} // namespace QNSTS_genUnit

// The grid handlers keep the rows consistent while the user types, and DoCalc works out every
// result afresh from the grid and the two percentages. It keeps no running totals, so it can be
// called after any change and as often as needed. CheckValid and UserYesNo call it again before
// they rely on the columns.
class TQSTS_gen : public TQuestionScreen {
public:
    explicit TQSTS_gen(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace QNSTS_genUnit;
        BuildForm(Above);
        fGrid = NewBoundGrid(this, "XGrid1", Columns, GridField, 220);
        fGrid->SetColMaxValue(ColUse, 100);
        AddFullWidthRow(fGrid);
        BuildInto(this, GridNote);
        BuildInto(this, Below);
        for (const TResultLine& line : Results) {
            auto* label = new QLabel(this);
            label->setObjectName(QLatin1String(line.name));
            AddFullWidthRow(label);
        }
        Control<QWidget>("GridAttentionTextTextLbl")->setVisible(false);
        // CanExitCell raises fRowDeleting around its questions and starts this timer; the callback
        // lowers the flag again.
        fTimer = new SmallBusinessPools::TSwallowedClickTimer(this, fGrid, [this] { fRowDeleting = false; });

        fGrid->OnEnterCell = [this](QObject*, int column, int row) { EnterCell(column, row); };
        fGrid->OnSetEditText = [this](QObject*, int column, int row, const QString& text) {
            SetEditText(column, row, text);
        };
        fGrid->OnCanExitCell = [this](QObject*, int column, int row, int& newColumn, int& newRow, bool& canExit) {
            CanExitCell(column, row, newColumn, newRow, canExit);
        };
        fGrid->OnExitCell = [this](QObject*, int column, int row) { ExitCell(column, row); };
        // Rows count from 0 here, so row 0 is the opening balance, which the cell functions call
        // row 1. Its only usable cell is the amount, and any other column is redirected there.
        // Going down from that amount lands on the next row's description, where a new entry has
        // to start. With VisionImpairedActive every move is let through.
        fGrid->OnCanSelectCell = [this](QObject*, int, int platformRow, int& destColumn, int& destRow) {
            if (VisionImpairedActive)
                return true;
            if (destRow == 0 && destColumn != ColAmount) {
                destColumn = ColAmount;
                return false;
            }
            if (platformRow == 0 && destRow == 1 && destColumn == ColAmount) {
                destColumn = ColDescription;
                return false;
            }
            return true;
        };
        fGrid->OnAfterCellChange = [this](TEventType, int, int) { fRowDeleting = false; };
        // The split depends on both percentages, so each keystroke in either box recalculates the
        // results.
        for (const char* name : {"PPPercEdt", "NPPercEdt"})
            connect(Control<TTaxEdit>(name), &QLineEdit::textChanged, this, [this] { DoCalc(); });
    }

    void FormCreate(QObject*) { SmallBusinessPools::OpenWorksheet(); }

    // The rows must exist before the caption goes into row 1, and DoCalc comes last because it
    // reads the rows.
    void FormShow(QObject*)
    {
        SmallBusinessPools::EnsureRows(fGrid, QNSTS_genUnit::StartRows);
        PrepareOpeningBalanceGridRow();
        DoCalc();
    }

    // The percentages matter only when there is a deduction or a reduced termination value to
    // split, so an unused page can be left with both boxes empty. 60 and 30 are refused; 33.33 and
    // 66.67 pass.
    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace QNSTS_genUnit;
        ScreenValid = true;
        auto* pp = Control<TTaxEdit>("PPPercEdt");
        const double total =
            SmallBusinessPools::Percentage(pp) + SmallBusinessPools::Percentage(Control<TTaxEdit>("NPPercEdt"));
        DoCalc();
        if (BusinessItem::ColumnSum(*fGrid, ColDeduction) > EnteredZero
            || std::abs(BusinessItem::ColumnSum(*fGrid, ColReducedTermination)) > EnteredZero) {
            if (std::abs(total - 100) > 0.005) {
                RefuseLeave(SmallBusinessPools::ApportionMessage, pp, mtError);
                return;
            }
        }
        // Checked again here for all rows, because CanExitCell looks only at the cell being left.
        // Row 1 has no category and is skipped.
        for (int row = 2; row <= fGrid->RowCount(); ++row) {
            const QString message = CategoryMessage(row);
            if (message.isEmpty())
                continue;
            ShowCategoryMessage(message);
            fGrid->FocusCell(ColCategory, row);
            ScreenValid = false;
            return;
        }
        // Reached only when no check above has returned, so a refused page does not set the
        // handler.
        SetYesNoHandler(&TQSTS_gen::UserYesNo);
    }

    // The caption in row 1 is written by the program, so alone it must not make the grid count as
    // filled. An opening balance of 10,000 keeps it, since row 1 then shows a deduction of 3,000.
    void UserYesNo(QObject*)
    {
        using namespace QNSTS_genUnit;
        using BusinessItem::ColumnSum;
        DoCalc();
        // An empty pool stores no row.
        if (ColumnSum(*fGrid, ColTaxablePurpose) == 0 && ColumnSum(*fGrid, ColDeduction) == 0
            && ColumnSum(*fGrid, ColReducedTermination) == 0 && Description(2).isEmpty())
            fGrid->SetCell(ColDescription, 1, QString());
        // The position is set relative to the current screen, so it depends on this page's place
        // among the question's screens.
        Global::SetQuestionAndScreen(CurrentQuestion, CurrentScreen - 2);
    }

private:
    QString Category(int row) const
    {
        const QString category = fGrid->GetCell(QNSTS_genUnit::ColCategory, row).trimmed();
        return category.isEmpty() ? QStringLiteral("0") : category;
    }
    QString Description(int row) const { return fGrid->GetCell(QNSTS_genUnit::ColDescription, row).trimmed(); }
    double Amount(int row) const { return BusinessItem::CellAmount(*fGrid, QNSTS_genUnit::ColAmount, row); }

    // The category 5 or 6 message the row's amount calls for; empty when none.
    QString CategoryMessage(int row) const
    {
        using namespace QNSTS_genUnit;
        const double amount = Amount(row);
        // An amount of 0 passes, so a category 5 row can be chosen before its amount is typed; 999
        // is refused and 1,000 accepted. Category 6 accepts 19,999 and refuses 20,000.
        if (Category(row) == QLatin1String("5") && amount > 0 && amount < Category5Minimum)
            return Category5Message;
        if (Category(row) == QLatin1String("6") && amount >= Category6Limit)
            return Category6Message;
        return {};
    }

    static void ShowCategoryMessage(const QString& message)
    {
        qarnMessageDlg(message, mtError, mbOK | mbHelp, QNSTS_genUnit::CategoryHelpTopic,
                       SmallBusinessPools::DialogCaption);
    }

    void PrepareOpeningBalanceGridRow()
    {
        using namespace QNSTS_genUnit;
        fGrid->SetCell(ColDescription, 1, OpeningBalance);
        // Amount is left out because it is the user's entry, and Deduction because DoCalc fills
        // it.
        for (const int column : {ColCategory, ColUse, ColTaxablePurpose, ColTermination, ColReducedTermination})
            fGrid->SetCell(column, 1, QString());
    }

    // The cells the row's category leaves no place for are emptied and locked.
    void ApplyCategoryRules(int row)
    {
        using namespace QNSTS_genUnit;
        // Row 1 undoes what is typed beside its amount (SetEditText) rather than locking.
        const QString category = row == 1 ? QStringLiteral("0") : Category(row);
        const bool noAmount = category == QLatin1String("7");
        const bool noTermination = category == QLatin1String("4") || category == QLatin1String("5")
                                   || category == QLatin1String("6");
        if (noAmount)
            fGrid->SetCell(ColAmount, row, QString());
        if (noTermination)
            fGrid->SetCell(ColTermination, row, QString());
        // The lock applies to the column, not to one cell, so both flags are written on each call,
        // false as well as true. Moving from a category 7 row to a category 1 row must open Amount
        // again, which is why EnterCell calls this for the row entered.
        fGrid->SetColReadOnly(ColAmount, noAmount, true);
        fGrid->SetColReadOnly(ColTermination, noTermination, true);
    }

    void EnterCell(int column, int row)
    {
        using namespace QNSTS_genUnit;
        if (row == 1)
            PrepareOpeningBalanceGridRow();
        // Remembers the category the row had before the user changes it; ExitCell compares against
        // it. The mark "-" says that the program itself removed the category, and it must last
        // while the user stays on the row. The test needs the old fCurrentRow, so that is updated
        // afterwards.
        if (row != fCurrentRow || fSelectedCategory != QLatin1String("-"))
            fSelectedCategory = fGrid->GetCell(ColCategory, row).trimmed().isEmpty() ? QStringLiteral("0")
                                                                                     : Category(row);
        fCurrentRow = row;
        // The opening balance row stays.
        fGrid->SetDisableDelete(row == 1);
        ApplyCategoryRules(row);
        Control<QWidget>("GridAttentionTextTextLbl")->setVisible(column == ColCategory);
    }

    void SetEditText(int column, int row, const QString& text)
    {
        using namespace QNSTS_genUnit;
        if (row == 1) {
            // Only the opening balance is typed on its row.
            if (column != ColAmount && column != ColDescription && !text.isEmpty())
                fGrid->SetCell(column, 1, QString());
            else if (column == ColDescription && text != OpeningBalance)
                fGrid->SetCell(ColDescription, 1, OpeningBalance);
            return;
        }
        // Forces the order description, category, figures. With a description but no category, 500
        // typed as the amount is wiped at once. Empty text passes, so a cell can still be cleared.
        if (column != ColDescription && !text.isEmpty()
            && (Description(row).isEmpty() || (column >= ColUse && Category(row) == QLatin1String("0")))) {
            fGrid->SetCell(column, row, QString());
            return;
        }
        if (column == ColAmount)
            fGrid->SetCell(ColAnswered, row, QString());
        // The category decides which columns are open, so the locks follow at once rather than at
        // the next cell entered.
        if (column == ColCategory)
            ApplyCategoryRules(row);
    }

    void CanExitCell(int column, int row, int& newColumn, int& newRow, bool& canExit)
    {
        using namespace QNSTS_genUnit;
        // Runs before the row test so that a newly typed opening balance also reaches the results.
        DoCalc();
        if (row <= 1)
            return;
        // Leaving either cell can complete a wrong pair of category and amount, but the user is
        // sent to the category in both cases, since that is what the message asks to correct.
        if (!fRowDeleting && (column == ColCategory || column == ColAmount)) {
            const QString message = CategoryMessage(row);
            if (!message.isEmpty()) {
                ShowCategoryMessage(message);
                newColumn = ColCategory;
                newRow = row;
                canExit = false;
                return;
            }
        }
        const double amount = Amount(row);
        // The budget question concerns only amounts from 1,000 to 19,999 and is put when the
        // amount cell is left. A raised fRowDeleting means a question or deletion is under way, so
        // a further exit asks nothing.
        if (fRowDeleting || SmallBusinessPools::InVisionImpairedMenuCommand() || column != ColAmount
            || amount < Category5Minimum || amount >= Category6Limit)
            return;
        const QString category = Category(row);
        if ((category == QLatin1String("1") || category == QLatin1String("5"))
            && fGrid->GetCell(ColAnswered, row) != QLatin1String("Y")) {
            // Raised before the dialog opens, so that a cell exit caused by the dialog or the
            // click that led to it does not ask twice.
            fRowDeleting = true;
            const bool yes = SmallBusinessPools::AskBudgetQuestion(
                NewAssetQuestion(category == QLatin1String("1") ? QStringLiteral("new asset")
                                                                : QStringLiteral("2nd element expense")));
            fGrid->SetCell(ColAnswered, row, QStringLiteral("Y"));
            // Yes holds the user on the amount to reconsider the row. No lets the move go on, and
            // the locks are set for the row about to be entered if it is within the grid.
            if (yes) {
                newColumn = ColAmount;
                newRow = row;
                canExit = false;
            } else if (newRow >= 1 && newRow <= fGrid->RowCount()) {
                ApplyCategoryRules(newRow);
            }
            fTimer->Start();
        } else if (category == QLatin1String("6")) {
            fRowDeleting = true;
            // The answers work the other way round from the question above: Yes confirms category
            // 6 and lets the user leave, No takes the category away.
            if (SmallBusinessPools::AskBudgetQuestion(Category6Question)) {
                fTimer->Start();
                return;
            }
            fGrid->SetCell(ColCategory, row, QString());
            ApplyCategoryRules(row);
            newColumn = ColCategory;
            newRow = row;
            canExit = false;
            // Without this mark ExitCell would see a category that has become empty and delete the
            // whole row. The user is meant to stay on it and choose another category.
            fSelectedCategory = QStringLiteral("-");
            fRowDeleting = false;
            DoCalc();
        }
    }

    void ExitCell(int column, int row)
    {
        using namespace QNSTS_genUnit;
        if (row == 1 && column == ColDescription)
            fGrid->SetCell(ColDescription, 1, OpeningBalance);
        if (row <= 1 || row > fGrid->RowCount() || fGrid->RowIsEmpty(row))
            return;
        const bool emptied = fGrid->GetCell(ColCategory, row).trimmed().isEmpty();
        // Emptying a category that the row had on entry deletes the row: one entered with "2" and
        // left blank goes. A remembered "0" means there was none to empty, so a half-typed row
        // stays.
        if (!emptied || fSelectedCategory == QLatin1String("0") || fSelectedCategory == QLatin1String("-"))
            return;
        // Raised around the deletion so that cell events it sets off show no message and ask no
        // question.
        fRowDeleting = true;
        fGrid->DeleteRow(row);
        if (fGrid->RowCount() < StartRows)
            fGrid->SetRowCount(StartRows);
        // The row number now belongs to the row that moved up, so its category is remembered in
        // place of the deleted one.
        fSelectedCategory = Category(row) == QLatin1String("0") ? QStringLiteral("0") : Category(row);
        fRowDeleting = false;
        DoCalc();
    }

    void DoCalc()
    {
        using namespace QNSTS_genUnit;
        using BusinessItem::CellAmount;
        using BusinessItem::ColumnSum;
        // Zero and negative values are written as an empty cell.
        const auto write = [this](int column, int row, double value) {
            fGrid->SetCell(column, row, value > 0 ? QString::number(value, 'f', 0) : QString());
        };
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            const QString category = Category(row);
            const double rate = Rate(category);
            const double amount = Amount(row);
            // The opening balance is taken in full, without a business use percentage, and its
            // taxable purpose cell stays empty.
            if (row == 1) {
                write(ColDeduction, 1, MoneyMath::Product(amount, rate, MoneyMath::TRounding::RoundHalfUp));
                continue;
            }
            if (category == QLatin1String("0")) {
                // A row without category adds nothing; the rows below it still count.
                for (const int column : {ColTaxablePurpose, ColDeduction, ColReducedTermination})
                    fGrid->SetCell(column, row, QString());
                continue;
            }
            // Amount 5,000 at 80 per cent use gives a taxable purpose amount of 4,000. Category 1
            // then deducts 600 and category 2 deducts 1,200. A termination value of 1,000 is
            // reduced to 800.
            const double use = CellAmount(*fGrid, ColUse, row);
            const double taxablePurpose = double(MoneyMath::PercentOf(amount, use, MoneyMath::TRounding::Round));
            write(ColTaxablePurpose, row, taxablePurpose);
            write(ColDeduction, row, MoneyMath::Product(taxablePurpose, rate, MoneyMath::TRounding::RoundHalfUp));
            write(ColReducedTermination, row, MoneyMath::PercentOf(CellAmount(*fGrid, ColTermination, row), use, MoneyMath::TRounding::Round));
        }
        const double opening = Amount(1);
        const double taxable = ColumnSum(*fGrid, ColTaxablePurpose);
        const double reduced = ColumnSum(*fGrid, ColReducedTermination);
        // The opening balance is added by itself because the taxable purpose column has nothing
        // for row 1.
        const double balance = opening + taxable - reduced;
        // Opening 10,000 plus 4,000 less 800 is 13,200, within the limit, so all of it is deducted
        // and the pool closes at 0. With an opening balance of 30,000 the balance is 33,200, the
        // deduction is the column sum 9,000 + 600 = 9,600, and 23,600 remains. A negative balance
        // also uses the column sum.
        const double deduction = balance >= 0 && balance <= LowPoolLimit ? balance : ColumnSum(*fGrid, ColDeduction);
        double closing = opening + taxable - reduced - deduction;
        double pp = Control<TTaxEdit>("PPPercEdt")->text().trimmed().isEmpty()
                        ? 0.0
                        : Control<TTaxEdit>("PPPercEdt")->NumValue();
        double npp = Control<TTaxEdit>("NPPercEdt")->text().trimmed().isEmpty()
                         ? 0.0
                         : Control<TTaxEdit>("NPPercEdt")->NumValue();
        // EnteredZero is turned back into a plain 0 before the shares are worked out.
        if (std::abs(pp - EnteredZero) < 1e-9)
            pp = 0;
        else if (std::abs(npp - EnteredZero) < 1e-9)
            npp = 0;
        double ppDeduction = 0, nppDeduction = 0, ppAssessable = 0, nppAssessable = 0;
        // Until the percentages add up to 100 the four shares stay 0, while the closing balance is
        // still stored.
        if (std::abs(pp + npp - 100) < 0.01) {
            ppDeduction = double(MoneyMath::PercentOf(deduction, pp, MoneyMath::TRounding::Round));
            // NPP takes the remainder instead of being rounded itself, so the two shares always
            // add up: 1,000 at 33.33 per cent gives 333 and 667.
            nppDeduction = deduction - ppDeduction;
            if (closing < 0) {
                // A negative closing balance is assessable income, so the sign is turned. A
                // closing balance of -4,300 with 60 per cent PP gives 2,580 and 1,720.
                ppAssessable = -double(MoneyMath::PercentOf(closing, pp, MoneyMath::TRounding::Round));
                nppAssessable = -closing - ppAssessable;
            }
        }
        // Only after the assessable shares are taken, since they need the negative value; the pool
        // itself never closes below 0.
        if (closing < 0)
            closing = 0;
        SetFieldVal(747, closing);
        // Each share is stored in two fields that must stay equal; ShowResults reads the first of
        // each pair.
        for (const auto& [fields, value] : {std::pair{std::pair{712, 1381}, ppDeduction},
                                            {{718, 1382}, nppDeduction},
                                            {{725, 1456}, ppAssessable},
                                            {{726, 1457}, nppAssessable}}) {
            SetFieldVal(fields.first, value);
            SetFieldVal(fields.second, value);
        }
        ShowResults();
    }

    void ShowResults()
    {
        using namespace QNSTS_genUnit;
        // With both deductions null a null line shows its bare caption. Once either holds a value,
        // a null line reads $0.
        const bool anyDeduction = !IsNULL(712) || !IsNULL(718);
        for (const TResultLine& line : Results) {
            QString value = IsNULL(line.field) ? QString() : QString::number(GetFieldVal(line.field), 'f', 0);
            if (value.isEmpty() && anyDeduction)
                value = QStringLiteral("0");
            Control<QLabel>(line.name)->setText(value.isEmpty() ? QLatin1String(line.caption)
                                                                : QLatin1String(line.caption) + QStringLiteral(" $")
                                                                      + value);
        }
    }

    QarnGrid* fGrid = nullptr;
    SmallBusinessPools::TSwallowedClickTimer* fTimer = nullptr;
    // Covers more than deletion: it is also raised while a budget question is open and until the
    // timer or the next cell change lowers it.
    bool fRowDeleting = false;
    int fCurrentRow = 0;
    // The current row's category as last entered, "0" for none, or "-" after the program removed
    // it.
    QString fSelectedCategory = QStringLiteral("0");
};

QARN_REGISTER_SCREEN(QNSTS_gen, TQSTS_gen, QARN_SCREEN_HANDLER(TQSTS_gen, FormCreate),
                     QARN_SCREEN_HANDLER(TQSTS_gen, FormShow), QARN_SCREEN_HANDLER(TQSTS_gen, CheckValid),
                     QARN_SCREEN_HANDLER(TQSTS_gen, UserYesNo))
