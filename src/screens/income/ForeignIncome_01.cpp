// Page 2314: other foreign income (interest, dividends, royalties, trust income and the
// rest). A row whose amount or deductions need splitting goes on to page 2315; foreign
// tax on previously attributed income stands alone on its row.
#include "screens/income/ForeignIncomeGrid.h"

#include "Morvik/XGrid.h"
#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "core/ReviewLabels.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace ForeignIncome_01Unit {

// Screen numbers inside the current question. UserYesNo hands one of them to SetQuestionAndScreen
// together with CurrentQuestion, so they are not page numbers of the kind SetTarget takes on other
// screens.
constexpr int SplitScreen = 15;
constexpr int CapitalGainScreen = 17;
// Indexes into Columns, counted from 0, so 5 is the sixth entry. They have to move with the table
// if a column is added or reordered.
constexpr int ColPreviouslyAttributed = 5;
constexpr int ColDividendSplit = 6;
constexpr int ColOtherSplit = 7;

// The position of an entry is its column number. StoreControls sums columns 1, 2 and 4 by bare
// number and HasIncomeColumns scans 1 to 4, so a column inserted among them changes the totals as
// well as the look. The last two entries are hidden and hold the split of a row's amount.
const TGridColumnDef Columns[] = {
    {.header = "Description\n(Not sent to the KVO)", .width = 200, .maxLength = 30},
    ForeignAmountColumn("Amount\nreceived", 90),
    ForeignAmountColumn("Allowable\ndeductions", 90),
    ForeignTaxColumn("Foreign tax\npaid"),
    ForeignAmountColumn("Franking credits\nfrom a NZ\nfranking company", 110),
    ForeignTaxColumn("Foreign tax paid\non previously\nattributed income"),
    {.header = "Net dividend income or managed investment scheme income from foreign companies including foreign "
               "partnerships",
     .maxLength = 11,
     .hidden = true},
    {.header = "Other foreign income or loss", .maxLength = 11, .hidden = true},
};

const TControlDef Intro[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "<.>Enter in the table below any other foreign income you received, such as interest, dividends, "
             "royalties or income from a trust, and the deductible expenses of earning it."},
};

const TControlDef Guide[] = {
    {.kind = TCtl::Text,
     .name = "YellowBoxLbl",
     .text = "<s1>A managed fund statement may show these amounts at 20 E and 20 M.\n"
             "<s2>Deductible expenses do not include debt deductions, which belong at item D15.\n"
             "<s3>Enter the foreign tax in dollars and cents unless you claim a refund of it; <@qarn>'s estimate "
             "works out your foreign income tax offset.\n"
             "<s4>Franking credits from a New Zealand franking company; a managed fund statement may show them at "
             "20 F.\n"
             "<s5>Foreign tax paid on previously attributed income is used only to work out your foreign income "
             "tax offset.",
     .box = tlkAttention},
};

// The two messages set different floors: $0 is enough beside deductions, while foreign tax calls
// for an amount above $0.
const TForeignRowRules Rules{
    .deductionsWithoutAmount = "An amount must be entered into the 'Amount received' column when an amount has been "
                               "entered into the 'Allowable deductions' column. Enter $0 if there was no amount "
                               "received.",
    .taxWithoutAmount = "An amount greater than $0 must be entered into the 'Amount received' column when an amount "
                        "has been entered into the 'Foreign tax paid' column."};

const char* const PreviouslyAttributed =
    "If you have paid foreign tax on previously attributed income that is treated as non-assessable non-exempt "
    "income, do not include this income anywhere in Qarn. Enter '0' into the 'Amount received' column and leave the "
    "remaining columns blank on the row where you enter the amount of foreign tax paid on previously attributed "
    "income.";

// Works on the text, not on a number: an empty cell and a plain "0" need no split, while "250"
// does.
bool NeedsSplit(const QString& text)
{
    return !text.isEmpty() && text != QLatin1String("0");
}

} // namespace ForeignIncome_01Unit

// The constructor hooks the grid events that keep income and tax on previously attributed income
// off the same row. UserYesNo picks the next screen from the cells on show, whereas StoreControls
// takes its totals from the stored table.
class TQForeignIncome_01 : public TForeignGridScreen {
public:
    explicit TQForeignIncome_01(QWidget* owner) : TForeignGridScreen(owner)
    {
        using namespace ForeignIncome_01Unit;
        // Has to come first, because the lines after it hook onto the grid and the guide label
        // built here.
        BuildGridPage(Intro, Columns, 2631, Guide);
        // The guide marks its parts s1 to s5 in the order of columns 1 to 5, so the column number
        // is passed through unchanged.
        FollowColumn("YellowBoxLbl", [](int column) { return column; });
        // The cell is still selected after the note.
        fGrid->OnCanSelectCell = [this](QObject*, int, int, int& column, int& platformRow) {
            // platformRow runs one lower than the row numbers Cell takes, hence the + 1: platform
            // row 0 is looked up as row 1.
            if (column == ColPreviouslyAttributed && HasIncomeColumns(platformRow + 1))
                MessageDlg(QString::fromLatin1(PreviouslyAttributed), mtInformation, mbOK, 0);
            return true;
        };
        // The handler already on the grid is kept and called first, so replacing the event does
        // not lose its work. It may be unset, which is why the call is guarded.
        const TXGrid1SetEditText previous = fGrid->OnSetEditText;
        fGrid->OnSetEditText = [this, previous](QObject* sender, int column, int row, const QString& text) {
            if (previous)
                previous(sender, column, row, text);
            // The edited column is not tested, so this works both ways: with 500 in column 1, a
            // figure typed into column 5 is blanked, and typing 500 into column 1 blanks a figure
            // already in column 5.
            if (HasIncomeColumns(row))
                fGrid->SetCell(ColPreviouslyAttributed, row, QString());
        };
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        ScreenValid = true;
        RowsPass(ForeignIncome_01Unit::Rules);
    }

    // The totals follow the table as stored, by every way off and every save.
    void StoreControls(QObject*)
    {
        constexpr TGridId Table = TGridId::ForeignOtherIncomeGrid2314;
        // Net income, amounts less deductions: 1000 received with 300 deducted gives 700.
        // Deductions larger than the amounts make it negative.
        SetFieldVal(2636, StoredSum(Table, 1, true) - StoredSum(Table, 2, true));
        SetFieldVal(2634, StoredSum(Table, 1));
        SetFieldVal(2635, StoredSum(Table, 4));
        SetFieldVal(2827, StoredSum(Table, 2));
    }

    void UserYesNo(QObject*)
    {
        using namespace ForeignIncome_01Unit;
        RemoveReviewLabelVisible(QStringLiteral("TQForeignIncome_01"));
        // The loop does not stop at the first row that needs a split, because the rows after it
        // may still hold old split amounts to clear. With "250" on row 1 and "0" on row 2, row 1
        // keeps its hidden cells, row 2 loses them, and the split screen follows.
        bool split = false;
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            if (NeedsSplit(Cell(1, row)) || NeedsSplit(Cell(2, row))) {
                split = true;
            } else {
                // A row that no longer needs a split must not carry the parts entered for an
                // earlier amount.
                fGrid->SetCell(ColDividendSplit, row, QString());
                fGrid->SetCell(ColOtherSplit, row, QString());
            }
        }
        Global::SetQuestionAndScreen(CurrentQuestion, split ? SplitScreen : CapitalGainScreen);
    }

private:
    // Some of columns 1 to 4 of the row holds an amount above 0.
    bool HasIncomeColumns(int row) const
    {
        // Empty or unreadable text counts as 0 and negative amounts do not count. The '0' that the
        // note tells the user to enter as the amount therefore leaves column 5 usable.
        for (int column = 1; column <= 4; ++column)
            if (StrToFloatDef(Cell(column, row), 0) > 0)
                return true;
        return false;
    }
};

QARN_REGISTER_SCREEN(ForeignIncome_01, TQForeignIncome_01, QARN_SCREEN_HANDLER(TQForeignIncome_01, CheckValid),
                     QARN_SCREEN_HANDLER(TQForeignIncome_01, UserYesNo),
                     QARN_SCREEN_HANDLER(TQForeignIncome_01, StoreControls))
