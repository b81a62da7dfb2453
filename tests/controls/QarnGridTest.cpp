// The return grid: cell access through its columns, loading and storing its list field,
// column state and sums, typing into a cell of a shown grid, and what it tells the
// screen reader.
#include "ControlsTestSupport.h"
#include "Morvik/GridBinding.h"
#include "Morvik/TaxStringColumn.h"
#include "Morvik/XGrid.h"
#include "../support/ScriptedDialogs.h"
#include "core/FieldStore.h"
#include "core/LogManager.h"

#include <QtGui/QAccessible>
#include <QtTest/QTest>
#include <QtCore/QScopeGuard>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

#include <vector>

namespace QarnGridTestUnit {

// The list field of a grid of the return.
constexpr int GridField = 401;

// A column that keeps booleans, as a tick-box column does: every load turns its
// stored texts into booleans.
class TBoolColumn : public TCustomStringColumn {
public:
    using TCustomStringColumn::TCustomStringColumn;
    // A text that begins with T, t or 1 becomes true, and everything else, the empty text
    // included, becomes false. So "true" loads as a boolean and is later written back as "True".
    TCellValue DisplayToInternalStore(const QString& text) const override
    {
        return TCellValue(text.startsWith(QLatin1Char('T'), Qt::CaseInsensitive) || text.startsWith(QLatin1Char('1')));
    }
};

// The columns take their numbers from the order in which SetUp creates them: name is 0, amount is
// 1 and source is 2. Tests mix these numbers with the pointers, so a new column belongs at the
// end.
class QarnGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This flag is global and outlives a test, so it is reset here. Several tests read it
        // after a store to see whether the return counts as changed.
        DataChanged = false;
        grid = new QarnGrid(&form.window);
        grid->setGeometry(10, 10, 440, 200);
        // The tag ties the grid to its list field. LoadGridFromField and StoreGridToField get
        // nothing but the grid and find the field through it.
        grid->SetTag(GridField);
        name = new TTaxStringColumn(grid);
        // The double space and the line break are deliberate: a load must reduce this heading to
        // "Payer name".
        name->SetHeader("Payer  name\n");
        name->SetWidth(150);
        amount = new TTaxStringColumn(grid);
        amount->SetHeader("Amount");
        amount->SetWidth(100);
        amount->SetColType(ctNumeric);
        amount->SetDecimals(2);
        amount->SetMaxLength(11);
        source = new TTaxSourceStrColumn(grid);
        // Four rows are enough for the longest list of texts in the sum cases, which write their
        // cells without loading a list.
        grid->SetRowCount(4);
    }

    // Puts a list into the grid's field, owned by the field.
    static void SetFieldList(const QStringList& items) { SetFieldLst(GridField, new QStringList(items)); }

    // Returns a copy and turns a field without a list into an empty one. A test that must tell
    // those two apart asks GetFieldLst itself.
    static QStringList FieldList()
    {
        const QStringList* list = GetFieldLst(GridField);
        return list ? *list : QStringList();
    }

    // Takes the row counted from 1, as GetCell does, while CellRect counts data rows from 0, so
    // row 2 is looked up as 1. The click goes to the viewport, where a scrolling view gets its
    // mouse events, and Spin lets the focus change settle.
    void ClickCell(int column, int row)
    {
        const QRect rect = grid->CellRect(column, row - 1);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        qarn::test::ShownForm::Spin();
    }

    // The window is the parent of the grid and deletes it, so the pointers below are not to be
    // deleted by a test.
    qarn::test::ShownForm form;
    QarnGrid* grid = nullptr;
    TTaxStringColumn* name = nullptr;
    TTaxStringColumn* amount = nullptr;
    TTaxSourceStrColumn* source = nullptr;
};

} // namespace QarnGridTestUnit

using QarnGridTestUnit::GridField;
using QarnGridTestUnit::QarnGridTest;
using QarnGridTestUnit::TBoolColumn;

TEST_F(QarnGridTest, ColumnSumsReadTheNumbersOfTheShownTexts)
{
    struct Case {
        std::vector<const char*> texts;
        double sum;
    };
    // Thousands commas, a leading minus and a dollar sign are read, while texts such as "abc",
    // "1-2" or "1.2.3" add nothing: "1,200" and "-300" give 900. Zeros entered as "0" or "0.00"
    // give EnteredZero if nothing else adds up, but "5" and "-5" cancel to a plain 0, and so do
    // "0.0" and "-0".
    const std::vector<Case> cases = {
        {{"1,200", "-300", "", "abc"}, 900},
        {{"0", "0.00"}, EnteredZero},
        {{"0", "5"}, 5},
        {{"5", "-5"}, 0},
        {{"1.25", "$2.50"}, 3.75},
        {{"1-2", "7"}, 7},
        {{"--5", "1.2.3", "-", "."}, 0},
        {{"0.0", "-0"}, 0},
    };
    for (const Case& c : cases) {
        // Without this, a case with two texts would still add rows 3 and 4 of the case before it.
        grid->Clear();
        for (int i = 0; i < int(c.texts.size()); ++i)
            grid->SetCell(1, i + 1, c.texts[size_t(i)]);
        EXPECT_DOUBLE_EQ(grid->GetColumnSum(1), c.sum) << c.texts.front();
    }

    grid->Clear();
    grid->SetCell(1, 1, "1,200");
    grid->SetCell(1, 2, "-300");
    EXPECT_EQ(grid->GetColumnSumStr(1), "900.00");
    grid->Clear();
    grid->SetCell(1, 1, "0");
    EXPECT_EQ(grid->GetColumnSumStr(1), "0.00") << "entered zero shows as zero";

    // The column holds a readable number, so the 0 below comes from the no-total flag and not from
    // an empty column.
    grid->SetCell(0, 1, "12");
    name->SetNoTotal(true);
    EXPECT_EQ(grid->GetColumnSum(0), 0);
    EXPECT_EQ(grid->GetColumnSumStr(0), "") << "a column without a total";
    EXPECT_EQ(grid->GetColumnSumStr(2), "") << "the source column";
    // Column numbers outside the grid give an empty text or 0 instead of failing.
    EXPECT_EQ(grid->GetColumnSumStr(7), "");
    EXPECT_EQ(grid->GetColumnSum(-1), 0);
}

TEST_F(QarnGridTest, CellsPassThroughTheirColumns)
{
    EXPECT_EQ(grid->GetCell(1, 0), "Amount") << "row 0 is the header";
    // Writing to row 0 sets the column's heading, and the carriage return is stored as it is. The
    // model turns it into a line feed when the header view asks for its text.
    grid->SetCell(1, 0, "Gross\ramount");
    EXPECT_EQ(amount->Header(), "Gross\ramount");
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), "Gross\namount")
        << "a carriage return breaks the header's lines";

    // The source column keeps a code and shows its text.
    grid->SetCell(2, 1, "MANUAL");
    // GetVarCell shows what is stored, here the code 2, while GetCell turns the code back into its
    // text.
    EXPECT_TRUE(grid->GetVarCell(2, 1).IsInteger());
    EXPECT_EQ(grid->GetVarCell(2, 1).AsInteger(), 2);
    EXPECT_EQ(grid->GetCell(2, 1), "MANUAL");
    // The lookup respects case, so "Manual" does not find "MANUAL", and the code stored before is
    // replaced by an empty text.
    grid->SetCell(2, 1, "Manual");
    EXPECT_EQ(grid->GetVarCell(2, 1), TCellValue("")) << "a text outside the table stores empty text";
    // SetVarCell stores a value without looking up a text. A code outside the table and a text
    // that is no number both read as empty, while the text "3" is taken as code 3.
    grid->SetVarCell(2, 2, TCellValue(int32_t(7)));
    EXPECT_EQ(grid->GetCell(2, 2), "");
    grid->SetVarCell(2, 2, TCellValue("abc"));
    EXPECT_EQ(grid->GetCell(2, 2), "");
    grid->SetVarCell(2, 2, TCellValue("3"));
    EXPECT_EQ(grid->GetCell(2, 2), "INFORMATION ONLY");
    EXPECT_EQ(TTaxSourceStrColumn::SortOrderValue("PRE-FILL"), 0);
    EXPECT_EQ(TTaxSourceStrColumn::SortOrderValue(""), -1);

    EXPECT_EQ(grid->GetCell(5, 1), "") << "outside the grid";
    // The write is dropped without an error and adds no column, as the count below shows.
    grid->SetCell(5, 1, "ignored");
    EXPECT_EQ(grid->GetTaxDataInterface().ColumnCount(), 3);
}

TEST_F(QarnGridTest, ColumnStateAndWidths)
{
    EXPECT_EQ(grid->ColType(1), ctNumeric);
    EXPECT_EQ(grid->ColType(2), ctSource);
    // A column number that does not exist is answered with the text type. Setting a limit on such
    // a column, further down, throws instead.
    EXPECT_EQ(grid->ColType(9), ctText);
    EXPECT_TRUE(grid->ColSorted(2));
    EXPECT_TRUE(grid->ColNOTotal(2) == false) << "only typed string columns carry the flag";
    EXPECT_FALSE(grid->ColReadOnly(2)) << "the source column does not report its read-only state";

    // Marking a column as calculated also makes it read-only, and taking the mark off makes it
    // editable again.
    grid->SetColCalc(1);
    EXPECT_TRUE(grid->ColCalculated(1));
    EXPECT_TRUE(amount->ReadOnly());
    grid->SetColUnCalc(1);
    EXPECT_FALSE(grid->ColCalculated(1));
    EXPECT_FALSE(grid->ColReadOnly(1));

    // The last argument marks the change as temporary. The column is then read-only at once, but
    // the value kept for good, read by GetRealReadOnlyValue, changes only with false.
    grid->SetColReadOnly(0, true, true);
    EXPECT_TRUE(grid->ColReadOnly(0));
    EXPECT_FALSE(name->GetRealReadOnlyValue()) << "a temporary change keeps the lasting value";
    grid->SetColReadOnly(0, true, false);
    EXPECT_TRUE(name->GetRealReadOnlyValue());
    grid->SetColReadOnly(0, false, false);

    grid->SetColMaxLength(1, 8);
    EXPECT_EQ(amount->MaxLength(), 8);
    // Caught by hand because the message is checked as well as the type: it must name the column
    // number.
    try {
        grid->SetColMaxValue(2, 10);
        FAIL() << "a source column took a maximum";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Cannot assign MaxValue to column '2'");
    }
    EXPECT_THROW(grid->SetColMaxLength(3, 1), std::logic_error);

    EXPECT_EQ(grid->GetColWidths(1), 100);
    // The negative width is ignored and the 100 set before stays. Asking for the width of column
    // -1 gives -1.
    grid->SetColWidths(1, -2);
    EXPECT_EQ(grid->GetColWidths(1), 100);
    grid->SetColWidths(1, 120);
    EXPECT_EQ(grid->columnWidth(1), 120);
    EXPECT_EQ(grid->GetColWidths(-1), -1);
}

TEST_F(QarnGridTest, LoadingKeepsRowsAndHiddenColumns)
{
    grid->SetRowCount(8);
    name->SetVisible(false);
    // A null list is a valid load. The eight rows set above stay, and the hidden column stays
    // hidden with width 0.
    grid->LoadGrid(nullptr);
    EXPECT_EQ(grid->RowCount(), 8);
    EXPECT_EQ(grid->GetTaxDataInterface().RowCount(), 8);
    EXPECT_TRUE(grid->isColumnHidden(0));
    EXPECT_EQ(grid->GetColWidths(0), 0);
    EXPECT_FALSE(name->CanFocus());
    EXPECT_EQ(grid->Col(), 1) << "the first editable shown column becomes current";
    EXPECT_EQ(amount->Header(), "Amount");

    // A list with more rows than the grid shows grows it.
    const QStringList list = {"", "1", "2", "", "3", "0", "", "4", "1"};
    // Back to one row first, so that the growth shows: nine texts over three columns make three
    // rows. The last text, code 1, then reads as "ROLLOVER".
    grid->SetRowCount(1);
    grid->LoadGrid(&list);
    EXPECT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(grid->GetCell(2, 3), "ROLLOVER");

    grid->Clear();
    EXPECT_EQ(grid->RowCount(), 3) << "clearing keeps the rows";
    EXPECT_EQ(grid->GetCell(1, 1), "");
}

TEST_F(QarnGridTest, HeadersAreTidiedWhenTheGridLoads)
{
    // Tidying does not depend on data, since it happens even with no list to load.
    grid->LoadGrid(nullptr);
    EXPECT_EQ(name->Header(), "Payer name");
}

// The header's height follows its headings: a taller heading makes it taller, and the
// first heading back makes it as tall as it was.
TEST_F(QarnGridTest, HeaderHeightFollowsItsHeadings)
{
    QHeaderView* header = grid->horizontalHeader();
    // Measured before the heading changes, as the reference for both checks. The new hint is read
    // straight after SetHeader, with no load or repaint between.
    const int oneLine = header->sizeHint().height();
    amount->SetHeader("Amount\rpaid\rin the year");
    EXPECT_GT(header->sizeHint().height(), oneLine);
    amount->SetHeader("Amount");
    EXPECT_EQ(header->sizeHint().height(), oneLine);
}

TEST_F(QarnGridTest, AListThatDoesNotFitIsReportedOnceAndNeverStoredBack)
{
    // A list that fits is loaded first, so that the cells hold something which the failed load
    // could destroy.
    SetFieldList({"Smith", "100", "2"});
    LoadGridFromField(*grid);

    // Four texts cannot fill whole rows of three columns, so the load must refuse the list.
    const QStringList broken = {"a", "b", "c", "d"};
    SetFieldList(broken);
    qarn::test::Dialogs().Answer(mrOk);
    LoadGridFromField(*grid);

    const QString text = "Grid columns and stored data mismatch, data items count: 4 column count: 3";
    ASSERT_EQ(qarn::test::Dialogs().Shown().size(), 1);
    EXPECT_EQ(qarn::test::Dialogs().Shown().first().text, text);
    EXPECT_EQ(qarn::test::Dialogs().Shown().first().type, mtError);
    EXPECT_EQ(qarn::test::Dialogs().Shown().first().caption, "Qarn 2015");
    EXPECT_TRUE(ReadLog().contains("|ERROR|GENERAL|" + text)) << ReadLog().toStdString();
    // This state separates the grid from its field: until a list loads well, edits do not mark the
    // grid as modified and a store leaves the field alone. Otherwise the old "Smith" row would
    // overwrite the list that could not be shown.
    EXPECT_TRUE(grid->LoadFailed());
    EXPECT_EQ(grid->GetCell(0, 1), "Smith") << "the cells keep what they held";
    EXPECT_EQ(grid->GetCell(2, 1), "MANUAL");

    // Typing into it changes nothing stored: the field keeps its list.
    grid->SetCell(0, 2, "typed");
    EXPECT_FALSE(grid->Modified());
    StoreGridToField(*grid);
    EXPECT_EQ(FieldList(), broken);
    EXPECT_FALSE(DataChanged);
    EXPECT_EQ(qarn::test::Dialogs().Shown().size(), 1) << "shown once";

    // A list that fits loads again.
    SetFieldList({"Jones", "", ""});
    // A good load ends the failed state, and storing works again without the grid being rebuilt.
    LoadGridFromField(*grid);
    EXPECT_FALSE(grid->LoadFailed());
    StoreGridToField(*grid);
    EXPECT_EQ(FieldList(), QStringList({"Jones", "", ""}));
}

TEST_F(QarnGridTest, LoadingIsNoChangeEvenWhereColumnsConvert)
{
    // A second grid on the same field, with two columns of its own. It stands on the stack and is
    // declared after the fixture's window, so it is destroyed first and leaves its parent before
    // the window deletes its children.
    QarnGrid ticks(&form.window);
    ticks.SetTag(GridField);
    new TTaxStringColumn(&ticks);
    new TBoolColumn(&ticks);
    // One row on purpose: the list brings three, and the rows added during the load have to be
    // converted as well.
    ticks.SetRowCount(1);

    const QStringList stored = {"a", "True", "b", "False", "c", "true"};
    SetFieldList(stored);
    LoadGridFromField(ticks);
    EXPECT_TRUE(ticks.GetVarCell(1, 1).IsBool());
    EXPECT_TRUE(ticks.GetVarCell(1, 3).AsBool()) << "rows beyond the grid's first row convert too";
    EXPECT_FALSE(ticks.Modified()) << "a pure load is no change";
    // The store writes the texts as the columns give them, so "true" comes back as "True". That
    // difference is no edit by the user, and DataChanged must stay false.
    StoreGridToField(ticks);
    EXPECT_FALSE(DataChanged);
    EXPECT_EQ(FieldList(), QStringList({"a", "True", "b", "False", "c", "True"}));

    // Changes row 2 from false to true, a real edit, so the same store now sets DataChanged.
    ticks.SetCell(1, 2, "True");
    EXPECT_TRUE(ticks.Modified());
    StoreGridToField(ticks);
    EXPECT_TRUE(DataChanged);
    EXPECT_EQ(FieldList(), QStringList({"a", "True", "b", "True", "c", "True"}));

    // An empty grid empties its field.
    ticks.Clear();
    StoreGridToField(ticks);
    // Asks for the pointer itself, because FieldList would return an empty list for a null field
    // as well as for an empty one.
    EXPECT_EQ(GetFieldLst(GridField), nullptr);
}

TEST_F(QarnGridTest, TypingIntoAShownGridIsStoredIntoItsField)
{
    SetFieldList({"Smith", "100.00", "2", "Jones", "200.00", "0"});
    std::vector<QString> edits;
    // Called while the user types, with the cell's text so far. The last entry is therefore the
    // complete "250".
    grid->OnSetEditText = [&](QObject* sender, int column, int row, const QString& text) {
        EXPECT_EQ(sender, grid);
        edits.push_back(QString::number(column) + "/" + QString::number(row) + ":" + text);
    };
    std::vector<QString> exits;
    grid->OnExitCell = [&](QObject*, int column, int row) {
        exits.push_back(QString::number(column) + "/" + QString::number(row));
    };
    LoadGridFromField(*grid);
    form.Show();
    qarn::test::ShownForm::FocusOn(grid);
    // Loading, showing and focusing may leave cells too. The record starts here so that it holds
    // just the moves made by the two clicks.
    exits.clear();

    // CellControl builds the editor if there is none yet, so the pointer can be taken before the
    // column is visited.
    QWidget* editor = amount->CellControl();
    ClickCell(1, 2);
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(grid->Row(), 2);
    ASSERT_TRUE(editor->hasFocus());
    EXPECT_EQ(editor->geometry(), grid->CellRect(1, 1)) << "the editor stands on the current cell";
    // The grid keeps the text the cell had on entry, so it still reads "200.00" before the typing
    // starts.
    EXPECT_EQ(grid->CellTextOnEntry(), "200.00");

    QTest::keyClicks(editor, "250");
    EXPECT_EQ(grid->GetCell(1, 2), "250") << "the whole text was selected on entry";
    EXPECT_EQ(edits.back(), "1/2:250");
    ClickCell(0, 1);
    // The first click leaves cell 0/1, where the focus began, and the second leaves 1/2.
    EXPECT_EQ(exits, std::vector<QString>({"0/1", "1/2"})) << "each cell left once";
    EXPECT_TRUE(name->CellControl()->hasFocus());
    EXPECT_FALSE(editor->isVisible()) << "only the current column shows its editor";

    // The second click has already left the amount cell, which turned "250" into "250.00". The
    // store then takes the formatted text.
    StoreGridToField(*grid);
    EXPECT_EQ(FieldList(), QStringList({"Smith", "100.00", "2", "Jones", "250.00", "0"}))
        << "the amount was formatted as its cell was left";
    EXPECT_TRUE(DataChanged);
}

// A load builds no editor for a column the user has not reached; one built later is
// hooked as the load would have hooked it: Tab reaches it, its key filter holds, the
// typing reaches the cell.
TEST_F(QarnGridTest, AColumnsEditorIsBuiltWhenFirstReachedAndBehavesAsOneBuiltAtLoad)
{
    SetFieldList({"Smith", "100.00", "2", "Jones", "200.00", "0"});
    LoadGridFromField(*grid);
    form.Show();
    qarn::test::ShownForm::FocusOn(grid);
    ASSERT_EQ(grid->Col(), 0);
    // CellControlIfCreated asks without building. CellControl would create the editor here and
    // defeat the test.
    EXPECT_EQ(amount->CellControlIfCreated(), nullptr);
    EXPECT_EQ(source->CellControlIfCreated(), nullptr);

    QWidget* first = name->CellControlIfCreated();
    ASSERT_NE(first, nullptr);
    // Sent to the editor and not to the grid, because the editor holds the focus while its cell is
    // current.
    QTest::keyClick(first, Qt::Key_Tab);
    qarn::test::ShownForm::Spin();
    EXPECT_EQ(grid->Col(), 1);
    QWidget* editor = amount->CellControlIfCreated();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->hasFocus());
    EXPECT_EQ(editor->geometry(), grid->CellRect(1, 0));
    // The letter is dropped by the key filter and the digits on both sides of it arrive, which
    // gives "35". Leaving by Shift+Tab then formats it.
    QTest::keyClicks(editor, "3x5");
    EXPECT_EQ(grid->GetCell(1, 1), "35") << "the amount column refuses a letter";
    QTest::keyClick(editor, Qt::Key_Tab, Qt::ShiftModifier);
    qarn::test::ShownForm::Spin();
    EXPECT_EQ(grid->Col(), 0);
    EXPECT_EQ(grid->GetCell(1, 1), "35.00") << "formatted as it was left";
}

TEST_F(QarnGridTest, AVisitWithoutTypingChangesNothing)
{
    const QStringList stored = {"Smith", "100.00", "2", "Jones", "200.00", "0"};
    SetFieldList(stored);
    LoadGridFromField(*grid);
    form.Show();
    qarn::test::ShownForm::FocusOn(grid);

    // The visit goes by click to 0/2, by Up to 0/1 and by Tab to 1/1, so a mouse move and two key
    // moves are covered.
    ClickCell(0, 2);
    QTest::keyClick(name->CellControl(), Qt::Key_Up);
    QTest::keyClick(name->CellControl(), Qt::Key_Tab);
    qarn::test::ShownForm::Spin();
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_TRUE(amount->CellControl()->hasFocus());
    ClickCell(2, 2);
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_FALSE(source->CellControl()->isVisible()) << "a read-only column shows no editor";

    // The stored amounts already have two decimals, so the formatting on leaving a cell gives the
    // same text and the list must match exactly.
    StoreGridToField(*grid);
    EXPECT_EQ(FieldList(), stored);
    EXPECT_FALSE(grid->Modified());
    EXPECT_FALSE(DataChanged);
}

TEST_F(QarnGridTest, AScreenMayRefuseAMoveToAnotherCell)
{
    SetFieldList({"Smith", "100.00", "2", "Jones", "200.00", "0"});
    LoadGridFromField(*grid);
    std::vector<QString> asked;
    // This hook gets the row counted from 0, unlike the other cell hooks of the grid. The answer
    // allows just the first data row, which is row 1 elsewhere.
    grid->OnSelectCell = [&](QObject*, int column, int platformRow, bool& canSelect) {
        asked.push_back(QString::number(column) + "/" + QString::number(platformRow));
        canSelect = platformRow == 0;
    };
    form.Show();
    qarn::test::ShownForm::FocusOn(grid);

    ClickCell(0, 2);
    QTest::keyClick(name->CellControl(), Qt::Key_Down);
    // The click on row 2 and the Down key both ask for platform row 1, once each. A key move must
    // pass the same question as a mouse move.
    EXPECT_EQ(asked, std::vector<QString>({"0/1", "0/1"}));
    EXPECT_EQ(grid->Row(), 1) << "neither the click nor the key moved";
    EXPECT_TRUE(name->CellControl()->hasFocus()) << "the cell keeps the focus";

    // A move within the allowed row still works after the refusals, so a refusal does not lock the
    // grid.
    ClickCell(1, 1);
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_TRUE(amount->CellControl()->hasFocus());
}

TEST_F(QarnGridTest, ScreenReaderHearsTheCellByItsHeadingAndTheGridAsATable)
{
    SetFieldList({"Smith", "100.00", "2"});
    LoadGridFromField(*grid);
    grid->SetVIText("Payers");
    form.Show();
    qarn::test::ShownForm::FocusOn(grid);

    QWidget* editor = name->CellControl();
    ASSERT_TRUE(editor->hasFocus());
    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(editor);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    // The name uses the heading as tidied by the load, without its double space and line break.
    EXPECT_EQ(cell->text(QAccessible::Name), "Payer name, row 1") << "heading on one line, then the row";
    EXPECT_EQ(cell->text(QAccessible::Value), "Smith");
    ASSERT_NE(cell->textInterface(), nullptr);
    EXPECT_EQ(cell->textInterface()->text(0, 5), "Smith");

    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), "Payers");
    QAccessibleTableInterface* rows = table->tableInterface();
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->columnCount(), grid->GetColCount());
    // The reader's table counts data rows from 0, so this is the second row, which holds no data
    // and has no editor. Its cell must still lead to its heading.
    QAccessibleInterface* first = rows->cellAt(1, 0);
    ASSERT_NE(first, nullptr);
    const QList<QAccessibleInterface*> headers = first->tableCellInterface()->columnHeaderCells();
    ASSERT_EQ(headers.size(), 1);
    EXPECT_EQ(headers.first()->text(QAccessible::Name), "Payer name");
    // Every child the table counts can be built: no "cannot create" on a reader's walk.
    for (int i = 0; i < table->childCount(); ++i)
        EXPECT_NE(table->child(i), nullptr) << i;

    // Entering the table is told in the cell's description; its name stays the heading.
    grid->SetVINotifyGridEntry(true);
    // The interface taken earlier is asked again, so the notice has to reach a cell the reader
    // already knows.
    EXPECT_TRUE(cell->text(QAccessible::Description).startsWith("You are now in a table."));
    EXPECT_EQ(cell->text(QAccessible::Name), "Payer name, row 1");
    EXPECT_EQ(table->text(QAccessible::Name), "Payers");
}

namespace QarnGridTestUnit {

// Every object of the table, its cells and headers, that says it has the focus.
QStringList FocusedInTable(QAccessibleInterface* table)
{
    // The shared walk returns the names of the focused parts, so a test can compare the whole list
    // and catch a second part that claims the focus.
    return qarn::test::FocusedParts(table, QStringLiteral("the table"));
}

} // namespace QarnGridTestUnit

TEST_F(QarnGridTest, OnlyTheCellThatHasTheFocusSaysSo)
{
    using QarnGridTestUnit::FocusedInTable;
    QStringList warnings;
    // The message handler is a plain function pointer, so its lambda cannot capture the local list
    // and reaches it through this static pointer.
    static QStringList* seen = nullptr;
    seen = &warnings;
    const QtMessageHandler oldHandler = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (seen)
            *seen << text;
    });
    // Runs on every way out of the test, including the return of a failed ASSERT. It is destroyed
    // before warnings, so no later message can be written into a list that is gone.
    const auto restore = qScopeGuard([oldHandler] {
        qInstallMessageHandler(oldHandler);
        seen = nullptr;
    });

    SetFieldList({"Smith", "100.00", "2", "Jones", "50.00", "2"});
    LoadGridFromField(*grid);
    grid->SetVIText("Payers");
    auto* before = new QLineEdit(&form.window);
    auto* after = new QLineEdit(&form.window);
    before->setGeometry(10, 220, 100, 24);
    after->setGeometry(120, 220, 100, 24);
    // Puts the grid between the two line edits, so that Tab from the first one has to enter the
    // grid.
    QWidget::setTabOrder(before, grid);
    QWidget::setTabOrder(grid, after);
    form.Show();
    before->setFocus(Qt::OtherFocusReason);
    qarn::test::ShownForm::Spin();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    ASSERT_NE(table, nullptr);

    // Tabbed into: the cell's editor holds the focus and stands for its cell in the table.
    QTest::keyClick(before, Qt::Key_Tab);
    QTRY_VERIFY(name->CellControl()->hasFocus());
    qarn::test::ShownForm::Spin();
    QAccessibleInterface* editor = QAccessible::queryAccessibleInterface(name->CellControl());
    // While the editor is open it takes the place of the cell's own object, so a reader meets one
    // object there and not two.
    EXPECT_EQ(table->tableInterface()->cellAt(0, 0), editor);
    EXPECT_EQ(editor->parent(), table);
    // The headers come first among the children. With three columns they take 0 to 2, and the
    // first data cell is child 3.
    EXPECT_EQ(table->indexOfChild(editor), grid->GetColCount());
    ASSERT_NE(editor->tableCellInterface(), nullptr);
    EXPECT_EQ(editor->tableCellInterface()->rowIndex(), 0);
    const QList<QAccessibleInterface*> headers = editor->tableCellInterface()->columnHeaderCells();
    ASSERT_EQ(headers.size(), 1);
    EXPECT_EQ(headers.first()->text(QAccessible::Name), "Payer name");
    EXPECT_EQ(FocusedInTable(table), QStringList{"Payer name, row 1"});

    // Down a row: only the cell below is focused.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    qarn::test::ShownForm::Spin();
    EXPECT_EQ(FocusedInTable(table), QStringList{"Payer name, row 2"});
    EXPECT_EQ(table->tableInterface()->cellAt(1, 0)->text(QAccessible::Value), "Jones");

    // The grid itself holding the focus (no editor on the cell): its current cell has it.
    name->SetReadOnly(true);
    grid->setFocus(Qt::OtherFocusReason);
    qarn::test::ShownForm::Spin();
    ASSERT_TRUE(grid->hasFocus());
    EXPECT_EQ(FocusedInTable(table), QStringList{"Payer name, row 2"});
    name->SetReadOnly(false);

    // Left: nothing in the table keeps the focus.
    after->setFocus(Qt::TabFocusReason);
    qarn::test::ShownForm::Spin();
    EXPECT_EQ(FocusedInTable(table), QStringList());
    // The editor object is asked directly as well, since it is no longer sure to be among the
    // table's parts once the grid is left.
    EXPECT_FALSE(editor->state().focused);

    // Rows that go take their cells along; those that stay are read afresh.
    grid->DeleteRow(2);
    // The header row counts as well, so each column gives one child more than there are rows.
    EXPECT_EQ(table->childCount(), (grid->RowCount() + 1) * grid->GetColCount());
    for (int i = 0; i < table->childCount(); ++i)
        EXPECT_NE(table->child(i), nullptr) << i;
    // Messages about other subjects are ignored. Joining the rest into one text makes a failure
    // print them.
    EXPECT_EQ(warnings.filter("accessible").join('\n').toStdString(), "");
}

TEST_F(QarnGridTest, TheReaderMeetsOnlyTheShownColumnsAndEveryGridHasAName)
{
    auto* page = new QWidget(&form.window);
    page->setGeometry(0, 0, 480, 320);
    // The grid gets no text of its own at first, so this name is what the reader must fall back
    // on.
    page->setAccessibleName("Salary or wages");
    auto* payments = new QarnGrid(page);
    payments->setGeometry(10, 10, 440, 200);
    // Bookkeeping columns hidden between and after the shown ones.
    const struct {
        const char* header;
        bool shown;
    } columns[] = {{"Payer", true}, {"ShowWarning", false}, {"Amount", true}, {"ID", false}};
    // Kept in grid order with the hidden columns included, so index 2 is the Amount column.
    std::vector<TTaxStringColumn*> made;
    for (const auto& column : columns) {
        made.push_back(new TTaxStringColumn(payments));
        made.back()->SetHeader(column.header);
        made.back()->SetWidth(100);
        made.back()->SetVisible(column.shown);
    }
    // Eight texts over four columns make two rows. The hidden columns have their texts too, "N"
    // and "7", which must not appear in what the reader gets.
    const QStringList rows{"Smith", "N", "100", "7", "", "", "", ""};
    payments->LoadGrid(&rows);
    form.Show();

    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(payments);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->text(QAccessible::Name), "Salary or wages") << "no text of its own: the page's name";
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->columnCount(), 2);
    // One header row and two data rows with two shown columns each, six children in all.
    EXPECT_EQ(table->childCount(), 3 * 2);
    QStringList seen;
    for (int i = 0; i < table->childCount(); ++i)
        seen << table->child(i)->text(QAccessible::Name) + '=' + table->child(i)->text(QAccessible::Value);
    EXPECT_EQ(seen.join(" | ").toStdString(), "Payer= | Amount= | Payer, row 1=Smith | Amount, row 1=100 | "
                                               "Payer, row 2= | Amount, row 2=");
    // Column numbers in the reader's table leave out the hidden ones: Amount is 1 here and 2 in
    // the grid.
    EXPECT_EQ(cells->columnDescription(1), "Amount");

    // The editor of a shown column after a hidden one stands at its table place.
    qarn::test::ShownForm::FocusOn(payments);
    // FocusCell uses the grid's own numbers, column 2 and row 1.
    payments->FocusCell(2, 1);
    qarn::test::ShownForm::Spin();
    QWidget* editor = made[2]->CellControlIfCreated();
    ASSERT_TRUE(editor && editor->hasFocus());
    QAccessibleInterface* amountCell = QAccessible::queryAccessibleInterface(editor);
    ASSERT_NE(amountCell->tableCellInterface(), nullptr);
    EXPECT_EQ(amountCell->tableCellInterface()->columnIndex(), 1);
    // Two header cells come first, then the Payer cell at 2 and this one at 3. Counting the hidden
    // column would give a different place.
    EXPECT_EQ(table->indexOfChild(amountCell), 2 + 1);
    EXPECT_EQ(cells->cellAt(0, 1), amountCell);
    EXPECT_EQ(amountCell->tableCellInterface()->columnHeaderCells().value(0)->text(QAccessible::Name), "Amount");

    // Its own spoken text, else the caption label that names it, comes first.
    auto* caption = new QLabel("&Payment summaries", page);
    caption->setBuddy(payments);
    EXPECT_EQ(table->text(QAccessible::Name), "Payment summaries");
    // The grid's own text wins although the label is still there, which completes the order: own
    // text, label, page name.
    payments->SetVIText("Your payment summaries");
    EXPECT_EQ(table->text(QAccessible::Name), "Your payment summaries");
}
