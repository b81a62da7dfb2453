// Page 8105: the return's printed pages inside the interview, picked with tabs.
#include "ScreenFixture.h"

#include "core/FieldStore.h"
#include "reports/FRHelper.h"
#include "reports/ReportDataSet.h"
#include "screens/reports/ReportPreview.h"
#include "screens/reports/TaxReturnView.h"
#include "shell/InterviewForm.h"
#include "../support/Screenshot.h"
#include "../support/HeldTimers.h"

#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTabBar>

#include <gtest/gtest.h>

#include <stdexcept>

namespace TaxReturnViewTestUnit {

using ScreenFixtureUnit::ScreenTest;

// Checks page 8105 by comparing dumps of prepared report pages: what the preview holds against the
// same template page prepared separately by Expected. A tab number becomes a report and page
// through ReturnViewPageOfTab, and the report number indexes this array, so its order must match
// the view's report numbers. The first page appears only after the tmrHack timer has run, so tests
// that click tabs first show the page, wait for its after-show step and run the timer through.
const char* const Templates[] = {"TaxReturn", "SupplementarySection", "BusinessAndProfessional"};

// A data set that cannot be read.
class TBrokenDataSet : public TReportDataSet {
public:
    // Both overrides throw the same text, so the failure is the same whether the report first
    // moves to a record or reads a value.
    void GetValue(const QString&, QVariant&) override { throw std::runtime_error("the section cannot be read"); }
    void First() override { throw std::runtime_error("the section cannot be read"); }
};

class TaxReturnViewTest : public ScreenTest {
protected:
    // Gives nullptr when the screen shown is of another type, which is why callers assert on it
    // before using it.
    TTaxReturnView* View() const { return dynamic_cast<TTaxReturnView*>(driver->Screen()); }

    // The screen shown and its first page prepared.
    void ShowView()
    {
        Go(8105);
        ASSERT_NE(View(), nullptr);
        driver->WaitForAfterShow();
        auto* timer = View()->findChild<QTimer*>(QStringLiteral("tmrHack"));
        ASSERT_NE(timer, nullptr);
        // The preview stays empty until this timer has run, so a test that skipped this step would
        // find no page to compare.
        qarn::test::HeldTimers::RunThrough(timer);
    }

    // What the preview should hold: the page of the template prepared on its own.
    static QString Expected(int report, int page)
    {
        // A new form for each call keeps the expected page independent of the forms the view holds
        // and of whatever a test has done to them.
        TReportBase form;
        ReportLoadSinglePage(form.TaxReturnReport(), QString::fromLatin1(Templates[report]), page, true);
        return DumpPreparedPages(form.TaxReturnReport().PreparedPages());
    }
};

} // namespace TaxReturnViewTestUnit

using namespace TaxReturnViewTestUnit;

TEST(TaxReturnView, TabsMapToTheTaxReturnSupplementAndBusinessPages)
{
    struct Case {
        int tab, report, page;
    };
    // The rows touch both ends of the three runs of tabs: 0 to 9, 10 to 13 and 14 to 17. Within a
    // run the page is the tab less the run's first tab plus one, so tab 13 gives 13 - 10 + 1 =
    // page 4 of report 1.
    const Case cases[] = {{0, 0, 1},  {1, 0, 2},  {9, 0, 10}, {10, 1, 1}, {11, 1, 2},
                          {13, 1, 4}, {14, 2, 1}, {15, 2, 2}, {17, 2, 4}};
    for (const Case& c : cases) {
        const TReturnViewPage page = ReturnViewPageOfTab(c.tab);
        EXPECT_EQ(page.Report, c.report) << c.tab;
        EXPECT_EQ(page.Page, c.page) << c.tab;
    }
    for (int tab = 0; tab < TTaxReturnView::TabCount; ++tab)
        EXPECT_LE(ReturnViewPageOfTab(tab).Page, 10) << "the eleventh page is never shown: tab " << tab;
}

TEST_F(TaxReturnViewTest, PageOneFollowsTheScreenAndEveryTabShowsItsOwnPage)
{
    // ShowView is not used here because it would run the timer before the empty preview and the
    // disabled tabs could be checked.
    Go(8105);
    TTaxReturnView* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->Preview()->Pages().empty()) << "nothing before the timer";
    EXPECT_FALSE(view->Tabs()->isEnabled());
    EXPECT_FALSE(host->eCaption->isVisible());
    EXPECT_FALSE(host->pButton->isVisible());
    driver->WaitForAfterShow();
    auto* timer = view->findChild<QTimer*>(QStringLiteral("tmrHack"));
    ASSERT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 300);
    qarn::test::HeldTimers::RunThrough(timer);
    EXPECT_EQ(DumpPreparedPages(view->Preview()->Pages()), Expected(0, 1));
    EXPECT_TRUE(view->Tabs()->isEnabled());

    QStringList texts;
    for (int tab = 0; tab < TTaxReturnView::TabCount; ++tab)
        texts << view->Tabs()->tabText(tab);
    // The labels restart at each report: 10 for the return, then 4 and 4, which also pins TabCount
    // at 18.
    EXPECT_EQ(texts.join(','), "Form,2,3,4,5,6,7,8,9,10,Supplement,2,3,4,Business,2,3,4");
    EXPECT_TRUE(view->Tabs()->font().bold());

    // Covers a tab inside the first run and both ends of the other two; tab 3, for example, must
    // show report 0, page 4.
    for (const int tab : {3, 10, 13, 14, 17}) {
        QTest::mouseClick(view->Tabs(), Qt::LeftButton, {}, view->Tabs()->tabRect(tab).center());
        ASSERT_EQ(view->Tabs()->currentIndex(), tab);
        const TReturnViewPage page = ReturnViewPageOfTab(tab);
        EXPECT_EQ(DumpPreparedPages(view->Preview()->Pages()), Expected(page.Report, page.Page)) << tab;
        // A size of one shows that a click replaces the page in the preview and does not add to
        // it.
        EXPECT_EQ(view->Preview()->Pages().size(), 1u) << tab;
    }
    qarn::test::SaveScreenshot(&window, QStringLiteral("page_8105"));
}

TEST_F(TaxReturnViewTest, LeavingBringsBackTheCaptionAndTheButtons)
{
    ShowView();
    EXPECT_TRUE(host->eCaption->isHidden());
    EXPECT_TRUE(host->pButton->isHidden());
    Go(401);
    EXPECT_EQ(driver->Page(), 401);
    // isHidden looks at the widget's own hidden state, whereas isVisible would also depend on its
    // parents being shown.
    EXPECT_FALSE(host->eCaption->isHidden());
    EXPECT_FALSE(host->pButton->isHidden());
}

TEST_F(TaxReturnViewTest, APageThatFailsLeavesTheTabsEnabledAndTheErrorLogged)
{
    ShowView();
    TTaxReturnView* view = View();
    // Only report 1 is broken, so that tab 10 fails while report 2 can still be prepared by the
    // last click.
    TReport& supplement = view->ReportForm(1).TaxReturnReport();
    TBrokenDataSet broken;
    supplement.SetDataSetFinder([&broken](const QString&) { return &broken; });
    // The finder is replaced before the template is loaded again, so anything this load looks up
    // already meets the broken data set.
    supplement.LoadFromTemplate(supplement.Template());
    QTest::mouseClick(view->Tabs(), Qt::LeftButton, {}, view->Tabs()->tabRect(10).center());
    EXPECT_TRUE(view->Tabs()->isEnabled());
    EXPECT_EQ(LogLinesWith(QStringLiteral("the section cannot be read")), 1);
    EXPECT_EQ(DumpPreparedPages(view->Preview()->Pages()), Expected(0, 1)) << "the last page shown stays";

    QTest::mouseClick(view->Tabs(), Qt::LeftButton, {}, view->Tabs()->tabRect(14).center());
    EXPECT_EQ(DumpPreparedPages(view->Preview()->Pages()), Expected(2, 1)) << "the other tabs still work";
}
