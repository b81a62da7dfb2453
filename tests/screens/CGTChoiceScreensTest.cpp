// The manual calculation table (page 2101) and the application of choices (page 2103)
// as a user meets them; the calculations on the choice rows are a double here.
#include "ScreenFixture.h"

#include "Morvik/XGrid.h"
#include "cgt/CGTChoiceTable.h"
#include "cgt/CGTFields.h"
#include "cgt/CGTNetGains.h"
#include "cgt/CGTSchedule.h"
#include "Morvik/Textlbl.h"
#include "core/ReturnPredicates.h"
#include "core/FieldStore.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <gtest/gtest.h>

#include <map>

namespace CGTChoiceScreensTestUnit {

using ScreenFixtureUnit::ScreenTest;

constexpr int ManualPage = 2101;

// Builds one stored row of exactly CGTFields::ManualTableCells strings from a sparse map of column
// number to text. Columns missing from the map become empty strings, and a key outside 0 to
// ManualTableCells - 1 is dropped without notice. For example, {{1, "Boat"}, {10, "50"}} fills
// cells 1 and 10 and leaves the rest empty.
QStringList ManualRow(std::map<int, QString> cells)
{
    QStringList row;
    // The map is a by-value copy because its [] operator is not const; the count check keeps []
    // from being used on a missing key.
    for (int c = 0; c < CGTFields::ManualTableCells; ++c)
        row.append(cells.count(c) ? cells[c] : QString());
    return row;
}

// Fixture shared by the tests of both pages. It swaps in a simple net gain calculation, moves
// between pages, and edits grid cells through the focused editor widget so that the grid's own
// cell handling takes part.
class CGTChoiceTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The calculation table is reached through a shared accessor, so it is put back to its
        // defaults before the double is set; otherwise functions installed elsewhere would remain
        // beside it.
        ChoiceTableCalcs() = TChoiceTableCalcs();
        // The net gain of a row is its gain as it stands.
        ChoiceTableCalcs().CalculateNetGains = [](TChoiceTable& table, bool) {
            // Grid rows count from 1. The last non-empty column in the list wins, since each write
            // replaces the one before: a row with Discount 80 and Indexed 50 ends with a net gain
            // of 50. A row with no gain keeps the net gain it had.
            for (int row = 1; row <= table.RowCount(); ++row)
                for (int column : {ChoiceCols::Other, ChoiceCols::Discount, ChoiceCols::Indexed})
                    if (!table.Cell(column, row).isEmpty())
                        table.SetCell(ChoiceCols::NetGain, row, table.Cell(column, row));
        };
    }
    void TearDown() override
    {
        // Removes the double, or the calculations a test installed over it, before the base class
        // tears down, so that they do not carry over into later tests.
        ChoiceTableCalcs() = TChoiceTableCalcs();
        ScreenTest::TearDown();
    }
    // The first call in a test starts the host on the page; later calls navigate the running one.
    // Fields that a page reads while it is being shown must therefore be set before this call.
    void Go(int page)
    {
        if (host)
            driver->Show(page);
        else
            StartHost(page);
    }
    // Looks the grid up by the page showing at the moment of the call. A pointer kept from it
    // belongs to that page only, so call it again after any navigation.
    QarnGrid* Grid() const { return Named<QarnGrid>(driver->Page() == ManualPage ? "XGrid1" : "XGrid1_Dsgn"); }
    // Types into a text cell and leaves it: with Tab as the user does (the cell's exit
    // rules run), else by moving the program's cursor away.
    void Type(int column, int row, const QString& text, bool tab = false) const
    {
        Grid()->FocusCell(column, row);
        // The keys go to whichever widget has the application's focus, so this works only because
        // FocusCell has just put the focus into the cell's editor.
        QTest::keyClicks(QApplication::focusWidget(), text);
        Leave(row, tab);
    }
    // Chooses the line of a pick-list cell that begins with the text, as with the mouse.
    void Pick(int column, int row, const QString& text, bool tab = false) const
    {
        Grid()->FocusCell(column, row);
        auto* box = qobject_cast<QComboBox*>(QApplication::focusWidget());
        // A failed ASSERT returns from Pick only, and the calling test carries on. The failure is
        // still recorded.
        ASSERT_NE(box, nullptr);
        int index = -1;
        // The first matching line wins, because the loop stops once index is set. A short prefix
        // may need a trailing space: "P " matches the code P alone and not a longer code that
        // starts with P.
        for (int i = 0; i < box->count() && index < 0; ++i)
            if (box->itemText(i).startsWith(text))
                index = i;
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
        Leave(row, tab);
    }
    // Ends the edit begun by Type or Pick. The row matters only without Tab, where the cursor
    // stays on the same row.
    void Leave(int row, bool tab) const
    {
        if (!tab) {
            // The cursor must land in a different column or the cell would not be left at all:
            // column 1 is the usual target, and column 5 serves when the cursor is already in
            // column 1.
            Grid()->FocusCell(Grid()->Col() == 1 ? 5 : 1, row);
            return;
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Lets events queued by the Tab key run, so that messages and cursor moves they cause have
        // happened before the test looks.
        QApplication::processEvents();
    }
    // Stores the rows end to end in one flat list. Cell c of the row with index r, counted from 0,
    // sits at r * ManualTableCells + c, which holds only if every row has its full number of
    // cells, as ManualRow guarantees.
    void SetManual(std::initializer_list<QStringList> rows)
    {
        QStringList cells;
        for (const QStringList& row : rows)
            cells += row;
        SetFieldLst(CGTFields::ManualTable, new QStringList(cells));
    }
};

} // namespace CGTChoiceScreensTestUnit

using namespace CGTChoiceScreensTestUnit;

// Page 2101 ------------------------------------------------------------------------------------

TEST_F(CGTChoiceTest, TheManualTableIsCheckedRowByRowOnNext)
{
    struct TCell {
        int column;
        const char* text;
        bool pick;
    };
    // Each case fills row 1 and names the message expected on Next and the column where the cursor
    // must land. That column is not always a cell at fault: indexed 600 above discount 500 sends
    // the cursor to column 1. A null message means that the row is accepted. The accepted case has
    // to stay last, because it leaves the page and Grid() would then look for another page's grid.
    const struct {
        const char* name;
        std::vector<TCell> cells;
        const char* message;
        int column;
    } cases[] = {
        {"listed answer missing",
         {{1, "Shares", false}, {2, "SN", true}, {6, "100", false}},
         "You must select whether the asset is listed on an Australian securities exchange.",
         3},
        {"indexed above discount",
         {{1, "Boat", false}, {2, "ON", true}, {6, "500", false}, {5, "600", false}},
         "The indexed amount must be less than or equal to the discount amount.",
         1},
        {"other gain beside a discount gain",
         {{1, "Boat", false}, {2, "ON", true}, {6, "500", false}, {9, "100", false}},
         "Check gains entered. 'Other gain' cannot be present if a discount gain or indexed gain has been entered.",
         9},
        {"no description",
         {{2, "SN", true}, {3, "Yes", true}},
         "Each row of data must have an asset description present.",
         1},
        {"deferral answer missing",
         {{1, "Boat", false}, {2, "ON", true}, {9, "100", false}, {11, "Yes", true}},
         "You must state whether you wish to defer this gain to a later year.",
         12},
        {"type missing",
         {{1, "Boat", false}, {9, "100", false}},
         "You must select the asset type for each CGT asset/event.",
         2},
        {"situation answer missing",
         {{1, "Land", false}, {2, "RN", true}, {9, "100", false}},
         "You must select whether the real estate is situated in Australia.",
         4},
        {"loss beside a gain",
         {{1, "Boat", false}, {2, "ON", true}, {9, "100", false}, {10, "50", false}},
         "Check loss entered. A loss cannot be present if a discount, indexed or other gain has been entered.",
         10},
        {"neither gain nor loss",
         {{1, "Boat", false}, {2, "ON", true}},
         "You must enter a gain or a loss for each asset.",
         5},
        {"deferral question unanswered",
         {{1, "Boat", false}, {2, "ON", true}, {9, "100", false}},
         "You must advise if the gain from this event can be deferred.",
         11},
        {"a loss of 0 is a loss", {{1, "Boat", false}, {2, "ON", true}, {10, "0", false}}, nullptr, 0},
    };
    auto& dialogs = qarn::test::Dialogs();
    Go(ManualPage);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the previous case's messages; the comparison below is against the full list of
        // texts, so an old one would make it fail.
        dialogs.Reset();
        Grid()->Clear();
        for (const TCell& cell : c.cells) {
            if (cell.pick)
                Pick(cell.column, 1, QString::fromLatin1(cell.text));
            else
                Type(cell.column, 1, QString::fromLatin1(cell.text));
        }
        // The cells are left without Tab, so nothing may be reported yet. This proves that a
        // message seen later comes from pressing Next.
        ASSERT_TRUE(dialogs.Shown().isEmpty()) << Texts().join(QStringLiteral(" ")).toStdString();
        // The answer is queued before the press because the message appears while Press is still
        // running.
        if (c.message)
            dialogs.Answer(mrOk);
        driver->Press("btnNext");
        if (!c.message) {
            EXPECT_NE(driver->Page(), ManualPage);
            EXPECT_TRUE(dialogs.Shown().isEmpty());
            continue;
        }
        EXPECT_EQ(driver->Page(), ManualPage);
        // Comparing whole lists also checks that only one message was shown, even if the row
        // breaks more than one rule.
        EXPECT_EQ(Texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(Grid()->Col(), c.column);
        EXPECT_EQ(Grid()->Row(), 1);
    }
}

// Back is checked as Next is: a row the application of choices could not read never
// reaches the stored table by going back.
TEST_F(CGTChoiceTest, BackChecksTheManualTableAsNextDoes)
{
    auto& dialogs = qarn::test::Dialogs();
    // A refused Back has taken this page off the history; the one before is still there.
    Go(2001);
    // Two pages are visited before the manual table so that the history still has somewhere to go
    // after one refused Back.
    Go(2002);
    Go(ManualPage);
    Type(1, 1, QStringLiteral("Boat"));
    Pick(2, 1, QStringLiteral("ON"));
    Type(6, 1, QStringLiteral("500"));
    Type(5, 1, QStringLiteral("600"));
    ASSERT_TRUE(dialogs.Shown().isEmpty()) << Texts().join(QStringLiteral(" ")).toStdString();
    dialogs.Answer(mrOk);
    PressBack();
    EXPECT_EQ(driver->Page(), ManualPage);
    EXPECT_EQ(Texts(), QStringList{"The indexed amount must be less than or equal to the discount amount."});
    EXPECT_EQ(Grid()->Col(), 1);
    EXPECT_EQ(Grid()->Row(), 1);

    dialogs.Reset();
    // Indexed 400 is now within the discount of 500. Column 11 needs an answer too, since a row
    // with a gain and no deferral answer is refused as well.
    Type(5, 1, QStringLiteral("400"));
    Pick(11, 1, QStringLiteral("No"));
    PressBack();
    EXPECT_EQ(driver->Page(), 2002);
    EXPECT_TRUE(dialogs.Shown().isEmpty()) << Texts().join(QStringLiteral(" ")).toStdString();
    ASSERT_NE(GetFieldLst(CGTFields::ManualTable), nullptr);
    // Index 5 is column 5 of the first stored row. Finding 400 there shows that the new text
    // replaced the earlier 600 instead of being added to it.
    EXPECT_EQ(GetFieldLst(CGTFields::ManualTable)->at(5), "400");
}

TEST_F(CGTChoiceTest, TheTypedTableIsStoredBeforeTheChoiceTableIsBuilt)
{
    // A row of hidden values only, left by an earlier calculation.
    SetManual({ManualRow({{14, "5"}, {19, "3"}})});
    // The hidden values are stored first so that they occupy row 1 when the page opens; the typing
    // below therefore goes into row 2.
    Go(ManualPage);
    qarn::test::SaveScreenshot(&window, "page_2101");
    Type(1, 2, QStringLiteral("Boat"));
    Pick(2, 2, QStringLiteral("ON"));
    Type(10, 2, QStringLiteral("50"));
    driver->Press("btnNext");
    ASSERT_EQ(driver->Page(), ChoiceTablePage) << "the typed loss needs the choice table";
    ASSERT_NE(GetFieldLst(CGTFields::ManualTable), nullptr);
    const QStringList stored = *GetFieldLst(CGTFields::ManualTable);
    // One row's worth of cells means that the row with only hidden values was dropped and the Boat
    // row moved to the front. The size is asserted before indexing, which would be out of range on
    // a shorter list.
    ASSERT_EQ(stored.size(), CGTFields::ManualTableCells);
    EXPECT_EQ(stored[1], "Boat");
    EXPECT_EQ(stored[10], "50");
    ASSERT_NE(GetFieldLst(CGTFields::ChoiceTable), nullptr);
    EXPECT_EQ(GetFieldLst(CGTFields::ChoiceTable)->at(ChoiceCols::Description), "Boat");

    PressBack();
    ASSERT_EQ(driver->Page(), ManualPage);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), ChoiceTablePage);
    // Next has been pressed twice by now, yet the event must be listed once: passing the page
    // again must not add a duplicate.
    EXPECT_EQ(GetFieldLst(CGTFields::EventsNavigated)->count(QStringLiteral("ceManualCalculations")), 1);
}

// Each rule gets a row of its own, so what one step leaves behind cannot set off the next. Next is
// never pressed, which lets the rows stay incomplete.
TEST_F(CGTChoiceTest, CellRulesWhileEditingTheManualTable)
{
    auto& dialogs = qarn::test::Dialogs();
    Go(ManualPage);
    QarnGrid* grid = Grid();

    // A loss typed on a personal-use asset is emptied.
    Type(1, 1, QStringLiteral("Car"));
    Pick(2, 1, QStringLiteral("P "));
    EXPECT_EQ(grid->GetCell(2, 1), "P");
    dialogs.Answer(mrOk);
    // Leaving with Tab runs the exit rule. The refused loss is emptied and the cursor stays in
    // column 10 although Tab would normally move on.
    Type(10, 1, QStringLiteral("100"), true);
    EXPECT_EQ(Texts(), QStringList{"You cannot have a loss if asset type is 'P'."});
    EXPECT_TRUE(grid->GetCell(10, 1).isEmpty());
    EXPECT_EQ(grid->Col(), 10);

    // The type cannot become P beside a loss: it comes back.
    dialogs.Reset();
    Type(1, 2, QStringLiteral("Van"));
    Pick(2, 2, QStringLiteral("ON"));
    Type(10, 2, QStringLiteral("100"));
    dialogs.Answer(mrOk);
    // Only this last step uses Tab. The ON and the loss of 100 are put in quietly first, so the
    // single message belongs to the change of type.
    Pick(2, 2, QStringLiteral("P "), true);
    EXPECT_EQ(Texts(), QStringList{"The asset type cannot be set to 'P' if a loss is entered."});
    EXPECT_EQ(grid->GetCell(2, 2), "ON");

    // A deferral answer where the gain cannot be deferred.
    dialogs.Reset();
    // SetCell writes straight into the grid without an editor, which allows a combination the exit
    // rules would refuse: column 11 says No while column 12 says Yes.
    for (auto [column, text] : {std::pair{1, "Land"}, {2, "RN"}, {4, "Yes"}, {9, "300"}, {11, "No"}, {12, "Yes"}})
        grid->SetCell(column, 3, QString::fromLatin1(text));
    // Moving the selection is enough to tidy the row: the answer in column 12 is emptied without a
    // message and column 0 gets its group. The same answer picked by hand is refused with a
    // message below.
    grid->SelectCell(4, 3);
    EXPECT_TRUE(grid->GetCell(12, 3).isEmpty());
    EXPECT_EQ(grid->GetCell(0, 3), "Real estate");
    dialogs.Answer(mrOk);
    Pick(12, 3, QStringLiteral("Yes"), true);
    EXPECT_EQ(Texts(), QStringList{"You cannot enter a value into this column as the gain cannot be deferred."});
    EXPECT_TRUE(grid->GetCell(12, 3).isEmpty());

    // A listed answer on real estate is refused and the focus kept in the cell.
    dialogs.Reset();
    dialogs.Answer(mrOk);
    Pick(3, 3, QStringLiteral("Yes"), true);
    EXPECT_EQ(Texts(), QStringList{"You do not need to make a selection for this column."});
    EXPECT_EQ(grid->Col(), 3);
    EXPECT_EQ(grid->Row(), 3);
    qarn::test::SaveScreenshot(&window, "page_2101_type");
}

// Covers the rules on amounts that run when a cell is left, again with a separate row for each
// rule.
TEST_F(CGTChoiceTest, AmountRulesWhileEditingTheManualTable)
{
    auto& dialogs = qarn::test::Dialogs();
    Go(ManualPage);
    QarnGrid* grid = Grid();

    // Indexed above discount: refused on leaving the discount cell, back to the indexed one.
    Type(1, 1, QStringLiteral("Boat"));
    Pick(2, 1, QStringLiteral("ON"));
    Type(5, 1, QStringLiteral("600"));
    dialogs.Answer(mrOk);
    Type(6, 1, QStringLiteral("500"), true);
    EXPECT_EQ(Texts(), QStringList{"The indexed amount must be less than or equal to the discount amount."});
    // On leaving the cell the cursor returns to the indexed amount in column 5, whereas the same
    // conflict found on Next places it in column 1.
    EXPECT_EQ(grid->Col(), 5);
    EXPECT_EQ(grid->Row(), 1);

    // An indexed gain alone is no conflict: the discount cell is empty.
    dialogs.Reset();
    Type(1, 2, QStringLiteral("Land"));
    Pick(2, 2, QStringLiteral("ON"));
    Type(5, 2, QStringLiteral("600"));
    // Tabs through the empty discount cell without typing, since the exit rule must not read an
    // empty discount as 0 and report 600 as too high.
    Grid()->FocusCell(6, 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(dialogs.Shown().isEmpty()) << Texts().join(QStringLiteral(" ")).toStdString();

    // A deferral answer on a row with only a loss: both answers are emptied.
    dialogs.Reset();
    Type(1, 3, QStringLiteral("Car"));
    Pick(2, 3, QStringLiteral("ON"));
    Type(10, 3, QStringLiteral("50"));
    dialogs.Answer(mrOk);
    Pick(11, 3, QStringLiteral("Yes"), true);
    EXPECT_EQ(Texts(), QStringList{"You cannot enter a value into this column as a capital gain does not exist for "
                                   "an Indexed gain, Discount gain or Other gain."});
    EXPECT_TRUE(grid->GetCell(11, 3).isEmpty());
    EXPECT_TRUE(grid->GetCell(12, 3).isEmpty());
    EXPECT_EQ(grid->Col(), 11);
}

TEST_F(CGTChoiceTest, AClickGroupsTheRowByItsType)
{
    const struct {
        const char* type;
        const char* group;
    } cases[] = {{"UA", "Fixed trust"}, {"SN", "Shares"},       {"RA", "Real estate"},   {"G", "Intellectual"},
                 {"A", "Personal use"}, {"P", "Personal use"},  {"ON", "Other assets"},  {"FN", "Not Allocated"},
                 {"", ""}};
    Go(ManualPage);
    QarnGrid* grid = Grid();
    grid->SetCell(1, 1, QStringLiteral("Asset"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The placeholder makes sure that the group is really written each time. It matters most
        // for the empty type, where column 0 must be cleared and not just left alone.
        grid->SetCell(0, 1, QStringLiteral("stale"));
        grid->SetCell(2, 1, QString::fromLatin1(c.type));
        // Two different cells are selected in turn so that at least one call moves the cursor,
        // wherever the previous case left it.
        grid->SelectCell(1, 1);
        grid->SelectCell(5, 1);
        EXPECT_EQ(grid->GetCell(0, 1), c.group);
    }
}

TEST_F(CGTChoiceTest, ChoosingATypeLineLeavesItsCode)
{
    Go(ManualPage);
    // The type column shows the list of types beside a taller table.
    Grid()->FocusCell(2, 1);
    // Focus alone brings up the list and the height of 513; moving to another column must bring
    // the height back to 273.
    EXPECT_TRUE(Named("lblAttentionText")->isVisible());
    EXPECT_EQ(Named("Layout1")->height(), 513);
    qarn::test::SaveScreenshot(&window, "page_2101_types");
    Grid()->FocusCell(5, 1);
    EXPECT_EQ(Named("Layout1")->height(), 273);
    Pick(2, 1, QStringLiteral("SN - Non-active asset - Shares"));
    EXPECT_EQ(Grid()->GetCell(2, 1), "SN");
    Pick(2, 1, QStringLiteral("G  - goodwill"));
    // The line pads the one-letter code with an extra space, so the cell is compared after
    // trimming.
    EXPECT_EQ(Grid()->GetCell(2, 1).trimmed(), "G");
}

// Page 2103 ------------------------------------------------------------------------------------

TEST_F(CGTChoiceTest, AChoiceRowWithoutAMethodIsRefused)
{
    // Shares has both an indexed and a discount amount, so a method must be chosen for it; Land
    // has only another gain. Shares is stored second but is expected in row 1 of the choice table,
    // so stored order must not be taken for display order.
    SetManual({ManualRow({{1, "Land"}, {2, "RN"}, {4, "Yes"}, {9, "20"}, {11, "No"}}),
               ManualRow({{1, "Shares"}, {2, "SN"}, {3, "Yes"}, {5, "50"}, {6, "80"}, {11, "No"}})});
    Go(ChoiceTablePage);
    ASSERT_EQ(driver->Page(), ChoiceTablePage);
    driver->WaitForAfterShow();
    qarn::test::SaveScreenshot(&window, "page_2103");
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), ChoiceTablePage);
    EXPECT_EQ(Texts(), QStringList{"You must choose the method you wish to use."});
    EXPECT_EQ(Grid()->GetCell(ChoiceCols::Description, 1), "Shares");
    EXPECT_EQ(Grid()->Row(), 1);
    EXPECT_EQ(Grid()->Col(), 5);
}

TEST_F(CGTChoiceTest, UnappliedLossesWithGainsLeftAreRefused)
{
    // A loss of 100 against a gain of 50, with none of it applied, so gains remain that the loss
    // could still reduce.
    SetManual({ManualRow({{1, "Boat"}, {2, "ON"}, {10, "100"}}),
               ManualRow({{1, "Land"}, {2, "RN"}, {4, "Yes"}, {9, "50"}, {11, "No"}})});
    Go(ChoiceTablePage);
    ASSERT_EQ(driver->Page(), ChoiceTablePage);
    EXPECT_TRUE(Named("lblAttentionLoss")->isVisible());
    EXPECT_TRUE(Named("XGrid2_Dsgn")->isVisible());
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), ChoiceTablePage);
    EXPECT_EQ(Texts(), QStringList{"Losses must be applied until available gains are exhausted."});
}

TEST_F(CGTChoiceTest, TypingACollectableLossOnAnotherRowSendsTheUserToTheApplyButton)
{
    // The earlier-year loss and the Painting row, whose type is A, provide a collectable loss and
    // a gain to set it against. Land, asserted to be in row 1, is the row on which that loss is
    // not allowed.
    SetFieldVal(CGTFields::PriorCollectableLosses, 100);
    SetManual({ManualRow({{1, "Land"}, {2, "RN"}, {4, "Yes"}, {9, "50"}, {11, "No"}}),
               ManualRow({{1, "Painting"}, {2, "A"}, {9, "30"}, {11, "No"}})});
    Go(ChoiceTablePage);
    ASSERT_EQ(driver->Page(), ChoiceTablePage);
    driver->WaitForAfterShow();
    ASSERT_EQ(Grid()->GetCell(ChoiceCols::Description, 1), "Land");
    QarnGrid* grid = Grid();
    EXPECT_GT(grid->GetColWidths(ChoiceCols::CollectableApplied), 0);
    EXPECT_TRUE(grid->ColReadOnly(ChoiceCols::Other)) << "the amounts are never written back";
    auto& dialogs = qarn::test::Dialogs();
    grid->FocusCell(ChoiceCols::CollectableApplied, 1);
    dialogs.Answer(mrOk);
    // The keys are sent directly and not through Type, because the message must come while typing
    // and the focus must end on the button; leaving the cell would move it again.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
    EXPECT_EQ(Texts(), QStringList{"Collectable losses can only be applied against collectable gains."});
    EXPECT_EQ(FocusName(), "ApplyLossBtn");
}

TEST_F(CGTChoiceTest, TheTwoButtonsAskFirstAndRecomputeOnEitherAnswer)
{
    // Replaces the double from SetUp with the installed calculations, since this test checks the
    // figures they produce.
    InstallChoiceTableCalcs();
    SetManual({ManualRow({{1, "Boat"}, {2, "ON"}, {10, "100"}}),
               ManualRow({{1, "Land"}, {2, "RN"}, {4, "Yes"}, {9, "50"}, {11, "No"}}),
               ManualRow({{1, "Shares"}, {2, "SN"}, {3, "Yes"}, {5, "50"}, {6, "80"}, {11, "No"}})});
    Go(ChoiceTablePage);
    ASSERT_EQ(driver->Page(), ChoiceTablePage);
    driver->WaitForAfterShow();
    QarnGrid* grid = Grid();
    // Finds a row by its description because recomputing can reorder the table. It returns 0 when
    // nothing matches, which is not a valid row since rows start at 1.
    const auto rowOf = [grid](const QString& description) {
        for (int row = 1; row <= grid->RowCount(); ++row)
            if (grid->GetCell(ChoiceCols::Description, row) == description)
                return row;
        return 0;
    };
    const QStringList order{grid->GetCell(1, 1), grid->GetCell(1, 2), grid->GetCell(1, 3)};
    // Swap the first two rows; the answer No puts them back and applies nothing.
    for (int column = 0; column < ChoiceCols::Count; ++column) {
        const QString first = grid->GetCell(column, 1);
        grid->SetCell(column, 1, grid->GetCell(column, 2));
        grid->SetCell(column, 2, first);
    }
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrNo);
    driver->Press("ApplyLossBtn");
    // Asserted before last() is used, which must not be called on an empty list.
    ASSERT_EQ(dialogs.Shown().size(), 1);
    EXPECT_TRUE(dialogs.Shown().last().text.endsWith("gains present.\r\n\r\nDo you wish to continue?"))
        << dialogs.Shown().last().text.toStdString();
    EXPECT_EQ((QStringList{grid->GetCell(1, 1), grid->GetCell(1, 2), grid->GetCell(1, 3)}), order);
    EXPECT_EQ(grid->GetCell(ChoiceCols::OtherApplied, rowOf("Land")), "");

    dialogs.Answer(mrYes);
    driver->Press("ApplyLossBtn");
    // The loss of 100 is used up exactly: 50 removes Land's gain and the other 50 goes to Shares.
    // The indexed gain of 50 then comes to 0, while the discount gain would leave (80 - 50) / 2 =
    // 15, so Indexed is the better method.
    EXPECT_EQ(grid->GetCell(ChoiceCols::OtherApplied, rowOf("Land")), "50");
    EXPECT_EQ(grid->GetCell(ChoiceCols::OtherApplied, rowOf("Shares")), "50");
    EXPECT_EQ(grid->GetCell(ChoiceCols::Method, rowOf("Shares")), "Indexed");
    EXPECT_EQ(grid->GetCell(ChoiceCols::NetGain, rowOf("Shares")), "0");
    qarn::test::SaveScreenshot(&window, "page_2103_applied");

    dialogs.Answer(mrYes);
    driver->Press("RestartBtn");
    EXPECT_TRUE(dialogs.Shown().last().text.startsWith("This option will clear all of the method choices"));
    // After the restart these columns must be empty on every row, and Land's net gain is its full
    // 50 again because no loss is applied to it any more.
    for (int row = 1; row <= grid->RowCount(); ++row)
        for (int column : {8, 13, 14, 15, 16, 17})
            EXPECT_EQ(grid->GetCell(column, row), "") << row << "/" << column;
    EXPECT_EQ(grid->GetCell(ChoiceCols::NetGain, rowOf("Land")), "50.00");
}

TEST_F(CGTChoiceTest, AnEarlierYearLossTypedIntoTheTableIsTakenAndShownAtOnce)
{
    InstallChoiceTableCalcs();
    auto& dialogs = qarn::test::Dialogs();
    // Both ways of leaving the cell must have the same effect. The fields are set again in each
    // pass because the first one ends on the summary page with its results stored.
    for (const bool tab : {true, false}) {
        SCOPED_TRACE(tab ? "left with Tab" : "left with a click");
        SetFieldVal(CGTFields::PriorOtherLosses, 1500);
        SetManual({ManualRow({{1, "Land"}, {2, "RN"}, {4, "Yes"}, {9, "3000"}, {11, "No"}})});
        Go(ChoiceTablePage);
        ASSERT_EQ(driver->Page(), ChoiceTablePage);
        driver->WaitForAfterShow();
        auto* total = Named<TTextLbl>("lblNetCapitalGain");
        EXPECT_EQ(total->GetPlainText(), "Your net capital gain is: $3,000");
        ASSERT_GT(Grid()->GetColWidths(ChoiceCols::OtherApplied), 0);
        dialogs.Reset();
        Grid()->FocusCell(ChoiceCols::OtherApplied, 1);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1500"));
        if (tab) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        } else {
            QarnGrid* grid = Grid();
            // The model counts rows from 0, so this is the description cell of grid row 1.
            // visualRect gives viewport coordinates, which is why the click goes to the viewport
            // and not to the grid.
            const QRect cell = grid->visualRect(grid->model()->index(0, ChoiceCols::Description));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        }
        QApplication::processEvents();
        EXPECT_EQ(Texts(), QStringList{});
        EXPECT_EQ(Grid()->GetCell(ChoiceCols::OtherApplied, 1).trimmed(), "1500");
        // 3,000 less the typed 1,500. The label must already show this before Next is pressed.
        EXPECT_EQ(total->GetPlainText(), "Your net capital gain is: $1,500");
        driver->Press("btnNext");
        EXPECT_EQ(Texts(), QStringList{});
        EXPECT_EQ(driver->Page(), CGTSummaryPage);
        EXPECT_EQ(GetFieldVal(1578), 1500);
    }
}

TEST_F(CGTChoiceTest, TheAutomaticChoicesLeaveThePageWithEveryFigureOfTheNetGainRight)
{
    InstallChoiceTableCalcs();
    // A discount gain of 1,000 and an earlier-year loss of 400: (1000 - 400) / 2.
    SetFieldVal(CGTFields::PriorOtherLosses, 400);
    SetManual({ManualRow({{1, "Shares"}, {2, "SN"}, {3, "Yes"}, {6, "1000"}, {11, "No"}})});
    Go(ChoiceTablePage);
    ASSERT_EQ(driver->Page(), ChoiceTablePage);
    driver->WaitForAfterShow();
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrYes);
    driver->Press("ApplyLossBtn");
    EXPECT_EQ(Grid()->GetCell(ChoiceCols::OtherApplied, 1).trimmed(), "400");
    EXPECT_EQ(Named<TTextLbl>("lblNetCapitalGain")->GetPlainText(), "Your net capital gain is: $300");
    dialogs.Reset();
    driver->Press("btnNext");
    EXPECT_EQ(Texts(), QStringList{});
    EXPECT_EQ(driver->Page(), CGTSummaryPage);
    // The net gain of 300 must agree in the worksheet totals and in fields 1578 and 174, while
    // field 1579 keeps the 1,000 from before the loss and the halving.
    EXPECT_EQ(GetWorksheetDoubleField(CGTScheduleFields::TotalsKind, 0, CGTScheduleFields::NetGain), 300);
    EXPECT_EQ(GetFieldVal(1578), 300);
    EXPECT_EQ(GetFieldVal(1579), 1000);
    EXPECT_EQ(GetFieldVal(174), 300);
}
