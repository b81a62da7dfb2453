// The program's start run in this process, offscreen with the test's home folder: the
// splash, the main window, the first page, the log's start line, and a second run that
// reopens the return saved in the first from the recent files.
#include "Morvik/MorvikModal.h"
#include "Morvik/TaxButton.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "core/LogManager.h"
#include "core/ReturnFile.h"
#include "core/SaveOpen.h"
#include "shell/AboutForm.h"
#include "shell/FirstRunPrompt.h"
#include "shell/MainWindow.h"
#include "shell/MenuBuilder.h"
#include "shell/MenuCommands.h"
#include "shell/ProgramStart.h"

#include "../support/ScriptedDialogs.h"
#include "../support/Screenshot.h"
#include "../support/TestSupport.h"
#include "MainWindowTestSupport.h"

#include <QtCore/QFileInfo>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

namespace ProgramStartTestUnit {

using namespace MainWindowTestSupport;
using qarn::test::Dialogs;

// The shell's services as the program installs them, with the test's dialogs answering
// and the first-run prompt answered No.
void InstallServices(int* prompts)
{
    // Called first so that the test's dialog service and modal runner, installed after it, are the
    // ones in force when the session starts.
    InstallShellServices();
    InstallDialogService(&Dialogs());
    // The runner keeps the pointer itself, so the int behind prompts must outlive each modal
    // dialog. The tests declare it before their session for that reason. A dialog of another class
    // fails the test and is answered with mrCancel, so the run does not stand waiting for a user.
    InstallModalRunner([prompts](QDialog& dialog) {
        auto* prompt = qobject_cast<TFirstTimePopUp*>(&dialog);
        EXPECT_NE(prompt, nullptr) << dialog.windowTitle().toStdString();
        // EXPECT_NE records the failure but carries on, so the null pointer has to be turned away
        // here before BtnNo is touched.
        if (!prompt)
            return int(mrCancel);
        ++*prompts;
        prompt->BtnNo->click();
        return prompt->result();
    });
}

// Runs the event loop until the main window has shown its first page.
TfrmMain* WaitForFirstPage(const TQarnSession& session)
{
    TfrmMain* window = session.MainWindow();
    // WaitForMoreEvents sleeps until something arrives instead of spinning. The loop ends only
    // once the window has an interview host frame.
    while (!window->InterviewHostFrame())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // One more pass handles what the page's creation left in the event queue, so the tests look at
    // a settled window.
    QCoreApplication::processEvents();
    return window;
}

// Starts a session with no splash time and a fixed screen size, so the layout does not depend on
// the machine. The caller owns the session, and its destruction ends that run; the narrow-screen
// test passes 800 by 600 instead of the default.
std::unique_ptr<TQarnSession> Start(QSize screen = QSize(1280, 800))
{
    TStartOptions options;
    options.SplashMilliseconds = 0;
    options.ScreenSize = screen;
    return StartQarn(options);
}

// Each run sits in a block of its own, so the first session is destroyed before the second starts.
// The prompt count goes from 1 to 2 because each start asks once when the answer is No.
TEST(ProgramStart, StartsOffscreenAndReopensTheSavedReturnFromTheRecentFiles)
{
    int prompts = 0;
    InstallServices(&prompts);
    const QString path = DocPath("SMOKE.TAX");
    // The log may already hold lines from earlier tests. Keeping its text from before the start
    // lets LogSince show only what these runs add.
    const QString before = ReadLog();
    {
        const std::unique_ptr<TQarnSession> session = Start();
        EXPECT_EQ(QCoreApplication::applicationName(), "Qarn 2015");

        TfrmMain* window = WaitForFirstPage(*session);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(session->Splash(), nullptr);
        EXPECT_EQ(prompts, 1);
        EXPECT_EQ(Global::PageIndex(), 51);
        const QString log = LogSince(before);
        EXPECT_TRUE(log.contains("|INFO|GENERAL|==== Start Qarn2015 (2015.1.7.488) ====")) << log.toStdString();
        EXPECT_TRUE(log.contains("|INFO|GENERAL|Displayed screen 51")) << log.toStdString();

        // The same Tfn is given again in the second run, when opening the file asks for the
        // number.
        SetFieldStr(1, Tfn);
        SetFieldStr(FamilyNameField, QStringLiteral("Smith"));
        // The file name must be queued before the command runs, because the command asks for it
        // during the call.
        Dialogs().AnswerFile(path);
        TMenuCommands::SaveAsFileExecute(nullptr);
        EXPECT_TRUE(QFileInfo::exists(path));
        EXPECT_EQ(MenuItemCaption(FindMenuItem(window->menuBar(), "mru_1")), "1 " + path);

        // An empty function replaces the window's own, so closing it does not set off the
        // program's ending inside the test process, which still has a second run to make.
        window->OnTerminate = [] {};
        EXPECT_TRUE(window->close());
    }
    // Looked for after the block, so the line counts whether the window's close or the session's
    // destruction wrote it.
    EXPECT_TRUE(LogSince(before).contains("|INFO|GENERAL|==== Close Qarn2015 ===="));
    // What a new process starts without.
    CurrentFileName.clear();

    {
        const std::unique_ptr<TQarnSession> session = Start();
        TfrmMain* window = WaitForFirstPage(*session);
        EXPECT_EQ(prompts, 2);
        // The field is empty at this point, so the "Smith" found after the trigger can only have
        // come from the file.
        EXPECT_TRUE(IsNULL(FamilyNameField));
        QAction* recent = FindMenuItem(window->menuBar(), "mru_1");
        ASSERT_NE(recent, nullptr);
        EXPECT_EQ(MenuItemCaption(recent), "1 " + path);

        // Set before the trigger so that no prompt box opens: the modal runner accepts nothing but
        // the first-run prompt and would fail the test.
        SaveOpenHooks().AskTaxFileNumber = [](QString& text) {
            text = Tfn;
            return true;
        };
        recent->trigger();
        EXPECT_EQ(CurrentFileName, path);
        EXPECT_EQ(GetFieldStr(FamilyNameField), "Smith");
        EXPECT_TRUE(window->windowTitle().endsWith("SMOKE.TAX"));
        window->OnTerminate = [] {};
    }
}

TEST(ProgramStart, SplashLengthIsASetting)
{
    qputenv("QARN_SPLASH_MS", "25");
    EXPECT_EQ(StartOptionsFromEnvironment().SplashMilliseconds, 25);
    // A text that is no number gives the same 6000 as an unset variable. The variable is removed
    // afterwards so that later tests in this process do not inherit it.
    qputenv("QARN_SPLASH_MS", "soon");
    EXPECT_EQ(StartOptionsFromEnvironment().SplashMilliseconds, 6000);
    qunsetenv("QARN_SPLASH_MS");
    EXPECT_EQ(StartOptionsFromEnvironment().SplashMilliseconds, 6000);
}

TEST(ProgramStart, AnExceptionThatReachesTheEventLoopIsLoggedAndAnAbortIsNot)
{
    const QString before = ReadLog();
    // The handler is called directly with ready-made exception pointers, so no event loop has to
    // run.
    TQarnApplication::HandleException(std::make_exception_ptr(std::runtime_error("Access violation")));
    TQarnApplication::HandleException(std::make_exception_ptr(EAbort()));
    const QString log = LogSince(before);
    EXPECT_TRUE(log.contains("|ERROR|GENERAL|Access violation"));
    // Two exceptions but one line break: the first wrote exactly one line and EAbort wrote none.
    EXPECT_EQ(log.count('\n'), 1);
}

TEST(ProgramStart, ScreenshotsOfTheMainWindowAndTheSplash)
{
    int prompts = 0;
    InstallServices(&prompts);
    TStartOptions options;
    // A minute keeps the splash standing while its picture is taken. The click on it further down
    // spares the test from waiting that minute out.
    options.SplashMilliseconds = 60000;
    options.ScreenSize = QSize(1280, 800);
    const std::unique_ptr<TQarnSession> session = StartQarn(options);
    const QString splash = qarn::test::SaveScreenshot(session->Splash(), "Splash");
    ASSERT_FALSE(splash.isEmpty());
    // The picture is loaded back from the saved file, so the size checked is that of the file and
    // not of the widget.
    EXPECT_EQ(QImage(splash).size(), QSize(422, 240));

    session->Splash()->Image1Click();
    TfrmMain* window = WaitForFirstPage(*session);
    const QString main = qarn::test::SaveScreenshot(window, "MainWindow");
    ASSERT_FALSE(main.isEmpty());
    EXPECT_EQ(QImage(main).size(), window->size());
    window->OnTerminate = [] {};
}

// On a screen too narrow for every menu the bar's overflow arrow stands at its end,
// drawn in full: two chevrons, each with its ink, on nothing but the button.
TEST(ProgramStart, ANarrowScreenShowsTheMenuOverflowArrow)
{
    int prompts = 0;
    InstallServices(&prompts);
    const std::unique_ptr<TQarnSession> session = Start(QSize(800, 600));
    TfrmMain* window = WaitForFirstPage(*session);
    // Qt gives this object name to the extension button that its menu bar shows when the menus do
    // not fit.
    const auto* arrow = window->menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->isVisible());
    const QImage image = arrow->icon().pixmap(QSize(16, 10)).toImage();
    ASSERT_EQ(image.size(), QSize(16, 10));
    int ink[2] = {};
    // The 16 columns are split in the middle: x from 0 to 7 counts for the left chevron, 8 to 15
    // for the right. Only pixels with alpha above 128 count, so faint smoothed edges do not pass
    // for ink.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ink[x < image.width() / 2 ? 0 : 1] += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
    }
    EXPECT_GE(ink[0], 8);
    EXPECT_GE(ink[1], 8);
    // Two opposite corners must be fully transparent, which a filled background would not leave
    // them.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(15, 9)), 0);
    EXPECT_FALSE(qarn::test::SaveScreenshot(window, "MainWindowNarrow").isEmpty());
    window->OnTerminate = [] {};
}

} // namespace ProgramStartTestUnit
