// The Helpdesk menu's commands: inert without helpdesk mode, which the program never
// turns on; with the mode (set here only) they move through the interview's pages.
#include "Morvik/MorvikModal.h"
#include "Morvik/RQMInputBox.h"
#include "Morvik/TaxButton.h"
#include "Morvik/TaxEdit.h"
#include "QarnFramework/Common/RunTime.h"
#include "core/Globals.h"
#include "core/HistList.h"
#include "core/InterviewHost.h"
#include "core/InterviewPosition.h"
#include "core/ItemPredicates.h"
#include "core/MessageDlg.h"
#include "core/ReturnFile.h"
#include "core/SaveOpen.h"
#include "core/QarnRegistry.h"
#include "shell/AboutForm.h"
#include "shell/HelpdeskCommands.h"
#include "HostFixture.h"
#include "MainWindowTestSupport.h"
#include "../support/ScriptedDialogs.h"

#include <QtCore/QFile>
#include <QtCore/QScopeGuard>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include "../support/TestSupport.h"

#include <gtest/gtest.h>

namespace HelpdeskCommandsTestUnit {

using qarn::test::Dialogs;

// Six small pages are loaded, and the host's ShowNewScreen hook is replaced by a recorder, so the
// commands run without any interview window. A test sees their effect in the page index and in
// shownPages. The mode, the hooks and the history are globals, so TearDown has to put them back
// for the tests that follow.
class HelpdeskCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        QStringList pages;
        // A page index is a question number times 100 plus a screen number, so 102 and 201 are
        // neighbours although the numbers between them have no page.
        for (int page : {1, 101, 102, 201, 301, 302})
            pages << HostFixtureUnit::Page(page, QStringLiteral("QnHostToolsTest.TQLinksPage"), HostFixtureUnit::StandardUi());
        HostFixtureUnit::LoadPages(pages);
        InstallDialogService(&Dialogs());
        // Notes the index current when the hook is called, which shows that a command sets the
        // page before it asks for the screen.
        InterviewHost().ShowNewScreen = [this] { shownPages << Global::PageIndex(); };
        HistoryList.Clear();
    }
    void TearDown() override
    {
        qarn::test::SetHelpDeskMode(false);
        // The recorder holds a pointer to this fixture, so it must not outlive the test.
        InterviewHost() = TInterviewHostHooks();
        InstallModalRunner(nullptr);
        HistoryList.Clear();
    }
    // The page after running the command on page.
    int After(void (*command)(QObject*), int page)
    {
        // Setting the index directly does not call the hook, so shownPages holds only what the
        // command itself showed.
        Global::SetPageIndex(page);
        command(nullptr);
        return Global::PageIndex();
    }
    // Runs Jump with the answer typed into the box.
    void Jump(const QString& typed)
    {
        // The runner stands in for the modal loop: JumpExecute calls it with the open box, and it
        // types, presses OK and hands back the result. It returns mrCancel for a dialog of another
        // class, because EXPECT_NE carries on after a failure and box would be null below.
        InstallModalRunner([typed](QDialog& dialog) {
            auto* box = qobject_cast<TfInputBox*>(&dialog);
            EXPECT_NE(box, nullptr);
            if (!box)
                return int(mrCancel);
            box->show();
            QTest::keyClicks(box->eInput, typed);
            box->bOK->click();
            return box->result();
        });
        THelpdeskCommands::JumpExecute(nullptr);
    }

    QList<int> shownPages;
};

TEST_F(HelpdeskCommands, WithoutHelpdeskModeTheNavigationCommandsDoNothing)
{
    ASSERT_FALSE(HelpDeskMode);
    EXPECT_EQ(After(&THelpdeskCommands::LoadNextScreenExecute, 102), 102);
    EXPECT_EQ(After(&THelpdeskCommands::LoadPrevScreenExecute, 201), 201);
    bool asked = false;
    // The runner only notes that it was called, so asked staying false proves that Jump returns
    // before it opens its box.
    InstallModalRunner([&asked](QDialog&) {
        asked = true;
        return int(mrCancel);
    });
    THelpdeskCommands::JumpExecute(nullptr);
    EXPECT_FALSE(asked);
    EXPECT_TRUE(shownPages.isEmpty());
}

TEST_F(HelpdeskCommands, LoadNextAndPreviousWalkTheScreenNumbers)
{
    qarn::test::SetHelpDeskMode(true);
    struct TCase {
        void (*command)(QObject*);
        int from;
        int to;
    };
    const TCase cases[] = {
        {&THelpdeskCommands::LoadNextScreenExecute, 101, 102},
        {&THelpdeskCommands::LoadNextScreenExecute, 102, 201},
        // The last screen of the last question stays.
        {&THelpdeskCommands::LoadNextScreenExecute, 302, 302},
        {&THelpdeskCommands::LoadPrevScreenExecute, 302, 301},
        {&THelpdeskCommands::LoadPrevScreenExecute, 201, 102},
        {&THelpdeskCommands::LoadPrevScreenExecute, 1, 1},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(After(c.command, c.from), c.to) << c.from;
    // Six commands give six entries: a command that finds nowhere to go, as at 302 and at 1, still
    // shows its page again.
    EXPECT_EQ(shownPages, QList<int>({102, 201, 302, 301, 102, 1}));
}

TEST_F(HelpdeskCommands, JumpShowsTheTypedPageAsASixteenBitNumber)
{
    qarn::test::SetHelpDeskMode(true);
    Global::SetPageIndex(301);
    // 65537 is 65536 + 1, so its low sixteen bits give page 1.
    Jump(QStringLiteral("65537"));
    EXPECT_EQ(shownPages, QList<int>{1});
    // An empty answer adds no entry, so the list still holds just the page from the first jump.
    Jump(QString());
    EXPECT_EQ(shownPages, QList<int>{1});
    // A number beyond a 32-bit integer is refused, not wrapped onto some page.
    Global::SetPageIndex(301);
    // 4294967297 is 2 to the power 32 plus 1 and would wrap to 1. Page 1 is loaded, so a wrapped
    // number would show up as a second entry and a changed index.
    EXPECT_THROW(Jump(QStringLiteral("4294967297")), EConvertError);
    EXPECT_EQ(Global::PageIndex(), 301);
    EXPECT_EQ(shownPages, QList<int>{1});
}

TEST_F(HelpdeskCommands, LastTenScreensListsTheNewestFirst)
{
    EXPECT_EQ(THelpdeskCommands::Last10ScreensText(), "No Screens in History list");
    // Twelve screens take positions 0 to 11 with pages 100 to 111. The text runs from "11: 111"
    // down to "2: 102", leaving out the two oldest.
    for (int i = 0; i < 12; ++i)
        HistoryList.AddScreen(100 + i);
    QString expected = QStringLiteral("\r\nThe last 10 screens are: \r\n");
    for (int i = 11; i >= 2; --i)
        expected += QStringLiteral("\r\n%1: %2").arg(i).arg(100 + i);
    expected += QStringLiteral("\r\n\r\n");
    EXPECT_EQ(THelpdeskCommands::Last10ScreensText(), expected);
    // The answer is queued first because the command opens its message box before it returns.
    Dialogs().Answer(mrOk);
    THelpdeskCommands::Last10ScreensExecute(nullptr);
    ASSERT_FALSE(Dialogs().Shown().isEmpty());
    EXPECT_EQ(Dialogs().Shown().last().text, expected);
}

TEST(HelpdeskScreenNumber, CountsTheScreensCreatedOnlyInHelpdeskMode)
{
    using namespace MainWindowTestSupport;
    TWindowFixture fixture;
    MainHostAccess().ScreensCreated = [] { return 12; };
    Global::SetPageIndex(5101);
    fixture.window->SetScreenNumber(QString());
    EXPECT_EQ(fixture.window->lblScreenNo->text(), "Screen: 5101");
    qarn::test::SetHelpDeskMode(true);
    // This test has no TearDown of its own to switch the mode off, and the guard also runs when a
    // check leaves the test early.
    const auto off = qScopeGuard([] { qarn::test::SetHelpDeskMode(false); });
    fixture.window->SetScreenNumber(QString());
    EXPECT_EQ(fixture.window->lblScreenNo->text(), "Screen: 5101 (12)");
}

// Runs the commands against a real host window. The override must still call HostTest::TearDown,
// which deletes the host and resets the hooks.
class HelpdeskHost : public HostFixtureUnit::HostTest {
protected:
    void TearDown() override
    {
        qarn::test::SetHelpDeskMode(false);
        HostTest::TearDown();
    }
};

TEST_F(HelpdeskHost, TheHostCountsEveryScreenItCreates)
{
    const auto page = [](int index) {
        return HostFixtureUnit::Page(index, QStringLiteral("QnHostToolsTest.TQLinksPage"), HostFixtureUnit::StandardUi());
    };
    HostFixtureUnit::LoadPages({page(5), page(6)});
    // The counter belongs to the class and may already have been raised by earlier tests, so only
    // the difference is checked: page 5 and then page 6 add two.
    const int before = TInterviewForm::ScreensCreated();
    StartHost(5);
    driver->Show(6);
    EXPECT_EQ(TInterviewForm::ScreensCreated(), before + 2);
}

TEST_F(HelpdeskHost, SteppingRunsOnOverAQuestionWithoutScreens)
{
    const auto page = [](int index) {
        return HostFixtureUnit::Page(index, QStringLiteral("QnHostToolsTest.TQLinksPage"), HostFixtureUnit::StandardUi());
    };
    // Questions 11 and 13 have pages and question 12 has none. Next from 1102 therefore runs on to
    // 1301, while Previous from 1301 tries 1200.
    HostFixtureUnit::LoadPages({page(1101), page(1102), page(1301)});
    StartHost(1102);
    qarn::test::SetHelpDeskMode(true);
    THelpdeskCommands::LoadNextScreenExecute(nullptr);
    EXPECT_EQ(driver->Page(), 1301);
    // Back into the empty question: the page is refused and 1301 stays.
    THelpdeskCommands::LoadPrevScreenExecute(nullptr);
    EXPECT_EQ(LogLinesWith(QStringLiteral("Page Index 1200 out of range")), 1);
    EXPECT_EQ(driver->Page(), 1301);
}

TEST(HelpdeskWarning, AHelpdeskCopyWarnsOnceItsFirstPageIsUp)
{
    using namespace MainWindowTestSupport;
    TWindowFixture fixture;
    TQarnRegistry::SaveDisplayFirstTimePopUpToRegistry(false);
    qarn::test::SetHelpDeskMode(true);
    const auto off = qScopeGuard([] { qarn::test::SetHelpDeskMode(false); });
    Dialogs().Answer(mrOk);
    fixture.window->FormShow();
    EXPECT_NE(fixture.window->InterviewHostFrame(), nullptr);
    // Must stop the test here when no box was shown, since first() needs a list that is not empty.
    ASSERT_EQ(Dialogs().Shown().size(), 1);
    const MessageBoxRequest& box = Dialogs().Shown().first();
    EXPECT_EQ(box.text, "DO NOT LODGE your tax return with this version of Qarn.\r\n"
                        "This is a helpdesk version ONLY to be used to assist Taxpayers.\r\n"
                        "To lodge your return, go to " + AgencyWebsite());
    EXPECT_EQ(box.type, mtWarning);
    EXPECT_EQ(box.caption, "Qarn 2015");
}

TEST(HelpdeskResetSize, TheDefaultSizeFitsTheScreen)
{
    // A 1280 by 800 screen has room for the full 1024 by 768. On 1024 by 700 both sides come out
    // 50 below the screen: 974 by 650.
    EXPECT_EQ(THelpdeskCommands::ResetSizeFor(QSize(1280, 800)), QSize(1024, 768));
    EXPECT_EQ(THelpdeskCommands::ResetSizeFor(QSize(1024, 700)), QSize(974, 650));
}

TEST(HelpdeskClearLodgment, ClearsTheRecordRewritesASavedReturnAndDropsTheTitlesSuffix)
{
    using namespace MainWindowTestSupport;
    TWindowFixture fixture;
    SetFieldStr(1, Tfn);
    MarkLodged();
    ASSERT_TRUE(FormLodged());
    // A return never saved is not written.
    CurrentFileName.clear();
    // With no current file name the record is cleared in memory only, and no file dialog opens to
    // ask for a name.
    THelpdeskCommands::ClearLodgDetailsExecute(nullptr);
    EXPECT_FALSE(FormLodged());
    EXPECT_TRUE(Dialogs().FileDialogsShown().isEmpty());

    const QString path = DocPath(QStringLiteral("LODGED.TAX"));
    // The first half cleared the record, so it is set again and saved, giving a lodged file on
    // disk to compare with.
    MarkLodged();
    TQarnFile(path).Save(false);
    CurrentFileName = path;
    fixture.window->UpdateCaption();
    ASSERT_TRUE(fixture.window->windowTitle().contains(QLatin1String("Lodged on")));
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray lodged = before.readAll();
    before.close();
    THelpdeskCommands::ClearLodgDetailsExecute(nullptr);
    EXPECT_EQ(fixture.window->windowTitle(), "Qarn 2015 - " + path);
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    // Differing bytes show that the command wrote the file again without a separate save.
    EXPECT_NE(after.readAll(), lodged);
    EXPECT_FALSE(FormLodged());
    // The file name is global and would otherwise make later tests see a saved return.
    CurrentFileName.clear();
}

} // namespace HelpdeskCommandsTestUnit
