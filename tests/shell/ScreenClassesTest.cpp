// The registry of screen classes: creating a screen by its qualified name, and finding
// and binding its handlers by name.
#include "shell/ScreenClasses.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace ScreenClassesTestUnit {

// Carries one handler of each kind the registry can bind: a notification with its sender, a close
// handler that writes its action back, and a static redirection that needs no screen object.
class TQTest_01 : public TChildForm {
public:
    explicit TQTest_01(QWidget* owner) : TChildForm(owner) {}

    void NextClicked(QObject* sender)
    {
        ++nextClicks;
        nextSender = sender;
    }
    void CheckValid(QObject*, TCloseAction& action) { action = caFree; }
    static bool DoRedirection(int& newPageIndex)
    {
        // Differs from the 7701 the caller passes in, so the check proves that the page came back
        // through the reference.
        newPageIndex = 7703;
        return true;
    }

    int nextClicks = 0;
    QObject* nextSender = nullptr;
};

// Inherits NextClicked and adds a show handler.
class TQTest_02 : public TQTest_01 {
public:
    using TQTest_01::TQTest_01;
    void FormShow(QObject*) { shown = true; }
    bool shown = false;
};

// The two names joined by a dot make the qualified name, such as "QnTest_01.TQTest_01". A class
// answers only for the handlers in its own list: TQTest_02 inherits CheckValid but does not list
// it, so looking it up there finds nothing.
QARN_REGISTER_SCREEN(QnTest_01, TQTest_01,
                     QARN_SCREEN_HANDLER(TQTest_01, NextClicked),
                     QARN_SCREEN_HANDLER(TQTest_01, CheckValid),
                     QARN_SCREEN_HANDLER(TQTest_01, DoRedirection))
QARN_REGISTER_SCREEN(QnTest_02, TQTest_02,
                     QARN_SCREEN_HANDLER(TQTest_02, NextClicked),
                     QARN_SCREEN_HANDLER(TQTest_02, FormShow))


TEST(ScreenClasses, OnlyRegisteredNamesCreateScreens)
{
    QWidget host;
    // The screen has both a Qt parent and a unique_ptr. Declared after host, it is destroyed first
    // and leaves the parent's child list, so it is not deleted twice.
    std::unique_ptr<TChildForm> screen(TScreenClasses::CreateScreen("QnTest_02.TQTest_02", &host));
    ASSERT_NE(dynamic_cast<TQTest_02*>(screen.get()), nullptr);
    EXPECT_EQ(screen->parentWidget(), &host);
    EXPECT_EQ(screen->ClassName(), "TQTest_02");
    EXPECT_EQ(screen->CreateReviewLabelIdentifier(), "TQTest_02");
    std::unique_ptr<TChildForm> anyCase(TScreenClasses::CreateScreen("qntest_01.tqtest_01", &host));
    EXPECT_NE(dynamic_cast<TQTest_01*>(anyCase.get()), nullptr);

    // The unit and the class must match together and in full: a class without its unit, a class
    // under another unit, a longer or shorter name and another separator are each refused.
    for (const char* name : {"TQTest_01", "QnTest_02.TQTest_01", "QnTest_01.TQTest_01.x", "QnTest_01.TQTest_0", "", "QTest::TQTest_01"})
        EXPECT_EQ(TScreenClasses::CreateScreen(name, &host), nullptr) << name;
    EXPECT_TRUE(TScreenClasses::Names().contains("QnTest_01.TQTest_01"));
}

TEST(ScreenClasses, HandlersAreFoundByNameAndBoundToTheirScreen)
{
    const TScreenClass* screenClass = TScreenClasses::Find("QnTest_02.TQTest_02");
    ASSERT_NE(screenClass, nullptr);
    EXPECT_EQ(screenClass->FindHandler("PrevClicked"), nullptr);
    EXPECT_EQ(screenClass->FindHandler("CheckValid"), nullptr) << "only what the class lists";
    const TScreenHandler* next = screenClass->FindHandler("nextclicked");
    ASSERT_NE(next, nullptr);
    // A handler of the wrong kind gives an empty function, and for a redirection a null pointer,
    // so callers can test the result before they call it.
    EXPECT_FALSE(next->BindClose(nullptr));
    EXPECT_EQ(next->Redirection(), nullptr);

    // Created without a parent and held by a plain pointer, because the test deletes the screen
    // itself while onNext still exists.
    auto* screen = static_cast<TQTest_02*>(screenClass->Create(nullptr));
    const TNotifyEvent onNext = next->BindNotify(screen);
    ASSERT_TRUE(onNext);
    onNext(screen);
    // FormShow ignores its argument, so a null sender will do.
    screenClass->FindHandler("FormShow")->BindNotify(screen)(nullptr);
    EXPECT_EQ(screen->nextClicks, 1);
    EXPECT_EQ(screen->nextSender, screen);
    EXPECT_TRUE(screen->shown);
    EXPECT_FALSE(next->BindClose(screen)) << "a handler of another kind";

    // A handler kept after its screen was freed does nothing.
    delete screen;
    // The bound function must notice that its screen is gone; calling through a bare pointer would
    // touch freed memory.
    onNext(nullptr);

    const TScreenClass* first = TScreenClasses::Find("QnTest_01.TQTest_01");
    ASSERT_NE(first, nullptr);
    std::unique_ptr<TChildForm> other(first->Create(nullptr));
    TCloseAction action = caNone;
    // BindClose returns a function that changes the caller's action through a reference, here from
    // caNone to caFree.
    first->FindHandler("CheckValid")->BindClose(other.get())(nullptr, action);
    EXPECT_EQ(action, caFree);
    int page = 7701;
    const TRedirectionFunction redirect = first->FindHandler("DoRedirection")->Redirection();
    ASSERT_NE(redirect, nullptr);
    EXPECT_TRUE(redirect(page));
    EXPECT_EQ(page, 7703);
}

// Registration only collects; the first lookup sorts: every class is then found by its
// own name in any letter case, and by no other.
TEST(ScreenClasses, EveryRegisteredClassIsFoundByItsNameInAnyCase)
{
    const QStringList names = TScreenClasses::Names();
    ASSERT_EQ(names.size(), TScreenClasses::Count());
    ASSERT_GE(names.size(), 2);
    for (const QString& name : names) {
        for (const QString& asked : {name, name.toUpper(), name.toLower()}) {
            const TScreenClass* found = TScreenClasses::Find(asked);
            ASSERT_NE(found, nullptr) << asked.toStdString();
            EXPECT_EQ(found->QualifiedName(), name);
        }
        // A longer or shorter name finds only a class of just that name.
        for (const QString& other : {name + QLatin1Char('x'), name.chopped(1)}) {
            // The altered name may itself be registered: with both "Q.TA" and "Q.TAx" present,
            // adding x to the first gives the second. A hit is therefore accepted when its own
            // name equals the one asked for.
            const TScreenClass* found = TScreenClasses::Find(other);
            EXPECT_TRUE(!found || found->QualifiedName().compare(other, Qt::CaseInsensitive) == 0) << other.toStdString();
        }
    }
}

TEST(ScreenClasses, SortingOrdersByNameAndStopsAtANameRegisteredTwice)
{
    const TScreenClass a("Qn01.TQb", nullptr, nullptr, 0);
    const TScreenClass b("qn01.tqA", nullptr, nullptr, 0);
    const TScreenClass c("Qn0.TQz", nullptr, nullptr, 0);
    // Upper and lower case are mixed so that a case-sensitive sort would fail: it would put
    // "Qn01.TQb" before "qn01.tqA". "Qn0.TQz" comes first because the dot sorts before the digit
    // 1.
    std::vector<ScreenClassesUnit::TEntry> classes = {{"Qn01.TQb", &a}, {"qn01.tqA", &b}, {"Qn0.TQz", &c}};
    ScreenClassesUnit::SortClasses(classes);
    ASSERT_EQ(classes.size(), 3u);
    EXPECT_EQ(classes[0].second, &c);
    EXPECT_EQ(classes[1].second, &b);
    EXPECT_EQ(classes[2].second, &a);

    // In this style the death test runs the test program anew for its child instead of going on
    // from a bare fork, which suits a process that may have other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const TScreenClass twice("QN01.tqb", nullptr, nullptr, 0);
    classes.push_back({"QN01.tqb", &twice});
    // "QN01.tqb" differs from "Qn01.TQb" only in case, so it counts as the same name. The sort
    // ends the child process, and its error output must hold the quoted words.
    EXPECT_DEATH(ScreenClassesUnit::SortClasses(classes), "registered twice");
}

} // namespace ScreenClassesTestUnit
