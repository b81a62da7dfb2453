/*
 * Triggers built menu items and checks the page reached, the log line, the item's enabled state
 * and the screen lock. A jump sets the global question and screen, then calls the ShowNewScreen
 * hook, where the fixture records the page index, question * 100 + screen. The hook, position and
 * fields are global, so each test sets what it depends on. The last test calls the page setters
 * directly, without a menu.
 */
#include "MenuTestSupport.h"

#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "shell/MenuHooks.h"
#include "shell/NavigationAction.h"

#include <QtCore/QMutexLocker>

#include <stdexcept>
#include <thread>

namespace NavigationActionTestUnit {

// Whether another thread could take the screen lock now.
bool ScreenLockIsFree()
{
    bool free = false;
    // The lock can be taken again by the thread that holds it, so trying it on the test's own
    // thread would prove nothing. The join makes the result safe to read.
    std::thread other([&free] {
        free = ScreenLock().tryLock();
        if (free)
            ScreenLock().unlock();
    });
    other.join();
    return free;
}

TNavigationAction* Holder(const QMenuBar* bar)
{
    return bar->findChild<TNavigationAction*>(QString(), Qt::FindDirectChildrenOnly);
}

struct TJumps : ::testing::Test {
    MenuTestSupport::TBuiltMenu built;
    // Members are initialised in declaration order: built must come before holder, and the log is
    // noted only after the menu exists.
    TNavigationAction* holder = Holder(built.bar);
    QList<int> shown;
    QString logBefore = ReadLog();

    void SetUp() override
    {
        ASSERT_NE(holder, nullptr);
        MenuHostHooks().ShowNewScreen = [this] { shown << Global::PageIndex(); };
    }
};

} // namespace NavigationActionTestUnit

using NavigationActionJumps = NavigationActionTestUnit::TJumps;

TEST_F(NavigationActionJumps, ASectionItemShowsItsPageAndLogsItsText)
{
    built.Item("3")->trigger();
    EXPECT_EQ(shown, QList<int>({501}));
    EXPECT_EQ(CurrentQuestion, 5);
    EXPECT_EQ(CurrentScreen, 1);
    EXPECT_TRUE(MenuTestSupport::LogSince(logBefore).contains("|INFO|GENERAL|User selected 3 - Employer lump sum payments\r\n"));
    EXPECT_TRUE(built.Item("3")->isEnabled());

    built.Item("cgtexit")->trigger();
    built.Item("lodgetoKR")->trigger();
    built.Item("taxoffsetsummary")->trigger();
    EXPECT_EQ(shown, QList<int>({501, 2103, 8201, 6701}));
}

TEST_F(NavigationActionJumps, TheLogLineLeavesOutEveryAmpersand)
{
    QAction* item = built.Item("21");
    // The first ampersand splits the number and the second marks the shortcut; both must go, so
    // "2&1" is logged as "21".
    item->setText("2&1 - &Rent");
    holder->NavigatorMenuItemClick(item);
    EXPECT_TRUE(MenuTestSupport::LogSince(logBefore).contains("|INFO|GENERAL|User selected 21 - Rent\r\n"));
    EXPECT_EQ(shown, QList<int>({2401}));
}

TEST_F(NavigationActionJumps, ADisabledItemOrAnotherSenderDoesNothing)
{
    Global::SetQuestionAndScreen(7, 1);
    QAction* item = built.Item("D1");
    item->setEnabled(false);
    // Calls the slot directly, because trigger() does nothing on a disabled action and the
    // holder's own check would not run.
    holder->NavigatorMenuItemClick(item);
    QObject notAnItem;
    holder->NavigatorMenuItemClick(&notAnItem);
    holder->NavigatorMenuItemClick(nullptr);
    // A handler whose item is not built.
    holder->JumpToSection("internals");
    holder->JumpToSection("nosuchsection");

    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(Global::PageIndex(), 701);
    EXPECT_FALSE(item->isEnabled());
    EXPECT_EQ(ReadLog(), logBefore);
}

TEST_F(NavigationActionJumps, TheItemIsDisabledAndTheLockHeldWhileThePageChanges)
{
    QAction* item = built.Item("D1");
    // Both flags start as true, so the test also fails if the hook is never called.
    bool enabledDuring = true;
    bool lockFreeDuring = true;
    MenuHostHooks().ShowNewScreen = [&] {
        enabledDuring = item->isEnabled();
        lockFreeDuring = NavigationActionTestUnit::ScreenLockIsFree();
    };
    item->trigger();
    EXPECT_FALSE(enabledDuring);
    EXPECT_FALSE(lockFreeDuring);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(NavigationActionTestUnit::ScreenLockIsFree());
}

TEST_F(NavigationActionJumps, AnErrorOfThePageChangePassesOnAndTheItemIsEnabledAgain)
{
    QAction* item = built.Item("D2");
    MenuHostHooks().ShowNewScreen = [] { throw std::runtime_error("page failed"); };
    // Called directly, since an exception must not travel through a Qt signal emission.
    EXPECT_THROW(holder->NavigatorMenuItemClick(item), std::runtime_error);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(NavigationActionTestUnit::ScreenLockIsFree());

    // The next jump runs normally.
    MenuHostHooks().ShowNewScreen = [this] { shown << Global::PageIndex(); };
    item->trigger();
    EXPECT_EQ(shown, QList<int>({3701}));
}

TEST_F(NavigationActionJumps, AJumpWhileThePageIsBeingShownProceeds)
{
    // The test's thread already holds the lock that the jump takes, as happens when a jump starts
    // during a page change. With a lock that its owner can't retake, this would hang.
    QMutexLocker showing(&ScreenLock());
    built.Item("T4")->trigger();
    EXPECT_EQ(shown, QList<int>({6201}));
}

TEST_F(NavigationActionJumps, TheDownloadJumpsClearTheTreeFlag)
{
    for (const char* id : {"downloaddata", "downloadstatus"}) {
        // The field gets a value before each jump, so that being null afterwards is the work of
        // the jump.
        SetFieldVal(2296, 1);
        ASSERT_FALSE(IsNULL(2296));
        built.Item(id)->trigger();
        EXPECT_TRUE(IsNULL(2296)) << id;
    }
    // Other jumps leave it alone.
    SetFieldVal(2296, 1);
    built.Item("infoonlydata")->trigger();
    EXPECT_FALSE(IsNULL(2296));
    EXPECT_EQ(shown, QList<int>({310, 324, 360}));
}

TEST(NavigationActionSetters, IncomeTestsGoBackToTheRememberedReviewPage)
{
    const struct {
        void (*setter)();
        const char* name;
        int ownPage;
    } cases[] = {
        {&GoToIT2, "GoToIT2", 3121},
        {&GoToIT3, "GoToIT3", 3131},
        {&GoToIT4, "GoToIT4", 3141},
        {&GoToIT5, "GoToIT5", 3151},
        {&GoToIncomeTestsSummary, "GoToIncomeTestsSummary", 3199},
    };
    for (const auto& c : cases) {
        ClearField(2735);
        c.setter();
        EXPECT_EQ(Global::PageIndex(), c.ownPage) << c.name;

        // 3105 splits into question 31 and screen 5. The field is cleared on use, so the
        // remembered page serves for one return only.
        SetFieldVal(2735, 3105);
        c.setter();
        EXPECT_EQ(CurrentQuestion, 31) << c.name;
        EXPECT_EQ(CurrentScreen, 5) << c.name;
        EXPECT_TRUE(IsNULL(2735)) << c.name;
    }
    // The others never look at the remembered page.
    SetFieldVal(2735, 3105);
    GoToIT1();
    EXPECT_EQ(Global::PageIndex(), 3111);
    GotoSCCSummary();
    EXPECT_EQ(Global::PageIndex(), 7820);
    // Still set after both calls, so neither setter used up the remembered page.
    EXPECT_FALSE(IsNULL(2735));
}
