// The check column: cell texts to booleans and back, Enter and Space on a shown cell,
// what the screen reader hears and where the tick box is drawn.
#include "ControlsTestSupport.h"
#include "Morvik/TaxCheckColumn.h"
#include "Morvik/TaxStringColumn.h"
#include "Morvik/XGrid.h"

#include <QtGui/QAccessible>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace TaxCheckColumnTestUnit {

// The name column is made first and so is column 0, the check column is column 1. Cells are
// addressed as (column, row) with rows counted from 1, so (1, 1) is the first tick box.
class TaxCheckColumnTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid = new QarnGrid(&form.window);
        grid->setGeometry(10, 10, 440, 200);
        name = new TTaxStringColumn(grid);
        name->SetHeader("Name");
        name->SetWidth(150);
        ticks = new TTaxCheckColumn(grid);
        ticks->SetHeader("Delete");
        ticks->SetWidth(80);
        grid->SetRowCount(3);
    }

    // Shows the loaded grid with the check cell of row 1 entered.
    TTaxCheckCell* EnterCheckCell()
    {
        form.Show();
        qarn::test::ShownForm::FocusOn(grid);
        // CellRect counts its rows from 0, unlike SetCell and the handlers: CellRect(1, 0) is the
        // cell they report as column 1, row 1. The click enters the cell without toggling it; the
        // reader test below still finds it unticked.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->CellRect(1, 0).center());
        qarn::test::ShownForm::Spin();
        auto* cell = qobject_cast<TTaxCheckCell*>(ticks->CellControl());
        // ASSERT cannot be used in a function that returns a value, so a failure is just recorded
        // here. The caller has to test the pointer for null before using it.
        EXPECT_TRUE(cell && cell->hasFocus());
        return cell;
    }

    qarn::test::ShownForm form;
    QarnGrid* grid = nullptr;
    TTaxStringColumn* name = nullptr;
    TTaxCheckColumn* ticks = nullptr;
};

} // namespace TaxCheckColumnTestUnit

using TaxCheckColumnTestUnit::TaxCheckColumnTest;

TEST_F(TaxCheckColumnTest, CellTextsBecomeBooleans)
{
    // The first character alone decides: 1, T or t is true and the rest is ignored, so "10" and
    // "Tx" are true as well.
    for (const char* text : {"1", "T", "t", "True", "true", "10", "Tx"})
        EXPECT_EQ(ticks->DisplayToInternalStore(text), TCellValue(true)) << text;
    // Nothing is trimmed, so the leading space makes " T" false. "Yes" is false too, and so is the
    // empty text.
    for (const char* text : {"", "False", "f", "0", " T", "Yes", "x1"})
        EXPECT_EQ(ticks->DisplayToInternalStore(text), TCellValue(false)) << text;
    EXPECT_EQ(ticks->InternalStoreToDisplay(TCellValue(true)), "True");
    EXPECT_EQ(ticks->InternalStoreToDisplay(TCellValue(false)), "False");

    // Through the grid, and into the stored list.
    grid->LoadGrid(nullptr);
    grid->SetCell(0, 1, "Smith");
    grid->SetCell(1, 1, "true");
    // The grid holds a boolean, not the text given to it, which is why "true" comes back as
    // "True".
    EXPECT_EQ(grid->GetVarCell(1, 1), TCellValue(true));
    EXPECT_EQ(grid->GetCell(1, 1), "True");
    QStringList* list = nullptr;
    // SaveGrid makes the list and hands it over through the pointer, so the test deletes it. The
    // entries run across the row, column 0 first, and the two untouched rows add nothing.
    grid->SaveGrid(list);
    EXPECT_EQ(*list, QStringList({"Smith", "True"}));
    delete list;
}

TEST_F(TaxCheckColumnTest, EnterTogglesAsSpaceDoes)
{
    grid->LoadGrid(nullptr);
    std::vector<QString> edits;
    // Records each edit the grid reports as column/row:text, so the test can check that one key
    // gives one report and that it carries the display text, not the boolean.
    grid->OnSetEditText = [&](QObject*, int column, int row, const QString& text) {
        edits.push_back(QString::number(column) + "/" + QString::number(row) + ":" + text);
    };
    TTaxCheckCell* cell = EnterCheckCell();
    ASSERT_NE(cell, nullptr);

    QTest::keyClick(cell, Qt::Key_Return);
    EXPECT_TRUE(cell->isChecked());
    EXPECT_EQ(grid->GetVarCell(1, 1), TCellValue(true));
    QTest::keyClick(cell, Qt::Key_Space);
    EXPECT_EQ(grid->GetVarCell(1, 1), TCellValue(false));
    QTest::keyClick(cell, Qt::Key_Enter);
    EXPECT_EQ(grid->GetVarCell(1, 1), TCellValue(true));
    EXPECT_EQ(edits, std::vector<QString>({"1/1:True", "1/1:False", "1/1:True"}));
    EXPECT_TRUE(grid->Modified());
    EXPECT_TRUE(cell->hasFocus()) << "the cell keeps the focus";

    // The editor follows the row it stands on.
    grid->SetCell(1, 2, "False");
    // Row 1 was left ticked by the last Enter, so an unticked editor on row 2 shows that it took
    // over the new row's value instead of keeping the old state.
    QTest::keyClick(cell, Qt::Key_Down);
    qarn::test::ShownForm::Spin();
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_FALSE(cell->isChecked());
}

TEST_F(TaxCheckColumnTest, TheReaderHearsTheTableEntryOnlyUntilTheFirstToggle)
{
    grid->LoadGrid(nullptr);
    TTaxCheckCell* cell = EnterCheckCell();
    ASSERT_NE(cell, nullptr);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(cell);
    ASSERT_NE(accessible, nullptr);
    // The name is made from the column's header and the row number.
    EXPECT_EQ(accessible->text(QAccessible::Name), "Delete, row 1");
    EXPECT_EQ(accessible->role(), QAccessible::CheckBox);
    EXPECT_TRUE(accessible->state().checkable);
    EXPECT_FALSE(accessible->state().checked);

    grid->SetVINotifyGridEntry(true);
    EXPECT_TRUE(cell->GetControlText().startsWith("You are now in a table."));
    EXPECT_TRUE(cell->GetControlText().endsWith(" Not Checked press space check box "));
    QTest::keyClick(cell, Qt::Key_Space);
    // The toggle drops the table introduction and leaves just the new state with the hint. The
    // spaces at both ends are part of the text.
    EXPECT_EQ(cell->GetControlText(), " Checked press space check box ");
    EXPECT_TRUE(accessible->state().checked);
}

TEST_F(TaxCheckColumnTest, TheTickBoxStandsInTheMiddleOfTheCell)
{
    EXPECT_EQ(ticks->Alignment(), taCenter) << "a column created without an alignment";
    QImage image(300, 30, QImage::Format_ARGB32);
    QPainter painter(&image);
    const struct {
        QRect rect;
        float left;
    } rows[] = {
        {QRect(100, 0, 80, 21), 130}, // (100 + 180 - 21) / 2 = 129.5
        {QRect(0, 0, 50, 21), 14},    // 14.5: halves round to even
        {QRect(10, 5, 21, 21), 10},
    };
    // The left edge is (left + right - 21) / 2, rounded. For the last cell that is (10 + 31 - 21)
    // / 2 = 10, so a cell as wide as the box leaves no margin. DrawCell records the edge that
    // BoundsLeft returns, so it has to run first.
    for (const auto& row : rows) {
        ticks->DrawCell(painter, row.rect, 0, QVariant("True"));
        EXPECT_TRUE(ticks->BoundsLeftSet());
        EXPECT_EQ(ticks->BoundsLeft(), row.left) << row.rect.x();
    }
}

// A tick given or taken by key or mouse is an entry as typing into a text cell is: the grid
// holds it at once, and a way off the page asks the screen's exit check of the cell first.
TEST_F(TaxCheckColumnTest, AToggleIsAnEntryTheGateAsksAbout)
{
    grid->LoadGrid(nullptr);
    grid->SetCell(0, 1, "Smith");
    int asked = 0;
    bool refuse = true;
    // Other cells are let through uncounted, so "asked" tells how often the grid put the question
    // for the tick cell alone.
    grid->OnCanExitCell = [&](QObject*, int column, int row, int&, int&, bool& canExit) {
        if (column == 1 && row == 1) {
            ++asked;
            canExit = !refuse;
        }
    };
    const struct {
        const char* way;
        std::function<void(TTaxCheckCell*)> toggle;
    } ways[] = {
        {"Space", [](TTaxCheckCell* cell) { QTest::keyClick(cell, Qt::Key_Space); }},
        {"Enter", [](TTaxCheckCell* cell) { QTest::keyClick(cell, Qt::Key_Return); }},
        {"mouse", [](TTaxCheckCell* cell) { QTest::mouseClick(cell, Qt::LeftButton, Qt::NoModifier, cell->rect().center()); }},
    };
    // The grid is not reloaded between the passes, so the value goes false, true, false, true.
    // That is why each pass compares with the value it found and not with a fixed one.
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        TTaxCheckCell* cell = EnterCheckCell();
        ASSERT_NE(cell, nullptr);
        const bool before = grid->GetVarCell(1, 1).AsBool();
        // "Unchecked" is about the exit check, not the tick: right after the first toggle the box
        // is ticked and HasUncheckedCell is true.
        EXPECT_FALSE(grid->HasUncheckedCell());
        way.toggle(cell);
        EXPECT_EQ(grid->GetVarCell(1, 1).AsBool(), !before) << "held at once";
        EXPECT_TRUE(grid->HasUncheckedCell());
        // Set back to 0 so that the count covers the MayLeavePage call below and nothing that
        // happened while entering or toggling.
        asked = 0;
        refuse = true;
        EXPECT_FALSE(grid->MayLeavePage());
        EXPECT_EQ(asked, 1);
        refuse = false;
        qarn::test::ShownForm::Spin();
        // The refusal left the entry waiting, so the page is asked again. Once the handler agrees,
        // the entry counts as checked and the next pass starts without one.
        EXPECT_TRUE(grid->MayLeavePage());
        EXPECT_FALSE(grid->HasUncheckedCell());
    }
}
