// What the save and open commands need of the interview host and the main window. The
// shell installs the real slots when its windows exist; until then each slot does
// nothing visible: no screen is shown, its check passes, nothing is drawn.
#pragma once

#include <QtCore/QString>

#include <functional>

struct TInterviewHostHooks {
    // The interview host ---------------------------------------------------------------

    // A screen is shown in the host.
    std::function<bool()> GetIsShowingChild = [] { return false; };
    // The shown screen's own check; false keeps the user on the page.
    std::function<bool()> IsChildDialogValid = [] { return true; };
    // The grid cell or typed edit of the shown screen still being typed into passes its
    // check (with its message); false keeps the user on the page.
    std::function<bool()> ControlsMayBeLeft = [] { return true; };
    // Marks a save in progress.
    std::function<void(bool saving)> SetIsSaving = [](bool) {};
    // The host's current mode and its "question must be completed" flag; both are put
    // back after a save.
    std::function<int()> GetMode = [] { return 0; };
    std::function<void(int mode)> SetMode = [](int) {};
    std::function<bool()> QuestionMustBeCompleted = [] { return false; };
    std::function<void(bool mustComplete)> SetQuestionMustBeCompleted = [](bool) {};
    // A worksheet panel is open (saving is then refused).
    std::function<bool()> IsWorksheetsPanelVisible = [] { return false; };
    // Stores the open worksheet of the shown screen, if any.
    std::function<void()> StoreInterviewWorksheet = [] {};
    // The shown screen redraws itself from the field store.
    std::function<void()> RefreshChildForm = [] {};
    // Frees the shown screen, storing its controls only when asked.
    std::function<void(bool store)> UnloadChild = [](bool) {};
    // Shows the screen of the current question and screen.
    std::function<void()> ShowNewScreen = [] {};
    // The interview (not the return view) is on screen.
    std::function<bool()> IsInterviewVisible = [] { return true; };
    // The quick-jump edit made visible, focused and put back to its former visibility,
    // so the focus returns to the main window after a prompt.
    std::function<void()> FocusQuickJumpEdit = [] {};
    // Enables or disables the interview's Next and Back buttons.
    std::function<void(bool next, bool back)> SetButtonStates = [](bool, bool) {};

    // The main window and its commands --------------------------------------------------

    std::function<void(const QString& text)> SetStatusText = [](const QString&) {};
    std::function<void()> ShowProgressBar = [] {};
    std::function<void(int step)> IncreaseProgress = [](int) {};
    std::function<void(int position)> SetProgressPosition = [](int) {};
    std::function<void()> HideProgressBar = [] {};
    // Restarts the minutes-since-save count of the autosave.
    std::function<void()> ResetMinuteCount = [] {};
    // Rebuilds the recent-files entries of the menu from the settings file.
    std::function<void()> RefreshMRUMenuItems = [] {};
    // Whether starting a new return first asks about the open one.
    std::function<void(bool ask)> SetShowMessageOnNewFile = [](bool) {};
    // Starts a new empty return.
    std::function<void()> NewFileExecute = [] {};
    // The main window's flag for the first screen of the run.
    std::function<void(bool first)> SetFirstScreen = [](bool) {};
    // Shows the return view.
    std::function<void()> TaxReturnViewExecute = [] {};
};

// The installed slots; assign a slot to install it, assign TInterviewHostHooks() to put
// the defaults back.
TInterviewHostHooks& InterviewHost();
