// The government super co-contribution item (A3) as a user meets it in the real host:
// the entry through the page redirection, the answers and what they clear, the
// adjustment grids and the summary that writes labels F, G and H.
#include "ScreenFixture.h"

#include "Morvik/Textlbl.h"
#include "Morvik/XGrid.h"
#include "calc/CalcATI.h"
#include "calc/uCalcSCCIncomeTests.h"
#include "core/CommonUtils.h"
#include "core/FieldStore.h"
#include "core/ReturnFile.h"
#include "core/WorksheetStore.h"
#include "screens/common/SuperCoSummarySource.h"
#include "screens/deductions/SuperCoItem.h"
#include "Morvik/TaxButton.h"
#include "shell/InterviewForm.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"
#include "shell/PageRedirections.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtCore/QFile>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <functional>

namespace SuperCoContributionScreensTestUnit {

using qarn::test::Dialogs;

// The worksheet kind handed to the worksheet store. Counting its records is how the tests below
// see whether joint groups were kept or deleted.
constexpr int JointKind = 2023;
// The two birth dates are one day apart on either side of the age limit, so a comparison that is
// off by a day shows up in the entry test.
const QString Eligible = QStringLiteral("01/07/1944");
const QString TooOld = QStringLiteral("30/06/1944");

// Stores an entered zero, which counts as an answer where a blank field does not. The entry test
// clears the same seven fields, so the two lists have to stay equal.
void AnswerIncomeTests()
{
    for (const int field : {126, 2680, 2681, 2682, 2683, 2684, 2685})
        SetFieldVal(field, EnteredZero);
}

// Writes worksheet number 1, so it suits a return that has no joint groups yet. The name is set
// between creating and freeing because field 710 goes into the worksheet open at that moment. The
// group gets no amounts and no reviewed mark.
void AddJointGroup()
{
    CreateWorksheet(JointKind, 1);
    SetFieldStr(710, QStringLiteral("Bank account"));
    FreeWorksheet(JointKind, 1);
}

class SuperCoContributionScreensTest : public ScreenFixtureUnit::ScreenTest {
protected:
    // The summary source reads the fixture's lines when it is called, not here, so a test can fill
    // them later and then show page 7820.
    void SetUp() override
    {
        ScreenTest::SetUp();
        ScreenFixtureUnit::LoadDefinition();
        SuperCoSummarySource().LoadData = [this] { return lines; };
    }
    // The source is shared beyond the fixture and its lambda holds this fixture's address. It is
    // put back before the base class tears down, so the next test cannot call into a destroyed
    // object.
    void TearDown() override
    {
        SuperCoSummarySource() = TSuperCoSummarySource();
        ScreenTest::TearDown();
    }
    // The first call builds the host; later calls go on from the page already open. That page's
    // leave check can then refuse the move, and a redirection can turn it elsewhere, so callers
    // check the page they reached.
    void Visit(int page)
    {
        if (!host)
            StartHost(page);
        else
            driver->Show(page);
    }
    void Press(const char* button) { driver->Press(QString::fromLatin1(button)); }
    QarnGrid* Grid() const { return Named<QarnGrid>("XGrid1"); }
    // The typed column counts from 1, as column 0 holds the row's caption. The keys go to the
    // widget that has the focus after FocusCell, and the last cell typed is left open with nothing
    // confirming it.
    void TypeCell(int column, const QString& text) const
    {
        Grid()->FocusCell(column, 1);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }

    // Empty unless a test fills it, which gives page 7820 a summary without lines.
    std::vector<TSuperCoSummaryLine> lines;
};

} // namespace SuperCoContributionScreensTestUnit

using namespace SuperCoContributionScreensTestUnit;

TEST(SuperCoItemRules, ClearListsAndRoutes)
{
    using namespace SuperCoItem;
    // The sizes count entries, not distinct fields: 2774 stands in the item list twice. The two
    // "Before" constants are lengths of a leading part, so the entry at length minus one is the
    // last of that part. Inserting a field before that point means raising the constant too.
    ASSERT_EQ(SuperCoItem::ItemFields().size(), 52);
    EXPECT_EQ(SuperCoItem::ItemFields().count(2774), 2);
    EXPECT_EQ(SuperCoItem::ItemFields()[ItemFieldsBeforeAdjustments - 1], 2818);
    EXPECT_EQ(SuperCoItem::ItemFields().last(), 2761);
    ASSERT_EQ(WorksheetFields().size(), 41);
    EXPECT_EQ(WorksheetFields()[WorksheetFieldsBeforeDeductions - 1], 2815);
    EXPECT_EQ(WorksheetFields().last(), 2816);

    const TTests none;
    // The first true flag decides: joint beats partnership, and partnership beats
    // partnershipForeign, which chooses a page of its own when it stands alone.
    EXPECT_EQ(WorksheetsYes({.joint = true, .partnership = true}), CategoriesPage);
    EXPECT_EQ(WorksheetsYes({.partnership = true, .partnershipForeign = true}), PartnershipPage);
    EXPECT_EQ(WorksheetsYes({.partnershipForeign = true}), AnotherPartnershipPage);
    EXPECT_EQ(LowIncomeYes({.partnership = true}), WorksheetsQuestionPage);
    EXPECT_EQ(LowIncomeYes(none), LowIncomeInfoPage);
    // The limit of 37000 is inclusive: one cent more changes the page. Until the income tests are
    // reviewed the amount is ignored, so 90000 still leads to the low income page.
    EXPECT_EQ(EligibilityNo({.incomeTestsReviewed = true, .ati = 37000}), LowIncomePage);
    EXPECT_EQ(EligibilityNo({.incomeTestsReviewed = true, .ati = 37000.01}), NotEligiblePage);
    EXPECT_EQ(EligibilityNo({.ati = 90000}), LowIncomePage);
}

// The rows stand on both sides of each limit. An eligible birth date with 49487 enters at 7801 and
// one dollar more does not. Those turned away go to 7822, unless the tests are answered and the
// income is above 37000, as with 37001, which gives 7821.
TEST_F(SuperCoContributionScreensTest, TheItemIsEnteredByEligibility)
{
    const struct {
        QString birth;
        double taxableIncome;
        bool testsAnswered;
        int page;
    } cases[] = {
        {TooOld, 20000, false, 7822},  {Eligible, 49487, false, 7801}, {Eligible, 49488, false, 7822},
        {Eligible, 49488, true, 7821}, {TooOld, 37000, true, 7822},    {TooOld, 37001, true, 7821},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.birth.toStdString() + " " + std::to_string(c.taxableIncome));
        SetFieldStr(27, c.birth);
        SetFieldVal(96, c.taxableIncome);
        // The rows share one return, so the answers are blanked first and a row does not depend on
        // what the one before it left.
        for (const int field : {126, 2680, 2681, 2682, 2683, 2684, 2685})
            ClearField(field);
        if (c.testsAnswered)
            AnswerIncomeTests();
        Visit(7801);
        EXPECT_EQ(driver->Page(), c.page);
    }
}

// No group or partnership is entered, so Yes goes straight to 7816. Of the three fields on the
// 7819 grid it clears 2818 and leaves 2822 and 2823, and the label amount in 2677 stays as well.
TEST_F(SuperCoContributionScreensTest, YesWithNothingToApportionClearsTheWorksheetsSilently)
{
    SetFieldStr(27, Eligible);
    SetFieldVal(96, 30000);
    SetFieldVal(2776, 100);
    SetFieldStr(2818, QStringLiteral("5"));
    SetFieldStr(2822, QStringLiteral("7"));
    SetFieldStr(2823, QStringLiteral("8"));
    SetFieldVal(2677, 900);
    Visit(7801);
    ASSERT_EQ(driver->Page(), 7801);
    // This mark is set by showing the page, before a button is pressed. The marks 2832 and 2957
    // are checked after Yes.
    EXPECT_TRUE(FieldChecked(2831));
    qarn::test::SaveScreenshot(&window, "page_7801");
    Press("btnYes");
    EXPECT_EQ(driver->Page(), 7816);
    EXPECT_TRUE(Dialogs().Shown().isEmpty());
    EXPECT_TRUE(FieldChecked(2832));
    EXPECT_TRUE(FieldChecked(2957));
    EXPECT_TRUE(IsNULL(2776));
    EXPECT_TRUE(IsNULL(2818));
    EXPECT_EQ(GetFieldStr(2822), "7");
    EXPECT_EQ(GetFieldStr(2823), "8");
    EXPECT_EQ(GetFieldVal(2677), 900);
}

// Two passes over the same return: 30000 with the tests unanswered leads to 7822, and 40000 with
// them answered leads to 7821.
TEST_F(SuperCoContributionScreensTest, NoClearsTheItemAfterTheWarningAndTurnsToTheLowIncomeContribution)
{
    SetFieldStr(27, Eligible);
    SetFieldVal(96, 30000);
    for (const bool answered : {false, true}) {
        SCOPED_TRACE(answered);
        if (answered)
            AnswerIncomeTests();
        // The taxable income is a total: the salary it comes from is entered too, as the
        // program works it out again when the item is cleared.
        ScreenFixtureUnit::EnterSalary(answered ? 40000 : 30000);
        // 40000 is chosen to lie between the limits: below 49488, so that 7801 still opens, and
        // above 37000, so that No leads to 7821.
        SetFieldVal(96, answered ? 40000 : 30000);
        SetFieldStr(2818, QStringLiteral("5"));
        SetFieldVal(2679, 12);
        SetFieldNum(2840, 2);
        Visit(7801);
        ASSERT_EQ(driver->Page(), 7801);
        // The reply has to be queued before the press, because the warning is shown and answered
        // while the press is still running.
        Dialogs().Answer(mrYes);
        Press("btnNo");
        EXPECT_EQ(Dialogs().Shown().size(), 1);
        // Empties the record of shown dialogs, so the count of one holds again in the second pass.
        Dialogs().Reset();
        EXPECT_EQ(driver->Page(), answered ? 7821 : 7822);
        EXPECT_TRUE(IsNULL(2818));
        EXPECT_TRUE(IsNULL(2679));
        EXPECT_TRUE(IsNULL(2840));
        EXPECT_FALSE(FieldChecked(2832));
    }
}

// Both replies lead on to 7816, so the page alone does not tell them apart. Refusing the warning
// keeps 2776 and writes no snapshot to 2844; accepting it clears 2776 and stores a snapshot that
// can be loaded back. Field 2818 survives here, unlike after Yes on 7801.
TEST_F(SuperCoContributionScreensTest, WorksheetsDeclinedKeepAFreshSnapshotOnlyWhenCleared)
{
    SetFieldVal(2776, 100);
    SetFieldStr(2818, QStringLiteral("5"));
    Visit(7802);
    Dialogs().Answer(mrNo);
    Press("btnNo");
    EXPECT_EQ(driver->Page(), 7816);
    EXPECT_EQ(GetFieldVal(2776), 100);
    EXPECT_EQ(GetFieldLst(2844), nullptr);

    Visit(7802);
    Dialogs().Answer(mrYes);
    Press("btnNo");
    EXPECT_EQ(driver->Page(), 7816);
    EXPECT_TRUE(IsNULL(2776));
    EXPECT_EQ(GetFieldStr(2818), "5");
    ASSERT_NE(GetFieldLst(2844), nullptr);
    EXPECT_NE(LoadSCCDataFromFieldsArray(), nullptr);
}

// Declining the warning keeps the group but does not stop the move to 7808. The kept group was
// never shown on 7805, so it is not reviewed, and 7807 blocks No until the group is gone.
TEST_F(SuperCoContributionScreensTest, JointGroupsKeptOnADeclinedWarningAndReviewedBeforeNo)
{
    AddJointGroup();
    Visit(7804);
    Dialogs().Answer(mrNo);
    Press("btnNo");
    EXPECT_EQ(driver->Page(), 7808);
    EXPECT_EQ(WorkSheetRecCount(JointKind), 1);

    Visit(7807);
    EXPECT_FALSE(host->btnNo->isEnabled());
    EXPECT_TRUE(Named<TTextLbl>("lblAttention")->isVisibleTo(driver->Screen()));
    qarn::test::SaveScreenshot(&window, "page_7807");

    // Opened on a return with worksheets, 7821 deletes them without a question.
    Dialogs().Reset();
    Visit(7821);
    EXPECT_TRUE(Dialogs().Shown().isEmpty());
    EXPECT_EQ(WorkSheetRecCount(JointKind), 0);
    Visit(7807);
    EXPECT_TRUE(host->btnNo->isEnabled());
    EXPECT_FALSE(Named<TTextLbl>("lblAttention")->isVisibleTo(driver->Screen()));
}

// A blank cell is refused while an entered 0 is accepted. The cells are stored before the check
// runs, so a refused Next still leaves the typed "0" in 2817 and nothing in 2824.
TEST_F(SuperCoContributionScreensTest, AdjustmentGridsStoreTheirCellsAndRefuseAnEmptyOne)
{
    const QString incomeMessage = QStringLiteral(
        "You must enter adjusted income amount for both 'Ineligible income' and\r\n'Eligible' income. If there is no "
        "adjusted income amount,\r\nenter '0'.");
    Visit(7817);
    ASSERT_EQ(driver->Page(), 7817);
    EXPECT_EQ(Grid()->GetCell(0, 1), "Total");
    TypeCell(1, QStringLiteral("0"));
    Dialogs().Answer(mrOk);
    Press("btnNext");
    EXPECT_EQ(driver->Page(), 7817);
    EXPECT_EQ(Texts(), QStringList{incomeMessage});
    EXPECT_EQ(GetFieldStr(2817), "0");
    EXPECT_TRUE(IsNULL(2824));
    TypeCell(2, QStringLiteral("0"));
    Press("btnNext");
    EXPECT_EQ(driver->Page(), 7818);
    EXPECT_EQ(GetFieldStr(2824), "0");

    Dialogs().Reset();
    SetFieldStr(2818, QStringLiteral("10"));
    Visit(7819);
    ASSERT_EQ(driver->Page(), 7819);
    // Column 1 is already filled from 2818, and the grid opens with column 2 current.
    EXPECT_EQ(Grid()->Col(), 2);
    TypeCell(2, QStringLiteral("20"));
    Dialogs().Answer(mrOk);
    Press("btnNext");
    EXPECT_EQ(driver->Page(), 7819);
    ASSERT_EQ(Texts().size(), 1);
    // Column 3 is still blank, so Next is refused. Two line breaks mean a message of three lines;
    // its wording is not compared here.
    EXPECT_EQ(Texts()[0].count(QStringLiteral("\r\n")), 2);
    EXPECT_EQ(GetFieldStr(2822), "20");
    qarn::test::SaveScreenshot(&window, "page_7819");
    TypeCell(3, QStringLiteral("30"));
    Press("btnNext");
    EXPECT_EQ(driver->Page(), 7820);
    EXPECT_EQ(GetFieldStr(2823), "30");
}

// The cells the adjustment grids show are written by the pages' store step, so every way
// off keeps them, not only Next: Back, a menu command, File > Save and the autosave.
TEST_F(SuperCoContributionScreensTest, AdjustmentGridsKeepTheirCellsByEveryWayOff)
{
    const struct {
        int page;
        QList<int> fields;
    } pages[] = {{7817, {2817, 2824}}, {7819, {2818, 2822, 2823}}};
    // A way that saves is checked after the file is opened again, so the cells must have reached
    // the disk. The other ways are checked in the fields in memory.
    const struct {
        const char* name;
        std::function<void()> leave;
        bool saves;
        // The way shows the tax return view, left again for the next run.
        bool view = false;
    } ways[] = {
        {"Back", [this] { Press("btnPrev"); }, false},
        {"the tax return view", [] { TMenuCommands::TaxReturnViewExecute(nullptr); }, false, true},
        {"File > Save", [] { TMenuCommands::SaveFileExecute(nullptr); }, true},
        {"the autosave", [] { SilentSave(); }, true},
    };
    for (const auto& p : pages) {
        for (const auto& way : ways) {
            SCOPED_TRACE(testing::Message() << "page " << p.page << ", " << way.name);
            // Asks for the page before, 7816 or 7818, so the grid of the last run is closed before
            // the return is emptied, and the page under test is then shown anew.
            Visit(p.page - 1);
            FreeFields(true);
            InitFields();
            ScreenFixtureUnit::FillPersonalDetails();
            CurrentFileName = InDocuments(QStringLiteral("adjustments.tax"));
            // With the old file gone, reopening can succeed only on a file that this run has
            // written.
            QFile::remove(CurrentFileName);
            Visit(p.page);
            ASSERT_EQ(driver->Page(), p.page);
            // Types 10, 20 and 30 from left to right, so swapped columns would show. The last cell
            // is still open when the way is taken, and that way has to bring its text into the
            // field.
            for (int i = 0; i < p.fields.size(); ++i)
                TypeCell(i + 1, QString::number(10 * (i + 1)));
            way.leave();
            QApplication::processEvents();
            EXPECT_TRUE(Texts().isEmpty()) << Texts().join('|').toStdString();
            if (way.saves) {
                ASSERT_EQ(ScreenFixtureUnit::ReopenReturn(CurrentFileName), LoadResultOK);
            }
            for (int i = 0; i < p.fields.size(); ++i)
                EXPECT_EQ(GetFieldStr(p.fields[i]), QString::number(10 * (i + 1))) << p.fields[i];
            if (way.view)
                TMenuCommands::RetrunToInterviewExecute(nullptr);
            Dialogs().Reset();
        }
    }
}

// Label G is the column sum rounded up: 1000.20 + 234 = 1234.20 gives 1235, and -1234.56 gives
// -1234. A column that holds a zero gives an entered zero, while a column of blanks clears its
// label. The "C" in 2761 remains just for the case where F and G are both zero.
TEST_F(SuperCoContributionScreensTest, SummaryLabelsFromTheColumnSums)
{
    const struct {
        std::vector<TSuperCoSummaryLine> lines;
        double f, g, h; // -1: cleared
        const char* completed;
    } cases[] = {
        {{{"A", "100", "-1234.56", "5"}}, 100, -1234, 5, ""},
        {{{"A", "100", "1000.20", "5"}, {"B", "50", "234", " 0"}}, 150, 1235, 5, ""},
        {{{"A", " 0", " 0", "7"}, {"B", " 0", "", ""}}, EnteredZero, EnteredZero, 7, "C"},
        {{{"A", " 0", "10", ""}, {"B", "3", "", ""}}, 3, 10, -1, ""},
        {{}, -1, -1, -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.size());
        lines = c.lines;
        // The labels and 2761 start with leftovers, so a value the page failed to rewrite or clear
        // would be seen.
        for (const int field : {2677, 2678, 2679})
            SetFieldVal(field, 999);
        SetFieldStr(2761, QStringLiteral("C"));
        Visit(7820);
        ASSERT_EQ(driver->Page(), 7820);
        EXPECT_TRUE(FieldChecked(2870));
        const double expected[] = {c.f, c.g, c.h};
        for (int i = 0; i < 3; ++i) {
            // A negative expectation means a cleared label, except for -1234, which is a real
            // amount. A new case with another negative amount has to be added to this condition.
            if (expected[i] < 0 && expected[i] != -1234) {
                EXPECT_TRUE(IsNULL(2677 + i)) << 2677 + i;
            } else {
                EXPECT_DOUBLE_EQ(GetFieldVal(2677 + i), expected[i]) << 2677 + i;
            }
        }
        EXPECT_EQ(GetFieldStr(2761), QString::fromLatin1(c.completed));
        // The stored list holds four strings for each line, so two lines make eight. It may be
        // null when there are no lines, which counts as zero.
        const QStringList* stored = GetFieldLst(2814);
        EXPECT_EQ(stored ? stored->size() : 0, qsizetype(c.lines.size() * 4));
    }
    lines = {{"Bank account", "1234.60", "1234.20", " 0"}};
    Visit(7820);
    const QString text = Named<TTextLbl>("lblReturnLabels")->GetPlainText().remove(QLatin1Char(' '));
    EXPECT_TRUE(text.contains("(labelF):$1,235")) << text.toStdString();
    EXPECT_TRUE(text.contains("(labelG):$1,235"));
    qarn::test::SaveScreenshot(&window, "page_7820");
    Press("btnNext");
    EXPECT_EQ(driver->Page(), 7201);
}

// The first source yields a line only while 2818 is filled. Accepting the warning clears that
// field, the summary becomes empty and 7820 is skipped for 7201. The second source does not look
// at 2818, so the same No ends on the summary.
TEST_F(SuperCoContributionScreensTest, OtherAdjustmentsNoSkipsAnEmptySummary)
{
    SetFieldStr(2818, QStringLiteral("5"));
    SetFieldStr(2761, QStringLiteral("C"));
    SuperCoSummarySource().LoadData = [] {
        std::vector<TSuperCoSummaryLine> found;
        if (!GetFieldStr(2818).isEmpty())
            found.push_back({"Adjustments", "5", " 0", " 0"});
        return found;
    };
    Visit(7818);
    Dialogs().Answer(mrYes);
    Press("btnNo");
    EXPECT_EQ(driver->Page(), 7201);
    EXPECT_TRUE(IsNULL(2818));
    EXPECT_TRUE(IsNULL(2761));

    SuperCoSummarySource().LoadData = [] { return std::vector<TSuperCoSummaryLine>{{"Group", "1", "1", "1"}}; };
    Visit(7818);
    Press("btnNo");
    EXPECT_EQ(driver->Page(), 7820);
}

// A pick in page 7805's worksheet list that its check refuses keeps the page's leave
// check: the page is not left by another way without it.
TEST_F(SuperCoContributionScreensTest, ARefusedGroupPickKeepsTheLeaveCheck)
{
    const struct {
        const char* way;
        void (*leave)(qarn::test::PageDriver& driver);
    } ways[] = {
        {"another page shown", [](qarn::test::PageDriver& driver) { driver.Show(7801); }},
        {"the navigator's pick", [](qarn::test::PageDriver&) { TInterviewForm::Instance()->SelectItem(nullptr, 7801); }},
    };
    // The return's 500 makes interest a required amount in a group. The second group gets 100 and
    // the first is left blank, which is what refuses the pick.
    SetFieldVal(73, 500);
    for (const char* name : {"Bank account", "Shares"}) {
        const int number = WorkSheetRecCount(JointKind) + 1;
        CreateWorksheet(JointKind, number);
        SetFieldStr(710, QString::fromLatin1(name));
        if (number == 2)
            SetFieldVal(711, 100);
        FreeWorksheet(JointKind, number);
    }
    auto& dialogs = Dialogs();
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        dialogs.Reset();
        // The pass before completed this group with 100, so the amount is blanked again to make
        // the next pick fail too.
        CreateWorksheet(JointKind, 1);
        ClearField(711);
        FreeWorksheet(JointKind, 1);
        Visit(7805);
        ASSERT_EQ(driver->Page(), 7805);
        auto* list = window.findChild<QListWidget*>(QStringLiteral("WorkSheetsListBox"));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->currentRow(), 0);
        // The first group is named but its interest is blank: the pick is refused.
        dialogs.Answer(mrOk);
        list->setCurrentRow(1);
        EXPECT_EQ(Texts(), QStringList{GetSCCMustEnterIncomeAmountMsg()});
        // The refused pick also puts the selection back on the first group, so list and boxes
        // still show the same one.
        EXPECT_EQ(list->currentRow(), 0);
        // A second reply is queued because leaving runs the check again. Two texts in all show
        // that the refused pick did not use it up.
        dialogs.Answer(mrOk);
        way.leave(*driver);
        EXPECT_EQ(driver->Page(), 7805);
        EXPECT_EQ(Texts().size(), 2);
        // Completed, the group is left.
        driver->Type(711, QStringLiteral("100"));
        Visit(7801);
        // The test sets no birth date or income, so 7801 may turn to another page. What counts is
        // that 7805 was left.
        EXPECT_NE(driver->Page(), 7805);
    }
}
