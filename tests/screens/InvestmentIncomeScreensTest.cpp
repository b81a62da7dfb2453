// Items 9, 10 and 11 as a user meets them: attributed personal services income, gross
// interest and dividends, with rows downloaded by pre-fill beside typed ones.
#include "ScreenFixture.h"

#include "Morvik/PrefilledGridRows.h"
#include "Morvik/Textlbl.h"
#include "Morvik/XGrid.h"
#include "calc/CalcTotals.h"
#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "shell/InterviewForm.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace InvestmentIncomeScreensTestUnit {

using ScreenFixtureUnit::ScreenTest;

// A row of the gross interest list as pre-fill writes it: description, the shares,
// "Y", the holders, the account totals, source code 0, item "BI", the running number
// and an empty delete cell.
QStringList DownloadedInterestRow(const QString& description, double share, double tfn, int holders, int number)
{
    // Two decimals always, so 120 becomes "120.00", the form in which money stands in a stored
    // cell.
    const auto money = [](double value) { return QString::number(value, 'f', 2); };
    // The share and TFN amounts are one holder's; the account totals multiply them by the holders.
    // A share of 120 with 2 holders gives "120.00" in cell 1 and "240.00" in cell 5. The row must
    // come to exactly 11 cells, because the lists are joined without row marks.
    return {description,           money(share),  money(tfn),
            QStringLiteral("Y"),   QString::number(holders), money(share * holders),
            money(tfn * holders),  QStringLiteral("0"),      QStringLiteral("BI"),
            QString::number(number), QString()};
}

// A typed interest row as stored.
QStringList TypedInterestRow(const QString& description, const QString& interest, const QString& tfn)
{
    // Same 11 cells as a downloaded row, but with "N" in cell 3 and "2" as the source. The holders
    // and account totals do not apply, so they read "N/A".
    return {description,         interest,           tfn,        QStringLiteral("N"), QStringLiteral("N/A"),
            QStringLiteral("N/A"), QStringLiteral("N/A"), QStringLiteral("2"), QString(), QString(), QString()};
}

// A downloaded dividends row (13 cells).
QStringList DownloadedDividendRow(const QString& company)
{
    // One holder, so the account totals in cells 7 to 10 repeat the shares in cells 1 to 4. "Y" in
    // cell 5 marks the row as downloaded.
    return {company,         "10.00", "20.00", "8.57", "0.00", "Y",  "1", "10.00", "20.00", "8.57", "0.00",
            QStringLiteral("0"), QString()};
}

// A typed dividends row with the same amount unfranked, franked and as the credit.
QStringList TypedDividendRow(const QString& company, const QString& amount)
{
    const QString na = QStringLiteral("N/A");
    // The TFN cell after the three amounts stays empty. Five "N/A" cells stand where a downloaded
    // row has its holders and account totals, which keeps the row at 13 cells.
    return {company, amount, amount, amount, QString(), QStringLiteral("N"), na, na, na, na, na,
            QStringLiteral("2"), QString()};
}

// A typed PSI row: ABN, name, PSI, tax (8 cells).
QStringList PsiRow(const QString& name, const QString& psi, const QString& tax)
{
    // The ABN is left empty, so the cases built from this row also show that a missing ABN is not
    // refused.
    return {QString(), name, psi, tax, QStringLiteral("N"), QStringLiteral("2"), QString(), QString()};
}

// Helpers that put a grid on screen with known rows and work it by keyboard. The host lives on
// between calls within a test, so a loop of cases continues on whatever page the previous case
// ended.
class InvestmentIncomeScreensTest : public ScreenTest {
protected:
    // The page with the grid of that list field loaded from these rows.
    QarnGrid* ShowGrid(int page, int listField, const char* gridName, const QList<QStringList>& rows)
    {
        // A grid is stored as one flat list of cells, row after row. A row with a cell too few or
        // too many would shift all the rows behind it.
        QStringList cells;
        for (const QStringList& row : rows)
            cells += row;
        // After a refused Next the page is still open, so the grid is refilled in place and the
        // stored field is left alone. In the half test, the case after "100" / "50" comes this
        // way.
        if (host && driver->Page() == page) {
            auto* grid = Named<QarnGrid>(gridName);
            // The rows of the previous case go first, so that they cannot count in the totals of
            // this one.
            grid->SetRowCount(1);
            grid->Clear();
            grid->LoadGrid(&cells);
            return grid;
        }
        // The field must be filled before the page is shown, since the page loads its grid from
        // it.
        SetFieldLst(listField, new QStringList(cells));
        if (!host)
            StartHost(page);
        else
            driver->Show(page);
        // An EXPECT, because ASSERT returns without a value and cannot be used in a function that
        // returns a pointer.
        EXPECT_EQ(driver->Page(), page);
        return Named<QarnGrid>(gridName);
    }
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The key goes to whatever has the focus, so a cell must be focused first. Pending events
        // are then run, so that a check straight after sees their effect.
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QApplication::processEvents();
    }
    static void TypeCell(QarnGrid* grid, int column, int row, const QString& text)
    {
        grid->FocusCell(column, row);
        QTest::keyClicks(QApplication::focusWidget(), text);
        // Moves to another cell of the same row so that the typed one is left: from column 0 to 1,
        // from any other column to 0.
        grid->FocusCell(column == 0 ? 1 : 0, row);
    }
};

// Compared whole with the text shown, so it must match to the character, line break included.
const QString HalfInterestMessage = QStringLiteral(
    "The amount you entered at 'Your share of TFN amounts withheld' cannot be equal to or greater than 50% of the "
    "amount of income shown.\r\nCheck that you have entered the correct amounts.");

} // namespace InvestmentIncomeScreensTestUnit

using namespace InvestmentIncomeScreensTestUnit;

// The half test weighs the TFN amounts against field 73, the interest with its cents cut
// off, as the return's validation does: what the page passes, the return accepts.
TEST_F(InvestmentIncomeScreensTest, GrossInterestTotalsAndTheHalfTestAgainstTheStoredWholeDollars)
{
    // "100.99" with "50.40" tells the two readings apart: half of the stored 100 is 50, so it is
    // refused, while half of 100.99 would be 50.495 and let it pass. "101.50" with "50.50" meets
    // half of 101 exactly and is refused; "50.49" is a cent below and passes. No interest at all
    // refuses a TFN amount too.
    const struct {
        const char* interest;
        const char* tfn;
        bool refused;
        double field73;
        double field74;
    } cases[] = {
        {"100.99", "", false, 100, 0},      {"100.99", "0.40", false, 100, 0.40}, {"100", "50", true, 100, 50},
        {"100", "49.99", false, 100, 49.99}, {"", "10", true, 0, 10},           {"100", "0", false, 100, 0},
        {"100.99", "50.40", true, 100, 50.40}, {"101.50", "50.50", true, 101, 50.50},
        {"101", "50.49", false, 101, 50.49},
    };
    auto& dialogs = qarn::test::Dialogs();
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.interest) + " / " + row.tfn);
        dialogs.Reset();
        ShowGrid(1302, 409, "GrossInterestGrid", {TypedInterestRow("Bank", row.interest, row.tfn)});
        // The answer is scripted before the press, because the message comes up while the press is
        // still running.
        if (row.refused)
            dialogs.Answer(mrOk);
        driver->Press("btnNext");
        // Both totals are checked in the refused cases as well: "100" with "50" leaves 100 and 50
        // stored although the page stays.
        EXPECT_DOUBLE_EQ(GetFieldVal(73), row.field73);
        EXPECT_NEAR(GetFieldVal(74, true), row.field74, 1e-9);
        // The tick follows the cut-off interest, so it is off just for the case without interest.
        EXPECT_EQ(FieldChecked(2858), row.field73 > 0);
        if (row.refused) {
            EXPECT_EQ(driver->Page(), 1302);
            EXPECT_EQ(Texts(), QStringList{HalfInterestMessage});
        } else {
            EXPECT_EQ(driver->Page(), 1303);
            EXPECT_TRUE(dialogs.Shown().isEmpty());
        }
    }
}

TEST_F(InvestmentIncomeScreensTest, DownloadedInterestRowsRefuseTheirProtectedCellsAndTypedRowsGetDefaults)
{
    Global::SetPageIndex(1302);
    QarnGrid* grid = ShowGrid(1302, 409, "GrossInterestGrid", {DownloadedInterestRow("Savings", 120, 0, 2, 1)});
    // Rows count from 1 and the heading is not included: the downloaded row is 1, and the empty
    // row 2 takes the typed entry further down.
    ASSERT_EQ(grid->RowCount(), 2) << "an empty row after the downloaded one";
    EXPECT_TRUE(Named("AttentionDownloaded")->isVisible());
    auto& dialogs = qarn::test::Dialogs();

    // A character in the description of the downloaded row.
    grid->FocusCell(0, 1);
    dialogs.Answer(mrOk);
    QTest::keyClicks(QApplication::focusWidget(), "x");
    // The dialogs are not reset within this test, so the count runs on: one here, two after the
    // Delete key.
    ASSERT_EQ(dialogs.Shown().size(), 1);
    EXPECT_TRUE(dialogs.Shown().last().text.startsWith("This column cannot be edited as it is a pre-filled record."));
    EXPECT_EQ(grid->GetCell(0, 1), "Savings");

    // Delete in an information column.
    grid->FocusCell(5, 1);
    dialogs.Answer(mrOk);
    Key(Qt::Key_Delete);
    ASSERT_EQ(dialogs.Shown().size(), 2);
    EXPECT_EQ(dialogs.Shown().last().text,
              "You cannot edit this field as it is for information purposes only.\r\nMake any necessary adjustments "
              "to the Your Share columns.\r\nYou can delete the entire row by holding down Ctrl and pressing the "
              "Delete key.");

    // A typed row gets its defaults once it has a description and a cell is entered.
    TypeCell(grid, 0, 2, "Cash");
    TypeCell(grid, 1, 2, "35.50");
    EXPECT_EQ(grid->GetCell(3, 2), "N");
    EXPECT_EQ(grid->GetCell(4, 2), "N/A");
    EXPECT_EQ(grid->GetCell(6, 2), "N/A");
    EXPECT_EQ(grid->GetCell(7, 2), "MANUAL");
    qarn::test::SaveScreenshot(host.get(), "page_1302");

    // Ctrl+Delete takes the downloaded row away whole.
    grid->FocusCell(1, 1);
    dialogs.Answer(mrOk);
    Key(Qt::Key_Delete, Qt::ControlModifier);
    // Column 3 is the one that holds "Y" or "N".
    EXPECT_FALSE(GridContainsDownloadedData(*grid, 3));
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 1303);
    // Just the typed 35.50 is left, cut to 35. Had the downloaded row stayed, its share of 120
    // would be in the total too.
    EXPECT_DOUBLE_EQ(GetFieldVal(73), 35);
}

TEST_F(InvestmentIncomeScreensTest, ARowHoldingOnlyDefaultsIsDroppedOnLeaving)
{
    // The second row has no description or amounts, but its "N", "N/A" and "2" cells are filled,
    // so a plain test for empty cells would keep it.
    ShowGrid(1302, 409, "GrossInterestGrid",
             {TypedInterestRow("Bank", "12", ""), TypedInterestRow("", "", "")});
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 1303);
    ASSERT_NE(GetFieldLst(409), nullptr);
    // 11 cells are one interest row; with the second row kept there would be 22.
    EXPECT_EQ(GetFieldLst(409)->size(), 11);
}

TEST_F(InvestmentIncomeScreensTest, DividendsAreCutToWholeDollarsBesideTheTFNWithItsCents)
{
    // No stored rows, and the page still offers row 1 for typing.
    QarnGrid* grid = ShowGrid(1402, 508, "DividendsGrid", {});
    TypeCell(grid, 0, 1, "Bank shares");
    TypeCell(grid, 1, 1, "10.99");
    TypeCell(grid, 2, 1, "20.50");
    TypeCell(grid, 3, 1, "8.79");
    TypeCell(grid, 4, 1, "1.25");
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 1403);
    // Cut, not rounded: 10.99 gives 10 and 8.79 gives 8, where rounding would give 11 and 9. The
    // TFN amount alone keeps its cents.
    EXPECT_DOUBLE_EQ(GetFieldVal(75), 10);
    EXPECT_DOUBLE_EQ(GetFieldVal(76), 20);
    EXPECT_DOUBLE_EQ(GetFieldVal(77), 8);
    EXPECT_DOUBLE_EQ(GetFieldVal(78), 1.25);
}

// Cents that add up to whole dollars: 10.10 + 20.20 + 0.70 is a hair below 31 in binary.
TEST_F(InvestmentIncomeScreensTest, CentsThatAddUpToADollarCountInTheWholeDollarTotals)
{
    // The sum is cut, not its parts: 100.99 + 0.99 is 101.98 and counts as 101, while cutting each
    // row first would give 100. 0.10 + 0.20 shows that a sum below a dollar still gives 0.
    const struct {
        QStringList amounts;
        double total;
    } cases[] = {
        {{"10.10", "20.20", "0.70"}, 31},
        {{"0.70", "0.20", "0.10"}, 1},
        {{"0.10", "0.20"}, 0},
        {{"100.99", "0.99"}, 101},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amounts.join(" + ").toStdString());
        QList<QStringList> rows;
        for (const QString& amount : c.amounts)
            rows << TypedInterestRow("Bank", amount, "");
        ShowGrid(1302, 409, "GrossInterestGrid", rows);
        driver->Press("btnNext");
        ASSERT_EQ(driver->Page(), 1303);
        // Compared exactly on purpose: EXPECT_DOUBLE_EQ allows a few units in the last place and
        // could accept a total a hair below 31.
        EXPECT_EQ(GetFieldVal(73, true), c.total) << "after Next";
        // The totals are worked out again from the stored data and must agree with what the page
        // stored.
        CalcTotals();
        EXPECT_EQ(GetFieldVal(73, true), c.total) << "after the totals";
    }

    QList<QStringList> dividends;
    // The same amount goes in the unfranked, franked and credit columns, so the three fields must
    // all come to 31.
    for (const QString& amount : cases[0].amounts)
        dividends << TypedDividendRow("Company", amount);
    ShowGrid(1402, 508, "DividendsGrid", dividends);
    driver->Press("btnNext");
    ASSERT_EQ(driver->Page(), 1403);
    for (const int field : {75, 76, 77})
        EXPECT_EQ(GetFieldVal(field), 31) << "field " << field << " after Next";
    CalcTotals();
    for (const int field : {75, 76, 77})
        EXPECT_EQ(GetFieldVal(field), 31) << "field " << field << " after the totals";
}

TEST_F(InvestmentIncomeScreensTest, TheDividendsHelpFollowsTheColumnOnceThePageIsShown)
{
    QarnGrid* grid = ShowGrid(1402, 508, "DividendsGrid", {DownloadedDividendRow("Bank")});
    auto* help = Named<TTextLbl>("lblDividendGridHelp");
    EXPECT_EQ(help->CurrentSection(), 6);
    grid->FocusCell(1, 1);
    EXPECT_EQ(help->CurrentSection(), 6) << "the pre-fill note stays while the page is being shown";
    qarn::test::SaveScreenshot(host.get(), "page_1402");
    // From here on the help follows the focus. Without the wait the next check could still find
    // the pre-fill note.
    driver->WaitForAfterShow();
    grid->FocusCell(3, 1);
    // In the columns for typing the section is the column number plus one: column 3 shows section
    // 4, column 0 section 1.
    EXPECT_EQ(help->CurrentSection(), 4);
    // A read-only column has no editor to enter: the move itself shows its help.
    grid->FocusCell(7, 1);
    EXPECT_EQ(help->CurrentSection(), 6);
    grid->FocusCell(0, 2);
    EXPECT_EQ(help->CurrentSection(), 1);
}

TEST_F(InvestmentIncomeScreensTest, AForeignResidentsCompanyNameIsTestedOnNextNotOnBack)
{
    auto& dialogs = qarn::test::Dialogs();
    // The underscore in the name is what Next refuses.
    SetFieldLst(2007, new QStringList({"Shares_Co", "100"}));
    StartHost(1403);
    driver->Press("btnYes");
    ASSERT_EQ(driver->Page(), 1404);
    dialogs.Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 1404);
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts().first().startsWith("There are invalid characters. Valid characters for this table are:"));
    EXPECT_EQ(dialogs.Shown().last().type, mtError);
    qarn::test::SaveScreenshot(host.get(), "page_1404");
    // Clears the message from Next, so that the empty list after Back speaks for Back alone. The
    // bad name is still in the grid at that point.
    dialogs.Reset();
    PressBack();
    EXPECT_EQ(driver->Page(), 1403);
    EXPECT_TRUE(dialogs.Shown().isEmpty());

    SetFieldLst(842, new QStringList({"Bank #2", "40"}));
    driver->Show(1304);
    dialogs.Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 1304) << "\"#\" is refused on the interest grid too";
}

TEST_F(InvestmentIncomeScreensTest, AttributedPsiRowChecksInTheirOrderAndAOneRowGridIsChecked)
{
    // Exactly half passes here, 500 of 1000, unlike the interest page, where half is already
    // refused. An empty tax cell is not the same as "0" and has a message of its own.
    const struct {
        QStringList row;
        const char* message; // empty: passes
    } cases[] = {
        {PsiRow("Entity", "1000", "500"), ""},
        {PsiRow("Entity", "1000", "501"),
         "The amount you entered at 'Tax withheld' cannot exceed 50% of the amount of income shown. Check your payment "
         "summary to ensure that you have entered the correct amounts, or check the amounts with the payer."},
        {PsiRow("Entity", "1000", ""),
         "You have entered an amount in the 'Attributed PSI' column without showing an amount of tax withheld. Enter "
         "the amount of tax withheld as shown on your payment summary. If no tax was withheld, enter '0' in the 'Tax "
         "withheld' column."},
        {PsiRow("", "1000", "100"), "All columns (other than ABN) must be completed."},
    };
    auto& dialogs = qarn::test::Dialogs();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.message);
        dialogs.Reset();
        ShowGrid(1102, 102, "XGrid1", {row.row});
        // An empty message has the terminating zero as its first character, so the test is false
        // for the case that passes.
        if (*row.message)
            dialogs.Answer(mrOk);
        driver->Press("btnNext");
        if (*row.message) {
            EXPECT_EQ(driver->Page(), 1102);
            EXPECT_EQ(Texts(), QStringList{QString::fromUtf8(row.message)});
        } else {
            EXPECT_EQ(driver->Page(), 1301);
            EXPECT_DOUBLE_EQ(GetFieldVal(386), 1000);
            EXPECT_DOUBLE_EQ(GetFieldVal(385), 500);
        }
    }
}

TEST_F(InvestmentIncomeScreensTest, ClearingAnAttributedPsiEmptiesItsTaxAtTheNextEdit)
{
    QarnGrid* grid = ShowGrid(1102, 102, "XGrid1", {PsiRow("Entity", "1000", "300")});
    grid->FocusCell(2, 1);
    // One Backspace for each of the four digits of "1000".
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Backspace);
    // Moving to the name cell is the next edit. The keys did not touch column 3, so its 300 can
    // only have gone because the income was emptied.
    grid->FocusCell(1, 1);
    EXPECT_TRUE(grid->GetCell(3, 1).isEmpty());
    qarn::test::SaveScreenshot(host.get(), "page_1102");
}

TEST_F(InvestmentIncomeScreensTest, ATypedPsiRowGetsItsDefaultsOnceItHoldsAnABNANameOrAnAmount)
{
    const struct {
        const char* what;
        // The flag and source cells start empty, so "N" and "MANUAL" can only come from the grid.
        // One filled cell out of the first three must be enough.
        QStringList row; // ABN, name, PSI, tax, then an empty flag, source, id and delete cell
    } cases[] = {
        {"ABN", {"53004085616", "", "", "", "", "", "", ""}},
        {"name", {"", "Entity", "", "", "", "", "", ""}},
        {"attributed PSI", {"", "", "1000", "", "", "", "", ""}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        QarnGrid* grid = ShowGrid(1102, 102, "XGrid1", {row.row});
        ASSERT_EQ(grid->RowCount(), 1) << "no row is added for typing";
        // The cells entered are the tax and the ABN, and nothing is typed: entering them is enough
        // to bring the defaults.
        grid->FocusCell(3, 1);
        grid->FocusCell(0, 1);
        EXPECT_EQ(grid->GetCell(4, 1), "N");
        EXPECT_EQ(grid->GetCell(5, 1), "MANUAL");
    }
}

TEST_F(InvestmentIncomeScreensTest, TFNAmountsStopAtTheirColumnsMaximum)
{
    // The column is where the TFN amounts stand: 2 in the interest grid, 4 in the dividends grid.
    const struct {
        int page;
        int field;
        const char* grid;
        QStringList row;
        int column;
    } cases[] = {
        {1302, 409, "GrossInterestGrid", TypedInterestRow("Bank", "100", ""), 2},
        {1402, 508, "DividendsGrid", TypedDividendRow("Company", "100"), 4},
    };
    auto& dialogs = qarn::test::Dialogs();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.page);
        dialogs.Reset();
        QarnGrid* grid = ShowGrid(row.page, row.field, row.grid, {row.row});
        dialogs.Answer(mrOk);
        grid->FocusCell(row.column, 1);
        // Fifty cents above the maximum, so a check on whole dollars alone would miss it.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("99999999.50"));
        // The range is checked when the cell is left, so the message appears on Tab and not while
        // typing.
        Key(Qt::Key_Tab);
        EXPECT_EQ(Texts(), QStringList{QStringLiteral("Value must be between 0.00 and 99999999.00.")});
        // Puts back a value within the range, so that the refused one is not in the cell when the
        // next case changes the page.
        grid->SetCell(row.column, 1, QStringLiteral("0"));
    }
}

TEST_F(InvestmentIncomeScreensTest, NoMovesOnWhetherOrNotTheDataIsKept)
{
    const struct {
        int page;
        int field;
        const char* button;
        int next;
    } cases[] = {{1301, 73, "btnNo", 1401}, {1401, 75, "btnNo", 3201}, {1101, 386, "btnNo", 1301},
                 {1303, 842, "btnNo", 1401}, {1403, 2007, "btnNo", 3201}};
    auto& dialogs = qarn::test::Dialogs();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.page);
        dialogs.Reset();
        // List fields need cells and amount fields a number; either way the page opens with data
        // that "No" could discard.
        if (FieldType(row.field) == dtList || row.field == 842 || row.field == 2007)
            SetFieldLst(row.field, new QStringList({"Kept", "10"}));
        else
            SetFieldVal(row.field, 10);
        if (!host)
            StartHost(row.page);
        else
            driver->Show(row.page);
        ASSERT_EQ(driver->Page(), row.page);
        EXPECT_EQ(host->MustCompleteQuestion(), row.page == 1303) << "page 1303 must be answered";
        // Answers that the data should not be discarded: the page moves on all the same, and the
        // field must still hold its value.
        dialogs.Answer(mrNo);
        driver->Press(row.button);
        EXPECT_EQ(driver->Page(), row.next);
        // Also holds for page 1303, which had to be answered before the press: "No" counts as the
        // answer.
        EXPECT_FALSE(host->MustCompleteQuestion());
        EXPECT_FALSE(IsNULL(row.field)) << "kept";
    }
}
