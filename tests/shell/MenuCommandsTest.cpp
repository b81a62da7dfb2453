// The menu commands: the save question before a return is replaced, New, a recent file,
// Quit, the switch to the tax return view and back, the notes, the mode switch and the
// about box.
#include "Morvik/MorvikModal.h"
#include "Morvik/QarnPanels.h"
#include "Morvik/TaxButton.h"
#include "Morvik/Textlbl.h"
#include "core/CalcHooks.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/HistList.h"
#include "core/ItemPredicates.h"
#include "core/QarnRegistry.h"
#include "core/ReturnFile.h"
#include "core/SaveOpen.h"
#include "core/VariableManager.h"
#include "shell/AboutForm.h"
#include "platform/Shell.h"
#include "shell/LogViewer.h"
#include "shell/MenuBuilder.h"
#include "shell/MenuCommands.h"
#include "shell/NavigationAction.h"
#include "shell/Notes.h"

#include "../support/ScriptedDialogs.h"
#include "../support/Screenshot.h"
#include "../support/TestSupport.h"
#include "MainWindowTestSupport.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPlainTextEdit>
#include <gtest/gtest.h>

#include <functional>

namespace MenuCommandsTestUnit {

using namespace MainWindowTestSupport;
using qarn::test::Dialogs;

// The field that tells returns apart in these tests. It is saved with the file and emptied by New,
// so its text shows which return is open.
constexpr int MarkField = 2000;

// A return saved to a file and open, with nothing changed since.
void SavedReturn(const QString& path, const QString& mark)
{
    // The tax file number is stored with the return; opening the file later asks for it, and
    // AnswerTfnPrompt has to give the same one.
    SetFieldStr(1, Tfn);
    SetFieldStr(MarkField, mark);
    TQarnFile(path).Save(false);
    // Set by hand, since the file was written directly and not through a menu command. DataChanged
    // comes last because writing the fields above counts as a change.
    CurrentFileName = path;
    DataChanged = false;
}

void AnswerTfnPrompt(const QString& tfn)
{
    // Captures the number by value, as the hook is called long after this function has returned.
    // Returning true means that the prompt was answered.
    SaveOpenHooks().AskTaxFileNumber = [tfn](QString& text) {
        text = tfn;
        return true;
    };
}

// Runs the notes as a user would: shown, typed into (or not), closed with "Close".
void UseNotes(const QStringList& typed, QStringList* shownLines)
{
    // Only installs the runner; it runs once a command opens the dialog. The texts are copied, but
    // shownLines is a plain pointer, so its list must still exist then.
    InstallModalRunner([=](QDialog& dialog) {
        auto* notes = qobject_cast<TNotesForm*>(&dialog);
        EXPECT_NE(notes, nullptr);
        if (!notes)
            return int(mrCancel);
        // The form has to be shown for the simulated keys and clicks to reach its controls.
        notes->show();
        *shownLines = notes->Notes->toPlainText().split('\n');
        // Typing starts after the existing text, so notes already there are kept.
        notes->Notes->moveCursor(QTextCursor::End);
        for (qsizetype i = 0; i < typed.size(); ++i) {
            // Return goes between the entries but not after the last, so two entries make exactly
            // two lines.
            if (i > 0)
                QTest::keyClick(notes->Notes, Qt::Key_Return);
            QTest::keyClicks(notes->Notes, typed.at(i));
        }
        // The notes form's "Close" is BtnCancel; what it leaves in result() is handed back as the
        // result of the modal run.
        QTest::mouseClick(notes->BtnCancel, Qt::LeftButton);
        return notes->result();
    });
}

TEST(MenuCommands, EveryCommandOfTheMenuIsBound)
{
    TWindowFixture fixture;
    // Menu items find their commands by these names, so an entry spelled differently from the
    // table leaves its item dead without any error. Only case may differ.
    for (const char* name : {"NewFileExecute", "OpenFileExecute", "SaveFileExecute", "SaveAsFileExecute",
                             "PreviewPrintExecute", "ExitFileExecute", "TaxReturnViewExecute",
                             "RetrunToInterviewExecute", "TaxEstimateExecute", "CalculatorExecute", "NotesExecute",
                             "AdditionalInfoExecute", "PellinorVolunteerExecute", "ToggleVIExecute",
                             "HelpCurScreenExecute", "qarnHelpExecute", "ContactUsExecute", "AmendmentsExecute",
                             "MyGovExecute", "CheckForUpdatesExecute", "AboutqarnExecute",
                             "MostRecentFilesExecute_0", "MostRecentFilesExecute_3", "HyperlinksExecute",
                             "TabForwardExecute", "TabBackwardExecute", "DescribeColumnExecute",
                             "ShortcutKeysExecute", "JumpExecute", "Last10ScreensExecute", "LoadNextScreenExecute",
                             "LoadPrevScreenExecute", "ScreenDumpExecute", "PrintScreenExecute",
                             "ToggleScreenDataLogExecute", "ClearLodgDetailsExecute", "ResetAppSizeExecute",
                             "SaveWithoutRolloverXMLExecute"})
        EXPECT_NE(TNavigationAction::GetMethodAddress(name), nullptr) << name;

    // A menu click reaches its command: the mode of the menu item is the command's.
    FindMenuItem(fixture.window->menuBar(), "pellinorvolunteer")->trigger();
    // Proves the whole path from the click to the window's state, where the loop above only proves
    // that the names exist.
    EXPECT_TRUE(fixture.window->IsPellinorVolunteer());
    EXPECT_EQ(fixture.window->lblPellinor->text(), "Pellinor");
}

// The save question -----------------------------------------------------------------------

TEST(MenuCommands, NewOnAChangedReturnAsksAboutSavingAlsoWithoutAFile)
{
    struct TCase {
        const char* name;
        bool hasFile;
        // The value of DataChanged when New is chosen, set after the fields have been written.
        bool changed;
        // Typed on the shown page, not yet stored.
        bool typedOnPage;
        // Answers to the message boxes in the order they appear; empty where no question is
        // expected.
        QList<int> answers;
        // Makes the Save As dialog end without a file name.
        bool cancelFile;
        bool asked;
        bool newReturn;
    };
    // The question comes when there is a file or when something has changed, so only the first row
    // goes without it. Of the answers, No leads to a new return. Cancel, a refused box and a Yes
    // whose Save As is cancelled all keep the old one.
    const TCase cases[] = {
        {"never saved, unchanged", false, false, false, {}, false, false, true},
        {"never saved, changed: No", false, true, false, {mrNo}, false, true, true},
        {"never saved, changed: Cancel", false, true, false, {mrCancel}, false, true, false},
        {"never saved, typed on the page: Cancel", false, false, true, {mrCancel}, false, true, false},
        {"never saved, changed: box refused", false, true, false, {mrNone}, false, true, false},
        // Yes leads to Save As; cancelling it keeps the return.
        {"never saved, changed: Yes, Save As cancelled", false, true, false, {mrYes}, true, true, false},
        {"saved file, unchanged: No", true, false, false, {mrNo}, false, true, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Answers left over from the row before would otherwise be used up by this one.
        Dialogs().Reset();
        TWindowFixture fixture;
        if (c.hasFile)
            SavedReturn(DocPath("OLD.TAX"), "Old");
        // Written after SavedReturn, so in the row with a file "Smith" replaces "Old" in the open
        // return.
        SetFieldStr(1, Tfn);
        SetFieldStr(MarkField, QStringLiteral("Smith"));
        // Has to follow the field writes, which mark the return as changed themselves.
        DataChanged = c.changed;
        // Runs only when the shown page is stored. DataChanged is still false here, so the
        // question can come only if New stores the page before it decides.
        if (c.typedOnPage)
            fixture.host.shownPage = [] { SetFieldStr(21, QStringLiteral("Jane")); };
        Global::SetQuestionAndScreen(5, 1);
        for (const int answer : c.answers)
            Dialogs().Answer(answer);
        if (c.cancelFile)
            Dialogs().CancelFile();

        TMenuCommands::NewFileExecute(nullptr);

        // The row that ends in Save As also counts one: file dialogs are kept in a list of their
        // own.
        EXPECT_EQ(Dialogs().Shown().size(), c.asked ? 1 : 0);
        if (c.asked) {
            EXPECT_EQ(Dialogs().Shown().at(0).text, "Do you wish to save your current file?");
        }
        if (c.newReturn) {
            EXPECT_TRUE(IsNULL(MarkField));
            EXPECT_TRUE(CurrentFileName.isEmpty());
            EXPECT_EQ(Global::PageIndex(), 2);
            EXPECT_FALSE(DataChanged);
            // The old page is unloaded without being stored, so nothing typed for the old return
            // gets into the new one; then page 2 is shown.
            EXPECT_EQ(fixture.host.calls, (QStringList{"UnloadChild", "ShowNewScreen 2"}));
        } else {
            EXPECT_EQ(GetFieldStr(MarkField), "Smith");
            // Holds for the row typed on the page as well, where the flag was false before:
            // storing the page set it.
            EXPECT_TRUE(DataChanged);
            EXPECT_EQ(Global::PageIndex(), 501);
            // A kept return leaves its page alone: the host is asked neither to unload nor to show
            // anything.
            EXPECT_TRUE(fixture.host.calls.isEmpty());
        }
    }
}

TEST(MenuCommands, SaveQuestionYesSavesBeforeTheNewReturn)
{
    TWindowFixture fixture;
    const QString path = DocPath("FIRST.TAX");
    SetFieldStr(1, Tfn);
    SetFieldStr(MarkField, QStringLiteral("Smith"));
    // Two separate queues: the message box gets Yes, then the Save As dialog gets the path,
    // because this return has no file yet.
    Dialogs().Answer(mrYes);
    Dialogs().AnswerFile(path);

    TMenuCommands::NewFileExecute(nullptr);

    // The file exists although the return is now empty, so saving came before clearing. Cleared
    // first, the mark would have been lost.
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(IsNULL(MarkField));
    EXPECT_TRUE(CurrentFileName.isEmpty());
    EXPECT_EQ(fixture.window->windowTitle(), "Qarn 2015");
}

TEST(MenuCommands, ARecentFileOpensAndAFailedOneKeepsTheReturn)
{
    TWindowFixture fixture;
    const QString other = DocPath("OTHER.TAX");
    SavedReturn(other, "Other");
    const QString current = DocPath("CURRENT.TAX");
    // Saved second, so this is the open return; OTHER.TAX is only a file on disk from here on.
    SavedReturn(current, "Current");
    // The newest entry comes first, so GONE.TAX, saved before OTHER.TAX, ends up as entry 1.
    // Commands count from 0, while the menu items count from mru_1.
    TQarnRegistry::SaveRecentFilesToReg(DocPath("GONE.TAX"));
    TQarnRegistry::SaveRecentFilesToReg(other);
    Global::SetQuestionAndScreen(5, 1);

    // Entry 1 names a file that is no longer there: the open return stays.
    AnswerTfnPrompt(Tfn);
    Dialogs().Answer(mrNo);  // the save question
    Dialogs().Answer(mrOk);  // the open's error
    TMenuCommands::MostRecentFilesExecute(1);
    EXPECT_EQ(CurrentFileName, current);
    EXPECT_EQ(GetFieldStr(MarkField), "Current");
    EXPECT_EQ(Global::PageIndex(), 501);
    // The failed open shows the old page again, so the user is not left in front of an empty
    // window.
    EXPECT_EQ(fixture.host.calls.last(), "ShowNewScreen 501");

    // Entry 0 opens.
    Dialogs().Answer(mrNo);
    TMenuCommands::MostRecentFilesExecute(0);
    EXPECT_EQ(CurrentFileName, other);
    EXPECT_EQ(GetFieldStr(MarkField), "Other");
    EXPECT_TRUE(fixture.window->windowTitle().endsWith("OTHER.TAX"));
}

TEST(MenuCommands, SaveNamesANewReturnAndDoesNothingWhereSavingIsNotAllowed)
{
    TWindowFixture fixture;
    SetFieldStr(1, Tfn);
    // Page 8211 is one where saving is not allowed: the command returns without a dialog, although
    // the return has no name yet.
    Global::SetPageIndex(8211);
    TMenuCommands::SaveFileExecute(nullptr);
    EXPECT_TRUE(Dialogs().FileDialogsShown().isEmpty());

    Global::SetPageIndex(501);
    const QString path = DocPath("NAMED.TAX");
    // Without a file name Save asks for one, as Save As does.
    Dialogs().AnswerFile(path);
    TMenuCommands::SaveFileExecute(nullptr);
    // One dialog over both calls, so the refused save above did not open one either.
    EXPECT_EQ(Dialogs().FileDialogsShown().size(), 1);
    EXPECT_EQ(CurrentFileName, path);
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_FALSE(DataChanged);
}

// Quit --------------------------------------------------------------------------------------

TEST(MenuCommands, QuitStaysOpenWhereItMust)
{
    {
        TWindowFixture fixture;
        // On page 8219 quitting is refused before the page is touched, so the host sees no call.
        Global::SetPageIndex(8219);
        Dialogs().Answer(mrOk);
        TMenuCommands::ExitFileExecute(nullptr);
        EXPECT_EQ(Dialogs().Shown().last().text,
                  "You must proceed to the next screen before you close Qarn. Select Next to continue.");
        EXPECT_FALSE(fixture.terminated);
        EXPECT_TRUE(fixture.host.calls.isEmpty());
    }
    {
        TWindowFixture fixture;
        // Both flags are set: a page is showing, and its question has to be completed first.
        fixture.host.showing = true;
        fixture.host.mustComplete = true;
        Dialogs().Answer(mrOk);
        TMenuCommands::ExitFileExecute(nullptr);
        EXPECT_EQ(Dialogs().Shown().last().text, "You must complete this section before closing.");
        EXPECT_FALSE(fixture.terminated);
    }
    {
        // A close the user cancels brings the page back.
        TWindowFixture fixture;
        SetFieldStr(1, Tfn);
        // An unsaved change makes the close ask about saving; the answer queued below is Cancel.
        DataChanged = true;
        Global::SetPageIndex(501);
        Dialogs().Answer(mrCancel);
        TMenuCommands::ExitFileExecute(nullptr);
        EXPECT_FALSE(fixture.terminated);
        // The page is taken down on the way to closing, so a cancelled close has to show 501
        // again.
        EXPECT_EQ(fixture.host.calls, (QStringList{"UnloadChild", "ShowNewScreen 501"}));
    }
    {
        // Nothing changed and no file: the close goes through with no answer queued. In the
        // fixture, ending the program only sets a flag.
        TWindowFixture fixture;
        TMenuCommands::ExitFileExecute(nullptr);
        EXPECT_TRUE(fixture.terminated);
    }
}

// The tax return view ---------------------------------------------------------------------------

TEST(MenuCommands, ViewSwitchWithAFailingLeaveCheckKeepsThePosition)
{
    TWindowFixture fixture;
    int totals = 0;
    CalcHooks().CalcTotals = [&totals] { ++totals; };
    fixture.host.showing = true;
    // The page's own check refuses to let it go, which must stop the switch before anything is
    // stored or worked out.
    fixture.host.childValid = false;
    // Field 2456 is set while the interview is showing. Switching to the tax return view clears it
    // and going back sets it again, so a switch that fails must leave it set.
    SetFieldChecked(2456);
    Global::SetQuestionAndScreen(5, 1);
    bool restored = false;
    // The switch asks for a function that puts the handler back, and has to call it when it gives
    // up.
    MainHostAccess().KeepYesNoHandler = [&restored] { return std::function<void()>([&restored] { restored = true; }); };

    TMenuCommands::TaxReturnViewExecute(nullptr);

    EXPECT_EQ(Global::PageIndex(), 501);
    EXPECT_TRUE(restored);
    // The check is the only call to the host: no unload, no new page.
    EXPECT_EQ(fixture.host.calls, QStringList{"IsChildDialogValid"});
    EXPECT_EQ(totals, 0);
    EXPECT_TRUE(FieldChecked(2456));

    // On the lodgment page 8205 the page's check is skipped, not its controls' own.
    Global::SetPageIndex(8205);
    fixture.host.calls.clear();
    bool controlsMayBeLeft = false;
    // Stands in for the check of the single controls. It is added to the same list, which also
    // shows that IsChildDialogValid is not asked on 8205.
    InterviewHost().ControlsMayBeLeft = [&] {
        fixture.host.calls << "ControlsMayBeLeft";
        return controlsMayBeLeft;
    };
    TMenuCommands::TaxReturnViewExecute(nullptr);
    EXPECT_EQ(fixture.host.calls, QStringList{"ControlsMayBeLeft"});
    EXPECT_EQ(Global::PageIndex(), 8205);
    controlsMayBeLeft = true;
    fixture.host.calls.clear();
    TMenuCommands::TaxReturnViewExecute(nullptr);
    // Once the controls allow it, the page is stored before the view's page 8105 is shown.
    EXPECT_EQ(fixture.host.calls, (QStringList{"ControlsMayBeLeft", "UnloadChild stored", "ShowNewScreen 8105"}));
}

TEST(MenuCommands, ViewSwitchAndBackReturnsToThePageLeft)
{
    TWindowFixture fixture;
    TfrmMain& window = *fixture.window;
    QMenuBar* menu = window.menuBar();
    int totals = 0;
    // Puts the calculation into the same list as the host calls, so that their order can be
    // checked and not just their number.
    CalcHooks().CalcTotals = [&] {
        ++totals;
        fixture.host.calls << "CalcTotals";
    };
    bool screenValid = false;
    MainHostAccess().SetScreenValid = [&screenValid](bool valid) { screenValid = valid; };
    fixture.host.showing = true;
    Global::SetQuestionAndScreen(5, 1);
    // Going back from the view's own page takes its target from this history, at the end of the
    // test.
    HistoryList.AddScreen(501);

    // The page is left, with what is typed there, before the totals are worked out.
    TMenuCommands::TaxReturnViewExecute(nullptr);
    EXPECT_EQ(fixture.host.calls,
              (QStringList{"IsChildDialogValid", "UnloadChild stored", "CalcTotals", "ShowNewScreen 8105"}));
    EXPECT_EQ(Global::PageIndex(), 501);
    EXPECT_EQ(totals, 1);
    EXPECT_FALSE(FieldChecked(2456));
    EXPECT_TRUE(window.BackgroundPanel()->isVisibleTo(&window));
    // The override cursor must be gone after the switch, or it would stay over the whole
    // application.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Inside the view, the two commands that lead to it are switched off; going back switches the
    // view's item on again.
    EXPECT_FALSE(FindMenuItem(menu, "taxreturnview")->isEnabled());
    EXPECT_FALSE(FindMenuItem(menu, "taxestimate")->isEnabled());

    fixture.host.calls.clear();
    TMenuCommands::RetrunToInterviewExecute(nullptr);
    // Going back neither unloads nor stores anything; it only shows the page that was left.
    EXPECT_EQ(fixture.host.calls, QStringList{"ShowNewScreen 501"});
    EXPECT_TRUE(FieldChecked(2456));
    EXPECT_TRUE(screenValid);
    EXPECT_TRUE(FindMenuItem(menu, "taxreturnview")->isEnabled());
    EXPECT_FALSE(FindMenuItem(menu, "returntointerview")->isEnabled());

    // Back from the view's own page: the page the history holds.
    Global::SetPageIndex(8105);
    fixture.host.calls.clear();
    TMenuCommands::RetrunToInterviewExecute(nullptr);
    EXPECT_EQ(fixture.host.calls, QStringList{"ShowNewScreen 501"});
}

// Notes ------------------------------------------------------------------------------------------

TEST(Notes, OpenedAndClosedWithoutTypingLeaveTheReturnUnchanged)
{
    TWindowFixture fixture;
    auto* lines = new QStringList{"first", "second"};
    SetFieldLst(TNotesForm::NotesField, lines);
    // Cleared after the list is put in place, so a change seen later can only come from the notes
    // form.
    DataChanged = false;
    QStringList shown;
    UseNotes({}, &shown);

    TMenuCommands::NotesExecute(nullptr);

    EXPECT_EQ(shown, (QStringList{"first", "second"}));
    EXPECT_FALSE(DataChanged);
    ASSERT_NE(GetFieldLst(TNotesForm::NotesField), nullptr);
    // Compared line by line: writing the text back as a single string would lose the division into
    // lines.
    EXPECT_EQ(*GetFieldLst(TNotesForm::NotesField), (QStringList{"first", "second"}));
    // Nothing changed: closing asks nothing.
    EXPECT_TRUE(fixture.window->FormCloseQuery());
    EXPECT_TRUE(Dialogs().Shown().isEmpty());
}

TEST(Notes, TypedNotesAreLinesOfTheReturnAndComeBackWithIt)
{
    TWindowFixture fixture;
    QStringList shown;
    UseNotes({"Ask about the car", "receipts in the drawer"}, &shown);
    TMenuCommands::NotesExecute(nullptr);

    // Empty notes read as one empty line, because splitting an empty text gives a single empty
    // entry.
    EXPECT_EQ(shown, QStringList{""});
    EXPECT_TRUE(DataChanged);
    // The notes are kept as a list of lines, not as a string with line breaks.
    EXPECT_EQ(FieldType(TNotesForm::NotesField), dtList);
    EXPECT_EQ(*GetFieldLst(TNotesForm::NotesField), (QStringList{"Ask about the car", "receipts in the drawer"}));

    const QString path = DocPath("NOTES.TAX");
    SetFieldStr(1, Tfn);
    TQarnFile(path).Save(false);
    // Empties the store, so the lines found after loading can only have come from the file.
    FreeFields(true);
    // Has to be set before Load. It is typed without blanks, while the return holds "123 456 782";
    // the two are accepted as the same number.
    TypedTFN = "123456782";
    ASSERT_EQ(TQarnFile(path).Load(), LoadResultOK);
    ASSERT_NE(GetFieldLst(TNotesForm::NotesField), nullptr);
    EXPECT_EQ(*GetFieldLst(TNotesForm::NotesField), (QStringList{"Ask about the car", "receipts in the drawer"}));
}

// Tools and window ----------------------------------------------------------------------------

TEST(MenuCommands, ModeSwitchShowsTheAccessibilityMenu)
{
    TWindowFixture fixture;
    QMenuBar* menu = fixture.window->menuBar();
    // One command for both directions: it flips the flag, then the Accessibility menu and the
    // caption follow.
    TMenuCommands::ToggleVIExecute(nullptr);
    EXPECT_TRUE(VisionImpairedActive);
    EXPECT_TRUE(FindMenuItem(menu, "accessibility")->isVisible());
    EXPECT_EQ(MenuItemCaption(FindMenuItem(menu, "togglevimode")), "Enter Standard mode");
    TMenuCommands::ToggleVIExecute(nullptr);
    EXPECT_FALSE(VisionImpairedActive);
    EXPECT_FALSE(FindMenuItem(menu, "accessibility")->isVisible());
    EXPECT_EQ(MenuItemCaption(FindMenuItem(menu, "togglevimode")), "Enter VI mode");
}

TEST(MenuCommands, MinimizeLeavesTheWindowOnTheTaskBarAndWindowAppBringsItBackAsItWas)
{
    TWindowFixture fixture;
    TfrmMain& window = *fixture.window;
    window.show();
    // A key combination reaches a menu item only in the active window, so without this Ctrl+M
    // might do nothing.
    QApplication::setActiveWindow(&window);
    // The second round starts from the window restored by the first and maximises it with Zoom.
    for (const bool maximised : {false, true}) {
        if (maximised)
            FindMenuItem(window.menuBar(), "Zoom")->trigger();
        ASSERT_EQ(window.isMaximized(), maximised);
        // Ctrl+M, the item's key.
        QTest::keyClick(&window, Qt::Key_M, Qt::ControlModifier);
        EXPECT_TRUE(window.isMinimized()) << maximised;
        // Qt still counts a minimised window as visible; a hidden one would have lost its place on
        // the task bar.
        EXPECT_TRUE(window.isVisible()) << maximised;
        EXPECT_FALSE(fixture.terminated);

        FindMenuItem(window.menuBar(), "WindowApp")->trigger();
        EXPECT_FALSE(window.isMinimized()) << maximised;
        EXPECT_TRUE(window.isVisible()) << maximised;
        // A window that was maximised comes back maximised, not at its normal size.
        EXPECT_EQ(window.isMaximized(), maximised);
    }
}

TEST(MenuCommands, CalculatorAndPrintAndEstimatePages)
{
    TWindowFixture fixture;
    int started = 0;
    // The hook's result tells whether a program was started; true here, so no message appears.
    MenuCommandHooks().StartCalculator = [&started] { return ++started > 0; };
    TMenuCommands::CalculatorExecute(nullptr);
    EXPECT_EQ(started, 1);

    TMenuCommands::PreviewPrintExecute(nullptr);
    TMenuCommands::TaxEstimateExecute(nullptr);
    TMenuCommands::CheckForUpdatesExecute(nullptr);
    // Printing, the estimate and the update check are pages of the interview, so each command only
    // moves the position and asks for the screen.
    EXPECT_EQ(fixture.host.calls, (QStringList{"ShowNewScreen 8103", "ShowNewScreen 8101", "ShowNewScreen 50"}));
}

TEST(MenuCommands, ACommandWhoseProgramOrPartIsMissingSaysSoOnce)
{
    TWindowFixture fixture;
    // A path where no program exists, so opening a folder fails in the same way on any machine.
    qarn::platform::SetDesktopOpener(qarn::test::HomeDir() + "/no such opener");
    TLogViewerForm viewer;
    struct TCase {
        const char* command;
        std::function<void()> run;
        const char* message;
        const char* logged;
    };
    // The cases make their own part unavailable where they need to, then run the command. They
    // expect a message for the user and a line for the log, with different wording.
    const TCase cases[] = {
        {"calculator", [] { MenuCommandHooks().StartCalculator = [] { return false; };
                            TMenuCommands::CalculatorExecute(nullptr); },
         "No calculator program is installed on this computer.", "Cannot start a calculator"},
        {"show in folder", [&viewer] { viewer.btnShowFolder->click(); },
         "The folder could not be shown: no file browser is installed.", "Cannot show the folder"},
        {"additional information", [] { MenuCommandHooks().CreateAdditionalInfoDialog = nullptr;
                                        TMenuCommands::AdditionalInfoExecute(nullptr); },
         "Additional information is not available.", "Additional information: no dialog"},
        {"contact us", [] { TMenuCommands::ContactUsExecute(nullptr); }, "The help for this topic is not installed.",
         "Help page not installed"},
    };
    for (const TCase& c : cases) {
        Dialogs().Reset();
        // The log grows through the whole run; keeping its text lets LogSince return only what
        // this command added.
        const QString before = ReadLog();
        Dialogs().Answer(mrOk);
        c.run();
        // Exactly one box: a second one would mean the failure is reported at two levels. The
        // ASSERT also protects first() below from an empty list.
        ASSERT_EQ(Dialogs().Shown().size(), 1) << c.command;
        EXPECT_TRUE(Dialogs().Shown().first().text.startsWith(QString::fromUtf8(c.message)))
            << Dialogs().Shown().first().text.toStdString();
        EXPECT_TRUE(LogSince(before).contains(QString::fromUtf8(c.logged))) << c.command;
    }
    qarn::platform::SetDesktopOpener(QString());
}

// About box ---------------------------------------------------------------------------------------

TEST(AboutForm, TheAboutBoxShowsEverythingAndItsLogViewer)
{
    TVariableManager::InitializeVariables();
    TWindowFixture fixture;
    // Written before the box opens, so the viewer has a known line to show.
    WriteGeneralInfoLog("a line for the viewer");
    bool viewerSeen = false;
    // Runs twice, the second time inside the first: the about box opens the log viewer while its
    // own run is still going. The cast decides which dialog is being served.
    InstallModalRunner([&viewerSeen](QDialog& dialog) {
        if (auto* viewer = qobject_cast<TLogViewerForm*>(&dialog)) {
            viewerSeen = true;
            EXPECT_EQ(viewer->windowTitle(), "Qarn log viewer");
            EXPECT_EQ(viewer->txtFilePath->text(), GetLogFilePathAndName());
            EXPECT_TRUE(viewer->memLogMessages->toPlainText().contains("a line for the viewer"));
            return int(QDialog::Accepted);
        }
        auto* about = qobject_cast<TAboutForm*>(&dialog);
        EXPECT_NE(about, nullptr);
        if (!about)
            return int(mrCancel);
        about->show();
        EXPECT_EQ(about->windowTitle(), "About Qarn 2015");
        EXPECT_EQ(about->ProductNameLabel->text(), "Qarn 2015");
        // This label holds a list of lines, so the comparison also proves that there is only one.
        EXPECT_EQ(about->ProductVersionLabel->text(), QStringList{"Version 2015.1.7.488"});
        EXPECT_TRUE(about->CopyrightLabel->GetPlainText().contains("2015"));
        EXPECT_TRUE(about->ProductReleaseDateLabel->GetPlainText().startsWith("Release date: "))
            << about->ProductReleaseDateLabel->GetPlainText().toStdString();
        EXPECT_FALSE(qarn::test::SaveScreenshot(about, "AboutBox").isEmpty());
        EXPECT_TRUE(about->AvailableMemoryLabel->GetPlainText().startsWith("Physical memory available to Mac: "));
        EXPECT_TRUE(about->BottomPanel->isVisible());
        EXPECT_TRUE(about->WindowsVersionLabel->isVisible());
        EXPECT_FALSE(about->Image1->pixmap().isNull());
        // The banner ends only a splash.
        about->Image1Click();
        EXPECT_TRUE(about->isVisible());
        // Enters the runner again for the viewer and comes back once that is accepted.
        about->ViewLogBtnClick();
        // The about box must still be usable after the viewer has closed.
        EXPECT_TRUE(about->OkBtn->isEnabled());
        about->OkBtn->click();
        return about->result();
    });
    TMenuCommands::AboutqarnExecute(nullptr);
    // The checks inside the runner prove nothing if it never ran, so this flag is tested outside.
    EXPECT_TRUE(viewerSeen);
    EXPECT_FALSE(TAboutForm::KeptOSVersion().isEmpty());
}

TEST(AboutForm, TheSplashIsShortAndEndsOnABannerClick)
{
    // Created without a parent and never deleted here: the splash removes itself when it ends.
    auto* splash = new TAboutForm(nullptr);
    bool ended = false;
    splash->OnSplashClosed = [&ended] { ended = true; };
    // Turns null when the form is destroyed, so its end can be checked without touching a dead
    // object.
    const QPointer<TAboutForm> guard(splash);
    EXPECT_TRUE(splash->tmrSplashScreen->isActive());
    EXPECT_EQ(splash->tmrSplashScreen->interval(), 6000);
    EXPECT_EQ(splash->height(), 240);
    // isHidden() and not isVisible(): the splash has not been shown yet, so isVisible() would be
    // false for any control on it.
    EXPECT_TRUE(splash->BottomPanel->isHidden());
    EXPECT_TRUE(splash->WindowsVersionLabel->isHidden());
    EXPECT_TRUE(splash->AvailableMemoryLabel->isHidden());
    // The machine values of the lodgment are there without the about box.
    EXPECT_EQ(TAboutForm::KeptOSVersion(), "0.0.0");
    splash->show();

    // The same banner that has no effect in the about box ends the splash, without waiting the
    // 6000 ms of the timer.
    QTest::mouseClick(splash->Image1, Qt::LeftButton);
    EXPECT_TRUE(ended);
    // A timer left running could try to end the splash a second time.
    EXPECT_FALSE(splash->tmrSplashScreen->isActive());
    EXPECT_FALSE(splash->isVisible());
    // A deleteLater() takes effect only in an event loop, and this test runs none, so the pending
    // deletion is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

} // namespace MenuCommandsTestUnit
