// The navigation tree pane on its own: node texts, the highlighted entry of a page, the
// click on an entry, disabled nodes and the quick buttons in the capital gains module.
#include "shell/NavigationTreePane.h"

#include "Morvik/TaxButton.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/LogManager.h"
#include "shell/NavigatorTopics.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace NavigationTreePaneTestUnit {

// The pane stands here without a host: the callback passed to InitializeNavigator just appends to
// selections, so a test can read which page was asked for although no page is shown.
class NavigationTreePaneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Taken before the pane does anything, so that LogLinesWith leaves out whatever the log
        // already held and counts lines of the running test alone.
        logStart = ReadLog().size();
        pane.resize(320, 700);
        pane.show();
    }
    void Init(TCustomNavigatorData* model)
    {
        // The height is passed before the width. The sizes carry fractions, and the first test
        // expects 320 by 700 after this call, so rounding them to 321 by 701 would fail.
        pane.InitializeNavigator(
            model, [this](QObject* sender, int page) { selections.append({sender, page}); }, 700.9, 320.9);
    }
    QString SelectedText() const
    {
        // Nothing selected gives an empty text, which is how the select cases with an empty node
        // express that no entry may stay highlighted.
        const auto selected = pane.navigatorTreeView->selectedItems();
        return selected.isEmpty() ? QString() : selected.first()->text(0);
    }
    QTreeWidgetItem* Topic(const QString& caption) const
    {
        // Without Qt::MatchRecursive, findItems looks at top-level nodes alone. "Pre-filling"
        // therefore yields the topic and not an entry of the same caption below it; an unknown
        // caption yields null.
        const auto found = pane.navigatorTreeView->findItems(caption, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }
    void ClickNode(QTreeWidgetItem* node)
    {
        // Scrolling comes first because visualItemRect is in viewport coordinates: for a row out
        // of view its centre would lie outside the viewport that receives the click.
        pane.navigatorTreeView->scrollToItem(node);
        const QRect rect = pane.navigatorTreeView->visualItemRect(node);
        QTest::mouseClick(pane.navigatorTreeView->viewport(), Qt::LeftButton, {}, rect.center());
    }
    int LogLinesWith(const QString& text) const
    {
        // A line counts once if it contains the text anywhere, so a short text such as "User
        // selected" covers the log lines of every node.
        return int(ReadLog().mid(logStart).split(QLatin1Char('\n')).filter(text).size());
    }

    TNavNavigationTreeForm pane;
    QList<QPair<QObject*, int>> selections;
    qsizetype logStart = 0;
};

TEST_F(NavigationTreePaneTest, NodesShowTheItemNumberAndCaption)
{
    Init(TQarnNavigatorData::Instance());
    EXPECT_EQ(pane.width(), 320);
    EXPECT_EQ(pane.height(), 700);
    ASSERT_EQ(pane.navigatorTreeView->topLevelItemCount(), 17);
    QTreeWidgetItem* income = Topic(QStringLiteral("Income"));
    ASSERT_NE(income, nullptr);
    // An entry with a number reads number, en dash, caption. Child 12 shows its caption alone,
    // without a dash in front.
    EXPECT_EQ(income->child(0)->text(0), QStringLiteral("1 \u2013 Salary or wages"));
    EXPECT_EQ(income->child(12)->text(0), QStringLiteral("Managed funds"));
    EXPECT_EQ(income->child(13)->text(0), QStringLiteral("13 \u2013 Partnerships"));
    EXPECT_EQ(Topic(QStringLiteral("Deductions"))->child(0)->text(0),
              QStringLiteral("D1 \u2013 Work-related car expenses"));
    // The cast is unchecked and relies on the pane building its nodes as TTreeViewItem_wWhiteLine.
    // The tag holds the page of the entry, here 501.
    EXPECT_EQ(static_cast<TTreeViewItem_wWhiteLine*>(income->child(0))->Tag(), 501);
    EXPECT_FALSE(pane.bSummary->isHidden());
}

// Both texts must be empty strings rather than null when there is nothing to expect, because the
// test reads the first character of topic.
struct TSelectCase {
    int page;
    const char* node; // empty: nothing selected
    const char* topic; // the one expanded topic
};

void PrintTo(const TSelectCase& c, std::ostream* os)
{
    *os << "page " << c.page;
}

class NavigationTreePaneSelect : public NavigationTreePaneTest, public ::testing::WithParamInterface<TSelectCase> {};

TEST_P(NavigationTreePaneSelect, HighlightsTheEntryOfThePageWithoutSelecting)
{
    const TSelectCase& c = GetParam();
    Init(TQarnNavigatorData::Instance());
    // Without this earlier selection the case of page 7302 would prove little: its empty text
    // would also come from a tree in which nothing had been selected yet.
    pane.SelectItemByScreenId(503); // something selected before
    pane.SelectItemByScreenId(c.page);
    EXPECT_EQ(SelectedText(), QString::fromUtf8(c.node));
    if (*c.topic) {
        for (int i = 0; i < pane.navigatorTreeView->topLevelItemCount(); ++i) {
            QTreeWidgetItem* topic = pane.navigatorTreeView->topLevelItem(i);
            // Each topic is compared, not just the expected one. For page 326, "Pre-filling" must
            // be open and "Income", opened by page 503 just before, must be closed again.
            EXPECT_EQ(topic->isExpanded(), topic->text(0) == QString::fromUtf8(c.topic)) << topic->text(0).toStdString();
        }
    }
    // Programmatic selection never asks for a page.
    EXPECT_TRUE(selections.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Pages, NavigationTreePaneSelect,
    ::testing::Values(TSelectCase{503, "1 \u2013 Salary or wages", "Income"},
                      // The topic is located before its item of the same page.
                      TSelectCase{326, "Pre-filling", "Pre-filling"}, TSelectCase{324, "Download status", "Pre-filling"},
                      TSelectCase{8001, "Higher Education and Trade Support Loans",
                                  "Higher Education and Trade Support Loans"},
                      TSelectCase{225, "Did you have a spouse at any time during 2014-15?", "Personal details"},
                      TSelectCase{231, "Consent to repay Family Assistance debt", "Personal details"},
                      TSelectCase{5542, "T8 \u2013 Other non-refundable tax offsets", "Tax offsets"},
                      TSelectCase{5706, "T2 \u2013 Australian superannuation income stream", "Tax offsets"},
                      // No entry of question 73: nothing stays selected.
                      TSelectCase{7302, "", ""}));

TEST_F(NavigationTreePaneTest, ModelSelectionFollowsTheTree)
{
    TQarnNavigatorData& model = *TQarnNavigatorData::Instance();
    Init(&model);
    // Page 1505 has no entry of its own and falls to Partnerships, page 1502, which is index 13 of
    // topic 6 (Income). Both the item and its topic must be marked in the model, not just in the
    // tree.
    pane.SelectItemByScreenId(1505);
    const TNavigatorTopic* income = model.GetTopic(6);
    EXPECT_TRUE(income->isSelected());
    EXPECT_TRUE(income->GetItem(13)->isSelected());
    EXPECT_FALSE(income->GetItem(14)->isSelected());
}

TEST_F(NavigationTreePaneTest, CapitalGainsPageOfTheSummaryLoop)
{
    // The flag is global and outlives the test, so it is put back at the end. The checks in
    // between use EXPECT, which carries on after a failure, so the reset is still reached.
    CGTModuleActive = true;
    Init(TCGTNavigatorData::Instance());
    // The model has an entry for page 2126, so the nearest page below 2130 would not be 2103. The
    // summary entry, whose page is 2103, is expected all the same.
    pane.SelectItemByScreenId(2130);
    EXPECT_EQ(SelectedText(), QStringLiteral("Application of choices or CGT summary"));
    // The quick buttons belong to the main interview.
    EXPECT_TRUE(pane.bPrefill->isHidden());
    EXPECT_TRUE(pane.bSummary->isHidden());
    EXPECT_TRUE(pane.bAlertService->isHidden());
    CGTModuleActive = false;
}

TEST_F(NavigationTreePaneTest, ClickOnDownloadStatusKeepsTheTreeAndAsksForItsPage)
{
    Init(TQarnNavigatorData::Instance());
    pane.SelectItemByScreenId(310);
    QTreeWidgetItem* status = Topic(QStringLiteral("Pre-filling"))->child(1);
    ASSERT_EQ(status->text(0), QStringLiteral("Download status"));
    ClickNode(status);
    ASSERT_EQ(selections.size(), 1);
    EXPECT_EQ(selections.first().first, &pane);
    EXPECT_EQ(selections.first().second, 324);
    // In the host tests field 2296 is what gives pages 310 and 324 the tree for one showing. Field
    // 3014 goes with the capital gains summary and must stay unchecked here.
    EXPECT_TRUE(FieldChecked(2296));
    EXPECT_FALSE(FieldChecked(3014));
    EXPECT_EQ(LogLinesWith(QStringLiteral("User selected Download status")), 1);
    EXPECT_TRUE(pane.tmrHack->isActive());
}

TEST_F(NavigationTreePaneTest, ClickOnCapitalGainsSummarySetsItsFlag)
{
    Init(TCGTNavigatorData::Instance());
    ClickNode(Topic(QStringLiteral("Application of choices or CGT summary")));
    ASSERT_EQ(selections.size(), 1);
    EXPECT_EQ(selections.first().second, 2103);
    EXPECT_TRUE(FieldChecked(3014));
    EXPECT_FALSE(FieldChecked(2296));
}

TEST_F(NavigationTreePaneTest, PressOnDisabledNodeDoesNothing)
{
    Init(TQarnNavigatorData::Instance());
    pane.SelectItemByScreenId(503);
    QTreeWidgetItem* lodgment = Topic(QStringLiteral("Lodgment"));
    // The tree node is disabled, not the model's topic, so the model shared with other tests keeps
    // its state.
    lodgment->setDisabled(true);
    ClickNode(lodgment);
    EXPECT_TRUE(selections.isEmpty());
    EXPECT_EQ(SelectedText(), QStringLiteral("1 \u2013 Salary or wages"));
    EXPECT_EQ(LogLinesWith(QStringLiteral("User selected")), 0);
    EXPECT_TRUE(pane.navigatorTreeView->canDoThis);

    // An enabled node still answers afterwards.
    ClickNode(Topic(QStringLiteral("Printing")));
    ASSERT_EQ(selections.size(), 1);
    EXPECT_EQ(selections.first().second, 8103);
}

TEST_F(NavigationTreePaneTest, RebuildingDropsTheOldNodes)
{
    Init(TQarnNavigatorData::Instance());
    Init(TCGTNavigatorData::Instance());
    EXPECT_EQ(pane.Data(), static_cast<TCustomNavigatorData*>(TCGTNavigatorData::Instance()));
    // Both models have 17 topics. Nodes left over from the first model would raise the count to
    // 34, and page 501 belongs to the main model, so its tag must be gone too.
    EXPECT_EQ(pane.navigatorTreeView->topLevelItemCount(), 17);
    EXPECT_EQ(pane.FindNodeByTag(501), nullptr);
    EXPECT_TRUE(pane.SelectionEnabled());
}

} // namespace NavigationTreePaneTestUnit
