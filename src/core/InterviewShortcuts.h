// Shared routines of the interview position and of the open return's run-time state:
// page indexes and fixed jumps, the pages that may not be saved from or closed on, the
// reset of the per-return values, the lodgment work files, the information text of the
// online services and the label walk of the system-parameter display.
#pragma once

#include <QtCore/QString>

#include <functional>

class QObject;

// Page indexes and jumps. A jump only sets the position; the caller shows the page.
int GenerateScreenId(int question, int screen);
int CurrentScreenId();
void GotoPostalAddress();
void GotoSalaryAndWages();
void GotoForeignEntities();
void GotoA1Under18();
// Question 3: screen 10 once the download pages have been visited (field 2349), else 50.
void ExitPersonalDetails();
// Remembers where to come back to (fields 2213 and 2224) and goes to question 3, screen 10.
void GotoDownloadSection();
// The question the Centrelink pages return to.
int GetCLCallingQuestion();

bool ScreenAllowedToSave(int pageIndex);
bool ScreenNotAllowedToExit(int pageIndex);

// Per-return values kept outside the core. Their owners install the resets at start-up;
// the defaults do nothing.
struct TReturnStateHooks {
    // The page from which the depreciation worksheets were opened.
    std::function<void()> ClearDepreciationStartPage = [] {};
    // The page that the verification and depreciation screens go back to.
    std::function<void()> ClearReturnPage = [] {};
    // The remembered page of the low-value pool.
    std::function<void()> ClearLowValuePoolPage = [] {};
    // The open worksheet's position in its title list.
    std::function<void()> ClearWorksheetListPosition = [] {};
    // The return file's rollover mode.
    std::function<void()> ClearRolloverMode = [] {};
    // The name of the imported depreciation worksheet.
    std::function<void()> ClearImportedDepreciationName = [] {};
};

// The installed hooks; assign a slot to install it, assign TReturnStateHooks() to reset them.
TReturnStateHooks& ReturnStateHooks();

// Resets the run-time values of the open return; run when a return is opened or started.
void ClearAllGlobals();

// The private folder (0700) of this run that holds the lodgment work files. Made on first
// use and removed when the program ends; empty when it cannot be made.
QString LodgmentWorkDir();
// Whether this run has made that folder; a run that never did has no work file in it.
bool LodgmentWorkDirMade();
// Deletes the lodgment work files from that folder, each only when present; failures
// are ignored. Nothing happens when the folder was never made.
void CleanTempFiles();

// An information text of a service answer, kind "|" message: shows the message and
// answers whether the flow may go on ("Information Continue", no kind, or no message).
bool processInformation(const QString& information);
void qarnShowErrorMessage(const QString& text);

// The shell's display of text-variable names on the marked-up labels; installed by the
// shell, which knows the labels.
struct TVariableDisplayHooks {
    std::function<bool(QObject*)> IsTextLbl = [](QObject*) { return false; };
    std::function<void(QObject*)> PrepTextLblForAtVariableDisplay = [](QObject*) {};
    std::function<void(QObject*)> ResetTextLblToOriginal = [](QObject*) {};
};

TVariableDisplayHooks& VariableDisplayHooks();

// In help-desk mode: shows the label's variable names while the system-parameter
// display is on, else puts its text back.
void ModifyLabel(QObject* label);
// ModifyLabel on the control when it is a marked-up label, then on its children, depth
// first; answers 0.
int TestChild(QObject* control);

// Called by the lodgment-text builder; there is nothing to build.
void BuildSelfEducation();
