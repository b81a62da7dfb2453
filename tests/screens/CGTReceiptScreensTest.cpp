// The creation-of-rights and other-receipts pages and the trust distributions grid,
// driven as a user: gain or loss as typed, the deferral answer, the leave checks, and
// the totals Next writes.
#include "ScreenFixture.h"

#include "Morvik/TaxCheckBox.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/TaxRadioButton.h"
#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "core/HistList.h"
#include "core/ReviewLabels.h"
#include "core/WorksheetStore.h"
#include "screens/common/QuestionScreen.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QRadioButton>
#include <gtest/gtest.h>

namespace CGTReceiptScreensTestUnit {

constexpr int RightsPage = 2075;
constexpr int ReceiptsPage = 2097;
constexpr int TrustPage = 2019;

class CGTReceiptTest : public ScreenFixtureUnit::ScreenTest {
protected:
    // Does not assert the page it lands on, unlike a plain check would; the tests compare
    // driver->Page() themselves where it matters.
    void Go(int page)
    {
        if (host)
            driver->Show(page);
        else
            StartHost(page);
    }
    // A field of the worksheet the page had open.
    QString Stored(int kind, int field) const
    {
        // Reads the worksheet number remembered by Next, not always 1, because a page can add a
        // record of its own on a later visit.
        CreateWorksheet(kind, fNumber);
        const QString text = GetFieldStr(field);
        FreeWorksheet(kind, fNumber);
        return text;
    }
    bool StoredChecked(int kind, int field) const
    {
        CreateWorksheet(kind, fNumber);
        const bool checked = FieldChecked(field);
        FreeWorksheet(kind, fNumber);
        return checked;
    }
    void Next()
    {
        // Must be read before the press: leaving the page can close its worksheet or open another,
        // and Stored and Reopen would then look at the wrong record.
        fNumber = OpenWorksheetNo;
        driver->Press("btnNext");
    }
    // Empties an edit as a user does.
    void Clear(int tag)
    {
        driver->Type(tag, "");
        // The Backspace sends a real key to the edit, so its key handling runs even though there
        // is no text to type.
        QTest::keyClick(driver->Control(tag), Qt::Key_Backspace);
    }
    // The page again, on the worksheet it had open.
    void Reopen()
    {
        // Both values must be set before the page is shown, since they tell it to pick up an
        // existing worksheet. The target is fixed to the rights page, so this helper does not
        // serve the receipts page.
        host->ReturnFromCGTWsheet = true;
        host->CGTWorksheetLeftFrom = fNumber;
        Go(RightsPage);
    }
    // Starts at 1 so that the Stored helpers have a record number even before the first Next.
    int fNumber = 1;
    double Shown(int tag) const { return driver->ControlAs<TTaxEdit>(tag)->NumValue(); }
    // A click, not a set: it toggles the box and runs its handlers, so ticking a box that is
    // already checked would not repeat the answer.
    void Tick(const char* box) const { Named<QCheckBox>(box)->click(); }
    // Next refused with one message; the page stays.
    void Refused(int page, const QString& message)
    {
        auto& dialogs = qarn::test::Dialogs();
        // Drops earlier messages so that the count below covers this press alone. The size is
        // asserted, not just expected, because the next line reads the first entry. The press
        // bypasses Next, so fNumber keeps its value.
        dialogs.Reset();
        dialogs.Answer(mrOk);
        driver->Press("btnNext");
        EXPECT_EQ(driver->Page(), page);
        ASSERT_EQ(dialogs.Shown().size(), 1u);
        EXPECT_EQ(dialogs.Shown()[0].text, message);
    }
};

} // namespace CGTReceiptScreensTestUnit

using namespace CGTReceiptScreensTestUnit;

// For both pages the visit runs in the same order: leave it empty, be refused for a missing
// amount, see a loss and a typed zero, then pass with real proceeds. 1196 tells the two exits
// apart: unchecked after the empty visit, checked after the completed one.
TEST_F(CGTReceiptTest, RightsAndReceiptsShowTheGainOrLossAndCheckTheAmounts)
{
    const struct {
        int page;
        int kind;
        int next;
    } cases[] = {{RightsPage, 457, 2081}, {ReceiptsPage, 462, 2098}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.page);
        Go(row.page);
        if (row.page == RightsPage)
            qarn::test::SaveScreenshot(&window, "page_2075");
        // An empty page can be left.
        Next();
        EXPECT_EQ(driver->Page(), row.next);
        EXPECT_FALSE(StoredChecked(row.kind, 1196));
        if (row.kind == 462) {
            EXPECT_EQ(Stored(row.kind, 714), "");
        }

        Go(row.page);
        driver->Type(710, "Easement");
        Refused(row.page, "Enter amount.");
        driver->Type(1136, "1000");
        driver->Type(1137, "1200");
        // Proceeds of 1000 less costs of 1200 give a loss of 200, which goes to 1141 while the
        // gain in 1138 stays 0.
        EXPECT_EQ(Shown(1138), 0);
        EXPECT_EQ(Shown(1141), 200);
        // With the costs emptied and the proceeds typed as 0, the gain is EnteredZero and not a
        // plain 0, which is how a typed zero is told from an empty edit.
        Clear(1137);
        driver->Type(1136, "0");
        // A typed zero is an amount.
        EXPECT_EQ(Shown(1138), EnteredZero);
        if (row.page == RightsPage) {
            // The refusals come in a fixed order: with neither question answered the first message
            // appears, and after Q2 is answered Yes the open Q3 gives the second one.
            Refused(row.page, "You must advise if the gain or loss for this event can be deferred.");
            Tick("Q2YesCheckBox");
            Refused(row.page, "You must select either 'Yes' or 'No'.");
            Tick("Q3NoCheckBox");
        }
        driver->Type(1136, "500");
        Next();
        EXPECT_EQ(driver->Page(), row.next);
        EXPECT_TRUE(StoredChecked(row.kind, 1196));
        if (row.kind == 462) {
            EXPECT_EQ(Stored(row.kind, 714), "ON");
        }
    }
}

// On the receipts page 0 less 100 is a loss of 100, enough to check 1196. On the rights page a
// typed 0 without costs counts as a gain, so the deferral question opens with No preselected, and
// Next stores that answer as 1149.
TEST_F(CGTReceiptTest, ProceedsTypedAsZeroAreProceeds)
{
    // Typed as 0, the proceeds are entered: the loss of the costs reaches the choices.
    Go(ReceiptsPage);
    driver->Type(710, "Deposit kept");
    driver->Type(1136, "0");
    driver->Type(1137, "100");
    Next();
    EXPECT_EQ(driver->Page(), 2098);
    EXPECT_TRUE(StoredChecked(462, 1196));
    EXPECT_EQ(Stored(462, 714), "ON");

    // A rolled-over gain of a typed zero opens the deferral question.
    Go(RightsPage);
    driver->Type(710, "Easement");
    driver->Type(1136, "0");
    Tick("Q2YesCheckBox");
    Tick("Q3NoCheckBox");
    EXPECT_TRUE(Named<TTaxRadioButton>("rbDeferNo")->isEnabled());
    EXPECT_TRUE(Named<TTaxRadioButton>("rbDeferNo")->isChecked());
    Next();
    EXPECT_EQ(driver->Page(), 2081);
    EXPECT_TRUE(StoredChecked(457, 1196));
    EXPECT_TRUE(StoredChecked(457, 1149));
}

TEST_F(CGTReceiptTest, ARolledOverGainMayBeDeferredUnlessItComesFromABreakdown)
{
    Go(RightsPage);
    auto* yes = Named<TTaxRadioButton>("rbDeferYes");
    auto* no = Named<TTaxRadioButton>("rbDeferNo");
    driver->Type(710, "Easement");
    driver->Type(1136, "1000");
    driver->Type(1137, "200");
    // A gain of 800 is not enough by itself: the deferral question stays closed until Q2 is Yes
    // and Q3 is No, and then opens with No chosen. Yes is stored as 1148 and No as 1149.
    EXPECT_FALSE(yes->isEnabled());
    Tick("Q2YesCheckBox");
    Tick("Q3NoCheckBox");
    EXPECT_TRUE(no->isEnabled());
    EXPECT_TRUE(no->isChecked());
    EXPECT_FALSE(yes->isChecked());
    qarn::test::SaveScreenshot(&window, "page_2075_defer");
    yes->click();
    Next();
    EXPECT_EQ(driver->Page(), 2081);
    EXPECT_TRUE(StoredChecked(457, 1148));
    EXPECT_FALSE(StoredChecked(457, 1149));

    // A breakdown rollover closes the question and stores the gain as deferred.
    Reopen();
    // Fetched again because Reopen shows the page anew; the pointers from the first visit may no
    // longer belong to the screen shown.
    yes = Named<TTaxRadioButton>("rbDeferYes");
    no = Named<TTaxRadioButton>("rbDeferNo");
    EXPECT_TRUE(yes->isChecked());
    Tick("Q3YesCheckBox");
    EXPECT_FALSE(yes->isEnabled());
    EXPECT_FALSE(yes->isChecked() || no->isChecked());
    Next();
    // 1148 is checked although neither radio button is, so this flag cannot be read back from the
    // buttons alone.
    EXPECT_TRUE(StoredChecked(457, 1148));

    // A loss never opens it; rollover No clears the answer.
    Reopen();
    Tick("Q3NoCheckBox");
    EXPECT_TRUE(Named<TTaxRadioButton>("rbDeferNo")->isEnabled());
    // Proceeds of 1000 less costs of 1500 make a loss of 500, which closes the question. Answering
    // Q2 with No then closes Q3 too, and Next has to remove the 1148 left in the record by the
    // earlier visits.
    driver->Type(1137, "1500");
    EXPECT_FALSE(Named<TTaxRadioButton>("rbDeferNo")->isEnabled());
    Tick("Q2NoCheckBox");
    EXPECT_FALSE(Named<QCheckBox>("Q3YesCheckBox")->isEnabled());
    Next();
    EXPECT_FALSE(StoredChecked(457, 1148));
    EXPECT_FALSE(StoredChecked(457, 1149));
}

namespace CGTReceiptScreensTestUnit {

constexpr int TrustCells = 48;

// A row of the trust grid: name and the first three gains; pre-filled rows carry their
// marks and totals.
QStringList TrustRow(const QString& name, const QString& indexed, bool prefilled)
{
    QStringList row;
    for (int col = 0; col < TrustCells; ++col)
        row.append(QString());
    row[0] = name;
    row[1] = indexed;
    if (prefilled) {
        for (int col = 41; col <= 44; ++col)
            row[col] = QStringLiteral("7");
        row[45] = QStringLiteral("PRE-FILL");
        row[46] = QStringLiteral("Y");
    }
    return row;
}

void TypeCell(QarnGrid* grid, int col, int row, const QString& text)
{
    // FocusCell places the focus in the cell first, because the keys are sent to the focus widget
    // and not to the grid. Return finishes the entry, so the row's derived cells can be checked
    // afterwards.
    grid->FocusCell(col, row);
    QTest::keyClicks(QApplication::focusWidget(), text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// Reads record 1 of worksheet kind 2224, apart from the main fields that the test reads directly
// with GetFieldVal.
double ScheduleVal(int field)
{
    CreateWorksheet(2224, 1);
    const double value = GetFieldVal(field);
    FreeWorksheet(2224, 1);
    return value;
}

} // namespace CGTReceiptScreensTestUnit

TEST_F(CGTReceiptTest, TrustGainsAreSummedByRowAndWrittenOnNext)
{
    SetFieldLst(2611, new QStringList{QStringLiteral("ceTrustDistOrManagedFundss")});
    // Deleted managed-fund data waiting for review on the entry question.
    SetFieldChecked(3038);
    MakeReviewLabelVisible(QStringLiteral("TQCGT_01"));
    Go(TrustPage);
    auto* grid = Named<QarnGrid>("XGrid1");
    TypeCell(grid, 0, 1, "Fund A");
    TypeCell(grid, 1, 1, "100");
    TypeCell(grid, 2, 1, "50");
    TypeCell(grid, 3, 1, "30");
    // Down on the last row adds one.
    grid->FocusCell(0, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    TypeCell(grid, 0, 2, "Fund B");
    grid->FocusCell(0, 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // Column 10 adds the gains of its row: 100 + 50 + 30 = 180. A row with only a name shows 0.00,
    // while the untouched third row stays blank, so a zero total and no total are kept apart.
    EXPECT_EQ(grid->GetCell(10, 1), "180.00");
    EXPECT_EQ(grid->GetCell(10, 2), "0.00");
    EXPECT_EQ(grid->GetCell(10, 3), "");
    EXPECT_EQ(grid->GetCell(45, 1), "MANUAL");
    EXPECT_EQ(grid->GetCell(46, 1), "N");
    EXPECT_EQ(grid->GetCell(41, 1), "N/A");
    // The second grid shows the marks of the first under smaller numbers: its column 5 matches
    // column 45 here, and its column 1 matches column 41 in the pre-filled test.
    EXPECT_EQ(Named<QarnGrid>("DataOnlyGrid")->GetCell(5, 1), "MANUAL");
    qarn::test::SaveScreenshot(&window, "page_2019");
    driver->Press("btnNext");
    EXPECT_NE(driver->Page(), TrustPage);
    // The three gains are written one by one and 3029 takes their sum of 180. The 230 in the
    // schedule is that 180 with the 50 of column 2 added once more.
    EXPECT_EQ(GetFieldVal(3034), 100);
    EXPECT_EQ(GetFieldVal(3035), 50);
    EXPECT_EQ(GetFieldVal(3036), 30);
    EXPECT_EQ(GetFieldVal(3029), 180);
    EXPECT_EQ(ScheduleVal(717), 230);
    EXPECT_FALSE(FieldChecked(3038));
    EXPECT_FALSE(DisplayReviewLabel(QStringLiteral("TQCGT_01")));
}

// Back is refused too: the check holds whichever way the page is left.
TEST_F(CGTReceiptTest, GainsWithoutATrustNameAreRefusedOnItsNameCell)
{
    for (const char* button : {"btnNext", "btnPrev"}) {
        SCOPED_TRACE(button);
        // Back needs an earlier page in the history; without one the second pass could stay on the
        // page for a reason other than the check.
        HistoryList.AddScreen(2001);
        SetFieldLst(1215, new QStringList(TrustRow(QStringLiteral("Fund A"), QStringLiteral("5"), false) +
                                          TrustRow(QString(), QStringLiteral("40"), false)));
        Go(TrustPage);
        auto& dialogs = qarn::test::Dialogs();
        dialogs.Reset();
        dialogs.Answer(mrOk);
        driver->Press(button);
        EXPECT_EQ(driver->Page(), TrustPage);
        EXPECT_EQ(Texts(), QStringList{"Each row of data must have an asset description present."});
        auto* grid = Named<QarnGrid>("XGrid1");
        EXPECT_EQ(grid->Col(), 0);
        // The refused row is recognised by its amount of 40 and not by a fixed row number, so the
        // test does not depend on where the page places the row.
        EXPECT_EQ(grid->GetCell(1, grid->Row()), "40");
    }
}

TEST_F(CGTReceiptTest, ARowEmptiedWithDeleteIsNoLongerTyped)
{
    Go(TrustPage);
    auto* grid = Named<QarnGrid>("XGrid1");
    TypeCell(grid, 0, 1, "Fund A");
    TypeCell(grid, 1, 1, "100");
    ASSERT_EQ(grid->GetCell(45, 1), "MANUAL");
    // Both typed cells have to be emptied. The total must then be blank and not 0.00, and the
    // marks in 41, 45 and 46 must go as well, in the second grid too; otherwise the row would
    // still pass for a typed one.
    for (int col : {0, 1}) {
        grid->FocusCell(col, 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    }
    EXPECT_EQ(grid->GetCell(0, 1), "");
    EXPECT_EQ(grid->GetCell(1, 1), "");
    EXPECT_EQ(grid->GetCell(10, 1), "");
    EXPECT_EQ(grid->GetCell(45, 1), "");
    EXPECT_EQ(grid->GetCell(46, 1), "");
    EXPECT_EQ(grid->GetCell(41, 1), "");
    EXPECT_EQ(Named<QarnGrid>("DataOnlyGrid")->GetCell(5, 1), "");
}

// Both directions are driven, first from the left grid with Down, then from the data grid with Up.
// The moved grid is asserted first, so a failure tells a key that did nothing from a selection
// that was not passed on.
TEST_F(CGTReceiptTest, SelectingARowInEitherGridSelectsItInTheOther)
{
    SetFieldLst(1215, new QStringList(TrustRow(QStringLiteral("Fund A"), QStringLiteral("5"), false) +
                                      TrustRow(QStringLiteral("Fund B"), QStringLiteral("6"), false)));
    Go(TrustPage);
    auto* grid = Named<QarnGrid>("XGrid1");
    auto* data = Named<QarnGrid>("DataOnlyGrid");
    grid->FocusCell(0, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    ASSERT_EQ(grid->Row(), 2);
    EXPECT_EQ(data->Row(), 2);
    data->FocusCell(0, 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    ASSERT_EQ(data->Row(), 1);
    EXPECT_EQ(grid->Row(), 1);
}

TEST_F(CGTReceiptTest, APrefilledRowKeepsItsNameAndItsDeletionEndsTheReview)
{
    SetFieldLst(1215, new QStringList(TrustRow(QStringLiteral("Fund P"), QStringLiteral("5"), true)));
    SetFieldChecked(3032);
    MakeReviewLabelVisible(QStringLiteral("TQCGT02_04"));
    Go(TrustPage);
    auto* grid = Named<QarnGrid>("XGrid1");
    EXPECT_EQ(Named<QarnGrid>("DataOnlyGrid")->GetCell(1, 1), "7");
    // The X typed over the name of a pre-filled row is refused, but its amount may be changed from
    // 5 to 20. Neither ends the review: 3032 stays checked until the row itself is deleted.
    TypeCell(grid, 0, 1, "X");
    EXPECT_EQ(grid->GetCell(0, 1), "Fund P");
    TypeCell(grid, 1, 1, "20");
    EXPECT_EQ(grid->GetCell(1, 1), "20");
    EXPECT_TRUE(FieldChecked(3032));
    grid->DeleteRow(1);
    EXPECT_FALSE(FieldChecked(3032));
    EXPECT_FALSE(DisplayReviewLabel(QStringLiteral("TQCGT02_04")));
}

// The real estate section's first page, standing in until its screen exists.
class TQWalkRealEstateStandIn : public TQuestionScreen {
public:
    explicit TQWalkRealEstateStandIn(QWidget* owner) : TQuestionScreen(owner) {}
};

QARN_REGISTER_SCREEN(TestQnCGTWalk, TQWalkRealEstateStandIn)

TEST_F(CGTReceiptTest, AWalkThroughTwoSelectedKinds)
{
    ScreenFixtureUnit::LoadDefinition({{2035, "TestQnCGTWalk.TQWalkRealEstateStandIn", "Back, Next"}});
    Go(2125);
    Named<QCheckBox>("ceShares")->click();
    Named<QCheckBox>("ceRealEstate")->click();
    driver->Press("btnNext");
    ASSERT_EQ(driver->Page(), 2009);
    driver->Type(710, "Bank shares");
    Named<QComboBox>("TypeTexTTaxComboBox")->setCurrentIndex(0);
    driver->Type(726, "01/07/2010");
    Named<QRadioButton>("rbtnASXListedYes")->click();
    driver->Press("btnNext");
    // Only the departure is checked here, because the walk then jumps straight to the event page.
    EXPECT_NE(driver->Page(), 2009);
    // The event and its proceeds complete the share.
    driver->Show(2013);
    driver->Type(739, "01/03/2015");
    driver->Type(742, "5000");
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 2014);
    Named<QCheckBox>("Q2NoCheckBox")->click();
    // No on the closing page of shares leads to the next ticked kind, real estate. The same answer
    // on 2041 finds no further kind ticked, so the walk ends at the summary.
    driver->Show(2017);
    driver->Press("btnNo");
    EXPECT_EQ(driver->Page(), 2035);
    driver->Show(2041);
    driver->Press("btnNo");
    // The application of choices, with nothing to choose, moves on to the summary.
    EXPECT_EQ(driver->Page(), 2130);
}

// The proceeds typed a key at a time pass through amounts below the costs: the deferral
// question closes meanwhile but keeps its answer. Proceeds left below the costs clear it.
// A new right picked in the worksheet list shows no answer of the right before.
TEST_F(CGTReceiptTest, HalfTypedProceedsKeepTheDeferralAnswer)
{
    Go(RightsPage);
    const auto radio = [this](const char* name) { return Named<TTaxRadioButton>(name); };
    driver->Type(710, "Easement");
    driver->Type(1136, "2000");
    driver->Type(1137, "1000");
    Tick("Q2YesCheckBox");
    Tick("Q3NoCheckBox");
    radio("rbDeferYes")->click();
    ASSERT_TRUE(radio("rbDeferYes")->isChecked());

    auto* proceeds = driver->ControlAs<TTaxEdit>(1136);
    proceeds->setFocus(Qt::OtherFocusReason);
    // With everything selected the first key replaces the 2000. The text then runs through 1, 15
    // and 150, all below the costs of 1000, and only the last key makes it 1500, a gain of 500
    // that opens the question again.
    proceeds->selectAll();
    bool closedOnTheWay = false;
    for (const QChar key : QStringLiteral("1500")) {
        QTest::keyClick(proceeds, key.toLatin1());
        closedOnTheWay = closedOnTheWay || !radio("rbDeferYes")->isEnabled();
        EXPECT_TRUE(radio("rbDeferYes")->isChecked()) << proceeds->text().toStdString();
    }
    EXPECT_TRUE(closedOnTheWay);
    EXPECT_TRUE(radio("rbDeferYes")->isEnabled());
    // Leaving the edit is the point at which the answer is settled: 1500 keeps it, while the 500
    // typed later is still below the costs when Tab is pressed, and the answer is cleared.
    QTest::keyClick(proceeds, Qt::Key_Tab);
    EXPECT_TRUE(radio("rbDeferYes")->isChecked());
    Next();
    ASSERT_EQ(driver->Page(), 2081);
    EXPECT_TRUE(StoredChecked(457, 1148));

    // Left below the costs: no gain, no answer.
    Reopen();
    driver->Type(1136, "500");
    QTest::keyClick(driver->Control(1136), Qt::Key_Tab);
    EXPECT_FALSE(radio("rbDeferYes")->isEnabled());
    EXPECT_FALSE(radio("rbDeferYes")->isChecked() || radio("rbDeferNo")->isChecked());

    // A new right from the list: the question shows no answer until it applies, then No.
    driver->Type(1136, "2000");
    QTest::keyClick(driver->Control(1136), Qt::Key_Tab);
    radio("rbDeferYes")->click();
    auto* list = window.findChild<QListWidget*>(QStringLiteral("WorkSheetsListBox"));
    ASSERT_NE(list, nullptr);
    const auto items = list->findItems(NewWorksheetTitle, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    list->setCurrentItem(items.first());
    EXPECT_TRUE(driver->ControlAs<TTaxEdit>(710)->text().isEmpty());
    EXPECT_FALSE(radio("rbDeferYes")->isChecked() || radio("rbDeferNo")->isChecked());
    driver->Type(710, "Licence");
    driver->Type(1136, "900");
    Tick("Q2YesCheckBox");
    Tick("Q3NoCheckBox");
    EXPECT_TRUE(radio("rbDeferNo")->isChecked());
    EXPECT_FALSE(radio("rbDeferYes")->isChecked());
}

// A new right picked in the worksheet list after one without rollover shows what a fresh
// page shows: the rollover questions open and unanswered, no deferral answer.
TEST_F(CGTReceiptTest, ANewRightFromTheListShowsAFreshPage)
{
    Go(RightsPage);
    driver->Type(710, "Easement");
    driver->Type(1136, "2000");
    driver->Type(1137, "1000");
    // No to rollover closes the Q3 boxes, the state that must not carry over to the new right.
    // Next and Reopen put it through the stored record before the list is used.
    Tick("Q2NoCheckBox");
    ASSERT_FALSE(Named<QCheckBox>("Q3YesCheckBox")->isEnabled());
    Next();
    ASSERT_EQ(driver->Page(), 2081);
    Reopen();
    auto* list = window.findChild<QListWidget*>(QStringLiteral("WorkSheetsListBox"));
    ASSERT_NE(list, nullptr);
    const auto items = list->findItems(NewWorksheetTitle, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    list->setCurrentItem(items.first());
    EXPECT_TRUE(driver->ControlAs<TTaxEdit>(710)->text().isEmpty());
    for (const char* name : {"Q2YesCheckBox", "Q2NoCheckBox", "Q3YesCheckBox", "Q3NoCheckBox"}) {
        EXPECT_TRUE(Named<QCheckBox>(name)->isEnabled()) << name;
        EXPECT_FALSE(Named<QCheckBox>(name)->isChecked()) << name;
    }
    // The buttons are closed because the new right has no gain and no rollover answers yet.
    for (const char* name : {"rbDeferYes", "rbDeferNo"}) {
        EXPECT_FALSE(Named<TTaxRadioButton>(name)->isEnabled()) << name;
        EXPECT_FALSE(Named<TTaxRadioButton>(name)->isChecked()) << name;
    }
}
