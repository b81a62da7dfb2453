// Pages 1749 and 4102: the low-value pool worksheet (worksheet 1 of kind 5). Each asset
// row holds one of an opening adjustable value, a low-cost asset's cost or a second
// element cost; the pool's decline in value goes to D6 or, for a business-only pool,
// to the business item.
#include "screens/common/BoundGrid.h"
#include "screens/common/QuestionScreen.h"
#include "screens/income/LowValuePoolWorksheet.h"
#include "calc/PoolArithmetic.h"

#include "Morvik/XGrid.h"
#include "calc/CalcDepreciation.h"
#include "core/Globals.h"
#include "core/InterviewPosition.h"
#include "core/MessageDlg.h"
#include "core/MoneyMath.h"
#include "core/ReviewLabels.h"
#include "core/WorksheetStore.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QCheckBox>

namespace QnLPD_02Unit {

using namespace LowValuePoolWorksheet;

// Column numbers start at 0 and must follow the order of Columns. The guide's sections start at 1,
// so column 4, the taxable use, is explained by <s5>.
constexpr int ColDescription = 0;
constexpr int ColOpening = 1;
constexpr int ColLowCost = 2;
constexpr int ColSecondElement = 3;
constexpr int ColTaxable = 4;
constexpr int ColReducedOpening = 5;
constexpr int ColReducedCost = 6;
constexpr int ColTermination = 7;
constexpr int ColReducedTermination = 8;
// FormShow raises a shorter grid to this many rows; a longer one keeps its rows.
constexpr int StartRows = 8;

// The three read-only columns are results that CalcXGrid1 writes; the others are typed in. Header,
// order and the sections of YellowBoxLbl belong together, so a new column means changing all of
// them and the column numbers.
const TGridColumnDef Columns[] = {
    {.header = "Description of asset", .width = 180, .maxLength = 26},
    {.header = "Opening\nadjustable\nvalue", .width = 80, .type = ctNumeric, .maxLength = 5, .validChars = "0..9",
     .totalled = true},
    {.header = "Cost of\nlow-cost\nasset", .width = 80, .type = ctNumeric, .maxLength = 5, .validChars = "0..9",
     .totalled = true},
    {.header = "Second\nelement\ncost", .width = 80, .type = ctNumeric, .maxLength = 8, .validChars = "0..9",
     .totalled = true},
    {.header = "Taxable\nuse\n(%)", .width = 70, .type = ctNumeric, .maxLength = 8, .validChars = "0..9,.",
     .decimals = 2},
    {.header = "Reduced\nOAV of\nLVA", .width = 80, .type = ctNumeric, .maxLength = 8, .totalled = true,
     .readOnly = true},
    {.header = "Reduced\ncost of\nLCA", .width = 80, .type = ctNumeric, .maxLength = 8, .totalled = true,
     .readOnly = true},
    {.header = "Termination\nvalue", .width = 90, .type = ctNumeric, .maxLength = 8, .validChars = "0..9",
     .totalled = true},
    {.header = "Reduced\ntermination\nvalue", .width = 90, .type = ctNumeric, .maxLength = 8, .totalled = true,
     .readOnly = true},
};

const TControlDef Above[] = {
    {.kind = TCtl::Text, .name = "lblTitle", .text = "<bold>Low-value pool worksheet</bold>"},
    {.kind = TCtl::Text,
     .name = "lblGuide",
     .text = "You can only have one low-value pool. Complete the table for the assets you allocated to the pool."},
    {.kind = TCtl::Edit, .name = "TaxEdit2", .tag = ClosingBalanceField, .field = dtCurrency,
     .text = "Closing pool balance from the previous income year", .validChars = "0..9", .maxLength = 8,
     .numeric = ntCurrency},
    {.kind = TCtl::Text,
     .name = "lblBusinessOnly",
     .text = "Does your low-value pool contain only assets used in business and\nnot for any other income-producing "
             "purpose?"},
    {.kind = TCtl::Check, .name = "chbCheckYes", .tag = BusinessOnlyYesField, .field = dtCheckBox, .text = "Yes"},
    {.kind = TCtl::Check, .name = "chbCheckNo", .tag = BusinessOnlyNoField, .field = dtCheckBox, .text = "No"},
    {.kind = TCtl::Text,
     .name = "lblTableInstructions",
     .text = "The table has nine columns. Enter one of the opening adjustable value, the cost of a low-cost asset or "
             "the second element cost in each row."},
};

const TControlDef Below[] = {
    {.kind = TCtl::Text,
     .name = "YellowBoxLbl",
     .text = "<s1>Description of asset: a short description of the asset, not sent to the KVO."
             "\n<s2>Opening adjustable value: the opening adjustable value of a low-value asset allocated to the pool, "
             "less than $1,000."
             "\n<s3>Cost of low-cost asset: the cost of an asset costing less than $1,000 allocated to the pool this "
             "year."
             "\n<s4>Second element cost: amounts added this year to the cost of assets in the pool."
             "\n<s5>Taxable use (%): the percentage of the asset's use for a taxable purpose; 100 when left empty."
             "\n<s6>Reduced OAV of LVA: the opening adjustable value times the taxable use percentage."
             "\n<s7>Reduced cost of LCA: the cost or second element cost times the taxable use percentage."
             "\n<s8>Termination value: what you received for an asset of the pool that you disposed of."
             "\n<s9>Reduced termination value: the termination value times the taxable use percentage.",
     .box = tlkAttention},
};

const QString BusinessOnlyRefused = QStringLiteral(
    "You can only change the status of the low-value pool to business if the worksheet is accessed from item 15 - "
    "Business Income.");
const QString IncomeTestsCleared = QStringLiteral(
    "You previously entered amounts relating to the low-value pool which Qarn used to complete items IT5 – Net "
    "financial investment loss and IT6 – Net rental property loss.\r\n\r\nYou have changed your response from ‘No’ "
    "to ‘Yes’ or you have deleted all values on this screen. The amounts previously entered relating to the "
    "low-value pool used to complete items IT5 – Net financial investment loss and IT6 – Net rental property loss "
    "will be deleted.");

// Zero and negative results become an empty cell, so unused rows stay blank. Other values are
// rounded to whole dollars: 412.6 becomes "413".
QString Whole(double value)
{
    return value > 0 ? QString::number(value, 'f', 0) : QString();
}

} // namespace QnLPD_02Unit

// Grid, boxes and closing balance all feed CalcXGrid1, which writes the column sums to fields and
// then has the pool worked out from them. It runs when the page is shown, after each cell or
// balance entry and on an accepted box click, and again in CheckValid and UserYesNo, so the fields
// match the screen when the page is left.
class TQLPD_02 : public TQuestionScreen {
public:
    explicit TQLPD_02(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace QnLPD_02Unit;
        BuildForm(Above);
        fGrid = NewBoundGrid(this, "XGrid1", Columns, AssetGridField, 220);
        // These caps hold the guide's limit of less than $1,000; the five-character length alone
        // would let 1000 through. Second element costs have no such cap.
        fGrid->SetColMaxValue(ColOpening, 999);
        fGrid->SetColMaxValue(ColLowCost, 999);
        fGrid->SetColMaxValue(ColTaxable, 100);
        AddFullWidthRow(fGrid);
        BuildInto(this, Below);
        // This event counts rows from 0, while PrepareRow and GetCell count from 1, hence the
        // added one.
        fGrid->OnBeforeCellChange = [this](TEventType, int, int platformRow) { PrepareRow(platformRow + 1); };
        // Entering a cell also brings up the guide section for its column.
        fGrid->OnEnterCell = [this](QObject*, int column, int row) {
            PrepareRow(row);
            Control<TTextLbl>("YellowBoxLbl")->SetCurrentSection(column + 1);
        };
        // Keeps the user out of an amount column that another amount in the row has locked, naming
        // the description column instead. With VisionImpairedActive no cell is refused, so moving
        // by keyboard passes through every column.
        fGrid->OnCanSelectCell = [this](QObject*, int, int platformRow, int& destColumn, int&) {
            if (VisionImpairedActive || destColumn < ColOpening || destColumn > ColSecondElement)
                return true;
            // The lock is set on a whole column, not on one cell, so the flag is meaningful only
            // after the row in question has been prepared.
            PrepareRow(platformRow + 1);
            if (!fGrid->ColReadOnly(destColumn))
                return true;
            destColumn = ColDescription;
            return false;
        };
        fGrid->OnExitCell = [this](QObject*, int column, int row) { XGrid1ExitCell(column, row); };
        // The clicked signal comes from the user and not from setChecked. The handlers can
        // therefore untick the other box without setting each other off.
        connect(Box("chbCheckYes"), &QCheckBox::clicked, this, [this] { chbCheckYesClick(); });
        connect(Box("chbCheckNo"), &QCheckBox::clicked, this, [this] { chbCheckNoClick(); });
        // The edit's leave step, which every way off the page runs, not only a focus change.
        Control<TTaxEdit>("TaxEdit2")->OnExit = [this](QObject*) { CalcXGrid1(); };
    }

    // The pool is always worksheet 1 of its kind, as there can be just one.
    void FormCreate(QObject*)
    {
        if (TInterviewForm* host = Host())
            host->PrepareSpecificWorksheet(LowValuePoolWorksheet::Kind, 1, true, true);
    }

    void FormShow(QObject*)
    {
        using namespace QnLPD_02Unit;
        // The refusal in chbCheckYesClick is shown at most once for each showing of the page.
        fWarnShown = false;
        // The same page serves both questions: this flag picks the help topic and decides whether
        // the boxes can be changed.
        const bool business = CurrentQuestion == BusinessQuestion;
        Control<QWidget>("lblTableInstructions")->setVisible(VisionImpairedActive);
        if (DisplayReviewLabel(ReviewMarker()))
            SetDefaultReviewLabelVisibility(true);
        SetHelpContext(business ? 573 : 738);
        if (!business) {
            // Ticked as the user would: the pool is then marked as not business-only.
            if (!Box("chbCheckYes")->isChecked() && !Box("chbCheckNo")->isChecked()) {
                // setChecked sends no clicked signal, so the handler is called by hand; otherwise
                // NotBusinessOnlyField would not be set and the totals not recalculated.
                Box("chbCheckNo")->setChecked(true);
                chbCheckNoClick();
            }
            // Outside the business item the answer can be seen but not changed. A pool already
            // marked Yes stays so.
            Box("chbCheckYes")->setEnabled(false);
            Box("chbCheckNo")->setEnabled(false);
        }
        if (fGrid->RowCount() < StartRows)
            fGrid->SetRowCount(StartRows);
        Control<TTextLbl>("YellowBoxLbl")->SetCurrentSection(1);
        // Fills the reduced columns and the pool fields from the stored rows before the user
        // touches anything.
        CalcXGrid1();
        // A disabled box cannot take the focus, so from D6 it goes to the closing balance.
        if (Box("chbCheckYes")->isEnabled())
            Box("chbCheckYes")->setFocus(Qt::OtherFocusReason);
        else
            Control<QWidget>("TaxEdit2")->setFocus(Qt::OtherFocusReason);
    }

    // Recalculates first, so that the checks below see the current entries, then sets the
    // worksheet's name and looks for missing answers.
    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace QnLPD_02Unit;
        ScreenValid = true;
        CalcXGrid1();
        // The worksheet is named when at least one pool amount rounds to more than zero, and loses
        // its name otherwise. The loop walks field numbers, so the fields from CField to PField
        // must stay consecutive.
        bool anyAmount = false;
        for (int field = CField; field <= PField; ++field)
            anyAmount = anyAmount || MoneyMath::Round(GetFieldVal(field, true)) > 0;
        if (anyAmount)
            SetFieldStr(NameField, QStringLiteral("Low-value Pool Worksheet"));
        else
            ClearField(NameField);
        // The balance and the Yes/No answer are required once there is a deduction. The balance is
        // tested as text, so a typed 0 passes where an empty edit does not. The else lets one
        // message appear at a time.
        if (GetFieldVal(GField, true) > 0) {
            if (Control<TTaxEdit>("TaxEdit2")->text().trimmed().isEmpty())
                RefuseLeave(QStringLiteral("You must enter the closing pool balance from the previous income year. "
                                           "Enter '0' if there was no closing balance."),
                            Control<TTaxEdit>("TaxEdit2"));
            else if (!Box("chbCheckYes")->isChecked() && !Box("chbCheckNo")->isChecked())
                RefuseLeave(QStringLiteral("Answer yes or no."), Box("chbCheckYes"));
        }
    }

    // Either deletes an empty pool or goes on to the summary; then the income test amounts are
    // brought into line.
    void UserYesNo(QObject*)
    {
        using namespace QnLPD_02Unit;
        RemoveReviewLabelVisible(ReviewMarker());
        CalcXGrid1();
        // Read before the pool may be deleted, so ClearIncomeTestAmounts gets the answer as the
        // user left it.
        const bool yes = Box("chbCheckYes")->isChecked();
        if (fGrid->GetCell(ColDescription, 1).trimmed().isEmpty()
            && Control<TTaxEdit>("TaxEdit2")->text().trimmed().isEmpty()) {
            DeleteEmptyPool();
        } else {
            // For a mixed pool the business fields and the seven column sums are zeroed. This must
            // follow CalcXGrid1, which copies the reduced sums to the summary fields; running it
            // again afterwards would fill the sums once more.
            if (FieldChecked(NotBusinessOnlyField)) {
                for (const int field : BusinessFields)
                    SetFieldVal(field, 0);
                for (int field = OpeningSumField; field <= ReducedTerminationSumField; ++field)
                    SetFieldVal(field, 0);
            }
            SetTarget(NextScreen);
        }
        // Comes last because its tests read G and the assessable amount, which the steps above may
        // change.
        ClearIncomeTestAmounts(yes);
    }

private:
    QCheckBox* Box(const char* name) const { return Control<QCheckBox>(name); }
    // FormShow displays the label and UserYesNo removes it, so both must take the name from here.
    // CurrentQuestion keeps the review marks of the two entry points apart.
    static QString ReviewMarker()
    {
        return CurrentQuestion == LowValuePoolWorksheet::BusinessQuestion ? QStringLiteral("TQLPD_01.Q14")
                                                                          : QStringLiteral("TQLPD_01.D6");
    }
    // Reads a cell as a number with the thousands commas taken out: "1,250" gives 1250. Empty or
    // unreadable text counts as 0, so callers can add it directly.
    double Cell(int column, int row) const
    {
        bool ok = false;
        const double value = fGrid->GetCell(column, row).trimmed().remove(QLatin1Char(',')).toDouble(&ok);
        return ok ? value : 0;
    }

    // A row takes one of the three amounts: the others are emptied and locked.
    void PrepareRow(int row)
    {
        using namespace QnLPD_02Unit;
        // Events may carry a row outside the grid; those are ignored.
        if (row < 1 || row > fGrid->RowCount())
            return;
        const int amountColumns[] = {ColOpening, ColLowCost, ColSecondElement};
        // All three are unlocked first, because locks left by the row prepared before would
        // otherwise apply to this one.
        for (const int column : amountColumns)
            fGrid->SetColReadOnly(column, false, true);
        // The first filled column from the left wins. With an opening value of 500 and a low-cost
        // amount of 300, the 300 is emptied and its column locked. The test is on text, so a typed
        // 0 counts as filled.
        for (const int filled : amountColumns) {
            if (fGrid->GetCell(filled, row).trimmed().isEmpty())
                continue;
            for (const int other : amountColumns) {
                if (other == filled)
                    continue;
                fGrid->SetCell(other, row, QString());
                fGrid->SetColReadOnly(other, true, true);
            }
            return;
        }
    }

    // An amount needs a description: leaving any later column of an undescribed row empties
    // everything after the description, results included. That comes before the recalculation,
    // whose summing pass reads every row.
    void XGrid1ExitCell(int column, int row)
    {
        using namespace QnLPD_02Unit;
        if (column != ColDescription && row >= 1 && row <= fGrid->RowCount()
            && fGrid->GetCell(ColDescription, row).trimmed().isEmpty()) {
            for (int other = ColOpening; other < fGrid->ColCount(); ++other)
                fGrid->SetCell(other, row, QString());
        }
        CalcXGrid1();
    }

    void chbCheckYesClick()
    {
        using namespace QnLPD_02Unit;
        // A click that removes the tick changes nothing further.
        if (!Box("chbCheckYes")->isChecked())
            return;
        // From another question the tick is taken back every time, even when the message has
        // already been shown. Returning here leaves the fields and totals as they were.
        if (CurrentQuestion != BusinessQuestion) {
            if (!fWarnShown) {
                fWarnShown = true;
                qarnMessageDlg(BusinessOnlyRefused, mtInformation, mbOK, 0, QarnCaption);
            }
            Box("chbCheckYes")->setChecked(false);
            return;
        }
        Box("chbCheckNo")->setChecked(false);
        // UserYesNo tests this marker, not the box, so both click handlers must keep it in step
        // with the ticks.
        SetFieldUnchecked(NotBusinessOnlyField);
        CalcXGrid1();
    }

    void chbCheckNoClick()
    {
        using namespace QnLPD_02Unit;
        if (!Box("chbCheckNo")->isChecked())
            return;
        Box("chbCheckYes")->setChecked(false);
        SetFieldChecked(NotBusinessOnlyField);
        CalcXGrid1();
    }

    // Works in two passes: the first writes the reduced amounts into each described row, the
    // second adds up the columns. The sums then go to fields and on to the pool calculation.
    void CalcXGrid1()
    {
        using namespace QnLPD_02Unit;
        double sums[7] = {};
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            if (fGrid->GetCell(ColDescription, row).trimmed().isEmpty())
                continue;
            PoolArithmetic::TLowValueRow input;
            bool ok = false;
            // An empty percentage does not parse and counts as 100, while a typed 0 parses and
            // stays 0. By the guide's rule an opening value of 800 is reduced to 400 at 50 percent
            // and stays 800 when the cell is empty.
            const double taxable = fGrid->GetCell(ColTaxable, row).trimmed().toDouble(&ok);
            input.taxablePercent = ok ? taxable : 100;
            input.opening = Cell(ColOpening, row);
            input.lowCost = Cell(ColLowCost, row);
            input.secondElement = Cell(ColSecondElement, row);
            input.termination = Cell(ColTermination, row);
            const PoolArithmetic::TLowValueRowResult reduced = PoolArithmetic::ReduceRow(input);
            fGrid->SetCell(ColReducedTermination, row, Whole(reduced.reducedTermination));
            fGrid->SetCell(ColReducedOpening, row, Whole(reduced.reducedOpening));
            fGrid->SetCell(ColReducedCost, row, Whole(reduced.reducedCost));
        }
        // The place in this list decides the field: entry i is stored in OpeningSumField + i. The
        // order follows the field numbers, not the columns on screen, so the two must be changed
        // together.
        const int summed[] = {ColOpening, ColReducedOpening, ColLowCost, ColSecondElement,
                              ColReducedCost, ColTermination, ColReducedTermination};
        // Adds the cells as they were just written, so the sums agree with the column on screen: a
        // reduced amount of 10.4 is stored as 10 and adds 10.
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            for (int i = 0; i < 7; ++i)
                sums[i] += Cell(summed[i], row);
        }
        for (int i = 0; i < 7; ++i)
            SetFieldVal(OpeningSumField + i, sums[i]);
        // A, E and H of the summary are the three reduced sums. They are copied before the pool
        // calculation is called.
        SetFieldVal(SummaryAField, GetFieldVal(ReducedOpeningSumField));
        SetFieldVal(SummaryEField, GetFieldVal(ReducedCostSumField));
        SetFieldVal(SummaryHField, GetFieldVal(ReducedTerminationSumField));
        CalcDepreciation();
    }

    // Updates the fields from the form first, so that a closing balance just typed is counted. The
    // namespace name on the second call is needed: without it the method would call itself without
    // end.
    void CalcDepreciation()
    {
        if (TInterviewForm* host = Host())
            host->UpdateTaxFieldsFromForm();
        LowValuePoolWorksheet::CalcDepreciation();
    }

    // The business amounts are zeroed and the pool's fields cleared before CalcBusinessDepn, so
    // the depreciation is worked out without the pool.
    void DeleteEmptyPool()
    {
        using namespace LowValuePoolWorksheet;
        for (const int field : BusinessFields)
            SetFieldVal(field, 0);
        for (const int field : {1376, 1377, 1378, 1334, 1388, 1389})
            ClearField(field);
        CalcBusinessDepn();
        if (TInterviewForm* host = Host()) {
            // The form is emptied before the fields are updated from it; the other way round would
            // carry the old entries back into the fields.
            host->ClearWorksheet();
            host->UpdateTaxFieldsFromForm();
        }
        DeleteWorksheet(Kind, 1);
        // Without a host, or with no return page set, the page is 0 and the D6 path goes on to the
        // next question.
        const int page = Host() ? Host()->ReturnPage : 0;
        if (CurrentQuestion == BusinessQuestion)
            SetTarget(BusinessReturnPage);
        else
            SetTarget(page >= 1 ? page : NextQuestion);
    }

    // The IT5 and IT6 shares of an amount that is no longer the D6 pool's.
    static void ClearIncomeTestAmounts(bool businessOnly)
    {
        using namespace LowValuePoolWorksheet;
        bool cleared = false;
        // Each group of three goes when the pool is business-only or the amount it belongs to is
        // zero. For a mixed pool with G at 300 and no assessable amount, 2924 to 2926 stay and
        // 2942 to 2944 are cleared.
        if (FieldDataExists({2924, 2925, 2926}) && (businessOnly || GetFieldVal(GField, true) == 0)) {
            for (const int field : {2924, 2925, 2926})
                ClearField(field);
            cleared = true;
        }
        if (FieldDataExists({2942, 2943, 2944}) && (businessOnly || GetFieldVal(AssessableField, true) == 0)) {
            for (const int field : {2942, 2943, 2944})
                ClearField(field);
            cleared = true;
        }
        // The user is told when something was really removed and the page was opened from the
        // business item; from D6 the amounts go without a message.
        if (cleared && CurrentQuestion == BusinessQuestion)
            qarnMessageDlg(QnLPD_02Unit::IncomeTestsCleared, mtInformation, mbOK, 0, QarnCaption);
    }

    QarnGrid* fGrid = nullptr;
    // Set once the refusal has been shown; FormShow resets it.
    bool fWarnShown = false;
};

QARN_REGISTER_SCREEN(QnLPD_02, TQLPD_02, QARN_SCREEN_HANDLER(TQLPD_02, FormCreate),
                     QARN_SCREEN_HANDLER(TQLPD_02, FormShow), QARN_SCREEN_HANDLER(TQLPD_02, CheckValid),
                     QARN_SCREEN_HANDLER(TQLPD_02, UserYesNo))
