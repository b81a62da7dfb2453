// Items 2, 5 and 6 as a user meets them: the payment grids typed cell by cell with
// their row checks, the totals Next stores whatever the check then says, the pension
// total queried once, the numbering of typed rows and the seniors offset details that
// go with the pensions.
#include "ScreenFixture.h"

#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace PaymentGridScreensTestUnit {

using ScreenFixtureUnit::ScreenTest;

// A page's grid field, its totals and the page Next leads to.
struct TGridPage {
    // Page numbers are the interview's own, and the totals test reaches each grid from the
    // question page one below it, for example 602 from 601.
    int page;
    // The store field that holds the grid as one flat list of cells, row after row, so a row
    // starts at a multiple of cells.
    int listField;
    int amountField;
    int taxField;
    int next;
    const char* screenClass;
    int cells; // a stored row's cells
};

// The gross total comes before the tax total in these initialisers although its field number is
// the higher one: here 56 takes the gross amounts and 55 the tax withheld.
const TGridPage AllowancesGrid{602, 405, 56, 55, 701, "TQ03_11", 7};
const TGridPage GovernmentAllowancesGrid{802, 401, 65, 64, 901, "TQ01_03", 9};
const TGridPage PensionsGrid{902, 402, 67, 66, 1001, "TQ02_02", 7};

// These texts are compared whole with what the box showed, so a changed word, space or line break
// fails the cases that expect them.
const QString PaymentAllColumns = QStringLiteral("All columns of the table must be completed if a description is entered.");
// Page 602 is expected to show this for equal amounts too: 500 gross with 500 tax is refused and
// 499 passes.
const QString AllowanceExceeds = QStringLiteral(
    "The amount you entered at 'Tax withheld' cannot exceed the amount of income shown. Check your payment summary to "
    "ensure that you have entered the correct amounts, or check the amounts with the payer.");
const QString PaymentNotBelow = QStringLiteral(
    "The amount at 'Tax withheld' cannot be greater than or equal to the amount of income shown. Check your payment "
    "summary to ensure that the amounts are correct, or check the amounts with the payer.");
const QString GrossAmountNoTax = QStringLiteral(
    "You have entered an amount in the 'Gross amount' column without showing an amount of tax withheld. Enter the "
    "amount of tax withheld as shown on your payment summary. If no tax was withheld, enter '0' in the 'Tax withheld' "
    "column.");
const QString PensionNoTax =
    QStringLiteral("Enter the amount of tax withheld. \r\nIf no tax was withheld from your pension or allowance, enter '0'.");
const QString PensionHighTotal = QStringLiteral(
    "The amounts you entered in the 'Gross amount' column add up to be more than the maximum amount for any pension or "
    "allowance to be shown at this item. Check that only amounts for Australian Government pensions and allowances "
    "have been entered. \r\n\r\nDo not include exempt income at this item. \r\n\r\nAustralian annuities and "
    "superannuation income streams should be shown at item 7.");

// A stored row: description, gross, tax, then flag, source and the page's other cells.
QStringList PaymentRow(const TGridPage& page, const QString& description, const QString& gross, const QString& tax,
                bool downloaded = false, const QString& id = QString())
{
    // The flag and source cells are filled even for a row with no description and no amounts, so
    // such a row is not made of blank cells alone.
    QStringList row{description, gross, tax, downloaded ? "Y" : "N", downloaded ? "0" : "2"};
    while (row.size() < page.cells)
        row.append(QString());
    // The number replaces the padding in the last cell. On page 802, with nine cells, it lands in
    // column 8, where the numbering test reads it back.
    if (!id.isEmpty())
        row[page.cells - 1] = id;
    return row;
}

// Shows a payment page from rows put in the store and types into its grid by keyboard, so the
// page's own cell and row handling runs.
class PaymentGridScreensTest : public ScreenTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first; the review labels follow, since the tests raise
        // markers and read whether they are still up.
        ScreenTest::SetUp();
        InitialiseReviewLabels();
    }
    // Puts the rows in the store before the page is shown, because the grid is filled from there.
    // The first call starts the host and later calls in the same test move the running one.
    QarnGrid* ShowGrid(const TGridPage& page, const QList<QStringList>& rows = {})
    {
        QStringList cells;
        for (const QStringList& row : rows)
            cells += row;
        // With no rows this stores an empty list, which replaces what an earlier case left. The
        // list is handed over by pointer and not deleted here.
        SetFieldLst(page.listField, new QStringList(cells));
        if (!host)
            StartHost(page.page);
        else
            driver->Show(page.page);
        // EXPECT rather than ASSERT, as a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_EQ(driver->Page(), page.page);
        return Named<QarnGrid>("XGrid1");
    }
    // A refused page left by the next case.
    static void Empty(QarnGrid* grid)
    {
        // Wipes the refused values from the grid, so they no longer stand in it when the next case
        // shows its page.
        grid->SetRowCount(1);
        grid->Clear();
    }
    static void TypeCell(QarnGrid* grid, int column, int row, const QString& text)
    {
        // The keys go to whatever widget holds the focus once the cell is entered, so the cell
        // must be focused before the typing.
        grid->FocusCell(column, row);
        QTest::keyClicks(QApplication::focusWidget(), text);
        // Moves to another cell of the same row, so the typed cell is left as a user leaves it:
        // from column 0 to 1, from the others to 0.
        grid->FocusCell(column == 0 ? 1 : 0, row);
    }
};

} // namespace PaymentGridScreensTestUnit

using namespace PaymentGridScreensTestUnit;

TEST_F(PaymentGridScreensTest, TypedRowsAreCheckedByEachPagesRulesTheLastRowToo)
{
    // The amounts sit on the borders of the rules: 300 tax on 300 gross is refused and 299 passes.
    // The same row can fail differently by page: a lone tax of 10 exceeds the income on 602 but is
    // an incomplete row on 902.
    const struct {
        const TGridPage* page;
        const char* description;
        const char* gross;
        const char* tax;
        QString message; // empty: passes
        // Set where the page should also move the selection to the tax cell, column 2 of row 1.
        bool taxSelected = false;
    } cases[] = {
        {&AllowancesGrid, "", "500", "500", AllowanceExceeds},
        {&AllowancesGrid, "", "500", "499", {}},
        {&AllowancesGrid, "", "", "10", AllowanceExceeds},
        {&AllowancesGrid, "", "100", "0", {}},
        {&AllowancesGrid, "Tips", "", "", PaymentAllColumns},
        {&GovernmentAllowancesGrid, "", "300", "300", PaymentNotBelow},
        {&GovernmentAllowancesGrid, "", "300", "299", {}},
        {&GovernmentAllowancesGrid, "Newstart", "300", "", GrossAmountNoTax, true},
        {&GovernmentAllowancesGrid, "Newstart", "", "", PaymentAllColumns},
        {&PensionsGrid, "Age", "500", "500", PaymentNotBelow},
        {&PensionsGrid, "Age", "0", "0", PaymentNotBelow},
        {&PensionsGrid, "Age", "500", "499", {}},
        {&PensionsGrid, "Age", "500", "", PensionNoTax},
        {&PensionsGrid, "", "", "10", PaymentAllColumns},
    };
    auto& dialogs = qarn::test::Dialogs();
    for (const auto& row : cases) {
        SCOPED_TRACE(std::to_string(row.page->page) + " " + row.description + "/" + row.gross + "/" + row.tax);
        dialogs.Reset();
        QarnGrid* grid = ShowGrid(*row.page);
        // An empty stored list still gives one row to type in. TypeCell below relies on that row
        // 1.
        ASSERT_EQ(grid->RowCount(), 1);
        for (const int column : {0, 1, 2}) {
            const char* text = column == 0 ? row.description : column == 1 ? row.gross : row.tax;
            // An empty text leaves its cell untouched, which is not the same as visiting it and
            // typing nothing.
            if (*text)
                TypeCell(grid, column, 1, QString::fromLatin1(text));
        }
        // The answer is queued before the press, because the box opens while Next is being
        // handled.
        if (!row.message.isEmpty())
            dialogs.Answer(mrOk);
        driver->Press("btnNext");
        if (row.message.isEmpty()) {
            EXPECT_EQ(driver->Page(), row.page->next);
            EXPECT_TRUE(dialogs.Shown().isEmpty());
            continue;
        }
        EXPECT_EQ(driver->Page(), row.page->page);
        // Comparing the whole list also proves that one box came up and no second one followed.
        EXPECT_EQ(Texts(), QStringList{row.message});
        if (row.taxSelected) {
            EXPECT_EQ(grid->Col(), 2);
            EXPECT_EQ(grid->Row(), 1);
        }
        Empty(grid);
    }
}

// The second row has 100 tax on 100 gross, which each of the three pages refuses, so Next stays
// put while the totals must still reach the store.
TEST_F(PaymentGridScreensTest, NextStoresTheTotalsWhateverTheCheckSaysWhileBackStoresNothing)
{
    auto& dialogs = qarn::test::Dialogs();
    for (const TGridPage* page : {&AllowancesGrid, &GovernmentAllowancesGrid, &PensionsGrid}) {
        SCOPED_TRACE(page->page);
        dialogs.Reset();
        const QString marker = QString::fromLatin1(page->screenClass);
        // The marker carries the name of the page's screen class. It is raised here so that the
        // check after Next can tell dropped from never shown.
        MakeReviewLabelVisible(marker);
        // Reached from its question, so that Back has a page to go to.
        QStringList cells = PaymentRow(*page, "One", "400", "50") + PaymentRow(*page, "Two", "100", "100");
        SetFieldLst(page->listField, new QStringList(cells));
        if (!host)
            StartHost(page->page - 1);
        else
            driver->Show(page->page - 1);
        driver->Press("btnYes");
        ASSERT_EQ(driver->Page(), page->page);
        dialogs.Answer(mrOk);
        driver->Press("btnNext");
        EXPECT_EQ(driver->Page(), page->page);
        // 400 + 100 gross and 50 + 100 tax, the refused row included.
        EXPECT_DOUBLE_EQ(GetFieldVal(page->amountField), 500);
        EXPECT_DOUBLE_EQ(GetFieldVal(page->taxField), 150);
        // Item 2 drops its marker on any Next; items 5 and 6 only on one that passes.
        EXPECT_EQ(DisplayReviewLabel(marker), page->page != 602);

        // Lowers the second row's tax to 10, so the grid now adds up to 500 and 60. The 7 and 1
        // put in the store match neither the old nor the new totals, so a Back that stored
        // anything would show.
        QarnGrid* grid = Named<QarnGrid>("XGrid1");
        grid->SetCell(2, 2, QStringLiteral("10"));
        SetFieldVal(page->amountField, 7);
        SetFieldVal(page->taxField, 1);
        PressBack();
        EXPECT_EQ(driver->Page(), page->page - 1);
        EXPECT_DOUBLE_EQ(GetFieldVal(page->amountField), 7);
        EXPECT_DOUBLE_EQ(GetFieldVal(page->taxField), 1);
    }
}

// The border lies at 27000: 20000 + 7000 passes without a box, and one dollar more is queried.
TEST_F(PaymentGridScreensTest, PensionsAboveTheMostAnyPensionCouldBeAreQueriedOncePerVisit)
{
    auto& dialogs = qarn::test::Dialogs();
    ShowGrid(PensionsGrid, {PaymentRow(PensionsGrid, "Age", "20000", "1000"), PaymentRow(PensionsGrid, "Carer", "7000", "0")});
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 1001);
    EXPECT_TRUE(dialogs.Shown().isEmpty());

    MakeReviewLabelVisible(QStringLiteral("TQ02_02"));
    ShowGrid(PensionsGrid, {PaymentRow(PensionsGrid, "Age", "20000", "1000"), PaymentRow(PensionsGrid, "Carer", "7001", "0")});
    // One answer serves both presses of Next below, since the second must not raise a box.
    dialogs.Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 902);
    EXPECT_EQ(Texts(), QStringList{PensionHighTotal});
    EXPECT_EQ(dialogs.Shown().last().type, mtWarning);
    // The queried Next keeps the marker, and the Next that leaves the page drops it.
    EXPECT_TRUE(DisplayReviewLabel(QStringLiteral("TQ02_02")));
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 1001);
    EXPECT_EQ(dialogs.Shown().size(), 1);
    EXPECT_FALSE(DisplayReviewLabel(QStringLiteral("TQ02_02")));
    EXPECT_DOUBLE_EQ(GetFieldVal(67), 27001);
}

// The downloaded numbers are 7 and 3, highest first, so the expected 8 can come neither from the
// last row plus one (4) nor from the row count (3).
TEST_F(PaymentGridScreensTest, ATypedRowIsNumberedAfterTheHighestDownloadedRow)
{
    QarnGrid* grid = ShowGrid(GovernmentAllowancesGrid, {PaymentRow(GovernmentAllowancesGrid, "Austudy", "900", "0", true, "7"),
                                                     PaymentRow(GovernmentAllowancesGrid, "Newstart", "800", "0", true, "3")});
    ASSERT_EQ(grid->RowCount(), 3) << "an empty row for typing follows the downloaded rows";
    EXPECT_TRUE(Named<QWidget>("AttentionTextLbl")->isVisible());
    TypeCell(grid, 0, 3, QStringLiteral("Youth allowance"));
    TypeCell(grid, 1, 3, QStringLiteral("50"));
    EXPECT_EQ(grid->GetCell(0, 3), "Youth allowance");
    // A typed row gets its flag and source from the page: not downloaded, and entered by hand.
    EXPECT_EQ(grid->GetCell(3, 3), "N");
    EXPECT_EQ(grid->GetCell(4, 3), "MANUAL");
    EXPECT_EQ(grid->GetCell(8, 3), "8");
    qarn::test::SaveScreenshot(host.get(), "page_802");
}

TEST_F(PaymentGridScreensTest, ARowOfDefaultsOnlyIsDroppedUnreported)
{
    // The stored row still has its N flag and its source cell; the page must treat it as empty all
    // the same.
    ShowGrid(AllowancesGrid, {PaymentRow(AllowancesGrid, "", "", "")});
    driver->Press("btnNext");
    EXPECT_NE(driver->Page(), 602);
    EXPECT_TRUE(qarn::test::Dialogs().Shown().isEmpty());
    // Either no list or a list of blank cells counts as dropped: joining the cells gives an empty
    // text when none of them holds anything.
    EXPECT_TRUE(GetFieldLst(405) == nullptr || GetFieldLst(405)->join(QString()).isEmpty());
    qarn::test::SaveScreenshot(host.get(), "page_602");
}

TEST_F(PaymentGridScreensTest, NoPensionsLeaveTheOffsetDetailsOfASeniorVeteranOnly)
{
    for (const bool veteran : {true, false}) {
        SCOPED_TRACE(veteran);
        SetFieldChecked(4);
        // At the end of the income year, 30/06/2015, the first birthday makes the person 65 and
        // the second 35. Nothing else differs between the two runs.
        SetFieldStr(27, veteran ? QStringLiteral("01/01/1950") : QStringLiteral("01/01/1980"));
        SetFieldStr(103, QStringLiteral("A"));
        SetFieldVal(67, 100);
        qarn::test::Dialogs().Answer(mrYes);
        if (!host)
            StartHost(901);
        else
            driver->Show(901);
        driver->Press("btnNo");
        EXPECT_EQ(driver->Page(), 1001);
        EXPECT_TRUE(IsNULL(67));
        // The pension total goes in both runs, but field 103 is kept for the older person and
        // cleared for the younger.
        EXPECT_EQ(IsNULL(103), !veteran);
    }
}

TEST_F(PaymentGridScreensTest, ZeroPensionTotalsClearThePensionerOffsetDetails)
{
    // Any text will do here, as the test asks whether the fields are emptied and not what they
    // hold.
    for (const int field : {411, 2048, 2319})
        SetFieldStr(field, QStringLiteral("X"));
    ShowGrid(PensionsGrid);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 1001);
    for (const int field : {411, 2048, 2319})
        EXPECT_TRUE(IsNULL(field)) << field;
    // Comes back to the page for its picture, since Next has left it.
    driver->Show(902);
    qarn::test::SaveScreenshot(host.get(), "page_902");
}
