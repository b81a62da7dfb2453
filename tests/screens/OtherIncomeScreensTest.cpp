// Item 24's other income as a user meets it: the category mask and its routing, the
// three grids and their checks; and the small items beside it: farm management
// deposits, bonuses and special professional income.
#include "ScreenFixture.h"

#include "Morvik/TaxCheckBox.h"
#include "Morvik/Textlbl.h"
#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace OtherIncomeScreensTestUnit {

using ScreenFixtureUnit::ScreenTest;

// These texts are compared in full with what the dialogs showed, so each must match the screen's
// wording to the letter, line breaks included.
const QString NoCategory = QStringLiteral("A category type has not been selected. If you did not have other income, "
                                          "select 'Back' then answer no to the question.");
const QString Exceeds = QStringLiteral("The amount you entered at 'Tax withheld' exceeds the amount of income shown. "
                                       "Please check your payment summary to ensure that you have entered the "
                                       "correct amounts, or check the amounts with the payer.");
const QString NoSchedule = QStringLiteral("Additional information schedule must be completed. Select 'Tools' in the "
                                          "Menu bar and then choose 'Additional information' and enter the years "
                                          "involved and, for each year, the amount that accrued.");
const QString OverThreshold = QStringLiteral("You have entered Deductible deposits that exceed the total maximum "
                                             "threshold of $400,000. Make a correction.");
const QString SameRepayments = QStringLiteral("You have entered the same amounts on a row for the 'Early repayments "
                                              "natural disaster' and the 'Other repayments' column.\r\n\r\nIs this "
                                              "correct?");

// A typed row of the lump sum grid (447).
QStringList ArrearsRow(const QString& description, const QString& payment, const QString& tax)
{
    // A row is always eight cells, empty ones included, because field 447 is filled with one flat
    // list and a missing cell would shift everything after it.
    return {description, payment, tax, QStringLiteral("N"), QStringLiteral("2"), QString(), QString(), QString()};
}

// Puts the rows end to end in the flat form the fields take. Two deposit rows of four cells, for
// example, give eight strings.
QStringList JoinedRows(const QList<QStringList>& rows)
{
    QStringList cells;
    for (const QStringList& row : rows)
        cells += row;
    return cells;
}

// Adds short ways to reach the grids and boxes by name, to type into a cell and to satisfy the
// schedule check.
class OtherIncomeScreensTest : public ScreenTest {
protected:
    // XGrid1 is the usual grid name. The category 2 page also has a grid of its own name, which a
    // test passes in.
    QarnGrid* Grid(const char* name = "XGrid1") const { return Named<QarnGrid>(name); }
    TTaxCheckBox* Box(const char* name) const { return Named<TTaxCheckBox>(name); }
    // Types into a cell and leaves it for another, as the user does.
    static void TypeCell(QarnGrid* grid, int column, int row, const QString& text)
    {
        // Focusing the cell first sends the keys to whichever widget then has the focus. Moving to
        // another column ends the entry and lets the grid's checks run: column 0 goes to 1, and
        // any other column goes to 0.
        grid->FocusCell(column, row);
        QTest::keyClicks(QApplication::focusWidget(), text);
        grid->FocusCell(column == 0 ? 1 : 0, row);
    }
    // The scheduled line that lets a lump sum in arrears leave its page.
    static void FillSchedule() { SetFieldLst(926, new QStringList{QStringLiteral("2013"), QStringLiteral("1000")}); }
};

} // namespace OtherIncomeScreensTestUnit

using namespace OtherIncomeScreensTestUnit;

// Each bit of field 552 stands for one grid page: 1 for 2606, 2 for 2607 and 8 for 2609. Mask 9 is
// 8 + 1 and so visits 2606 and then 2609, while masks without 8 go on to 2701.
TEST_F(OtherIncomeScreensTest, TheCategoryMaskRoutesThroughTheTickedGrids)
{
    struct TCase {
        int mask;
        QList<int> pages;
    };
    const TCase cases[] = {{8, {2609}}, {9, {2606, 2609}}, {3, {2606, 2607, 2701}}, {2, {2607, 2701}}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.mask);
        // The payment is zero so that page 2606 can be left without a schedule. The fields are
        // filled again on every pass because a mask without bit 1 clears them.
        SetFieldLst(447, new QStringList(ArrearsRow("Arrears", "0", "0")));
        // EnteredZero is a zero that was typed, so the field is not null and its clearing can be
        // seen.
        SetFieldVal(849, EnteredZero);
        SetFieldNum(552, c.mask);
        Go(2604);
        driver->Press("btnNext");
        EXPECT_EQ(GetFieldNum(552), c.mask);
        if (!(c.mask & 1)) {
            EXPECT_TRUE(IsNULL(447) && IsNULL(849)) << "an unticked category is cleared without a question";
        }
        // Next is pressed on every listed page but the last, so the route beyond the final page is
        // not checked here.
        for (int index = 0; index < c.pages.size(); ++index) {
            ASSERT_EQ(driver->Page(), c.pages[index]);
            if (index + 1 < c.pages.size())
                driver->Press("btnNext");
        }
    }
    // Checked after all the masks: clearing and routing brought up no message in any of them.
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(OtherIncomeScreensTest, NextWithNoCategoryTickedTellsWhyAndClearsNothing)
{
    SetFieldNum(552, 1);
    SetFieldVal(849, 500);
    SetFieldLst(448, new QStringList{QStringLiteral("Prize"), QStringLiteral("40"), QString()});
    Go(2604);
    qarn::test::SaveScreenshot(&window, "page_2604");
    ASSERT_TRUE(Box("category1LSPACheckBox")->isChecked());
    // setChecked does not emit clicked, so the box is emptied without the deletion question that a
    // user's click on a category with data would raise.
    Box("category1LSPACheckBox")->setChecked(false);
    qarn::test::Dialogs().Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(Texts(), QStringList{NoCategory});
    EXPECT_EQ(driver->Page(), 2604);
    // Next is refused before anything is stored: the amounts are still there, and field 552 still
    // holds the mask 1 although no box is ticked.
    EXPECT_EQ(GetFieldVal(849), 500);
    EXPECT_FALSE(IsNULL(448));
    EXPECT_EQ(GetFieldNum(552), 1);
}

// Mask 3 ticks both category 1 boxes, but only the lump sum one has data, an amount of 700 and a
// tick in field 2446. The other can therefore be unticked without a question.
TEST_F(OtherIncomeScreensTest, UntickingAsksOnlyWhenTheCategoryHoldsData)
{
    auto& dialogs = qarn::test::Dialogs();
    SetFieldNum(552, 3);
    SetFieldVal(849, 700);
    SetFieldChecked(2446);
    Go(2604);
    Box("category1OtherCheckBox")->click();
    EXPECT_TRUE(Texts().isEmpty()) << "other category 1 income holds nothing";
    EXPECT_FALSE(Box("category1OtherCheckBox")->isChecked());

    // After No the box must be ticked again, although the click itself had already unticked it.
    dialogs.Answer(mrNo);
    Box("category1LSPACheckBox")->click();
    ASSERT_EQ(Texts(), QStringList{QStringLiteral("Unticking this check box will result in Category 1 payment data "
                                                  "being deleted.\r\nAre you sure you want to delete this income?")});
    EXPECT_TRUE(Box("category1LSPACheckBox")->isChecked());
    EXPECT_EQ(GetFieldVal(849), 700);

    // Yes clears the tick in field 2446 along with the amount in 849.
    dialogs.Answer(mrYes);
    Box("category1LSPACheckBox")->click();
    EXPECT_FALSE(Box("category1LSPACheckBox")->isChecked());
    EXPECT_TRUE(IsNULL(849));
    EXPECT_FALSE(FieldChecked(2446));
}

TEST_F(OtherIncomeScreensTest, TaxAboveThePaymentIsQueriedOnceAVisit)
{
    // With the schedule in place, the only thing left to stop Next is the tax of 1200 against a
    // payment of 1000.
    FillSchedule();
    SetFieldNum(552, 1);
    Go(2606);
    QarnGrid* grid = Grid();
    // The description goes in first, because the grid discards an amount on a row without one.
    TypeCell(grid, 0, 1, "Arrears");
    TypeCell(grid, 1, 1, "1000");
    TypeCell(grid, 2, 1, "1200");
    qarn::test::SaveScreenshot(&window, "page_2606");
    qarn::test::Dialogs().Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 2606);
    EXPECT_EQ(Texts(), QStringList{Exceeds});
    // The amounts are unchanged and no answer is scripted, so this passes only if the query is not
    // raised a second time.
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 2701);
    EXPECT_EQ(Texts().size(), 1);
    EXPECT_EQ(GetFieldVal(849), 1000);
    EXPECT_EQ(GetFieldVal(848), 1200);
}

// A payment of 1 is already enough to require the schedule. Next and Back are both refused, each
// with its own message, so an answer is queued before each of them.
TEST_F(OtherIncomeScreensTest, APaymentNeedsTheScheduleOnNextAndBack)
{
    auto& dialogs = qarn::test::Dialogs();
    SetFieldNum(552, 1);
    SetFieldLst(447, new QStringList(ArrearsRow("Arrears", "1", "0")));
    Go(2604);
    driver->Press("btnNext");
    ASSERT_EQ(driver->Page(), 2606);
    dialogs.Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 2606);
    dialogs.Answer(mrOk);
    PressBack();
    EXPECT_EQ(driver->Page(), 2606);
    EXPECT_EQ(Texts(), (QStringList{NoSchedule, NoSchedule}));
}

// The counterpart of the test above: the row is there with its description, but a total of 0 lets
// Next through without the schedule.
TEST_F(OtherIncomeScreensTest, APaymentTotallingZeroNeedsNoSchedule)
{
    SetFieldNum(552, 1);
    SetFieldLst(447, new QStringList(ArrearsRow("Arrears", "0", "0")));
    Go(2606);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 2701);
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(OtherIncomeScreensTest, AmountsNeedADescriptionAndTaxNeedsAPayment)
{
    SetFieldNum(552, 1);
    SetFieldLst(447, new QStringList(ArrearsRow("Arrears", "1000", "100")));
    Go(2606);
    QarnGrid* grid = Grid();
    // Row 2 has no description, so the 500 must be gone once the cell is left.
    TypeCell(grid, 1, 2, "500");
    EXPECT_TRUE(grid->GetCell(1, 2).isEmpty());

    // The payment of 1000 is selected and deleted as a user would do it. Leaving the cell then has
    // to remove the tax of 100 on the same row too.
    grid->FocusCell(1, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    grid->FocusCell(0, 1);
    EXPECT_TRUE(grid->GetCell(1, 1).isEmpty());
    EXPECT_TRUE(grid->GetCell(2, 1).isEmpty()) << "no tax without a payment";

    SetFieldNum(552, 2);
    // This is another page, so from here the grid is looked up again instead of using the pointer
    // taken on 2606.
    Go(2607);
    TypeCell(Grid(), 1, 1, "75");
    EXPECT_TRUE(Grid()->GetCell(1, 1).isEmpty());
}

// The second cell, the income type, is left empty while an amount of 500 is present. After the
// message the grid must stand on column 1, which is that cell, as columns count from 0.
TEST_F(OtherIncomeScreensTest, ACategory2RowNeedsItsIncomeType)
{
    SetFieldNum(552, 8);
    SetFieldLst(847, new QStringList{QStringLiteral("Royalties"), QString(), QStringLiteral("500"), QStringLiteral("N"),
                                     QStringLiteral("2"), QString(), QString(), QString()});
    Go(2609);
    qarn::test::SaveScreenshot(&window, "page_2609");
    qarn::test::Dialogs().Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 2609);
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("Income Type is required when entering category 2 income.")});
    EXPECT_EQ(Grid("Category2IncomeXGrid")->Col(), 1);
}

// The net is the repayments minus the deposits: a deposit of 5000 gives -5000, and a repayment of
// 3000 gives 3000. Deposits of exactly 400000 pass, and 400001 is refused.
TEST_F(OtherIncomeScreensTest, FarmDepositsAreCappedAndNetted)
{
    struct TCase {
        QList<QStringList> rows;
        bool leaves;
        // Compared only when the page is left; the refused case never reads it.
        double net;
    };
    const TCase cases[] = {
        {{{"Deposit", "400000", "", ""}}, true, -400000},
        {{{"Deposit", "5000", "", ""}, {"Repaid", "", "", "5000"}}, true, EnteredZero},
        // Cents that cancel out (0.10 + 0.20 against 0.30) net to the typed 0, not to binary noise.
        {{{"Deposit", "0.30", "", ""}, {"Repaid", "", "0.10", "0.20"}}, true, EnteredZero},
        {{{"Deposit", "5000", "", ""}}, true, -5000},
        {{{"Repaid", "", "", "3000"}}, true, 3000},
        {{{"Deposit", "400001", "", ""}}, false, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.rows.first().join(QLatin1Char('/')).toStdString());
        qarn::test::Dialogs().Reset();
        // The result of the case before is removed, so a net that was not calculated cannot pass
        // on an old value.
        ClearField(167);
        SetFieldLst(433, new QStringList(JoinedRows(c.rows)));
        Go(1902);
        if (!c.leaves)
            qarn::test::Dialogs().Answer(mrOk);
        driver->Press("btnNext");
        if (!c.leaves) {
            EXPECT_EQ(driver->Page(), 1902);
            EXPECT_EQ(Texts(), QStringList{OverThreshold});
            continue;
        }
        EXPECT_NE(driver->Page(), 1902);
        EXPECT_TRUE(Texts().isEmpty());
        EXPECT_DOUBLE_EQ(GetFieldVal(167), c.net);
    }
}

// The last row has 1000 in both repayment columns. No keeps the page and puts the grid on that
// row, number 2, and Yes accepts the amounts and moves on.
TEST_F(OtherIncomeScreensTest, EqualRepaymentsOnTheLastRowAreQueried)
{
    auto& dialogs = qarn::test::Dialogs();
    SetFieldLst(433, new QStringList(JoinedRows({{"Deposit", "2000", "", ""}, {"Repaid", "", "1000", "1000"}})));
    Go(1902);
    qarn::test::SaveScreenshot(&window, "page_1902");
    dialogs.Answer(mrNo);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 1902);
    EXPECT_EQ(Texts(), QStringList{SameRepayments});
    EXPECT_EQ(Grid()->Row(), 2);
    dialogs.Answer(mrYes);
    driver->Press("btnNext");
    EXPECT_NE(driver->Page(), 1902);
    EXPECT_EQ(GetFieldVal(2054), 2000);
}

TEST_F(OtherIncomeScreensTest, BonusesTakeADescriptionAndGiveTheirCode)
{
    Go(2502);
    TypeCell(Grid(), 1, 1, "500");
    EXPECT_TRUE(Grid()->GetCell(1, 1).isEmpty());
    qarn::test::SaveScreenshot(&window, "page_2502");

    // The lists are filled while another page is up, so that 2502 reads them when it opens and
    // does not still hold its earlier, empty grid.
    Go(2501);
    SetFieldLst(540, new QStringList{QStringLiteral("Policy 7")});
    SetFieldLst(429, new QStringList{QStringLiteral("Policy"), QStringLiteral("700"), QString()});
    Go(2502);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 3001);
    EXPECT_EQ(GetFieldStr(201), QStringLiteral("A"));
    EXPECT_EQ(GetFieldVal(200), 700);
    EXPECT_FALSE(IsNULL(540));

    // With no bonus rows left, Next must take back both the code in field 201 and the list in
    // field 540.
    SetFieldLst(429, new QStringList);
    Go(2502);
    driver->Press("btnNext");
    EXPECT_TRUE(GetFieldStr(201).isEmpty());
    EXPECT_TRUE(IsNULL(540));
}

// No button is pressed: the results have to follow the typing. New income gives 10000 - 2000 =
// 8000 in field 543, and adding the shown 5000 - 1000 = 4000 makes the $12,000 in the label.
TEST_F(OtherIncomeScreensTest, ProfessionalIncomeFollowsEveryKey)
{
    Go(2602);
    TypeInto("edtNewProfessionalIncome", "10000");
    TypeInto("edtNewProfessionalDeductions", "2000");
    TypeInto("edtShownProfessionalIncome", "5000");
    TypeInto("edtShownProfessionalDeductions", "1000");
    qarn::test::SaveScreenshot(&window, "page_2602");
    EXPECT_EQ(GetFieldVal(543), 8000);
    EXPECT_TRUE(Named<TTextLbl>("lblAveragingIncome")->GetPlainText().contains(QStringLiteral("$12,000")));

    // Deductions of 12000 against income of 10000 would give -2000, but the result stops at 0.
    // With the other two boxes emptied the label shows $0.
    TypeInto("edtNewProfessionalDeductions", "12000");
    TypeInto("edtShownProfessionalIncome", "");
    TypeInto("edtShownProfessionalDeductions", "");
    EXPECT_EQ(GetFieldVal(543), 0);
    EXPECT_TRUE(Named<TTextLbl>("lblAveragingIncome")->GetPlainText().contains(QStringLiteral("$0")));
}

// The table has seven rows whatever the data fills, here two. Rows count from 1, so row 7 is the
// last, and Down on it must not add an eighth.
TEST_F(OtherIncomeScreensTest, TheDepositsTableHoldsSevenRows)
{
    SetFieldLst(433, new QStringList(JoinedRows({{"Deposit", "2000", "", ""}, {"Repaid", "", "", "500"}})));
    Go(1902);
    QarnGrid* grid = Grid();
    EXPECT_EQ(grid->RowCount(), 7);
    grid->FocusCell(0, 7);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(grid->RowCount(), 7) << "no row is added below the last";
}

// Field 412 starts out holding a string. Opening the page must turn it into an empty currency
// field, dropping the "1000", and a newly typed amount is then stored as a number.
TEST_F(OtherIncomeScreensTest, ProfessionalIncomeOfAnotherKindStartsAfresh)
{
    SetFieldStr(412, QStringLiteral("1000"));
    Go(2602);
    EXPECT_EQ(FieldType(412), dtCurrency);
    EXPECT_TRUE(IsNULL(412));
    TypeInto("edtNewProfessionalIncome", "1500");
    driver->Press("btnNext");
    EXPECT_EQ(GetFieldVal(412), 1500);
}
