// What a user types or pastes into a grid's text cells reaches the return file as it was
// shown, and Tab takes the user out of a grid at either end, on real pages.
#include "ScreenFixture.h"

#include "Morvik/XGrid.h"
#include "cgt/CGTChoiceTable.h"
#include "cgt/CGTFields.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/ReturnFile.h"
#include "core/SaveOpen.h"
#include "../support/ScriptedDialogs.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

#include <utility>

namespace GridCellTextScreensTestUnit {

using ScreenFixtureUnit::ScreenTest;

// The tests count on Next from this page landing on the number after it, 1303.
constexpr int GrossInterestPage = 1302;
constexpr int ChoiceApplicationPage = 2103;

// Compared as the whole list of messages shown, so a second message or other wording fails the
// test too.
const QString InvalidCharsText = QStringLiteral("Result contains invalid characters");

// Paste and Type put text into a cell and stop there, with the cell still focused. The test then
// leaves it by Tab, by Next or by a key, so the answer to an expected message can be queued in
// between. Each test starts from a fresh choice table calculation object, since that object is
// reached through a function and outlives a single test.
class GridCellTextScreensTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ChoiceTableCalcs() = TChoiceTableCalcs();
    }
    void TearDown() override
    {
        // Put back here as well as in SetUp, so that the next test to run, of whatever fixture,
        // doesn't meet this test's values. The vision-impaired flag needs it most: the loop that
        // sets it ends with it true, and a failed ASSERT can leave the test halfway.
        ChoiceTableCalcs() = TChoiceTableCalcs();
        VisionImpairedActive = false;
        ScreenTest::TearDown();
    }
    QarnGrid* InterestGrid() const { return Named<QarnGrid>("GrossInterestGrid"); }
    // Pastes the text into the cell over what it holds, as Ctrl+V does.
    static void Paste(QarnGrid* grid, int column, int row, const QString& text)
    {
        // The cell must have the focus first, because the keys below go to whatever widget the
        // application says is focused.
        grid->FocusCell(column, row);
        QGuiApplication::clipboard()->setText(text);
        QWidget* cell = QApplication::focusWidget();
        // Selects the old text so that the paste replaces it; without this, a second paste would
        // be added to what the cell already holds.
        QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(cell, Qt::Key_V, Qt::ControlModifier);
    }
    // Types into the cell over what it holds, one key event for each character.
    static void Type(QarnGrid* grid, int column, int row, const QString& text)
    {
        grid->FocusCell(column, row);
        QWidget* cell = QApplication::focusWidget();
        QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
        // The character travels as the event's text, with no key code. QTest::keyClicks would pass
        // each one through Latin-1, which has no ā, € or curly quote.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, cell, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // Leaves the cell as the user does.
    static void Tab()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
    }
    // Saves the return to a file, empties the store and opens the file again.
    static void SaveAndReopen()
    {
        SetFieldStr(1, QStringLiteral("123456782"));
        const QString path = InDocuments(QStringLiteral("grid.tax"));
        ASSERT_TRUE(SaveData(path, false, true));
        // A failed ASSERT ends only this helper, and the calling test carries on with its next
        // line.
        ASSERT_EQ(ScreenFixtureUnit::ReopenReturn(path), LoadResultOK);
    }
};

} // namespace GridCellTextScreensTestUnit

using namespace GridCellTextScreensTestUnit;

TEST_F(GridCellTextScreensTest, ALineBreakPastedIntoADescriptionBecomesABlankAndTheGridSurvivesTheFile)
{
    Go(GrossInterestPage);
    ASSERT_EQ(driver->Page(), GrossInterestPage);
    // The line break that ends a copied cell is no part of it; one inside becomes a blank.
    Paste(InterestGrid(), 0, 1, QStringLiteral("ANZ\nSavings\n"));
    Tab();
    EXPECT_EQ(InterestGrid()->GetCell(0, 1), "ANZ Savings") << "the cell shows what the file will hold";
    Type(InterestGrid(), 1, 1, QStringLiteral("1200"));
    Tab();
    driver->Press("btnNext");
    ASSERT_EQ(driver->Page(), GrossInterestPage + 1);
    EXPECT_DOUBLE_EQ(GetFieldVal(GrossInterestField), 1200);

    SaveAndReopen();
    ASSERT_NE(GetFieldLst(GrossInterestGrid::Field), nullptr);
    // The reopened list must have neither gained nor lost a cell, or the later values would sit in
    // the wrong columns.
    EXPECT_EQ(GetFieldLst(GrossInterestGrid::Field)->size(), GrossInterestGrid::Cells);
    EXPECT_DOUBLE_EQ(GetFieldVal(GrossInterestField), 1200);
    // Cleared here so that the check below sees only messages raised by showing the reopened page.
    qarn::test::Dialogs().Reset();
    driver->Show(GrossInterestPage);
    EXPECT_TRUE(Texts().isEmpty()) << Texts().join('|').toStdString();
    EXPECT_EQ(InterestGrid()->GetCell(0, 1), "ANZ Savings");
    EXPECT_EQ(InterestGrid()->GetCell(1, 1), "1200.00");
    driver->Press("btnNext");
    // Leaving the page a second time stores it again, and the total must stay 1200 rather than
    // grow or vanish.
    EXPECT_DOUBLE_EQ(GetFieldVal(GrossInterestField), 1200);
}

TEST_F(GridCellTextScreensTest, TextTheFileCannotHoldIsRefusedButTypographicMarksBecomePlain)
{
    Go(GrossInterestPage);
    ASSERT_EQ(driver->Page(), GrossInterestPage);
    auto& dialogs = qarn::test::Dialogs();
    for (const bool pasted : {false, true}) {
        SCOPED_TRACE(pasted ? "pasted" : "typed");
        dialogs.Reset();
        if (pasted)
            Paste(InterestGrid(), 0, 1, QStringLiteral("O’Brien Māori €"));
        else
            Type(InterestGrid(), 0, 1, QStringLiteral("O’Brien Māori €"));
        dialogs.Answer(mrOk);
        Tab();
        // Of this text only the ā is at fault: the curly apostrophe is made plain further down,
        // and the next test shows the € being taken.
        EXPECT_EQ(Texts(), QStringList{InvalidCharsText});
        EXPECT_EQ(InterestGrid()->Col(), 0) << "the user stays in the cell";
    }

    dialogs.Reset();
    Paste(InterestGrid(), 0, 1, QStringLiteral("O’Brien ‘joint’ – “ANZ” — 2"));
    Tab();
    EXPECT_TRUE(Texts().isEmpty()) << Texts().join('|').toStdString();
    // Both curly single quotes become ', both curly double quotes become ", and the short and the
    // long dash each become a hyphen.
    EXPECT_EQ(InterestGrid()->GetCell(0, 1), "O'Brien 'joint' - \"ANZ\" - 2");
    Type(InterestGrid(), 1, 1, QStringLiteral("35"));
    Tab();
    driver->Press("btnNext");
    ASSERT_EQ(driver->Page(), GrossInterestPage + 1);
    SaveAndReopen();
    ASSERT_NE(GetFieldLst(GrossInterestGrid::Field), nullptr);
    EXPECT_EQ(GetFieldLst(GrossInterestGrid::Field)->value(0), "O'Brien 'joint' - \"ANZ\" - 2");
}

// Every character the file holds is taken, typed or pasted, and comes back from the file.
TEST_F(GridCellTextScreensTest, TheFilesOwnSignsAndLettersAreTakenAndReopenAsTyped)
{
    Go(GrossInterestPage);
    ASSERT_EQ(driver->Page(), GrossInterestPage);
    const QString text = QString::fromUtf8("Café € fund… Œuvre ™");
    for (const bool pasted : {false, true}) {
        SCOPED_TRACE(pasted ? "pasted" : "typed");
        qarn::test::Dialogs().Reset();
        if (pasted)
            Paste(InterestGrid(), 0, 1, text);
        else
            Type(InterestGrid(), 0, 1, text);
        Tab();
        EXPECT_TRUE(Texts().isEmpty()) << Texts().join('|').toStdString();
        // Nothing is made plain here: the ellipsis stays one character and doesn't turn into three
        // dots.
        EXPECT_EQ(InterestGrid()->GetCell(0, 1), text);
    }
    Type(InterestGrid(), 1, 1, QStringLiteral("35"));
    Tab();
    driver->Press("btnNext");
    ASSERT_EQ(driver->Page(), GrossInterestPage + 1);
    SaveAndReopen();
    driver->Show(GrossInterestPage);
    EXPECT_EQ(InterestGrid()->GetCell(0, 1), text);
}

TEST_F(GridCellTextScreensTest, TabLeavesAGridPastItsLastOpenCellAndShiftTabBeforeItsFirst)
{
    // The choices table with one gain and last year's losses: only its applied other
    // loss is open, on one row.
    SetFieldVal(CGTFields::PriorOtherLosses, 100);
    auto* manual = new QStringList;
    // Every cell of the table gets an entry, and all but cells 1, 2, 4, 9 and 11 are empty.
    for (int c = 0; c < CGTFields::ManualTableCells; ++c)
        *manual << (c == 1 ? "Land" : c == 2 ? "RN" : c == 4 ? "Yes" : c == 9 ? "50" : c == 11 ? "No" : "");
    SetFieldLst(CGTFields::ManualTable, manual);

    // Tries both ways out of the grid and returns its first and last focusable columns. It uses
    // EXPECT throughout, because a gtest ASSERT can't be used in a function that returns a value.
    const auto leaves = [this](QarnGrid* grid) -> std::pair<int, int> {
        int first = -1;
        int last = -1;
        for (int c = 0; c < grid->GetColCount(); ++c) {
            if (grid->IsColFocussable(c)) {
                // The first match is kept and the last is overwritten: with columns 1, 3 and 4
                // open, this ends with 1 and 4.
                first = first < 0 ? c : first;
                last = c;
            }
        }
        for (const bool forward : {true, false}) {
            SCOPED_TRACE(forward ? "Tab" : "Shift+Tab");
            // Tab starts from the last open column of the last row, Shift+Tab from the first open
            // column of row 1; rows count from 1.
            grid->FocusCell(forward ? last : first, forward ? grid->RowCount() : 1);
            EXPECT_TRUE(grid->AmIFocussed());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
            QApplication::processEvents();
            EXPECT_FALSE(grid->AmIFocussed()) << "focus on " << FocusName().toStdString();
            // Focus must have landed on another widget; losing it altogether would also satisfy
            // the check above.
            EXPECT_NE(QApplication::focusWidget(), nullptr);
        }
        return std::make_pair(first, last);
    };
    for (const bool visionImpaired : {false, true}) {
        SCOPED_TRACE(visionImpaired ? "vision-impaired" : "standard");
        // Set before Go, so that the page is opened with the mode already in force.
        VisionImpairedActive = visionImpaired;
        Go(ChoiceApplicationPage);
        ASSERT_EQ(driver->Page(), ChoiceApplicationPage);
        driver->WaitForAfterShow();
        auto* grid = Named<QarnGrid>("XGrid1_Dsgn");
        ASSERT_EQ(grid->RowCount(), 1);
        const auto [first, last] = leaves(grid);
        // The exact column is checked in standard mode only; in the other mode it is enough that
        // both keys leave the grid.
        if (!visionImpaired) {
            EXPECT_EQ(first, ChoiceCols::OtherApplied);
            EXPECT_EQ(last, ChoiceCols::OtherApplied);
        }
        // The gross interest grid, over its rows.
        Go(GrossInterestPage);
        ASSERT_EQ(driver->Page(), GrossInterestPage);
        leaves(InterestGrid());
    }
}

TEST_F(GridCellTextScreensTest, TheNextKeyMovesOnOnlyWhenTheCellMayBeLeft)
{
    Go(GrossInterestPage);
    ASSERT_EQ(driver->Page(), GrossInterestPage);
    QApplication::setActiveWindow(InterestGrid()->window());
    auto& dialogs = qarn::test::Dialogs();
    // Sends Ctrl+Alt+N straight to the focused cell with no Tab before it, so the key itself has
    // to bring about the leaving of the cell.
    const auto pressNext = [] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier | Qt::AltModifier);
        QApplication::processEvents();
    };

    // Refused: the message, and the user stays in the cell with nothing stored.
    Type(InterestGrid(), 0, 1, QStringLiteral("Māori €"));
    dialogs.Answer(mrOk);
    pressNext();
    EXPECT_EQ(Texts(), QStringList{InvalidCharsText});
    EXPECT_EQ(driver->Page(), GrossInterestPage);
    EXPECT_EQ(InterestGrid()->Col(), 0);
    const QStringList* stored = GetFieldLst(GrossInterestGrid::Field);
    // No list at all and a list without the refused text both count as nothing stored.
    EXPECT_TRUE(!stored || !stored->join(QString()).contains(QStringLiteral("Māori")));

    // Mended, the same key moves on.
    dialogs.Reset();
    Type(InterestGrid(), 0, 1, QStringLiteral("Maori"));
    Type(InterestGrid(), 1, 1, QStringLiteral("35"));
    pressNext();
    EXPECT_TRUE(Texts().isEmpty()) << Texts().join('|').toStdString();
    EXPECT_EQ(driver->Page(), GrossInterestPage + 1);
    // The 35 was still being typed when the key was pressed, so this total shows that the cell was
    // taken in before the page was left.
    EXPECT_DOUBLE_EQ(GetFieldVal(GrossInterestField), 35);
}
