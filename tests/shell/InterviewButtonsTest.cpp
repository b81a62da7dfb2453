// Next, Back, Yes and No of the interview host, pressed through the real buttons: the
// roll-over into the next question, the fixed Back rules and the history walk, the leave
// check on Back, the lodgment validation on the way back into the lodgment pages, and a
// second Back click while Back runs.
#include "HostFixture.h"

#include "Morvik/TaxButton.h"
#include "Morvik/TaxEdit.h"
#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/HistList.h"
#include "core/InterviewPosition.h"
#include "core/MessageDlg.h"
#include "core/ValidationHooks.h"
#include "shell/ChildForm.h"
#include "shell/ScreenClasses.h"
#include "../support/ScriptedDialogs.h"

#include <QtCore/QSet>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace InterviewButtonsTestUnit {

using HostFixtureUnit::Calls;
using HostFixtureUnit::Record;

// A plain question screen with one amount bound to field 2004.
class TQStep : public TChildForm {
public:
    explicit TQStep(QWidget* owner) : TChildForm(owner)
    {
        eAmount = new TTaxEdit(this);
        eAmount->SetNumericType(ntCurrency);
        eAmount->SetTag(2004);
    }
    TTaxEdit* eAmount;
};

// Answers Yes/No (and Next, having no NextClicked) by moving to a screen of its choice.
class TQAnswers : public TChildForm {
public:
    using TChildForm::TChildForm;
    void UserYesNo(QObject* sender)
    {
        Record(sender ? sender->objectName() : QStringLiteral("(nil)"));
        if (NextScreen > 0)
            Global::SetQuestionAndScreen(CurrentQuestion, NextScreen);
    }
    inline static int NextScreen = 0;
};

// Refuses to be left while asked to.
class TQChecks : public TQStep {
public:
    using TQStep::TQStep;
    void CheckValid(QObject*, TCloseAction&)
    {
        Record("CheckValid");
        if (Refuse)
            ScreenValid = false;
    }
    inline static bool Refuse = false;
};

// Its Back handler sees a second Back click arrive while it runs.
class TQImpatient : public TQStep {
public:
    using TQStep::TQStep;
    void PrevClicked(QObject*)
    {
        Record("PrevClicked");
        emit TInterviewForm::Instance()->btnPrev->clicked();
    }
};

QARN_REGISTER_SCREEN(QnButtonsTest, TQStep)
QARN_REGISTER_SCREEN(QnButtonsTest, TQAnswers, QARN_SCREEN_HANDLER(TQAnswers, UserYesNo))
QARN_REGISTER_SCREEN(QnButtonsTest, TQChecks, QARN_SCREEN_HANDLER(TQChecks, CheckValid))
QARN_REGISTER_SCREEN(QnButtonsTest, TQImpatient, QARN_SCREEN_HANDLER(TQImpatient, PrevClicked))

class InterviewButtons : public HostFixtureUnit::HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        TQAnswers::NextScreen = 0;
        TQChecks::Refuse = false;
        VisionImpairedActive = false;
        TMessageDialogs::SetLastCloseTime(0);
        using HostFixtureUnit::Page;
        using HostFixtureUnit::StandardUi;
        using HostFixtureUnit::Ui;
        QStringList pages;
        for (int page : {100, 101, 201, 227, 230, 1730, 2098, 2101, 2102, 8101, 8150, 8201, 8202, 8203, 8204,
                         8210, 8222, 8241})
            pages << Page(page, "QnButtonsTest.TQStep", StandardUi());
        pages << Page(2097, "QnButtonsTest.TQAnswers", StandardUi())
              << Page(400, "QnButtonsTest.TQAnswers", Ui({"Back", "Yes", "No"}))
              << Page(300, "QnButtonsTest.TQChecks", StandardUi("<ValidateOnBack/>"))
              << Page(320, "QnButtonsTest.TQImpatient", StandardUi());
        HostFixtureUnit::LoadPages(pages);
    }
    void TearDown() override
    {
        VisionImpairedActive = false;
        ValidationHooks() = TValidationHooks();
        HostTest::TearDown();
    }

    // Shows the page with exactly this history (the page itself normally last).
    void ShowWithHistory(int page, std::initializer_list<int> history)
    {
        if (!host)
            StartHost(page);
        else
            driver->Show(page);
        HistoryList.Clear();
        for (int entry : history)
            HistoryList.AddScreen(entry);
    }
    QList<int> History() const
    {
        QList<int> pages;
        for (int i = 0; i < HistoryList.Count(); ++i)
            pages << HistoryList.GetPageIdxAt(i);
        return pages;
    }
    bool NextAndBackEnabled() const { return host->btnNext->isEnabled() && host->btnPrev->isEnabled(); }
};

TEST_F(InterviewButtons, TypedAmountIsStoredAndNextShowsTheFollowingScreen)
{
    StartHost(100);
    driver->Type(2004, "1234");
    driver->Press("btnNext");
    EXPECT_EQ(GetFieldVal(2004), 1234.0);
    EXPECT_EQ(driver->Page(), 101);
    EXPECT_NE(driver->Control(2004), nullptr);
    EXPECT_TRUE(NextAndBackEnabled());
    EXPECT_EQ(LogLinesWith("|INFO|GENERAL|User selected Next"), 1);
}

TEST_F(InterviewButtons, NextRollsOverIntoTheNextQuestionWithScreens)
{
    struct Case {
        int from;
        int to;
        const char* why;
    };
    const Case cases[] = {
        {2098, 2101, "question 20's last screen: screen 99 lands on screen 1 of question 21"},
        {2097, 2102, "a Yes/No handler of question 20 asking for screen 101 lands on screen 2"},
        {2102, 8101, "questions without screens are passed over"},
        {8150, 8241, "past question 81: the last screen of the last question"},
        {8241, 8241, "the last screen of the last question stays"},
    };
    StartHost(100);
    TQAnswers::NextScreen = 101;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_EQ(driver->Show(c.from), c.from);
        driver->Press("btnNext");
        EXPECT_EQ(driver->Page(), c.to);
        EXPECT_TRUE(NextAndBackEnabled());
    }
}

TEST_F(InterviewButtons, YesWithoutAPageChangeKeepsYesAndNoUsableAndTheFocusOnYes)
{
    StartHost(400);
    driver->Press("btnYes");
    EXPECT_EQ(Calls(), QStringList({"btnYes"}));
    EXPECT_EQ(driver->Page(), 400);
    EXPECT_TRUE(host->btnYes->isEnabled());
    EXPECT_TRUE(host->btnNo->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), host->btnYes);

    // No hands the No button over; a handler that moves on leaves the buttons to the new page.
    TQAnswers::NextScreen = 1;
    driver->Press("btnNo");
    EXPECT_EQ(Calls().last(), "btnNo");
    EXPECT_EQ(driver->Page(), 401);
}

TEST_F(InterviewButtons, TheHostsKeysPressTheButtonsThePageShowsAndTabReachesEachOfThem)
{
    StartHost(400);
    QWidget* top = host->window();
    QApplication::setActiveWindow(top);
    const auto chord = [](Qt::Key letter) {
        QTest::keyClick(QApplication::focusWidget(), letter, Qt::ControlModifier | Qt::AltModifier);
    };

    // Every visible button of the page is in the Tab order, Yes and No included.
    QSet<QWidget*> reached;
    for (int i = 0; i < 40; ++i) {
        reached.insert(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (QWidget* button : {static_cast<QWidget*>(host->btnYes), static_cast<QWidget*>(host->btnNo),
                            static_cast<QWidget*>(host->btnPrev)})
        EXPECT_TRUE(reached.contains(button)) << button->objectName().toStdString();

    // Ctrl+Alt+N presses No where No stands in place of Next; the button takes the focus
    // first, as a click gives it.
    chord(Qt::Key_Y);
    EXPECT_EQ(Calls(), QStringList({"btnYes"}));
    chord(Qt::Key_N);
    EXPECT_EQ(Calls().last(), "btnNo");
    EXPECT_EQ(QApplication::focusWidget(), host->btnNo);

    // On a page with Next, the same key is Next; Back is Ctrl+Alt+B; a button the page
    // does not show is never pressed.
    driver->Show(100);
    QApplication::setActiveWindow(top);
    chord(Qt::Key_N);
    EXPECT_EQ(driver->Page(), 101);
    chord(Qt::Key_B);
    EXPECT_EQ(driver->Page(), 100);
    const qsizetype calls = Calls().size();
    chord(Qt::Key_Y);
    EXPECT_EQ(Calls().size(), calls);
    EXPECT_EQ(driver->Page(), 100);
}

TEST_F(InterviewButtons, ClicksUnderTheClickGuardAreIgnored)
{
    StartHost(100);
    TMessageDialogs::SetLastCloseTime(Now() + 1);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 100);
    TMessageDialogs::SetLastCloseTime(0);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 101);
    // Next moves the guard into the past.
    EXPECT_LT(TMessageDialogs::LastCloseTime(), Now());
}

TEST_F(InterviewButtons, BackFollowsTheHistoryAndItsFixedRules)
{
    ShowWithHistory(230, {201, 227, 230});
    driver->Press("btnPrev");
    EXPECT_EQ(driver->Page(), 227);
    EXPECT_EQ(History(), QList<int>({201, 227}));

    // The lodgment page rule wins over the history.
    ShowWithHistory(8204, {100, 230, 8204});
    driver->Press("btnPrev");
    EXPECT_EQ(driver->Page(), 8203);

    // Pages 1720 and 1744 are never gone back to.
    ShowWithHistory(1730, {100, 1744, 1720, 1730});
    driver->Press("btnPrev");
    EXPECT_EQ(driver->Page(), 100);
    EXPECT_EQ(History(), QList<int>({100}));
    EXPECT_TRUE(NextAndBackEnabled());
}

TEST_F(InterviewButtons, BackIntoTheLodgmentPagesChecksTheReturnFirst)
{
    int validations = 0;
    bool valid = true;
    bool audited = true;
    ValidationHooks().PassValidation = [&](bool stopAtFirst) {
        EXPECT_TRUE(stopAtFirst);
        ++validations;
        return valid;
    };
    ValidationHooks().PassAudit = [&] { return audited; };

    struct Case {
        bool valid;
        bool audited;
        int shown;
    };
    for (const Case& c : {Case{false, true, 8201}, Case{true, false, 8202}, Case{true, true, 8210}}) {
        valid = c.valid;
        audited = c.audited;
        ShowWithHistory(230, {8210, 230});
        driver->Type(2004, "77");
        driver->Press("btnPrev");
        EXPECT_EQ(driver->Page(), c.shown);
        // The screen's entries were stored before the check.
        EXPECT_EQ(GetFieldVal(2004), 77.0);
    }
    EXPECT_EQ(validations, 3);

    // From inside the lodgment pages there is no check.
    ShowWithHistory(8222, {8210, 8222});
    driver->Press("btnPrev");
    EXPECT_EQ(driver->Page(), 8210);
    EXPECT_EQ(validations, 3);
}

TEST_F(InterviewButtons, ARefusedCheckOnBackKeepsThePageAndTheHistory)
{
    ShowWithHistory(300, {100, 300});
    TQChecks::Refuse = true;
    driver->Press("btnPrev");
    EXPECT_EQ(driver->Page(), 300);
    EXPECT_EQ(History(), QList<int>({100, 300}));
    EXPECT_TRUE(NextAndBackEnabled());
    EXPECT_EQ(Calls().count("CheckValid"), 1);

    // Once it passes, the check runs once and Back goes on.
    TQChecks::Refuse = false;
    Calls().clear();
    driver->Press("btnPrev");
    EXPECT_EQ(driver->Page(), 100);
    EXPECT_EQ(Calls().count("CheckValid"), 1);
}

TEST_F(InterviewButtons, ASecondBackClickWhileBackRunsDoesNothing)
{
    ShowWithHistory(320, {100, 227, 320});
    driver->Press("btnPrev");
    EXPECT_EQ(Calls().count("PrevClicked"), 1);
    EXPECT_EQ(driver->Page(), 227);
    // Back answers clicks again afterwards.
    driver->Press("btnPrev");
    EXPECT_EQ(driver->Page(), 100);
}

TEST_F(InterviewButtons, BackWithNowhereToGoStaysOnThePageSilently)
{
    // Vision-impaired users step back from any page, also with one entry.
    VisionImpairedActive = true;
    ShowWithHistory(230, {230});
    driver->Press("btnPrev");
    EXPECT_EQ(driver->Page(), 230);
    EXPECT_EQ(History(), QList<int>({230}));
    EXPECT_TRUE(NextAndBackEnabled());

    // Only skipped pages below the current one.
    VisionImpairedActive = false;
    ShowWithHistory(1730, {1744, 1730});
    driver->Press("btnPrev");
    EXPECT_EQ(driver->Page(), 1730);
    EXPECT_EQ(History(), QList<int>({1744, 1730}));
    EXPECT_TRUE(qarn::test::Dialogs().Shown().isEmpty());
}

} // namespace InterviewButtonsTestUnit
