// Page 2106: scrip-for-scrip rollovers. For each share or trust worksheet with the
// rollover chosen the user gives the market value of the replacement interests and the
// cash received; together they must make the capital proceeds.
#include "screens/common/BoundGrid.h"
#include "screens/common/QuestionScreen.h"

#include "Morvik/Textlbl.h"
#include "Morvik/XGrid.h"
#include "cgt/CGTRollovers.h"
#include "cgt/CGT_Common.h"
#include "core/HistList.h"
#include "screens/common/GridColumns.h"
#include "shell/ScreenClasses.h"

namespace QnCGT_66Unit {

// Lets the user split the proceeds of each exchanged interest into two amounts, checks the split
// and stores it. DoRedirection skips the page when no rollover exists; otherwise FormShow fills
// the grid, and Rows() reads it back for both the check and the store. UserYesNo stores only rows
// that CheckScripRows passes, and CheckValid runs the same test afterwards to keep the user on the
// page. Whether there is an active asset decides the next page, and without one NextPage also
// clears the earnout fields.
constexpr int EarnoutPage = 2110;
constexpr int ExemptionsPage = 2112;
constexpr int RowsOffered = 50;

const TGridColumnDef Columns[] = {
    {.header = "Entity name\n(not sent to the agency)", .width = 200, .readOnly = true},
    {.header = "Cost base of\ninterests\nexchanged", .width = 100, .type = ctNumeric, .readOnly = true},
    {.header = "Market value of\nreplacement\ninterests", .width = 100, .type = ctNumeric, .maxLength = 10,
     .validChars = "0..9"},
    {.header = "Cash and other\nconsideration\nreceived", .width = 100, .type = ctNumeric, .maxLength = 10,
     .validChars = "0..9"},
    {.header = "Total capital\nproceeds", .width = 100, .type = ctNumeric, .readOnly = true},
    {.header = "W/sheet\nkind", .hidden = true},
    {.header = "W/sheet\nnumber", .hidden = true},
};

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblHeader", .text = "<bold>Scrip for scrip rollover</bold>"},
    {.kind = TCtl::Text,
     .name = "lblDescription",
     .text = "For each interest exchanged under a scrip for scrip rollover, enter the market value of the "
             "replacement interests and any cash or other consideration you received."},
    {.kind = TCtl::Text,
     .name = "YBLbl",
     .text = "<s1>The name of the entity whose interests you exchanged.<.>\n"
             "<s2>The cost base of the interests you exchanged, from the worksheet.<.>\n"
             "<s3>The market value of the replacement interests. Market value plus other consideration must equal "
             "the total capital proceeds.<.>\n"
             "<s4>Cash and any other consideration received. Market value plus other consideration must equal the "
             "total capital proceeds.<.>\n"
             "<s5>The total capital proceeds, from the worksheet.<.>",
     .box = tlkAttention},
};

} // namespace QnCGT_66Unit

class TQCGT_66 : public TQuestionScreen {
public:
    explicit TQCGT_66(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace QnCGT_66Unit;
        BuildForm(Controls);
        fGrid = NewBoundGrid(this, "XGrid1", Columns, 0, 220);
        // The longest headings in Columns run to three lines.
        fGrid->SetTitleLines(3);
        FixGridRows(fGrid, RowsOffered);
        AddFullWidthRow(fGrid);
        fGrid->OnCurrentCellChanged = [this](QObject*, int, int) { ShowColumnHint(); };
        // Entering the grid with no current column puts the cursor in the first column that can be
        // typed in. The row is raised to at least 1, the first data row.
        fGrid->OnEnter = [this](QObject*) {
            if (fGrid->Col() < 0)
                fGrid->FocusCell(ScripCols::MarketValue, std::max(fGrid->Row(), 1));
        };
        fGrid->OnKeyDown = [this](QObject*, int& key, QChar& keyChar, Qt::KeyboardModifiers shift) {
            XGrid1KeyDown(key, keyChar, shift);
        };
    }

    // Asked once when the form is created and kept for FormShow and UserYesNo. DoRedirection is
    // static and has no form to read it from, so it asks for itself.
    void FormCreate(QObject*) { fActiveAsset = CheckCGTHasActiveAsset(); }

    static bool DoRedirection(int& newPageIndex)
    {
        if (ScripRolloverExists())
            return false;
        // An empty list still writes the schedule, so amounts from an earlier visit do not stay
        // there. NextPage may clear the earnout fields as well, so this path changes data even
        // though no page is shown.
        CreateScripSchedule({});
        newPageIndex = NextPage(CheckCGTHasActiveAsset());
        return true;
    }

    void FormShow(QObject*)
    {
        const QList<QStringList> rows = LoadScripRows();
        if (rows.isEmpty() || rows.first().value(ScripCols::Description).isEmpty()) {
            CreateScripSchedule({});
            SetTarget(NextPage(fActiveAsset));
            AbortLoad();
            return;
        }
        for (int r = 0; r < rows.size() && r < fGrid->RowCount(); ++r)
            for (int column = 0; column < ScripCols::Count; ++column)
                fGrid->SetCell(column, r + 1, rows[r].value(column));
        // Section 3 of the hint belongs to the market value column, the third in the grid, where
        // typing starts.
        Hint()->SetCurrentSection(3);
        Hint()->setFocusPolicy(Qt::NoFocus);
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        // Going back is allowed with amounts that do not add up; the check applies to the other
        // ways of leaving.
        if (LeavingByBack())
            return;
        LeavingForward();
        const auto row = CheckScripRows(Rows());
        if (!row)
            return;
        RefuseLeave(QStringLiteral("Market value of replacement plus other consideration must equal total capital "
                                   "proceeds."),
                    fGrid);
        // The row found is an index into Rows(), from 0. FormShow fills the grid from the top, so
        // index 2 is grid row 3.
        fGrid->FocusCell(ScripCols::MarketValue, *row + 1);
    }

    // The leave check runs after this; amounts it refuses are not stored.
    void UserYesNo(QObject*)
    {
        // The page is chosen here without NextPage, because NextPage can clear the earnout fields
        // and that must wait until the rows have passed the check.
        SetTarget(fActiveAsset ? QnCGT_66Unit::EarnoutPage : QnCGT_66Unit::ExemptionsPage);
        const QList<QStringList> rows = Rows();
        if (CheckScripRows(rows))
            return;
        HistoryList.AddScreen();
        StoreScripRows(rows);
        CreateScripSchedule(rows);
        // Called for its clearing of the earnout fields; the target is already set above.
        NextPage(fActiveAsset);
    }

private:
    // Without an active asset there are no earnout arrangements to keep.
    static int NextPage(bool activeAsset)
    {
        if (activeAsset)
            return QnCGT_66Unit::EarnoutPage;
        ClearEarnoutFields();
        return QnCGT_66Unit::ExemptionsPage;
    }

    QList<QStringList> Rows() const
    {
        QList<QStringList> rows;
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < ScripCols::Count; ++column)
                cells.append(fGrid->GetCell(column, row));
            // The grid offers more rows than there are rollovers. Rows with nothing in them,
            // hidden columns included, are left out so that they are neither checked nor stored.
            if (cells.join(QString()).trimmed().isEmpty())
                continue;
            rows.append(cells);
        }
        return rows;
    }

    // Enter and Tab walk the two typed columns row by row; no row can be deleted.
    void XGrid1KeyDown(int& key, QChar& keyChar, Qt::KeyboardModifiers shift)
    {
        using namespace ScripCols;
        const int column = fGrid->Col();
        const int row = std::max(fGrid->Row(), 1);
        const int last = fGrid->RowCount();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        const bool backTab = key == Qt::Key_Backtab || (key == Qt::Key_Tab && (shift & Qt::ShiftModifier));
        const bool tab = key == Qt::Key_Tab && !backTab;
        const bool ctrlDelete = key == Qt::Key_Delete && (shift & Qt::ControlModifier);
        // Other keys go to the grid untouched, and so does Tab in the market value column or
        // before it.
        if (!(enter || backTab || ctrlDelete || (tab && column > MarketValue)))
            return;
        // Zeroing the key keeps the grid from acting on it too. This is how Ctrl+Delete is
        // stopped: it gets past the test above and then matches neither branch below.
        key = 0;
        keyChar = QChar();
        if (backTab) {
            // Backwards from market value in row 3 leads to cash in row 2, and from row 1 round to
            // cash in the last row.
            if (column == MarketValue)
                fGrid->FocusCell(Cash, row > 1 ? row - 1 : last);
            else if (column == Cash)
                fGrid->FocusCell(MarketValue, row);
        } else if (!ctrlDelete && column == Cash) {
            // Forwards from cash in row 3 leads to market value in row 4, and from the last row
            // round to row 1.
            fGrid->FocusCell(MarketValue, row < last ? row + 1 : 1);
        }
    }

    TTextLbl* Hint() const { return Control<TTextLbl>("YBLbl"); }

    void ShowColumnHint()
    {
        int column = fGrid->Col();
        // A column below 0 means no current cell. The cursor is put back on market value, so a
        // hint section is always there to show.
        if (column < 0) {
            fGrid->FocusCell(ScripCols::MarketValue, std::max(fGrid->Row(), 1));
            column = ScripCols::MarketValue;
        }
        // Hint sections count from 1 and columns from 0, so column 4, the proceeds, shows section
        // 5. The two hidden worksheet columns after it have no section and leave the hint as it
        // was.
        if (column <= ScripCols::Proceeds)
            Hint()->SetCurrentSection(column + 1);
    }

    QarnGrid* fGrid = nullptr;
    bool fActiveAsset = false;
};

QARN_REGISTER_SCREEN(QnCGT_66, TQCGT_66, QARN_SCREEN_HANDLER(TQCGT_66, DoRedirection),
                     QARN_SCREEN_HANDLER(TQCGT_66, FormCreate), QARN_SCREEN_HANDLER(TQCGT_66, FormShow),
                     QARN_SCREEN_HANDLER(TQCGT_66, CheckValid), QARN_SCREEN_HANDLER(TQCGT_66, UserYesNo))
