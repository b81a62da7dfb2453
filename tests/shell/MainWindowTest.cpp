// The main window: its size on small and large screens, its title, the autosave, the
// close dialogue and the first page it opens.
#include "Morvik/MorvikModal.h"
#include "Morvik/QarnPanels.h"
#include "Morvik/TaxButton.h"
#include "Morvik/TaxCheckBox.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/FileAccess.h"
#include "core/Globals.h"
#include "core/InterviewShortcuts.h"
#include "core/QarnRegistry.h"
#include "core/ReturnFile.h"
#include "shell/FirstRunPrompt.h"
#include "shell/MainWindow.h"
#include "shell/MenuBuilder.h"
#include "shell/MenuCommands.h"

#include "../support/HelpPages.h"
#include "../support/ProgramRecorder.h"
#include "../support/ScriptedDialogs.h"
#include "../support/TestSupport.h"
#include "MainWindowTestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>

#include <cerrno>

namespace MainWindowTestUnit {

using namespace MainWindowTestSupport;
using qarn::test::Dialogs;

// A return with its tax file number, changed since it was last saved.
void ChangedReturn(const QString& fileName)
{
    // Both fields are stored before the flag goes up. DataChanged is assigned last and directly,
    // so a caller that needs the same return unchanged lowers the flag after this call, as the
    // autosave cases and the typed-page close test do.
    SetFieldStr(1, Tfn);
    SetFieldStr(FamilyNameField, QStringLiteral("Smith"));
    CurrentFileName = fileName;
    DataChanged = true;
}

QStringList ShownTexts()
{
    // Keeps the texts in the order Shown() gives them. Tests compare the complete list, so a box
    // too many, a box missing or two boxes swapped all fail.
    QStringList texts;
    for (const MessageBoxRequest& box : Dialogs().Shown())
        texts << box.text;
    return texts;
}

// Answers the first-run prompt as a user would: ticks the box when asked, then Yes or No.
void AnswerFirstRunPrompt(bool yes, bool dontShowAgain, int* shown)
{
    // The runner stays installed after this function returns and holds a copy of the pointer, so
    // the caller's counter has to outlive the windows that may prompt. The count goes up before
    // the dialog's type is checked, so another kind of modal dialog is counted too.
    InstallModalRunner([=](QDialog& dialog) {
        ++*shown;
        auto* prompt = qobject_cast<TFirstTimePopUp*>(&dialog);
        // EXPECT with a check by hand, because ASSERT returns without a value and this lambda must
        // return an int.
        EXPECT_NE(prompt, nullptr);
        if (!prompt)
            return int(mrCancel);
        EXPECT_EQ(prompt->windowTitle(), "Qarn 2015");
        // The box is set before the click, so the button's handler already finds it in its final
        // state. The value handed back is then read from the dialog, so it is the result of its
        // own button handling and not one chosen by the test.
        prompt->cbDontShowAgain->setChecked(dontShowAgain);
        (yes ? prompt->BtnYes : prompt->BtnNo)->click();
        return prompt->result();
    });
}

// Size -------------------------------------------------------------------------------------

TEST(MainWindow, SizeFollowsTheScreen)
{
    struct TCase {
        QSize screen;
        QSize initial;
        QSize minimum;
    };
    // The numbers cover both limits. At 1024 by 700 the window must start 100 narrower and 150
    // lower than the screen, at 924 by 550, and may shrink to 899 wide. At 1280 by 800 it starts
    // at 1024 by 768, yet its minimum height is 800 - 150 = 650. At 1920 by 1080 the minimum
    // height equals the initial 768.
    const TCase cases[] = {
        {{1280, 800}, {1024, 768}, {1024, 650}},
        {{1024, 700}, {924, 550}, {899, 550}},
        {{1920, 1080}, {1024, 768}, {1024, 768}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.screen.width());
        const TMainWindowSizes sizes = MainWindowSizesFor(c.screen);
        EXPECT_EQ(sizes.Initial, c.initial);
        EXPECT_EQ(sizes.Minimum, c.minimum);

        // The calculation is checked on its own above; a window built for the same screen must
        // then really carry those sizes.
        TWindowFixture fixture(c.screen);
        EXPECT_EQ(fixture.window->size(), c.initial);
        EXPECT_EQ(fixture.window->minimumSize(), c.minimum);
        EXPECT_EQ(MinimumWindowWidth(), c.minimum.width());
        // The window never stays smaller than its minimum.
        fixture.window->resize(100, 100);
        EXPECT_EQ(fixture.window->size(), c.minimum);
    }
}

TEST(MainWindow, CreationPreparesTheSession)
{
    // The log is shared with earlier tests, so only what is added after this point may count as
    // this window's start lines.
    const QString before = ReadLog();
    // As in a new run: no store before the window.
    DestroyFields();
    TWindowFixture fixture;
    TfrmMain& window = *fixture.window;

    EXPECT_EQ(window.windowTitle(), "Qarn 2015 No data file loaded");
    EXPECT_EQ(MainWindow(), &window);
    // A new return with its defaults, nothing changed yet, no page.
    ASSERT_NE(FieldsArray(), nullptr);
    // Ticked without the test setting it, so the value can only come from the defaults of the new
    // return.
    EXPECT_TRUE(FieldChecked(9));
    EXPECT_FALSE(DataChanged);
    EXPECT_EQ(Global::PageIndex(), 0);
    EXPECT_TRUE(window.tMinutesSinceSave->isActive());
    // 60000 ms is one minute, which is why one tick of this timer counts as one minute in the
    // autosave cases.
    EXPECT_EQ(window.tMinutesSinceSave->interval(), 60000);

    QMenuBar* menu = window.menuBar();
    EXPECT_FALSE(FindMenuItem(menu, "accessibility")->isVisible());
    EXPECT_FALSE(FindMenuItem(menu, "helpdesk")->isVisible());
    EXPECT_FALSE(FindMenuItem(menu, "pellinorvolunteer")->isChecked());
    // The caption names the mode the item would switch to, so it reads "Enter VI mode" while
    // standard mode is on.
    EXPECT_EQ(MenuItemCaption(FindMenuItem(menu, "togglevimode")), "Enter VI mode");
    EXPECT_EQ(window.lblPellinor->text(), "");

    const QString log = LogSince(before);
    EXPECT_TRUE(log.contains("|INFO|GENERAL|==== Start Qarn2015 (2015.1.7.488) ====")) << log.toStdString();
    EXPECT_TRUE(log.contains("|INFO|GENERAL|Software rendering on: False")) << log.toStdString();
}

TEST(MainWindow, TitleNamesTheFileAndTheLodgment)
{
    TWindowFixture fixture;
    TfrmMain& window = *fixture.window;
    CurrentFileName = DocPath("SMITH.TAX");
    window.UpdateCaption();
    EXPECT_EQ(window.windowTitle(), "Qarn 2015 - " + DocPath("SMITH.TAX"));

    // Lodging leaves the file name in the title and adds its details behind it. UpdateCaption is
    // called again because the title is expected to follow the new state only after that call.
    MarkLodged();
    window.UpdateCaption();
    EXPECT_EQ(window.windowTitle(),
              "Qarn 2015 - " + DocPath("SMITH.TAX") + " (Lodged on 15/08/2015 at 10:42.  Ref: Qarn A1B2C3)");
}

TEST(MainWindow, StatusBarOperations)
{
    TWindowFixture fixture;
    TfrmMain& window = *fixture.window;
    // Question 3 and screen 19 read as 319, that is 3 * 100 + 19. The name passed on the next line
    // carries the same pair, so this test does not tell which of the two the label is built from.
    Global::SetQuestionAndScreen(3, 19);
    window.SetScreenNumber("Qn03_19.TQ03_19");
    EXPECT_EQ(window.lblScreenNo->text(), "Screen: 319");
    window.SetStatusText("Saving");
    // The dots are added by SetStatusText; callers pass the bare word.
    EXPECT_EQ(window.lblStatus->text(), "Saving...");
    window.ShowProgressBar();
    window.IncreaseProgress(50, false);
    // isHidden tells the bar's own state, whereas isVisible would also depend on the window being
    // on screen.
    EXPECT_FALSE(window.MainProgressBar->isHidden());
    EXPECT_EQ(window.MainProgressBar->value(), 50);
    window.HideProgressBar(false, false);
    EXPECT_TRUE(window.MainProgressBar->isHidden());
    // Hiding the bar also clears the status text set above, without a separate call.
    EXPECT_EQ(window.lblStatus->text(), "");

    window.SetIsPellinorVolunteer(true);
    EXPECT_TRUE(window.IsPellinorVolunteer());
    EXPECT_EQ(window.lblPellinor->text(), "Pellinor");
}

// Autosave -----------------------------------------------------------------------------------

TEST(MainWindow, AutosaveSavesOnlyAChangedUnlodgedReturn)
{
    // One run of the timer for each case. countAfter separates two kinds of refusal: with nothing
    // changed or a lodged return the count runs on (6 and 5), while a screen to complete, a page
    // not saved from or a cancelled file name starts it again at 0 although nothing was written.
    struct TCase {
        const char* name;
        int minutes;
        bool changed;
        bool lodged;
        bool mustComplete;
        bool hasFile;
        int page;
        // What is typed on the shown page and not yet stored.
        bool typedOnPage;
        bool saved;
        int countAfter;
    };
    const TCase cases[] = {
        {"fifth minute", 5, true, false, false, true, 101, false, true, 0},
        {"four minutes", 4, true, false, false, true, 101, false, false, 4},
        {"nothing changed", 6, false, false, false, true, 101, false, false, 6},
        {"typed on the shown page", 5, false, false, false, true, 101, true, true, 0},
        {"lodged", 5, true, true, false, true, 101, false, false, 5},
        {"screen to complete", 5, true, false, true, true, 101, false, false, 0},
        {"page not saved from", 5, true, false, false, true, 8211, false, false, 0},
        // A return never saved is named first; here the user cancels.
        {"no file yet", 5, true, false, false, false, 101, false, false, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TWindowFixture fixture;
        const QString path = DocPath(QStringLiteral("AUTO%1.TAX").arg(c.minutes));
        // Several cases run for five minutes and so share AUTO5.TAX. A file left by an earlier
        // case would make the check for existence below pass or fail wrongly.
        QFile::remove(path);
        Dialogs().Reset();
        ChangedReturn(c.hasFile ? path : QString());
        // Has to follow ChangedReturn, which raises the flag in every case.
        DataChanged = c.changed;
        if (c.lodged)
            MarkLodged();
        fixture.host.showing = true;
        fixture.host.mustComplete = c.mustComplete;
        // The field is written only when the window has the page stored, so the edit is still
        // unknown to the store while the minutes are counted.
        if (c.typedOnPage)
            fixture.host.shownPage = [] { SetFieldStr(21, QStringLiteral("Jane")); };
        if (!c.hasFile)
            Dialogs().CancelFile();
        Global::SetPageIndex(c.page);

        // The handler is called directly, one call a minute, so nothing waits on the clock. With
        // five calls the save is due in the last one; with four the count just stands at 4.
        for (int minute = 0; minute < c.minutes; ++minute)
            fixture.window->tMinutesSinceSaveTimer();

        EXPECT_EQ(QFileInfo::exists(path), c.saved);
        // The flag falls only with a save. For "screen to complete" this gives (true || false) &&
        // !false, still changed; for "typed on the shown page" it gives (false || true) && !true,
        // unchanged.
        EXPECT_EQ(DataChanged, (c.changed || c.typedOnPage) && !c.saved);
        EXPECT_EQ(fixture.window->MinutesSinceSave(), c.countAfter);
        EXPECT_TRUE(fixture.window->tMinutesSinceSave->isActive());
        // Autosave must not interrupt with a message box, whether it saves or not. The one
        // dialogue allowed is the file dialogue of a return without a name.
        EXPECT_TRUE(Dialogs().Shown().isEmpty());
        EXPECT_EQ(Dialogs().FileDialogsShown().size(), c.hasFile ? 0 : 1);
        if (c.saved) {
            EXPECT_GT(fixture.host.pagesStored, 0);
        }
        if (c.typedOnPage) {
            // The store is emptied and read back from disk, so "Jane" can only come from the saved
            // file and not from memory. TypedTFN gets the number the return was saved with before
            // the load, and is cleared afterwards so that it does not reach later cases.
            FreeFields(true);
            TypedTFN = Tfn;
            ASSERT_EQ(TQarnFile(path).Load(), LoadResultOK);
            TypedTFN.clear();
            EXPECT_EQ(GetFieldStr(21), "Jane");
        }
    }
}

// Close -------------------------------------------------------------------------------------

TEST(MainWindowClose, RefusedAtOnceWhileLoadingOrSaving)
{
    for (const int mode : {1, 3}) {
        TWindowFixture fixture;
        ChangedReturn(QString());
        fixture.host.mode = mode;
        EXPECT_FALSE(fixture.window->FormCloseQuery());
        // The mode must come out as it went in, since a refused close may not disturb the load or
        // save under way.
        EXPECT_EQ(fixture.host.mode, mode);
        EXPECT_FALSE(fixture.terminated);
    }
    EXPECT_TRUE(Dialogs().Shown().isEmpty());
}

TEST(MainWindowClose, AsksTheQuestionsInOrderAndEnds)
{
    TWindowFixture fixture;
    const QString path = DocPath("CLOSE.TAX");
    ChangedReturn(path);
    // Page 319 is one where the question about lodging comes first; on page 101, in the refusal
    // cases below, only the save question is asked.
    Global::SetPageIndex(319);
    const QString before = ReadLog();

    // Answers are queued before the close and used in the order of the boxes: the first Yes is for
    // quitting unlodged, the second for saving.
    Dialogs().Answer(mrYes);
    Dialogs().Answer(mrYes);
    EXPECT_TRUE(fixture.window->FormCloseQuery());

    EXPECT_EQ(ShownTexts(), (QStringList{"Your return has not yet been lodged. Are you sure you wish to quit Qarn now? ",
                                         "Do you wish to save your current file?"}));
    // The second box must offer Cancel besides No, as No gives up the changes and Cancel keeps the
    // window.
    EXPECT_EQ(Dialogs().Shown().at(1).buttons, TMsgDlgButtons(mbYes | mbNo | mbCancel));
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_FALSE(DataChanged);
    EXPECT_TRUE(fixture.terminated);
    EXPECT_TRUE(LogSince(before).contains("|INFO|GENERAL|==== Close Qarn2015 ===="));
}

TEST(MainWindowClose, WhatIsTypedOnTheShownPageIsOfferedForSaving)
{
    TWindowFixture fixture;
    const QString path = DocPath("TYPED.TAX");
    ChangedReturn(path);
    // With the flag lowered again, the only change is what shownPage stores. The close therefore
    // has to store the page before it decides whether there is anything to save.
    DataChanged = false;
    fixture.host.showing = true;
    fixture.host.shownPage = [] { SetFieldStr(21, QStringLiteral("Jane")); };
    Global::SetPageIndex(201);

    Dialogs().Answer(mrYes);
    EXPECT_TRUE(fixture.window->FormCloseQuery());

    EXPECT_EQ(ShownTexts(), QStringList{"Do you wish to save your current file?"});
    FreeFields(true);
    TypedTFN = Tfn;
    ASSERT_EQ(TQarnFile(path).Load(), LoadResultOK);
    TypedTFN.clear();
    EXPECT_EQ(GetFieldStr(21), "Jane");
}

TEST(MainWindowClose, RefusalsKeepTheWindowAndAskNoFurther)
{
    // Each case queues its answers and lists the boxes that may appear. As the list is compared
    // whole, it also proves that no further question follows the refusal.
    struct TCase {
        const char* name;
        int page;
        bool mustComplete;
        bool hasFile;
        QList<int> answers;
        QStringList shown;
    };
    // Compared letter by letter, including the space at the end.
    const QString notLodged = "Your return has not yet been lodged. Are you sure you wish to quit Qarn now? ";
    const QString save = "Do you wish to save your current file?";
    const TCase cases[] = {
        {"not lodged: No", 8240, false, true, {mrNo}, {notLodged}},
        // A box that could not be shown is no Yes.
        {"not lodged: not asked", 8240, false, true, {mrNone}, {notLodged}},
        {"save: Cancel", 101, false, true, {mrCancel}, {save}},
        {"save: not asked", 101, false, true, {mrNone}, {save}},
        // A refused close is not questioned further, not even on a pre-fill page.
        {"screen to complete", 319, true, true, {mrOk}, {"You must complete this section before saving."}},
        {"lodgment confirmation", 8219, false, true, {mrOk},
         {"You must proceed to the next screen before you close Qarn. Select Next to continue."}},
        // Unsaved changes of a return never saved are offered too; a cancelled Save As keeps them.
        {"no file: Save As cancelled", 101, false, false, {mrYes}, {save}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        Dialogs().Reset();
        TWindowFixture fixture;
        ChangedReturn(c.hasFile ? DocPath("KEEP.TAX") : QString());
        fixture.host.showing = true;
        fixture.host.mustComplete = c.mustComplete;
        Global::SetPageIndex(c.page);
        for (const int answer : c.answers)
            Dialogs().Answer(answer);
        if (!c.hasFile)
            Dialogs().CancelFile();

        EXPECT_FALSE(fixture.window->FormCloseQuery());
        EXPECT_EQ(ShownTexts(), c.shown);
        EXPECT_FALSE(fixture.terminated);
        // The mode must be back at 0 after a refusal, so the user can go on working in the window.
        EXPECT_EQ(fixture.host.mode, 0);
        // A refused close loses nothing: the changes still count as unsaved, the fields keep their
        // values and no file has been written.
        EXPECT_TRUE(DataChanged);
        EXPECT_EQ(GetFieldStr(FamilyNameField), "Smith");
        EXPECT_FALSE(QFileInfo::exists(DocPath("KEEP.TAX")));
    }
}

TEST(MainWindowClose, AFailedSaveKeepsTheWindow)
{
    TWindowFixture fixture;
    // The disk fills up while the file is written.
    ReturnFileHooks().WriteImage = [](QFileDevice&, const QByteArray&) {
        // Thrown in place of writing the image, so the save fails halfway without needing a full
        // disk. The box expected below has its own wording for this failure and names the file.
        throw EFileAccessError("No space left on device", "No space left on device", ENOSPC);
    };
    const QString path = DocPath("FULL.TAX");
    ChangedReturn(path);
    Global::SetPageIndex(101);
    Dialogs().Answer(mrYes);
    Dialogs().Answer(mrOk); // the save's own error message

    EXPECT_FALSE(fixture.window->FormCloseQuery());
    EXPECT_FALSE(fixture.terminated);
    EXPECT_TRUE(DataChanged);
    EXPECT_EQ(fixture.host.mode, 0);
    // ASSERT, because the next check reads the second box and there must be one.
    ASSERT_EQ(Dialogs().Shown().size(), 2);
    EXPECT_EQ(Dialogs().Shown().at(1).text, "Error saving data: Cannot write file \"" + path
                                                + "\": there is no space left on the disk. The file was left as it "
                                                  "was before this save.");
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(MainWindowClose, AnUnchangedReturnClosesWithoutQuestionsAndItsWorkFilesGo)
{
    TWindowFixture fixture;
    CurrentFileName = DocPath("SAVED.TAX");
    Global::SetPageIndex(101);
    const QStringList workFiles = {LodgmentTextFileName(), LodgmentPackageFileName(),
                                   LodgmentWorkDir() + "/LODGE.HEX"};
    // The files are empty, as only their removal matters. Each is closed when its QFile goes out
    // of scope at the end of the round, before the window tries to delete it.
    for (const QString& name : workFiles) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The work files live in the run's private folder, never in the current one.
    EXPECT_EQ(QFileInfo(LodgmentTextFileName()).absolutePath(), LodgmentWorkDir());
    // In Qt's permission flags the last two hex digits stand for group and others, so a result of
    // 0 means that neither may read, write or enter the folder.
    EXPECT_EQ(QFileInfo(LodgmentWorkDir()).permissions().toInt() & 0x0077, 0);

    // Goes through the widget's own close instead of calling FormCloseQuery, so the link between
    // the two is covered as well.
    EXPECT_TRUE(fixture.window->close());
    EXPECT_TRUE(Dialogs().Shown().isEmpty());
    EXPECT_TRUE(fixture.terminated);
    for (const QString& name : workFiles)
        EXPECT_FALSE(QFileInfo::exists(name)) << name.toStdString();
}

TEST(MainWindowClose, ALodgedReturnClosesWithoutTheSaveQuestion)
{
    TWindowFixture fixture;
    // The return still has unsaved changes, and on page 8240 an unlodged one would be asked about
    // lodging. Being lodged is thus the only reason both questions stay away.
    ChangedReturn(DocPath("LODGED.TAX"));
    MarkLodged();
    Global::SetPageIndex(8240);
    EXPECT_TRUE(fixture.window->FormCloseQuery());
    EXPECT_TRUE(Dialogs().Shown().isEmpty());
    EXPECT_TRUE(fixture.terminated);
}

TEST(MainWindowClose, DestroyingTheWindowRemovesTheRolloverCopy)
{
    // Held by pointer so that the window can be destroyed in the middle of the test and its traces
    // checked afterwards.
    auto fixture = std::make_unique<TWindowFixture>();
    const QString copy = RolloverCopyFileName();
    EXPECT_EQ(QFileInfo(copy).absolutePath(), LodgmentWorkDir());
    QFile file(copy);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Closed by hand because this QFile outlives the window, and some platforms do not delete a
    // file that is still open.
    file.close();
    fixture.reset();
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_EQ(FieldsArray(), nullptr);
    EXPECT_EQ(MainWindow(), nullptr);
}

// First page --------------------------------------------------------------------------------

TEST(MainWindowShow, FirstRunPromptAnsweredNoAndNeverAgain)
{
    // Declared outside the block, since the runner keeps its address and the second window is
    // checked against the same count.
    int shown = 0;
    {
        TWindowFixture fixture;
        AnswerFirstRunPrompt(false, true, &shown);
        fixture.window->FormShow();
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(fixture.host.createdOnPage, 51);
        EXPECT_NE(fixture.window->InterviewHostFrame(), nullptr);
    }
    EXPECT_FALSE(TQarnRegistry::GetDisplayFirstTimePopUpFromRegistry());
    // No new answer is set up here. The count staying at 1 shows that the ticked box was
    // remembered from the first window, which the block above has already destroyed.
    TWindowFixture again;
    again.window->FormShow();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(again.host.createdOnPage, 51);
}

TEST(MainWindowShow, FirstRunPromptAnsweredYesAsksAgainNextTime)
{
    int shown = 0;
    {
        TWindowFixture fixture;
        AnswerFirstRunPrompt(true, false, &shown);
        fixture.window->FormShow();
        // Yes leads to page 5 and No to page 51. Since the box was left unticked, the setting
        // stays on and the next window asks again.
        EXPECT_EQ(fixture.host.createdOnPage, 5);
        EXPECT_TRUE(TFirstTimePopUp::GuideAnswer());
    }
    EXPECT_TRUE(TQarnRegistry::GetDisplayFirstTimePopUpFromRegistry());
    TWindowFixture again;
    AnswerFirstRunPrompt(false, false, &shown);
    again.window->FormShow();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(again.host.createdOnPage, 51);
}

TEST(MainWindowShow, ScreenReaderStartsOnTheVisionImpairedPage)
{
    // Has to be in place before the fixture, as the window asks while it is being created. This
    // probe answers at once, and the line end after "true" must not spoil the answer.
    ScreenReaderProbe().Ask = [](QObject*, const TScreenReaderProbe::TAnswer& answer) { answer("true\n"); };
    TWindowFixture fixture;
    EXPECT_TRUE(VisionImpairedActive);
    EXPECT_TRUE(FindMenuItem(fixture.window->menuBar(), "accessibility")->isVisible());
    EXPECT_EQ(MenuItemCaption(FindMenuItem(fixture.window->menuBar(), "togglevimode")), "Enter Standard mode");
    // No prompt: the modal runner would fail the test.
    fixture.window->FormShow();
    EXPECT_EQ(fixture.host.createdOnPage, 41);
}

// The desktop's answer comes while the window is already on screen: the first page waits
// for it, and the mode it gives is applied then.
TEST(MainWindowShow, TheScreenReadersLateAnswerIsAppliedBeforeTheFirstPage)
{
    // Takes the window's callback instead of answering it, so the test decides when the answer
    // arrives.
    TScreenReaderProbe::TAnswer pending;
    ScreenReaderProbe().Ask = [&pending](QObject*, const TScreenReaderProbe::TAnswer& answer) { pending = answer; };
    TWindowFixture fixture;
    ASSERT_TRUE(pending);
    // Until the answer comes, the window behaves as if there were no screen reader.
    EXPECT_FALSE(VisionImpairedActive);
    EXPECT_FALSE(FindMenuItem(fixture.window->menuBar(), "accessibility")->isVisible());
    fixture.window->show();
    // The deferred first page runs from the event loop and must not start without the answer.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    // No host frame means that no first page has been opened, though the window is shown and the
    // event loop has had five rounds.
    EXPECT_EQ(fixture.window->InterviewHostFrame(), nullptr);

    pending("true");
    EXPECT_TRUE(VisionImpairedActive);
    EXPECT_TRUE(FindMenuItem(fixture.window->menuBar(), "accessibility")->isVisible());
    EXPECT_EQ(MenuItemCaption(FindMenuItem(fixture.window->menuBar(), "togglevimode")), "Enter Standard mode");
    // Each round sleeps until an event arrives, and the loop ends only when the deferred first
    // page has created its host.
    while (!fixture.window->InterviewHostFrame())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(fixture.host.createdOnPage, 41);
}

TEST(MainWindowShow, ShowingTheWindowCreatesTheHostOnce)
{
    TWindowFixture fixture;
    // Without this the first-run prompt would come up, and this test has no runner to answer it.
    TQarnRegistry::SaveDisplayFirstTimePopUpToRegistry(false);
    fixture.window->show();
    while (!fixture.window->InterviewHostFrame())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QWidget* host = fixture.window->InterviewHostFrame();
    EXPECT_EQ(host->parentWidget(), static_cast<QWidget*>(fixture.window->BackgroundPanel()));
    fixture.window->FormShow();
    // The same pointer proves that a second FormShow keeps the existing host and does not build
    // another.
    EXPECT_EQ(fixture.window->InterviewHostFrame(), host);
}

TEST(MainWindow, F1OpensTheScreensHelpOnlyWhenItsHelpButtonShows)
{
    TWindowFixture fixture;
    TQarnRegistry::SaveDisplayFirstTimePopUpToRegistry(false);
    fixture.window->FormShow();
    // Stands in for the help viewer; each request is logged as it is made.
    const qarn::test::ProgramRecorder viewer;
    qarn::test::InstallHelpPages();
    // The screen has a help page from here on, but its button is still hidden. The first pair of
    // requests shows that the page alone is not enough.
    fixture.host.helpContext = 118;
    const QString before = ReadLog();

    fixture.window->FormKeyDown(Qt::Key_F1);
    TMenuCommands::HelpCurScreenExecute(nullptr);
    EXPECT_EQ(LogSince(before).count("User selected hyperlink - file://"), 0);

    fixture.host.helpVisible = true;
    fixture.window->FormKeyDown(Qt::Key_F1);
    TMenuCommands::HelpCurScreenExecute(nullptr);
    // Counted from the same starting point as the check above: none from the first pair, then one
    // from F1 and one from the menu command.
    EXPECT_EQ(LogSince(before).count("User selected hyperlink - file://"), 2) << LogSince(before).toStdString();
}

// Menu state of a page ------------------------------------------------------------------------

TEST(MainWindow, PageMenuState)
{
    TWindowFixture fixture;
    TfrmMain& window = *fixture.window;
    QMenuBar* menu = window.menuBar();
    // Looks the item up at each call, so the state read is the one left by the latest
    // SetEnableSubMenu.
    auto enabled = [menu](const char* id) { return FindMenuItem(menu, id)->isEnabled(); };

    // The page index is set before SetEnableSubMenu because the result depends on both. With the
    // same argument, false, "save" is enabled on page 51 but disabled on 8211 and 8219.
    Global::SetPageIndex(51);
    window.SetEnableSubMenu(false);
    EXPECT_TRUE(enabled("checkforupdates"));
    EXPECT_FALSE(enabled("taxreturnview"));
    EXPECT_FALSE(enabled("returntointerview"));
    EXPECT_FALSE(enabled("taxestimate"));
    EXPECT_TRUE(enabled("save"));

    Global::SetPageIndex(501);
    window.SetEnableSubMenu(true);
    EXPECT_FALSE(enabled("checkforupdates"));
    EXPECT_TRUE(enabled("taxreturnview"));
    EXPECT_TRUE(enabled("taxestimate"));
    EXPECT_TRUE(enabled("1"));

    // A page not to be saved from, and the lodgment confirmation.
    for (const int page : {8211, 8219}) {
        Global::SetPageIndex(page);
        window.SetEnableSubMenu(false);
        // Opening a file or starting a new return is barred along with saving, since either would
        // leave the page.
        EXPECT_FALSE(enabled("save"));
        EXPECT_FALSE(enabled("open"));
        EXPECT_FALSE(enabled("new"));
    }
}

} // namespace MainWindowTestUnit
