/*
 * Registers the main menu's commands by name and carries them out, from replacing, saving and
 * closing the return to switching views, opening dialogs and showing help. RegisterMenuCommands
 * wraps the functions of its table in RunUnchangedWhenSame and hands them to TNavigationAction;
 * the recent-file entries go in without that wrapper. Commands that replace the open return first
 * ask HandledSaveCurrentFileMessage and stop when it answers false. To change page, a command sets
 * the global position and then calls the interview host's ShowNewScreen, in that order. The
 * commands share the position, CurrentFileName, DataChanged and TypedTFN as globals.
 */
#include "shell/MenuCommands.h"

#include "QarnFramework/Common/TFNValidation.h"
#include "core/CalcHooks.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/HelpMapping.h"
#include "core/HistList.h"
#include "core/InterviewHost.h"
#include "core/InterviewPosition.h"
#include "core/InterviewShortcuts.h"
#include "core/ItemPredicates.h"
#include "core/LogManager.h"
#include "core/MessageDlg.h"
#include "core/QarnRegistry.h"
#include "core/ReturnFile.h"
#include "core/ReturnPredicates.h"
#include "core/StoreDigest.h"
#include "core/ReviewLabels.h"
#include "core/SaveOpen.h"
#include "core/ShownPageStore.h"
#include "platform/Shell.h"
#include "shell/AboutForm.h"
#include "shell/AccessibilityCommands.h"
#include "shell/HelpdeskCommands.h"
#include "shell/MainWindow.h"
#include "shell/MenuBuilder.h"
#include "shell/NavigationAction.h"
#include "shell/Notes.h"
#include "Morvik/MorvikModal.h"
#include "Morvik/QarnPanels.h"

#include <QtCore/QPointer>
#include <QtCore/QScopeGuard>
#include <QtCore/QStandardPaths>
#include <QtGui/QAction>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMenuBar>

#include <memory>

namespace MenuCommandsUnit {

constexpr int NewReturnQuestion = 0;
constexpr int NewReturnScreen = 2;
// Made the position only while ToggleTaxReturnView shows the return view; the interview position
// is put back straight after.
constexpr int ReturnViewPage = 8105;
// On this page ToggleTaxReturnView asks only ControlsMayBeLeft, not the fuller IsChildDialogValid.
constexpr int ReturnViewLeaveCheckSkippedPage = 8205;
constexpr int LodgmentConfirmationPage = 8219;
// Checked on the way to the interview and unchecked on the way to the return view, before the
// totals are calculated.
constexpr int InterviewShownField = 2456;
constexpr int AdditionalInfoOpenField = 2580;

const QString SaveQuestion = QStringLiteral("Do you wish to save your current file?");
const QString CompleteBeforeClosingMessage = QStringLiteral("You must complete this section before closing.");
const QString ProceedMessage =
    QStringLiteral("You must proceed to the next screen before you close Qarn. Select Next to continue.");

// The desktop calculators looked for, in order.
const char* const Calculators[] = {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"};

// One dialog is kept between calls. The QPointer turns null by itself when the dialog is
// destroyed, for instance together with the main window that owns it, so a later call sees that a
// new one is needed.
QPointer<QDialog>& AdditionalInfoDialog()
{
    static QPointer<QDialog> dialog;
    return dialog;
}

void ShowPage(int question, int screen)
{
    // The position must be set first, because ShowNewScreen shows the page that the position names
    // at that moment.
    Global::SetQuestionAndScreen(question, screen);
    InterviewHost().ShowNewScreen();
}

QMenuBar* Menu()
{
    TfrmMain* window = MainWindow();
    return window ? window->menuBar() : nullptr;
}

void SetItemEnabled(const char* id, bool enabled)
{
    SetMenuItemEnabled(FindMenuItem(Menu(), QString::fromLatin1(id)), enabled);
}

// The hook may be unset, in which case the caption stays as it is.
void UpdateCaption()
{
    if (ReturnFileHooks().UpdateCaption)
        ReturnFileHooks().UpdateCaption();
}

// Saves the open return for the save question; a save that fails or is cancelled
// answers false.
bool SaveForQuestion()
{
    // Only EAbort is turned into false. Another exception passes through
    // HandledSaveCurrentFileMessage to its caller, so the command that asked does not go on to
    // replace the return.
    try {
        return SaveReturn(false, true);
    } catch (const EAbort&) {
        return false;
    }
}

struct TCommand {
    const char* name;
    void (*method)(QObject* sender);
};

QStringList CalculatorNames()
{
    QStringList names;
    for (const char* name : Calculators)
        names << QString::fromLatin1(name);
    return names;
}

} // namespace MenuCommandsUnit

// The dialog factory starts empty and StartCalculator starts as StartDesktopCalculator; installing
// a hook means assigning to the returned object.
TMenuCommandHooks& MenuCommandHooks()
{
    static TMenuCommandHooks hooks{nullptr, &StartDesktopCalculator};
    return hooks;
}

bool StartDesktopCalculator()
{
    // The first program found decides the answer. With only kcalc and xcalc installed, kcalc is
    // run and its result returned; xcalc is not tried even if kcalc fails to start.
    for (const char* name : MenuCommandsUnit::Calculators) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!program.isEmpty())
            return qarn::platform::RunProgram(program, {}, false);
    }
    return false;
}

void TMenuCommands::RegisterMenuCommands()
{
    // A second call returns at once, so no name is registered twice.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    using C = TMenuCommands;
    // The strings are the lookup names and have to match, letter for letter, what the menu asks
    // for; renaming a method does not change its string.
    const MenuCommandsUnit::TCommand commands[] = {
        {"NewFileExecute", &C::NewFileExecute},
        {"OpenFileExecute", &C::OpenFileExecute},
        {"SaveFileExecute", &C::SaveFileExecute},
        {"SaveAsFileExecute", &C::SaveAsFileExecute},
        {"PreviewPrintExecute", &C::PreviewPrintExecute},
        {"ExitFileExecute", &C::ExitFileExecute},
        {"TaxReturnViewExecute", &C::TaxReturnViewExecute},
        {"RetrunToInterviewExecute", &C::RetrunToInterviewExecute},
        {"TaxEstimateExecute", &C::TaxEstimateExecute},
        {"CalculatorExecute", &C::CalculatorExecute},
        {"NotesExecute", &C::NotesExecute},
        {"AdditionalInfoExecute", &C::AdditionalInfoExecute},
        {"PellinorVolunteerExecute", &C::PellinorVolunteerExecute},
        {"ToggleVIExecute", &C::ToggleVIExecute},
        {"MinExecute", &C::MinExecute},
        {"MaxExecute", &C::MaxExecute},
        {"ShowExecute", &C::ShowExecute},
        {"HelpCurScreenExecute", &C::HelpCurScreenExecute},
        {"qarnHelpExecute", &C::qarnHelpExecute},
        {"ContactUsExecute", &C::ContactUsExecute},
        {"AmendmentsExecute", &C::AmendmentsExecute},
        {"MyGovExecute", &C::MyGovExecute},
        {"CheckForUpdatesExecute", &C::CheckForUpdatesExecute},
        {"AboutqarnExecute", &C::AboutqarnExecute},
        {"HyperlinksExecute", &TAccessibilityCommands::HyperlinksExecute},
        {"TabForwardExecute", &TAccessibilityCommands::TabForwardExecute},
        {"TabBackwardExecute", &TAccessibilityCommands::TabBackwardExecute},
        {"DescribeColumnExecute", &TAccessibilityCommands::DescribeColumnExecute},
        {"ShortcutKeysExecute", &TAccessibilityCommands::ShortcutKeysExecute},
        {"JumpExecute", &THelpdeskCommands::JumpExecute},
        {"Last10ScreensExecute", &THelpdeskCommands::Last10ScreensExecute},
        {"LoadNextScreenExecute", &THelpdeskCommands::LoadNextScreenExecute},
        {"LoadPrevScreenExecute", &THelpdeskCommands::LoadPrevScreenExecute},
        {"ScreenDumpExecute", &THelpdeskCommands::ScreenDumpExecute},
        {"PrintScreenExecute", &THelpdeskCommands::PrintScreenExecute},
        {"ToggleScreenDataLogExecute", &THelpdeskCommands::ToggleScreenDataLogExecute},
        {"CreateZLTExecute", &THelpdeskCommands::CreateZLTExecute},
        {"ShowTagsExecute", &THelpdeskCommands::ShowTagsExecute},
        {"InternalsExecute", &THelpdeskCommands::InternalsExecute},
        {"ToggleSystemParamExecute", &THelpdeskCommands::ToggleSystemParamExecute},
        {"ClearLodgDetailsExecute", &THelpdeskCommands::ClearLodgDetailsExecute},
        {"ResetAppSizeExecute", &THelpdeskCommands::ResetAppSizeExecute},
        {"SaveWithoutRolloverXMLExecute", &THelpdeskCommands::SaveWithoutRolloverXMLExecute},
    };
    for (const MenuCommandsUnit::TCommand& command : commands) {
        // Copied out of the table because the table is a local that is gone when the registered
        // lambda runs.
        const auto method = command.method;
        // A command changes the return only when it leaves it other than it found it: the
        // return view and back, or the estimate, over a return opened again change nothing.
        TNavigationAction::RegisterMethod(QString::fromLatin1(command.name), [method](TNavigationAction&, QObject* sender) {
            RunUnchangedWhenSame([&] { method(sender); });
        });
    }
    // Registers the names ending in _0 to _3. Each lambda holds its own copy of n, which
    // MostRecentFilesExecute uses as a zero-based index into the recent files.
    for (int n = 0; n < 4; ++n) {
        TNavigationAction::RegisterMethod(QStringLiteral("MostRecentFilesExecute_%1").arg(n),
                                          [n](TNavigationAction&, QObject*) { MostRecentFilesExecute(n); });
    }
}

// File commands -------------------------------------------------------------------------

bool TMenuCommands::HandledSaveCurrentFileMessage()
{
    // A lodged return is left without a question, and what is on the shown page is not stored.
    if (FormLodged())
        return true;
    // What is typed on the shown page is a change too, as it is when the page is left; an
    // entry that refuses to be left keeps the user on the page.
    if (!InterviewHost().ControlsMayBeLeft())
        return false;
    StoreShownPage();
    // A return never saved has nothing to lose unless it was changed.
    if (CurrentFileName.isEmpty() && !DataChanged)
        return true;
    // The question is skipped only when there is a main window whose ShowMessageOnNewFile is
    // false; with no window it is asked.
    TfrmMain* window = MainWindow();
    if (!window || window->ShowMessageOnNewFile()) {
        const int answer = qarnMessageDlg(MenuCommandsUnit::SaveQuestion, mtConfirmation, mbYes | mbNo | mbCancel, 0,
                                          mbYes, QarnCaption);
        if (answer == mrYes) {
            if (!MenuCommandsUnit::SaveForQuestion())
                return false;
        } else if (answer != mrNo) {
            // Cancel, or any answer other than Yes and No, stops the command that asked.
            return false;
        }
    }
    // Switching the question off lasts for one pass: the flag is raised again here, once the user
    // may go on. The earlier returns leave it as it was.
    if (window)
        window->SetShowMessageOnNewFile(true);
    return true;
}

void TMenuCommands::NewFileExecute(QObject*)
{
    if (!HandledSaveCurrentFileMessage())
        return;
    TInterviewHostHooks& host = InterviewHost();
    // The shown page is taken down before FreeFields, so that no page is left standing over fields
    // that are being freed.
    host.UnloadChild(false);
    FreeFields(true);
    InitFields();
    InitialiseReviewLabels();
    ClearAllGlobals();
    CurrentFileName.clear();
    // The position is set after ClearAllGlobals and before ShowNewScreen, which needs it to find
    // the first page.
    Global::SetQuestionAndScreen(MenuCommandsUnit::NewReturnQuestion, MenuCommandsUnit::NewReturnScreen);
    host.ResetMinuteCount();
    MenuCommandsUnit::UpdateCaption();
    TypedTFN.clear();
    MainHostAccess().ClearWorksheetReturnMarks();
    HistoryList.Clear();
    host.ShowNewScreen();
    // Cleared last, so that whatever the reset and the first page write to the store does not make
    // an untouched new return count as changed.
    DataChanged = false;
}

void TMenuCommands::OpenFileExecute(QObject*)
{
    if (!HandledSaveCurrentFileMessage())
        return;
    OpenTaxFile();
}

void TMenuCommands::SaveFileExecute(QObject*)
{
    // The checks run in a fixed order: a lodged return gets a message, a page that may not be
    // saved ends the command silently, and a return without a file name goes to Save As before its
    // page is stored here.
    if (FormLodged()) {
        ShowLodgedMsg();
        return;
    }
    if (!ScreenAllowedToSave(Global::PageIndex()))
        return;
    if (CurrentFileName.isEmpty()) {
        SaveAsFileExecute(nullptr);
        return;
    }
    // What is typed on the page is saved with it, and the user stays where they are; an
    // entry that refuses to be left is not saved.
    if (!InterviewHost().ControlsMayBeLeft())
        return;
    StoreShownPage();
    // DataChanged is cleared only after a successful save, so a failed one is still offered for
    // saving later.
    if (SaveData(CurrentFileName, true, true)) {
        DataChanged = false;
        MenuCommandsUnit::UpdateCaption();
    }
}

void TMenuCommands::SaveAsFileExecute(QObject*)
{
    SaveReturn(true, true);
}

void TMenuCommands::PreviewPrintExecute(QObject*)
{
    MenuCommandsUnit::ShowPage(81, 3);
}

void TMenuCommands::MostRecentFilesExecute(int n)
{
    if (!HandledSaveCurrentFileMessage())
        return;
    // The position, file name and tax file number are noted before the open, because a successful
    // or half-finished open can replace all of them.
    const int question = CurrentQuestion;
    const int screen = CurrentScreen;
    const QString previousFile = CurrentFileName;
    const QString previousTFN = GetFieldStr(TaxFileNumberField);

    const QStringList recentFiles = TQarnRegistry::GetRecentFiles();
    // QStringList::value gives an empty string when n is past the end of the list, so a short list
    // does not cause an out-of-range read.
    if (OpenTaxFile(recentFiles.value(n)))
        return;
    // The return open before is kept by a failed open; only one that was replaced is
    // read again from its file.
    if (!previousFile.isEmpty() && CurrentFileName != previousFile) {
        // The reload runs with the earlier return's own number in TypedTFN, which is cleared
        // afterwards whatever LoadData answers. For example, if a.tax was open and CurrentFileName
        // is now b.tax, a.tax is read again; if it is still a.tax, nothing is reloaded.
        TypedTFN = TFNKeyDigits(previousTFN);
        if (LoadData(previousFile) == LoadResultOK)
            CurrentFileName = previousFile;
        TypedTFN.clear();
    }
    // Reached only after a failed open: the user is put back on the page they came from, whether
    // or not the return was reloaded.
    Global::SetQuestionAndScreen(question, screen);
    InterviewHost().ShowNewScreen();
}

void TMenuCommands::ExitFileExecute(QObject*)
{
    TInterviewHostHooks& host = InterviewHost();
    // The two refusals come before anything is stored or unloaded, so a refused exit leaves the
    // page untouched.
    if (host.GetIsShowingChild() && host.QuestionMustBeCompleted()) {
        qarnMessageDlg(MenuCommandsUnit::CompleteBeforeClosingMessage, mtWarning, mbOK, 0, QarnCaption);
        return;
    }
    if (Global::PageIndex() == MenuCommandsUnit::LodgmentConfirmationPage) {
        qarnShowMessage(MenuCommandsUnit::ProceedMessage);
        return;
    }
    // What is typed on the page leaves it as by any other way off it: a refused entry keeps
    // the page, and the program open. Kept in the store: the close offers it for saving,
    // and a refused close shows it again.
    if (host.GetIsShowingChild() && !host.ControlsMayBeLeft())
        return;
    StoreShownPage();
    // UnloadChild follows StoreShownPage, since what was typed has to be in the store before the
    // page that holds it goes.
    host.UnloadChild(false);
    TfrmMain* window = MainWindow();
    if (!window)
        return;
    // A refused close leaves the program running: the page comes back.
    if (!window->close())
        host.ShowNewScreen();
}

// Views --------------------------------------------------------------------------------

void TMenuCommands::TaxReturnViewExecute(QObject*)
{
    ToggleTaxReturnView(true);
}

void TMenuCommands::RetrunToInterviewExecute(QObject*)
{
    ToggleTaxReturnView(false);
}

// Going to the interview needs no check and returns early. Going to the return view first has to
// get the shown page validated and stored, then calculates the totals, and only then shows the
// view.
void TMenuCommands::ToggleTaxReturnView(bool toReturnView)
{
    using namespace MenuCommandsUnit;
    TInterviewHostHooks& host = InterviewHost();
    TfrmMain* window = MainWindow();
    QWidget* background = window ? window->BackgroundPanel() : nullptr;

    if (!toReturnView) {
        SetFieldChecked(InterviewShownField);
        if (background)
            background->setVisible(true);
        SetItemEnabled("returntointerview", false);
        SetItemEnabled("taxreturnview", true);
        SetItemEnabled("taxestimate", true);
        MainHostAccess().SetScreenValid(true);
        // If the position still names the return view, the page is taken from the history instead,
        // provided there is one (an index of 0 or more). Otherwise the position already names the
        // interview page to go back to.
        if (Global::PageIndex() == ReturnViewPage && HistoryList.GetCurrentPageIdx() >= 0)
            Global::SetPageIndex(HistoryList.GetCurrentPageIdx());
        host.ShowNewScreen();
        return;
    }

    if (host.GetIsShowingChild()) {
        const int question = CurrentQuestion;
        const int screen = CurrentScreen;
        // Taken before the validity check, so that a refusal can put back both the position and
        // the Yes/No handler as they were.
        const std::function<void()> restoreYesNo = MainHostAccess().KeepYesNoHandler();
        const bool valid = Global::PageIndex() == ReturnViewLeaveCheckSkippedPage ? host.ControlsMayBeLeft()
                                                                                  : host.IsChildDialogValid();
        if (!valid) {
            Global::SetQuestionAndScreen(question, screen);
            restoreYesNo();
            return;
        }
        // The page is left, and stored with its open worksheet, before the totals: they
        // read what was typed there, and their passes over the worksheets reuse the
        // fields the open one is edited in.
        host.UnloadChild(true);
    }
    SetFieldUnchecked(InterviewShownField);
    CalcHooks().CalcTotals();

    // The guard runs on every way out of the rest of the function, including an exception from
    // ShowNewScreen; without it the wait cursor would stay and the background panel remain hidden.
    const auto restore = qScopeGuard([background] {
        QGuiApplication::restoreOverrideCursor();
        if (background)
            background->setVisible(true);
        SetItemEnabled("taxreturnview", false);
        SetItemEnabled("taxestimate", false);
    });
    if (background)
        background->setVisible(false);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const int question = CurrentQuestion;
    const int screen = CurrentScreen;
    // The position is lent to the return view just for this call. Coming from question 12, screen
    // 3, the view is shown and the position is then 12 and 3 again, so returning to the interview
    // finds the same page. If ShowNewScreen raises, the position stays on the view's page, which
    // the history check above covers.
    Global::SetPageIndex(ReturnViewPage);
    host.ShowNewScreen();
    Global::SetQuestionAndScreen(question, screen);
}

void TMenuCommands::TaxEstimateExecute(QObject*)
{
    MenuCommandsUnit::ShowPage(81, 1);
}

// Tools ---------------------------------------------------------------------------------

void TMenuCommands::CalculatorExecute(QObject*)
{
    // An empty hook and a hook that answers false end the same way: the names tried by default are
    // logged and the user is told.
    if (MenuCommandHooks().StartCalculator && MenuCommandHooks().StartCalculator())
        return;
    WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::GENERAL,
             QStringLiteral("Cannot start a calculator: none of ")
                 + MenuCommandsUnit::CalculatorNames().join(QStringLiteral(", ")) + QStringLiteral(" is installed"));
    qarnShowMessage(QStringLiteral("No calculator program is installed on this computer."));
}

void TMenuCommands::NotesExecute(QObject*)
{
    TNotesForm::Execute(MainWindow());
}

void TMenuCommands::AdditionalInfoExecute(QObject*)
{
    using namespace MenuCommandsUnit;
    QPointer<QDialog>& dialog = AdditionalInfoDialog();
    // The kept dialog is used again only while the field is still checked; otherwise a fresh one
    // is made if a factory is installed.
    if (FieldNotChecked(AdditionalInfoOpenField) || !dialog) {
        if (MenuCommandHooks().CreateAdditionalInfoDialog) {
            // Deleting the old dialog sets the QPointer to null, and the factory's result then
            // replaces it, so a factory that returns null is caught by the next test.
            delete dialog.data();
            dialog = MenuCommandHooks().CreateAdditionalInfoDialog(MainWindow());
        }
        if (!dialog) {
            WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::GENERAL,
                     QStringLiteral("Additional information: no dialog is available in this build"));
            qarnShowMessage(QStringLiteral("Additional information is not available."));
            return;
        }
        SetFieldChecked(AdditionalInfoOpenField);
    }
    RunModal(*dialog);
}

void TMenuCommands::PellinorVolunteerExecute(QObject*)
{
    if (TfrmMain* window = MainWindow())
        window->SetIsPellinorVolunteer(!window->IsPellinorVolunteer());
}

void TMenuCommands::ToggleVIExecute(QObject*)
{
    // The flag is flipped first; the accessibility menu, the menu caption and the redrawn screen
    // then follow its new value.
    VisionImpairedActive = !VisionImpairedActive;
    if (QAction* accessibility = FindMenuItem(MenuCommandsUnit::Menu(), QStringLiteral("accessibility")))
        accessibility->setVisible(VisionImpairedActive);
    SetToggleVIMenuCaption();
    if (TfrmMain* window = MainWindow())
        window->RefreshScreen();
}

// Window --------------------------------------------------------------------------------

// Minimised as the desktop does it: the task bar keeps the window and brings it back. A
// hidden window would leave the program running with no way back to it.
void TMenuCommands::MinExecute(QObject*)
{
    if (TfrmMain* window = MainWindow())
        window->showMinimized();
}

void TMenuCommands::MaxExecute(QObject*)
{
    TfrmMain* window = MainWindow();
    if (!window)
        return;
    // Works as a toggle: a window already maximised goes back to its normal size.
    if (window->isMaximized())
        window->showNormal();
    else
        window->showMaximized();
}

// Back from the task bar as it was left, maximised or not, and in front.
void TMenuCommands::ShowExecute(QObject*)
{
    TfrmMain* window = MainWindow();
    if (!window)
        return;
    // Only the minimised bit is cleared. A window that was maximised and then minimised keeps its
    // maximised bit and comes back maximised.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

// Help ----------------------------------------------------------------------------------

void TMenuCommands::HelpCurScreenExecute(QObject*)
{
    const TMainHostAccess& access = MainHostAccess();
    // The host frame has no help context of its own: the shown screen's is the topic.
    const int helpContext = access.GetChildHelpContext();
    // No help is opened when the help button is hidden or the context is zero or negative.
    if (!access.GetHelpButtonVisible() || helpContext <= 0)
        return;
    ShowHelpFile(QString::number(helpContext),
                 PageInCGTRange(Global::PageIndex()) ? HelpModuleCGT : HelpModuleQarn);
}

void TMenuCommands::qarnHelpExecute(QObject*)
{
    // Goes by the CGTModuleActive flag, whereas HelpCurScreenExecute goes by the page shown.
    ShowHelpFile(QString(), CGTModuleActive ? HelpModuleCGT : HelpModuleQarn);
}

void TMenuCommands::ContactUsExecute(QObject*)
{
    ShowHelpFile(QStringLiteral("118"), HelpModuleQarn);
}

void TMenuCommands::AmendmentsExecute(QObject*)
{
    ShowHelpFile(QStringLiteral("33"), HelpModuleQarn);
}

void TMenuCommands::MyGovExecute(QObject*)
{
    ShowHelpFile(QStringLiteral("1674"), HelpModuleQarn);
}

void TMenuCommands::CheckForUpdatesExecute(QObject*)
{
    MenuCommandsUnit::ShowPage(0, 50);
}

void TMenuCommands::AboutqarnExecute(QObject*)
{
    // The unique_ptr deletes the form when the command ends. That agrees with a Qt parent, because
    // a child destroyed first takes itself off its parent's list.
    const std::unique_ptr<TAboutForm> about(TAboutForm::CreateAsWindow(MainWindow(), false));
    about->SetVariables();
    RunModal(*about);
}
