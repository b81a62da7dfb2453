// The small business instant asset write-off and general pool pages: their rows typed
// or stored, the budget questions asked from the cell exits, the category rules, the
// splits between PP and NPP and the click the focus timer hands back.
#include "ScreenFixture.h"

#include "Morvik/TaxButton.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"
#include "screens/common/QuestionScreen.h"
#include "shell/InterviewForm.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"
#include "shell/ScreenClasses.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"
#include "../support/HeldTimers.h"

#include <QtCore/QFile>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>

#include <functional>

namespace SmallBusinessPoolsTestUnit {

using ScreenFixtureUnit::ScreenTest;

// Outlives a single test because it sits at namespace scope, so SetUp puts it back to 0. The
// summary screen's constructor raises it, which lets a test tell one page change from two that end
// on the same page.
int summaryShown = 0;

const QString Apportion = QStringLiteral("Total apportioned (PP % + NPP %) must equal 100%.");

// Tests write the worksheet with Store, show the page with Go and then type through the focused
// widget, so the cell-exit rules run as they do for a user. Pressing Next lands on page 1745, and
// the split results are then read from the fields.
class SmallBusinessPoolsTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        summaryShown = 0;
        // Page 1745 is where Next leads from both 1746 and 1747. The unit and class in this string
        // must match the QARN_REGISTER_SCREEN line below.
        ScreenFixtureUnit::LoadDefinition({{1745, "TestQnSBPools.TQSBPoolsSummaryStandIn", "Back, Next"}});
    }
    // Worksheet 1 of kind 17 with the rows of one grid and the two percentages.
    static void Store(int gridField, const QStringList& cells, int ppField, const QString& pp, const QString& npp)
    {
        // The fields are set between CreateWorksheet and FreeWorksheet with the same kind and
        // number. The cells run row after row in one flat list: six to a row for field 744, nine
        // to a row for field 745.
        CreateWorksheet(17, 1);
        SetFieldStr(710, "Business - Simplified Tax System");
        SetFieldLst(gridField, new QStringList(cells));
        SetFieldStr(ppField, pp);
        // The NPP percentage is the field right after the PP one: 729 is followed by 730, and 731
        // by 732.
        SetFieldStr(ppField + 1, npp);
        FreeWorksheet(17, 1);
    }
    // The first call starts the host and later calls change the page on that same host. Tests that
    // loop take the returned grid afresh each round.
    QarnGrid* Go(int page)
    {
        if (!host)
            StartHost(page);
        else
            driver->Show(page);
        // A fatal ASSERT needs a function returning void, so a wrong page is recorded here and the
        // caller still gets a grid pointer.
        EXPECT_EQ(driver->Page(), page);
        return Named<QarnGrid>("XGrid1");
    }
    // Types into the cell and leaves it with Tab, as a user moves on.
    static void Type(QarnGrid* grid, int column, int row, const QString& text)
    {
        // The keys go to whatever widget holds the focus once the cell is focused. It is looked up
        // again for Tab, and that Tab runs the cell's exit rules, so an answer to a question
        // raised there must be queued before this call.
        grid->FocusCell(column, row);
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The grid argument is not used: Tab goes to the focused widget, so the cell to be left must
    // already have the focus.
    static void Leave(QarnGrid*)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Stops before the exit rules run, so a test can choose what takes the focus away: Tab through
    // Leave, a press of Next, or a focus change by mouse.
    static void Enter(QarnGrid* grid, int column, int row, const QString& text)
    {
        grid->FocusCell(column, row);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }
    void SetPercentages(const char* ppBox, const char* nppBox, const QString& pp, const QString& npp)
    {
        for (const auto& [name, text] : {std::pair{ppBox, pp}, {nppBox, npp}}) {
            auto* box = Named<TTaxEdit>(name);
            // Focus moves from box to box as it would by hand, and the old text is cleared so that
            // 30 replaces 20 instead of being added to it. The second box still has the focus on
            // return.
            box->setFocus(Qt::OtherFocusReason);
            box->clear();
            QTest::keyClicks(box, text);
        }
    }
    // A category 1 row at full business use with its amount typed and not yet left; the
    // budget question that leaving it raises is answered No.
    void TypeLatheAmountAnsweringNo()
    {
        // Row 1 is the opening balance, so the lathe is row 2 and its empty amount is column 3.
        // The answer can be queued after the typing because nothing has left the cell yet.
        const QString opening = QStringLiteral("Opening general small business pool balance for current year");
        Store(745, {opening, "", "", "", "", "", "", "", "", "Lathe", "1", "100", "", "", "", "", "", ""}, 731,
              "100", "0");
        QarnGrid* grid = Go(1747);
        Enter(grid, 3, 2, "5000");
        qarn::test::Dialogs().Answer(mrNo);
    }
    static double Stored(int field)
    {
        return GetFieldVal(field);
    }
};

} // namespace SmallBusinessPoolsTestUnit

// The depreciation summary, standing in until its screen exists.
class TQSBPoolsSummaryStandIn : public TQuestionScreen {
public:
    explicit TQSBPoolsSummaryStandIn(QWidget* owner) : TQuestionScreen(owner) { ++SmallBusinessPoolsTestUnit::summaryShown; }
};

// Makes the screen known under the unit and class names that the definition loaded in SetUp refers
// to.
QARN_REGISTER_SCREEN(TestQnSBPools, TQSBPoolsSummaryStandIn)

using namespace SmallBusinessPoolsTestUnit;

// The amounts are chosen on rounding ties at 50% use: 1001 gives 500.5 and reads 500, 1003 gives
// 501.5 and reads 502, 999 gives 499.5 and reads 500. An empty termination value leaves the
// assessable cell empty, while a typed 0 gives 0.
TEST_F(SmallBusinessPoolsTest, InstantWriteOffRowsAreTypedWithTheBudgetQuestionAndTheRange)
{
    auto& dialogs = qarn::test::Dialogs();
    QarnGrid* grid = Go(1746);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->RowCount(), 8);
    const struct {
        const char* description;
        const char* adjustable;
        const char* termination;
        int answer; // the budget question; mrNone: not asked
        const char* deductible;
        const char* assessable;
    } rows[] = {
        {"Drill", "1001", "", mrYes, "500", ""},
        {"Saw", "1003", "", mrYes, "502", ""},
        {"Ladder", "999", "0", mrNone, "500", "0"},
    };
    int row = 1;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.description);
        // Clears the dialogs of the row before, so the count below is for this row alone.
        dialogs.Reset();
        Type(grid, 0, row, r.description);
        Type(grid, 1, row, "50");
        // Queued before the amount is typed, because the Tab that ends Type is what raises the
        // question.
        if (r.answer != mrNone)
            dialogs.Answer(r.answer);
        Type(grid, 2, row, r.adjustable);
        if (*r.termination)
            Type(grid, 4, row, r.termination);
        // Fatal on purpose: the lines below index the first dialog, which must exist.
        ASSERT_EQ(dialogs.Shown().size(), r.answer == mrNone ? 0 : 1);
        if (r.answer != mrNone) {
            EXPECT_EQ(dialogs.Shown()[0].caption, "Qarn 2015");
            EXPECT_TRUE(dialogs.Shown()[0].text.endsWith("in the General small business pool worksheet."));
        }
        EXPECT_EQ(grid->GetCell(3, row), r.deductible);
        EXPECT_EQ(grid->GetCell(5, row), r.assessable);
        ++row;
    }

    // Above the range: refused with the cell kept.
    dialogs.Reset();
    Type(grid, 0, 4, "Forklift");
    // 20000 is one dollar past the top of the range. Comparing the whole list of texts also shows
    // that the budget question is not asked on top of the refusal.
    dialogs.Answer(mrOk);
    Enter(grid, 2, 4, "20000");
    Leave(grid);
    EXPECT_EQ(Texts(), QStringList{"Value must be between 0 and $19999."});
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(grid->Row(), 4);
    // Empties the refused amount directly, so that the next typing into this cell starts from
    // nothing.
    grid->SetCell(2, 4, QString());

    // 1000 asks; No deletes the row.
    dialogs.Reset();
    dialogs.Answer(mrNo);
    // 1000 is the lowest amount that asks, as 999 in the table above did not. After No the
    // forklift's description is gone from row 4 and the ladder in row 3 is untouched.
    Type(grid, 2, 4, "1000");
    EXPECT_EQ(dialogs.Shown().size(), 1);
    EXPECT_TRUE(grid->GetCell(0, 4).isEmpty());
    EXPECT_EQ(grid->GetCell(0, 3), "Ladder");
    qarn::test::SaveScreenshot(&window, "page_1746");
}

// 70 and 20 make 90, so Next is refused and the page stays. With 70 and 30 the 1000 deduction
// splits into 700 and 300, and the termination value of 300 into 210 and 90, although both result
// cells were stored empty.
TEST_F(SmallBusinessPoolsTest, InstantWriteOffSplitsByThePercentagesThatAddUpTo100)
{
    Store(744, {"Drill", "100", "1000", "", "300", ""}, 729, "70", "20");
    auto& dialogs = qarn::test::Dialogs();
    Go(1746);
    dialogs.Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 1746);
    EXPECT_EQ(Texts(), QStringList{Apportion});

    SetPercentages("PPLVPPerc", "NPLVPPerc", "70", "30");
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 1745);
    EXPECT_EQ(Stored(1379), 700);
    EXPECT_EQ(Stored(1380), 300);
    EXPECT_EQ(Stored(1454), 210);
    EXPECT_EQ(Stored(1455), 90);
}

// The split of the table's totals is written by the page's store step: a menu command,
// the navigator's pick, File > Save and the autosave store it as Next does, and the file
// holds it.
TEST_F(SmallBusinessPoolsTest, InstantWriteOffSplitIsStoredByEveryWayOffAndSaved)
{
    // None of these presses Next. The first two move to page 301, and the last two save while the
    // write-off page stays up.
    const struct {
        const char* way;
        std::function<void()> leave;
    } ways[] = {
        {"another page shown", [this] { driver->Show(301); }},
        {"the navigator's pick", [] { TInterviewForm::Instance()->SelectItem(nullptr, 301); }},
        {"File > Save", [] { TMenuCommands::SaveFileExecute(nullptr); }},
        {"the autosave", [] { SilentSave(); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        // After a round of File > Save or autosave, page 1746 is still showing. Moving off it
        // before the fields are replaced makes the coming Go a real page change that reads the new
        // ones.
        if (host)
            driver->Show(301);
        FreeFields(true);
        InitFields();
        ScreenFixtureUnit::FillPersonalDetails();
        CurrentFileName = InDocuments(QStringLiteral("writeoff.tax"));
        // Removed so that its existence after the round shows whether the way off wrote it.
        QFile::remove(CurrentFileName);
        Store(744, {"Drill", "100", "800", "", "", ""}, 729, "70", "30");
        QarnGrid* grid = Go(1746);
        // The termination value is typed and not stored beforehand, so the assessable split can
        // come only from what the page held when it was left.
        Type(grid, 4, 1, "300");
        EXPECT_EQ(grid->GetCell(5, 1), "300");
        w.leave();
        QApplication::processEvents();
        EXPECT_TRUE(qarn::test::Dialogs().Shown().isEmpty()) << Texts().join('|').toStdString();
        // Ways that merely change the page write no file, so it is saved here. Reading the fields
        // after reopening proves that the file holds the split, not just memory.
        if (!QFile::exists(CurrentFileName))
            TMenuCommands::SaveFileExecute(nullptr);
        ASSERT_EQ(ScreenFixtureUnit::ReopenReturn(CurrentFileName), LoadResultOK);
        for (const auto& [field, value] : {std::pair{1379, 560.0}, {1380, 240.0}, {1454, 210.0}, {1455, 90.0}})
            EXPECT_EQ(Stored(field), value) << field;
        qarn::test::Dialogs().Reset();
    }
}

// A half goes to the even dollar: 7% of 150 is 10.5 and gives 10, 7% of 250 is 17.5 and gives 18.
// The other share follows the same rule, 139.5 to 140 and 232.5 to 232, so both pairs still add up
// to 150 and 250.
TEST_F(SmallBusinessPoolsTest, InstantWriteOffSharesAreExactAndTiesGoToTheEvenDollar)
{
    // 0.07 x 150 is 10.500000000000002 in binary: the tie must still go to 10.
    const struct {
        const char* use;
        const char* adjustable;
        const char* pp;
        const char* npp;
        const char* deductible;
        double ppDeduction;
        double nppDeduction;
    } cases[] = {
        {"7", "150", "100", "0", "10", 10, 0},
        {"100", "150", "7", "93", "150", 10, 140},
        {"100", "250", "7", "93", "250", 18, 232},
        {"29", "50", "100", "0", "14", 14, 0},
        {"1.5", "100", "100", "0", "2", 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.use) + "% of " + c.adjustable + ", PP " + c.pp);
        // The adjustable amount is stored as the termination value too, so the assessable cell
        // must show the same figure as the deductible one.
        Store(744, {"Lathe", c.use, c.adjustable, "", c.adjustable, ""}, 729, c.pp, c.npp);
        QarnGrid* grid = Go(1746);
        EXPECT_EQ(grid->GetCell(3, 1), c.deductible);
        EXPECT_EQ(grid->GetCell(5, 1), c.deductible) << "the assessable amount takes the same share";
        driver->Press("btnNext");
        ASSERT_EQ(driver->Page(), 1745);
        EXPECT_EQ(Stored(1379), c.ppDeduction);
        EXPECT_EQ(Stored(1380), c.nppDeduction);
    }
}

TEST_F(SmallBusinessPoolsTest, InstantWriteOffEnteredZeroPercentageReadsZero)
{
    Store(744, {"Drill", "100", "500", "", "", ""}, 729, "0", "100");
    // The percentage as a number, as a file may hold it.
    CreateWorksheet(17, 1);
    // Store has just written the percentage as text, so the field is made a currency field before
    // the number goes in. EnteredZero has to count as 0 here, or the two would not add up to 100
    // and Next would be refused.
    InitField(729, dtCurrency);
    SetFieldVal(729, EnteredZero);
    FreeWorksheet(17, 1);
    Go(1746);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 1745);
    EXPECT_EQ(Stored(1379), 0);
    EXPECT_EQ(Stored(1380), 500);
}

TEST_F(SmallBusinessPoolsTest, GeneralPoolResultsAsATable)
{
    const QString opening = QStringLiteral("Opening general small business pool balance for current year");
    // A pool of 10000 is deducted whole; 30000 gives 30%, 9000, and closes at 21000. With 1000 and
    // a disposal of 5000 the deduction is 300, and 5000 less the remaining 700 leaves 4300
    // assessable, split 2580 and 1720. The desk without a category adds nothing: 30% of 30000 plus
    // 40000 is 21000.
    const struct {
        const char* name;
        QStringList cells;
        const char* pp;
        const char* npp;
        double ppDeduction, nppDeduction, ppAssessable, nppAssessable;
        const char* closing;
    } cases[] = {
        {"low pool", {opening, "", "", "10000", "", "", "", "", ""}, "50", "50", 5000, 5000, 0, 0, "$0"},
        {"30% of the pool", {opening, "", "", "30000", "", "", "", "", ""}, "100", "0", 9000, 0, 0, 0, "$21000"},
        {"disposals above the pool",
         {opening, "", "", "1000", "", "", "", "", "", "Ute", "1", "100", "", "", "", "5000", "", ""},
         "60", "40", 180, 120, 2580, 1720, "$0"},
        {"half dollar", {opening, "", "", "1001", "", "", "", "", ""}, "60", "40", 601, 400, 0, 0, "$0"},
        {"no category between categorised rows",
         {opening, "", "", "30000", "", "", "", "", "", "Desk", "", "", "700", "", "", "", "", "",
          "Van", "2", "100", "40000", "1", "1", "", "", ""},
         "100", "0", 21000, 0, 0, 0, "$49000"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Store(745, row.cells, 731, row.pp, row.npp);
        Go(1747);
        // Read before Next, so the closing balance must already be worked out from the stored rows
        // when the page appears.
        EXPECT_EQ(Named<QLabel>("lblClosingBalance")->text(),
                  QStringLiteral("Your closing general small business pool balance is: ") + row.closing);
        driver->Press("btnNext");
        ASSERT_EQ(driver->Page(), 1745);
        EXPECT_EQ(Stored(1381), row.ppDeduction);
        EXPECT_EQ(Stored(1382), row.nppDeduction);
        EXPECT_EQ(Stored(1456), row.ppAssessable);
        EXPECT_EQ(Stored(1457), row.nppAssessable);
    }
}

TEST_F(SmallBusinessPoolsTest, GeneralPoolPercentagesNotAddingUpGiveNothingAndAreRefused)
{
    const QString opening = QStringLiteral("Opening general small business pool balance for current year");
    Store(745, {opening, "", "", "10000", "", "", "", "", ""}, 731, "60", "30");
    auto& dialogs = qarn::test::Dialogs();
    Go(1747);
    dialogs.Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 1747);
    EXPECT_EQ(Texts(), QStringList{Apportion});
    qarn::test::SaveScreenshot(&window, "page_1747");
    // The pool of 10000 would otherwise give a deduction, so zeros here show that a refused split
    // leaves no partial result in either pair of fields.
    for (const int field : {1381, 1382, 1456, 1457})
        EXPECT_EQ(Stored(field), 0) << field;
}

TEST_F(SmallBusinessPoolsTest, GeneralPoolCategoryRules)
{
    auto& dialogs = qarn::test::Dialogs();
    QarnGrid* grid = Go(1747);
    // Row 1 keeps its text; only its amount is typed.
    EXPECT_EQ(grid->GetCell(0, 1), "Opening general small business pool balance for current year");
    // Column 2 of the opening row takes no typing: the keys are sent, yet the cell stays empty.
    Enter(grid, 2, 1, "50");
    EXPECT_TRUE(grid->GetCell(2, 1).isEmpty());
    // ... and it cannot be deleted.
    grid->FocusCell(3, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(grid->GetCell(0, 1), "Opening general small business pool balance for current year");
    EXPECT_TRUE(dialogs.Shown().isEmpty());

    // The category's own exit rules run in the final Leave, so the clearing and locking checked
    // further down have happened by the time this returns.
    const auto newRow = [&](int row, const char* category) {
        Type(grid, 0, row, "Tools");
        grid->FocusCell(1, row);
        QTest::keyClicks(QApplication::focusWidget(), category);
        Leave(grid);
    };
    // Each amount is the first one refused: 999 is just under the 1,000 floor of category 5, and
    // 20000 is the limit that category 6 must stay below.
    const struct {
        int row;
        const char* category;
        const char* amount;
        const char* message;
    } limits[] = {{2, "5", "999", "Category 5 amounts must be $1,000 or more."},
                  {3, "6", "20000", "Category 6 amounts must be less than $20,000."}};
    for (const auto& row : limits) {
        SCOPED_TRACE(row.category);
        dialogs.Reset();
        newRow(row.row, row.category);
        dialogs.Answer(mrOk);
        Enter(grid, 3, row.row, row.amount);
        Leave(grid);
        ASSERT_EQ(dialogs.Shown().size(), 1);
        EXPECT_TRUE(dialogs.Shown()[0].text.startsWith(row.message));
        EXPECT_EQ(dialogs.Shown()[0].helpContext, 1673);
        EXPECT_EQ(dialogs.Shown()[0].caption, "Qarn 2015");
        // The refusal sends the user to the category in column 1, not back to the amount in column
        // 3.
        EXPECT_EQ(grid->Col(), 1);
        EXPECT_EQ(grid->Row(), row.row);
        grid->SetCell(3, row.row, QString());
    }

    // Category 7 has no amount; 4, 5 and 6 have no termination value.
    grid->SetCell(3, 4, "500");
    newRow(4, "7");
    EXPECT_TRUE(grid->GetCell(3, 4).isEmpty());
    EXPECT_TRUE(grid->ColReadOnly(3));
    grid->SetCell(6, 5, "40");
    newRow(5, "4");
    EXPECT_TRUE(grid->GetCell(6, 5).isEmpty());
    EXPECT_TRUE(grid->ColReadOnly(6));
    // The lock follows the current row: column 3 was read-only on the category 7 row and is open
    // again on this one.
    EXPECT_FALSE(grid->ColReadOnly(3));

    // The category 6 budget question answered No takes the category away.
    newRow(6, "6");
    dialogs.Reset();
    dialogs.Answer(mrNo);
    // Unlike the write-off page, where No deletes the row, here the row and its description stay
    // and just the category is emptied, with the focus put there.
    Type(grid, 3, 6, "5000");
    ASSERT_EQ(dialogs.Shown().size(), 1);
    EXPECT_TRUE(dialogs.Shown()[0].text.endsWith("You should reconsider what 'Category' you should select."));
    EXPECT_TRUE(grid->GetCell(1, 6).isEmpty());
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(grid->Row(), 6);
    EXPECT_EQ(grid->GetCell(0, 6), "Tools");
}

TEST_F(SmallBusinessPoolsTest, NextWhileLeavingAnAmountAsksOnceAndChangesThePageOnce)
{
    TypeLatheAmountAnsweringNo();
    auto& dialogs = qarn::test::Dialogs();
    // The press takes the focus from the amount, which raises the question, and then changes the
    // page itself. A focus timer still pending must not press Next a second time, hence the count
    // of summary screens after the timers run.
    driver->Press("btnNext");
    EXPECT_EQ(dialogs.Shown().size(), 1);
    EXPECT_EQ(driver->Page(), 1745);
    qarn::test::HeldTimers::RunAll(); // the focus timer of the page left
    EXPECT_EQ(driver->Page(), 1745);
    EXPECT_EQ(summaryShown, 1);
}

TEST_F(SmallBusinessPoolsTest, AClickTheQuestionTookIsDeliveredByTheFocusTimer)
{
    TypeLatheAmountAnsweringNo();
    auto& dialogs = qarn::test::Dialogs();
    // The press moves the focus; the dialog takes the release.
    host->btnNext->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(dialogs.Shown().size(), 1);
    EXPECT_EQ(driver->Page(), 1747);
    qarn::test::HeldTimers::RunAll();
    EXPECT_EQ(driver->Page(), 1745);
    EXPECT_EQ(summaryShown, 1);
    EXPECT_EQ(Stored(1381), 5000);
}

TEST_F(SmallBusinessPoolsTest, AnEmptyPoolStoresNoRow)
{
    Store(745, {}, 731, "", "");
    Go(1747);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 1745);
    CreateWorksheet(17, 1);
    const QStringList* rows = GetFieldLst(745);
    // Either no list or a list of blank cells will do. The page shows the opening balance text in
    // row 1 by itself, and that text must not be stored as a row. The pointer is used before
    // FreeWorksheet.
    EXPECT_TRUE(!rows || rows->join(QString()).trimmed().isEmpty());
    FreeWorksheet(17, 1);
}
