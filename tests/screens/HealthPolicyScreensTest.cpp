// Private health insurance policy details: the codes offered, the rules of the policy
// grid in order, Next with its sums and the other insurers' names, and page 4606.
#include "ScreenFixture.h"

#include "Morvik/TaxButton.h"
#include "Morvik/XGrid.h"
#include "shell/InterviewForm.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"
#include "core/ReturnFile.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "validation/HealthPolicyRules.h"
#include "screens/deductions/WorkExpenseClaims.h"
#include "../support/Screenshot.h"
#include "../validation/HealthPolicyRows.h"
#include "../support/ScriptedDialogs.h"

#include <QtCore/QFile>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

namespace HealthPolicyScreensTestUnit {

using namespace HealthPolicy;
using HealthPolicyRows::Policy;

// Runs each test against a seeded field store: rows go into 2906 and 2907 first, then Visit shows
// a page and Next or a save makes it write back. Seeding has to come before Visit, as the grid
// shows the rows that were stored when its page was shown.
class HealthPolicyScreensTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        InitialiseReviewLabels();
        ScreenFixtureUnit::LoadDefinition();
        SetFieldStr(27, QStringLiteral("10/05/1960"));
    }
    // The first call in a test starts the host on the page; later calls move that same host, so
    // the fields stored so far stay in place.
    void Visit(int page)
    {
        if (!host)
            StartHost(page);
        else
            driver->Show(page);
    }
    void Next() { driver->Press(QStringLiteral("btnNext")); }
    // Looked up afresh on each call, because pages 4605 and 4606 both name their grid this way.
    // After Next the same call gives the new page's grid, so don't keep the pointer across a page
    // change.
    QarnGrid* Grid() const { return Named<QarnGrid>("etxgrdXGrid1"); }
    // Counts the rows held in the store, not those in a grid, so it can be asked whichever page is
    // shown.
    static int OtherInsurerCount() { return int(TableRowsOf(2907, OtherColCount).size()); }
};

TEST_F(HealthPolicyScreensTest, AMembershipNumberTakesItsListedMarksOnly)
{
    Visit(4605);
    // Qt gives keyboard focus only within the active window, so this comes before the cell is
    // focused.
    QApplication::setActiveWindow(Grid()->window());
    Grid()->FocusCell(MembershipCol, 1);
    // The editor may not exist until its cell has been focused, hence the order here and the null
    // check before typing.
    auto* editor = qobject_cast<QLineEdit*>(Grid()->Columns(MembershipCol)->CellControlIfCreated());
    ASSERT_NE(editor, nullptr);
    // Ten characters are typed and eight stay: the comma, point and slash are kept, while # and ~
    // are dropped.
    QTest::keyClicks(editor, QStringLiteral("AB,1.2/3#~"));
    EXPECT_EQ(editor->text(), QStringLiteral("AB,1.2/3"));
}

TEST_F(HealthPolicyScreensTest, NextStoresTheSumsAndKeepsNamesUntilTheCheckPasses)
{
    // The first policy has no claim code, so Next is refused; the blank row between the two must
    // not upset the check or the sums.
    StoreTableRows(2906, {Policy("OTH", "M1", "500", "150", "30", "", "1"), Policy("", "", "", "", "", ""),
                          Policy("HCF", "M2", "600", "170", "30", "A", "2")});
    // No policy carries membership OLD, so its name is the one to be pruned, but only by a Next
    // that passes.
    StoreTableRows(2907, {{"OTH", "M1", "Acme Health", "1"}, {"OTH", "OLD", "Gone Insurer", "9"}});
    Visit(4605);
    qarn::test::SaveScreenshot(&window, "page_4605");
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrOk);
    Next();
    ASSERT_EQ(driver->Page(), 4605);
    EXPECT_EQ(Texts(), QStringList{"A 'Tax claim code' must be present. Select the More button for further "
                                   "information."});
    EXPECT_EQ(OtherInsurerCount(), 2) << "a refused Next prunes no name";

    // The row is found by its membership number, since the grid need not keep the stored row
    // order.
    for (int row = 1; row <= Grid()->RowCount(); ++row)
        if (Grid()->GetCell(MembershipCol, row) == "M1")
            Grid()->SetCell(CodeCol, row, QStringLiteral("A"));
    Next();
    ASSERT_EQ(driver->Page(), 4606);
    // Premiums 500 + 600 give 1100 and rebates 150 + 170 give 320; the blank row adds nothing.
    EXPECT_EQ(GetFieldVal(2908), 1100);
    EXPECT_EQ(GetFieldVal(2909), 320);
    EXPECT_EQ(TableRowsOf(2907, OtherColCount), (TRows{{"OTH", "M1", "Acme Health", "1"}}));
    for (const QStringList& row : TableRowsOf(2906, ColCount))
        EXPECT_TRUE(HoldsData(row) || row.join(QString()).isEmpty()) << row.join('|').toStdString();
}

TEST_F(HealthPolicyScreensTest, DeletingTheLastOtherPolicyDropsItsNameAtTheNextNext)
{
    StoreTableRows(2906, {Policy("HCF", "M2", "600", "170", "30", "A", "2")});
    StoreTableRows(2907, {{"OTH", "M1", "Acme Health", "1"}});
    Visit(4605);
    Next();
    // With no OTH policy left there is no insurer to name, so Next goes past 4606 straight to
    // 7601.
    EXPECT_EQ(driver->Page(), 7601);
    EXPECT_EQ(OtherInsurerCount(), 0);
}

TEST_F(HealthPolicyScreensTest, OtherInsurersListEveryPolicyInOrder)
{
    // Memberships sort as text: the page keeps typed rows in membership order.
    TRows policies;
    // Numbers are padded to two digits so that text order is number order: unpadded, M10 would
    // sort before M2. The last value runs down from 19 to 6, so rows sorted by it would come out
    // reversed and fail. Only M02 is OTH, and its 18 matches the stored name row.
    for (int i = 1; i <= 14; ++i)
        policies.append(Policy(i == 2 ? "OTH" : "HCF", qPrintable(QStringLiteral("M%1").arg(i, 2, 10, QLatin1Char('0'))), "500", "150", "30",
                               "A", qPrintable(QString::number(20 - i))));
    StoreTableRows(2906, policies);
    StoreTableRows(2907, {{"OTH", "M02", "Acme Health", "18"}});
    Visit(4605);
    Next();
    ASSERT_EQ(driver->Page(), 4606);
    qarn::test::SaveScreenshot(&window, "page_4606");
    ASSERT_EQ(Grid()->RowCount(), 14);
    for (int row = 1; row <= 14; ++row)
        EXPECT_EQ(Grid()->GetCell(OtherMembershipCol, row), QStringLiteral("M%1").arg(row, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(Grid()->GetCell(OtherDetailsCol, 2), "Acme Health");

    // Row 1 is an HCF policy, so a name typed there must not stay. Moving on to row 3 ends the
    // edit before the cell is read.
    Grid()->FocusCell(OtherDetailsCol, 1);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Nobody"));
    Grid()->FocusCell(OtherDetailsCol, 3);
    EXPECT_EQ(Grid()->GetCell(OtherDetailsCol, 1), "");

    // Row 2 is the one OTH policy, so its empty name stops Next, though Back still leaves the
    // page.
    Grid()->SetCell(OtherDetailsCol, 2, QString());
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrOk);
    Next();
    EXPECT_EQ(driver->Page(), 4606);
    ASSERT_EQ(dialogs.Shown().size(), 1);
    EXPECT_TRUE(dialogs.Shown().first().text.startsWith("Enter the name of the private health insurer"));
    PressBack();
    EXPECT_EQ(driver->Page(), 4605);

    Next();
    ASSERT_EQ(driver->Page(), 4606);
    Grid()->SetCell(OtherDetailsCol, 2, QStringLiteral("Beta Health"));
    Next();
    EXPECT_EQ(driver->Page(), 7601);
    // Showing the page again proves the name was stored and not just left in the old grid.
    driver->Show(4606);
    EXPECT_EQ(Grid()->GetCell(OtherDetailsCol, 2), "Beta Health");
}

TEST_F(HealthPolicyScreensTest, ATypedRowIsUpperCasedMarkedAsTypedAndNumbered)
{
    StoreTableRows(2906, {Policy("HCF", "M2", "600", "170", "30", "A", "4")});
    Visit(4605);
    ASSERT_EQ(Grid()->GetCell(MembershipCol, 1), "M2");
    Grid()->SetRowCount(2);
    // Tab leaves the cell after typing, so the page has handled the entry by the time the cells
    // are read.
    const auto type = [this](int column, const char* text) {
        Grid()->FocusCell(column, 2);
        QTest::keyClicks(QApplication::focusWidget(), QLatin1String(text));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    };
    type(IdCol, "oth");
    type(MembershipCol, "ab1");
    type(PremiumsCol, "500");
    // Checked while rebate, benefit and code are still empty: the mark and the number come before
    // the row is complete. The existing policy has number 4, so this one gets 5.
    EXPECT_EQ(Grid()->GetCell(IdCol, 2), "OTH");
    EXPECT_EQ(Grid()->GetCell(MembershipCol, 2), "AB1");
    EXPECT_EQ(Grid()->GetCell(DownloadedCol, 2), "N");
    EXPECT_EQ(Grid()->GetCell(UniqueIdCol, 2), "5");
    type(RebateCol, "150");
    Grid()->SetCell(BenefitCol, 2, QStringLiteral("30"));
    Grid()->SetCell(CodeCol, 2, QStringLiteral("A"));

    Next();
    ASSERT_EQ(driver->Page(), 4606);
    const TRows stored = TableRowsOf(2906, ColCount);
    ASSERT_GE(stored.size(), 2);
    EXPECT_EQ(stored.at(1), Policy("OTH", "AB1", "500", "150", "30", "A", "5"));
}

TEST_F(HealthPolicyScreensTest, CodeEEmptiesTheAmountsAndSmallAmountsAskOnce)
{
    StoreTableRows(2906, {Policy("HCF", "M1", "500", "150", "30", "E", "1")});
    Visit(4605);
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrOk);
    Next();
    ASSERT_EQ(driver->Page(), 4605);
    ASSERT_EQ(dialogs.Shown().size(), 1);
    EXPECT_EQ(dialogs.Shown().first().caption, "Qarn 2015");
    // Code E clears all three amounts (500, 150 and 30) on the refused Next.
    for (int column : {PremiumsCol, RebateCol, BenefitCol})
        EXPECT_TRUE(Grid()->GetCell(column, 1).isEmpty()) << column;

    Grid()->SetRowCount(2);
    Grid()->SetCell(IdCol, 2, QStringLiteral("HCF"));
    for (int column : {MembershipCol, PremiumsCol, RebateCol, BenefitCol, CodeCol})
        Grid()->SetCell(column, 2, Policy("HCF", "M2", "100", "20", "30", "A").at(column));
    // Forgets the box shown for code E, so the count below covers the second Next alone.
    dialogs.Reset();
    dialogs.Answer(mrNo);
    Next();
    EXPECT_EQ(driver->Page(), 4605);
    ASSERT_EQ(dialogs.Shown().size(), 1);
    EXPECT_TRUE(dialogs.Shown().first().text.startsWith("Enter only the dollar amounts"));
    EXPECT_EQ(Grid()->Col(), PremiumsCol);
    // The amounts are unchanged, yet this Next passes because the question was already put during
    // this showing.
    Next();
    EXPECT_EQ(driver->Page(), 7601) << "asked once a showing";
}

TEST_F(HealthPolicyScreensTest, AnOpenBoxFailsTheCheckSilently)
{
    StoreTableRows(2906, {Policy("HCF", "M2", "600", "170", "30", "A", "1")});
    Visit(4605);
    auto& dialogs = qarn::test::Dialogs();
    dialogs.SetShowing(true);
    Next();
    EXPECT_EQ(driver->Page(), 4605);
    EXPECT_TRUE(dialogs.Shown().isEmpty());
    // The same policy passes once the box is gone, so the open box alone held the page.
    dialogs.SetShowing(false);
    Next();
    EXPECT_EQ(driver->Page(), 7601);
}

TEST_F(HealthPolicyScreensTest, TheQuestionRoutesByTheIncomeTests)
{
    SetFieldVal(117, 30);
    SetFieldChecked(2660);
    Visit(4601);
    EXPECT_FALSE(Named<QWidget>("lblQuestion") == nullptr);
    EXPECT_FALSE(host->btnNo->isEnabled());
    driver->Press(QStringLiteral("btnYes"));
    EXPECT_EQ(driver->Page(), 4602);
}

// The premium and rebate sums are written by the page's store step: File > Save and the
// autosave write a file holding the sums of the policies the page shows.
TEST_F(HealthPolicyScreensTest, TheSumsAreSavedByFileSaveAndTheAutosave)
{
    for (const auto& s : ScreenFixtureUnit::SaveWays) {
        SCOPED_TRACE(s.name);
        // From the second pass on, the page is moved off 4605 before the store is emptied, so the
        // later Visit shows 4605 anew with the new rows.
        if (host)
            Visit(4606);
        FreeFields(true);
        InitFields();
        ScreenFixtureUnit::FillPersonalDetails();
        // FreeFields emptied the store, including what SetUp had put here.
        SetFieldStr(27, QStringLiteral("10/05/1960"));
        CurrentFileName = InDocuments(QStringLiteral("policies.tax"));
        // A file left by the previous way of saving could otherwise make this one seem to work.
        QFile::remove(CurrentFileName);
        StoreTableRows(2906, {Policy("HCF", "M1", "500", "150", "30", "A", "1"),
                              Policy("HCF", "M2", "600", "170", "30", "A", "2")});
        Visit(4605);
        ASSERT_EQ(driver->Page(), 4605);
        // Next is never pressed, so the sums can only come from the save itself.
        s.save();
        QApplication::processEvents();
        EXPECT_EQ(driver->Page(), 4605);
        // Reading the file back makes the sums below those saved, not those still in memory.
        ASSERT_EQ(ScreenFixtureUnit::ReopenReturn(CurrentFileName), LoadResultOK);
        EXPECT_EQ(GetFieldVal(2908), 1100);
        EXPECT_EQ(GetFieldVal(2909), 320);
        qarn::test::Dialogs().Reset();
    }
}

} // namespace HealthPolicyScreensTestUnit
