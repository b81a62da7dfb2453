// The return grid driven from the keyboard and the mouse on a shown window: Tab over the
// columns the user may type, the arrows, the checks of the cell being left, the rule
// that the first column comes first, and what the screen reader hears.
#include "GridTestSupport.h"
#include "Morvik/TaxPickListColumn.h"
#include "Morvik/TaxStringColumn.h"
#include "../support/ScriptedDialogs.h"

#include <QtGui/QAccessible>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

#include <vector>

namespace GridKeysTestUnit {

using qarn::test::ShownGrid;

// Payer | Amount (0 to 1000) | Source (read-only) | Tax (calculated) | Note
class GridKeysTest : public ::testing::Test {
protected:
    // Works through the grid member, so a test that uses another window points that member at its
    // grid before calling. The order of creation gives the column indexes the tests rely on: payer
    // 0, amount 1, source 2, tax 3, note 4.
    void Build(bool visionImpaired)
    {
        grid->SetVisionImpairedMode(visionImpaired);
        payer = AddText("Payer");
        amount = AddText("Amount");
        amount->SetColType(ctNumeric);
        amount->SetDecimals(2);
        amount->SetMaxLength(11);
        // With the maximum of 1000 this gives the range the tests break by typing 5000 and meet
        // again with 50 or 75.
        amount->SetMinValue(0);
        amount->SetMaxValue(1000);
        source = new TTaxSourceStrColumn(grid);
        tax = AddText("Tax");
        tax->SetColType(ctNumeric);
        tax->SetDecimals(2);
        // The index counts from 0, so 3 is the tax column, which has to exist by now.
        grid->SetColCalc(3);
        note = AddText("Note");
        grid->SetRowCount(3);
        // The texts run row by row, five to a row, so these fifteen fill three rows. The source
        // column takes a code and reads back as words: the 2 of row 1 comes out of GetCell as
        // MANUAL.
        const QStringList rows = {"Smith", "100.00", "2", "10.00", "a", "Jones", "200.00", "0", "20.00", "b",
                                  "Brown", "300.00", "1", "30.00", "c"};
        grid->LoadGrid(&rows);
    }

    TTaxStringColumn* AddText(const QString& header)
    {
        auto* column = new TTaxStringColumn(grid);
        column->SetHeader(header);
        column->SetWidth(110);
        return column;
    }

    // Gives null while the column has no editor and also when its editor is no line edit. The
    // tests use the result without a check, so the cell has to be entered first.
    QLineEdit* Editor(TGridColumn* column) const { return qobject_cast<QLineEdit*>(column->CellControlIfCreated()); }

    // Answers the range message of the amount column once.
    static void ExpectRangeMessage()
    {
        // Looks at the newest box only. The answer has to be queued before the key or click that
        // raises the box, because the box is already closed when this runs. A failed ASSERT here
        // ends this helper, not the test that called it.
        auto& dialogs = qarn::test::Dialogs();
        ASSERT_FALSE(dialogs.Shown().isEmpty());
        EXPECT_EQ(dialogs.Shown().last().text, "Value must be between 0.00 and 1000.00.");
        EXPECT_EQ(dialogs.Shown().last().type, mtError);
    }

    ShownGrid shown;
    // Members are initialised in the order they are declared, so shown has to stay above this
    // line.
    QarnGrid* grid = shown.grid;
    TTaxStringColumn* payer = nullptr;
    TTaxStringColumn* amount = nullptr;
    TTaxSourceStrColumn* source = nullptr;
    TTaxStringColumn* tax = nullptr;
    TTaxStringColumn* note = nullptr;
};

} // namespace GridKeysTestUnit

using GridKeysTestUnit::GridKeysTest;
using qarn::test::ShownGrid;

// Positions read column/row, with columns counted from 0 and rows from 1: 4/1 is the note of the
// first row.
TEST_F(GridKeysTest, TabVisitsTheColumnsTheUserMayTypeAndWrapsRows)
{
    const struct {
        bool visionImpaired;
        std::vector<const char*> forward;
    } cases[] = {
        // Read-only and calculated columns are skipped...
        {false, {"1/1", "4/1", "0/2", "1/2", "4/2", "0/3"}},
        // ...and visited by a screen reader's user.
        {true, {"1/1", "2/1", "3/1", "4/1", "0/2", "1/2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.visionImpaired ? "vision-impaired" : "standard");
        ShownGrid fresh;
        // Build and the checks below reach the grid through the member, so it has to follow the
        // window of this pass. The column pointers are replaced by Build in the same way.
        grid = fresh.grid;
        auto* before = new QLineEdit(&fresh.form.window);
        before->setGeometry(10, 5, 100, 24);
        auto* after = new QLineEdit(&fresh.form.window);
        after->setGeometry(10, 250, 100, 24);
        // The two calls chain the controls as before, grid, after. The checks at both ends of the
        // table depend on that order.
        QWidget::setTabOrder(before, grid);
        QWidget::setTabOrder(grid, after);
        Build(c.visionImpaired);
        fresh.Show();
        // The shown grid holds the focus in its first cell although another edit comes earlier in
        // the tab order. The first Tab of each list therefore starts from 0/1.
        ASSERT_EQ(fresh.At(), "0/1");
        ASSERT_TRUE(fresh.CellHasFocus());
        for (const char* expected : c.forward) {
            ShownGrid::Press(Qt::Key_Tab);
            EXPECT_EQ(fresh.At(), expected);
            EXPECT_TRUE(fresh.CellHasFocus()) << expected;
        }
        // Back over the row's start to the last column of the row above.
        while (grid->Col() != 0)
            ShownGrid::Press(Qt::Key_Tab, Qt::ShiftModifier);
        // The standard pass ends its list at 0/3, so the loop above does nothing and the next
        // Shift+Tab goes to 4/2. The vision-impaired pass ends at 1/2, steps back once to 0/2 and
        // then goes to 4/1.
        const int row = grid->Row();
        ShownGrid::Press(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(fresh.At(), "4/" + QString::number(row - 1));
        EXPECT_TRUE(fresh.CellHasFocus());
        EXPECT_EQ(grid->RowCount(), 3) << "Tab adds no rows";

        // Past its ends the user leaves the table: Tab from the last cell goes on to the
        // next control, Shift+Tab from the first back to the previous one.
        fresh.Click(4, 3);
        ShownGrid::Press(Qt::Key_Tab);
        EXPECT_TRUE(after->hasFocus());
        // Only the focus has gone. The grid keeps its current cell, which is what lets a later Tab
        // come back to the same place.
        EXPECT_EQ(fresh.At(), "4/3");
        fresh.Click(0, 1);
        ShownGrid::Press(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_TRUE(before->hasFocus());
        // Tab comes back into the table at the cell it left.
        ShownGrid::Press(Qt::Key_Tab);
        EXPECT_EQ(fresh.At(), "0/1");
        EXPECT_TRUE(fresh.CellHasFocus());
    }
}

// Being reachable and being editable are separate: the vision-impaired mode opens the read-only
// and calculated cells to the focus, while typing, Delete and Backspace must still change nothing
// in them.
TEST_F(GridKeysTest, AReadOnlyCellTakesTheFocusOfAScreenReaderUserButNoTyping)
{
    Build(true);
    shown.Show();
    ShownGrid::Press(Qt::Key_Tab);
    ShownGrid::Press(Qt::Key_Tab);
    // Two Tabs from 0/1 pass the amount and stop at the source, which the standard mode would
    // skip.
    ASSERT_EQ(shown.At(), "2/1");
    ASSERT_TRUE(shown.CellHasFocus());
    EXPECT_TRUE(Editor(source)->isReadOnly());
    ShownGrid::Type("x");
    ShownGrid::Press(Qt::Key_Delete);
    ShownGrid::Press(Qt::Key_Backspace);
    // The text of the code 2 loaded for this row, unchanged by the three kinds of key above.
    EXPECT_EQ(grid->GetCell(2, 1), "MANUAL");

    // A click on the calculated cell beside it (its editor stands on the row too)...
    shown.Click(3, 1);
    EXPECT_EQ(shown.At(), "3/1");
    EXPECT_TRUE(shown.CellHasFocus());
    // ...and on one of another row.
    shown.Click(3, 2);
    EXPECT_EQ(shown.At(), "3/2");
    EXPECT_TRUE(shown.CellHasFocus());
    ShownGrid::Type("9");
    EXPECT_EQ(grid->GetCell(3, 2), "20.00");
    // Letting the focus in must not be done by lifting the read-only state of the column, so the
    // column's own flags are looked at after the visits.
    EXPECT_TRUE(source->ReadOnly() && source->GetRealReadOnlyValue()) << "the column stays read-only";
    EXPECT_TRUE(tax->ReadOnly() && grid->ColCalculated(3));
    // Neither the visits nor the dropped keys may count as a change of the data.
    EXPECT_FALSE(grid->Modified());
}

TEST_F(GridKeysTest, AnInvalidCellKeepsTheFocusWhateverTheWayOut)
{
    Build(false);
    auto* outside = new QLineEdit(&shown.form.window);
    outside->setGeometry(10, 250, 100, 24);
    std::vector<QString> exits;
    // Hears each cell that is really left, which tells a refused attempt from a move that went out
    // and came back.
    grid->OnExitCell = [&](QObject*, int column, int row) {
        exits.push_back(QString::number(column) + "/" + QString::number(row));
    };
    shown.Show();
    shown.Click(1, 1);
    // The click has moved the current cell from 0/1, so what was heard up to here does not belong
    // to the check.
    exits.clear();
    ShownGrid::Type("5000");
    // The typed text replaces the old 100.00 and is in the grid at once, before any range check.
    // The check comes only when the cell is left.
    ASSERT_EQ(grid->GetCell(1, 1), "5000");

    auto& dialogs = qarn::test::Dialogs();
    // The actions are stored as functions and run one by one in the loop, so each starts from the
    // same cell with the same bad amount. The 5000 is typed only once because a refusal leaves it
    // in place.
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"Tab", [] { ShownGrid::Press(Qt::Key_Tab); }},
        {"Shift+Tab", [] { ShownGrid::Press(Qt::Key_Tab, Qt::ShiftModifier); }},
        {"Down", [] { ShownGrid::Press(Qt::Key_Down); }},
        {"a click", [this] { shown.Click(0, 3); }},
        {"another control", [outside] { qarn::test::ShownForm::FocusOn(outside); }},
    };
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        // Queued before the attempt, since the box opens and has to be answered while the key or
        // click is still being handled.
        dialogs.Answer(mrOk);
        leave();
        ExpectRangeMessage();
        EXPECT_EQ(shown.At(), "1/1");
        EXPECT_TRUE(shown.CellHasFocus());
        // For the last way the focus has really been asked to go to this edit, so the grid has to
        // take it back.
        EXPECT_FALSE(outside->hasFocus());
    }
    EXPECT_TRUE(exits.empty()) << "the cell was never left";

    // Once it holds a valid amount the user gets out, with the amount formatted.
    Editor(amount)->selectAll();
    ShownGrid::Type("50");
    ShownGrid::Press(Qt::Key_Down);
    EXPECT_EQ(shown.At(), "1/2");
    // Leaving the cell formats the amount to the two decimals of the column, so 50 is stored as
    // 50.00.
    EXPECT_EQ(grid->GetCell(1, 1), "50.00");
    // A single entry: the refused attempts added none, and the move down added the cell left, not
    // the cell come to.
    EXPECT_EQ(exits, std::vector<QString>({"1/1"}));

    // Up is no way out of an invalid cell either.
    ShownGrid::Type("5000");
    dialogs.Answer(mrOk);
    ShownGrid::Press(Qt::Key_Up);
    ExpectRangeMessage();
    EXPECT_EQ(shown.At(), "1/2");
    EXPECT_TRUE(shown.CellHasFocus());
    Editor(amount)->selectAll();
    ShownGrid::Type("75");
    ShownGrid::Press(Qt::Key_Tab);
    // Tab goes from column 1 straight to 4, over the read-only source and the calculated tax.
    EXPECT_EQ(shown.At(), "4/2");
    EXPECT_EQ(grid->GetCell(1, 2), "75.00");
}

// Tab out of the last cell leads to another control and not to another cell, yet the cell has to
// pass the same kind of check on this way out.
TEST_F(GridKeysTest, TabChecksTheLastCellBeforeItLeavesTheTable)
{
    Build(false);
    auto* after = new QLineEdit(&shown.form.window);
    after->setGeometry(10, 250, 100, 24);
    shown.Show();
    shown.Click(4, 3);
    Editor(note)->selectAll();
    // Typed as a keyboard gives them: one key event for each character. The file holds
    // no Greek letter.
    for (const QChar c : QStringLiteral("5 Ω"))
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    // The editor accepts the letter as it is typed. It is refused only when the cell is left.
    ASSERT_EQ(Editor(note)->text(), "5 Ω");
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrOk);
    ShownGrid::Press(Qt::Key_Tab);
    ASSERT_EQ(dialogs.Shown().size(), 1);
    EXPECT_EQ(dialogs.Shown().last().text, "Result contains invalid characters");
    EXPECT_EQ(shown.At(), "4/3");
    EXPECT_TRUE(shown.CellHasFocus());
    EXPECT_FALSE(after->hasFocus());

    // The dashes and quotes a paste brings are taken in their plain forms.
    QGuiApplication::clipboard()->setText(QStringLiteral("5 – ‘6’"));
    Editor(note)->selectAll();
    // The paste replaces the selected text, and with it the letter that kept the cell from being
    // left.
    ShownGrid::Press(Qt::Key_V, Qt::ControlModifier);
    ShownGrid::Press(Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
    // The en dash becomes a hyphen and both curly quotes become straight ones, so the pasted text
    // passes the check that stopped the Greek letter.
    EXPECT_EQ(grid->GetCell(4, 3), "5 - '6'");
    // Still the one box from the first attempt: the paste raised none.
    EXPECT_EQ(dialogs.Shown().size(), 1);
}

TEST_F(GridKeysTest, TheArrowsMoveRowsAndDownFromTheLastRowAddsOneWhereAllowed)
{
    for (const bool autoInc : {true, false}) {
        SCOPED_TRACE(autoInc ? "RowAutoInc" : "no RowAutoInc");
        ShownGrid fresh;
        grid = fresh.grid;
        Build(false);
        // Has to be set on each new grid, because the passes share nothing but the member that
        // points to it.
        grid->SetRowAutoInc(autoInc);
        int inserted = 0;
        grid->OnRowInserted = [&] { ++inserted; };
        fresh.Show();
        fresh.Click(4, 2);
        // From row 2 there is still a row below, so this press moves without adding one. Only the
        // next press, made on the last row, meets the setting.
        ShownGrid::Press(Qt::Key_Down);
        EXPECT_EQ(fresh.At(), "4/3");
        ShownGrid::Press(Qt::Key_Down);
        EXPECT_EQ(grid->RowCount(), autoInc ? 4 : 3);
        EXPECT_EQ(inserted, autoInc ? 1 : 0);
        EXPECT_EQ(fresh.At(), autoInc ? "4/4" : "4/3");
        EXPECT_TRUE(fresh.CellHasFocus());
        EXPECT_EQ(grid->GetCell(4, 3), "c") << "the last row keeps its text";
        // With the setting on, the editor now stands on the new fourth row and must not carry the
        // c over. Without it the editor has stayed on row 3.
        EXPECT_EQ(Editor(note)->text(), autoInc ? "" : "c");
    }
}

TEST_F(GridKeysTest, UpOnTheFirstRowDoesNothing)
{
    Build(false);
    std::vector<QString> events;
    // Builds a handler that notes its own word before the cell, so one list shows both kinds of
    // event in the order they came. The list is captured by reference and has to outlive the
    // handlers' use.
    const auto record = [&events](const char* what) {
        return [&events, what](QObject*, int column, int row) {
            events.push_back(what + QString::number(column) + "/" + QString::number(row));
        };
    };
    grid->OnEnterCell = record("enter ");
    grid->OnExitCell = record("exit ");
    shown.Show();
    shown.Click(1, 1);
    // Showing the window and clicking may raise events of their own, and only those of the Up key
    // matter here.
    events.clear();
    ShownGrid::Press(Qt::Key_Up);
    EXPECT_EQ(shown.At(), "1/1");
    EXPECT_TRUE(shown.CellHasFocus());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(Editor(amount)->text(), "100.00");

    ShownGrid::Press(Qt::Key_Down);
    // The same handlers do report a real move, the exit before the entry, so the empty list above
    // means that nothing happened.
    EXPECT_EQ(events, std::vector<QString>({"exit 1/1", "enter 1/2"})) << "rows count from 1 in the events";
}

TEST_F(GridKeysTest, TheScreenNamesTheCellToGoTo)
{
    Build(false);
    // Leaving the payer of row 1 goes to its note.
    grid->OnCanExitCell = [](QObject*, int column, int row, int& newColumn, int& newRow, bool&) {
        // Only the new column is changed; the new row keeps the value the grid proposed. Tab from
        // 0/1 proposes 1/1, and the hook turns that into 4/1.
        if (column == 0 && row == 1)
            newColumn = 4;
        (void)newRow;
    };
    // Row 3 may not be chosen; the screen sends the user to the note of row 1 instead.
    grid->OnCanSelectCell = [](QObject*, int, int, int& column, int& platformRow) {
        // This hook counts rows from 0, unlike the exit hook above: 2 is the third row and the 0
        // set below is the first.
        if (platformRow != 2)
            return true;
        column = 4;
        platformRow = 0;
        // False refuses the proposed cell, and the column and row written above name the one to go
        // to instead.
        return false;
    };
    shown.Show();
    ShownGrid::Press(Qt::Key_Tab);
    EXPECT_EQ(shown.At(), "4/1");
    EXPECT_TRUE(shown.CellHasFocus());

    // Starts at the amount of row 2, so Down proposes row 3 and is sent to 4/1. The click on row 3
    // further down takes the same route.
    shown.Click(1, 2);
    ShownGrid::Press(Qt::Key_Down);
    EXPECT_EQ(shown.At(), "4/1");
    shown.Click(0, 3);
    EXPECT_EQ(shown.At(), "4/1");
    EXPECT_TRUE(shown.CellHasFocus());
}

TEST_F(GridKeysTest, TheFirstColumnMustBeFilledFirst)
{
    Build(false);
    // The question expected below quotes just 'Payer', so the line break and the bracketed second
    // line must stay out of it.
    payer->SetHeader("Payer\r\n(not sent to the KVO) ");
    grid->SetMustSupplyCol1(true);
    // Gives row 2 data without a first column, the state in which typing elsewhere in the row is
    // refused.
    grid->SetCell(0, 2, "");
    int keyDowns = 0;
    grid->OnKeyDown = [&](QObject*, int&, QChar&, Qt::KeyboardModifiers) { ++keyDowns; };
    shown.Show();
    shown.Click(4, 2);
    // Leaves only the key of the next line to be counted.
    keyDowns = 0;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
    EXPECT_EQ(grid->GetCell(4, 2), "b") << "a letter beside an empty first column is dropped";
    EXPECT_EQ(keyDowns, 1) << "the screen still hears the key, once";
    ShownGrid::Press(Qt::Key_Tab);
    EXPECT_EQ(shown.At(), "0/3") << "Tab still moves";

    // Emptying the first column of a row with data asks first.
    const QString question = "You have deleted the 'Payer' for a row that contains data. If you continue, all "
                             "associated data with that row will be deleted. Are you sure you want to continue?";
    auto& dialogs = qarn::test::Dialogs();
    shown.Click(0, 1);
    dialogs.Answer(mrNo);
    // The cell has just been entered by the click, and one Backspace is enough to empty it and
    // raise the question.
    ShownGrid::Press(Qt::Key_Backspace);
    ASSERT_EQ(dialogs.Shown().size(), 1);
    EXPECT_EQ(dialogs.Shown().last().text, question);
    EXPECT_EQ(grid->GetCell(0, 1), "Smith") << "No puts the text back";
    EXPECT_EQ(Editor(payer)->text(), "Smith");

    // Selects the restored name again, so that Delete empties the whole cell and not one
    // character.
    Editor(payer)->selectAll();
    dialogs.Answer(mrYes);
    ShownGrid::Press(Qt::Key_Delete);
    EXPECT_EQ(dialogs.Shown().size(), 2);
    EXPECT_EQ(grid->RowCount(), 2) << "Yes deletes the row";
    // Row 1 with Smith is gone and the old row 2 has moved up, with its empty payer and its note
    // b. Brown has gone from row 3 to row 2.
    EXPECT_EQ(grid->GetCell(0, 1), "");
    EXPECT_EQ(grid->GetCell(4, 1), "b");
    EXPECT_EQ(grid->GetCell(0, 2), "Brown");
}

TEST_F(GridKeysTest, EnteringTheTableIsAnnouncedOnceThenTheGridIsNamed)
{
    Build(true);
    grid->SetVIText("Payers");
    auto* outside = new QLineEdit(&shown.form.window);
    outside->setGeometry(10, 250, 100, 24);
    shown.form.Show();
    // The focus is put outside the grid first, so that the Tab below is a real entry into the
    // table.
    qarn::test::ShownForm::FocusOn(outside);
    ShownGrid::Press(Qt::Key_Tab);
    ASSERT_TRUE(shown.CellHasFocus());
    EXPECT_TRUE(grid->VINotifyGridEntry());

    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(Editor(payer));
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    ASSERT_TRUE(cell && table);
    EXPECT_EQ(table->role(), QAccessible::Table);
    // The instructions are given as the description of the cell that has the focus, while the
    // table itself carries only its name.
    EXPECT_EQ(cell->text(QAccessible::Description),
              "You are now in a table. To read the columns heading in the table, use the F8 key or Function + F8 "
              "keys. To access other columns, use the Tab key. To access other rows, use the up and down arrow keys.");
    EXPECT_EQ(table->text(QAccessible::Name), "Payers");

    // Moving inside the table is no entry; coming back from outside is.
    qarn::test::ShownForm::FocusOn(outside);
    ShownGrid::Press(Qt::Key_Tab);
    // The first Tab enters the table at the payer and this one moves on to the amount, which ends
    // the state of having just entered.
    ShownGrid::Press(Qt::Key_Tab);
    EXPECT_FALSE(grid->VINotifyGridEntry());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Editor(amount))->text(QAccessible::Name), "Amount, row 1");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Editor(amount))->text(QAccessible::Value), "100.00");
    // The long instructions are not repeated at each cell; name and value are enough inside the
    // table.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Editor(amount))->text(QAccessible::Description), "");
    qarn::test::ShownForm::FocusOn(outside);
    ShownGrid::Press(Qt::Key_Tab);
    EXPECT_TRUE(grid->VINotifyGridEntry());
}

TEST_F(GridKeysTest, AnIdentifierIsTypedBareAndShownFormatted)
{
    Build(false);
    note->SetColType(ctAbn);
    // The column has its type by now. The text is stored with its spaces, and only the editor
    // shows it without them.
    grid->SetCell(4, 1, "51 824 753 556");
    shown.Show();
    shown.Click(4, 1);
    EXPECT_EQ(Editor(note)->text(), "51824753556");
    // The text kept from the moment of entry is the formatted one, not the bare digits in the
    // editor.
    EXPECT_EQ(grid->CellTextOnEntry(), "51 824 753 556");
    ShownGrid::Press(Qt::Key_Down);
    // Leaving without a change puts the spaces back, so a mere visit does not alter the stored
    // text.
    EXPECT_EQ(grid->GetCell(4, 1), "51 824 753 556");
}

TEST(GridKeys, ACodeThatIsNoItemIsEmptiedAsItsCellIsLeft)
{
    ShownGrid shown;
    auto* payer = new TTaxStringColumn(shown.grid);
    payer->SetHeader("Payer");
    auto* code = new TTaxPickListColumn(shown.grid);
    code->SetHeader("Code");
    code->SetItems({"A", "B", "C", "D"});
    shown.grid->SetRowCount(2);
    // No list is given, so the cells have no texts to start with; the two rows come from the count
    // set above.
    shown.grid->LoadGrid(nullptr);
    shown.Show();
    // Each pair holds what is typed and what the cell keeps. The typed zz matches no item and is
    // emptied, while c matches the item C without regard to case and takes its spelling.
    for (const auto& [typed, kept] : {std::pair{"zz", ""}, std::pair{"c", "C"}}) {
        shown.Click(1, 1);
        auto* cell = qobject_cast<TqarnLookUpComboCell*>(code->CellControlIfCreated());
        ASSERT_TRUE(cell && cell->hasFocus());
        cell->lineEdit()->clear();
        ShownGrid::Type(typed);
        ShownGrid::Press(Qt::Key_Tab);
        // The code is the last column, so Tab wraps to the next row. An unknown code does not hold
        // the user in the cell as an amount out of range does.
        EXPECT_EQ(shown.At(), "0/2") << typed;
        EXPECT_EQ(shown.grid->GetCell(1, 1), kept) << typed;
    }
}
