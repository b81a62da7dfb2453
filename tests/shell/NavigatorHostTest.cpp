// The navigator in the interview host: which pane a page gets, the totals pass that runs
// whenever the tree is put up, selections from the tree and the quick buttons, and a
// picture of the host with the tree.
#include "HostFixture.h"

#include "Morvik/TaxButton.h"
#include "core/CalcHooks.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/InterviewPosition.h"
#include "core/ValidationHooks.h"
#include "shell/ChildForm.h"
#include "shell/NavigationTreePane.h"
#include "shell/ScreenClasses.h"
#include "../support/Screenshot.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtCore/QScopeGuard>
#include "../support/TestSupport.h"

#include <gtest/gtest.h>

namespace NavigatorHostTestUnit {

using HostFixtureUnit::Calls;
using HostFixtureUnit::Record;

class TQNavPage : public TChildForm {
public:
    using TChildForm::TChildForm;
    void CheckValid(QObject*, TCloseAction&)
    {
        // Leaving is refused by clearing ScreenValid. Otherwise the value is left as the host set
        // it, so the page can be left.
        if (RefuseLeave)
            ScreenValid = false;
    }
    void UserYesNo(QObject*) { Record(QStringLiteral("UserYesNo")); }
    inline static bool RefuseLeave = false;
};

// The unit and class names given here form the text "QnNavHostTest.TQNavPage" by which the page
// definitions below name their screen.
QARN_REGISTER_SCREEN(QnNavHostTest, TQNavPage, QARN_SCREEN_HANDLER(TQNavPage, CheckValid),
                     QARN_SCREEN_HANDLER(TQNavPage, UserYesNo))

class NavigatorHost : public HostFixtureUnit::HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        // The static flag survives from test to test, and the test of the refused leave ends with
        // it set.
        TQNavPage::RefuseLeave = false;
        // The second argument goes into the NavigatorPane element: 0 asks for no pane, 2 for the
        // tree, and 222 for a tree that depends on field 2349 or the helpdesk mode.
        const auto page = [](int index, int paneType) {
            return HostFixtureUnit::Page(index, QStringLiteral("QnNavHostTest.TQNavPage"),
                                         HostFixtureUnit::StandardUi(
                                             QStringLiteral("<NavigatorPane>%1</NavigatorPane>").arg(paneType)));
        };
        HostFixtureUnit::LoadPages({page(5, 0), page(6, 0), page(310, 2), page(324, 2), page(350, 2), page(401, 222),
                                    page(501, 2), page(503, 2), page(601, 2), page(2105, 2), page(8101, 2)});
        TCalcHooks& calc = CalcHooks();
        // The hooks do no calculation and just write their names into one common list, so the
        // tests can check the order of the calls as well as their presence.
        calc.CalcTotals = [] { Record(QStringLiteral("CalcTotals")); };
        calc.Estimate = [] { Record(QStringLiteral("Estimate")); };
        calc.LodgmentPreProcess = [] { Record(QStringLiteral("LodgmentPreProcess")); };
        ValidationHooks().PassValidation = [](bool stopAtFirst) {
            // The argument becomes part of the recorded text, so TotalsPass also checks that
            // validation is asked not to stop at the first finding.
            Record(QStringLiteral("PassValidation(%1)").arg(stopAtFirst ? "true" : "false"));
            return true;
        };
        ValidationHooks().PassAudit = [] {
            Record(QStringLiteral("PassAudit"));
            return true;
        };
    }
    void TearDown() override
    {
        HostTest::TearDown();
        // The hooks are shared by the whole process. Fresh default objects keep the recording
        // functions from running in later tests.
        CalcHooks() = TCalcHooks();
        ValidationHooks() = TValidationHooks();
    }
    // This is null while the page has no tree, so tests assert it before they follow the pointer.
    // It is asked for anew each time because a change of page can remove the pane.
    TNavNavigationTreeForm* Tree() const { return host->GetNavForm(); }
    QString SelectedText() const
    {
        const auto selected = Tree()->navigatorTreeView->selectedItems();
        return selected.isEmpty() ? QString() : selected.first()->text(0);
    }
    void ClickNode(QTreeWidgetItem* node)
    {
        TTreeView* view = Tree()->navigatorTreeView;
        view->scrollToItem(node);
        // The row runs as wide as the widest caption, past the pane's right edge when the
        // font is wide: click the middle of the part a user sees.
        const QRect seen = view->visualItemRect(node).intersected(view->viewport()->rect());
        // A failed ASSERT in this helper leaves the helper and not the test: no click is made, and
        // the expectations after the call go on to run.
        ASSERT_FALSE(seen.isEmpty());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, seen.center());
    }
    QStringList TotalsPass() const
    {
        return {"CalcTotals", "Estimate", "LodgmentPreProcess", "PassValidation(false)", "PassAudit"};
    }
};

TEST_F(NavigatorHost, TreePageRunsTheTotalsPassInOrderEveryTime)
{
    StartHost(5);
    EXPECT_TRUE(Calls().isEmpty());
    EXPECT_EQ(host->GetNavForm(), nullptr);

    driver->Show(501);
    EXPECT_EQ(host->CurrentNavType(), 2);
    ASSERT_NE(Tree(), nullptr);
    EXPECT_EQ(Calls(), TotalsPass());
    EXPECT_EQ(SelectedText(), QStringLiteral("1 \u2013 Salary or wages"));

    // The list keeps growing until it is cleared. Page 503 has the same pane type and the same
    // highlighted entry as 501, yet the whole pass must run a second time.
    Calls().clear();
    driver->Show(503);
    EXPECT_EQ(Calls(), TotalsPass());
    EXPECT_EQ(SelectedText(), QStringLiteral("1 \u2013 Salary or wages"));

    // A blank page after a blank page leaves the pane alone; no totals either way.
    Calls().clear();
    driver->Show(5);
    driver->Show(6);
    EXPECT_EQ(host->CurrentNavType(), 0);
    EXPECT_EQ(host->GetNavForm(), nullptr);
    EXPECT_TRUE(Calls().isEmpty());
}

TEST_F(NavigatorHost, TotalsPassLeavesTheReturnsChangedMarkAsItWas)
{
    // Writing a field stands for a calculation that alters the return. DataChanged must come out
    // as it went in, whether it was false or true before the pass.
    CalcHooks().CalcTotals = [] { SetFieldVal(2001, GetFieldVal(2001) + 1); };
    for (const bool changed : {false, true}) {
        StartHost(5);
        DataChanged = changed;
        driver->Show(501);
        // The field is not reset between the rounds: 0 + 1 = 1 in the first and 1 + 1 = 2 in the
        // second. The value thus also shows that the totals ran once per showing.
        EXPECT_EQ(GetFieldVal(2001), changed ? 2 : 1);
        EXPECT_EQ(DataChanged, changed);
        // The host is removed so that the next round starts with a new one and puts the tree up
        // afresh.
        delete host.data();
    }
}

TEST_F(NavigatorHost, CapitalGainsModuleSkipsTotalsAndShowsItsOwnModel)
{
    StartHost(5);
    driver->Show(2105);
    // CalcTotals and Estimate are missing for a capital gains page, while the other three steps
    // run in their usual order.
    EXPECT_EQ(Calls(), QStringList({"LodgmentPreProcess", "PassValidation(false)", "PassAudit"}));
    ASSERT_NE(Tree(), nullptr);
    EXPECT_EQ(Tree()->navigatorTreeView->topLevelItem(0)->text(0),
              QStringLiteral("Worksheet, asset or CGT event selections"));
    EXPECT_TRUE(Tree()->bSummary->isHidden());

    // Back in the main interview the tree is rebuilt with the main model.
    driver->Show(501);
    // Pages 2105 and 501 both have pane type 2, so an unchanged type must not lead the host to
    // keep the tree of the other model.
    EXPECT_EQ(Tree()->navigatorTreeView->topLevelItem(0)->text(0), QStringLiteral("Welcome"));
    EXPECT_FALSE(Tree()->bSummary->isHidden());
}

struct TPaneCase {
    int page;
    int checkedField; // 0: none
    int paneType;
};

void PrintTo(const TPaneCase& c, std::ostream* os)
{
    *os << "page " << c.page << " field " << c.checkedField;
}

class NavigatorHostPaneType : public NavigatorHost, public ::testing::WithParamInterface<TPaneCase> {};

TEST_P(NavigatorHostPaneType, PageGetsItsPane)
{
    const TPaneCase& c = GetParam();
    StartHost(5);
    // The field is checked once page 5 is already up, so the showing of the page under test is the
    // first to meet it.
    if (c.checkedField)
        SetFieldChecked(c.checkedField);
    driver->Show(c.page);
    EXPECT_EQ(host->CurrentNavType(), c.paneType);
    // The pane exists exactly when the type is 2, and the totals pass is recorded in exactly the
    // same cases.
    EXPECT_EQ(host->GetNavForm() != nullptr, c.paneType == 2);
    EXPECT_EQ(Calls().isEmpty(), c.paneType != 2);
    // The download pages keep the tree once: the flag is spent.
    EXPECT_FALSE(FieldChecked(2296));
}

// Page 310 is defined with type 2 but ends with 0 unless field 2296 is checked. Page 501 gets its
// tree either way, and still uses up the flag.
INSTANTIATE_TEST_SUITE_P(Types, NavigatorHostPaneType,
                         ::testing::Values(TPaneCase{401, 2349, 2}, TPaneCase{401, 0, 0}, TPaneCase{310, 0, 0},
                                           TPaneCase{324, 0, 0}, TPaneCase{310, 2296, 2}, TPaneCase{324, 2296, 2},
                                           TPaneCase{501, 2296, 2}));

TEST_F(NavigatorHost, HelpdeskModeShowsTheTreeOnA222PageWithoutField2349)
{
    StartHost(5);
    qarn::test::SetHelpDeskMode(true);
    // The guard switches the mode off when the scope is left, also after a failed assertion, so
    // the mode does not reach other tests.
    const auto off = qScopeGuard([] { qarn::test::SetHelpDeskMode(false); });
    driver->Show(401);
    EXPECT_EQ(host->CurrentNavType(), 2);
}

TEST_F(NavigatorHost, ClickingAnEntryShowsItsPage)
{
    StartHost(501);
    ASSERT_NE(Tree(), nullptr);
    QTreeWidgetItem* allowances = Tree()->FindNodeByTag(601);
    ASSERT_NE(allowances, nullptr);
    ClickNode(allowances);
    EXPECT_EQ(driver->Page(), 601);
    EXPECT_EQ(LogLinesWith(QStringLiteral("User selected nav 601")), 1);
    EXPECT_EQ(LogLinesWith(QStringLiteral("User selected 2 \u2013 Allowances")), 1);
    EXPECT_EQ(SelectedText(), allowances->text(0));
}

TEST_F(NavigatorHost, AClickBelowTheLastEntryChoosesNothing)
{
    // The window is made tall enough to leave empty space under the last row; the assertion on the
    // viewport height below confirms it before the click is made.
    window.resize(1024, 2000);
    StartHost(501);
    ASSERT_NE(Tree(), nullptr);
    TTreeView* view = Tree()->navigatorTreeView;
    // Income is the open topic for page 501, so the last top-level node is also the lowest row of
    // the tree.
    QTreeWidgetItem* last = view->topLevelItem(view->topLevelItemCount() - 1);
    const int bottom = view->visualItemRect(last).bottom();
    ASSERT_LT(bottom + 10, view->viewport()->height());
    Calls().clear();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(20, bottom + 10));
    EXPECT_EQ(driver->Page(), 501);
    EXPECT_TRUE(Calls().isEmpty());
    EXPECT_EQ(SelectedText(), QStringLiteral("1 \u2013 Salary or wages"));
    // The highlighted entry and the tree's current item are separate things in Qt: the entry stays
    // selected although no item is current.
    EXPECT_EQ(view->currentItem(), nullptr);
}

TEST_F(NavigatorHost, RefusedLeaveKeepsThePageAndItsEntry)
{
    StartHost(501);
    // Set once page 501 is showing, so that its CheckValid turns down the move to 8101. The
    // highlight must then be on the entry of the page that stayed.
    TQNavPage::RefuseLeave = true;
    ClickNode(Tree()->FindNodeByTag(8101));
    EXPECT_EQ(driver->Page(), 501);
    EXPECT_EQ(SelectedText(), QStringLiteral("1 \u2013 Salary or wages"));
}

TEST_F(NavigatorHost, SelectionOfPageZeroShowsTheCurrentPageAgainKeepingYesNo)
{
    StartHost(501);
    Calls().clear();
    // Called directly, since this is about the page number 0 and not about a node. Page 501 is
    // shown again, so the totals pass follows the Yes/No call.
    host->SelectItem(Tree(), 0);
    EXPECT_EQ(driver->Page(), 501);
    // Next is visible and the screen's Yes/No handler is bound: it hears of the selection.
    EXPECT_EQ(Calls().first(), QStringLiteral("UserYesNo"));
    EXPECT_EQ(Calls().mid(1), TotalsPass());
}

TEST_F(NavigatorHost, SummaryQuickButtonShowsItsPageWithoutFlags)
{
    StartHost(501);
    QTest::mouseClick(Tree()->bSummary, Qt::LeftButton);
    EXPECT_EQ(driver->Page(), 350);
    EXPECT_EQ(LogLinesWith(QStringLiteral("User selected Summary")), 1);
    EXPECT_FALSE(FieldChecked(2331));
    EXPECT_FALSE(FieldChecked(2365));

    // The first button led to page 350, which has the tree too, so the pane is fetched again here.
    // Unlike Summary, Pre-fill leaves field 2331 checked.
    QTest::mouseClick(Tree()->bPrefill, Qt::LeftButton);
    EXPECT_TRUE(FieldChecked(2331));
    EXPECT_EQ(LogLinesWith(QStringLiteral("User selected Pre-fill")), 1);
    // Page 310 keeps no tree on a quick-button visit.
    EXPECT_EQ(driver->Page(), 310);
    EXPECT_EQ(host->CurrentNavType(), 0);
}

TEST_F(NavigatorHost, Screenshot)
{
    StartHost(503);
    QCoreApplication::processEvents();
    // What the tree's re-layout timer does once the page has its size (on a busy machine
    // the timer may already have run; doing it again changes nothing).
    Tree()->RealignTreeview();
    const QString file = qarn::test::SaveScreenshot(&window, QStringLiteral("navigator-tree"));
    ASSERT_FALSE(file.isEmpty());
    // A file name alone does not prove a picture: QImage is null if the file cannot be read as an
    // image.
    EXPECT_FALSE(QImage(file).isNull());
}

} // namespace NavigatorHostTestUnit
