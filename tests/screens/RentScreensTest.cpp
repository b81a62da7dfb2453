// The rent question and its closing question as a user meets them: the panel of last
// year's downloaded schedules, No that clears every schedule and rental depreciation
// worksheet (or keeps them when declined), and the loop back for another property.
#include "ScreenFixture.h"

#include "Morvik/TaxEdit.h"
#include "Morvik/Textlbl.h"
#include "calc/CalcHooksInstall.h"
#include "calc/CalcTotals.h"
#include "calc/CalcWorksheetTotals.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "core/ReviewManager.h"
#include "core/RolloverRules.h"
#include "core/WorksheetStore.h"
#include "shell/ChildForm.h"
#include "shell/InterviewForm.h"
#include "shell/NavNEWStyleWSForm.h"
#include "screens/common/PrefillSegments.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"
#include "../support/TextEntry.h"
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtCore/QPointer>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <tuple>

#include <gtest/gtest.h>

namespace RentScreensTestUnit {

using ScreenFixtureUnit::ScreenTest;

// Page numbers are spelled out for the question and its closing page. The pages between them,
// 2402, 2403, 2404 and 2407, appear as plain numbers in the tests.
constexpr int RentQuestionPage = 2401;
constexpr int RentNextItemPage = 2501;

// Shared base of the rent tests. It keeps a copy of the prefill loaders taken before the test and
// puts it back afterwards, so a loader installed by Download() does not reach the next test.
class RentScreensTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Copied by value after the base set-up, so whatever ScreenTest::SetUp() leaves in place
        // is what gets restored.
        fSegments = PrefillSegments();
    }
    void TearDown() override
    {
        // Restored before the base tears down, while the fixture is still whole.
        PrefillSegments() = fSegments;
        ScreenTest::TearDown();
    }
    void Go(int page)
    {
        // The first call in a test starts the host on the page; later calls navigate the same
        // host, so stored worksheets and fields carry over between pages.
        if (host)
            driver->Show(page);
        else
            StartHost(page);
        // A failed ASSERT returns from this helper only, so the calling test still runs on after
        // it.
        ASSERT_EQ(driver->Page(), page);
    }
    // Stores worksheet number 1 of a kind with a title in field 710 and one amount. Calling it
    // again for the same kind addresses the same number 1, which lets a loop set up its data on
    // each pass.
    static void Store(int kind, const QString& title, int field, double value)
    {
        CreateWorksheet(kind, 1);
        SetFieldStr(710, title);
        SetFieldVal(field, value);
        FreeWorksheet(kind, 1);
    }
    // The downloaded schedules the panel reads.
    static void Download(const QList<TPrefillSegmentItem>& schedules)
    {
        // The list is captured by value because the parameter is a reference and callers pass a
        // temporary, as in Download({full, bare}); a captured reference would dangle by the time
        // the page asks for the data.
        PrefillSegments().LoadMessageSegment = [schedules](int field, const QString& part, const QString& item)
            -> std::optional<QList<TPrefillSegmentItem>> {
            // Answers one exact combination of field, part and item. Any other request gets
            // nullopt, so a page that asked under a different name would show no schedules and
            // fail the test.
            if (field == 2591 && part == "RentalIncome" && item == "RentalSchedules")
                return schedules;
            return std::nullopt;
        };
    }
    TTextLbl* Label(const char* name) const { return Named<TTextLbl>(name); }

    TPrefillSegments fSegments;
};

} // namespace RentScreensTestUnit

using namespace RentScreensTestUnit;

// Runs the same set-up twice, first declining the confirmation and then accepting it. Declining
// comes first, so its checks see the worksheets intact; the second pass stores them again before
// clearing.
TEST_F(RentScreensTest, NoClearsEveryScheduleAndRentalWorksheetOnlyWhenConfirmed)
{
    for (const bool confirmed : {false, true}) {
        SCOPED_TRACE(confirmed);
        Store(4, QStringLiteral("1 Main St"), 1103, 5000);
        // Kinds 1725 and 1824 are the two ends of the range of depreciation kinds that another
        // test below fills completely, so a clearing loop that stopped one short at either end
        // would be noticed.
        Store(1725, QStringLiteral("Oven"), 746, 900);
        Store(1824, QStringLiteral("Carpet"), 746, 400);
        ProcessWorksheet(4);
        // The correct total is remembered before 777 overwrites it. After a declined No the field
        // must be back at this value, and after a confirmed No it must be 0; 777 surviving in
        // either case means nothing was recomputed.
        const double total = GetFieldVal(195);
        // A stale total: the question recomputes it from the schedules that remain.
        SetFieldVal(195, 777);
        Go(RentQuestionPage);
        // The answer is scripted before the press because the dialog opens and must be answered
        // while btnNo is being handled.
        qarn::test::Dialogs().Answer(confirmed ? mrYes : mrNo);
        driver->Press("btnNo");
        EXPECT_EQ(driver->Page(), RentNextItemPage);
        EXPECT_EQ(qarn::test::Dialogs().Shown().size(), 1u);
        qarn::test::Dialogs().Reset();
        if (confirmed) {
            EXPECT_EQ(WorkSheetRecCount(4), 0);
            EXPECT_EQ(WorkSheetRecCount(1725), 0);
            EXPECT_EQ(WorkSheetRecCount(1824), 0);
            EXPECT_EQ(GetFieldVal(195), 0);
        } else {
            EXPECT_EQ(WorkSheetRecCount(4), 1);
            EXPECT_EQ(WorkSheetRecCount(1725), 1);
            EXPECT_EQ(WorkSheetRecCount(1824), 1);
            EXPECT_EQ(GetFieldVal(195), total);
        }
    }
}

// Checks the panel for each mix of the two flags: 2592 controls the list of schedules, 2593 the
// notice about incomplete addresses, and the panel itself shows when either is set.
TEST_F(RentScreensTest, ThePanelListsLastYearsSchedulesAndTheIncompleteAddressNotice)
{
    // One schedule has every part the sentence can use. The other lacks the second address line
    // and the date, so its bullet must close up without a stray space and without the "first
    // earned" ending.
    const TPrefillSegmentItem full = {{"PropertyAddress/Line1", "1 Main St"},
                                      {"PropertyAddress/Line2", "Unit 2"},
                                      {"PropertyAddress/Suburb", "Hobart"},
                                      {"PropertyAddress/State", "TAS"},
                                      {"PropertyAddress/PostCode", "7000"},
                                      {"DateIncomeFirstEarned", "2010-05-01"}};
    // A crafted address must show as it is, never as a link or a field tag.
    const TPrefillSegmentItem bare = {{"PropertyAddress/Line1", "<G2001>9 High St<.>"},
                                      {"PropertyAddress/Suburb", "Perth"},
                                      {"PropertyAddress/State", "WA"},
                                      {"PropertyAddress/PostCode", "6000"}};
    Download({full, bare});
    const struct {
        bool downloaded;
        bool incomplete;
    } cases[] = {{true, true}, {false, true}, {false, false}};
    InitialiseReviewLabels();
    for (const auto& row : cases) {
        SCOPED_TRACE(std::to_string(row.downloaded) + std::to_string(row.incomplete));
        row.downloaded ? SetFieldChecked(2592) : SetFieldUnchecked(2592);
        row.incomplete ? SetFieldChecked(2593) : SetFieldUnchecked(2593);
        // Raised again on each pass because opening the question clears it; otherwise the check
        // below would hold from the second pass on without the page doing anything.
        MakeReviewLabelVisible(QStringLiteral("TQ16_01|prefill"));
        Go(RentQuestionPage);
        EXPECT_FALSE(DisplayReviewLabel(QStringLiteral("TQ16_01|prefill"))) << "opening the question reviews the download";
        EXPECT_EQ(Named<QWidget>("Panel1")->isVisible(), row.downloaded || row.incomplete);
        EXPECT_EQ(Label("SBTextLbl1")->isVisible(), row.downloaded);
        EXPECT_EQ(Label("SBTextLbl2")->isVisible(), row.incomplete);
        if (row.downloaded) {
            const QStringList lines = Label("SBTextLbl1")->text();
            // One introductory line, then one bullet for each of the two downloaded schedules.
            ASSERT_EQ(lines.size(), 3);
            EXPECT_TRUE(lines[0].startsWith("To assist you to prepare your tax return, Qarn has downloaded"));
            EXPECT_FALSE(lines[0].contains("<@"));
            // Every downloaded text is shown as it is.
            const auto e = [](const char* text) { return TTextLbl::EscapeMarkup(QString::fromLatin1(text)); };
            // The bullet and its position tags are real markup, so they stay unescaped in the
            // expected text; only the downloaded parts go through the escape.
            const QString bullet = QStringLiteral("<X10>\u2022<X20> Your property at ");
            // The second address line follows the first after a space, the other parts after a
            // comma. The date 2010-05-01 is shown as 1/05/2010: no leading zero on the day, but
            // one on the month.
            EXPECT_EQ(lines[1], bullet + e("1 Main St") + " " + e("Unit 2") + ", " + e("Hobart") + ", " + e("TAS") +
                                    ", " + e("7000") + " first earned rental income on 1/05/2010.");
            EXPECT_EQ(lines[2], bullet + e("<G2001>9 High St<.>") + ", " + e("Perth") + ", " + e("WA") + ", " +
                                    e("6000"));
            qarn::test::SaveScreenshot(&window, "page_2401_prefill");
        }
        // Leaves the question so that the next pass opens it afresh and reads the changed flags.
        driver->Show(RentNextItemPage);
    }
}

TEST_F(RentScreensTest, AnotherPropertyLoopsBackToTheScheduleAndNoMovesOn)
{
    // With one schedule already stored, an empty address after Yes shows that the loop starts a
    // new schedule instead of reopening this one.
    Store(4, QStringLiteral("1 Main St"), 1103, 5000);
    Go(2407);
    driver->Press("btnYes");
    EXPECT_EQ(driver->Page(), 2403);
    EXPECT_TRUE(driver->ControlAs<TTaxEdit>(748)->text().isEmpty()) << "a new schedule, not the stored one";
    EXPECT_TRUE(GetFieldStr(710).isEmpty());
    Go(2407);
    driver->Press("btnNo");
    EXPECT_EQ(driver->Page(), RentNextItemPage);
    // From the question itself Yes leads to 2402 first, and Next from there to the schedule; from
    // 2407 the schedule opens directly.
    Go(2401);
    driver->Press("btnYes");
    EXPECT_EQ(driver->Page(), 2402);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 2403);
}

namespace RentScreensTestUnit {

const QString PercentageRange = QStringLiteral("The ownership percentage must be between 0 and 100.");

// Drives the schedule page 2403 by the tags of its edits. Amounts are typed in fields such as 717,
// 720 and 721, and the user's shares are read back from 1100, 1105 and 1106.
class RentalScheduleTest : public RentScreensTest {
protected:
    void Open()
    {
        // Cleared before the page is shown, so that the page loads with field 755 already empty.
        ClearField(755);
        Go(2403);
    }
    TTaxEdit* Edit(int tag) const { return driver->ControlAs<TTaxEdit>(tag); }
    // An address, and the answer to "Let Qarn calculate your share".
    void Property(const QString& address, const char* percentage)
    {
        Enter(748, address);
        // A null percentage means the answer No (1131) and full amounts. Otherwise Yes (1132) has
        // to be ticked before the percentage is typed, because the page refuses keys in 745
        // without it.
        if (percentage) {
            Tick(1132);
            Enter(745, QString::fromLatin1(percentage));
        } else {
            Tick(1131);
        }
    }
};

} // namespace RentScreensTestUnit

TEST_F(RentalScheduleTest, SharesFollowTheOwnershipAndTheNetRentIsStored)
{
    Open();
    Property(QStringLiteral("1 Main St"), nullptr);
    Enter(717, QStringLiteral("1200"));
    Enter(720, QStringLiteral("0"));
    Enter(721, QStringLiteral("300"));
    EXPECT_EQ(Edit(1100)->NumValue(), 1200);
    // Compared as text: a zero the user entered has to show as "0", not as an empty box.
    EXPECT_EQ(Edit(1105)->text(), "0");
    EXPECT_EQ(Edit(1106)->NumValue(), 300);
    // With No ticked the shares are the whole amounts: 1200 - 0 - 300 = 900.
    EXPECT_EQ(GetFieldVal(740), 900);

    Tick(1132);
    // The percent sign may be typed along with the number.
    Enter(745, QStringLiteral("50%"));
    Enter(717, QStringLiteral("1001"));
    Enter(720, QStringLiteral("101"));
    // Half of 1001 is 500.5 and goes down to 500, while half of 101 is 50.5 and goes up to 51. The
    // net rent is then made from the rounded shares: 500 - 51 - 150 = 299.
    EXPECT_EQ(Edit(1100)->NumValue(), 500);
    EXPECT_EQ(Edit(1105)->NumValue(), 51);
    EXPECT_EQ(Edit(1106)->NumValue(), 150);
    EXPECT_EQ(GetFieldVal(740), 500 - 51 - 150);
    EXPECT_TRUE(qarn::test::Dialogs().Shown().isEmpty()) << Texts().join(QLatin1Char('\n')).toStdString();
    qarn::test::SaveScreenshot(&window, "page_2403_schedule");
}

TEST_F(RentalScheduleTest, SharesAreExactPercentagesOfTheAmountsAndReachTheRentItem)
{
    // 0.29 x 100 is 28.999... in binary: the share must still be 29, income down and
    // expenses half up.
    const struct {
        const char* percentage;
        const char* rent;
        double rentShare;
        const char* expense;
        double expenseShare;
    } cases[] = {
        {"29", "100", 29, "50", 15},
        {"57", "12000", 6840, "10", 6},
        {"33.33", "300", 99, "3", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.percentage) + "% of " + c.rent);
        ClearField(755);
        // Emptied on each pass so that the share carried over from the row before cannot satisfy
        // the check on the rent item.
        ClearField(RentalGrossRentField);
        Go(2403);
        Property(QStringLiteral("1 Main St"), c.percentage);
        Enter(717, QString::fromLatin1(c.rent));
        Enter(720, QString::fromLatin1(c.expense));
        EXPECT_EQ(Edit(1100)->NumValue(), c.rentShare);
        EXPECT_EQ(Edit(1105)->NumValue(), c.expenseShare);
        qarn::test::Dialogs().Reset();
        driver->Press(QStringLiteral("btnNext"));
        ASSERT_EQ(driver->Page(), 2407);
        // Next stores the schedule; the totals are then worked out so that the rounded share, not
        // the typed rent, is what arrives in the rent item.
        CalcTotals();
        EXPECT_EQ(GetFieldVal(RentalGrossRentField), c.rentShare) << "item 21";
    }
}

TEST_F(RentalScheduleTest, ThePercentageIsAskedOnlyWithYesAndMustBeAboveZeroToAHundred)
{
    Open();
    Enter(748, QStringLiteral("1 Main St"));
    auto& dialogs = qarn::test::Dialogs();
    QWidget* percentage = driver->Control(745);
    percentage->setFocus(Qt::OtherFocusReason);
    // A modifier key alone changes nothing in the field, so it must not bring up the message; the
    // digit below must.
    QTest::keyClick(percentage, Qt::Key_Shift);
    EXPECT_TRUE(dialogs.Shown().isEmpty());
    dialogs.Answer(mrOk);
    QTest::keyClick(percentage, Qt::Key_5);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].text, "You only need to enter your ownership percentage if you indicate that you want "
                                       "Qarn to calculate your share of income and expenses.");
    // The refusal also moves the focus to the box the user has to tick first.
    EXPECT_EQ(FocusName(), "CheckBoxYes");

    Tick(1132);
    dialogs.Reset();
    // Zero is emptied like the values out of range, so the lower bound is exclusive although the
    // message speaks of "between 0 and 100".
    driver->Type(745, QStringLiteral("0"));
    EXPECT_TRUE(Edit(745)->text().isEmpty());
    for (const char* typed : {"150", "-5"}) {
        SCOPED_TRACE(typed);
        dialogs.Reset();
        dialogs.Answer(mrOk);
        driver->Type(745, QString::fromLatin1(typed));
        ASSERT_FALSE(dialogs.Shown().isEmpty());
        // Only the last message is compared, so the test does not fix how many dialogs the typing
        // raises.
        EXPECT_EQ(dialogs.Shown().last().text, PercentageRange);
        EXPECT_TRUE(Edit(745)->text().isEmpty());
    }
}

// Covers text made only of characters the field lets through but which form no number. Each is
// tried with both ways of leaving the field, Tab and Next, which must end in the same state.
TEST_F(RentalScheduleTest, APercentageThatIsNoNumberIsRefusedOnLeavingAndOnNext)
{
    auto& dialogs = qarn::test::Dialogs();
    int street = 0;
    for (const char* typed : {"12.5.5", "%", "-"}) {
        for (const bool byNext : {false, true}) {
            SCOPED_TRACE(testing::Message() << typed << (byNext ? ", Next" : ", Tab"));
            Open();
            // Each pass takes a new street number, because an address already used on another
            // schedule is refused with a dialog of its own.
            Property(QStringLiteral("%1 Main St").arg(++street), nullptr);
            // Property() with null ticked No; switching to Yes here leaves the percentage box
            // empty and ready for the bad text.
            Tick(1132);
            Enter(717, QStringLiteral("1000"));
            dialogs.Reset();
            TTaxEdit* percentage = Edit(745);
            percentage->setFocus(Qt::OtherFocusReason);
            QTest::keyClicks(percentage, QString::fromLatin1(typed));
            EXPECT_TRUE(dialogs.Shown().isEmpty()) << "typing waits for the next key";
            dialogs.Answer(mrOk);
            if (byNext)
                driver->Press("btnNext");
            else
                QTest::keyClick(percentage, Qt::Key_Tab);
            // Lets work queued by the refusal finish, such as giving the focus back, before the
            // state is checked.
            QApplication::processEvents();
            // Comparing the whole list proves a single refusal: leaving the field and pressing
            // Next must not both report the same bad text.
            EXPECT_EQ(Texts(), QStringList{PercentageRange});
            EXPECT_EQ(driver->Page(), 2403);
            EXPECT_TRUE(percentage->text().isEmpty());
            EXPECT_EQ(FocusName(), "edtOwnership");
            // Tested as less than a cent instead of equal to zero, so a tiny non-zero value used
            // for an entered zero would pass too.
            EXPECT_LT(Edit(1100)->NumValue(), 0.01) << "no share without a percentage";
            // A valid percentage after it is taken and shares the rent.
            dialogs.Reset();
            QTest::keyClicks(percentage, QStringLiteral("50"));
            QTest::keyClick(percentage, Qt::Key_Tab);
            EXPECT_TRUE(dialogs.Shown().isEmpty()) << Texts().join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(Edit(1100)->NumValue(), 500);
        }
    }
}

// Text can reach the field without key presses of its own, so each route is tried: two shortcuts,
// the context menu and drag and drop.
TEST_F(RentalScheduleTest, APastedPercentageIsCheckedAsATypedOneByEveryWay)
{
    auto& dialogs = qarn::test::Dialogs();
    enum TWay { CtrlV, ShiftInsert, Menu, Drop };
    int street = 0;
    for (const TWay way : {CtrlV, ShiftInsert, Menu, Drop}) {
        SCOPED_TRACE(way);
        Open();
        Property(QStringLiteral("%1 High St").arg(++street), nullptr);
        Tick(1132);
        Enter(717, QStringLiteral("1000"));
        TTaxEdit* percentage = Edit(745);
        // The refused value comes first and the good one follows in the same box, which also shows
        // that a refusal leaves the field usable. With a rent of 1000, 25% gives 250 and the
        // refused 150% gives nothing.
        for (const auto& [pasted, share, refused] :
             {std::tuple{"150", 0.0, true}, std::tuple{"25", 250.0, false}}) {
            dialogs.Reset();
            if (refused)
                dialogs.Answer(mrOk);
            percentage->setFocus(Qt::OtherFocusReason);
            // Emptied first so that the pasted text becomes the whole value and is not inserted
            // into what was there.
            percentage->clear();
            QGuiApplication::clipboard()->setText(QString::fromLatin1(pasted));
            if (way == CtrlV)
                QTest::keyClick(percentage, Qt::Key_V, Qt::ControlModifier);
            else if (way == ShiftInsert)
                QTest::keyClick(percentage, Qt::Key_Insert, Qt::ShiftModifier);
            else if (way == Menu)
                qarn::test::PasteFromContextMenu(percentage);
            else
                qarn::test::DropText(percentage, QString::fromLatin1(pasted));
            EXPECT_EQ(Texts(), refused ? QStringList{PercentageRange} : QStringList()) << pasted;
            EXPECT_EQ(percentage->text(), refused ? QString() : QString::fromLatin1(pasted));
            EXPECT_NEAR(Edit(1100)->NumValue(), share, 0.01) << pasted;
        }
    }
}

// The address is changed without leaving the field, so the button has to follow each change of the
// text, not the end of editing.
TEST_F(RentalScheduleTest, TheDepreciationButtonFollowsTheAddressWithNoTickedWhateverTheAmounts)
{
    Open();
    auto* button = Named<QPushButton>("DepnButton");
    ASSERT_NE(button, nullptr);
    Tick(1131);
    EXPECT_FALSE(button->isEnabled());
    TTaxEdit* address = Edit(748);
    address->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(address, QStringLiteral("1 Main St"));
    EXPECT_TRUE(button->isEnabled()) << "enabled as the address is typed, no amount needed";
    address->selectAll();
    // Removing the address has to disable the button again; enabling it once is not enough.
    QTest::keyClick(address, Qt::Key_Delete);
    EXPECT_FALSE(button->isEnabled());
    QGuiApplication::clipboard()->setText(QStringLiteral("2 High St"));
    qarn::test::PasteFromContextMenu(address);
    EXPECT_TRUE(button->isEnabled()) << "and as it is pasted";
}

// Two checks stand in the way of Next. The missing percentage blocks for as long as it is missing,
// while the missing expenses are pointed out once and the next press goes through.
TEST_F(RentalScheduleTest, LeavingAsksForTheOwnershipAndRemindsOnceOfExpenses)
{
    auto& dialogs = qarn::test::Dialogs();
    Open();
    Enter(748, QStringLiteral("1 Main St"));
    Tick(1132);
    dialogs.Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(Texts(), QStringList{"You must enter your ownership percentage for this rental property."});
    EXPECT_EQ(driver->Page(), 2403);

    // No needs no percentage, so the first check passes and the one for expenses is reached.
    Tick(1131);
    Enter(717, QStringLiteral("1000"));
    dialogs.Reset();
    dialogs.Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(Texts(), QStringList{"If there are no rental expenses then enter 0 (zero) in one of the expense fields."});
    EXPECT_EQ(driver->Page(), 2403);
    dialogs.Reset();
    // Nothing was entered since the reminder; the same page with the same empty expenses is now
    // left without a dialog.
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 2407);
    EXPECT_TRUE(dialogs.Shown().isEmpty());
}

TEST_F(RentalScheduleTest, AnImpossibleDateKeepsTheFocusAndNextChecksItAgain)
{
    auto& dialogs = qarn::test::Dialogs();
    const QStringList badDate{QStringLiteral("The date must be in dd/mm/yyyy format.")};
    Open();
    Property(QStringLiteral("1 Park Rd"), nullptr);
    Enter(717, QStringLiteral("1000"));
    // The zero expense keeps the reminder about missing expenses away, so that the date is the
    // only thing that can stop Next.
    Enter(720, QStringLiteral("0"));
    TTaxEdit* date = Edit(715);
    // Both directions of leaving are tried, as each would hand the focus to a different neighbour
    // before the refusal takes it back.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        SCOPED_TRACE(key == Qt::Key_Tab ? "Tab" : "Shift+Tab");
        dialogs.Reset();
        dialogs.Answer(mrOk);
        // 31 February 2015: eight digits of the right shape, but no such day.
        driver->Type(715, QStringLiteral("31022015"));
        QTest::keyClick(date, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QApplication::processEvents();
        EXPECT_EQ(Texts(), badDate);
        EXPECT_EQ(FocusName(), "edtAcquired") << "the refusal takes the focus back";
        // Unlike a bad percentage, a bad date stays in the box as typed, so the user can correct
        // it.
        EXPECT_EQ(date->text(), "31022015");

        dialogs.Reset();
        dialogs.Answer(mrOk);
        // The text has not changed since the first refusal, so the check must run on Next as well
        // and not only after an edit.
        driver->Press("btnNext");
        QApplication::processEvents();
        EXPECT_EQ(Texts(), badDate) << "Next says why it stays";
        EXPECT_EQ(driver->Page(), 2403);
        EXPECT_EQ(FocusName(), "edtAcquired");
    }

    // Mended, the page is left and the date stored.
    dialogs.Reset();
    // Selects the old digits so that the new ones replace them.
    QTest::keyClick(date, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(date, QStringLiteral("28022015"));
    driver->Press("btnNext");
    QApplication::processEvents();
    EXPECT_TRUE(dialogs.Shown().isEmpty()) << Texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(driver->Page(), 2407);
    // The digits 28022015 are stored with their separators.
    EXPECT_EQ(GetFieldStr(715).trimmed(), "28/02/2015");
}

TEST_F(RentalScheduleTest, LargeExpensesAndCoOwnedInterestWarnOnlyWhenTypedOverTheirLimits)
{
    const struct {
        int tag;
        const char* typed;
        // Each limit is tried on both sides: 10000 is accepted in 722 and 10001 warns, 1000 is
        // accepted in 730 and 1001 warns. In 728 a single dollar is enough, given the 50%
        // ownership set below.
        bool warns;
    } cases[] = {{722, "10000", false}, {722, "10001", true}, {730, "1000", false},
                 {730, "1001", true},   {728, "1", true}};
    Open();
    Property(QStringLiteral("1 Main St"), "50");
    auto& dialogs = qarn::test::Dialogs();
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.typed) + " at " + std::to_string(row.tag));
        dialogs.Reset();
        if (row.warns)
            dialogs.Answer(mrOk);
        Enter(row.tag, QString::fromLatin1(row.typed));
        EXPECT_EQ(dialogs.Shown().size(), row.warns ? 1u : 0u);
    }
    // Recalculating never warns.
    dialogs.Reset();
    // Switching to No works out the shares again while the amounts over the limits are still in
    // their fields.
    Tick(1131);
    EXPECT_TRUE(dialogs.Shown().isEmpty()) << Texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(RentalScheduleTest, AnAddressUsedOnAnotherScheduleIsRefused)
{
    CreateWorksheet(4, 1);
    SetFieldStr(710, QStringLiteral("12 Long Harbour Road Sandy Bay"));
    SetFieldStr(748, QStringLiteral("12 Long Harbour Road Sandy Bay"));
    FreeWorksheet(4, 1);
    Go(2403);
    // Moves the page to schedule number 2, so that the stored number 1 counts as another worksheet
    // and not as the one being edited.
    host->PrepareSpecificWorksheet(4, 2, true, false);
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrOk);
    // Differs from the stored address in its leading spaces, its capitals and everything after
    // "Road". It is still refused, so the comparison ignores case and surrounding spaces and does
    // not need the whole line to agree.
    Enter(748, QStringLiteral("  12 LONG HARBOUR ROAD West"));
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_TRUE(dialogs.Shown()[0].text.startsWith("This address has already been used on a previous worksheet."));
    EXPECT_EQ(FocusName(), "edtAddr1");
}

// Follows the button to the depreciation pages and back: the schedule must take over the worksheet
// results and from then on refuse amounts typed over them.
TEST_F(RentalScheduleTest, TheDepreciationRoundTripFillsPlantAndCapitalWorks)
{
    Open();
    Property(QStringLiteral("1 Main St"), nullptr);
    Named<QPushButton>("DepnButton")->click();
    driver->WaitForNewScreen();
    ASSERT_EQ(driver->Page(), 2404);
    // No depreciation worksheet exists yet, so the first kind of the range is taken.
    EXPECT_EQ(host->CurrentWorksheetKind, 1725);
    // The asset's summary page hands the results back to the schedule.
    CreateWorksheet(1725, 1);
    SetFieldStr(710, QStringLiteral("Oven"));
    SetFieldStr(1116, QStringLiteral("Other than motor vehicles"));
    SetFieldVal(725, 120);
    FreeWorksheet(1725, 1);
    ProcessWorksheet(1725);
    // Set directly, after the worksheet has been processed, as the second result the schedule has
    // to pick up; it arrives in 742, while the 120 arrives in 725.
    SetFieldVal(927, 30);
    // Both flags must be set before the page is shown, since it is while opening that the page
    // collects the results.
    host->ReturnFromDepreciation = true;
    host->IsPreviousClicked = true;
    driver->Show(2403);
    // Put back at once so that later navigation in this test is not taken for a step backwards.
    host->IsPreviousClicked = false;
    ASSERT_EQ(driver->Page(), 2403);
    EXPECT_EQ(Edit(725)->NumValue(), 120);
    EXPECT_EQ(Edit(742)->NumValue(), 30);
    EXPECT_TRUE(Edit(725)->isReadOnly());
    EXPECT_TRUE(Edit(734)->isReadOnly());
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrOk);
    Edit(725)->setFocus(Qt::OtherFocusReason);
    // The field is read-only, yet a key in it must explain why instead of being swallowed.
    QTest::keyClick(Edit(725), Qt::Key_1);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_TRUE(dialogs.Shown()[0].text.startsWith("As a depreciation worksheet has been completed"));
}

// Two reasons why the depreciation button does not leave the page: an amount typed by hand in 725,
// and no kind left for a new worksheet. Each must give one dialog.
TEST_F(RentalScheduleTest, AManualPlantAmountOrNoFreeKindKeepsTheSchedule)
{
    Open();
    Property(QStringLiteral("1 Main St"), nullptr);
    Enter(725, QStringLiteral("40"));
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrOk);
    Named<QPushButton>("DepnButton")->click();
    EXPECT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(driver->Page(), 2403);

    // The manual amount has to go first, or the second press would be stopped by the same reason
    // as the first.
    Enter(725, QString());
    QTest::keyClick(Edit(725), Qt::Key_Backspace);
    // Takes all 100 kinds from 1725 to 1824, each with its worksheet number 1, so there is none to
    // give to another asset.
    for (int kind = 1725; kind <= 1824; ++kind) {
        CreateWorksheet(kind, 1);
        SetFieldStr(710, QStringLiteral("Asset"));
        FreeWorksheet(kind, 1);
    }
    dialogs.Reset();
    dialogs.Answer(mrOk);
    Named<QPushButton>("DepnButton")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(driver->Page(), 2403);
}

TEST_F(RentalScheduleTest, AmountsWithoutTheOwnershipAnswerAreRefusedAndTheDepreciationButtonSkipsTheReminder)
{
    auto& dialogs = qarn::test::Dialogs();
    Open();
    Property(QStringLiteral("1 Main St"), nullptr);
    Enter(717, QStringLiteral("1000"));
    // Property() already ticked No, so this second click takes the tick off and leaves the
    // question unanswered.
    Tick(1131);
    dialogs.Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(Texts(), QStringList{"You must indicate if you want to let Qarn calculate your share of the income and "
                                   "expenses."});
    EXPECT_EQ(FocusName(), "CheckBoxNo");

    // Ticks No again, which leaves a rent without expenses: the very state in which Next would
    // show its reminder.
    Tick(1131);
    dialogs.Reset();
    Named<QPushButton>("DepnButton")->click();
    driver->WaitForNewScreen();
    EXPECT_EQ(driver->Page(), 2404);
    EXPECT_TRUE(dialogs.Shown().isEmpty()) << Texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(RentalScheduleTest, ACareOfReferenceKeepsTheFocusInItsAddressLine)
{
    const struct {
        int tag;
        const char* typed;
        const char* focus; // nullptr: accepted
    } cases[] = {{748, "CO 12 Main St", "edtAddr1"}, {748, "C/- 12 Main St", nullptr}, {711, "C/- Jones", "edtAddr2"}};
    Open();
    auto& dialogs = qarn::test::Dialogs();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.typed);
        dialogs.Reset();
        if (row.focus)
            dialogs.Answer(mrOk);
        Enter(row.tag, QString::fromLatin1(row.typed));
        EXPECT_EQ(dialogs.Shown().size(), row.focus ? 1u : 0u);
        if (row.focus) {
            EXPECT_EQ(FocusName(), row.focus);
        }
    }
}

namespace RentScreensTestUnit {

// A stored schedule of that address, its name the same.
void StoredSchedule(int number, const QString& address, double grossRent = -1)
{
    CreateWorksheet(4, number);
    SetFieldStr(710, address);
    SetFieldStr(748, address);
    SetFieldChecked(1131);
    // The default of -1 leaves field 717 unset, which is not the same as storing a rent of 0.
    if (grossRent >= 0)
        SetFieldVal(717, grossRent);
    FreeWorksheet(4, number);
}

// Page 2403 with the schedule picked in the worksheet list, as the user does.
void OpenSchedule(qarn::test::PageDriver& driver, TInterviewForm& host, int row)
{
    // The page comes first, because the list must show its schedules before a row can be chosen.
    driver.Show(2403);
    TNavNEWStyleWSForm* list = host.GetWSNavForm();
    ASSERT_NE(list, nullptr);
    list->WorkSheetsListBox->setCurrentRow(row);
    // Lets the change of schedule complete before the caller reads the fields.
    QCoreApplication::processEvents();
}

// The data review label of an imported entry, raised.
void Raise(const QString& dataName)
{
    // The lookup entry is registered before the label is raised under the same name.
    TReviewManager::AddDataLookupItem(dataName, QStringLiteral("Imported|") + dataName);
    MakeDataReviewLabelVisible(dataName);
}

QWidget* SecondReviewLabel()
{
    // Gives null when there is no review panel or the panel has no second label, so callers assert
    // on it before use.
    QWidget* strip = TChildForm::GetInterviewReviewPanel();
    return strip ? strip->findChild<QWidget*>(QStringLiteral("lblReviewlbl2")) : nullptr;
}

} // namespace RentScreensTestUnit

TEST_F(RentalScheduleTest, AnUnreviewedImportedDepreciationLocksTheAddressAndAsksForItsReview)
{
    StoredSchedule(1, QStringLiteral("1 Main St"));
    // Starts on a page outside the rent questions, so the labels below are in place before the
    // schedule is first opened.
    StartHost(1001);
    InitialiseReviewLabels();
    CreateWorksheet(1725, 1);
    SetFieldStr(710, QStringLiteral("Oven"));
    FreeWorksheet(1725, 1);
    // The label's name is built from the schedule's own address; the depreciation label adds a
    // suffix to it, and the asset has a name made of its kind and title, here 1725 and Oven.
    const QString schedule = QStringLiteral("Q20|2403|1 Main St");
    const QString depreciation = schedule + QStringLiteral("|depr");
    Raise(schedule);
    Raise(depreciation);
    Raise(QStringLiteral("Q20.Rent1725Oven"));
    MakeReviewLabelVisible(QStringLiteral("TQ16_01"));
    // Makes sure the label is really up, so that its absence at the end of the test means
    // something.
    ASSERT_TRUE(DisplayReviewLabel(QStringLiteral("TQ16_01")));

    OpenSchedule(*driver, *host, 0);
    EXPECT_EQ(Edit(748)->text(), "1 Main St");
    // The whole address is locked while the depreciation is unreviewed: the four edits become
    // read-only and the state box is disabled.
    for (const char* name : {"edtAddr1", "edtAddr2", "edtSuburb", "edtPCode"})
        EXPECT_TRUE(Named<QLineEdit>(name)->isReadOnly()) << name;
    EXPECT_FALSE(Named<QWidget>("cbxState")->isEnabled());
    QWidget* second = SecondReviewLabel();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->isHidden());
    // The lines are joined with a space so that the phrase is found even where it runs over a line
    // break.
    EXPECT_TRUE(static_cast<TTextLbl*>(second)->BodyText().join(QLatin1Char(' ')).contains("review all depreciation worksheets"));
    qarn::test::SaveScreenshot(host->window(), QStringLiteral("rental_schedule_depreciation_review"));
    // The schedule waits for its depreciation; the rent question keeps its label.
    EXPECT_TRUE(DisplayDataReviewLabel(schedule));
    EXPECT_TRUE(DisplayReviewLabel(QStringLiteral("TQ16_01")));

    // Once the depreciation is reviewed the address opens, and with every schedule
    // reviewed the rent question's label goes.
    RemoveDataReviewLabelVisible(depreciation);
    RemoveDataReviewLabelVisible(QStringLiteral("Q20.Rent1725Oven"));
    // Leaves and reopens the schedule, so that the page takes account of the labels just removed.
    driver->Show(1001);
    OpenSchedule(*driver, *host, 0);
    for (const char* name : {"edtAddr1", "edtAddr2", "edtSuburb", "edtPCode"})
        EXPECT_FALSE(Named<QLineEdit>(name)->isReadOnly()) << name;
    EXPECT_TRUE(Named<QWidget>("cbxState")->isEnabled());
    // Looked up again instead of using the earlier pointer, as the page has been left and opened
    // since.
    EXPECT_TRUE(SecondReviewLabel()->isHidden());
    EXPECT_FALSE(DisplayDataReviewLabel(schedule));
    EXPECT_FALSE(DisplayReviewLabel(QStringLiteral("TQ16_01")));
}

// No review label is raised by hand here: the rollover of the worksheet must itself be enough to
// bring up the notice.
TEST_F(RentalScheduleTest, ARolledOverDepreciationWorksheetAsksForItsReview)
{
    StoredSchedule(1, QStringLiteral("1 Main St"));
    StartHost(1001);
    InitialiseReviewLabels();
    CreateWorksheet(1725, 1);
    SetFieldStr(710, QStringLiteral("Oven"));
    SetFieldVal(746, 1000);
    SetFieldVal(726, 400);
    SetFieldVal(727, 400);
    FreeWorksheet(1725, 1);
    ASSERT_TRUE(RolloverDepreciation(1725));
    OpenSchedule(*driver, *host, 0);
    QWidget* second = SecondReviewLabel();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->isHidden());
    // The label's own flag says nothing about its parent, so the panel is checked as well.
    EXPECT_FALSE(TChildForm::GetInterviewReviewPanel()->isHidden());
    EXPECT_EQ(static_cast<TTextLbl*>(second)->GetPlainText().toStdString(),
              "Depreciation worksheet(s) exist for this item. Select 'Depreciation worksheet' and review all "
              "depreciation worksheets before proceeding.");
}

TEST_F(RentalScheduleTest, AnotherScheduleStillUnreviewedKeepsTheRentQuestionsLabel)
{
    StoredSchedule(1, QStringLiteral("1 Main St"));
    StoredSchedule(2, QStringLiteral("2 High St"));
    StartHost(1001);
    InitialiseReviewLabels();
    // Only the second schedule is waiting for review. Opening the first must neither mark the
    // second as reviewed nor drop the question's label.
    Raise(QStringLiteral("Q20|2403|2 High St"));
    MakeReviewLabelVisible(QStringLiteral("TQ16_01"));
    OpenSchedule(*driver, *host, 0);
    EXPECT_TRUE(DisplayReviewLabel(QStringLiteral("TQ16_01")));
    EXPECT_TRUE(DisplayDataReviewLabel(QStringLiteral("Q20|2403|2 High St")));
}

TEST_F(RentalScheduleTest, SwitchingSchedulesInTheListStoresTheGrossRentAsEnteredZero)
{
    StoredSchedule(1, QStringLiteral("1 Main St"));
    StoredSchedule(2, QStringLiteral("2 High St"), 500);
    StartHost(1001);
    OpenSchedule(*driver, *host, 0);
    TNavNEWStyleWSForm* list = host->GetWSNavForm();
    ASSERT_NE(list, nullptr);
    // The first schedule was stored without a gross rent, so its box is empty, not zero.
    EXPECT_TRUE(Edit(717)->text().isEmpty());
    // The user picks the second property in the list.
    list->WorkSheetsListBox->setCurrentRow(1);
    QCoreApplication::processEvents();
    // Confirms that the switch took place; the first schedule is stored on the way out, which is
    // what the next check reads.
    ASSERT_EQ(Edit(748)->text(), "2 High St");
    QVariant gross;
    GetWorkSheetSingletonAttribute(4, 0, 717, gross);
    // The empty gross rent is stored as the special value for an entered zero, so it can be told
    // from a field nobody has visited.
    EXPECT_EQ(gross.toDouble(), EnteredZero);

    // Leaving the page hides the list's notice of existing worksheets.
    list->ShowAttentionText(QStringLiteral("Worksheets exist for this item."));
    // A guarded pointer turns null if unloading the page destroys the list, so the assertion below
    // fails cleanly instead of reading a deleted widget.
    const QPointer<TNavNEWStyleWSForm> pane(list);
    host->UnloadChild(true);
    ASSERT_TRUE(pane);
    EXPECT_TRUE(pane->TextLblAttnText->isHidden());
    driver->Show(RentQuestionPage);
}
