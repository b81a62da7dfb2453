// The joint income group worksheets of the co-contribution item (pages 7805 and 7806) as
// a user meets them: the return amounts that limit each box, the worksheet list's New,
// Delete and selection, and the checks that keep the user on the page.
#include "ScreenFixture.h"

#include "Morvik/TaxButton.h"
#include "Morvik/TaxEdit.h"
#include "calc/uCalcSCCIncomeTests.h"
#include "core/CommonUtils.h"
#include "core/FieldCatalogue.h"
#include "core/ErrorList.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/HistList.h"
#include "core/ReturnFile.h"
#include "core/SaveOpen.h"
#include "core/WorksheetStore.h"
#include "calc/CalcFieldQueries.h"
#include "shell/InterviewForm.h"
#include "validation/OtherItems.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QTableWidget>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace SuperCoJointWorksheetScreensTestUnit {

using qarn::test::Dialogs;

// One worksheet of this kind holds both the income boxes of 7805 and the deduction boxes of 7806,
// so a single group number finds both halves of a group.
constexpr int GroupWorksheetKind = 2023;

// A stored joint income group: its name and field values.
void AddGroup(const QString& name, std::initializer_list<std::pair<int, double>> values)
{
    // Takes the next free number, so groups are numbered from 1 in the order they are added. The
    // values go into the worksheet while it is open, and it is freed at the end so that the page
    // under test opens groups itself.
    const int number = WorkSheetRecCount(GroupWorksheetKind) + 1;
    CreateWorksheet(GroupWorksheetKind, number);
    if (!name.isEmpty())
        SetFieldStr(710, name);
    for (const auto& [field, value] : values)
        SetFieldVal(field, value);
    FreeWorksheet(GroupWorksheetKind, number);
}

// Reads the stored cell of the numbered group, whichever group is open and whatever its box shows.
// That makes it the check for an amount landing in the wrong group.
double Stored(int number, int field)
{
    return CalcFieldQueries::CellValue(CalcFieldQueries::WorksheetCell(GroupWorksheetKind, number, field));
}

// A group without a name cell gives an empty string, so a comparison fails in the normal way
// instead of following a null pointer.
QString StoredName(int number)
{
    const TDataRecord* cell = CalcFieldQueries::WorksheetCell(GroupWorksheetKind, number, 710);
    return cell ? GetDataRecStr(*cell) : QString();
}

class SuperCoJointWorksheetScreensTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ScreenFixtureUnit::LoadDefinition();
    }
    // The flag is global and one test turns it on, so it is turned off here even when that test
    // stops early.
    void TearDown() override
    {
        VisionImpairedActive = false;
        ScreenTest::TearDown();
    }
    // After the first call the move starts from the open page, so that page's leave check runs and
    // may need a scripted reply.
    void Visit(int page)
    {
        if (!host)
            StartHost(page);
        else
            driver->Show(page);
    }
    // 7804 answered Yes: a new worksheet is generated.
    void ArriveFromJointQuestion()
    {
        // Adds one generated group on top of those already stored: with Bank entered first the
        // count becomes 2. A failed ASSERT ends only this helper and the calling test runs on, so
        // callers check the page or the count themselves when it matters.
        Visit(7804);
        ASSERT_EQ(driver->Page(), 7804);
        driver->Press(QStringLiteral("btnYes"));
        ASSERT_EQ(driver->Page(), 7805);
    }
    // These lookups search again on each call, so a test gets the control of the page shown now
    // and not one kept from a page it has left. A missing control gives null.
    QListWidget* List() const { return window.findChild<QListWidget*>(QStringLiteral("WorkSheetsListBox")); }
    TTaxButton* Button(const char* name) const { return window.findChild<TTaxButton*>(QLatin1String(name)); }
    TTaxEdit* Box(int tag) const { return driver->ControlAs<TTaxEdit>(tag); }
    void Next() { driver->Press(QStringLiteral("btnNext")); }
    // Leaves the focused box as the user does with Tab.
    static void Tab()
    {
        // The key goes to whichever widget has the focus, so a box must have been typed in or
        // focused first. The events are then processed so that queued focus changes are done
        // before the test looks.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
    }
};

} // namespace SuperCoJointWorksheetScreensTestUnit

using namespace SuperCoJointWorksheetScreensTestUnit;

// The return holds an amount for interest alone, so 711 keeps its 100 while the stored 50 and 20
// in 719 and 721 are removed.
TEST_F(SuperCoJointWorksheetScreensTest, BoxesWithoutAReturnAmountAreEmptiedOnEveryVisit)
{
    SetFieldVal(73, 500);
    for (const bool visionImpaired : {false, true}) {
        SCOPED_TRACE(visionImpaired);
        VisionImpairedActive = visionImpaired;
        FreeWorksheet(GroupWorksheetKind, 0);
        // Deletes number 1 until none is left, as the groups behind it move down by one.
        while (WorkSheetRecCount(GroupWorksheetKind) > 0)
            DeleteWorksheet(GroupWorksheetKind, 1);
        AddGroup(QStringLiteral("Shares"), {{711, 100}, {719, 50}, {721, 20}});
        Visit(7805);
        ASSERT_EQ(driver->Page(), 7805);
        for (const int tag : {719, 721}) {
            TTaxEdit* box = Box(tag);
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->text().isEmpty());
            EXPECT_TRUE(box->isReadOnly());
            // An emptied box is read-only in both modes, but it stays enabled in the vision
            // impaired mode. The enabled state alone therefore does not tell whether it can be
            // typed in.
            EXPECT_EQ(box->isEnabled(), visionImpaired);
            // The stored amount is gone as well, not just its display.
            EXPECT_TRUE(IsNULL(tag));
        }
        EXPECT_TRUE(Box(711)->isEnabled());
        EXPECT_EQ(Box(711)->text(), QStringLiteral("100"));
        EXPECT_EQ(driver->Screen()->findChild<TTaxEdit*>(QStringLiteral("edReturnInterest"))->text(),
                  QStringLiteral("500"));
        if (!visionImpaired)
            qarn::test::SaveScreenshot(&window, "page_7805");
        Visit(7801);
    }
}

// Together the groups claim 300 + 300 = 600 of the return's 500. The first group passes because it
// holds no deductions, and the second is refused because of its 10 in 723. Leaving the box
// compares the group's own 300 with 500 and stays silent; the sum is tested on Next.
TEST_F(SuperCoJointWorksheetScreensTest, TheSecondGroupWithDeductionsFailsTheTotals)
{
    SetFieldVal(73, 500);
    SetFieldVal(89, 50);
    AddGroup(QStringLiteral("Bank"), {{711, 300}});
    AddGroup(QStringLiteral("Shares"), {{711, 300}, {723, 10}});
    Visit(7805);
    ASSERT_EQ(driver->Page(), 7805);
    // The first group holds no deductions: its own amount is within the return's.
    driver->Type(711, QStringLiteral("300"));
    Tab();
    EXPECT_TRUE(Dialogs().Shown().isEmpty());
    Next();
    EXPECT_EQ(driver->Page(), 7806);
    // Page 7805 leaves the number of its open group here, and 7806 opens that group.
    EXPECT_EQ(GetFieldVal(2843), 1);
    // The return has 50 in field 89, so a blank box would be asked for. An entered 0 lets the page
    // be left.
    driver->Type(723, QStringLiteral("0"));

    Visit(7805);
    List()->setCurrentRow(1);
    ASSERT_EQ(Box(710)->text(), QStringLiteral("Shares"));
    driver->Type(711, QStringLiteral("300"));
    Tab();
    EXPECT_TRUE(Dialogs().Shown().isEmpty());
    Dialogs().Answer(mrOk);
    Next();
    EXPECT_EQ(driver->Page(), 7805);
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_EQ(Texts()[0], GetSCCTotalAmountExceedMsg());
}

// With 200 in field 169, a joint loss of 150 leaves 50 and passes, while a loss of 250 leaves -50
// and is refused.
TEST_F(SuperCoJointWorksheetScreensTest, NegativeJointIncomeIsCoveredByCapitalGains)
{
    SetFieldVal(169, 200);
    SetFieldVal(147, 400);
    const struct {
        const char* trusts;
        bool passes;
    } cases[] = {{"-150", true}, {"-250", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trusts);
        Dialogs().Reset();
        while (WorkSheetRecCount(GroupWorksheetKind) > 0)
            DeleteWorksheet(GroupWorksheetKind, 1);
        ArriveFromJointQuestion();
        driver->Type(710, QStringLiteral("Trust"));
        driver->Type(713, QString::fromLatin1(c.trusts));
        // A reply is queued just for the case that shows a message, and the passing case then
        // checks that no text appeared.
        if (!c.passes)
            Dialogs().Answer(mrOk);
        Next();
        if (c.passes) {
            EXPECT_EQ(driver->Page(), 7806);
            EXPECT_TRUE(Texts().isEmpty());
        } else {
            EXPECT_EQ(driver->Page(), 7805);
            ASSERT_EQ(Texts().size(), 1);
            EXPECT_TRUE(Texts()[0].startsWith(QStringLiteral(
                "The sum of the amounts entered at 'Jointly earned income that is not from employment or business' "
                "must be zero or greater than zero.")));
            EXPECT_EQ(FocusName(), QStringLiteral("edJointInvTrusts"));
            // The refused group is still open, so asking for 7801 would raise the same check again
            // with no reply queued. This is the last case, and nothing after it needs the page
            // left.
            continue;
        }
        Visit(7801);
    }
}

// The first Next explains and stays; the second deletes the generated group and goes to 7807,
// passing over the deductions page because no group is left to open there.
TEST_F(SuperCoJointWorksheetScreensTest, AnUntouchedWorksheetIsDeletedOnTheSecondNext)
{
    SetFieldVal(73, 500);
    AddGroup(QStringLiteral("Bank"), {{711, 300}});
    ArriveFromJointQuestion();
    ASSERT_EQ(WorkSheetRecCount(GroupWorksheetKind), 2);
    EXPECT_TRUE(Box(710)->text().isEmpty());
    Dialogs().Answer(mrOk);
    Next();
    EXPECT_EQ(driver->Page(), 7805);
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_EQ(Texts()[0],
              QStringLiteral("If you have a Joint income group that does not have income but does have deductions, "
                             "you still need to enter Joint income group name at this screen. If income amount is "
                             "zero, enter '0'.\n\nIf you do not want to enter a new Joint income group, select "
                             "'Next'."));
    Next();
    EXPECT_EQ(driver->Page(), 7807);
    ASSERT_EQ(WorkSheetRecCount(GroupWorksheetKind), 1);
    // Bank keeps its number and its 300, so the deletion took number 2.
    EXPECT_EQ(StoredName(1), QStringLiteral("Bank"));
    EXPECT_EQ(Stored(1, 711), 300);
}

// The reviewed mark the page sets is no entry of the user's: Back from an untouched
// generated group leaves no group behind.
TEST_F(SuperCoJointWorksheetScreensTest, BackFromAnUntouchedGeneratedGroupLeavesNone)
{
    // Without and with return amounts shown beside the boxes.
    for (const bool amounts : {false, true}) {
        SCOPED_TRACE(amounts);
        // The second pass also relies on the first having left no group, or the count after Yes
        // would be 2.
        if (amounts)
            SetFieldVal(73, 500);
        ArriveFromJointQuestion();
        ASSERT_EQ(WorkSheetRecCount(GroupWorksheetKind), 1);
        driver->Press(QStringLiteral("btnPrev"));
        EXPECT_EQ(driver->Page(), 7804);
        EXPECT_EQ(WorkSheetRecCount(GroupWorksheetKind), 0);
    }
}

// The empty worksheet alone goes, also when its return boxes are empty too: the named
// group after it is never deleted in its place.
TEST_F(SuperCoJointWorksheetScreensTest, TheOpenEmptyWorksheetIsDeletedEvenWhenNotTheLast)
{
    for (const bool amounts : {true, false}) {
        SCOPED_TRACE(amounts);
        Dialogs().Reset();
        // Clears the return and its groups, so the second pass starts without the 500 and without
        // Bank.
        FreeFields(true);
        if (amounts)
            SetFieldVal(73, 500);
        // A new worksheet left unfinished in the file, before a named group.
        AddGroup(QStringLiteral("** New worksheet **"), {});
        AddGroup(QStringLiteral("Bank"), {{711, 300}});
        // The driver is dropped before the host it works on. Deleting the host leaves the pointer
        // empty, which makes Visit start a new one directly on 7805. The history is cleared
        // because the way to 7805 decides whether a new group is generated.
        driver.reset();
        delete host.data();
        HistoryList.Clear();
        Visit(7805);
        ASSERT_EQ(driver->Page(), 7805);
        ASSERT_EQ(List()->currentRow(), 0);
        // The placeholder name stays in the store, while the box shows the group as unnamed.
        EXPECT_TRUE(Box(710)->text().isEmpty());
        Dialogs().Answer(mrOk);
        Next();
        Next();
        EXPECT_EQ(driver->Page(), 7807);
        // Bank was number 2 and has moved up to number 1, so the remaining name is what proves
        // that the right group went.
        ASSERT_EQ(WorkSheetRecCount(GroupWorksheetKind), 1);
        EXPECT_EQ(StoredName(1), QStringLiteral("Bank"));
        // Without a return amount the page empties the interest box, so Bank's 300 is expected
        // just in the pass that has one.
        if (amounts)
            EXPECT_EQ(Stored(1, 711), 300);
    }
}

// 600 is above the return's 500, so the amount is refused as soon as the box is left, before Next.
TEST_F(SuperCoJointWorksheetScreensTest, AnAmountAboveTheReturnHoldsTheFocus)
{
    SetFieldVal(73, 500);
    ArriveFromJointQuestion();
    driver->Type(710, QStringLiteral("Bank"));
    driver->Type(711, QStringLiteral("600"));
    Dialogs().Answer(mrOk);
    Tab();
    // A second round of events gives a repeated warning the chance to appear. The count of one
    // then shows that handing the focus back does not trigger the check again.
    QApplication::processEvents();
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_EQ(Texts()[0], GetSCCAmountExceedMsg());
    EXPECT_EQ(FocusName(), QStringLiteral("edJointInvInterest"));
}

// One group goes through the states that block the list: no name, a new group still unfinished,
// and a name without an amount. After that both groups are deleted.
TEST_F(SuperCoJointWorksheetScreensTest, TheListRefusesUnfinishedGroups)
{
    SetFieldVal(73, 500);
    AddGroup(QStringLiteral("Bank"), {{711, 300}});
    // From the solely earned pages' button: New allowed, nothing generated.
    HistoryList.AddScreen(7810);
    Visit(7805);
    ASSERT_EQ(driver->Page(), 7805);
    // Arriving from 7810 generates nothing, unlike answering Yes on 7804, which adds a group.
    EXPECT_EQ(WorkSheetRecCount(GroupWorksheetKind), 1);
    EXPECT_TRUE(Button("bNew")->isEnabled());
    EXPECT_TRUE(Button("bDelete")->isEnabled());

    // Income without a name: New is refused.
    Box(710)->clear();
    // The name was cleared without leaving the box, so the click on New has to run the check by
    // itself.
    Dialogs().Answer(mrOk);
    Button("bNew")->click();
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_EQ(Texts()[0], QStringLiteral("You must enter a name for the Joint income group."));
    EXPECT_EQ(WorkSheetRecCount(GroupWorksheetKind), 1);

    // Named again: New makes a group, and a second New is refused while it is unfinished.
    driver->Type(710, QStringLiteral("Bank"));
    Button("bNew")->click();
    EXPECT_EQ(WorkSheetRecCount(GroupWorksheetKind), 2);
    // While the new group is unfinished the button is disabled, so a second empty group cannot be
    // made.
    EXPECT_FALSE(Button("bNew")->isEnabled());
    driver->Type(710, QStringLiteral("Shares"));
    Dialogs().Reset();
    Dialogs().Answer(mrOk);
    // Picking Bank means leaving Shares, which has a name but no amount yet, and is refused for
    // that reason.
    List()->setCurrentRow(0);
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_EQ(Texts()[0], QStringLiteral("You must enter income amounts. If there is no related income amount for "
                                         "this Joint income group, enter '0'."));

    // Delete asks first; deleting every group empties and disables the boxes.
    Dialogs().Reset();
    Dialogs().Answer(mrYes);
    Button("bDelete")->click();
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_EQ(Texts()[0],
              QStringLiteral("Are you sure you want to delete the selected worksheet? If you delete this worksheet, "
                             "any linked deductions for this joint income group you have entered on the next screen "
                             "will also be deleted."));
    // Two groups exist, so there are two deletions, and each one asks and needs its own reply.
    Dialogs().Answer(mrYes);
    Button("bDelete")->click();
    EXPECT_EQ(WorkSheetRecCount(GroupWorksheetKind), 0);
    EXPECT_FALSE(Box(711)->isEnabled());
    EXPECT_TRUE(Box(711)->text().isEmpty());
    EXPECT_FALSE(Box(710)->isEnabled());
    EXPECT_TRUE(Button("bNew")->isEnabled());
    EXPECT_FALSE(Button("bDelete")->isEnabled());
}

// The return allows 100 and Bank already takes 80. Typing 40 makes 120 and is refused; typing 20
// makes exactly 100 and passes.
TEST_F(SuperCoJointWorksheetScreensTest, DeductionTotalsWarnOncePerVisitButStillRefuseTheLeave)
{
    SetFieldVal(73, 500);
    SetFieldVal(89, 100);
    AddGroup(QStringLiteral("Bank"), {{711, 100}, {723, 80}});
    AddGroup(QStringLiteral("Shares"), {{711, 100}});
    // Tells page 7806 which group to open, here the second, without going through 7805.
    SetFieldVal(2843, 2);
    Visit(7806);
    ASSERT_EQ(driver->Page(), 7806);
    EXPECT_EQ(Box(710)->text(), QStringLiteral("Shares"));
    EXPECT_FALSE(Button("bNew")->isEnabled());
    EXPECT_FALSE(Button("bDelete")->isEnabled());
    qarn::test::SaveScreenshot(&window, "page_7806");

    driver->Type(723, QStringLiteral("40"));
    Dialogs().Answer(mrOk);
    Tab();
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_EQ(Texts()[0], GetSCCTotalAmountExceedMsg());
    EXPECT_EQ(FocusName(), QStringLiteral("edJointInvInterest"));
    // No reply is queued for this Tab, and the count stays at one: leaving the box again does not
    // repeat the warning.
    Tab();
    EXPECT_EQ(Texts().size(), 1);

    Dialogs().Answer(mrOk);
    // Next does not rely on the warning already given. It tests the total again, shows the message
    // a second time and stays.
    Next();
    EXPECT_EQ(driver->Page(), 7806);
    ASSERT_EQ(Texts().size(), 2);
    EXPECT_EQ(Texts()[1], GetSCCTotalAmountExceedMsg());

    driver->Type(723, QStringLiteral("20"));
    Next();
    EXPECT_EQ(driver->Page(), 7807);
    EXPECT_EQ(Stored(2, 723), 20);
    // Field 741 is never written by the test, and it ends at the same 20 as the one deduction
    // entered for the group.
    EXPECT_EQ(Stored(2, 741), 20);
}

// A blank box is asked for in the order the page lists: on 7806 the non-business column
// top to bottom, then the business column; on 7810 row by row, the forestry business box
// before the foreign source boxes.
TEST_F(SuperCoJointWorksheetScreensTest, BlankDeductionBoxesAreAskedForInThePagesOrder)
{
    // These three return amounts are what make the listed boxes required. A box whose return
    // amount is missing is not asked for.
    SetFieldVal(2428, 100);
    SetFieldVal(217, 100);
    SetFieldVal(1559, 100);
    AddGroup(QStringLiteral("Shares"), {{711, 100}});
    SetFieldVal(2843, 1);
    const struct {
        int page;
        int typed;
        std::vector<const char*> asked;
    } cases[] = {
        {7806, 728, {"edJointInvForeignSource", "edJointInvOther", "edJointBusForestry", "edJointBusOther"}},
        {7810, 2808, {"edBusinessForestry", "edBusinessForeignSource", "edBusinessOther", "edInvestmentOther"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        Dialogs().Reset();
        Visit(c.page);
        ASSERT_EQ(driver->Page(), c.page);
        if (c.page == 7806)
            driver->Type(c.typed, QStringLiteral("10"));
        // Each round finds one blank box: Next is refused, the focus lands in that box and a 0 is
        // typed there. The 0 counts as an answer, so the following Next moves on to the next name
        // in the list.
        for (const char* name : c.asked) {
            SCOPED_TRACE(name);
            Dialogs().Answer(mrOk);
            Next();
            ASSERT_EQ(driver->Page(), c.page);
            ASSERT_FALSE(Texts().isEmpty());
            EXPECT_EQ(Texts().last(), GetSCCMustEnterExpensesAmountMsg());
            // The keys below go to the focused widget, so a wrong focus has to stop the test here
            // before the 0 fills another box.
            ASSERT_EQ(FocusName(), QLatin1String(name));
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0"));
        }
        Next();
        EXPECT_NE(driver->Page(), c.page);
        Visit(7801);
    }
}

// The solely earned pages -------------------------------------------------------------------

namespace SuperCoJointWorksheetScreensTestUnit {

TTaxEdit* Named(QWidget* screen, const char* name)
{
    return screen->findChild<TTaxEdit*>(QLatin1String(name));
}

} // namespace SuperCoJointWorksheetScreensTestUnit

// The box is worked out when the employment amount is left: 1000 - 300 - 200 = 500, and 1000 - 800
// - 300 = -100. The negative remainder is shown, but Next refuses it.
TEST_F(SuperCoJointWorksheetScreensTest, NotEmploymentInterestIsWhatTheReturnLeaves)
{
    SetFieldVal(73, 1000);
    const struct {
        double joint;
        const char* employment;
        const char* shown;
        bool passes;
    } cases[] = {{300, "200", "500", true}, {800, "300", "-100", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        Dialogs().Reset();
        while (WorkSheetRecCount(GroupWorksheetKind) > 0)
            DeleteWorksheet(GroupWorksheetKind, 1);
        AddGroup(QStringLiteral("Bank"), {{711, c.joint}});
        // The first pass stored both amounts, and the second has to start from blank boxes to show
        // a newly calculated remainder.
        ClearField(2776);
        ClearField(2783);
        Visit(7809);
        ASSERT_EQ(driver->Page(), 7809);
        EXPECT_TRUE(FieldChecked(2830));
        driver->Type(2776, QString::fromLatin1(c.employment));
        Tab();
        EXPECT_EQ(Box(2783)->text(), QString::fromLatin1(c.shown));
        // A return without rent: its box is empty, read-only and not asked for.
        EXPECT_TRUE(Box(2790)->text().isEmpty());
        EXPECT_TRUE(Box(2790)->isReadOnly());
        if (!c.passes)
            Dialogs().Answer(mrOk);
        Next();
        if (c.passes) {
            EXPECT_EQ(driver->Page(), 7810);
            EXPECT_TRUE(Texts().isEmpty());
            EXPECT_EQ(GetFieldVal(2783), 500);
        } else {
            EXPECT_EQ(driver->Page(), 7809);
            ASSERT_EQ(Texts().size(), 1);
            EXPECT_EQ(Texts()[0], GetSCCAutoFillValidationMsg());
        }
        if (!c.passes) {
            qarn::test::SaveScreenshot(&window, "page_7809");
            continue;
        }
        Visit(7801);
    }
}

// The foreign source row's second column is offered when the first is left, and then
// it is the user's: showing the page again keeps what was typed over the offer.
TEST_F(SuperCoJointWorksheetScreensTest, TypedForeignSourceIncomeOutlivesTheNextVisit)
{
    SetFieldVal(437, 1000);
    Visit(7809);
    ASSERT_EQ(driver->Page(), 7809);
    driver->Type(2780, QStringLiteral("100"));
    Tab();
    // Offered as 1000 - 100 = 900. The 300 typed over it is accepted, although the two columns
    // then make 400 and not the full 1000.
    EXPECT_EQ(Box(2788)->text(), QStringLiteral("900"));
    driver->Type(2788, QStringLiteral("300"));
    Tab();
    Next();
    ASSERT_EQ(driver->Page(), 7810) << Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(GetFieldVal(2788), 300);

    Visit(7809);
    ASSERT_EQ(driver->Page(), 7809);
    // Showing the page does not calculate the offer again, or 900 would stand here.
    EXPECT_EQ(Box(2788)->text(), QStringLiteral("300"));
    Next();
    ASSERT_EQ(driver->Page(), 7810);
    EXPECT_EQ(GetFieldVal(2788), 300);
    EXPECT_EQ(GetFieldVal(2780), 100);
    EXPECT_TRUE(Texts().isEmpty());
}

// The joint group takes 100 of the return's 400 and the business box 250, which leaves 50. So 50
// just fits, while 51 makes 401 and is refused.
TEST_F(SuperCoJointWorksheetScreensTest, OtherDeductionsMustFitTheReturnInBothColumns)
{
    SetFieldVal(217, 400);
    AddGroup(QStringLiteral("Bank"), {{729, 100}});
    for (const char* nonBusiness : {"50", "51"}) {
        SCOPED_TRACE(nonBusiness);
        Dialogs().Reset();
        Visit(7810);
        ASSERT_EQ(driver->Page(), 7810);
        EXPECT_EQ(FocusName(), QStringLiteral("edBusinessOther"));
        driver->Type(2797, QStringLiteral("250"));
        driver->Type(2809, QString::fromLatin1(nonBusiness));
        // The texts are compared through QLatin1String, as comparing the two char pointers would
        // compare addresses.
        const bool passes = QLatin1String(nonBusiness) == QLatin1String("50");
        if (!passes)
            Dialogs().Answer(mrOk);
        Next();
        if (passes) {
            EXPECT_EQ(driver->Page(), 7811);
        } else {
            EXPECT_EQ(driver->Page(), 7810);
            ASSERT_EQ(Texts().size(), 1);
            EXPECT_EQ(Texts()[0], GetSCCAutoFillValidationMsg());
            EXPECT_EQ(FocusName(), QStringLiteral("edInvestmentOther"));
            qarn::test::SaveScreenshot(&window, "page_7810");
        }
    }
}

// The remainder is 300 - 100 - 0 = 200. It stays blank until the business box is answered, and an
// entered 0 is enough of an answer. The result is calculated, so the user cannot type over it.
TEST_F(SuperCoJointWorksheetScreensTest, AnEnteredZeroBusinessDeductionLeavesTheRestNonBusiness)
{
    SetFieldVal(89, 300);
    AddGroup(QStringLiteral("Bank"), {{723, 100}});
    Visit(7810);
    ASSERT_EQ(driver->Page(), 7810);
    EXPECT_TRUE(Box(2802)->text().isEmpty());
    driver->Type(2794, QStringLiteral("0"));
    Tab();
    EXPECT_EQ(Box(2802)->text(), QStringLiteral("200"));
    EXPECT_TRUE(Box(2802)->isReadOnly());
}

// Both pages go through the same two refusals: 1200, above the return's 1000 or 300, is stopped on
// leaving the box, and a blank box is stopped on Next. On 7809 the blank is a different box from
// the one typed in; on 7810 it is the same one.
TEST_F(SuperCoJointWorksheetScreensTest, SolelyEarnedBoxesHoldTheFocusAndAskForBlanks)
{
    SetFieldVal(73, 1000);
    SetFieldVal(75, 100);
    SetFieldVal(89, 300);
    SetFieldVal(2686, 40);
    const struct {
        int page;
        int tag;
        const char* focus;
        QString message;
        int blankTag;
        const char* blankFocus;
        QString blankMessage;
    } cases[] = {
        {7809, 2776, "edEmploymentInterest", GetSCCAmountExceedMsg(), 2777, "edEmploymentDividends",
         GetSCCSEIMustEnterIncomeAmountMsg()},
        {7810, 2794, "edBusinessInterest", GetSCCAmountExceedMsg().remove(QStringLiteral("\r\n")), 2794,
         "edBusinessInterest", GetSCCMustEnterExpensesAmountMsg()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        Dialogs().Reset();
        Visit(c.page);
        ASSERT_EQ(driver->Page(), c.page);
        driver->Type(c.tag, QStringLiteral("1200"));
        Dialogs().Answer(mrOk);
        Tab();
        ASSERT_EQ(Texts().size(), 1);
        EXPECT_EQ(Texts()[0], c.message);
        EXPECT_EQ(FocusName(), QLatin1String(c.focus));

        driver->Type(c.tag, QStringLiteral("10"));
        Box(c.blankTag)->clear();
        Dialogs().Answer(mrOk);
        Next();
        EXPECT_EQ(driver->Page(), c.page);
        ASSERT_EQ(Texts().size(), 2);
        EXPECT_EQ(Texts()[1], c.blankMessage);
        EXPECT_EQ(FocusName(), QLatin1String(c.blankFocus));
        // The blank is filled with 0 so that the page can be left for the next case.
        driver->Type(c.blankTag, QStringLiteral("0"));
        Tab();
        Visit(7801);
    }
}

// The button is hidden while there are no joint groups. When shown, it runs the page's own check
// first, so a blank amount keeps the user on 7809.
TEST_F(SuperCoJointWorksheetScreensTest, TheJointWorksheetsButtonReturnsToTheGroups)
{
    SetFieldVal(73, 1000);
    Visit(7809);
    ASSERT_EQ(driver->Page(), 7809);
    EXPECT_TRUE(Named<QWidget>("btnJointWorksheets")->isHidden());
    // Typed only to get off the page, since a blank interest box would be refused. It is cleared
    // again afterwards so that the button meets a blank.
    driver->Type(2776, QStringLiteral("100"));
    Visit(7801);
    ClearField(2776);

    AddGroup(QStringLiteral("Bank"), {{711, 300}});
    Visit(7809);
    auto* button = Named<QAbstractButton>("btnJointWorksheets");
    ASSERT_FALSE(button->isHidden());
    EXPECT_EQ(button->text(), QStringLiteral("Joint income group worksheets"));
    Dialogs().Answer(mrOk);
    button->click();
    EXPECT_EQ(driver->Page(), 7809);
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_EQ(Texts()[0], GetSCCSEIMustEnterIncomeAmountMsg());

    driver->Type(2776, QStringLiteral("100"));
    Named<QAbstractButton>("btnJointWorksheets")->click();
    // The page change may finish after the click returns, so the new screen is awaited before its
    // controls are read.
    driver->WaitForNewScreen();
    EXPECT_EQ(driver->Page(), 7805);
    // Returning by the button opens the existing group and generates none, which Yes on 7804 would
    // do.
    EXPECT_EQ(WorkSheetRecCount(GroupWorksheetKind), 1);
    EXPECT_TRUE(Button("bNew")->isEnabled());
    EXPECT_EQ(Box(710)->text(), QStringLiteral("Bank"));
}

// Amounts are summed first and rounded for display: 100.4 + 50 = 150.4 shows 150, and 30 + 12.6 =
// 42.6 shows 43. An entered zero shows "0", while a column with nothing entered stays blank.
TEST_F(SuperCoJointWorksheetScreensTest, TheSummaryTotalsEachColumn)
{
    AddGroup(QStringLiteral("Bank"), {{711, 100.4}, {723, 30}, {721, EnteredZero}});
    AddGroup(QStringLiteral("Shares"), {{712, 50}, {724, 12.6}});
    // Has to run after the groups are stored and before the page is shown, as it works out the
    // joint totals from them.
    SCCCalcTotals();
    SetFieldVal(2776, 200);
    SetFieldVal(2794, EnteredZero);
    SetFieldVal(2783, 500.4);
    Visit(7811);
    ASSERT_EQ(driver->Page(), 7811);
    auto* grid = Named<QTableWidget>("XGrid1");
    ASSERT_NE(grid, nullptr);
    const QStringList income = {QStringLiteral("Total gross income"), QStringLiteral("150"), QStringLiteral("0"),
                                QStringLiteral("200"), QStringLiteral("500")};
    const QStringList deductions = {QStringLiteral("Total deductions"), QStringLiteral("43"), QString(),
                                    QStringLiteral("0"), QString()};
    for (int column = 0; column < 5; ++column) {
        EXPECT_EQ(grid->item(0, column)->text(), income[column]) << column;
        EXPECT_EQ(grid->item(1, column)->text(), deductions[column]) << column;
    }
    qarn::test::SaveScreenshot(&window, "page_7811");
    Next();
    EXPECT_EQ(driver->Page(), 7816);
}

// New leaves the open group as every other way off it does: a good amount typed there, the
// focus kept in its box, is stored with the group; a refused one keeps the group, its box
// and the list, with one message.
TEST_F(SuperCoJointWorksheetScreensTest, NewStoresTheGroupLeftAndARefusedAmountKeepsIt)
{
    const struct {
        const char* typed;
        bool refused;
    } cases[] = {{"400", false}, {"600", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        SetFieldVal(73, 500);
        while (WorkSheetRecCount(GroupWorksheetKind) > 0)
            DeleteWorksheet(GroupWorksheetKind, 1);
        AddGroup(QStringLiteral("Bank"), {{711, 300}});
        // Set again in each pass, so that 7805 is reached with New enabled and no group generated.
        HistoryList.AddScreen(7810);
        Visit(7805);
        ASSERT_EQ(OpenWorksheetNo, 1);
        TTaxEdit* box = Box(711);
        box->setFocus(Qt::OtherFocusReason);
        // Selects the shown 300 so that the keys replace it instead of adding to it. No Tab
        // follows, so the amount is still unconfirmed when New is clicked.
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        Dialogs().Reset();
        if (c.refused)
            Dialogs().Answer(mrOk);
        Button("bNew")->click();
        QApplication::processEvents();
        if (c.refused) {
            EXPECT_EQ(Texts(), QStringList{GetSCCAmountExceedMsg()});
            EXPECT_EQ(WorkSheetRecCount(GroupWorksheetKind), 1);
            EXPECT_EQ(OpenWorksheetNo, 1);
            // The refused 600 stays in the box for the user to correct; the earlier 300 is not put
            // back.
            EXPECT_EQ(Box(711)->text(), "600");
            EXPECT_EQ(FocusName(), QStringLiteral("edJointInvInterest"));
            ASSERT_EQ(List()->count(), 1);
            EXPECT_EQ(List()->currentItem()->text(), "Bank");
        } else {
            EXPECT_TRUE(Texts().isEmpty()) << Texts().join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(WorkSheetRecCount(GroupWorksheetKind), 2);
            EXPECT_EQ(OpenWorksheetNo, 2);
            // Group 2 is open by now, so this shows that the amount went into the group that was
            // left and not into the new one.
            EXPECT_EQ(Stored(1, 711), 400);
        }
        EXPECT_EQ(driver->Page(), 7805);
    }
}

// Each group shown on page 7805 carries its reviewed mark as a ticked box: page 7807's No
// comes back and the return no longer asks to revisit the item, also once saved and
// opened again. A mark an earlier version stored as an amount becomes a box.
TEST_F(SuperCoJointWorksheetScreensTest, ShowingEveryGroupMarksItReviewedThroughSaveAndReopen)
{
    SetFieldStr(TaxFileNumberField, QStringLiteral("123456782"));
    SetFieldVal(73, 500);
    AddGroup(QStringLiteral("Bank"), {{711, 300}});
    AddGroup(QStringLiteral("Shares"), {{711, 100}, {746, 1}});
    // The snapshot, the mark in 2870 and the stored summary make the item look completed, which is
    // when validation asks to revisit it. The assertion below proves that starting point.
    SaveSCCDataToFieldsArray(TSuperCoContributionsCalc());
    SetFieldChecked(2870);
    SetFieldLst(2814, new QStringList({QStringLiteral("Summary")}));
    // The error list is emptied first, so a message left from an earlier validation cannot be
    // taken for a new one.
    const auto revisitAsked = [] {
        ClearErrorList();
        PassValidationOtherItems();
        return ErrorList().join('\n').contains(QStringLiteral("revisit item A3"));
    };
    ASSERT_TRUE(revisitAsked());
    Visit(7807);
    ASSERT_EQ(driver->Page(), 7807);
    // One unreviewed group is enough to block No: Shares already has its mark as an amount, Bank
    // has none.
    EXPECT_FALSE(host->btnNo->isEnabled());

    // Through the navigator: the first group is shown, then the second is picked.
    HistoryList.Clear();
    Visit(7805);
    ASSERT_EQ(driver->Page(), 7805);
    // Showing the page marked the first group. Picking the second shows it too, and after that
    // both carry the mark.
    List()->setCurrentRow(1);
    ASSERT_EQ(OpenWorksheetNo, 2);
    Next();
    ASSERT_EQ(driver->Page(), 7806);
    Next();
    ASSERT_EQ(driver->Page(), 7807);
    EXPECT_TRUE(host->btnNo->isEnabled());
    EXPECT_TRUE(TSuperCoContributionsCalc::IsReviewed());
    EXPECT_FALSE(revisitAsked());

    const QString path = InDocuments(QStringLiteral("groups.TAX"));
    ASSERT_TRUE(SaveData(path, false, true));
    // The return is loaded from the file again, so the checks that follow read the saved marks and
    // not those left in memory.
    ASSERT_EQ(ScreenFixtureUnit::ReopenReturn(path), LoadResultOK);
    EXPECT_TRUE(TSuperCoContributionsCalc::IsReviewed());
    EXPECT_FALSE(revisitAsked());
    driver->Show(7807);
    ASSERT_EQ(driver->Page(), 7807);
    EXPECT_TRUE(host->btnNo->isEnabled());
}

// The group picked in the list on 7805 is the one its deductions page opens, however it
// was picked: the page's after-pick step follows every way of picking.
TEST_F(SuperCoJointWorksheetScreensTest, TheDeductionsPageOpensTheGroupPickedByAnyWay)
{
    // With two groups, Down from the first row and End both land on the second, so the four ways
    // have to give the same result.
    const std::vector<std::pair<const char*, std::function<void(QListWidget*)>>> ways = {
        {"a single click",
         [](QListWidget* list) {
             // List items are drawn on the viewport, so the click goes there, at the centre of the
             // second row.
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
         }},
        {"a double click",
         [](QListWidget* list) {
             const QPoint at = list->visualItemRect(list->item(1)).center();
             // A double click reaches the list as an ordinary click followed by the double click
             // event, so the after-pick step has to cope with both on the same row.
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
             QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
         }},
        {"the Down arrow", [](QListWidget* list) { QTest::keyClick(list, Qt::Key_Down); }},
        {"End", [](QListWidget* list) { QTest::keyClick(list, Qt::Key_End); }},
    };
    for (const auto& [way, pick] : ways) {
        SCOPED_TRACE(way);
        FreeFields(true);
        InitFields();
        SetFieldVal(73, 500);
        SetFieldVal(89, 100);
        AddGroup(QStringLiteral("Bank"), {{711, 100}});
        AddGroup(QStringLiteral("Shares"), {{711, 200}});
        // Going through 7801 closes the page of the last pass, so 7805 opens anew with group 1.
        Visit(7801);
        Visit(7805);
        ASSERT_EQ(driver->Page(), 7805);
        ASSERT_EQ(OpenWorksheetNo, 1);
        QListWidget* list = List();
        ASSERT_EQ(list->count(), 2);
        list->setFocus(Qt::OtherFocusReason);
        pick(list);
        QApplication::processEvents();
        ASSERT_EQ(driver->Page(), 7805);
        EXPECT_EQ(OpenWorksheetNo, 2);
        EXPECT_EQ(Box(711)->text(), QStringLiteral("200"));
        Next();
        ASSERT_EQ(driver->Page(), 7806);
        EXPECT_EQ(OpenWorksheetNo, 2);
        EXPECT_EQ(List()->currentItem() ? List()->currentItem()->text() : QString(), QStringLiteral("Shares"));
        // A deduction typed here goes into the group picked.
        driver->Type(723, QStringLiteral("40"));
        Tab();
        Next();
        // The 40 lies within the return's 100, so nothing refuses it. Checking both groups shows
        // that it went to Shares and did not touch Bank.
        EXPECT_EQ(Stored(2, 723), 40);
        EXPECT_EQ(Stored(1, 723), 0);
    }
}
