// The return grid's rows: the empty-row tests, deleting and inserting rows by code and
// by the Control shortcuts, the "Select to delete" marker column with its log line, and
// sorting from code and from the header.
#include "GridTestSupport.h"
#include "Morvik/TaxCheckColumn.h"
#include "Morvik/TaxStringColumn.h"
#include "../support/ScriptedDialogs.h"
#include "core/LogManager.h"

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

#include <vector>

namespace GridRowsTestUnit {

using qarn::test::ShownGrid;

// Select to delete | Payer | Amount, rows A to E.
class GridRowsTest : public ::testing::Test {
protected:
    // Also called by a test itself to fill a new grid, so everything here goes through the grid
    // member and the column pointers are replaced. The columns get the indexes 0, 1 and 2 in the
    // order they are created.
    void SetUp() override
    {
        marker = new TTaxCheckColumn(grid);
        marker->SetHeader("Select to delete");
        marker->SetWidth(60);
        payer = new TTaxStringColumn(grid);
        payer->SetHeader("Payer");
        payer->SetWidth(120);
        amount = new TTaxStringColumn(grid);
        amount->SetHeader("Amount");
        amount->SetWidth(100);
        amount->SetColType(ctNumeric);
        amount->SetDecimals(2);
        amount->SetMaxLength(11);
        amount->SetMaxValue(1000);
        amount->SetMinValue(0);
        grid->SetDataSourceCol(1);
        // The list below brings five rows of three texts, so LoadGrid raises this count to 5.
        grid->SetRowCount(1);
        const QStringList rows = {"False", "A", "1.00", "False", "B", "2.00", "False", "C", "3.00",
                                  "False", "D", "4.00", "False", "E", "5.00"};
        grid->LoadGrid(&rows);
        // The hook belongs to the class and not to one grid, so it also serves the grids a test
        // creates later.
        QarnGrid::SetLogHook(WriteGeneralInfoLog);
    }
    // Without this the hook would stay set for the tests that run afterwards.
    void TearDown() override { QarnGrid::SetLogHook({}); }

    // The texts of a column, row after row.
    QString Column(int column) const
    {
        // An empty cell still adds its empty text, so a blank row shows as two commas together, as
        // in A,,C.
        QStringList texts;
        for (int r = 1; r <= grid->RowCount(); ++r)
            texts << grid->GetCell(column, r);
        return texts.join(",");
    }

    // Counts in the whole log, which may hold lines from before. A caller that passes only the
    // beginning of a line has to compare the counts before and after.
    static int LogLines(const QString& text) { return int(ReadLog().count("|INFO|GENERAL|" + text)); }

    ShownGrid shown;
    QarnGrid* grid = shown.grid;
    TTaxCheckColumn* marker = nullptr;
    TTaxStringColumn* payer = nullptr;
    TTaxStringColumn* amount = nullptr;
};

// Two text columns and one numeric one, for the sorts.
class GridSortTest : public ::testing::Test {
protected:
    // The first call fills the grid of the shown window. Later calls in a test replace that grid,
    // so sort marks and order from the previous data cannot carry over.
    void Load(const QStringList& rows)
    {
        if (!columns.empty()) {
            delete grid;
            grid = new QarnGrid(&shown.form.window);
            // The pointers belong to the deleted grid, and the list has to be empty for the new
            // columns to take the places 0 to 2.
            columns.clear();
        }
        for (const char* header : {"Name", "Code", "Count"}) {
            auto* column = new TTaxStringColumn(grid);
            column->SetHeader(header);
            column->SetWidth(120);
            column->SetSortable(true);
            columns.push_back(column);
        }
        // Makes Count sort by value, while Name and Code sort as texts.
        columns[2]->SetColType(ctNumeric);
        grid->SetRowCount(1);
        grid->LoadGrid(&rows);
    }

    QString Rows() const
    {
        // Each row is written as name/code/count, so a row with three empty cells reads as two
        // slashes.
        QStringList rows;
        for (int r = 1; r <= grid->RowCount(); ++r)
            rows << grid->GetCell(0, r) + "/" + grid->GetCell(1, r) + "/" + grid->GetCell(2, r);
        return rows.join(" ");
    }

    void ClickSortMark(int column)
    {
        QHeaderView* header = grid->horizontalHeader();
        // The right edge of the section in the header's viewport. With three sections of 120 and
        // no scrolling, column 2 gives 240 + 120 = 360, and the click lands at 351.
        const int right = header->sectionViewportPosition(column) + header->sectionSize(column);
        const QPoint at(right - 9, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        // Lets the events that follow the click run before the test looks at the rows.
        qarn::test::ShownForm::Spin();
    }

    ShownGrid shown;
    QarnGrid* grid = shown.grid;
    std::vector<TTaxStringColumn*> columns;
};

} // namespace GridRowsTestUnit

using GridRowsTestUnit::GridRowsTest;
using GridRowsTestUnit::GridSortTest;
using qarn::test::ShownGrid;

TEST_F(GridRowsTest, EmptyAndIncompleteRows)
{
    // Row 2 keeps only its unticked box, and that counts as empty, so the whole row does too.
    grid->SetCell(1, 2, "");
    grid->SetCell(2, 2, "");
    EXPECT_TRUE(grid->CellIsEmpty(0, 1)) << "an unticked box is empty";
    EXPECT_TRUE(grid->RowIsEmpty(2));
    grid->SetCell(0, 2, "True");
    EXPECT_FALSE(grid->CellIsEmpty(0, 2));
    EXPECT_FALSE(grid->RowIsEmpty(2));
    // Takes the tick of column 0 out of the test: the same row counted as filled one line earlier.
    grid->SetFixedCols(1);
    EXPECT_TRUE(grid->RowIsEmpty(2)) << "the leading fixed columns are not looked at";

    int firstEmpty = 0;
    int firstFilled = 0;
    // The two numbers are column indexes, with -1 for none. Column 0 is fixed, so the search
    // starts at 1. A row that is empty throughout is not incomplete.
    EXPECT_FALSE(grid->RowIsIncomplete(2, firstEmpty, firstFilled));
    EXPECT_EQ(firstEmpty, 1);
    EXPECT_EQ(firstFilled, -1);
    grid->SetCell(2, 2, "7");
    // Payer is empty and amount filled. Incomplete means that both kinds are found in the row.
    EXPECT_TRUE(grid->RowIsIncomplete(2, firstEmpty, firstFilled));
    EXPECT_EQ(firstEmpty, 1);
    EXPECT_EQ(firstFilled, 2);
    EXPECT_FALSE(grid->RowIsIncomplete(1, firstEmpty, firstFilled));
    // Row 1 has no empty cell among the columns looked at, hence -1.
    EXPECT_EQ(firstEmpty, -1);
    EXPECT_EQ(firstFilled, 1);
}

TEST_F(GridRowsTest, DeletingTheOnlyRowLeavesOneEmptyRow)
{
    int deleted = 0;
    grid->OnRowDeleted = [&] { ++deleted; };
    grid->DeleteRow(3);
    EXPECT_EQ(Column(1), "A,B,D,E") << "the rows below move up";
    while (grid->RowCount() > 1)
        grid->DeleteRow(1);
    EXPECT_EQ(Column(1), "E");
    // The last row is emptied and not removed, so the count stays at 1, yet the deletion is still
    // reported.
    grid->DeleteRow(1);
    EXPECT_EQ(grid->RowCount(), 1);
    EXPECT_TRUE(grid->RowIsEmpty(1));
    // One for row 3, three in the loop that goes from four rows to one, and one for the row that
    // was only emptied.
    EXPECT_EQ(deleted, 5);

    QStringList* list = nullptr;
    // Fills in the null pointer with a list that the caller then owns and deletes. The one empty
    // row is not written to it.
    grid->SaveGrid(list);
    EXPECT_TRUE(list->isEmpty());
    delete list;
}

TEST_F(GridRowsTest, DeletingTheTickedRowsAsksOnceAndLogsTheirFormerNumbers)
{
    // An answer is queued even where nothing is ticked, because the error box has to be closed
    // too. A null log line means that nothing may be logged.
    const struct {
        std::vector<int> ticked;
        int answer;
        bool result;
        const char* left;
        const char* message;
        const char* logLine;
    } cases[] = {
        {{2, 4}, mrYes, true, "A,C,E", "Do you wish to delete the selected record(s)?",
         "Deleted grid rows (row no: 2 - B, row no: 4 - D)"},
        {{5}, mrYes, true, "A,B,C,D", "Do you wish to delete the selected record(s)?",
         "Deleted grid rows (row no: 5 - E)"},
        {{1, 3}, mrNo, false, "A,B,C,D,E", "Do you wish to delete the selected record(s)?", nullptr},
        {{}, mrOk, false, "A,B,C,D,E", "No records have been selected to delete.", nullptr},
    };
    auto& dialogs = qarn::test::Dialogs();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // A new grid for each case, as the one before has lost rows. The window is the parent and
        // keeps the earlier grids until it goes itself.
        grid = new QarnGrid(&shown.form.window);
        SetUp();
        for (const int r : c.ticked)
            grid->SetCell(0, r, "True");
        std::vector<QString> afterEachDeletion;
        // Reads the payers inside the handler, so the list shows the state after each single
        // deletion and with it the order.
        grid->OnRowDeleted = [&] { afterEachDeletion.push_back(Column(1)); };
        // Boxes and log lines add up over the cases, so both are compared with their counts from
        // before the call.
        const qsizetype boxes = dialogs.Shown().size();
        const int logged = LogLines("Deleted grid rows");
        dialogs.Answer(c.answer);
        EXPECT_EQ(grid->DeleteSelectedRows(0), c.result);
        ASSERT_EQ(dialogs.Shown().size(), boxes + 1) << "one box only";
        EXPECT_EQ(dialogs.Shown().last().text, c.message);
        EXPECT_EQ(dialogs.Shown().last().type, c.ticked.empty() ? mtError : mtConfirmation);
        EXPECT_EQ(Column(1), c.left);
        EXPECT_EQ(LogLines("Deleted grid rows"), logged + (c.logLine ? 1 : 0));
        if (c.logLine) {
            EXPECT_EQ(LogLines(c.logLine), 1) << ReadLog().toStdString();
        }
        // Row 4 goes first, so the number 2 still names row B when its turn comes. From the top,
        // deleting 2 would have moved D to row 3. The log still lists the former numbers in rising
        // order.
        if (c.ticked == std::vector<int>({2, 4})) {
            EXPECT_EQ(afterEachDeletion, std::vector<QString>({"A,B,C,E", "A,C,E"})) << "the last first";
        }
    }
}

TEST_F(GridRowsTest, LeavingWithTickedRowsAsksWhetherToStay)
{
    auto& dialogs = qarn::test::Dialogs();
    EXPECT_TRUE(grid->ContinueWithCheckedCheckbox(0));
    EXPECT_TRUE(dialogs.Shown().isEmpty()) << "no ticked row, no message";

    grid->SetCell(0, 3, "True");
    dialogs.Answer(mrCancel);
    // True lets the user go on to the next screen and false keeps them here, so Cancel gives
    // false.
    EXPECT_FALSE(grid->ContinueWithCheckedCheckbox(0));
    ASSERT_EQ(dialogs.Shown().size(), 1);
    EXPECT_EQ(dialogs.Shown().last().type, mtInformation);
    EXPECT_EQ(dialogs.Shown().last().buttons, mbOKCancel);
    EXPECT_EQ(dialogs.Shown().last().text,
              "You have selected one or more rows of data to delete using the 'Select to delete' checkboxes. However, "
              "these rows of data have not yet been deleted. \r\n\r\nIf you wish to delete the selected rows of data, "
              "select Cancel to close this message and remain at this screen. Then choose Delete (appearing on the "
              "left-hand side of the screen) or use the shortcut key Ctrl+D to delete the selected rows of data. "
              "\r\n\r\nIf you do not wish to delete the selected rows of data, select OK to continue to the next "
              "screen without deleting the selected rows of data.");
    dialogs.Answer(mrOk);
    // OK goes on without deleting and leaves the tick in place, which is why the boxes are cleared
    // by a call of their own below.
    EXPECT_TRUE(grid->ContinueWithCheckedCheckbox(0));

    grid->ClearCheckboxColumns(0);
    EXPECT_EQ(Column(0), "False,False,False,False,False");
    EXPECT_TRUE(grid->ContinueWithCheckedCheckbox(0));
    // The calls before the tick and after the clearing raised no box; the two counted are those
    // answered with Cancel and OK.
    EXPECT_EQ(dialogs.Shown().size(), 2);
}

TEST_F(GridRowsTest, ControlShortcutsDeleteAndInsertRows)
{
    auto& dialogs = qarn::test::Dialogs();
    shown.Show();
    shown.Click(1, 2);
    ASSERT_TRUE(shown.CellHasFocus());

    // Ctrl+D and Ctrl+Delete have to act alike. The second is the delicate one, since the editor
    // has its own use for Delete.
    for (const Qt::Key key : {Qt::Key_D, Qt::Key_Delete}) {
        dialogs.Answer(mrCancel);
        ShownGrid::Press(key, Qt::ControlModifier);
        EXPECT_EQ(dialogs.Shown().last().text, "Are you sure you want to delete this row?");
        EXPECT_EQ(dialogs.Shown().last().buttons, mbOKCancel);
        EXPECT_EQ(Column(1), "A,B,C,D,E");
        EXPECT_EQ(qobject_cast<QLineEdit*>(payer->CellControlIfCreated())->text(), "B") << "no text deleted";
    }
    dialogs.Answer(mrOk);
    ShownGrid::Press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(Column(1), "A,C,D,E");
    // The current cell keeps its number and not its record: row 2 was B and is C now, so the
    // editor has to be filled anew.
    EXPECT_EQ(shown.At(), "1/2");
    EXPECT_EQ(qobject_cast<QLineEdit*>(payer->CellControlIfCreated())->text(), "C")
        << "the editor shows the row now there";

    grid->SetDoNotDelete(true);
    dialogs.Answer(mrOk);
    ShownGrid::Press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(dialogs.Shown().last().text, "Row deletion not allowed on this grid");
    EXPECT_EQ(dialogs.Shown().last().type, mtError);
    // Set on top of the refusal with a message, and it wins: the key is now ignored without a box.
    grid->SetDisableDelete(true);
    const qsizetype boxes = dialogs.Shown().size();
    ShownGrid::Press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(dialogs.Shown().size(), boxes) << "a disabled delete says nothing";
    EXPECT_EQ(Column(1), "A,C,D,E");

    // Ctrl+I puts an empty row at the current one.
    int inserted = 0;
    grid->OnRowInserted = [&] { ++inserted; };
    ShownGrid::Press(Qt::Key_I, Qt::ControlModifier);
    // The new row takes number 2 and C moves down. The current cell stays at 1/2, so its editor is
    // empty and the text typed next goes into the new row.
    EXPECT_EQ(Column(1), "A,,C,D,E");
    EXPECT_EQ(qobject_cast<QLineEdit*>(payer->CellControlIfCreated())->text(), "");
    ShownGrid::Type("New");
    ShownGrid::Press(Qt::Key_Insert, Qt::ControlModifier);
    // The second insertion again takes row 2 and pushes the row just typed down to 3, with its
    // text kept.
    EXPECT_EQ(Column(1), "A,,New,C,D,E");
    EXPECT_EQ(inserted, 2);
    grid->SetDisableInsert(true);
    ShownGrid::Press(Qt::Key_I, Qt::ControlModifier);
    // Four rows were left and two were inserted; the disabled shortcut adds none.
    EXPECT_EQ(grid->RowCount(), 6);

    // Nothing goes in while the current cell may not be left.
    grid->SetDisableInsert(false);
    shown.Click(2, 1);
    qobject_cast<QLineEdit*>(amount->CellControlIfCreated())->selectAll();
    ShownGrid::Type("5000");
    dialogs.Answer(mrOk);
    // Inserting would move the current cell to another row, so the amount is checked first and its
    // refusal stops the insertion.
    ShownGrid::Press(Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(dialogs.Shown().last().text, "Value must be between 0.00 and 1000.00.");
    EXPECT_EQ(grid->RowCount(), 6);
    qobject_cast<QLineEdit*>(amount->CellControlIfCreated())->selectAll();
    // 5 lies within the range, so the cell can be left again without another box.
    ShownGrid::Type("5");
}

TEST_F(GridSortTest, SortingByListedColumnsPutsEmptyCellsLast)
{
    // The four rows are 2/b, 9/a, 5 without a code and 1/a, each with an empty count.
    Load({"2", "b", "", "9", "a", "", "5", "", "", "1", "a", ""});
    grid->SortXGrid("1,0");
    // Code decides first and name settles ties, so 1 comes before 9 within a. The row without a
    // code goes last although its name 5 is lower than 9.
    EXPECT_EQ(Rows(), "1/a/ 9/a/ 2/b/ 5//");

    // Texts that differ only in case are equal: later columns are not asked.
    Load({"2", "abc", "", "1", "ABC", ""});
    grid->SortXGrid("1,0");
    // Had the second column of the list been asked, 1 would stand first. Rows that compare equal
    // keep the order they had.
    EXPECT_EQ(Rows(), "2/abc/ 1/ABC/");

    // Descending, and empty cells still last.
    Load({"x", "", "5", "y", "", "", "z", "", "10"});
    // The flag makes the one listed column descend. 10 comes before 5 because the column is
    // numeric; as texts they would stand the other way round.
    grid->SortXGridWithOrder("2", {true});
    EXPECT_EQ(Rows(), "z//10 x//5 y//");

    // The 2 is a valid column, but the x after it makes the call throw before a row is moved.
    EXPECT_THROW(grid->SortXGrid("2,x"), EConvertError);
    EXPECT_EQ(Rows(), "z//10 x//5 y//") << "nothing moved";
}

TEST_F(GridSortTest, TheHeaderSortsNumbersAsNumbersAndTextsAsTexts)
{
    Load({"10", "c", "10", "9", "a", "9", "100", "b", "100", "", "", ""});
    std::vector<int> entered;
    // Records only the row, which is enough to see that the current cell is entered anew after a
    // sort.
    grid->OnEnterCell = [&](QObject*, int, int row) { entered.push_back(row); };
    int sorted = 0;
    grid->OnSorted = [&](QObject*) { ++sorted; };
    shown.Show();
    shown.Click(0, 2);
    // Forgets what showing the window and clicking the cell have reported.
    entered.clear();

    ClickSortMark(2);
    EXPECT_EQ(columns[2]->SortImageState(), ssDown) << "the first click sorts descending";
    // As texts these counts would descend 9, 100, 10, so the order shows that values are compared.
    EXPECT_EQ(Rows(), "100/b/100 10/c/10 9/a/9 //") << "the empty last row is not sorted";
    ClickSortMark(2);
    EXPECT_EQ(columns[2]->SortImageState(), ssUp);
    EXPECT_EQ(Rows(), "9/a/9 10/c/10 100/b/100 //");
    // The current cell stays in row 2 through both sorts, and the editor has to show what is there
    // now: 10 each time.
    EXPECT_EQ(entered, std::vector<int>({2, 2})) << "the current cell is entered again, its row counted from 1";
    EXPECT_TRUE(shown.CellHasFocus());
    EXPECT_EQ(qobject_cast<QLineEdit*>(columns[0]->CellControlIfCreated())->text(), "10");

    ClickSortMark(0);
    ClickSortMark(0);
    // Two clicks again end in ascending order, this time by text: 10 comes before 100, and both
    // before 9.
    EXPECT_EQ(Rows(), "10/c/10 100/b/100 9/a/9 //");
    EXPECT_EQ(columns[2]->SortImageState(), ssNone) << "the other column's mark is reset";
    // Each of the four clicks on a mark sorts, and each is reported once.
    EXPECT_EQ(sorted, 4);
}

TEST_F(GridSortTest, TheHeaderDoesNotSortUnderACellThatMayNotBeLeft)
{
    Load({"a", "x", "1", "b", "y", "2"});
    // Refuses every attempt to leave a cell, whatever it holds.
    grid->OnCanExitCell = [](QObject*, int, int, int&, int&, bool& canExit) { canExit = false; };
    shown.Show();
    ClickSortMark(0);
    // A first click sorts descending and would have put b on top, so the unchanged order shows
    // that no sort took place.
    EXPECT_EQ(Rows(), "a/x/1 b/y/2");
    EXPECT_TRUE(shown.CellHasFocus());
}
