// Grids with pre-filled rows ("Y" in a marker column): the keys refused on them with
// the page's messages, the row removed whole with Ctrl+Delete, sorting on entry, the
// clean-up of empty rows and the hooks that give new typed rows their defaults.
#include "GridTestSupport.h"
#include "Morvik/PrefilledGridRows.h"
#include "Morvik/TaxStringColumn.h"
#include "../support/ScriptedDialogs.h"
#include "core/InterviewPosition.h"

#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

#include <vector>

namespace PrefilledGridRowsTestUnit {

using qarn::test::ShownGrid;

// Columns are counted from 0, while rows are counted from 1 because row 0 is the header. These
// numbers must match the order in which Load creates the columns.
constexpr int MarkerCol = 2;
constexpr int ProtectedCol = 1;

// Payer | Amount (protected) | marker (hidden) | Details | Source
class PrefilledGridRowsTest : public ::testing::Test {
protected:
    // Each call appends five more columns to the grid, so a test calls it once and later changes
    // the rows through LoadGrid. The list holds the cells row by row, five texts to a row.
    void Load(const QStringList& rows)
    {
        for (const char* header : {"Payer", "Amount", "Marker", "Details"}) {
            auto* column = new TTaxStringColumn(grid);
            column->SetHeader(header);
            column->SetWidth(110);
        }
        // The cast holds because the loop above created this column as a TTaxStringColumn. The
        // source column added further down is of another type.
        auto* amount = static_cast<TTaxStringColumn*>(grid->Columns(1));
        amount->SetColType(ctNumeric);
        amount->SetDecimals(2);
        amount->SetMaxLength(11);
        // Width 0 hides the marker from the user but leaves it a full column, so it still takes
        // one text of each row and GetCell still reads it.
        grid->Columns(MarkerCol)->SetWidth(0);
        new TTaxSourceStrColumn(grid);
        // Loading grows the grid to fit its list. Ten texts over five columns, as in BankAndShop,
        // give two rows.
        grid->SetRowCount(1);
        grid->LoadGrid(&rows);
    }

    // Joins a column's texts from the top row down. An empty cell leaves an empty place, so "x,,b"
    // means three rows with the middle one empty, and a comma at the end means the last row's cell
    // is empty.
    QString Column(int column) const
    {
        QStringList texts;
        for (int r = 1; r <= grid->RowCount(); ++r)
            texts << grid->GetCell(column, r);
        return texts.join(",");
    }

    ShownGrid shown;
    QarnGrid* grid = shown.grid;
};

// Row 1 carries the marker "Y" and row 2 carries "N", so one grid shows both the refusals and the
// free typing.
const QStringList BankAndShop = {"Bank", "120.00", "Y", "interest", "0", "Shop", "30.00", "N", "", "2"};

} // namespace PrefilledGridRowsTestUnit

using PrefilledGridRowsTestUnit::BankAndShop;
using PrefilledGridRowsTestUnit::MarkerCol;
using PrefilledGridRowsTestUnit::PrefilledGridRowsTest;
using PrefilledGridRowsTestUnit::ProtectedCol;
using qarn::test::ShownGrid;

TEST_F(PrefilledGridRowsTest, APrefilledRowRefusesDeleteAndTypingButCtrlDeleteRemovesIt)
{
    Load(BankAndShop);
    // The page index picks the middle part of the read-only message, and the fourth refusal below
    // compares that text in full.
    Global::SetPageIndex(504);
    grid->OnKeyDown = [this](QObject*, int& key, QChar&, Qt::KeyboardModifiers shift) {
        // The 0 is the column that Ctrl+Insert goes to, and -1 matches no column, so no column of
        // a pre-filled row is let through here. Both handlers see the same key, and together they
        // may show one message for it.
        GridKeyDownWithReadOnlyColumns(*grid, MarkerCol, 0, -1, key, shift);
        GridKeyDownWithReadOnlyPrefillColumns(*grid, MarkerCol, ProtectedCol, key, shift);
    };
    grid->OnKeyPress = [this](QObject*, QChar& keyChar) {
        GridKeyPressWithReadOnlyPrefillColumns(*grid, MarkerCol, ProtectedCol, keyChar);
    };
    auto& dialogs = qarn::test::Dialogs();
    const QString pageMessage =
        "You cannot edit this field as it is for information purposes only.\r\nMake any necessary adjustments to "
        "the remaining columns.\r\nYou can delete the entire row by holding down Ctrl and pressing the Delete key.";
    shown.Show();
    shown.Click(ProtectedCol, 1);

    const struct {
        const char* name;
        std::function<void()> keys;
        QString message;
    } refusals[] = {
        {"Delete", [] { ShownGrid::Press(Qt::Key_Delete); }, GetPreFilledMessage()},
        {"Backspace", [] { ShownGrid::Press(Qt::Key_Backspace); }, GetPreFilledMessage()},
        {"a digit", [] { ShownGrid::Type("5"); }, GetPreFilledMessage()},
        {"Delete right of the marker",
         [] {
             // Tab steps from column 1 over the hidden marker to column 3, and Delete is then
             // refused there with the page's message instead of the pre-filled one.
             ShownGrid::Press(Qt::Key_Tab);
             ShownGrid::Press(Qt::Key_Delete);
         },
         pageMessage},
    };
    // The order of the cases counts. The first three press their key in the protected column, and
    // the last one moves to column 3 and stays there, so it has to come last.
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        dialogs.Answer(mrOk);
        refusal.keys();
        // Stops the test here if no message came, because last() must not be called on an empty
        // list.
        ASSERT_FALSE(dialogs.Shown().isEmpty());
        EXPECT_EQ(dialogs.Shown().last().text, refusal.message);
        EXPECT_EQ(dialogs.Shown().last().type, mtCustom);
        EXPECT_EQ(grid->GetCell(1, 1), "120.00");
        EXPECT_EQ(grid->GetCell(3, 1), "interest");
    }
    EXPECT_EQ(dialogs.Shown().size(), 4) << "one message a key";
    EXPECT_EQ(shown.At(), "3/1");

    // A typed row takes typing in the same columns.
    shown.Click(3, 2);
    ShownGrid::Type("cash");
    shown.Click(1, 2);
    ShownGrid::Type("35");
    // Read while the cell is still current, the amount is the bare "35". It replaced "30.00"
    // instead of being added to it.
    EXPECT_EQ(grid->GetCell(3, 2), "cash");
    EXPECT_EQ(grid->GetCell(1, 2), "35");

    // The pre-filled row goes as a whole.
    shown.Click(1, 1);
    dialogs.Answer(mrOk);
    ShownGrid::Press(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(dialogs.Shown().last().text, "Are you sure you want to delete this row?");
    // No comma follows "Shop", so the grid is down to one row. The deleted row was not just
    // emptied.
    EXPECT_EQ(Column(0), "Shop");
    EXPECT_FALSE(GridContainsDownloadedData(*grid, MarkerCol));
}

TEST(PrefilledGridMessages, TheReadOnlyMessageFollowsThePage)
{
    const QString first = "You cannot edit this field as it is for information purposes only.\r\n";
    const QString last = "You can delete the entire row by holding down Ctrl and pressing the Delete key.";
    const struct {
        int page;
        QString middle;
    } pages[] = {
        {504, "Make any necessary adjustments to the remaining columns.\r\n"},
        {1202, "Make any necessary adjustments to the remaining columns.\r\n"},
        {802, ""},
        {2609, ""},
        {4002, "Make any necessary adjustments to the Your Share columns.\r\n"},
    };
    for (const auto& row : pages) {
        // GetReadOnlyMessage takes no argument and reads the global page index, so the index has
        // to be set before each call.
        Global::SetPageIndex(row.page);
        EXPECT_EQ(GetReadOnlyMessage(), first + row.middle + last) << row.page;
    }
    EXPECT_EQ(GetPreFilledMessage(), "This column cannot be edited as it is a pre-filled record. \r\n" + last);
    // The two kinds differ in small words, "where" against "when" and "on this row", so their
    // endings are compared separately. A kind outside the table, such as 3, gives an empty text.
    EXPECT_TRUE(GetAutoFilledMessage(1).endsWith("visit the item shown on this row. \r\nUse the Navigator or Menu bar "
                                                 "(where available) to access the item."));
    EXPECT_TRUE(GetAutoFilledMessage(2).endsWith("visit the item shown. \r\nUse the Navigator or Menu bar (when "
                                                 "available) to access the item."));
    EXPECT_EQ(GetAutoFilledMessage(3), "");
}

TEST_F(PrefilledGridRowsTest, ShiftTabInTheFirstColumnGoesToTheLastCellOfTheRowAbove)
{
    // Rows 2 and 3 have an empty marker, which counts as typed just as "N" does.
    Load({"Bank", "120.00", "Y", "", "0", "Shop", "30.00", "", "", "2", "Cafe", "5.00", "", "", "2"});
    const struct {
        int row;
        const char* lands;
    } cases[] = {
        {3, "1/2"}, // a typed row above: the cell left of the marker
        {2, "4/1"}, // a pre-filled row above: its last column
    };
    for (const auto& c : cases) {
        grid->SetCol(0);
        grid->SetRow(c.row);
        // The function moves the current cell first and then throws EAbort, which keeps the key
        // from being handled further. From 0/3 it lands on column 1, which is MarkerCol - 1, and
        // from 0/2 on column 4 of the pre-filled row.
        EXPECT_THROW(DownloadedGridShiftTab(Qt::Key_Backtab, Qt::ShiftModifier, *grid, MarkerCol), EAbort);
        EXPECT_EQ(shown.At(), c.lands) << c.row;
    }
    grid->SetCol(0);
    grid->SetRow(1);
    EXPECT_NO_THROW(DownloadedGridShiftTab(Qt::Key_Backtab, Qt::ShiftModifier, *grid, MarkerCol));
    EXPECT_EQ(shown.At(), "0/1") << "nothing special on the first row";
    EXPECT_NO_THROW(DownloadedGridShiftTab(Qt::Key_Tab, Qt::NoModifier, *grid, MarkerCol));

    // The other key-down refusals, called as a screen's handler calls them.
    grid->SetCol(4);
    // This overload takes one more column, here 4, the current one. Row 1 is pre-filled and still
    // current from the step above, which these calls depend on.
    EXPECT_THROW(GridKeyDownWithReadOnlyColumns(*grid, MarkerCol, 0, -1, 4, Qt::Key_Delete, Qt::NoModifier), EAbort)
        << "the silent column refuses without a message";
    EXPECT_NO_THROW(GridKeyDownWithReadOnlyColumns(*grid, MarkerCol, 0, 4, Qt::Key_Delete, Qt::NoModifier))
        << "the pass column of a pre-filled row";
    EXPECT_NO_THROW(GridKeyDownWithReadOnlyColumns(*grid, MarkerCol, 3, -1, Qt::Key_Insert, Qt::ControlModifier));
    EXPECT_EQ(grid->Col(), 3) << "Ctrl+Insert goes to the insert column";
    EXPECT_TRUE(qarn::test::Dialogs().Shown().isEmpty());
}

TEST_F(PrefilledGridRowsTest, RowsAreSortedOnEntryAndEmptyRowsGoOnExit)
{
    Load({"Shop", "1.00", "", "", "2", "Bank", "2.00", "Y", "", "0", "", "", "", "", "", "Agency", "3.00", "Y", "",
          "0"});
    // Agency and Bank carry the marker and source code 0, so they pass Shop with code 2. The
    // wholly empty row moves to the end but is kept, hence the last comma.
    ProcessPreFillGridOnScreenEntry(*grid, 0, 4);
    EXPECT_EQ(Column(0), "Agency,Bank,Shop,") << "pre-filled rows first, by payer; empty cells last";
    EXPECT_TRUE(GridContainsDownloadedData(*grid, MarkerCol));

    // Columns 0 to 2 empty with a source: an automatic row that was never typed.
    const QStringList rows = {"", "", "", "", "2", "", "x", "", "", "2", "", "", "", "", "", "a", "b", "c", "", "2"};
    grid->LoadGrid(&rows);
    // Row 1 holds nothing but its source and goes. Row 3 has no text at all, not even a source,
    // and stays.
    DeleteEmptyRows(*grid, 0, 2);
    EXPECT_EQ(Column(1), "x,,b") << "only the row with nothing but its source went";

    // The range form counts as filled only the columns after the range.
    int firstEmpty = 0;
    int firstFilled = 0;
    // Row 1 is now the one with "x" in column 1. Columns 0 to 2 are the range, column 3 is empty,
    // and so the source in column 4 is the first filled one reported.
    EXPECT_TRUE(IsGridRowIncomplete(*grid, 1, 0, 2, firstEmpty, firstFilled));
    EXPECT_EQ(firstEmpty, 0);
    EXPECT_EQ(firstFilled, 4) << "the payer in column 1 lies inside the range";
    EXPECT_FALSE(IsGridRowIncomplete(*grid, 2, 0, 2, firstEmpty, firstFilled)) << "an empty row";
    const QStringList ranged = {"", "", "", "", "2", "", "", "", "", "", "a", "b", "c", "", "2"};
    grid->LoadGrid(&ranged);
    DeleteEmptyRowsInARange(*grid, 0, 2);
    // Three rows became two. The wholly empty row moved up to row 1, which is why its source cell
    // reads empty below.
    EXPECT_EQ(Column(0), ",a");
    EXPECT_EQ(grid->GetCell(4, 1), "") << "the row with only its source went";
}

TEST_F(PrefilledGridRowsTest, NewTypedRowsGetTheirDefaultsOnceAndProtectedEditsAreUndone)
{
    Load({"Bank", "120.00", "Y", "", "0", "Shop", "", "", "", "", "", "", "", "", ""});
    std::vector<int> newRows;
    // Records each call to show how often a row is reported, then fills the marker and source as a
    // screen would. The "N" also makes row 2 a typed row for the undo check at the end.
    const TNewRowHandler newRow = [&](int row) {
        newRows.push_back(row);
        grid->SetCell(MarkerCol, row, "N");
        grid->SetCell(4, row, "MANUAL");
    };
    // Row 2 holds only "Shop" and is reported. Row 1 is pre-filled and row 3 is still empty, so
    // neither is.
    GridEnterCellWithReadOnlyColumns(*grid, MarkerCol, 0, newRow);
    EXPECT_EQ(newRows, std::vector<int>({2}));
    grid->SetCell(3, 3, "typed");
    GridEnterCellNoReadOnlyCols(*grid, MarkerCol, newRow);
    EXPECT_EQ(newRows, std::vector<int>({2, 3})) << "once for the new row, though it now holds two texts";
    EXPECT_EQ(grid->GetCell(4, 3), "MANUAL");

    // The screen's edit handler puts a protected cell of a pre-filled row back.
    for (const int row : {1, 2}) {
        grid->SetCol(ProtectedCol);
        grid->SetRow(row);
        bool changed = false;
        QString old;
        // The position -1/-1 is no cell, so the current cell counts as newly entered and its text
        // is handed out in old. This must come before SetCell overwrites the cell with "99".
        GetCurrentCellValue(*grid, -1, -1, changed, old);
        EXPECT_TRUE(changed);
        grid->SetCell(ProtectedCol, row, "99");
        // Row 1 is marked "Y" and gets its old "120.00" back. Row 2 was marked "N" by the new-row
        // handler and keeps "99".
        GridSetEditPrefillText(*grid, MarkerCol, ProtectedCol, 3, ProtectedCol, row, old, "99");
    }
    EXPECT_EQ(Column(ProtectedCol), "120.00,99,") << "the typed row keeps its edit";
}
