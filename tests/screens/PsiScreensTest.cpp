// The personal services income item as a user walks it: the chain of tests and what
// each answer clears, the three grids with their checks and sums, the totals page, and
// the first page's No with the deferred losses question.
#include "ScreenFixture.h"

#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "core/IndustryCodes.h"
#include "core/WorksheetStore.h"
#include "calc/CalcTotals.h"
#include "online/ZltPrep.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace PsiScreensTestUnit {

// Each test stores fields, shows a page with Go, presses buttons through the driver, and then
// reads back the page number, the fields and the boxes shown. The field store is the shared state:
// loops run several cases within one test, so a case first sets or clears the fields it depends
// on. A page has to be shown before its controls are looked up, and a box's answer is queued
// before the press that raises it. The lodged text is read from a field list after PrepZlt has
// run.
constexpr int Question17 = 1701;

class PsiTest : public ScreenFixtureUnit::ScreenTest {
protected:
    // Looks the grid up afresh on every call, because pages 1612, 1613 and 1614 each show their
    // own grid under this one name. Call it only after Go has shown one of them.
    QarnGrid* Grid() const { return Named<QarnGrid>("XGrid1"); }
    // Rows count from 1 and columns from 0. Row(2, {"Associate", "A", "200"}) writes columns 0 to
    // 2 of the second row; columns beyond the given cells keep what they held.
    void Row(int row, std::initializer_list<const char*> cells) const
    {
        auto* grid = Grid();
        // The grid only ever grows here, so rewriting row 1 of a grid with two rows leaves the
        // second row in place.
        if (grid->RowCount() < row)
            grid->SetRowCount(row);
        int column = 0;
        for (const char* cell : cells)
            grid->SetCell(column++, row, QLatin1String(cell));
    }
};

} // namespace PsiScreensTestUnit

using namespace PsiScreensTestUnit;

// A path starts on the page of its first answer, not at the start of the item, so the later tests
// can be entered directly.
TEST_F(PsiTest, TheTestChainRoutesAndEachYesClearsTheLaterAnswers)
{
    const struct {
        const char* name;
        std::vector<std::pair<int, bool>> answers; // page, Yes
        int endPage;
    } paths[] = {
        {"results test met", {{1603, true}}, 1610},
        {"80% from one source", {{1603, false}, {1604, false}, {1605, true}}, 1611},
        {"none of the three tests", {{1607, false}, {1608, false}, {1609, false}}, 1611},
        {"business premises test", {{1609, true}}, 1610},
        {"No at 1605 leads to the three tests", {{1605, false}}, 1606},
    };
    for (const auto& path : paths) {
        SCOPED_TRACE(path.name);
        // Every answer starts out checked, so a path also has to cope with stale ones. In "none of
        // the three tests" 827 is set at the start, yet 1611 is expected, while the end of this
        // test expects 1610 when 827 is set; the No answers before 1609 therefore have to undo it.
        for (int field : {826, 827, 828, 1335, 1336, 1337, 1338, 176, 177})
            SetFieldChecked(field);
        Go(path.answers.front().first);
        for (const auto& [page, yes] : path.answers) {
            // Checked before each press, so a wrong turn is reported at the page where it happens
            // and not only at the end of the path.
            EXPECT_EQ(driver->Page(), page);
            driver->Press(yes ? "btnYes" : "btnNo");
        }
        EXPECT_EQ(driver->Page(), path.endPage);
    }
    // Yes at the results test clears every later answer and keeps its own pair.
    for (int field : {826, 827, 828, 1337, 1338, 176, 177})
        SetFieldChecked(field);
    Go(1603);
    driver->Press("btnYes");
    EXPECT_TRUE(FieldChecked(1335));
    // 1336 was checked at the start of the last path above, so this shows that Yes also takes back
    // the opposite answer of its own pair.
    EXPECT_FALSE(FieldChecked(1336));
    for (int field : {826, 827, 828, 1337, 1338, 176, 177})
        EXPECT_TRUE(IsNULL(field)) << field;
    // No at the last test still excludes when the employment test was met.
    SetFieldChecked(827);
    Go(1609);
    driver->Press("btnNo");
    EXPECT_EQ(driver->Page(), 1610);
}

// Each answer of the item's Yes/No pages is lodged as it was given: No as N.
TEST_F(PsiTest, EachAnswerIsLodgedAsGiven)
{
    // The first four characters of the lodged text are the tag and the fifth is the answer, so
    // "^IFPN" is tag "^IFP" with N.
    const struct {
        int page;
        bool yes;
        const char* lodged;
    } answers[] = {{1601, true, "^IFPY"},  {1601, false, "^IFPN"}, {1603, true, "^GUWY"},
                   {1603, false, "^GUWN"}, {1604, true, "^LCJY"},  {1604, false, "^LCJN"}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.lodged);
        // Both answers of a page run one after the other on the same store; clearing the pairs
        // keeps a Yes from lingering into the No case.
        for (int field : {2008, 2020, 1335, 1336, 176, 177})
            ClearField(field);
        Go(a.page);
        driver->Press(a.yes ? "btnYes" : "btnNo");
        // The lodged lines are built from the fields as they stand, so this has to follow the
        // press.
        PrepZlt();
        const QStringList* zlt = GetFieldLst(ZltTextField);
        ASSERT_NE(zlt, nullptr);
        const QString tag = QString::fromLatin1(a.lodged).left(4);
        QStringList lines;
        for (const QString& line : *zlt)
            if (line.startsWith(tag))
                lines << line;
        // Comparing the whole list catches a missing line, a second line with the same tag and a
        // wrong letter alike.
        EXPECT_EQ(lines, QStringList{QString::fromLatin1(a.lodged)});
    }
}

TEST_F(PsiTest, TheExclusionPageClearsTheAmountsAndKeepsTheAnswers)
{
    SetFieldChecked(1335);
    // The amounts are all nonzero beforehand, so a null afterwards can only come from passing the
    // exclusion page.
    for (int field : {131, 157, 261, 264, 284, 372, 387, 388})
        SetFieldVal(field, 10);
    Go(1610);
    qarn::test::SaveScreenshot(&window, "page_1610");
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), Question17);
    for (int field : {131, 157, 261, 264, 284, 372, 387, 388})
        EXPECT_TRUE(IsNULL(field)) << field;
    EXPECT_TRUE(FieldChecked(1335));
}

TEST_F(PsiTest, TheMainActivityMustComeFromTheList)
{
    auto& dialogs = qarn::test::Dialogs();
    Go(1611);
    qarn::test::SaveScreenshot(&window, "page_1611");
    auto* combo = Named<TQarnComboBox>("cbxBusinessActivity");
    combo->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(combo, "Zzqx not an industry");
    // Queued before Next, which raises the message box; the page must then stay and 984 must stay
    // null.
    dialogs.Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 1611);
    // value(0) gives an empty string when no box was shown, so the check fails cleanly instead of
    // reading past the end of the list.
    EXPECT_TRUE(Texts().value(0).startsWith("Description of main business or professional activity is required."));
    EXPECT_TRUE(IsNULL(984));

    InitialiseItemsBusinessAct();
    // Uses whatever entry is first, so the test doesn't depend on a particular industry; the list
    // has to be initialised before it is read.
    const TIndustryCode first = ItemsBusinessAct().at(0);
    Choose("cbxBusinessActivity", first.Description);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 1612);
    EXPECT_EQ(GetFieldNum(984), first.Code);
    // The text field holds the code padded with zeros to five digits: a code of 1110 would be
    // stored as "01110".
    EXPECT_EQ(GetFieldStr(2128), QStringLiteral("%1").arg(first.Code, 5, 10, QLatin1Char('0')));
    EXPECT_EQ(GetFieldNum(381), 1);
}

TEST_F(PsiTest, PaymentSummariesAreCheckedAndSummedByType)
{
    auto& dialogs = qarn::test::Dialogs();
    // With a gross of 1000, tax of 500 is exactly 50% and passes, while 501 is just over. A tax of
    // 0 counts as a column left empty. The first column is blank in every case, as it is the one
    // exempt from completion.
    const struct {
        const char* tax;
        const char* startsWith; // nullptr: passes
    } cases[] = {
        {"500", nullptr},
        {"501", "The amount you entered at 'Tax withheld' cannot exceed 50%"},
        {"0", "All columns (other than 'Payer's ABN/WPN') must be completed."},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.tax);
        dialogs.Reset();
        // Field 466 holds this page's rows. It is cleared before Go so that the previous case's
        // row isn't loaded again.
        ClearField(466);
        Go(1612);
        Row(1, {"", "Payer", "V", "1000", row.tax});
        if (row.startsWith)
            dialogs.Answer(mrOk);
        driver->Press("btnNext");
        if (row.startsWith) {
            EXPECT_EQ(driver->Page(), 1612);
            EXPECT_TRUE(Texts().value(0).startsWith(QLatin1String(row.startsWith))) << Texts().value(0).toStdString();
        } else {
            EXPECT_EQ(driver->Page(), 1613);
        }
    }
    dialogs.Reset();
    ClearField(466);
    Go(1612);
    Row(1, {"", "First payer", "V", "1000", "100"});
    Row(2, {"", "Second payer", "V", "2000", "200"});
    qarn::test::SaveScreenshot(&window, "page_1612");
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 1613);
    // Both rows are of type V, so 131 gets 1000 + 2000 and 388 gets the tax, 100 + 200. The sums
    // checked below it, 157 and 261, read as 0 because no row belongs to them.
    EXPECT_EQ(GetFieldVal(131), 3000);
    EXPECT_EQ(GetFieldVal(388), 300);
    EXPECT_EQ(GetFieldVal(157), 0);
    EXPECT_EQ(GetFieldVal(261), 0);
}

TEST_F(PsiTest, OtherIncomeAndDeductionsAreCheckedAndSummed)
{
    auto& dialogs = qarn::test::Dialogs();
    // A leftover sum of 5 must not survive a row whose amount is 0: the field ends up null, not 5.
    SetFieldVal(264, 5);
    Go(1613);
    Row(1, {"Payer", "0"});
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 1614);
    EXPECT_TRUE(IsNULL(264));

    // The type in the middle column is blank, which is enough to refuse Next and keep the page.
    Row(1, {"Home office", "", "300"});
    dialogs.Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 1614);
    EXPECT_EQ(Texts(), QStringList{"All columns must be completed."});
    Row(1, {"Home office", "O", "300"});
    Row(2, {"Associate", "A", "200"});
    qarn::test::SaveScreenshot(&window, "page_1614");
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 1615);
    // The type letter decides the sum: the A row's 200 goes to 284 and the O row's 300 to 372.
    EXPECT_EQ(GetFieldVal(284), 200);
    EXPECT_EQ(GetFieldVal(372), 300);
}

// An amount deleted on a table page is gone from the item's sums by every way off the page,
// not by Next alone: the totals and the lodged return lose it too.
TEST_F(PsiTest, AnAmountDeletedOnATablePageIsGoneFromTheSumsByEveryWayOff)
{
    const struct {
        int page;
        int grid;
        QStringList row;
        std::vector<int> emptied; // the columns deleted, last to first
        std::vector<std::pair<int, double>> sums;
    } pages[] = {
        {1612, 466, {"", "Payer", "V", "1000", "100"}, {4, 3, 2, 1}, {{131, 1000}, {388, 100}}},
        {1613, 474, {"Other payer", "500"}, {1, 0}, {{264, 500}}},
        {1614, 380, {"Home office", "O", "300"}, {2, 1, 0}, {{372, 300}}},
    };
    const char* const ways[] = {"Back by mouse", "another page shown", "the navigator's pick", "Next by mouse"};
    for (const auto& p : pages) {
        for (const char* way : ways) {
            SCOPED_TRACE(testing::Message() << p.page << ", " << way);
            // Back has a page to go back to.
            Go(301);
            SetFieldLst(p.grid, new QStringList(p.row));
            // The sums are stored as if an earlier visit had saved them, so leaving the page has
            // to replace them, not merely skip adding to them.
            for (const auto& [field, value] : p.sums)
                SetFieldVal(field, value);
            Go(p.page);
            ASSERT_EQ(driver->Page(), p.page);
            for (const int column : p.emptied) {
                // Focusing the cell first lets the keys go to whichever widget then has the focus,
                // as they would for a user; Ctrl+A and Delete then empty its text.
                Grid()->FocusCell(column, 1);
                QWidget* cell = QApplication::focusWidget();
                QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(cell, Qt::Key_Delete);
            }
            qarn::test::Dialogs().Reset();
            // Only the way with the matching name is taken. A name that matches none leaves the
            // page where it is, and the page check below fails.
            for (const auto& off : WaysOffThePage(301))
                if (QLatin1String(off.way) == QLatin1String(way))
                    off.leave();
            QApplication::processEvents();
            EXPECT_NE(driver->Page(), p.page) << Texts().join('|').toStdString();
            for (const auto& [field, value] : p.sums)
                EXPECT_EQ(GetFieldVal(field, true), 0) << field;
            // Recomputes the totals from the emptied sums before the return is prepared, so both
            // are judged on the same state.
            CalcTotals();
            EXPECT_EQ(GetFieldVal(387, true), 0);
            EXPECT_EQ(GetFieldVal(1350, true), 0);
            PrepZlt();
            const QStringList* zlt = GetFieldLst(ZltTextField);
            ASSERT_NE(zlt, nullptr);
            // With nothing left to report these tags must be absent altogether, not lodged with a
            // zero.
            for (const QString& line : *zlt)
                for (const char* tag : {"^FZZ", "^FZI", "^FZL"})
                    EXPECT_FALSE(line.startsWith(QLatin1String(tag))) << line.toStdString();
        }
    }
}

TEST_F(PsiTest, TheTotalsPageShowsNetPsi)
{
    // Total is 3000 + 400 + 500 + 100 = 4000; the deductions 200 + 300 leave a net of 3500.
    const std::pair<int, double> amounts[] = {{131, 3000}, {157, 400}, {261, 500}, {264, 100}, {284, 200}, {372, 300}};
    for (const auto& [field, value] : amounts)
        SetFieldVal(field, value);
    Go(1615);
    qarn::test::SaveScreenshot(&window, "page_1615");
    EXPECT_EQ(Named<TTaxEdit>("edtTotalPSI")->text(), "4000");
    EXPECT_EQ(Named<TTaxEdit>("edtNetPSI")->text(), "3500");
    driver->Press("btnNext");
    // Read only after Next, since this checks the stored net amount and not just the one
    // displayed.
    EXPECT_EQ(GetFieldVal(387), 3500);
}

TEST_F(PsiTest, NoOnTheFirstPageAsksAboutTheDeferredLossesItem)
{
    auto& dialogs = qarn::test::Dialogs();
    CreateWorksheet(6, 1);
    SetFieldStr(710, "Activity");
    FreeWorksheet(6, 1);
    SetFieldVal(383, 100);
    SetFieldVal(131, 1000);
    // Answers are used in the order queued: Yes lets 131 be cleared, and No keeps the 100 in 383.
    dialogs.Answer(mrYes); // clear item 14
    dialogs.Answer(mrNo);  // keep item 16
    Go(1601);
    driver->Press("btnNo");
    EXPECT_EQ(driver->Page(), Question17);
    ASSERT_EQ(dialogs.Shown().size(), 2u);
    EXPECT_TRUE(dialogs.Shown()[1].text.startsWith("Data exists for item 16"));
    EXPECT_TRUE(IsNULL(131));
    EXPECT_EQ(GetFieldVal(383), 100);
    // On page 1601 a No shows as 2008 checked and 2020 unchecked.
    EXPECT_TRUE(FieldChecked(2008));
    EXPECT_FALSE(FieldChecked(2020));
}
