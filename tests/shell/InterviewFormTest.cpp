// The interview host showing pages: the screen's handlers found by name and called in
// their order, the after-show timer, pages and classes that do not exist, the leave
// check, the history, screens that change the page from their own handlers, and
// handlers that raise.
#include "HostFixture.h"

#include "Morvik/TaxButton.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/Textlbl.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/HistList.h"
#include "core/InterviewHost.h"
#include "core/InterviewPosition.h"
#include "core/ReviewManager.h"
#include "core/VariableManager.h"
#include "shell/ChildForm.h"
#include "shell/MenuHooks.h"
#include "shell/ScreenClasses.h"
#include "../support/ScriptedDialogs.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

#include <stdexcept>

namespace InterviewFormTestUnit {

using HostFixtureUnit::Calls;
using HostFixtureUnit::Record;
using qarn::test::Dialogs;

// Records every handler the host calls, with the sender when it is not the screen.
class TQRec : public TChildForm {
public:
    explicit TQRec(QWidget* owner) : TChildForm(owner)
    {
        // The edit is the screen's one entry control. Tag 2004 ties it to that stored field, so
        // tests can compare the field with the typed text and check which control has the focus.
        eAmount = new TTaxEdit(this);
        eAmount->SetNumericType(ntCurrency);
        eAmount->SetTag(2004);
    }
    // Writes "Class.Handler" plus a mark for the sender: nothing for the screen itself, "(other)"
    // for another object, "(nil)" for null. A leave check called with a null sender on TQRec gives
    // "TQRec.CheckValid(nil)". ClassName() is that of the actual screen, so the handlers TQRecB
    // inherits record as "TQRecB.FormShow".
    void Note(const char* handler, QObject* sender)
    {
        Record(ClassName() + QLatin1Char('.') + QLatin1String(handler) +
               (sender == this ? QString() : sender ? QStringLiteral("(other)") : QStringLiteral("(nil)")));
    }
    void FormCreate(QObject* sender) { Note("FormCreate", sender); }
    void FormShow(QObject* sender) { Note("FormShow", sender); }
    void AfterFormShow(QObject* sender) { Note("AfterFormShow", sender); }
    void NextClicked(QObject* sender) { Note("NextClicked", sender); }
    void UserYesNo(QObject* sender) { Note("UserYesNo", sender); }
    void CheckValid(QObject* sender, TCloseAction&)
    {
        Note("CheckValid", sender);
        // The refusal is passed through the shared ScreenValid flag, as the handler returns
        // nothing. This handler does not set it back to true; after a refusal the host has to.
        if (RefuseLeave)
            ScreenValid = false;
    }

    // Static, so a test can set it before a screen exists. It outlives the screen and the test,
    // and SetUp therefore resets it.
    inline static bool RefuseLeave = false;
    TTaxEdit* eAmount;
};

// Behaves like TQRec under another class name, so the call record tells the two apart. A cast to
// TQRec also succeeds for this class, while a cast to TQRecB proves that the page really changed.
class TQRecB : public TQRec {
public:
    using TQRec::TQRec;
};

// Knows only the older handler names.
class TQOlderNames : public TChildForm {
public:
    using TChildForm::TChildForm;
    void ChildFormCreate(QObject*) { Record("ChildFormCreate"); }
    void ChildFormShow(QObject*) { Record("ChildFormShow"); }
    // Has the signature of CheckValid, whose place it takes when the screen is left.
    void ChildFormClose(QObject*, TCloseAction&) { Record("ChildFormClose"); }
};

// Creates itself through OnCreate: the host leaves its FormCreate alone.
class TQOwnCreate : public TChildForm {
public:
    // OnCreate is set in the constructor, so it is already there when the host decides how to run
    // the create step.
    explicit TQOwnCreate(QWidget* owner) : TChildForm(owner)
    {
        OnCreate = [](QObject*) { Record("OnCreate"); };
    }
    // Registered like a normal create handler, so an entry "FormCreate" in the record would show
    // that the host had run it besides OnCreate.
    void FormCreate(QObject*) { Record("FormCreate"); }
};

// Binds the Yes/No slot itself while it is created.
class TQOwnYesNo : public TChildForm {
public:
    using TChildForm::TChildForm;
    void FormCreate(QObject*)
    {
        // ChildUserYesNo is shared by the screens, not a member of this one. It is filled during
        // the create step, and the host has to find it taken when it binds the published handlers.
        ChildUserYesNo = [](QObject*) { Record("own Yes/No"); };
    }
    // Must stay out of the record: it would appear if the host bound the published handler over
    // the screen's own.
    void UserYesNo(QObject*) { Record("published UserYesNo"); }
};

// Moves on to page 101 from its show handler.
class TQAborts : public TChildForm {
public:
    using TChildForm::TChildForm;
    void FormShow(QObject*)
    {
        Record("TQAborts.FormShow");
        // The target has to be in the global page index before AbortLoad, because that index is
        // how the host learns which page to build instead.
        Global::SetPageIndex(AbortTo);
        AbortLoad();
    }
    // Would be recorded if the after-show timer still served the screen whose load was abandoned.
    void AfterFormShow(QObject*) { Record("TQAborts.AfterFormShow"); }
    inline static int AbortTo = 101;
};

// Shows another page from inside its own handlers and goes on using itself afterwards.
class TQReenters : public TChildForm {
public:
    using TChildForm::TChildForm;
    void NextClicked(QObject*)
    {
        // This replaces the screen whose method is still running. The lines after it use the
        // member handled, so the host may take the old screen out of its area but must not destroy
        // it before the handler has returned.
        TInterviewForm::Instance()->ShowNewScreen(101);
        ++handled;
        Record(QStringLiteral("still running %1").arg(handled));
    }
    void FormShow(QObject*)
    {
        if (!ReenterOnShow)
            return;
        // Here the nested call arrives while the host is still building this very page, so the
        // outer load must notice on return that it has been overtaken.
        TInterviewForm::Instance()->ShowNewScreen(101);
        ++handled;
        Record(QStringLiteral("show still running %1").arg(handled));
    }
    // Off by default, so that page 130 can first be opened normally and its Next handler tried
    // before the show handler joins in.
    inline static bool ReenterOnShow = false;
    int handled = 0;
};

// Fails in the middle of the load, in the host's own call.
class TQThrows : public TChildForm {
public:
    using TChildForm::TChildForm;
    void FormShow(QObject*) { throw std::runtime_error("show failed"); }
};

// Fails when the after-show timer fires, long after ShowNewScreen has returned, so a different
// place in the host has to catch it.
class TQThrowsLater : public TChildForm {
public:
    using TChildForm::TChildForm;
    void AfterFormShow(QObject*) { throw std::runtime_error("after-show failed"); }
};

// EAbort stands for a deliberate stop: it is caught like an error but leaves no line in the log.
class TQAbortsSilently : public TChildForm {
public:
    using TChildForm::TChildForm;
    void FormShow(QObject*) { throw EAbort(); }
};

// Sets its own button states, as the capital gains schedule does.
class TQOwnButtons : public TChildForm {
public:
    using TChildForm::TChildForm;
    void FormShow(QObject*) { TInterviewForm::Instance()->SetButtonStates(true, false); }
};

// A page names its class as unit and class joined by a dot, "QnHostTest.TQRec". Handlers are found
// through the names listed here, so a method missing from the list is not bound. TQRecB needs its
// own list although it inherits the methods, and it leaves out NextClicked and UserYesNo.
QARN_REGISTER_SCREEN(QnHostTest, TQRec, QARN_SCREEN_HANDLER(TQRec, FormCreate), QARN_SCREEN_HANDLER(TQRec, FormShow),
                     QARN_SCREEN_HANDLER(TQRec, AfterFormShow), QARN_SCREEN_HANDLER(TQRec, NextClicked),
                     QARN_SCREEN_HANDLER(TQRec, UserYesNo), QARN_SCREEN_HANDLER(TQRec, CheckValid))
QARN_REGISTER_SCREEN(QnHostTest, TQRecB, QARN_SCREEN_HANDLER(TQRecB, FormCreate),
                     QARN_SCREEN_HANDLER(TQRecB, FormShow), QARN_SCREEN_HANDLER(TQRecB, AfterFormShow),
                     QARN_SCREEN_HANDLER(TQRecB, CheckValid))
QARN_REGISTER_SCREEN(QnHostTest, TQOlderNames, QARN_SCREEN_HANDLER(TQOlderNames, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQOlderNames, ChildFormShow),
                     QARN_SCREEN_HANDLER(TQOlderNames, ChildFormClose))
QARN_REGISTER_SCREEN(QnHostTest, TQOwnCreate, QARN_SCREEN_HANDLER(TQOwnCreate, FormCreate))
QARN_REGISTER_SCREEN(QnHostTest, TQOwnYesNo, QARN_SCREEN_HANDLER(TQOwnYesNo, FormCreate),
                     QARN_SCREEN_HANDLER(TQOwnYesNo, UserYesNo))
QARN_REGISTER_SCREEN(QnHostTest, TQAborts, QARN_SCREEN_HANDLER(TQAborts, FormShow),
                     QARN_SCREEN_HANDLER(TQAborts, AfterFormShow))
QARN_REGISTER_SCREEN(QnHostTest, TQReenters, QARN_SCREEN_HANDLER(TQReenters, NextClicked),
                     QARN_SCREEN_HANDLER(TQReenters, FormShow))
QARN_REGISTER_SCREEN(QnHostTest, TQThrows, QARN_SCREEN_HANDLER(TQThrows, FormShow))
QARN_REGISTER_SCREEN(QnHostTest, TQThrowsLater, QARN_SCREEN_HANDLER(TQThrowsLater, AfterFormShow))
QARN_REGISTER_SCREEN(QnHostTest, TQAbortsSilently, QARN_SCREEN_HANDLER(TQAbortsSilently, FormShow))
QARN_REGISTER_SCREEN(QnHostTest, TQOwnButtons, QARN_SCREEN_HANDLER(TQOwnButtons, FormShow))

class InterviewHostPages : public HostFixtureUnit::HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        // The switches are static and keep what the previous test set, so they go back to their
        // defaults before a page is shown.
        TQRec::RefuseLeave = false;
        TQAborts::AbortTo = 101;
        TQReenters::ReenterOnShow = false;
        using HostFixtureUnit::Page;
        using HostFixtureUnit::StandardUi;
        using HostFixtureUnit::Ui;
        // Page 101 is the target of TQAborts and TQReenters, and its class differs from theirs so
        // that the change can be seen. Page 150 names a class that is not registered. Numbers such
        // as 200 and 9999 are left out on purpose, for the test of pages without an entry.
        HostFixtureUnit::LoadPages({
            Page(100, "QnHostTest.TQRec", StandardUi()),
            Page(101, "QnHostTest.TQRecB", StandardUi()),
            Page(102, "QnHostTest.TQRecB", StandardUi("<DontAddToHistoryList/>")),
            Page(103, "QnHostTest.TQRec", Ui({"Back", "Yes", "No"})),
            Page(110, "QnHostTest.TQOlderNames", StandardUi()),
            Page(111, "QnHostTest.TQOwnCreate", StandardUi()),
            Page(112, "QnHostTest.TQOwnYesNo", Ui({"Yes", "No"})),
            Page(120, "QnHostTest.TQAborts", StandardUi()),
            Page(130, "QnHostTest.TQReenters", StandardUi()),
            Page(140, "QnHostTest.TQThrows", StandardUi()),
            Page(141, "QnHostTest.TQThrowsLater", StandardUi()),
            Page(142, "QnHostTest.TQAbortsSilently", StandardUi()),
            Page(150, "QnNowhere.TQMissing", StandardUi()),
            Page(160, "QnHostTest.TQRec",
                 StandardUi("<BannerText>Tax estimate for year ended [@@EndTaxYear_Long@]</BannerText>"
                            "<BannerColour>tsDeductions</BannerColour>")),
            Page(2111, "QnHostTest.TQRec", StandardUi()),
            Page(2112, "QnHostTest.TQOwnButtons", StandardUi()),
        });
    }

    // Null while the area is empty, as on page 150, so a test that uses the result directly must
    // be on a page with a screen.
    TChildForm* Shown() const { return host->CurrentInterviewForm(); }
    // Page numbers in the order they were entered, oldest first.
    QList<int> History() const
    {
        QList<int> pages;
        for (int i = 0; i < HistoryList.Count(); ++i)
            pages << HistoryList.GetPageIdxAt(i);
        return pages;
    }
};

TEST_F(InterviewHostPages, ShowingAPageBuildsTheScreenAndRunsItsAfterShowHandlerLater)
{
    StartHost(100);
    TChildForm* screen = Shown();
    ASSERT_NE(dynamic_cast<TQRec*>(screen), nullptr);
    // StartHost has returned, yet AfterFormShow is still missing: it waits for the timer checked
    // below.
    EXPECT_EQ(Calls(), QStringList({"TQRec.FormCreate", "TQRec.FormShow"}));
    EXPECT_EQ(screen->parentWidget(), host->lytForm);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->HelpContext(), 10100);
    // Page 100 has no banner of its own, so both the text and the colour come from the section's
    // defaults.
    EXPECT_EQ(host->CaptionText(), "Test section");
    EXPECT_EQ(host->getTitleLabelColor(), 0xFFD48625u);
    EXPECT_EQ(host->CurrentMode(), imNormal);
    EXPECT_EQ(Global::LastPageIndex(), 100);
    EXPECT_EQ(History(), QList<int>({100}));
    EXPECT_EQ(LogLinesWith("|INFO|GENERAL|Displayed screen 100"), 1);
    // The first entry control has the focus.
    EXPECT_EQ(window.focusWidget(), static_cast<TQRec*>(screen)->eAmount);

    QTimer* afterShow = driver->AfterShowTimer();
    ASSERT_NE(afterShow, nullptr);
    // The timer is checked before the wait, since a single-shot timer is no longer active once it
    // has fired.
    EXPECT_TRUE(afterShow->isActive());
    EXPECT_TRUE(afterShow->isSingleShot());
    EXPECT_EQ(afterShow->interval(), 300);
    driver->WaitForAfterShow();
    EXPECT_EQ(Calls(), QStringList({"TQRec.FormCreate", "TQRec.FormShow", "TQRec.AfterFormShow"}));
}

TEST_F(InterviewHostPages, CreateAndShowHandlersFallBackToTheOlderNamesAndRespectOnCreate)
{
    StartHost(110);
    EXPECT_EQ(Calls(), QStringList({"ChildFormCreate", "ChildFormShow"}));
    // The older leave check is bound too: leaving runs it.
    Calls().clear();
    // The leave check of the old screen comes before the new screen is created. TQOwnCreate has no
    // show handler, so the record ends with "OnCreate".
    EXPECT_TRUE(host->ShowNewScreen(111));
    EXPECT_EQ(Calls(), QStringList({"ChildFormClose", "OnCreate"}));
}

TEST_F(InterviewHostPages, ASlotTheScreenBoundItselfIsNotRebound)
{
    StartHost(112);
    ASSERT_TRUE(ChildUserYesNo);
    // The slot is called directly, which shows what is bound without depending on the state of the
    // buttons.
    ChildUserYesNo(host->btnYes);
    EXPECT_EQ(Calls(), QStringList({"own Yes/No"}));

    // Once the screen is gone, every slot is free again for the next one.
    host->ShowNewScreen(100);
    // Had the slot kept the function of page 112, the host would take it for one bound by the new
    // screen and "own Yes/No" would answer here. The slot is bound although page 100 shows neither
    // Yes nor No.
    ASSERT_TRUE(ChildUserYesNo);
    Calls().clear();
    ChildUserYesNo(nullptr);
    EXPECT_EQ(Calls(), QStringList({"TQRec.UserYesNo(nil)"}));
}

TEST_F(InterviewHostPages, AnAbandonedLoadBuildsTheNewPageExactlyOnce)
{
    StartHost(120);
    EXPECT_EQ(Global::PageIndex(), 101);
    EXPECT_NE(dynamic_cast<TQRecB*>(Shown()), nullptr);
    // One create and one show for TQRecB: the redirect neither builds page 101 twice nor runs the
    // show handler of page 120 again.
    EXPECT_EQ(Calls(), QStringList({"TQAborts.FormShow", "TQRecB.FormCreate", "TQRecB.FormShow"}));
    // The abandoned page 120 leaves no entry, so Back cannot lead to a page that would redirect at
    // once.
    EXPECT_EQ(History(), QList<int>({101}));
    // The rebuild neither logs nor redirects again.
    EXPECT_EQ(LogLinesWith("Displayed screen"), 1);
    // Counts direct children, so an abandoned screen still attached to the area would make it 2.
    EXPECT_EQ(host->lytForm->findChildren<TChildForm*>(Qt::FindDirectChildrenOnly).size(), 1);

    driver->WaitForAfterShow();
    EXPECT_EQ(Calls().filter("AfterFormShow"), QStringList({"TQRecB.AfterFormShow"}));
}

TEST_F(InterviewHostPages, AnAbandonedLoadOnItsOwnPageIsShownAsItIs)
{
    // The screen now aborts towards its own page. Building that page again would run the same show
    // handler and abort again without end, so the single FormShow in the record is what matters.
    TQAborts::AbortTo = 120;
    StartHost(120);
    EXPECT_EQ(Global::PageIndex(), 120);
    EXPECT_EQ(Calls(), QStringList({"TQAborts.FormShow"}));
    EXPECT_TRUE(Shown()->isVisible());
}

TEST_F(InterviewHostPages, AClassOutsideTheRegistryShowsAnEmptyAreaWithNextAndBackEnabled)
{
    StartHost(100);
    // A QPointer turns null when its object is destroyed, which lets the test tell a screen that
    // is merely detached from one that is gone.
    QPointer<TChildForm> old = Shown();
    // The result is true although no screen appears: the page change itself went through, and the
    // page index stays at 150.
    EXPECT_TRUE(host->ShowNewScreen(150));
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_FALSE(host->GetIsShowingChild());
    EXPECT_TRUE(host->btnNext->isEnabled());
    EXPECT_TRUE(host->btnPrev->isEnabled());
    EXPECT_EQ(Global::PageIndex(), 150);
    EXPECT_EQ(host->CurrentMode(), imNormal);
    // The old screen was stored and let go.
    ASSERT_TRUE(old);
    EXPECT_FALSE(old->isVisible());
    EXPECT_NE(old->parentWidget(), host->lytForm);
    // Carries out the pending deleteLater calls without running the event loop; a null receiver
    // means those of all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(old);
}

TEST_F(InterviewHostPages, APageWithoutEntryIsReportedAndTheLastPageComesBack)
{
    StartHost(100);
    TChildForm* screen = Shown();
    // A number above all the defined pages, a gap between them and a negative one; all three must
    // end the same way.
    for (int page : {9999, 200, -5}) {
        // No box for the user: the log has it.
        EXPECT_TRUE(host->ShowNewScreen(page)) << page;
        EXPECT_EQ(LogLinesWith(QStringLiteral("Page Index %1 out of range").arg(page)), 1);
        EXPECT_EQ(Global::PageIndex(), 100);
        // The same object as before, so the screen was left standing and not built anew.
        EXPECT_EQ(Shown(), screen);
        EXPECT_EQ(History(), QList<int>({100}));
    }
}

TEST_F(InterviewHostPages, ARefusedLeaveCheckKeepsTheScreenAndThePage)
{
    StartHost(100);
    TChildForm* screen = Shown();
    TQRec::RefuseLeave = true;
    Calls().clear();
    EXPECT_FALSE(host->ShowNewScreen(101));
    EXPECT_EQ(Calls(), QStringList({"TQRec.CheckValid(nil)"}));
    EXPECT_EQ(Global::PageIndex(), 100);
    EXPECT_EQ(Shown(), screen);
    EXPECT_TRUE(screen->isVisible());
    // The host has put the flag back to true. TQRec only ever clears it, so a false left over
    // would still be there at the next attempt, even with RefuseLeave off.
    EXPECT_TRUE(ScreenValid);
    EXPECT_EQ(History(), QList<int>({100}));

    TQRec::RefuseLeave = false;
    EXPECT_TRUE(host->ShowNewScreen(101));
    EXPECT_NE(dynamic_cast<TQRecB*>(Shown()), nullptr);
}

TEST_F(InterviewHostPages, WhileAMessageBoxIsOpenEveryPageChangeIsRefused)
{
    // TQOwnCreate has no leave check, so the refusals below can come from nothing but the open
    // message box.
    StartHost(111);
    TChildForm* screen = Shown();
    Dialogs().SetShowing(true);
    EXPECT_FALSE(host->IsChildDialogValid());
    // A good page, one with an unregistered class and one without an entry: the message box is
    // checked first, so the three give the same refusal.
    for (int page : {101, 150, 9999}) {
        EXPECT_FALSE(host->ShowNewScreen(page)) << page;
        EXPECT_EQ(Global::PageIndex(), 111);
    }
    // Through the seams of the core and of the menus as well.
    Global::SetPageIndex(101);
    InterviewHost().ShowNewScreen();
    EXPECT_EQ(Global::PageIndex(), 111);
    Global::SetPageIndex(101);
    MenuHostHooks().ShowNewScreen();
    EXPECT_EQ(Global::PageIndex(), 111);
    EXPECT_EQ(Shown(), screen);
    EXPECT_TRUE(Dialogs().Shown().isEmpty());
}

TEST_F(InterviewHostPages, TheHistoryRecordsOnlyNewForwardPagesThatAskForIt)
{
    StartHost(100);
    TQRec::RefuseLeave = true;

    struct Step {
        int page;
        bool back;
        QList<int> history;
    };
    // Page 100 with the Back flag set adds nothing and takes nothing away: {100, 101} stays as it
    // is, because shortening the list is not the work of ShowNewScreen. Page 103 then goes on the
    // end.
    const Step steps[] = {
        // The same page again: no leave check, no entry.
        {100, false, {100}},
        {102, false, {100}}, // DontAddToHistoryList
        {101, false, {100, 101}},
        {100, true, {100, 101}}, // after Back
        {103, false, {100, 101, 103}},
    };
    for (const Step& step : steps) {
        // The check refuses exactly when the requested page is the current one. In the first step
        // 100 equals 100, so ShowNewScreen can succeed only by skipping the leave check.
        TQRec::RefuseLeave = step.page == Global::PageIndex();
        host->IsPreviousClicked = step.back;
        EXPECT_TRUE(host->ShowNewScreen(step.page)) << step.page;
        EXPECT_EQ(Global::PageIndex(), step.page);
        // The flag holds for one page change. If it stayed set after the Back step, page 103 would
        // be missing from the history.
        EXPECT_FALSE(host->IsPreviousClicked);
        EXPECT_EQ(History(), step.history) << step.page;
    }
}

TEST_F(InterviewHostPages, AHandlerThatShowsAnotherPageWhileRunningFinishesOnALiveScreen)
{
    StartHost(130);
    QPointer<TChildForm> old = Shown();
    ASSERT_TRUE(host->DoChildActOn_NextClk);
    // A copy is called because the host's slot changes hands while the call is running: showing
    // page 101 lets go of the screen that filled it.
    const TNotifyEvent next = host->DoChildActOn_NextClk;
    next(host->btnNext);
    // The count is 1, so the handler went on after the nested page change and could still write to
    // its own member.
    EXPECT_EQ(Calls().filter("still running"), QStringList({"still running 1"}));
    EXPECT_EQ(Global::PageIndex(), 101);
    EXPECT_NE(dynamic_cast<TQRecB*>(Shown()), nullptr);
    // Freed once control is back in the event loop.
    ASSERT_TRUE(old);
    driver->WaitForAfterShow();
    EXPECT_FALSE(old);

    // From inside the show handler of the page being built.
    TQReenters::ReenterOnShow = true;
    Calls().clear();
    EXPECT_TRUE(host->ShowNewScreen(130));
    EXPECT_EQ(Global::PageIndex(), 101);
    EXPECT_NE(dynamic_cast<TQRecB*>(Shown()), nullptr);
    // The count is 1 again and not 2: page 130 was built as a new object, whose counter starts at
    // 0.
    EXPECT_EQ(Calls().filter("running"), QStringList({"show still running 1"}));
    // When the nested call returns, the outer load of page 130 must not put its own screen back
    // beside or in place of that of page 101.
    EXPECT_EQ(host->lytForm->findChildren<TChildForm*>(Qt::FindDirectChildrenOnly),
              QList<TChildForm*>({Shown()}));
    // Both entries date from the first round. In the second, neither the overtaken page 130 nor
    // the repeated 101 adds one.
    EXPECT_EQ(History(), QList<int>({130, 101}));
}

TEST_F(InterviewHostPages, HandlersThatRaiseAreLoggedAndNeverPassTheErrorOn)
{
    int failedMarks = 0;
    InterviewWindowHooks().MarkScreenNumberFailed = [&] { ++failedMarks; };
    StartHost(100);

    EXPECT_NO_THROW(host->ShowNewScreen(140));
    // The index stays on the failed page, unlike a page without an entry, where the last page
    // comes back.
    EXPECT_EQ(Global::PageIndex(), 140);
    EXPECT_EQ(LogLinesWith("|ERROR|GENERAL|show failed"), 1);
    EXPECT_EQ(failedMarks, 1);
    EXPECT_EQ(host->CurrentMode(), imNormal);
    // Next stays usable, so the user can move on from a page whose show handler failed.
    EXPECT_TRUE(host->btnNext->isEnabled());
    // The later steps are skipped for the failed screen.
    EXPECT_EQ(History(), QList<int>({100}));

    EXPECT_NO_THROW(host->ShowNewScreen(141));
    // The timer fires from the event loop here, and Qt does not support exceptions passing through
    // its event loop, so the host has to catch this one itself.
    EXPECT_NO_THROW(driver->WaitForAfterShow());
    EXPECT_EQ(LogLinesWith("|ERROR|GENERAL|after-show failed"), 1);

    // A silent abort leaves no line.
    EXPECT_NO_THROW(host->ShowNewScreen(142));
    // The two lines are those of pages 140 and 141; page 142 adds none.
    EXPECT_EQ(LogLinesWith("|ERROR|"), 2);
}

TEST_F(InterviewHostPages, ButtonsFollowThePageDefinition)
{
    StartHost(100);
    EXPECT_FALSE(host->btnPrev->isHidden());
    EXPECT_FALSE(host->btnNext->isHidden());
    EXPECT_FALSE(host->btnHelp->isHidden());
    EXPECT_TRUE(host->btnYes->isHidden());
    EXPECT_TRUE(host->actBtnNext->isEnabled());
    // The key actions follow the buttons: the key for Yes must do nothing on a page without that
    // button.
    EXPECT_FALSE(host->actBtnYes->isEnabled());

    // Page 103 lists Back, Yes and No, so Next and Help disappear although the page before had
    // them.
    host->ShowNewScreen(103);
    EXPECT_FALSE(host->btnYes->isHidden());
    EXPECT_TRUE(host->btnYes->isEnabled());
    EXPECT_FALSE(host->btnNo->isHidden());
    EXPECT_TRUE(host->btnNext->isHidden());
    EXPECT_TRUE(host->btnHelp->isHidden());
    EXPECT_TRUE(host->actBtnYes->isEnabled());
    EXPECT_TRUE(host->actBtnNo->isEnabled());
    // Next's key is No's too: it stays on to press No.
    EXPECT_TRUE(host->actBtnNext->isEnabled());
    EXPECT_FALSE(host->GetHelpButtonVisible());

    // The capital gains schedule keeps Next and Back as its screen leaves them.
    host->ShowNewScreen(2111);
    EXPECT_FALSE(host->btnNext->isEnabled());
    EXPECT_FALSE(host->btnPrev->isEnabled());
    host->SetButtonStates(true, false);
    // Unloading the screen must not set the buttons again: Next stays on and Back off, as
    // SetButtonStates has just left them.
    host->UnloadChild(false);
    EXPECT_TRUE(host->btnNext->isEnabled());
    EXPECT_FALSE(host->btnPrev->isEnabled());

    host->ShowNewScreen(2112);
    EXPECT_TRUE(host->btnNext->isEnabled());
    EXPECT_TRUE(host->btnPrev->isEnabled());
}

TEST_F(InterviewHostPages, TheBannerShowsItsTextVariablesAndColour)
{
    StartHost(160);
    const QString yearEnd = TVariableManager::GetVariable("@EndTaxYear_Long");
    // With an empty value the comparison below would also accept a banner whose variable had been
    // replaced by nothing.
    ASSERT_FALSE(yearEnd.isEmpty());
    EXPECT_EQ(host->CaptionText(), "Tax estimate for year ended " + yearEnd);
    // The colour the page itself asks for takes the place of the section's default seen on page
    // 100.
    EXPECT_EQ(host->getTitleLabelColor(), 0xFF239D46u);
}

TEST_F(InterviewHostPages, TheReviewStripShowsOnlyTheShownScreensLabels)
{
    StartHost(100);
    TReviewManager::AddFormClassLookupItem("TQRec", "R1", 100, "Recorder");
    TReviewManager::AddFormClassLookupItem("TQRecB", "R2", 101, "Second recorder");
    // Both labels are switched on, so a count of 1 further down shows that the strip picks by the
    // class of the shown screen.
    TReviewManager::MakeReviewLabelVisible("TQRec");
    TReviewManager::MakeReviewLabelVisible("TQRecB");
    const auto visibleLabels = [this] {
        int count = 0;
        // isHidden looks at the label's own state, whereas isVisible would also depend on whether
        // the strip and the window are on display.
        for (TReviewLabel* label : host->lytReviewLabel->findChildren<TReviewLabel*>())
            count += label->isHidden() ? 0 : 1;
        return count;
    };

    host->ShowNewScreen(101);
    EXPECT_FALSE(host->lytReviewLabel->isHidden());
    EXPECT_EQ(visibleLabels(), 1);
    // TQOlderNames has no review label, so the whole strip goes and not just the labels in it.
    host->ShowNewScreen(110);
    EXPECT_TRUE(host->lytReviewLabel->isHidden());
    host->ShowNewScreen(100);
    EXPECT_EQ(visibleLabels(), 1);
    // Outside vision-impaired mode the first entry control keeps the focus.
    EXPECT_EQ(window.focusWidget(), static_cast<TQRec*>(Shown())->eAmount);
}

TEST_F(InterviewHostPages, TheCoreAndTheMenusReachTheHostThroughTheirSeams)
{
    StartHost(100);
    EXPECT_TRUE(InterviewHost().GetIsShowingChild());
    host->SetIsSaving(true);
    EXPECT_EQ(InterviewHost().GetMode(), int(imSaving));
    InterviewHost().SetIsSaving(false);
    EXPECT_EQ(host->CurrentMode(), imNormal);

    // The loader lets the screen go without storing it.
    SetFieldVal(2004, 75);
    // The edit now differs from the stored 75. Storing the screen would turn the field into 999,
    // so the 75 read back below proves that UnloadChild(false) skipped it.
    static_cast<TQRec*>(Shown())->eAmount->setText("999");
    InterviewHost().UnloadChild(false);
    EXPECT_FALSE(host->GetIsShowingChild());
    EXPECT_EQ(GetFieldVal(2004), 75);

    // The menu hook takes no page number; the page to show is read from the global index.
    Global::SetPageIndex(101);
    MenuHostHooks().ShowNewScreen();
    EXPECT_NE(dynamic_cast<TQRecB*>(Shown()), nullptr);

    // The core may still call through its seam after the host is gone and must get a plain
    // "nothing shown". The fixture's QPointer turns null here, so it does not point to the deleted
    // host.
    delete host.data();
    EXPECT_FALSE(InterviewHost().GetIsShowingChild());
    EXPECT_EQ(TInterviewForm::Instance(), nullptr);
}

} // namespace InterviewFormTestUnit
