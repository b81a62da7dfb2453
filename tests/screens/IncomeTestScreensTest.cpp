// The income tests section driven as a user would in the real host: the opening
// questions, the tables with their must-be-completed prompts and the items' own checks,
// the summary, and the review screen that other items show with its tables that come
// back to it.
#include "ScreenFixture.h"

#include "Morvik/TaxButton.h"
#include "Morvik/Textlbl.h"
#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/ReviewLabels.h"
#include "screens/common/PrefillSegments.h"
#include "screens/common/QuestionScreen.h"
#include "screens/deductions/DependantOffsets.h"
#include "screens/deductions/IncomeTestScreens.h"
#include "shell/InterviewForm.h"
#include "shell/MainWindow.h"
#include "shell/ScreenClasses.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

#include <functional>

namespace IncomeTestScreensTestUnit {

using qarn::test::Dialogs;

// Where an item has a table, its page is the question's page plus one. The tests that visit
// IT4Table - 1 to reach the question rely on this.
constexpr int IT1Page = 3111;
constexpr int IT1Table = 3112;
constexpr int IT2Page = 3121;
constexpr int IT2Table = 3122;
constexpr int IT3Page = 3131;
constexpr int IT3Table = 3132;
constexpr int IT4Page = 3141;
constexpr int IT4Table = 3142;
constexpr int IT5Page = 3151;
constexpr int IT7Page = 3171;
constexpr int IT7Table = 3172;
constexpr int IT8Page = 3181;
constexpr int IncomeTestsSummaryPage = 3199;
// A field number, not a page: the field holds the page that a question or table goes back to, and
// is null when there is none.
constexpr int ReturnPage = 2735;

// Compared with the prompt as a whole, so spaces and line breaks count. The dash in the text is
// not ASCII, hence fromUtf8.
const QString DeleteText = QString::fromUtf8(
    "Data exists for this item. \r\n\r\nAre you sure you want to delete it? \r\n\r\nIf you select 'Yes' all "
    "existing data for this item will be lost. This item must be completed before you lodge your tax return. Qarn "
    "will write '0' on your tax return at IT1 – Total reportable fringe benefits amounts and you will move to the "
    "next item.\r\n\r\nIf you select 'No' you will move to the next item, and all data for this item will remain.");

// Stands in for the pages the review screen goes on to, which are not built here.
class TQLanding : public TQuestionScreen {
public:
    explicit TQLanding(QWidget* owner) : TQuestionScreen(owner) {}
};

// The unit and class registered here form the name that SetUp gives each landing page, so the two
// must be changed together.
QARN_REGISTER_SCREEN(TestQnIncomeTests, TQLanding)

class IncomeTestScreensTest : public ScreenFixtureUnit::ScreenTest {
protected:
    // The base fixture is set up first. The landing pages are then defined before any test can
    // press Next towards them.
    void SetUp() override
    {
        ScreenTest::SetUp();
        InitialiseReviewLabels();
        constexpr const char* L = "TestQnIncomeTests.TQLanding";
        constexpr const char* B = "Back, Next";
        ScreenFixtureUnit::LoadDefinition({{6402, L, B}, {6407, L, B}, {6408, L, B}, {6410, L, B}, {6306, L, B},
                                           {6309, L, B}, {6302, L, B}, {4603, L, B}, {7504, L, B}, {5606, L, B},
                                           {5607, L, B}, {1816, L, B}, {3205, L, B}, {8001, L, B}, {7304, L, B}});
    }
    void TearDown() override
    {
        // The segments are shared by the whole program, and one test replaces SegmentLoads.
        // Without this reset the later tests would inherit its answer.
        PrefillSegments() = TPrefillSegments();
        ScreenTest::TearDown();
    }

    // The first call starts the host on the page and later calls only change page, so a test can
    // visit repeatedly in a loop. Fields that a page reads on opening must be set before the call.
    void Visit(int page)
    {
        if (!host)
            StartHost(page);
        else
            driver->Show(page);
    }

    // Belongs to the screen showing now, so fetch it again after a page change.
    QarnGrid* Grid() const { return driver->Screen()->findChild<QarnGrid*>(QStringLiteral("grdTable")); }

    template <class T>
    T* Find(const QString& name) const
    {
        return driver->Screen()->findChild<T*>(name);
    }

    // The store owns the list only if it accepts it. When SetFieldLst returns false the list is
    // still ours and is deleted here. Cells are given flat, row after row.
    static void SetList(int field, const QStringList& cells)
    {
        auto* list = new QStringList(cells);
        if (!SetFieldLst(field, list))
            delete list;
    }

    // Leaves the current cell with Tab, as the user does.
    static void TabOut()
    {
        if (QWidget* focused = QApplication::focusWidget())
            QTest::keyClick(focused, Qt::Key_Tab);
        // Lets queued reactions to the leaving, such as focus moves, run before the test checks
        // anything.
        QApplication::processEvents();
    }

    // Gives an empty string when no dialog has been shown, so a text check fails normally instead
    // of reading the last element of an empty list.
    QString LastText() const { return Dialogs().Shown().isEmpty() ? QString() : Dialogs().Shown().last().text; }
};

} // namespace IncomeTestScreensTestUnit

using namespace IncomeTestScreensTestUnit;

TEST_F(IncomeTestScreensTest, NoWithAnEmptyTableAsksBeforeWritingZero)
{
    Visit(IT1Page);
    qarn::test::SaveScreenshot(&window, QStringLiteral("page_3111"));
    // The answer is queued before the press that raises the prompt. Cancel must leave everything
    // as it was: same page, no amount and no reviewed flag.
    Dialogs().Answer(mrCancel);
    driver->Press(QStringLiteral("btnNo"));
    EXPECT_EQ(driver->Page(), IT1Page);
    EXPECT_TRUE(IsNULL(126));
    EXPECT_FALSE(FieldChecked(2728));

    Dialogs().Answer(mrOk);
    driver->Press(QStringLiteral("btnNo"));
    EXPECT_EQ(driver->Page(), IT2Page);
    // Zero is stored as the marker EnteredZero, which counts as an answer: the review screen does
    // not mark such an item as missing.
    EXPECT_DOUBLE_EQ(GetFieldVal(126), EnteredZero);
    EXPECT_TRUE(FieldChecked(2728));
}

TEST_F(IncomeTestScreensTest, NoGoesBackToTheReviewPageLeftInTheReturnField)
{
    // Set by hand, as if page 5612 had sent the user here. No then goes there instead of to IT2
    // and clears the field, so the return happens only once.
    SetFieldVal(ReturnPage, 5612);
    Visit(IT1Page);
    Dialogs().Answer(mrOk);
    driver->Press(QStringLiteral("btnNo"));
    EXPECT_EQ(driver->Page(), 5612);
    EXPECT_TRUE(IsNULL(ReturnPage));
}

TEST_F(IncomeTestScreensTest, NoWithRowsAsksToDeleteThemAndMovesOnEitherWay)
{
    const QStringList rows = {"Employer", "5000", "N", "2", "", "", ""};
    for (const bool yes : {true, false}) {
        // The Yes pass deletes the rows and overwrites the amount, so both are stored again for
        // the No pass. The flag is cleared too, so that the check below sees the one set in this
        // pass.
        SetList(403, rows);
        SetFieldVal(126, 5000);
        ClearField(2728);
        Visit(IT1Page);
        Dialogs().Answer(yes ? mrYes : mrNo);
        driver->Press(QStringLiteral("btnNo"));
        EXPECT_EQ(LastText(), DeleteText);
        EXPECT_EQ(driver->Page(), IT2Page) << yes;
        EXPECT_TRUE(FieldChecked(2728));
        if (yes) {
            EXPECT_DOUBLE_EQ(GetFieldVal(126), EnteredZero);
            EXPECT_TRUE(IsNULL(403));
        } else {
            // No keeps the rows and the 5000, yet still marks the item reviewed and moves on.
            EXPECT_DOUBLE_EQ(GetFieldVal(126), 5000);
            EXPECT_FALSE(IsNULL(403));
        }
    }
}

TEST_F(IncomeTestScreensTest, ATableSummingToZeroAsksTheItemsOwnQuestion)
{
    struct Case {
        int page;
        int amount;
        int table;
        QStringList rows;
        const char* opening; // the start of the text after the first sentence
        int next;
    };
    // Each row has a description but an amount of 0 or none, so the column sums to zero. The
    // openings differ in their line breaks from item to item, which is why each is spelt out.
    // IT7's table, opened directly here, leads to the summary and not to the dependent children.
    const Case cases[] = {
        {IT1Table, 126, 403, {"Employer", "0", "N", "2", "", "", ""}, "This item must be completed before you lodge your tax return. \r\n\r\nQarn will write '0' on your tax return at IT1", IT2Page},
        {IT2Table, 2680, 2712, {"Payer", "", "N", "2", "", "", ""}, "This item must be completed before you lodge your tax return.\r\n\r\nQarn will write '0' on your tax return at IT2", IT3Page},
        {IT3Table, 2681, 2713, {"Pension", "0", "N", "2", "", ""}, "This item must be completed before you lodge your tax return.\r\n\r\nQarn will write '0' on your tax return at IT3", IT4Page},
        {IT7Table, 2685, 2715, {"Support", "0", "", "", ""}, "This item must be completed before you lodge your tax return.\n\r\n\rQarn will write '0' on your tax return at IT7 – Child support you paid. \n\r\n\rIf this is correct", IncomeTestsSummaryPage},
    };
    for (const Case& c : cases) {
        // Stored before the visit, so that the grid loads the row when the page opens.
        SetList(c.table, c.rows);
        Visit(c.page);
        Dialogs().Answer(mrCancel);
        driver->Press(QStringLiteral("btnNext"));
        EXPECT_TRUE(LastText().startsWith(QString::fromUtf8(c.opening))) << c.page;
        EXPECT_EQ(Dialogs().Shown().last().caption, QStringLiteral("Warning"));
        EXPECT_EQ(driver->Page(), c.page);
        EXPECT_TRUE(IsNULL(c.amount));
        // Cells are addressed by column, then row, and the data starts at row 1. Cancel must leave
        // the typed row in the grid.
        EXPECT_EQ(Grid()->GetCell(0, 1), c.rows[0]);

        // The same question comes again because Cancel stored nothing. OK writes the zero and
        // moves on.
        Dialogs().Answer(mrOk);
        driver->Press(QStringLiteral("btnNext"));
        EXPECT_DOUBLE_EQ(GetFieldVal(c.amount), EnteredZero) << c.page;
        EXPECT_EQ(driver->Page(), c.next) << c.page;
    }
}

TEST_F(IncomeTestScreensTest, TableAmountIsTheColumnSum)
{
    // Two rows of six cells with the amounts in the second cell of each: 1200 + 300 = 1500.
    SetList(2713, {"Pension A", "1200", "N", "2", "", "", "Pension B", "300", "N", "2", "", ""});
    Visit(IT3Table);
    qarn::test::SaveScreenshot(&window, QStringLiteral("page_3132"));
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_DOUBLE_EQ(GetFieldVal(2681), 1500);
    EXPECT_TRUE(FieldChecked(2730));
    EXPECT_EQ(driver->Page(), IT4Page);
}

// A save stores the amount the table shows, the fringe benefits' too (whose Next alone
// runs for its button only): a table emptied of the amounts stored before leaves the item
// answered with nothing; a table not answered yet is left to Next's question.
TEST_F(IncomeTestScreensTest, ASaveStoresTheAmountTheTableSumsTo)
{
    // Amounts are held as text so that a case can also say "none": the loop then stores nothing
    // beforehand, or expects the field to be null. In the second case 300 + 45 = 345 must replace
    // the 100 stored before.
    const struct {
        int page, amountField, tableField;
        QStringList rows;
        const char* storedBefore;
        const char* saved;
    } cases[] = {
        {IT1Table, 126, 403, {"Acme", "5000", "N", "MANUAL", "", "", ""}, "", "5000"},
        {IT7Table, 2685, 2715, {"Support", "300", "", "", "", "Support", "45", "", "", ""}, "100", "345"},
        {IT7Table, 2685, 2715, {}, "300", "0.0011"},
        {IT3Table, 2681, 2713, {}, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << ", stored " << c.storedBefore);
        // Leaves the previous case's table while its data still exists, so that its leaving does
        // not touch the new return and the next visit opens the page afresh.
        if (host)
            driver->Show(IT8Page);
        // Each case starts from a new return: the store is emptied, set up again and given the
        // personal details.
        FreeFields(true);
        InitFields();
        ScreenFixtureUnit::FillPersonalDetails();
        // Gives the save a file to write to, in the test's documents folder.
        CurrentFileName = InDocuments(QStringLiteral("incometests.tax"));
        if (!c.rows.isEmpty())
            SetList(c.tableField, c.rows);
        if (*c.storedBefore)
            SetFieldVal(c.amountField, QString::fromLatin1(c.storedBefore).toDouble());
        Visit(c.page);
        ASSERT_EQ(driver->Page(), c.page);
        // The save has to store the sum itself, as no button is pressed. It must also leave the
        // user on the table, which the next check confirms.
        SilentSave();
        EXPECT_EQ(driver->Page(), c.page);
        if (*c.saved)
            EXPECT_DOUBLE_EQ(GetFieldVal(c.amountField), QString::fromLatin1(c.saved).toDouble());
        else
            EXPECT_TRUE(IsNULL(c.amountField));
    }
}

TEST_F(IncomeTestScreensTest, FringeBenefitsBelowTheThresholdAreQuestionedOnLeavingTheCell)
{
    struct Case {
        const char* amount;
        bool asks;
    };
    // The threshold is 3773: one dollar less is questioned, the threshold itself is not, and
    // neither is zero.
    for (const Case c : {Case{"3772", true}, Case{"3773", false}, Case{"0", false}}) {
        ClearField(403);
        Visit(IT1Table);
        // Done after the visit, so that only dialogs raised by the typing below are counted.
        Dialogs().Reset();
        QarnGrid* grid = Grid();
        grid->FocusCell(0, 1);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Employer"));
        TabOut();
        grid->FocusCell(1, 1);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.amount));
        // An answer is queued only where a question is expected, so the other cases leave none
        // waiting.
        if (c.asks)
            Dialogs().Answer(mrNo);
        TabOut();
        EXPECT_EQ(Dialogs().Shown().size(), c.asks ? 1 : 0) << c.amount;
        if (c.asks) {
            EXPECT_TRUE(LastText().startsWith(QStringLiteral("Check the amounts you have entered as reportable.")));
            EXPECT_TRUE(LastText().contains(QStringLiteral("less than $3,773")));
            // No brings the cursor back to the amount, although Tab had been pressed to leave it.
            EXPECT_EQ(grid->Col(), 1);
            EXPECT_EQ(grid->Row(), 1);
        }
        // Nothing below the threshold is left for the leave check of the next showing.
        grid->SetCell(1, 1, QString());
    }
}

TEST_F(IncomeTestScreensTest, FringeBenefitsLeaveCheckAsksOnceAndNoStays)
{
    // The 2000 is loaded and not typed, so no cell is edited and the question can come only from
    // leaving the page. No stays on the table, and the next press asks again.
    SetList(403, {"Employer", "2000", "N", "2", "", "", ""});
    Visit(IT1Table);
    Dialogs().Answer(mrNo);
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), IT1Table);
    Dialogs().Answer(mrYes);
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), IT2Page);
    EXPECT_DOUBLE_EQ(GetFieldVal(126), 2000);
}

TEST_F(IncomeTestScreensTest, FringeBenefitsTypedAndLeftByAnyWayAsksOnceAndYesMovesOn)
{
    // Leaving with a freshly typed amount could raise the question twice, once for the cell and
    // once for the page. Each way out must ask it once, store the amount and reach IT2.
    const struct {
        const char* way;
        std::function<void()> leave;
    } ways[] = {
        {"Next by key", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier | Qt::AltModifier); }},
        {"Next by mouse", [this] { driver->Press(QStringLiteral("btnNext")); }},
        {"the navigator's pick", [] { TInterviewForm::Instance()->SelectItem(nullptr, IT2Page); }},
        {"a page-changing menu command", [this] { driver->Show(IT2Page); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        ClearField(126);
        ClearField(403);
        Visit(IT1Table);
        // Key presses go to the focused widget, and Qt gives focus only within the active window.
        QApplication::setActiveWindow(&window);
        QarnGrid* grid = Grid();
        grid->FocusCell(0, 1);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Employer"));
        TabOut();
        grid->FocusCell(1, 1);
        // There is no Tab after this, so the cell is still being edited when the page is left.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2000"));
        Dialogs().Reset();
        Dialogs().Answer(mrYes);
        way.leave();
        QApplication::processEvents();
        EXPECT_EQ(Dialogs().Shown().size(), 1);
        EXPECT_EQ(driver->Page(), IT2Page);
        EXPECT_DOUBLE_EQ(GetFieldVal(126), 2000);
    }
}

TEST_F(IncomeTestScreensTest, EmployerSuperNearTheSuperGuaranteeOfASalaryWarnsOnce)
{
    // Item 1: two salary rows of 14 cells, as page 504 stores them, the gross salary in the
    // third; the second row's salary is the one near the amount.
    const QStringList salaries = {"", "Employer", "20000", "", "", "", "4000", "", "", "N", "2", "", "", "",
                                  "", "Other", "50000", "", "", "", "10000", "", "", "N", "2", "", "", ""};
    struct Case {
        const char* amount;
        bool warns;
    };
    // With the second salary at 50000, 4600 is near enough to warn and 4575 is not, so the two
    // cases enclose the limit from below.
    for (const Case c : {Case{"4600", true}, Case{"4575", false}}) {
        // Field 2850 records that the warning was given. Left ticked, it could keep a later case
        // quiet.
        ClearField(2850);
        SetList(404, salaries);
        SetList(2712, {"Employer", QString::fromLatin1(c.amount), "N", "2", "", "", ""});
        Visit(IT2Table);
        Dialogs().Reset();
        if (c.warns)
            Dialogs().Answer(mrOk);
        driver->Press(QStringLiteral("btnNext"));
        if (c.warns) {
            ASSERT_EQ(Dialogs().Shown().size(), 1);
            EXPECT_TRUE(LastText().startsWith(
                QStringLiteral("Check your reportable employer superannuation contribution amount with your employer.")));
            EXPECT_TRUE(FieldChecked(2850));
            EXPECT_EQ(driver->Page(), IT2Table);
            // The warning held the user on the table once. With 2850 now ticked, the second press
            // passes without another dialog.
            driver->Press(QStringLiteral("btnNext"));
            EXPECT_EQ(Dialogs().Shown().size(), 1);
        } else {
            EXPECT_TRUE(Dialogs().Shown().isEmpty()) << c.amount;
        }
        EXPECT_EQ(driver->Page(), IT3Page) << c.amount;
        EXPECT_DOUBLE_EQ(GetFieldVal(2680), QString::fromLatin1(c.amount).toDouble());
    }
}

TEST_F(IncomeTestScreensTest, TargetForeignIncomeCarriesTheRowOfItem20)
{
    // Item 20's exempt income is the source of the automatic first row, which is expected to show
    // 1200 with a Y in its third cell.
    SetFieldVal(191, 1200);
    Visit(IT4Table);
    // Waits for the work the screen does after it is shown, so that the automatic row and the
    // cursor are settled before they are checked.
    driver->WaitForAfterShow();
    qarn::test::SaveScreenshot(&window, QStringLiteral("page_3142"));
    QarnGrid* grid = Grid();
    EXPECT_EQ(grid->GetCell(0, 1), QStringLiteral("Exempt foreign employment income from item 20"));
    EXPECT_EQ(grid->GetCell(2, 1), QStringLiteral("Y"));
    EXPECT_EQ(grid->GetCell(1, 1), QStringLiteral("1200"));
    // The cursor starts on the row below the automatic one, which cannot be edited here.
    EXPECT_EQ(grid->Row(), 2);

    Dialogs().Answer(mrOk);
    const QPoint at = grid->CellRect(1, 0).center();
    // A child widget may cover the cell, in which case it is the one a real click would reach. The
    // point is then translated from the viewport's coordinates into those of the target.
    QWidget* target = grid->viewport()->childAt(at);
    if (!target)
        target = grid->viewport();
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(grid->viewport(), at));
    QApplication::processEvents();
    ASSERT_FALSE(Dialogs().Shown().isEmpty());
    EXPECT_EQ(LastText(), QStringLiteral("To enter or change this amount you will need to visit the item shown on "
                                         "this row. \r\nUse the Navigator or Menu bar (where available) to access "
                                         "the item."));
    // After the message the cursor is back on row 2 and not on the row that was clicked.
    EXPECT_EQ(grid->Row(), 2);
}

TEST_F(IncomeTestScreensTest, ForAScreenReaderTabPastTheAmountGoesToTheNextRowsDescription)
{
    VisionImpairedActive = true;
    SetList(2714, {"Exempt foreign employment income from item 20", "1200", "Y", "", "", "Pension abroad", "800",
                   "", "", "", "Rent abroad", "300", "", "", ""});
    Visit(IT4Table);
    QarnGrid* grid = Grid();
    ASSERT_GE(grid->RowCount(), 3);
    // The amount in the second data row. Tab skips the cells after it and lands on the description
    // in row 3, and Shift+Tab returns to the same amount.
    grid->FocusCell(1, 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(grid->Col(), 0);
    EXPECT_EQ(grid->Row(), 3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(grid->Row(), 2);
}

TEST_F(IncomeTestScreensTest, ForeignIncomeQuestionOnlyForRowsAfterTheAutoRowOncePerShowing)
{
    // Exempt foreign employment income, as item 20's table totals it.
    SetList(1394, {"Work abroad", "1200", "", "", "", "", "", ""});
    // The item's question page, as the user passes it: its totals fill the automatic row.
    Visit(IT4Table - 1);
    Visit(IT4Table);
    driver->WaitForAfterShow();
    Dialogs().Reset();
    driver->Press(QStringLiteral("btnNext"));
    // The automatic row alone raises no question, even though it has an amount.
    EXPECT_TRUE(Dialogs().Shown().isEmpty());
    EXPECT_DOUBLE_EQ(GetFieldVal(2682), 1200);

    // Now a typed row of 800 follows the automatic 1200, so the question applies and the total
    // becomes 2000. The last row is blank and adds nothing.
    SetList(2714, {"Exempt foreign employment income from item 20", "1200", "Y", "", "", "Pension abroad", "800",
                   "", "", "", "", "", "", "", ""});
    SetList(2631, {"Dividends abroad", "500", "", "", "", "", "", ""}); // taxable foreign income at item 20
    Visit(IT4Table - 1);
    Visit(IT4Table);
    driver->WaitForAfterShow();
    // Clears the record after the page has settled, so the counts below cover the presses of Next
    // alone.
    Dialogs().Reset();
    Dialogs().Answer(mrNo);
    driver->Press(QStringLiteral("btnNext"));
    ASSERT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_TRUE(LastText().startsWith(QStringLiteral("Qarn has detected that you have a taxable foreign income")));
    EXPECT_EQ(Dialogs().Shown().last().caption, QStringLiteral("Qarn 2015"));
    EXPECT_EQ(driver->Page(), IT4Table);
    // The question has been asked in this showing, so the second press moves on and the count
    // stays at one.
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_EQ(driver->Page(), IT5Page);
    EXPECT_DOUBLE_EQ(GetFieldVal(2682), 2000);
}

TEST_F(IncomeTestScreensTest, DependentChildrenOnceGivenCannotBeEmptied)
{
    Visit(IT8Page);
    qarn::test::SaveScreenshot(&window, QStringLiteral("page_3181"));
    // With no number ever given, the page can be left empty.
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), IncomeTestsSummaryPage);

    // Once 2 is stored, the field must keep some value, so the emptied box is refused and the page
    // stays.
    SetFieldVal(118, 2);
    Visit(IT8Page);
    auto* edit = qobject_cast<QLineEdit*>(driver->Control(118));
    ASSERT_TRUE(edit);
    edit->setFocus();
    // The box is emptied by keyboard because the check concerns what the user leaves in it.
    // Clearing the field in the store would not go through the edit.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    Dialogs().Answer(mrOk);
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(LastText(), QStringLiteral("Dependent children must have a value.\r\rIf you have no dependent children, "
                                         "enter '0'."));
    EXPECT_EQ(driver->Page(), IT8Page);
}

TEST_F(IncomeTestScreensTest, SummaryShowsTheComputedItemsAlwaysEmphasised)
{
    SetFieldVal(126, EnteredZero);
    SetFieldVal(2680, 1234.5);
    Visit(IncomeTestsSummaryPage);
    qarn::test::SaveScreenshot(&window, QStringLiteral("page_3199"));
    auto* label = Find<TTextLbl>(QStringLiteral("SummaryTextLbl"));
    ASSERT_TRUE(label);
    QFont font;
    // No amount is stored for this item, yet its caption is bold because it is computed. The
    // pension caption further down has no amount either and stays plain.
    label->OnFontTag(label, QStringLiteral("NetFinInvLoss-Caption"), font);
    EXPECT_TRUE(font.bold());
    // The same font object is passed again, so the bold of the previous call has to be taken off
    // first.
    font.setBold(false);
    label->OnFontTag(label, QStringLiteral("TaxFreeGovtPensions-Caption"), font);
    EXPECT_FALSE(font.bold());
    // Zero stands for "not set", so any other value shows that the handler chose a colour.
    QRgb colour = 0;
    label->OnStringColorTag(label, QStringLiteral("NetRentalPropertyLoss-Caption"), colour);
    EXPECT_NE(colour, 0u);
    // The marker for an entered zero shows as a plain 0. Amounts get a thousands separator but are
    // not padded to two decimals.
    EXPECT_EQ(label->OnScreenTag(label, 126), QStringLiteral("0"));
    EXPECT_EQ(label->OnScreenTag(label, 2680), QStringLiteral("1,234.5"));
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 7304);
}

TEST_F(IncomeTestScreensTest, ReviewMarksExactlyTheNullAmounts)
{
    // Three kinds of amount are set up: an entered zero, a bare 0.0 and a real amount. The
    // remaining items are left untouched.
    SetFieldVal(126, EnteredZero);
    SetFieldVal(2680, 0.0); // nothing stored: still null
    SetFieldVal(2681, 300);
    Visit(6305);
    qarn::test::SaveScreenshot(&window, QStringLiteral("page_6305"));
    const auto visible = [this](const char* key) {
        // Asks whether the label is visible within its screen, which does not depend on the window
        // itself being shown.
        return Find<TTextLbl>(QStringLiteral("lblReview") + QLatin1String(key))->isVisibleTo(driver->Screen());
    };
    EXPECT_FALSE(visible("IT1"));
    // Compared with the store's own answer, so the check follows whatever the store makes of 0.0.
    EXPECT_EQ(visible("IT2"), IsNULL(2680));
    EXPECT_FALSE(visible("IT3"));
    EXPECT_TRUE(visible("IT4"));
    EXPECT_TRUE(visible("IT7"));
}

TEST_F(IncomeTestScreensTest, ReviewNextRoutesByThePageItIsShownOn)
{
    // The taxpayer's ATI is taxable income plus the (here zero) income tests.
    for (const int field : {126, 2680, 2681, 2682, 2683, 2684, 2685})
        SetFieldVal(field, EnteredZero);
    SetFieldStr(262, QStringLiteral("Spouse"));
    SetFieldChecked(266);
    SetFieldChecked(2746);
    SetFieldVal(270, 40000);
    // 160000 plus the spouse's 40000 makes 200000 and leads to 6410. With 140000 the couple has
    // 180000 and goes to 6402, so the limit lies between the two.
    SetFieldVal(96, 160000);
    EXPECT_EQ(IncomeTestReviewNextPage(6409, true), 6410);
    SetFieldVal(96, 140000);
    EXPECT_EQ(IncomeTestReviewNextPage(6409, true), 6402);
    // Without the spouse's amount the route changes to 6408, though nothing else was altered.
    ClearField(2746);
    ClearField(270);
    EXPECT_EQ(IncomeTestReviewNextPage(6409, true), 6408);
    SetFieldVal(96, 160000);
    EXPECT_EQ(IncomeTestReviewNextPage(6409, false), 6407);

    EXPECT_EQ(IncomeTestReviewNextPage(6305, true), 6306);
    EXPECT_EQ(IncomeTestReviewNextPage(6305, false), 6302);
    // Ticking 3011 is not enough by itself: the page stays 6302 until the segment for field 2398
    // also loads, and then becomes 6309.
    SetFieldChecked(3011);
    EXPECT_EQ(IncomeTestReviewNextPage(6305, false), 6302);
    PrefillSegments().SegmentLoads = [](int field) { return field == 2398; };
    EXPECT_EQ(IncomeTestReviewNextPage(6305, false), 6309);

    // The same screen is shown on pages of several other items, and each must lead on within its
    // own item.
    EXPECT_EQ(IncomeTestReviewNextPage(4602, false), 4603);
    EXPECT_EQ(IncomeTestReviewNextPage(7511, false), 7504);
    EXPECT_EQ(IncomeTestReviewNextPage(1818, false), 1816);
    EXPECT_EQ(IncomeTestReviewNextPage(3203, false), 3205);
    EXPECT_EQ(IncomeTestReviewNextPage(7908, false), 8001);
    // 5612 asks whether the taxpayer had a spouse.
    ClearField(262);
    EXPECT_EQ(IncomeTestReviewNextPage(5612, false), 5607);
}

TEST_F(IncomeTestScreensTest, ReviewWeighsAPartYearSpouseAsTheInvalidCarerQuestionDoes)
{
    // A spouse for half the year whose child support paid leaves a negative ATI: the
    // couple's ATI counts the spouse's for the days together, on the review screen as on
    // the item's own question, so both send the user to the dependants table.
    for (const int field : {126, 2680, 2681, 2682, 2683, 2684, 2685})
        SetFieldVal(field, EnteredZero);
    SetFieldVal(96, 155000);
    SetFieldStr(262, QStringLiteral("Spouse"));
    SetFieldChecked(267);
    SetFieldStr(268, QStringLiteral("01/07/2014"));
    SetFieldStr(269, QStringLiteral("31/12/2014"));
    SetFieldChecked(2746);
    // The spouse's ATI is 0 less the 10000 of child support. Counted for about half a year, it
    // takes roughly 5000 off the taxpayer's 155000.
    SetFieldVal(270, EnteredZero);
    SetFieldVal(2691, 10000);
    // Fixes what the item's own rule answers for this data first, so a failure further down points
    // to the review screen's route.
    ASSERT_EQ(DependantOffsets::EntryPage(DependantOffsets::CurrentATIState()), 6402);

    Visit(6409);
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 6402);
}

TEST_F(IncomeTestScreensTest, ReviewNextMarksEveryTestReviewedButTheNavigatorDoesNot)
{
    Visit(4602);
    // Picking another item in the navigator is not a confirmation, so the flags stay clear. The
    // second visit below shows that Next does set them.
    host->SelectItem(nullptr, 3101);
    EXPECT_EQ(driver->Page(), 3101);
    EXPECT_FALSE(FieldChecked(2749));
    EXPECT_FALSE(FieldChecked(2732));

    Visit(4602);
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 4603);
    EXPECT_TRUE(FieldChecked(2749));
    // One flag for each test in a run of consecutive fields; 2728 and 2730 are the ones the IT1
    // and IT3 tests above read.
    for (int field = 2728; field <= 2734; ++field)
        EXPECT_TRUE(FieldChecked(field)) << field;
}

TEST_F(IncomeTestScreensTest, AWorksheetButtonOpensTheTableWhichComesBack)
{
    Visit(6305);
    Find<TTaxButton>(QStringLiteral("btnIT1"))->click();
    // The click only starts the page change, so the test waits for the new screen before reading
    // the page.
    driver->WaitForNewScreen();
    EXPECT_EQ(driver->Page(), IT1Table);
    // The button leaves the review page in the return field, and this is how the table's Next
    // finds its way back.
    EXPECT_EQ(GetFieldVal(ReturnPage), 6305);
    // The table is empty, so Next asks whether to write zero. OK answers the item and returns to
    // 6305.
    Dialogs().Answer(mrOk);
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 6305);
    EXPECT_TRUE(IsNULL(ReturnPage));

    // A table that keeps the user after Next still knows where to come back to.
    Find<TTaxButton>(QStringLiteral("btnIT1"))->click();
    driver->WaitForNewScreen();
    Grid()->SetCell(0, 1, QStringLiteral("Employer"));
    Grid()->SetCell(1, 1, QStringLiteral("2000"));
    Dialogs().Answer(mrNo); // the threshold question
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), IT1Table);
    // The return page must survive a refused Next. If it were cleared at the first press, the Yes
    // below would lead to IT2 instead.
    EXPECT_EQ(GetFieldVal(ReturnPage), 6305);
    Dialogs().Answer(mrYes);
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 6305);

    // IT7 comes back too: the page before its table is not its question.
    Find<TTaxButton>(QStringLiteral("btnIT7"))->click();
    driver->WaitForNewScreen();
    EXPECT_EQ(driver->Page(), IT7Table);
    Dialogs().Answer(mrOk);
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 6305);
}

TEST_F(IncomeTestScreensTest, ATableLeftByTheNavigatorForgetsTheReviewPage)
{
    Visit(6305);
    Find<TTaxButton>(QStringLiteral("btnIT2"))->click();
    driver->WaitForNewScreen();
    ASSERT_EQ(driver->Page(), IT2Table);
    // The table is kept empty, so that leaving it raises the question answered next.
    SetList(2712, {});
    Dialogs().Answer(mrOk); // the must-be-completed question the navigator's leaving asks
    host->SelectItem(nullptr, IT3Page);
    EXPECT_EQ(driver->Page(), IT3Page);
    // Going elsewhere by the navigator ends the round trip. A page left in the field would send
    // the No below back to 6305 instead of on to IT4.
    EXPECT_TRUE(IsNULL(ReturnPage));

    Dialogs().Answer(mrOk);
    driver->Press(QStringLiteral("btnNo"));
    EXPECT_EQ(driver->Page(), IT4Page);
}

TEST_F(IncomeTestScreensTest, ChildSupportFromItsQuestionGoesToTheChildren)
{
    Visit(IT7Page);
    // Yes opens the table in the normal flow. From there Next goes to the dependent children,
    // whereas the table visited directly in the zero-sum test ends at the summary.
    driver->Press(QStringLiteral("btnYes"));
    ASSERT_EQ(driver->Page(), IT7Table);
    qarn::test::SaveScreenshot(&window, QStringLiteral("page_3172"));
    QarnGrid* grid = Grid();
    grid->FocusCell(0, 1);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Agency"));
    // Tab moves from the description to the amount, so the next keys need no FocusCell.
    TabOut();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("250"));
    TabOut();
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), IT8Page);
    EXPECT_DOUBLE_EQ(GetFieldVal(2685), 250);
}

TEST_F(IncomeTestScreensTest, OverviewAndComputedItemsLookRight)
{
    Visit(3101);
    qarn::test::SaveScreenshot(&window, QStringLiteral("page_3101"));
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), IT1Page);

    // The loss is computed from the financial investment amounts: a low-value pool
    // deduction for financial investments and no income.
    SetFieldVal(2924, 1234.5);
    Visit(IT5Page);
    qarn::test::SaveScreenshot(&window, QStringLiteral("page_3151"));
    EXPECT_TRUE(Find<TTextLbl>(QStringLiteral("lblLoss"))->GetControlText().contains(QStringLiteral("$1234.5")));
    driver->Press(QStringLiteral("btnNext"));
    // Page 3161 stands between IT5 and IT7 and is passed with Next alone.
    EXPECT_EQ(driver->Page(), 3161);
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), IT7Page);

    // Exempt foreign employment income at item 20, which the totals pass carries into 191.
    SetList(1394, {"Employer abroad", "900", "0", "", "N", "2", "", ""});
    Visit(IT4Page);
    qarn::test::SaveScreenshot(&window, QStringLiteral("page_3141"));
    // With income from item 20 present the user cannot answer No, and the attention label is
    // shown.
    EXPECT_FALSE(host->btnNo->isEnabled());
    EXPECT_TRUE(Find<TTextLbl>(QStringLiteral("lblAttention"))->isVisibleTo(driver->Screen()));
}
