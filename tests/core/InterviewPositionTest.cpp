#include "core/GridDefinitions.h"
#include "core/InterviewPosition.h"

#include <gtest/gtest.h>

#include <vector>
#include <QtCore/QScopeGuard>

namespace InterviewPositionTestUnit {

std::vector<int> Entries(const THistList& list)
{
    std::vector<int> entries;
    for (int i = 0; i < list.Count(); ++i)
        entries.push_back(list.GetPageIdxAt(i));
    return entries;
}

THistList ListOf(std::initializer_list<int> pages)
{
    THistList list;
    for (int page : pages)
        list.AddScreen(page);
    return list;
}

TEST(InterviewPosition, PageIndexSplitsAndJoinsQuestionAndScreen)
{
    Global::SetPageIndex(2140);
    EXPECT_EQ(CurrentQuestion, 21);
    EXPECT_EQ(CurrentScreen, 40);
    EXPECT_EQ(Global::PageIndex(), 2140);

    // A screen number of 100 or more carries into the page index.
    Global::SetQuestionAndScreen(20, 101);
    EXPECT_EQ(Global::PageIndex(), 2101);
    EXPECT_EQ(Global::CalcPageIndex(0, 52), 52);
}

TEST(InterviewPosition, LastShownPageIsRecordedAndRestored)
{
    Global::SetQuestionAndScreen(5, 3);
    Global::SaveLastQandSNos(-1, -1);
    EXPECT_EQ(Global::LastPageIndex(), 503);
    EXPECT_FALSE(Global::LastQuestionAndScreenDifferent());

    Global::SaveLastQandSNos(7, -1); // forced question, current screen
    EXPECT_EQ(Global::LastPageIndex(), 703);
    EXPECT_TRUE(Global::LastQuestionAndScreenDifferent());

    Global::SetPageIndex(1301);
    Global::GobacktoLastQandSNos();
    EXPECT_EQ(Global::PageIndex(), 703);

    // A negative last question or screen leaves the current page as it is.
    for (const auto& [question, screen] : {std::pair{-2, 1}, std::pair{4, -3}}) {
        Global::SetPageIndex(1301);
        Global::SaveLastQandSNos(question, screen);
        Global::GobacktoLastQandSNos();
        EXPECT_EQ(Global::PageIndex(), 1301) << question << " " << screen;
    }
}

TEST(InterviewPosition, SessionIdIsKeptUntilReplaced)
{
    EXPECT_EQ(Global::GetSessionId(), "");
    Global::SetSessionId("{9c1f}");
    EXPECT_EQ(Global::GetSessionId(), "{9c1f}");
    Global::SetSessionId("");
    EXPECT_EQ(Global::GetSessionId(), "");
}

TEST(HistList, OnlyARepeatOfTheNewestEntryIsSuppressed)
{
    const THistList list = ListOf({502, 502, 601, 502});
    EXPECT_EQ(Entries(list), (std::vector<int>{502, 601, 502}));
    EXPECT_EQ(list.GetCurrentPageIdx(), 502);
    EXPECT_EQ(list.GetPreviousPageIdx(), 601);
    EXPECT_EQ(list.GetPageIdxAtFromTop(0), 502);
    EXPECT_EQ(list.GetPageIdxAtFromTop(2), 502);
    EXPECT_EQ(list.GetPageIdxAtFromTop(3), -1);
    EXPECT_EQ(list.GetPageIdxAt(3), -1);
    EXPECT_EQ(list.GetPageIdxAt(-1), -1);
}

TEST(HistList, AddScreenTakesTheCurrentPageOrAQuestionAndScreen)
{
    THistList list;
    Global::SetPageIndex(204);
    list.AddScreen();
    list.AddScreen(2, 4); // the same page again: suppressed
    list.AddScreen(3, 1);
    EXPECT_EQ(Entries(list), (std::vector<int>{204, 301}));
}

TEST(HistList, GoBackScreenRemovesOneEntryWhateverTheCountBack)
{
    for (int countBack : {0, 1}) {
        THistList list = ListOf({201, 203, 204});
        EXPECT_EQ(list.GoBackScreen(countBack), 203) << countBack;
        EXPECT_EQ(Entries(list), (std::vector<int>{201, 203})) << countBack;
    }

    THistList last = ListOf({201});
    EXPECT_EQ(last.GoBackScreen(0), 0); // the list is now empty
    EXPECT_EQ(last.Count(), 0);
}

TEST(HistList, EmptyAndOneEntryLists)
{
    THistList list;
    EXPECT_EQ(list.GetCurrentPageIdx(), -1);
    EXPECT_EQ(list.GetPreviousPageIdx(), -1);
    EXPECT_EQ(list.GetPageIdxAt(0), -1);
    EXPECT_EQ(list.GetPageIdxAtFromTop(0), -1);
    EXPECT_EQ(list.GoBackScreen(1), 0);
    EXPECT_EQ(list.Count(), 0);

    list.AddScreen(51);
    EXPECT_EQ(list.GetPreviousPageIdx(), 51);

    list.AddScreen(5);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.GetCurrentPageIdx(), -1);
}

TEST(GridDefinitions, OnlyGridsWithAnIdOfTheFirstGridDefAreKept)
{
    const TQarnXMLResource config(QStringLiteral(
        "<GridConfig>"
        "  <GridDef version=\"GridDef2015\">"
        "    <Grid id=\"Y1Grid\" tag=\"404\" colcount=\"12\"><Column id=\"c0\" descriptor=\"Payer\" heading=\"Payer\"/></Grid>"
        "    <Grid tag=\"999\" colcount=\"2\"/>"
        "    <Grid id=\"GrossInterestGrid\" tag=\"409\" colcount=\"11\"/>"
        "  </GridDef>"
        "  <GridDef version=\"GridDef2014\">"
        "    <Grid id=\"OldGrid\" tag=\"1\" colcount=\"1\"/>"
        "  </GridDef>"
        "</GridConfig>"),
        false);
    Global::LoadGridXML(config);
    // The next test reads the real definitions.
    const auto restore = qScopeGuard([] { Global::LoadGridXML(); });

    const TGridDefinitions& grids = GridDefinitions();
    EXPECT_EQ(grids.Count(), 2);
    EXPECT_TRUE(grids.ContainsKey("Y1Grid"));
    EXPECT_FALSE(grids.ContainsKey("OldGrid"));
    EXPECT_FALSE(grids.ContainsKey(""));
    EXPECT_EQ(grids.Item("GrossInterestGrid").Attribute("tag"), "409");
    EXPECT_EQ(grids.Item("Y1Grid").Children("Column").size(), 1u);
    EXPECT_TRUE(grids.Item("NoSuchGrid").IsNull());
}

} // namespace InterviewPositionTestUnit
