// Project pools (kinds 16, 602, 605) and the low-value pool worksheet: the arithmetic as
// tables, and the pages driven from both of their callers.
#include "ScreenFixture.h"

#include "Morvik/TaxEdit.h"
#include "Morvik/XGrid.h"
#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "core/RolloverRules.h"
#include "core/WorksheetStore.h"
#include "screens/common/QuestionScreen.h"
#include "calc/PoolArithmetic.h"
#include "shell/ChildForm.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QRadioButton>
#include <gtest/gtest.h>

// The pages the pools go back to stand in for their own screens.
class TQPoolReturnStandIn : public TQuestionScreen {
public:
    explicit TQPoolReturnStandIn(QWidget* owner) : TQuestionScreen(owner) {}
};

// Page definitions name this class by the two names joined with a dot, as in the strings SetUp
// loads, so a rename must be made in both places.
QARN_REGISTER_SCREEN(TestQnPoolReturn, TQPoolReturnStandIn)

namespace PoolScreensTestUnit {

// Drives the pool pages through their edits, grids and buttons, then reads the numbered fields
// behind them. Grid cells are given as column, then row, and data starts at row 1: (2, 1) is the
// third column of the first entry.
class PoolScreensTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        InitialiseReviewLabels();
        ScreenFixtureUnit::LoadDefinition({{1727, "TestQnPoolReturn.TQPoolReturnStandIn", "Back, Next"},
                                           {1745, "TestQnPoolReturn.TQPoolReturnStandIn", "Back, Next"},
                                           {1754, "TestQnPoolReturn.TQPoolReturnStandIn", "Back, Next"},
                                           {5901, "TestQnPoolReturn.TQPoolReturnStandIn", "Back, Next"},
                                           {4104, "TestQnPoolReturn.TQPoolReturnStandIn", "Back, Next"},
                                           {4201, "TestQnPoolReturn.TQPoolReturnStandIn", "Back, Next"}});
    }
    // Opens the pool pages as a business page does.
    void OpenFromBusiness(int kind, int firstPage)
    {
        // The caller's page comes first, then the worksheet kind and return page are set, and the
        // pool page opens last with both in place.
        Go(1727);
        host->CurrentWorksheetKind = kind;
        host->ReturnPage = 1727;
        host->fReturnFromLossWsheet = false;
        Go(firstPage);
    }
    TTaxEdit* Edit(const char* name) const { return Named<TTaxEdit>(name); }
    // Types into the edit and leaves it with Tab.
    void TypeAndLeave(const char* name, const QString& text) const
    {
        TypeInto(name, text);
        // Tab moves the focus on, so whatever the edit does on exit has run before the caller
        // checks a field or presses Next.
        QTest::keyClick(Edit(name), Qt::Key_Tab);
    }
    void EnterProject(const char* name, const char* start, const char* end, const char* opening = nullptr)
    {
        TypeAndLeave("ProjectNameTaxEdit", QLatin1String(name));
        TypeAndLeave("edtProjectBeginDate", QLatin1String(start));
        TypeAndLeave("edtProjectEndDate", QLatin1String(end));
        // Null skips the edit, which is not the same as typing "0". The Dam project needs this, as
        // the edit is disabled for a start within the year.
        if (opening)
            TypeAndLeave("edtOpenBal", QLatin1String(opening));
    }
    QarnGrid* Grid(const char* name) const { return Named<QarnGrid>(name); }
    void Next() { driver->Press(QStringLiteral("btnNext")); }
    // Next on a page expected to refuse with the message.
    void NextRefused(const QString& message, int page)
    {
        auto& dialogs = qarn::test::Dialogs();
        // Messages add up until Reset, so the list is emptied first and must then hold just the
        // one refusal. The answer is queued before Next because the box opens during the press.
        dialogs.Reset();
        dialogs.Answer(mrOk);
        Next();
        EXPECT_EQ(driver->Page(), page);
        EXPECT_EQ(Texts(), QStringList{message});
    }
};

TEST_F(PoolScreensTest, TheProjectPoolDeductionRunsOneProjectToPage5901)
{
    Go(4901);
    // The marker is switched on by hand, so finding it off after btnYes proves that the new
    // project cleared it.
    MakeReviewLabelVisible(QStringLiteral("TQPPD_01"));
    ASSERT_TRUE(DisplayReviewLabel(QStringLiteral("TQPPD_01")));
    driver->Press(QStringLiteral("btnYes"));
    ASSERT_EQ(driver->Page(), 4902);
    EXPECT_EQ(host->CurrentWorksheetKind, 16);
    EXPECT_EQ(host->ReturnPage, 0);
    EXPECT_FALSE(DisplayReviewLabel(QStringLiteral("TQPPD_01"))) << "a new project still answers the item's marker";

    // The same project is entered three times: a start in 2000 is before 01/07/2001, 2018 to 2015
    // runs backwards, and 2010 to 2030 is accepted with a life of 20 years.
    EnterProject("Bridge", "01/07/2000", "30/06/2019");
    NextRefused("Date cannot be before 01/07/2001. Check details entered.", 4902);
    EnterProject("Bridge", "01/07/2018", "30/06/2015", "0");
    NextRefused("The beginning date of the project must precede the ending date.", 4902);
    EnterProject("Bridge", "01/07/2010", "30/06/2030", "0");
    EXPECT_FALSE(Named<QRadioButton>("Yes")->isEnabled()) << "no pool brought forward";
    EXPECT_FALSE(Named<QRadioButton>("Yes")->isChecked());
    EXPECT_FALSE(Named<QRadioButton>("No")->isChecked());
    QarnGrid* grid = Grid("CostElementsXGrid");
    grid->SetCell(0, 1, QStringLiteral("Site preparation costs"));
    // March 2012 lies outside the year under test, in which 01/07/2014 falls, so a plain cost with
    // this date is refused.
    grid->SetCell(1, 1, QStringLiteral("01/03/2012"));
    grid->SetCell(2, 1, QStringLiteral("400"));
    NextRefused("The date on which the expense was incurred must be within the current financial year.", 4902);
    // The same row with the same date passes once column 3 says RolledOver.
    grid->SetCell(3, 1, QStringLiteral("RolledOver"));
    qarn::test::SaveScreenshot(&window, "page_4902");
    qarn::test::Dialogs().Reset();
    Next();
    ASSERT_EQ(driver->Page(), 4903);

    TypeAndLeave("tedtaxablePurpose", "50");
    qarn::test::Dialogs().Answer(mrOk);
    Next();
    EXPECT_EQ(Texts(), QStringList{"You must answer Yes or No."});
    Named<QCheckBox>("chbCheckNo")->click();
    qarn::test::SaveScreenshot(&window, "page_4903");
    qarn::test::Dialogs().Reset();
    Next();
    ASSERT_EQ(driver->Page(), 4904);
    driver->Press(QStringLiteral("btnNo"));
    EXPECT_EQ(driver->Page(), 5901) << "one project: no summary";
    EXPECT_EQ(WorkSheetRecCount(16), 1);
    // Life 20, pool 400 with the rolled-over element; cost elements and no budget answer:
    // 400 / 20 x 200 % = 40, half taxable.
    EXPECT_EQ(GetFieldVal(1304), 20);
}

// The review strip shows when the rolled-over record is first opened and is hidden at the second
// opening of the same record.
TEST_F(PoolScreensTest, ARolledOverProjectShowsTheImportedDataNoticeOnce)
{
    Go(4901);
    CreateWorksheet(16, 1);
    SetFieldStr(710, QStringLiteral("Bridge"));
    SetFieldStr(716, QStringLiteral("01/07/2010"));
    SetFieldStr(717, QStringLiteral("30/06/2030"));
    SetFieldVal(713, 20);
    SetFieldVal(720, 1000);
    FreeWorksheet(16, 1);
    ASSERT_TRUE(RolloverWorksheet(16));
    host->CurrentWorksheetKind = 16;
    Go(4902);
    auto* list = window.findChild<QListWidget*>(QStringLiteral("WorkSheetsListBox"));
    ASSERT_NE(list, nullptr);
    {
        // Selecting the row must not set off the list's own handlers. With its signals blocked,
        // the call to PrepareSpecificWorksheet below is the first opening this test asks for, and
        // the notice is still to come.
        const QSignalBlocker quiet(list);
        list->setCurrentRow(0);
    }
    host->PrepareSpecificWorksheet(16, 1, false, true);
    ASSERT_EQ(GetFieldStr(710), "Bridge");
    QWidget* strip = TChildForm::GetInterviewReviewPanel();
    ASSERT_NE(strip, nullptr);
    EXPECT_FALSE(strip->isHidden());
    host->PrepareSpecificWorksheet(16, 1, false, true);
    EXPECT_TRUE(strip->isHidden()) << "once only";
}

// Two projects go through the same pages: Yes on 1737 starts another at 1735, and No leads to the
// summary on 1738. Next there goes to the return page set by OpenFromBusiness.
TEST_F(PoolScreensTest, BusinessProjectsEndInTheYearAndShowTheirSummary)
{
    OpenFromBusiness(602, 1735);
    EnterProject("Dam", "01/07/2014", "30/06/2019");
    EXPECT_FALSE(Edit("edtOpenBal")->isEnabled()) << "started in the year";
    // 01/07/2014 to 30/06/2019 is five years. Reading just the last character is enough while the
    // life has one digit.
    EXPECT_EQ(Named<QLabel>("ProjectPoolLifeTextLbl")->text().right(1), "5");
    Grid("CostElementsXGrid")->SetCell(0, 1, QStringLiteral("Feasibility studies"));
    Grid("CostElementsXGrid")->SetCell(1, 1, QStringLiteral("01/08/2014"));
    Grid("CostElementsXGrid")->SetCell(2, 1, QStringLiteral("10000"));
    Next();
    ASSERT_EQ(driver->Page(), 1736);
    TypeAndLeave("tedtaxablePurpose", "60");
    Named<QCheckBox>("chbCheckNo")->click();
    EXPECT_EQ(GetFieldVal(721), 4000) << "10000 / 5 x 200 %";
    // 60 % of the 4000 is taxable: 2400.
    EXPECT_EQ(GetFieldVal(715), 2400);
    // Yes deducts the whole pool of 10000 instead of 4000, and 60 % of that is 6000. Nothing is
    // left over, which field 720 records as EnteredZero.
    Named<QCheckBox>("chbCheckYes")->click();
    EXPECT_EQ(GetFieldVal(721), 10000);
    EXPECT_EQ(GetFieldVal(720), EnteredZero);
    EXPECT_EQ(GetFieldVal(715), 6000);
    TypeAndLeave("TaxEdit3", "0");
    Next();
    ASSERT_EQ(driver->Page(), 1737);
    driver->Press(QStringLiteral("btnYes"));
    ASSERT_EQ(driver->Page(), 1735);
    // Road has no cost rows and adds nothing, so the total in field 1233 stays at Dam's 6000, yet
    // the project still gets its row in the summary.
    EnterProject("Road", "01/07/2014", "30/06/2024");
    Next();
    ASSERT_EQ(driver->Page(), 1736);
    TypeAndLeave("tedtaxablePurpose", "100");
    Named<QCheckBox>("chbCheckNo")->click();
    Next();
    driver->Press(QStringLiteral("btnNo"));
    ASSERT_EQ(driver->Page(), 1738);
    QarnGrid* summary = Grid("XGrid1");
    EXPECT_EQ(summary->GetCell(0, 1), "Dam");
    EXPECT_EQ(summary->GetCell(1, 1), "6000");
    EXPECT_EQ(summary->GetCell(0, 2), "Road");
    qarn::test::SaveScreenshot(&window, "page_1738");
    summary->FocusCell(0, 1);
    qarn::test::Dialogs().Answer(mrOk);
    // The key goes to whichever widget holds the focus, as a user's key would. The grid answers
    // with a message and keeps both rows.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    EXPECT_EQ(Texts(), QStringList{"Row deletion not allowed on this grid"});
    EXPECT_EQ(summary->RowCount(), 2);
    Next();
    EXPECT_EQ(driver->Page(), 1727);
    EXPECT_EQ(GetFieldVal(1233), 6000) << "the PP projects' deductions";
}

TEST_F(PoolScreensTest, TheD6PoolIsNotBusinessOnlyAndGoesToTheSplit)
{
    Go(4101);
    driver->Press(QStringLiteral("btnYes"));
    ASSERT_EQ(driver->Page(), 4102);
    EXPECT_FALSE(Named<QCheckBox>("chbCheckYes")->isEnabled());
    EXPECT_TRUE(Named<QCheckBox>("chbCheckNo")->isChecked());
    EXPECT_TRUE(FieldChecked(2467)) << "the pool is marked as not business-only";
    TypeAndLeave("TaxEdit2", "1000");
    QarnGrid* grid = Grid("XGrid1");
    grid->SetCell(0, 1, QStringLiteral("Desk"));
    grid->SetCell(1, 1, QStringLiteral("600"));
    // This 500 goes into a row that already has 600 in column 1. Moving to column 2 empties the
    // cell and makes columns 2 and 3 read-only, so the row keeps the 600 alone.
    grid->SetCell(2, 1, QStringLiteral("500"));
    grid->SetCell(4, 1, QStringLiteral("50"));
    grid->FocusCell(2, 1);
    EXPECT_TRUE(grid->GetCell(2, 1).isEmpty()) << "the row holds an opening adjustable value";
    EXPECT_TRUE(grid->ColReadOnly(2));
    EXPECT_TRUE(grid->ColReadOnly(3));
    grid->FocusCell(0, 2);
    qarn::test::SaveScreenshot(&window, "page_4102");
    Next();
    ASSERT_EQ(driver->Page(), 4103);
    // 1000 plus 50 % of 600 is 1300. 37.5 % of 1300 is 487.5, rounded to 488, and 1300 less 488
    // leaves 812.
    EXPECT_EQ(GetFieldVal(720), 1300);
    EXPECT_EQ(GetFieldVal(721), 488);
    EXPECT_EQ(GetFieldVal(724), 812);
    EXPECT_EQ(GetFieldVal(1334), 488);
    qarn::test::SaveScreenshot(&window, "page_4103");
    Next();
    EXPECT_EQ(driver->Page(), 4104);
}

// The D6 summary hides its percentages: leaving it, by Next or by Back, keeps the pool
// the user typed on the page before.
TEST_F(PoolScreensTest, TheD6PoolOutlivesItsSummaryPage)
{
    for (const char* button : {"btnNext", "btnPrev"}) {
        SCOPED_TRACE(button);
        Go(4101);
        driver->Press(QStringLiteral("btnYes"));
        ASSERT_EQ(driver->Page(), 4102);
        TypeAndLeave("TaxEdit2", "1000");
        QarnGrid* grid = Grid("XGrid1");
        grid->FocusCell(0, 1);
        QTest::keyClicks(QApplication::focusWidget(), "Desk");
        grid->FocusCell(1, 1);
        QTest::keyClicks(QApplication::focusWidget(), "600");
        // Leaving the value cell ends its edit before Next is pressed. Column 4 stays blank and
        // the asset then counts in full: 1000 + 600 = 1600, against 1300 with 50 % in the test
        // above.
        grid->FocusCell(4, 1);
        Next();
        ASSERT_EQ(driver->Page(), 4103);
        driver->Press(QString::fromLatin1(button));
        // The count comes before CreateWorksheet below, which could make a new record and hide the
        // loss of the old one.
        ASSERT_EQ(WorkSheetRecCount(5), 1);
        if (QLatin1String(button) == QLatin1String("btnPrev")) {
            ASSERT_EQ(driver->Page(), 4102);
            EXPECT_EQ(Named<TTaxEdit>("TaxEdit2")->text(), QStringLiteral("1000"));
            EXPECT_EQ(Grid("XGrid1")->GetCell(0, 1), QStringLiteral("Desk"));
            Next();
            EXPECT_EQ(driver->Page(), 4103);
        } else {
            EXPECT_EQ(driver->Page(), 4104);
        }
        CreateWorksheet(5, 1);
        EXPECT_EQ(GetFieldVal(712), 1000);
        EXPECT_EQ(GetFieldVal(720), 1600);
        FreeWorksheet(5, 1);
        // Without this, the second pass would start with the first pass's pool and could succeed
        // on old data.
        DeleteWorksheet(5, 1);
    }
}

// 1000 is the first whole number over the limit. The message opens as Tab tries to leave the cell,
// so its answer is queued before the key is sent.
TEST_F(PoolScreensTest, AnOpeningValueAbove999IsRefusedInItsCell)
{
    Go(4101);
    driver->Press(QStringLiteral("btnYes"));
    ASSERT_EQ(driver->Page(), 4102);
    QarnGrid* grid = Grid("XGrid1");
    grid->FocusCell(0, 1);
    QTest::keyClicks(QApplication::focusWidget(), "Desk");
    grid->FocusCell(1, 1);
    QTest::keyClicks(QApplication::focusWidget(), "1000");
    qarn::test::Dialogs().Answer(mrOk);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Lets queued events run first, so a selection that moved late would still be caught by the
    // checks.
    QApplication::processEvents();
    EXPECT_EQ(Texts(), QStringList{"Value must be between 0 and 999."});
    EXPECT_EQ(grid->Col(), 1) << "the selection stays on the value";
    EXPECT_EQ(grid->Row(), 1);
}

TEST_F(PoolScreensTest, ABusinessPoolClearsTheIncomeTestAmountsAndIsSplit)
{
    // The warning speaks of amounts entered before, so these fields need some. After OK they must
    // be null, not merely zero.
    for (const int field : {2924, 2925, 2926})
        SetFieldVal(field, 100);
    CreateWorksheet(5, 1);
    SetFieldVal(712, 1000);
    SetFieldChecked(725);
    FreeWorksheet(5, 1);
    Go(1745);
    host->ReturnPage = 1707;
    Go(1749);
    EXPECT_TRUE(Named<QCheckBox>("chbCheckYes")->isEnabled());
    Named<QCheckBox>("chbCheckYes")->click();
    EXPECT_FALSE(FieldChecked(2467));
    Grid("XGrid1")->SetCell(0, 1, QStringLiteral("Drill"));
    // A cost of 1 gives the pool a row but adds 0 to the deduction after rounding, so the 375
    // comes from the opening 1000 alone.
    Grid("XGrid1")->SetCell(2, 1, QStringLiteral("1"));
    qarn::test::Dialogs().Answer(mrOk);
    Next();
    ASSERT_EQ(driver->Page(), 1750);
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts()[0].startsWith("You previously entered amounts relating to the low-value pool"));
    EXPECT_TRUE(IsNULL(2924) && IsNULL(2925) && IsNULL(2926));
    EXPECT_EQ(GetFieldVal(1376), 375); // 1000 x 37.5 % + 0
    // An odd total brings out the rounding: 70 % of 1001 is 700.7, stored as 701, and 30 % is
    // 300.3, stored as 300. Together they make 1001 again.
    SetFieldVal(1376, 1001);

    TypeAndLeave("PPLVPPerc", "70");
    TypeAndLeave("NPLVPPerc", "20");
    // Drops the low-value pool message shown earlier, or the list would hold two texts. 70 + 20 is
    // 90, so Next stays on 1750.
    qarn::test::Dialogs().Reset();
    qarn::test::Dialogs().Answer(mrOk);
    Next();
    EXPECT_EQ(driver->Page(), 1750);
    EXPECT_EQ(Texts(), QStringList{"Total apportioned (PP % + NPP %) must equal 100 %."});
    TypeAndLeave("NPLVPPerc", "30");
    EXPECT_EQ(GetFieldVal(1377), 701);
    EXPECT_EQ(GetFieldVal(1378), 300);
    qarn::test::SaveScreenshot(&window, "page_1750");
}

// The opening pool is the same as in the business test, but No stays ticked: page 1750 then hides
// the PP percentage and lets Next through with nothing typed.
TEST_F(PoolScreensTest, AnItem15PoolOfOtherAssetsGoesToItsSplit)
{
    CreateWorksheet(5, 1);
    SetFieldVal(712, 1000);
    SetFieldChecked(725);
    FreeWorksheet(5, 1);
    Go(1745);
    Go(1749);
    EXPECT_TRUE(Named<QCheckBox>("chbCheckNo")->isChecked());
    Next();
    ASSERT_EQ(driver->Page(), 1750);
    EXPECT_FALSE(Named<QWidget>("PPLVPPerc")->isVisible());
    Next();
    EXPECT_EQ(driver->Page(), 1754) << "G above 0 and No ticked";
}

// Field 725 alone does not count as content. With no opening value and no rows, Next passes over
// the split on 1750, returns to 1745 and removes the record.
TEST_F(PoolScreensTest, AnEmptyPoolDeletesItsWorksheet)
{
    CreateWorksheet(5, 1);
    SetFieldChecked(725);
    FreeWorksheet(5, 1);
    ASSERT_EQ(WorkSheetRecCount(5), 1);
    Go(1745);
    Go(1749);
    Next();
    EXPECT_EQ(driver->Page(), 1745);
    EXPECT_EQ(WorkSheetRecCount(5), 0);
}

} // namespace PoolScreensTestUnit
