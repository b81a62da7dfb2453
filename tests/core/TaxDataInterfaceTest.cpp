// The row store of the return grids and the stored grid list format.
#include "core/TaxDataInterface.h"

#include <gtest/gtest.h>

#include <vector>

namespace TaxDataInterfaceTestUnit {

// Goes through QString to make a text cell for certain; a bare char pointer can convert to bool.
TCellValue Text(const char* text)
{
    return TCellValue(QString::fromUtf8(text));
}

// A three-column store with the given rows, cell by cell.
void Fill(TTaxDataInterface& store, const std::vector<std::vector<TCellValue>>& rows)
{
    // Writing past the last row makes the store grow, so a store built with 0 rows gets them here.
    // Cells missing from a short row are left as they are.
    for (int r = 0; r < int(rows.size()); ++r) {
        for (int c = 0; c < int(rows[size_t(r)].size()); ++c)
            store.SetCell(c, r, rows[size_t(r)][size_t(c)]);
    }
}

// SaveGrid takes the pointer by reference and creates the list when it is null. The list then
// belongs to the caller, hence the copy and the delete.
QStringList Saved(const TTaxDataInterface& store)
{
    QStringList* list = nullptr;
    store.SaveGrid(list);
    QStringList result = *list;
    delete list;
    return result;
}

} // namespace TaxDataInterfaceTestUnit

using TaxDataInterfaceTestUnit::Fill;
using TaxDataInterfaceTestUnit::Saved;
using TaxDataInterfaceTestUnit::Text;

TEST(TaxDataInterface, EmptyRowsAreLeftOutOfTheStoredList)
{
    struct Case {
        const char* name;
        std::vector<TCellValue> row;
        QStringList stored; // empty: the row is left out
    };
    // Emptiness depends on the cell's type as well as its text. An unticked boolean counts as
    // nothing, but the text "False" and the number 0 are content and keep their row. A row that is
    // kept stores every column, the unticked check included.
    const std::vector<Case> cases = {
        {"new cells", {}, {}},
        {"blanks", {Text("   "), Text(""), Text(" ")}, {}},
        {"control characters", {Text("\t"), Text("\r\n"), Text("\x01 ")}, {}},
        {"null cells", {TCellValue(), TCellValue(), TCellValue()}, {}},
        {"unticked check", {Text(""), TCellValue(false), Text(" ")}, {}},
        {"ticked check alone", {Text(""), TCellValue(true), Text("")}, {"", "True", ""}},
        {"text beside an unticked check", {Text("x"), TCellValue(false), Text("")}, {"x", "False", ""}},
        {"text kept untrimmed", {Text(" a "), Text(""), Text("")}, {" a ", "", ""}},
        {"a source code", {Text(""), Text(""), TCellValue(int32_t(0))}, {"", "", "0"}},
        {"text reading False", {Text("False"), Text(""), Text("")}, {"False", "", ""}},
    };
    for (const Case& c : cases) {
        // The store starts with one row, so the case without cells still has a row to leave out.
        TTaxDataInterface store(3, 1);
        Fill(store, {c.row});
        EXPECT_EQ(Saved(store), c.stored) << c.name;
    }
}

TEST(TaxDataInterface, SavingClosesUpTheGapOfAnEmptyRow)
{
    TTaxDataInterface store(3, 0);
    Fill(store, {{Text("a"), TCellValue(false), Text("1")},
                 {Text(" "), TCellValue(false), Text("")},
                 {Text("c"), TCellValue(true), Text("3")}});
    const int modified = store.Modified();
    // Two rows of three columns remain. The list carries no row numbers, so after a reload "c"
    // would be in row 1 instead of row 2.
    EXPECT_EQ(Saved(store), QStringList({"a", "False", "1", "c", "True", "3"}));
    EXPECT_EQ(store.Modified(), modified) << "saving is no change";
    EXPECT_EQ(store.RowCount(), 3) << "saving removes no row";

    // A null list is created for the caller; a given one is emptied first.
    QStringList* given = new QStringList({"old", "items"});
    // Keeps the address to show that SaveGrid fills the caller's own list and does not replace it.
    QStringList* same = given;
    store.SaveGrid(given);
    EXPECT_EQ(given, same);
    EXPECT_EQ(given->size(), 6);
    delete given;
}

TEST(TaxDataInterface, LoadFillsRowsAndClearsTheRest)
{
    TTaxDataInterface store(3, 0);
    Fill(store, {{Text("1"), Text("2"), Text("3")},
                 {Text("4"), Text("5"), Text("6")},
                 {Text("7"), Text("8"), Text("9")},
                 {Text("x"), Text("y"), Text("z")}});
    // Puts the display order out of step with the physical one, so that the reset by LoadGrid can
    // be seen.
    store.SwapRows(0, 3);
    const int modified = store.Modified();

    const QStringList list = {"a", "True", "", "b", "False", "2"};
    // The result is the number of rows loaded, six items over three columns, not the number of
    // rows in the store.
    EXPECT_EQ(store.LoadGrid(&list), 2);
    EXPECT_EQ(store.RowCount(), 4) << "loading never removes rows";
    EXPECT_EQ(store.Modified(), modified) << "loading is no change";
    EXPECT_EQ(store.GetCell(0, 0).AsText(), "a");
    // "True" and "False" come back as text, not as booleans. This matters for saving, where a text
    // "False" counts as content and a boolean false does not.
    EXPECT_TRUE(store.GetCell(1, 0).IsText()) << "loaded cells hold text";
    EXPECT_EQ(store.GetCell(2, 1).AsText(), "2");
    for (int row = 2; row < 4; ++row) {
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(store.GetCell(column, row), Text("")) << row << "/" << column;
    }
    for (int position = 0; position < 4; ++position)
        EXPECT_EQ(store.PhysicalIndex(position), position) << "the display order starts afresh";
    EXPECT_EQ(Saved(store), list) << "a stored list comes back unchanged";

    // Nothing to load: every row empties, none goes.
    EXPECT_EQ(store.LoadGrid(nullptr), 0);
    const QStringList empty;
    EXPECT_EQ(store.LoadGrid(&empty), 0);
    EXPECT_EQ(store.RowCount(), 4);
    EXPECT_TRUE(Saved(store).isEmpty());

    // A longer list grows the store.
    const QStringList longer = {"1", "", "", "2", "", "", "3", "", "", "4", "", "", "5", "", ""};
    EXPECT_EQ(store.LoadGrid(&longer), 5);
    EXPECT_EQ(store.RowCount(), 5);
}

TEST(TaxDataInterface, AListThatDoesNotFitTheColumnsChangesNothing)
{
    TTaxDataInterface store(3, 0);
    Fill(store, {{Text("a"), Text("b"), Text("c")}, {Text("d"), Text("e"), Text("f")}});
    // The swapped order gives the failed load something to disturb besides the cells.
    store.SwapRows(0, 1);
    const QStringList before = Saved(store);

    // Seven items leave one over after two full rows. The mismatch has to be found before any cell
    // or the display order is touched.
    const QStringList seven = {"1", "2", "3", "4", "5", "6", "7"};
    // A plain try block is used because the message is checked too; FAIL leaves the test if
    // nothing is thrown.
    try {
        store.LoadGrid(&seven);
        FAIL() << "a list of 7 items loaded into 3 columns";
    } catch (const EGridDataMismatch& error) {
        EXPECT_EQ(error.Message(), "Grid columns and stored data mismatch, data items count: 7 column count: 3");
    }
    EXPECT_EQ(Saved(store), before);
    EXPECT_EQ(store.PhysicalIndex(0), 1) << "the display order is kept too";

    // A store without columns takes no item at all.
    TTaxDataInterface none(0, 0);
    const QStringList one = {"1"};
    // Needs its own check in the store: a remainder by 0 columns is undefined.
    EXPECT_THROW(none.LoadGrid(&one), EGridDataMismatch);
}

TEST(TaxDataInterface, DisplayOrderFollowsInsertDeleteAndSwap)
{
    TTaxDataInterface store(1, 0);
    Fill(store, {{Text("a")}, {Text("b")}});

    // The new row is stored physically last, as index 2, and only its display position is first.
    // The order becomes 2, 0, 1.
    store.InsertRow(0);
    EXPECT_EQ(store.GetCell(0, 0), Text("")) << "the new row shows first";
    EXPECT_EQ(store.GetCell(0, 1), Text("a"));
    store.SetCell(0, 0, Text("new"));
    EXPECT_EQ(Saved(store), QStringList({"new", "a", "b"}));

    store.InsertRow(99);
    store.SetCell(0, 3, Text("last"));
    EXPECT_EQ(Saved(store), QStringList({"new", "a", "b", "last"})) << "beyond the end goes last";

    EXPECT_TRUE(store.SwapRows(0, 1));
    EXPECT_EQ(Saved(store).first(), "a");
    // Four rows make 3 the last valid position. A refused swap returns false.
    EXPECT_FALSE(store.SwapRows(0, 4));
    EXPECT_FALSE(store.SwapRows(-1, 0));

    // Display: a, new, b, last; physical: a=0, b=1, new=2, last=3.
    store.DeleteRow(1);
    EXPECT_EQ(Saved(store), QStringList({"a", "b", "last"}));
    EXPECT_EQ(store.GetCell(0, 1), Text("b")) << "the rows below move up";
    // Deleting display row 1 frees physical row 2, so "last" moves from index 3 to 2. Without that
    // step the order would point past the stored rows.
    EXPECT_EQ(store.PhysicalIndex(2), 2) << "indices above the freed row drop by one";
    store.DeleteRow(3);
    EXPECT_EQ(store.RowCount(), 3) << "deleting past the end does nothing";

    EXPECT_EQ(store.GetCell(0, 7), Text("")) << "outside the store reads empty text";
    EXPECT_EQ(store.GetCell(5, 0), Text(""));
    // GetCell answers an outside position with empty text, but GetRows gives null, so its result
    // must be checked before use.
    EXPECT_EQ(store.GetRows(7), nullptr);
}

TEST(TaxDataInterface, OnlyRealChangesCount)
{
    TTaxDataInterface store(2, 2);
    EXPECT_EQ(store.Modified(), 0);
    store.SetCell(0, 0, Text(""));
    EXPECT_EQ(store.Modified(), 0) << "a new cell already holds empty text";
    store.SetCell(0, 0, Text("x"));
    store.SetCell(0, 0, Text("x"));
    EXPECT_EQ(store.Modified(), 1);
    // A boolean true reads as the same text, so a comparison by text alone would miss the next
    // write. These two lines take the count from 1 to 3.
    store.SetCell(1, 0, Text("True"));
    store.SetCell(1, 0, TCellValue(true));
    EXPECT_EQ(store.Modified(), 3) << "the same text as a boolean is a change";

    store.SetCell(0, 5, Text("far"));
    EXPECT_EQ(store.RowCount(), 6) << "writing row 5 appends four rows first";
    // Columns do not grow as rows do: a write to a missing column or a negative row is ignored.
    // The count of 4 also shows that the appended rows added nothing beyond the one cell written.
    store.SetCell(2, 0, Text("no such column"));
    store.SetCell(0, -1, Text("no such row"));
    EXPECT_EQ(store.Modified(), 4);

    TDIrow* row = store.GetRows(0);
    ASSERT_NE(row, nullptr);
    // Replaces the boolean through the row pointer, leaving "x" as the row's only text.
    row->SetCells(1, TCellValue());
    EXPECT_EQ(row->Text(), "x") << "null cells add nothing to the row's text";
}
