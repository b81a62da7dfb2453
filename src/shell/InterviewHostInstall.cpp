/*
 * Fills two tables of callbacks through which the main window and the interview host reach each
 * other. The MainHostAccess entries that read the host look it up through Host() at the moment of
 * the call and answer null, an invalid size, false or 0 while there is none. The
 * InterviewWindowHooks entries look up MainWindow() in the same way. No lambda holds a host or
 * window pointer, so the installation may run before either exists. It has to run before the
 * window is first shown, because the window makes its host through Create.
 */
#include "shell/InterviewHostInstall.h"

#include "Morvik/QarnPanels.h"
#include "shell/InterviewForm.h"
#include "shell/MainWindow.h"
#include "shell/VariableDisplay.h"

namespace InterviewHostInstallUnit {

TInterviewForm* Host()
{
    return TInterviewForm::Instance();
}

// A null widget gives QSize(), whose width and height are -1, the same answer the two size entries
// give without a host.
QSize SizeOf(const QWidget* widget)
{
    return widget ? widget->size() : QSize();
}

} // namespace InterviewHostInstallUnit

void InstallInterviewFormHost()
{
    using InterviewHostInstallUnit::Host;
    TMainHostAccess& access = MainHostAccess();
    access.Create = [](QWidget* parent) -> QWidget* { return new TInterviewForm(parent); };
    access.ReviewStrip = []() -> QWidget* { return Host() ? Host()->lytReviewLabel : nullptr; };
    access.NavigatorSize = [] { return Host() ? InterviewHostInstallUnit::SizeOf(Host()->pNavigator) : QSize(); };
    access.FormAreaSize = [] { return Host() ? InterviewHostInstallUnit::SizeOf(Host()->lytForm) : QSize(); };
    access.GetHelpButtonVisible = [] { return Host() && Host()->GetHelpButtonVisible(); };
    access.GetChildHelpContext = [] { return Host() ? Host()->GetChildHelpContext() : 0; };
    access.HasGridOnScreen = [] { return Host() && Host()->HasGridOnScreen(); };
    access.ClearWorksheetReturnMarks = [] {
        if (TInterviewForm* host = Host()) {
            host->WorksheetLeftFrom = 0;
            host->DepnWorksheetLeftFrom = 0;
            host->fReturnFromLossWsheet = false;
        }
    };
    access.EnsureVisibleFocus = [] {
        if (TInterviewForm* host = Host())
            host->EnsureVisibleFocus();
    };
    access.SetScreenValid = [](bool valid) { ScreenValid = valid; };
    access.ScreensCreated = [] { return TInterviewForm::ScreensCreated(); };
    // Returns an undo function: it holds a copy of the handler in force now and puts that copy
    // back into ChildUserYesNo when called.
    access.KeepYesNoHandler = [] {
        const TNotifyEvent kept = ChildUserYesNo;
        return std::function<void()>([kept] { ChildUserYesNo = kept; });
    };

    TInterviewWindowHooks& window = InterviewWindowHooks();
    window.SetEnableFileMenu = [](bool enable) {
        if (TfrmMain* main = MainWindow())
            main->SetEnableFileMenu(enable);
    };
    window.SetEnableSubMenu = [](bool enable) {
        if (TfrmMain* main = MainWindow())
            main->SetEnableSubMenu(enable);
    };
    window.SetHelpMenuEnabled = [](bool enable) {
        if (TfrmMain* main = MainWindow())
            main->SetEnableHelpMenu(enable);
    };
    window.SetAdditionalInfoMenuEnabled = [](bool enable) {
        if (TfrmMain* main = MainWindow())
            main->SetEnableAdditionalInfoMenu(enable);
    };
    window.SetVolunteerMenuVisible = [](bool visible) {
        if (TfrmMain* main = MainWindow())
            main->SetShowPellinorVolunteer(visible);
    };
    // The screen type is passed on, but TfrmMain::SetScreenNumber ignores it and shows the current
    // page index.
    window.ShowScreenType = [](const QString& screenType) {
        if (TfrmMain* main = MainWindow())
            main->SetScreenNumber(screenType);
    };
    window.MarkScreenNumberFailed = [] {
        if (TfrmMain* main = MainWindow())
            main->MarkScreenNumberFailed();
    };
    window.MarkScreenNumberBoxOpen = [] {
        if (TfrmMain* main = MainWindow())
            main->MarkScreenNumberBoxOpen();
    };
    window.ScreenShown = [] {
        // Set before the repaint is asked for: update() queues a paint, and by the time
        // TfrmMain::paintEvent calls CustomPaint the flag must already be true.
        TVariableDisplay::NewScreen = true;
        if (TfrmMain* main = MainWindow())
            main->update();
    };
    window.UpdateFocusedControl = [] {
        if (TfrmMain* main = MainWindow())
            main->UpdateFocusedControl();
    };
    window.RefreshVIFocus = [] {
        if (TfrmMain* main = MainWindow())
            main->RefreshVIControl();
    };
}
