// Items D12 to D15 and L1 as a user meets them: the contribution dates and the age-75
// limit, the fund details, the forestry and other-deduction tables and the losses.
#include "ScreenFixture.h"

#include "Morvik/TaxPickListColumn.h"
#include "Morvik/Textlbl.h"
#include "Morvik/XGrid.h"
#include "calc/CalcWorksheetTotals.h"
#include "core/ErrorList.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/LogManager.h"
#include "core/ReturnFile.h"
#include "core/ReviewLabels.h"
#include "core/SaveOpen.h"
#include "core/ValidationHooks.h"
#include "core/VariableManager.h"
#include "core/WorksheetStore.h"
#include "screens/deductions/SuperContributionDates.h"
#include "screens/deductions/WorkExpenseClaims.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"
#include "../support/TextEntry.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace LaterDeductionScreensTestUnit {

// Expected on both sides of the year: 15/06/2014 is too early and 01/07/2015 too late, and both
// give this text.
const QString InYear = QStringLiteral("The date of your last contribution must be within the current year.");
const QString Age75 = QStringLiteral(
    "The deduction is limited to contributions made on or before the 28th day of the month following the taxpayer's "
    "75th birthday.");

// Calls the date functions directly, without a screen. Someone born on 10/05/1940 turns 75 on
// 10/05/2015, the following month is June, and so the limit is 28/06/2015, that day included.
TEST(Age75Limit, FollowsTheDateOfBirth)
{
    const auto born1940 = Age75LimitDate(QStringLiteral("10/05/1940"));
    ASSERT_TRUE(born1940);
    EXPECT_EQ(*born1940, EncodeDate(2015, 6, 28));
    // The note says "prior to", so it names the day after the limit: 28/06/2015 is still accepted
    // and 29/06/2015 is the first date refused.
    EXPECT_EQ(Age75Note(born1940),
              "Only contributions with contribution dates prior to 29/06/2015 are allowable deductions.");
    EXPECT_EQ(CheckContributionDate("28/06/2015", born1940), TContributionDate::Valid);
    EXPECT_EQ(CheckContributionDate("29/06/2015", born1940), TContributionDate::AfterLimit);

    const auto born1930 = Age75LimitDate(QStringLiteral("10/05/1930"));
    // Here the limit passed years before the income year began. The note is then empty, yet the
    // checks below still refuse the first and the last day of the year as past the limit.
    EXPECT_EQ(*born1930, EncodeDate(2005, 6, 28));
    EXPECT_TRUE(Age75Note(born1930).isEmpty());
    EXPECT_EQ(CheckContributionDate("01/07/2014", born1930), TContributionDate::AfterLimit);
    EXPECT_EQ(CheckContributionDate("30/06/2015", born1930), TContributionDate::AfterLimit);

    // Without a date of birth the age rule is skipped rather than refusing every row.
    for (const char* birth : {"", "not a date"}) {
        const auto none = Age75LimitDate(QLatin1String(birth));
        EXPECT_FALSE(none) << birth;
        EXPECT_TRUE(Age75Note(none).isEmpty());
        EXPECT_EQ(CheckContributionDate("29/06/2015", none), TContributionDate::Valid);
    }

    // The year runs from 01/07/2014 to 30/06/2015. Text that is no date counts as before the year,
    // while an empty date passes, even with a limit that refuses the whole year; a missing date is
    // caught by the page's check of the row on leaving.
    EXPECT_EQ(CheckContributionDate("15/06/2014", std::nullopt), TContributionDate::BeforeYear);
    EXPECT_EQ(CheckContributionDate("01/07/2015", std::nullopt), TContributionDate::AfterYear);
    EXPECT_EQ(CheckContributionDate("rubbish", std::nullopt), TContributionDate::BeforeYear);
    EXPECT_EQ(CheckContributionDate("", born1930), TContributionDate::Valid);
    // The replacement is the nearest day inside the year: its first day for a date too early, its
    // last for one too late.
    EXPECT_EQ(ContributionDateReplacement(TContributionDate::BeforeYear), "01/07/2014");
    EXPECT_EQ(ContributionDateReplacement(TContributionDate::AfterYear), "30/06/2015");
    EXPECT_EQ(ContributionDateMessage(TContributionDate::AfterYear), InYear);
    EXPECT_EQ(ContributionDateMessage(TContributionDate::AfterLimit), Age75);
}

// Base of the screen tests below. A test stores its fields first, calls Visit so that the page
// loads them, queues the answers to the dialogs it expects, and then presses a button or leaves a
// cell.
class LaterDeductionScreensTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        InitialiseReviewLabels();
        ScreenFixtureUnit::LoadDefinition();
    }
    void TearDown() override
    {
        // The hooks are shared by the whole program, and one test below installs an audit that
        // fails. Putting back a default set keeps that audit out of the tests that run afterwards.
        ValidationHooks() = TValidationHooks();
        ScreenTest::TearDown();
    }

    // The first call of a test starts the host on the page, and later calls show the page in the
    // same host. It does not check that the page was reached, so a test that depends on it asserts
    // driver->Page() itself.
    void Visit(int page)
    {
        if (!host)
            StartHost(page);
        else
            driver->Show(page);
    }
    void Next() { driver->Press(QStringLiteral("btnNext")); }
    QarnGrid* Grid(const char* name = "XGrid1") const { return Named<QarnGrid>(name); }
    // Types into a cell and leaves it with Tab, as a user does.
    static void TypeAndTab(QarnGrid* grid, int column, int row, const QString& text)
    {
        // FocusCell gives the keyboard focus to the cell's editor, which is why the keys go to the
        // focus widget and not to the grid. The Tab then sets off the check made on leaving the
        // cell.
        grid->FocusCell(column, row);
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The PP amount of net exempt income in the calculations table.
    static double NetExemptIncomePP()
    {
        // The table is one flat list with four cells to a row, so index 6 is the third cell of the
        // second row (1 * 4 + 2). A list that is missing or too short gives 0, as does text that
        // is no number.
        const QStringList* cells = GetFieldLst(1313);
        return cells && cells->size() > 6 ? StrToFloatDef(cells->at(6), 0) : 0;
    }
};

TEST_F(LaterDeductionScreensTest, ContributionRowsAreCheckedInOrder)
{
    SetFieldStr(27, QStringLiteral("10/05/1940"));
    struct Case {
        QStringList row;
        const char* message;
    };
    // The cells are date, fund name, account number, ABN, TFN and amount. The first row lacks both
    // the date and a fund number, yet the date message alone is expected, which fixes the order of
    // the checks. Each later row gets past the checks before it and fails at the next.
    const Case cases[] = {
        {{"", "Fund", "", "", "", "100"}, "'Date of last contribution' must be completed."},
        {{"01/08/2014", "Fund", "", "", "", "100"}, "'Fund ABN' or 'Fund TFN' must be completed."},
        {{"01/08/2014", "", "", "", "123456782", "100"}, "'Name of fund or RSA' or 'Account No.' must be completed."},
        {{"01/08/2014", "Fund", "", "", "123456782", ""}, "'Amount paid' must be completed."},
    };
    auto& dialogs = qarn::test::Dialogs();
    Visit(4804);
    EXPECT_EQ(Named<TTextLbl>("lblAge75")->isVisible(), true);
    // Away from the cells checked on exit, so that the leave check meets every row.
    Grid()->FocusCell(1, 2);
    for (const Case& c : cases) {
        // All six cells are written, empty ones too, so nothing of the previous case is left in
        // the row.
        for (int column = 0; column < c.row.size(); ++column)
            Grid()->SetCell(column, 1, c.row.at(column));
        dialogs.Reset();
        // The answer is queued before Next because the dialog opens while the button press is
        // still being handled.
        dialogs.Answer(mrOk);
        Next();
        ASSERT_EQ(driver->Page(), 4804) << c.message;
        EXPECT_EQ(Texts(), QStringList{QLatin1String(c.message)});
    }
}

TEST_F(LaterDeductionScreensTest, ContributionDatesAreCheckedOnLeavingTheCell)
{
    SetFieldStr(27, QStringLiteral("10/05/1940"));
    StoreTableRows(574, {{"", "Fund", "", "", "123456782", "100", ""}});
    Visit(4804);
    qarn::test::SaveScreenshot(&window, "page_4804");
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrOk);
    // A date before the year is replaced by the first day of the year, and the focus stays on the
    // date so that the user sees the change.
    TypeAndTab(Grid(), 0, 1, "15/06/2014");
    EXPECT_EQ(Texts(), QStringList{InYear});
    EXPECT_EQ(Grid()->GetCell(0, 1), "01/07/2014");
    EXPECT_EQ(Grid()->Col(), 0);

    dialogs.Reset();
    dialogs.Answer(mrOk);
    // Clears the 01/07/2014 left by the first refusal, so that the date typed next is the cell's
    // whole entry.
    Grid()->SetCell(0, 1, QString());
    // This date lies inside the year but one day past the limit of 28/06/2015. No replacement is
    // offered here: the six cells of the row are emptied.
    TypeAndTab(Grid(), 0, 1, "29/06/2015");
    EXPECT_EQ(Texts(), QStringList{Age75});
    for (int column = 0; column < 6; ++column)
        EXPECT_TRUE(Grid()->GetCell(column, 1).isEmpty()) << column;
}

TEST_F(LaterDeductionScreensTest, AnInvalidAbnHoldsTheCell)
{
    // Someone born in 1960 turns 75 in 2035, far beyond this year, so the age note stays hidden.
    SetFieldStr(27, QStringLiteral("10/05/1960"));
    Visit(4804);
    EXPECT_FALSE(Named<TTextLbl>("lblAge75")->isVisible());
    TypeAndTab(Grid(), 0, 1, "01/08/2014");
    qarn::test::Dialogs().Answer(mrOk);
    // This has the eleven digits of an ABN but fails its check: the weighted sum is 455, which is
    // not a multiple of 89.
    TypeAndTab(Grid(), 3, 1, "12345678901");
    EXPECT_EQ(Texts(), QStringList{"Invalid Australian business number (ABN)"});
    EXPECT_EQ(Grid()->Col(), 3);
}

TEST_F(LaterDeductionScreensTest, TwoFundsGoToAttachmentsAndTheEmploymentWarningStopsOnce)
{
    // No date of birth: the late contribution is kept.
    SetFieldStr(1437, QStringLiteral("old"));
    StoreTableRows(574, {{"29/06/2015", "Fund A", "111", "", "123456782", "1000", ""},
                         {"01/08/2014", "Fund B", "222", "", "876543210", "500", ""}});
    // This audit fails each time it is called and leaves a W513 entry in the error list, which the
    // page answers with its own warning.
    ValidationHooks().PassAudit = [] {
        ErrorList().append(QStringLiteral("W513 - income from eligible employment"));
        return false;
    };
    Visit(4804);
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrOk);
    Next();
    ASSERT_EQ(driver->Page(), 4804);
    ASSERT_EQ(dialogs.Shown().size(), 1);
    EXPECT_EQ(dialogs.Shown().first().caption, "Warning");
    EXPECT_EQ(dialogs.Shown().first().helpContext, 9078);
    EXPECT_TRUE(dialogs.Shown().first().text.startsWith("Warning\r\nVerify that your claim"));
    // The audit would still fail and no answer is queued for this press. The page moves on because
    // the warning has already been given once.
    Next();
    EXPECT_EQ(driver->Page(), 4901);
    // The total is 1000 + 500. With two different funds there is no single value for fields 212
    // and 213, so they refer to the attachments instead.
    EXPECT_EQ(GetFieldVal(214), 1500);
    EXPECT_EQ(GetFieldStr(212), "See Attachments");
    EXPECT_EQ(GetFieldStr(213), "See Attachments");
    EXPECT_TRUE(IsNULL(1437));
    EXPECT_TRUE(IsNULL(1467));
    // Both rows are kept, at seven cells each.
    EXPECT_EQ(GetFieldLst(574)->size(), 14);
}

TEST_F(LaterDeductionScreensTest, ProjectPoolNoClearsTheWorksheetsAndGoesToForestry)
{
    CreateWorksheet(ProjectPoolWorksheetKind, 1);
    FreeWorksheet(ProjectPoolWorksheetKind, 1);
    SetFieldVal(1304, 500);
    SetFieldVal(1375, 20);
    SetFieldVal(1218, 30);
    Visit(4901);
    // Pressing No on a page with stored data asks before deleting; Yes lets the fields checked
    // below be cleared.
    qarn::test::Dialogs().Answer(mrYes);
    driver->Press(QStringLiteral("btnNo"));
    EXPECT_EQ(driver->Page(), 5901);
    for (int field : {767, 1304, 1375, 1218})
        EXPECT_TRUE(IsNULL(field)) << field;
}

TEST_F(LaterDeductionScreensTest, ForestryTableFiltersKeysAndHoldsOnBack)
{
    Visit(5901);
    driver->Press(QStringLiteral("btnYes"));
    ASSERT_EQ(driver->Page(), 5902);
    Grid()->FocusCell(0, 1);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("O'Neil-% 2"));
    // The accented letter is sent with its text given outright, so that it reaches the cell as
    // that character. It is dropped like the percent sign, while the apostrophe, hyphen, space and
    // digit stay.
    QTest::sendKeyEvent(QTest::KeyAction::Click, QApplication::focusWidget(), Qt::Key_Eacute, QStringLiteral("é"),
                        Qt::NoModifier);
    Grid()->FocusCell(1, 1);
    EXPECT_EQ(Grid()->GetCell(0, 1), "O'Neil- 2");
    qarn::test::SaveScreenshot(&window, "page_5902");

    const QString message = QStringLiteral("You must enter an Amount claimed for each Description entered.");
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrOk);
    Next();
    EXPECT_EQ(driver->Page(), 5902);
    // Back makes the same check as Next, so the row without an amount needs a second answer.
    dialogs.Answer(mrOk);
    PressBack();
    EXPECT_EQ(driver->Page(), 5902);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(Texts(), (QStringList{message, message}));

    TypeAndTab(Grid(), 1, 1, "250");
    Next();
    EXPECT_EQ(driver->Page(), 5001);
    EXPECT_EQ(GetFieldVal(2428), 250);
}

TEST_F(LaterDeductionScreensTest, OtherDeductionsMakeTheItemAndItsTotal)
{
    StoreTableRows(462, {{"Union fees", "O", "1200", "", "", ""}, {"Share advice", "IT5", "60", "", "", ""}});
    SetFieldVal(216, 300);
    Visit(5002);
    qarn::test::SaveScreenshot(&window, "page_5002");
    Next();
    EXPECT_EQ(driver->Page(), 5101);
    // The rows add up to 1200 + 60 = 1260. Field 98 adds the 300 already in field 216, giving
    // 1560, and field 2947 takes the 60 of the IT5 row alone.
    EXPECT_EQ(GetFieldVal(217), 1260);
    EXPECT_EQ(GetFieldStr(215), "See Attachments");
    EXPECT_EQ(GetFieldVal(98), 1560);
    EXPECT_EQ(GetFieldVal(2947), 60);
}

TEST_F(LaterDeductionScreensTest, OtherDeductionRowsMustBeComplete)
{
    StoreTableRows(462, {{"Union fees", "O", "", "", "", ""}});
    Visit(5002);
    qarn::test::Dialogs().Answer(mrOk);
    Next();
    EXPECT_EQ(driver->Page(), 5002);
    EXPECT_EQ(Texts(), QStringList{"Amount of other deductions required."});
    // The focus moves to the amount, the cell that the message asks for.
    EXPECT_EQ(Grid()->Col(), 2);
}

// The expense type is a list of display texts standing for the codes: a line picked by
// the arrows, by typing its first letters or by the mouse leaves its code in the cell.
TEST_F(LaterDeductionScreensTest, AnExpenseTypeCanBePickedByKeysOrMouse)
{
    using TWay = qarn::test::TPickWay;
    const struct {
        TWay way;
        const char* typed;
        const char* stored;
    } cases[] = {
        {TWay::Arrows, "", "O"},
        {TWay::Typing, "o", "O"},
        {TWay::Typing, "IT6", "IT6"},
        {TWay::Mouse, "", "IT6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(int(c.way)).arg(QLatin1String(c.typed)).toStdString());
        ClearField(462);
        // Each round ends on page 5101, so the grid of page 5002 is no longer open and cannot
        // store its old rows over these.
        StoreTableRows(462, {{"Union fees", "", "", "", "", ""}});
        Visit(5002);
        ASSERT_EQ(driver->Page(), 5002);
        Grid()->FocusCell(1, 1);
        auto* cell = qobject_cast<TqarnLookUpComboCell*>(QApplication::focusWidget());
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(qarn::test::PickLine(cell, c.way, 3, QLatin1String(c.typed), 1));
        if (c.way == TWay::Mouse) {
            // The closed list hands the window back.
            window.activateWindow();
            // Lets the window become active again before the Tab below looks for the focus widget.
            QApplication::processEvents();
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(Grid()->GetCell(1, 1), QLatin1String(c.stored));
        QApplication::processEvents();
        // The row also needs an amount, since Next refuses a row without one and the stored code
        // could not then be checked.
        Grid()->FocusCell(2, 1);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1200"));

        Next();
        EXPECT_EQ(driver->Page(), 5101) << Texts().join('|').toStdString();
        const QStringList* rows = GetFieldLst(462);
        ASSERT_TRUE(rows && rows->size() >= 3);
        EXPECT_EQ(rows->at(1), QLatin1String(c.stored));
        EXPECT_EQ(GetFieldVal(217), 1200);
    }
}

TEST_F(LaterDeductionScreensTest, EmptyingADescriptionAsksAndNoRestoresIt)
{
    StoreTableRows(462, {{"Union fees", "O", "100", "", "", ""}});
    Visit(5002);
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrNo);
    Grid()->FocusCell(0, 1);
    QWidget* editor = QApplication::focusWidget();
    // Deleting the text does not ask by itself; the question comes when Tab leaves the cell empty
    // on a row that still holds a type and an amount.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClick(editor, Qt::Key_Tab);
    ASSERT_EQ(dialogs.Shown().size(), 1);
    EXPECT_EQ(dialogs.Shown().first().text,
              "You have deleted the 'Description of claim' for a row that contains data. If you continue, all "
              "associated data with that row will be deleted. Are you sure you want to continue?");
    EXPECT_EQ(Grid()->GetCell(0, 1), "Union fees");
}

TEST_F(LaterDeductionScreensTest, LossesAvailableAreNeverNegative)
{
    StoreTableRows(516, {{"2012-13", "100", "200"}});
    Visit(5102);
    qarn::test::SaveScreenshot(&window, "page_5102");
    QarnGrid* calculations = Grid("XGrid2");
    ASSERT_NE(calculations, nullptr);
    EXPECT_EQ(calculations->GetCell(0, 2).left(22), "Net exempt income for ");
    calculations->FocusCell(2, 2);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("500"));
    calculations->FocusCell(3, 2);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("50"));
    // Going back to column 2 leaves column 3, so the 50 is taken before the results are read.
    calculations->FocusCell(2, 2);
    // Row 3 is what remains of the losses: 100 - 500 would be -400 and is shown as 0, while 200 -
    // 50 gives 150. The default of -1 makes an empty cell fail instead of passing as 0.
    EXPECT_EQ(StrToFloatDef(calculations->GetCell(2, 3), -1), 0);
    EXPECT_EQ(StrToFloatDef(calculations->GetCell(3, 3), -1), 150);
}

// The page's own label reaches the file, and so the printout, with its dash.
TEST_F(LaterDeductionScreensTest, TheNetExemptIncomeLabelKeepsItsDashThroughTheFile)
{
    StoreTableRows(516, {{"2012-13", "100", "200"}});
    Visit(5102);
    const QString label = QStringLiteral("Net exempt income for ") + TVariableManager::ReplaceVariables("<@IncomeYear>");
    // U+2013, the en dash, is not in Latin-1, so a narrow conversion on the way to the file would
    // lose it. The test proves nothing unless the label contains one.
    ASSERT_TRUE(label.contains(QChar(0x2013))) << label.toStdString();
    TypeAndTab(Grid("XGrid2"), 2, 2, QStringLiteral("500"));
    Next();
    ASSERT_NE(driver->Page(), 5102);
    SetFieldStr(1, QStringLiteral("123456782"));
    const QString path = InDocuments(QStringLiteral("losses.tax"));
    ASSERT_TRUE(SaveData(path, false, true));
    // Loads the saved file back, so that the check below reads what was written and not what the
    // store held before.
    ASSERT_EQ(ScreenFixtureUnit::ReopenReturn(path), LoadResultOK);
    ASSERT_NE(GetFieldLst(LossesCalculationGrid::Field), nullptr);
    EXPECT_TRUE(GetFieldLst(LossesCalculationGrid::Field)->contains(label))
        << GetFieldLst(LossesCalculationGrid::Field)->join('|').toStdString();
}

TEST_F(LaterDeductionScreensTest, OnlyTheNetExemptIncomeCanBeSelected)
{
    StoreTableRows(516, {{"2012-13", "100", "200"}});
    Visit(5102);
    QarnGrid* calculations = Grid("XGrid2");
    for (int column = 0; column < 4; ++column) {
        for (int row = 1; row <= 6; ++row) {
            // The grid counts its rows from 1 and the model from 0. Clicks on every cell of the
            // six rows must leave the selection in row 2, column 2 or 3.
            const QRect cell = calculations->visualRect(calculations->model()->index(row - 1, column));
            QTest::mouseClick(calculations->viewport(), Qt::LeftButton, {}, cell.center());
            EXPECT_EQ(calculations->Row(), 2) << column << "," << row;
            EXPECT_TRUE(calculations->Col() == 2 || calculations->Col() == 3) << column << "," << row;
        }
    }
}

TEST_F(LaterDeductionScreensTest, NoWithNetExemptIncomeAsksItsOwnQuestion)
{
    // The 500 in the second row is the net exempt income that brings up this page's own question;
    // the next test leaves that cell empty and expects another text.
    StoreTableRows(1313, {{"a", "", "100", "200"}, {"b", "", "500", ""}, {"c", "", "0", "0"}});
    StoreTableRows(516, {{"2012-13", "100", "200"}});
    // Counts matching log lines. The log may already hold some, so the test compares the counts
    // before and after each answer.
    const auto logged = [](const char* answer) {
        return int(ReadLog().count(QStringLiteral("|INFO|GENERAL|User asked to delete existing data, ") + answer));
    };
    const int declined = logged("declined");
    const int confirmed = logged("confirmed");
    Visit(5101);
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrNo);
    driver->Press(QStringLiteral("btnNo"));
    // Declining keeps the data but does not hold the user on the page.
    EXPECT_EQ(driver->Page(), 5201);
    EXPECT_EQ(logged("declined"), declined + 1);
    ASSERT_EQ(dialogs.Shown().size(), 1);
    EXPECT_EQ(dialogs.Shown().first().caption, "Warning");
    EXPECT_EQ(dialogs.Shown().first().text, "Data exists for this item\r\n\r\nAre you sure you want to delete it?"
                                            "\r\n\r\nIf you select 'Yes' all data for this item will be lost");
    EXPECT_EQ(NetExemptIncomePP(), 500);
    EXPECT_FALSE(IsNULL(516));

    driver->Show(5101);
    dialogs.Answer(mrYes);
    driver->Press(QStringLiteral("btnNo"));
    EXPECT_EQ(driver->Page(), 5201);
    EXPECT_EQ(logged("confirmed"), confirmed + 1);
    // Field 1313 need not be null here, as a missing list and a zero amount both read as 0.
    EXPECT_EQ(NetExemptIncomePP(), 0);
    for (int field : {516, 1393})
        EXPECT_TRUE(IsNULL(field)) << field;
}

TEST_F(LaterDeductionScreensTest, NoWithOnlyALossesTableAsksTheUsualQuestion)
{
    StoreTableRows(516, {{"2012-13", "100", "200"}});
    // The losses of 100 and 200 in the first row do not count as net exempt income: the second row
    // is blank, so the usual question is expected.
    StoreTableRows(1313, {{"a", "", "100", "200"}, {"b", "", "", ""}});
    Visit(5101);
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrYes);
    driver->Press(QStringLiteral("btnNo"));
    EXPECT_EQ(driver->Page(), 5201);
    ASSERT_EQ(dialogs.Shown().size(), 1);
    EXPECT_FALSE(dialogs.Shown().first().text.startsWith("Data exists for this item\r\n\r\nAre you sure"));
    EXPECT_TRUE(IsNULL(516));
}

} // namespace LaterDeductionScreensTestUnit
