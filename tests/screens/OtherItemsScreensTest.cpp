// The other items A1, A2, A4 and C1 as a user meets them in the real host.
#include "ScreenFixture.h"

#include "Morvik/Textlbl.h"
#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "calc/OtherItemsRules.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

namespace OtherItemsScreensTestUnit {

using qarn::test::Dialogs;

// Each test shows pages in a running host, types into the controls and presses buttons, then reads
// the numbered fields of the shared field store, the labels and the dialogs that came up. A page
// reads the store when it is shown, so fields a case depends on are set before Visit. An answer to
// a dialog is queued with Dialogs().Answer before the key or button that raises it, because the
// dialog opens inside that call. SetUp loads the screen definition before the first Visit starts
// the host.
class OtherItemsScreensTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        InitialiseReviewLabels();
        ScreenFixtureUnit::LoadDefinition();
    }
    // The first call starts the host, and later calls move the running one. Fields set before the
    // first call are therefore in the store when the host starts.
    void Visit(int page)
    {
        if (!host)
            StartHost(page);
        else
            driver->Show(page);
    }
    // The label's text without the blanks between its runs.
    QString Label(const char* name) const { return Named<TTextLbl>(name)->GetPlainText().remove(QLatin1Char(' ')); }
    // The keys go to whichever widget has the focus, so the cell is focused first. The cell is not
    // left here: its leave check waits for Tab or for a button.
    void TypeCell(QarnGrid* grid, int column, int row, const QString& text)
    {
        grid->FocusCell(column, row);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }
    // Events are processed after the key, so that work posted by leaving the cell is done before
    // the caller looks at dialogs or the grid.
    static void Tab()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
    }
};

// Goes into field 27 as the birth date: this taxpayer is 15 on 30/06/2015, the last day of the
// year.
const QString Under18 = QStringLiteral("01/01/2000");

} // namespace OtherItemsScreensTestUnit

using namespace OtherItemsScreensTestUnit;

TEST_F(OtherItemsScreensTest, PartYearMonthsDateAndThreshold)
{
    // A month with any day of residence counts as one. Stopping on 31/08/2014 and becoming
    // resident again on 01/12/2014 gives July and August plus December to June, 2 + 7 = 9. With no
    // gap between the dates (30/11 and 01/12) the count is cleared, but a gap within September
    // still stores 12. The thresholds fit 13,464 + 4,736 x months / 12, rounded up: 2 months give
    // 14,253.33, shown as $14,254.
    const struct {
        const char* became;
        const char* stopped;
        bool pension;
        int months; // 0: field 123 cleared
        const char* date;
        const char* threshold;
    } cases[] = {
        {"15/03/2015", "", false, 4, "15/03/2015", "$15,043"},
        {"", "10/08/2014", false, 2, "10/08/2014", "$14,254"},
        {"01/09/2014", "30/04/2015", false, 8, "01/09/2014", "$16,622"},
        {"01/12/2014", "31/08/2014", false, 9, "01/12/2014", "$17,016"},
        {"01/12/2014", "30/11/2014", false, 0, "01/12/2014", "$18,200"},
        {"20/09/2014", "05/09/2014", false, 12, "20/09/2014", "$18,200"},
        {"05/09/2014", "20/09/2014", false, 1, "05/09/2014", "$13,859"},
        {"15/03/2015", "10/08/2014", true, 0, "", "$18,200"},
        {"", "", false, 0, "", "$18,200"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.became) + "/" + c.stopped);
        SetFieldStr(513, QString::fromLatin1(c.became));
        SetFieldStr(515, QString::fromLatin1(c.stopped));
        if (c.pension)
            SetFieldChecked(458);
        else
            SetFieldUnchecked(458);
        // Stale values: an empty 123 or 124 after the visit then proves that the page cleared it,
        // not that nothing was ever written.
        SetFieldNum(123, 99);
        SetFieldStr(124, QStringLiteral("x"));
        Visit(7105);
        ASSERT_EQ(driver->Page(), 7105);
        if (c.months) {
            EXPECT_EQ(GetFieldNum(123), c.months);
        } else {
            EXPECT_TRUE(IsNULL(123));
        }
        EXPECT_EQ(GetFieldStr(124), QString::fromLatin1(c.date));
        EXPECT_TRUE(Label("lblThreshold").contains(QString::fromLatin1(c.threshold).remove(QLatin1Char(' '))));
    }
    qarn::test::SaveScreenshot(&window, "page_7105");
    driver->Press("btnNext");
    EXPECT_NE(driver->Page(), 7105);
}

TEST_F(OtherItemsScreensTest, ResidencyDatesMustFallInTheYear)
{
    const QString message =
        QStringLiteral("The date the change in residency status occurred must be between 01/07/2014 and 30/06/2015.");
    Visit(7102);
    qarn::test::SaveScreenshot(&window, "page_7102");
    // One day before the year begins, the nearest date that must be refused.
    driver->Type(513, QStringLiteral("30/06/2014"));
    Dialogs().Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 7102);
    EXPECT_EQ(Texts(), QStringList{message});
    EXPECT_EQ(FocusName(), "edtBecameResident");

    // The first and last days of the year are both accepted. Yes on 7103 ticks 458, the pension
    // case of the table above, so 123 stays empty in spite of the two dates.
    driver->Type(513, QStringLiteral("01/07/2014"));
    driver->Type(515, QStringLiteral("30/06/2015"));
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 7103);
    driver->Press("btnYes");
    EXPECT_EQ(driver->Page(), 7105);
    EXPECT_TRUE(FieldChecked(458));
    EXPECT_TRUE(IsNULL(123));

    // Neither date: straight to the threshold.
    Visit(7102);
    // The edits still hold the dates accepted above. With both emptied, Next passes over the
    // question on 7103.
    for (const int field : {513, 515})
        driver->ControlAs<QLineEdit>(field)->clear();
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 7105);
}

TEST_F(OtherItemsScreensTest, ExceptedNetIncomeAndItsZeroWarning)
{
    SetFieldStr(27, Under18);
    Visit(7001);
    ASSERT_EQ(driver->Page(), 7001);
    // A stale amount that the first entries must replace: 5000 - 1200 = 3800.
    SetFieldVal(121, 50);
    driver->Press("btnNo");
    ASSERT_EQ(driver->Page(), 7002);
    qarn::test::SaveScreenshot(&window, "page_7002");

    driver->Type(511, QStringLiteral("5000"));
    driver->Type(512, QStringLiteral("1200"));
    EXPECT_EQ(GetFieldVal(121), 3800);
    EXPECT_TRUE(Label("exceptedIncomeTextLbl").contains("$3800"));

    // 5000 - 6000 would be below zero. The field gets EnteredZero instead of -1000, and this is
    // what makes Next ask the question.
    driver->Type(512, QStringLiteral("6000"));
    EXPECT_EQ(GetFieldVal(121), EnteredZero);
    EXPECT_TRUE(Label("exceptedIncomeTextLbl").contains("$0"));
    Dialogs().Answer(mrCancel);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 7002);
    ASSERT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_TRUE(Dialogs().Shown()[0].text.startsWith("You have entered '0' as your excepted income."));
    EXPECT_EQ(Dialogs().Shown()[0].buttons, mbOKCancel);
    EXPECT_EQ(FocusName(), "edtExceptedIncome");

    // The same question on Back; OK leaves.
    Dialogs().Answer(mrOk);
    PressBack();
    // The dialogs were not reset after Next, so the count includes the one cancelled there.
    EXPECT_EQ(Dialogs().Shown().size(), 2);
    EXPECT_EQ(driver->Page(), 7001);

    Visit(7002);
    // Field 511 still holds 5000, so the result is 3800 again and Next asks nothing.
    driver->Type(512, QStringLiteral("1200"));
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 7101);
    EXPECT_EQ(GetFieldStr(122), "M");
    EXPECT_EQ(GetFieldVal(121), 3800);
}

TEST_F(OtherItemsScreensTest, UnderEighteenYesKeepsTheUserWhenTheAmountsAreKept)
{
    SetFieldStr(27, Under18);
    SetFieldVal(511, 5000);
    Visit(7001);
    // Refusing the question must undo the Yes completely: same page, amount kept, 969 not ticked.
    // Only the second try, answered mrYes, clears 511 and moves on.
    Dialogs().Answer(mrNo);
    driver->Press("btnYes");
    EXPECT_EQ(driver->Page(), 7001);
    EXPECT_EQ(GetFieldVal(511), 5000);
    EXPECT_FALSE(FieldChecked(969));

    Dialogs().Answer(mrYes);
    driver->Press("btnYes");
    EXPECT_EQ(driver->Page(), 7101);
    EXPECT_TRUE(IsNULL(511));
    EXPECT_TRUE(FieldChecked(969));

    // The driver is dropped before the host it works on. A new host then meets the changed birth
    // date: born 01/07/1996, the taxpayer is 18 throughout the year, and asking for 7001 leads to
    // 7003.
    driver.reset();
    delete host.data();
    SetFieldStr(27, QStringLiteral("01/07/1996"));
    StartHost(7001);
    EXPECT_EQ(driver->Page(), 7003);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 7101);
}

TEST_F(OtherItemsScreensTest, FamilyTrustAmountAndItsClear)
{
    Visit(7202);
    driver->Type(129, QStringLiteral("12500"));
    driver->Type(130, QStringLiteral("500"));
    EXPECT_EQ(GetFieldVal(107), 12000);
    EXPECT_TRUE(Label("lblFamilyTrustAmount").contains("$12,000"));
    qarn::test::SaveScreenshot(&window, "page_7202");
    // 12500 - 13000 is negative, and the amount is held at 0.
    driver->Type(130, QStringLiteral("13000"));
    EXPECT_EQ(GetFieldVal(107), 0);
    driver->Type(130, QStringLiteral("500"));
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 6901);

    // Field 226 is the interest worked out on page 6902. It is filled here to show that No on 7201
    // clears the three family trust fields and nothing of its neighbour.
    SetFieldVal(226, 12.5);
    Visit(7201);
    Dialogs().Answer(mrYes);
    driver->Press("btnNo");
    EXPECT_EQ(driver->Page(), 6901);
    for (const int field : {107, 129, 130})
        EXPECT_TRUE(IsNULL(field)) << field;
    EXPECT_EQ(GetFieldVal(226), 12.5);
}

TEST_F(OtherItemsScreensTest, EarlyPaymentCellAndLeaveChecks)
{
    Visit(6902);
    ASSERT_EQ(driver->Page(), 6902);
    auto* grid = Named<QarnGrid>("XGrid1");
    ASSERT_NE(grid, nullptr);

    TypeCell(grid, 0, 1, QStringLiteral("30/06/2014"));
    Dialogs().Answer(mrOk);
    Tab();
    EXPECT_EQ(Texts(), QStringList{"Date of payment (or issue) must have been during the income year."});
    EXPECT_EQ(grid->Col(), 0);

    Dialogs().Reset();
    // The refused date is taken out first, so that the next one is typed into an empty cell.
    grid->SetCell(0, 1, QString());
    TypeCell(grid, 0, 1, QStringLiteral("15/08/2014"));
    TypeCell(grid, 1, 1, QStringLiteral("31/08/2014"));
    Tab();
    // Queued only now because the first Tab, from the due date to the amount, should ask nothing.
    // The second Tab leaves the empty amount and is refused.
    Dialogs().Answer(mrOk);
    Tab();
    EXPECT_EQ(Texts(), QStringList{"Enter a payment amount."});
    EXPECT_EQ(grid->Col(), 2);

    Dialogs().Reset();
    TypeCell(grid, 2, 1, QStringLiteral("10000"));
    Tab();
    EXPECT_TRUE(Dialogs().Shown().isEmpty());
    EXPECT_DOUBLE_EQ(GetFieldVal(226), 12.53);
    EXPECT_EQ(GetFieldStr(2674), "12.53");
    EXPECT_TRUE(Label("lblInterest").contains("$12.53"));

    // A row with only an amount is refused with the focus on its payment date.
    grid->SetCell(2, 3, QStringLiteral("50"));
    Dialogs().Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 6902);
    EXPECT_EQ(Texts(), QStringList{"Every row must be completed."});
    EXPECT_EQ(grid->Col(), 0);
    EXPECT_EQ(grid->Row(), 3);
    qarn::test::SaveScreenshot(&window, "page_6902");

    // A due date past the last quarter, its cell never left, is refused on leaving.
    Dialogs().Reset();
    grid->SetCell(2, 3, QString());
    // The due date is one day past the limit while the payment date lies within the year, so only
    // column 1 can be at fault. The interest stays at 12.53, without a share for the refused row.
    for (const auto& [column, text] : {std::pair{0, "01/06/2015"}, {1, "01/10/2015"}, {2, "10000"}})
        grid->SetCell(column, 2, QString::fromLatin1(text));
    Dialogs().Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 6902);
    EXPECT_EQ(Texts(), QStringList{"Due date cannot be later than 30/09/2015."});
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_DOUBLE_EQ(GetFieldVal(226), 12.53);

    // Once the row is blank again it no longer holds the page, and row 1 alone makes up the
    // interest.
    for (const int column : {0, 1, 2})
        grid->SetCell(column, 2, QString());
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 7303);
    EXPECT_DOUBLE_EQ(GetFieldVal(226), 12.53);
}
