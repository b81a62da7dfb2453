// The pick-list column: cells that hold one value of a list, codes stored behind longer
// display texts, the list keys and the first-column rule.
#include "ControlsTestSupport.h"
#include "Morvik/TaxPickListColumn.h"
#include "Morvik/TaxStringColumn.h"
#include "Morvik/XGrid.h"
#include "../support/TextEntry.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QWheelEvent>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

#include <vector>

namespace TaxPickListColumnTestUnit {

// Codes and Meanings run in parallel: the same index gives a stored value and its display text, so
// both lists need the same length and order. Index 1 is "B" in one and the dependant's death
// benefit in the other.
const QStringList Codes = {"A", "B", "C", "D"};
const QStringList Meanings = {
    "A - Not a death benefit or disability benefit",
    "B - Death benefit paid to a dependant",
    "C - Death benefit paid to a non-dependant",
    "D - Disability benefit",
};

// Builds a fresh form for each test, with a payer column and a pick-list column over three rows.
// The order of creation fixes the column numbers: payer is 0 and code is 1, which the tests rely
// on in GetCell and SetCell. The raw pointers are not deleted here; the grid is a child of the
// form's window, which owns it.
class TaxPickListColumnTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid = new QarnGrid(&form.window);
        grid->setGeometry(10, 10, 440, 200);
        payer = new TTaxStringColumn(grid);
        payer->SetHeader("Payer");
        payer->SetWidth(150);
        code = new TTaxPickListColumn(grid);
        code->SetHeader("Code");
        code->SetWidth(150);
        code->SetItems(Codes);
        grid->SetRowCount(3);
    }

    // Shows the loaded grid with the pick-list cell of the row entered.
    TqarnLookUpComboCell* EnterCodeCell(int row)
    {
        // Tests call this more than once on the same grid, so loading, showing and focusing are
        // repeated each time.
        grid->LoadGrid(nullptr);
        form.Show();
        qarn::test::ShownForm::FocusOn(grid);
        // Rows count from 1 in SetCell and GetCell but from 0 in CellRect, hence row - 1. A real
        // click is used so that the cell is entered the way a user enters it.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->CellRect(1, row - 1).center());
        qarn::test::ShownForm::Spin();
        auto* cell = qobject_cast<TqarnLookUpComboCell*>(code->CellControl());
        // Only an EXPECT is possible here, since an ASSERT needs a function returning void. The
        // result can therefore be null, and callers check it before use.
        EXPECT_TRUE(cell && cell->hasFocus());
        return cell;
    }

    qarn::test::ShownForm form;
    QarnGrid* grid = nullptr;
    TTaxStringColumn* payer = nullptr;
    TTaxPickListColumn* code = nullptr;
};

} // namespace TaxPickListColumnTestUnit

using TaxPickListColumnTestUnit::Meanings;
using TaxPickListColumnTestUnit::TaxPickListColumnTest;

TEST_F(TaxPickListColumnTest, AValueThatIsNoItemIsCleared)
{
    // Blanks around the value and its case are forgiven, and the list's own spelling comes back,
    // so " b " gives "B". The long text is cleared because no display values are set in this test;
    // once they are, such a text is turned into its code.
    const struct {
        const char* text;
        const char* kept;
    } rows[] = {
        {"B", "B"}, {" b ", "B"}, {"E", ""}, {"", ""}, {"B - Death benefit paid to a dependant", ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(code->ClearInvalidCellValue(row.text), row.kept) << row.text;
}

TEST_F(TaxPickListColumnTest, ALineOfTheListLeavesItsCodeInTheCell)
{
    // The three settings together split what is seen: the open list shows the meanings, while the
    // cell shows the code of one character.
    code->SetListDisplayValues(Meanings);
    code->SetMaxLength(1);
    code->SetMaxLengthAffectsDisplay(true);
    std::vector<QString> exits;
    grid->OnExitCell = [&](QObject*, int column, int row) {
        exits.push_back(QString::number(column) + "/" + QString::number(row));
    };
    TqarnLookUpComboCell* cell = EnterCodeCell(1);
    ASSERT_NE(cell, nullptr);
    // Entering the cell may report exits of its own, so the record is emptied to leave only what
    // choosing a line causes.
    exits.clear();
    ASSERT_EQ(cell->count(), 4);
    EXPECT_EQ(cell->itemText(1), Meanings[1]) << "the list shows the meanings";

    cell->showPopup();
    ASSERT_TRUE(cell->IsDroppedDown());
    qarn::test::ClickListRow(cell->view(), 1);
    qarn::test::ShownForm::Spin();
    EXPECT_EQ(cell->Text(), "B");
    EXPECT_EQ(cell->ItemIndex(), 1);
    EXPECT_EQ(grid->GetCell(1, 1), "B") << "the code is stored";
    EXPECT_EQ(exits, std::vector<QString>({"1/1"})) << "a chosen line leaves the cell for the grid";
    // The control text is the column's header, the display text of the line and its position
    // counted from 1, so index 1 reads as 2 of 4.
    EXPECT_EQ(cell->GetControlText(), "Code " + Meanings[1] + " 2 of 4");

    // Back in the cell on another row, the stored code selects its line again.
    grid->SetCell(1, 2, "c");
    // The key goes to the grid, since the choice above has already left the cell. The same cell
    // object then serves row 2. It shows "c" as stored, without changing it to the list's
    // spelling, although the match ignores case and finds index 2.
    QTest::keyClick(grid, Qt::Key_Down);
    qarn::test::ShownForm::Spin();
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(cell->Text(), "c");
    EXPECT_EQ(cell->ItemIndex(), 2);
}

// With display texts, with or without a code length, a line reached by the arrows, by
// typing or by the mouse leaves its stored value in the cell.
TEST_F(TaxPickListColumnTest, ALineReachedByAnyWayLeavesItsValueWhenTheCellIsLeft)
{
    using TWay = qarn::test::TPickWay;
    const struct {
        bool codesShown;
        TWay way;
        const char* typed;
    } cases[] = {
        {false, TWay::Arrows, ""}, {false, TWay::Typing, "b"}, {false, TWay::Mouse, ""},
        {true, TWay::Arrows, ""},  {true, TWay::Typing, "b"},  {true, TWay::Mouse, ""},
    };
    code->SetListDisplayValues(Meanings);
    // With display values set, a whole display text is accepted in any case and gives its code.
    EXPECT_EQ(code->ClearInvalidCellValue("b - death benefit paid to a dependant"), "B");
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.codesShown).arg(int(c.way)).arg(c.typed).toStdString());
        // The two settings change together: a length of 1 that also limits the display, or -1 and
        // no effect on the display.
        code->SetMaxLength(c.codesShown ? 1 : -1);
        code->SetMaxLengthAffectsDisplay(c.codesShown);
        grid->SetCell(1, 1, QString());
        TqarnLookUpComboCell* cell = EnterCodeCell(1);
        ASSERT_NE(cell, nullptr);
        // All three ways aim at index 1. From an empty cell the first Down selects index 0 and the
        // second index 1, so two presses are needed; typing uses "b", and the mouse clicks list
        // row 1.
        ASSERT_TRUE(qarn::test::PickLine(cell, c.way, 2, QLatin1String(c.typed), 1));
        if (c.way == TWay::Mouse)
            qarn::test::ShownForm::Spin();
        // The cell's own text is checked only when it shows codes. What the grid stores must be
        // "B" in both settings, and that is checked after Tab has left the cell.
        if (c.codesShown)
            EXPECT_EQ(cell->Text(), "B");
        QTest::keyClick(cell, Qt::Key_Tab);
        qarn::test::ShownForm::Spin();
        EXPECT_EQ(grid->GetCell(1, 1), "B");
    }
}

TEST_F(TaxPickListColumnTest, SettingTheTextSelectsTheStoredValueInAnyCase)
{
    TqarnLookUpComboCell* cell = EnterCodeCell(1);
    ASSERT_NE(cell, nullptr);
    // The cell is set directly, not through the grid. The new line is written on to the grid as
    // "C", whereas a "c" put into the grid with SetCell stays as it is.
    cell->SetText("c");
    EXPECT_EQ(cell->ItemIndex(), 2);
    EXPECT_EQ(grid->GetCell(1, 1), "C") << "a newly selected line reaches the cell, as the list spells it";
    // Both an empty text and one that is no item leave no line selected, which is index -1.
    cell->SetText("");
    EXPECT_EQ(cell->ItemIndex(), -1);
    cell->SetText("E");
    EXPECT_EQ(cell->ItemIndex(), -1);
}

TEST_F(TaxPickListColumnTest, ArrowsWalkTheListAndStopAtItsEnds)
{
    // Row 2 is the middle one of three, so a key that slipped through to the grid could move it
    // either way and would show in Row().
    TqarnLookUpComboCell* cell = EnterCodeCell(2);
    ASSERT_NE(cell, nullptr);
    QTest::keyClick(cell, Qt::Key_Down);
    EXPECT_EQ(cell->ItemIndex(), 0);
    QTest::keyClick(cell, Qt::Key_Up);
    EXPECT_EQ(cell->ItemIndex(), 0) << "Up on the first item";
    EXPECT_EQ(grid->Row(), 2) << "swallowed: the grid did not move";
    // From index 0 three presses reach index 3, and the last two push against the end of the list.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(cell, Qt::Key_Down);
    EXPECT_EQ(cell->ItemIndex(), 3) << "Down on the last item";
    EXPECT_EQ(cell->Text(), "D");
    EXPECT_EQ(grid->Row(), 2);

    // Control+Delete belongs to the grid's row deletion, not to the cell's text.
    QTest::keyClick(cell, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(cell->Text(), "D");
    QTest::keyClick(cell, Qt::Key_Delete);
    EXPECT_EQ(cell->Text(), "");
}

TEST_F(TaxPickListColumnTest, NothingOpensWhileTheFirstColumnIsEmpty)
{
    // The payer cell of row 1 is still empty, and while this rule is on that blocks the pick list
    // in the same row.
    grid->SetMustSupplyCol1(true);
    TqarnLookUpComboCell* cell = EnterCodeCell(1);
    ASSERT_NE(cell, nullptr);
    cell->showPopup();
    EXPECT_FALSE(cell->IsDroppedDown());
    // An angle delta of -120 is one wheel notch downwards, which would otherwise select a line.
    // sendEvent delivers it at once, so the index can be checked straight after.
    QWheelEvent wheel(QPointF(5, 5), cell->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(cell, &wheel);
    EXPECT_EQ(cell->ItemIndex(), -1) << "the wheel does nothing";

    // Filling the first column of the row lifts the block without the cell being entered again.
    grid->SetCell(0, 1, "Smith");
    cell->showPopup();
    EXPECT_TRUE(cell->IsDroppedDown());
    cell->hidePopup();
}

// Whatever changes the line a cell shows is one entry of the user's: the grid takes it at
// once, holds the cell as one to check before the page is left, and the page hears a key
// released once for it; the grid showing its own value is no entry.
TEST_F(TaxPickListColumnTest, EveryWayOfChangingTheLineIsOneEntryTheGridHolds)
{
    using TWay = qarn::test::TPickWay;
    enum class TEntry { Arrows, Typing, Mouse, ListEnter, ListTyping, Wheel, Delete, Paste, Cut };
    // Each case names the value the grid must hold and the number of entries it must have been
    // told of. Arrows count twice because each of the two presses changes the line, from nothing
    // to A and then to B. In ListEnter the End key only moves within the open list, so End and
    // Return together make one entry.
    const struct {
        TEntry entry;
        const char* stored;
        int entries;
    } cases[] = {
        {TEntry::Arrows, "B", 2}, {TEntry::Typing, "B", 1}, {TEntry::Mouse, "B", 1},
        {TEntry::ListEnter, "D", 1}, {TEntry::ListTyping, "C", 1}, {TEntry::Wheel, "B", 1}, {TEntry::Delete, "", 1},
        {TEntry::Paste, "C", 1}, {TEntry::Cut, "", 1},
    };
    int edits = 0;
    int keyUps = 0;
    // Only edits of the pick-list column are counted, while the handler below counts every key
    // release the grid reports.
    grid->OnSetEditText = [&](QObject*, int column, int, const QString&) { edits += column == 1 ? 1 : 0; };
    grid->OnKeyUp = [&](QObject*, int&, QChar&, Qt::KeyboardModifiers) { ++keyUps; };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.entry));
        // The wheel needs to start on A so that one notch lands on B, and Delete and Cut need
        // something to remove. The other cases start empty.
        const bool fromA = c.entry == TEntry::Wheel || c.entry == TEntry::Delete || c.entry == TEntry::Cut;
        grid->SetCell(1, 1, fromA ? "A" : "");
        TqarnLookUpComboCell* cell = EnterCodeCell(1);
        ASSERT_NE(cell, nullptr);
        // Written again now that the cell is entered, so that the check below also covers the grid
        // putting its own value into a live cell. The counters are reset only after this, which
        // leaves them with nothing but the entry itself.
        grid->SetCell(1, 1, fromA ? "A" : "");
        edits = 0;
        keyUps = 0;
        EXPECT_FALSE(grid->HasUncheckedCell()) << "the grid's own value is no entry";
        switch (c.entry) {
        case TEntry::Arrows:
            qarn::test::PickLine(cell, TWay::Arrows, 2, QString(), 0);
            break;
        case TEntry::Typing:
            qarn::test::PickLine(cell, TWay::Typing, 0, QStringLiteral("b"), 0);
            break;
        case TEntry::Mouse:
            ASSERT_TRUE(qarn::test::PickLine(cell, TWay::Mouse, 0, QString(), 1));
            qarn::test::ShownForm::Spin();
            break;
        case TEntry::ListEnter:
            cell->showPopup();
            ASSERT_TRUE(cell->IsDroppedDown());
            QTest::keyClick(cell->view(), Qt::Key_End);
            QTest::keyClick(cell->view(), Qt::Key_Return);
            qarn::test::ShownForm::Spin();
            break;
        case TEntry::ListTyping:
            cell->showPopup();
            ASSERT_TRUE(cell->IsDroppedDown());
            QTest::keyClicks(cell->view(), QStringLiteral("c"));
            // Told while the list is still open (the offscreen platform's window goes
            // inactive when it closes, which the cell takes for leaving it).
            EXPECT_EQ(grid->GetCell(1, 1), QLatin1String(c.stored));
            EXPECT_EQ(edits, c.entries);
            EXPECT_EQ(keyUps, c.entries);
            cell->hidePopup();
            // This goes on with the next case of the loop, so the checks after the switch are
            // skipped; value, edits and key releases were checked above while the list was open.
            continue;
        case TEntry::Wheel: {
            QWheelEvent wheel(QPointF(5, 5), cell->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(cell, &wheel);
            break;
        }
        case TEntry::Delete:
            QTest::keyClick(cell, Qt::Key_Delete);
            break;
        case TEntry::Paste:
            // The pasted text is in lower case, and the grid must end up with the list's "C".
            QGuiApplication::clipboard()->setText(QStringLiteral("c"));
            QTest::keyClick(cell, Qt::Key_V, Qt::ControlModifier);
            break;
        case TEntry::Cut:
            // Cut takes only selected text, so without this the cell would keep its A.
            cell->lineEdit()->selectAll();
            QTest::keyClick(cell, Qt::Key_X, Qt::ControlModifier);
            break;
        }
        EXPECT_EQ(grid->GetCell(1, 1), QLatin1String(c.stored)) << "taken before the cell is left";
        // Edits and key releases go together, one of each per change. A choice by mouse or wheel
        // must therefore report a release although no key was pressed, and the two arrow presses
        // must give two releases, not four.
        EXPECT_EQ(edits, c.entries);
        // Control's own release is heard as well.
        EXPECT_EQ(keyUps, c.entries + (c.entry == TEntry::Paste || c.entry == TEntry::Cut ? 1 : 0));
        // A line chosen from the list (or by the wheel, which the platform counts as a choice)
        // is checked as the cell's exit; any other entry waits for it.
        if (c.entry != TEntry::Mouse && c.entry != TEntry::ListEnter && c.entry != TEntry::Wheel)
            EXPECT_TRUE(grid->HasUncheckedCell());
        // MayLeavePage does the checking, so it has to run before the last expectation. It
        // succeeds in these cases because each stored value is an item of the list or empty, and
        // it leaves nothing pending for the next case.
        EXPECT_TRUE(grid->MayLeavePage());
        EXPECT_FALSE(grid->HasUncheckedCell()) << "the gate has checked it";
    }
}
