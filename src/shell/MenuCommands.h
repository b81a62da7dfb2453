// The commands of the main menu other than the section jumps: file commands, views,
// tools, window and help. Each is registered by its handler name with the menu's command
// holder before the menu is built; the sender (the menu item) is not used.
#pragma once

#include <QtCore/QString>

#include <functional>

class QDialog;
class QObject;
class QWidget;

// Dialogs of other folders that a command opens. Until installed the command does nothing.
struct TMenuCommandHooks {
    // The "Additional Information Schedule" dialog, owned by the main window; it unchecks
    // field 2580 when it closes.
    std::function<QDialog*(QWidget* owner)> CreateAdditionalInfoDialog;
    // Starts the desktop's calculator; answers whether one was started.
    std::function<bool()> StartCalculator;
};

TMenuCommandHooks& MenuCommandHooks();

class TMenuCommands {
public:
    TMenuCommands() = delete;

    // Adds every command to the command holder's methods; once, before the menu is built.
    static void RegisterMenuCommands();

    // The question before the open return is replaced: true means go on. A return with
    // unsaved changes is offered for saving (Yes saves, Cancel or a failed save stops).
    static bool HandledSaveCurrentFileMessage();

    static void NewFileExecute(QObject* sender);
    static void OpenFileExecute(QObject* sender);
    static void SaveFileExecute(QObject* sender);
    static void SaveAsFileExecute(QObject* sender);
    static void PreviewPrintExecute(QObject* sender);
    static void MostRecentFilesExecute(int n);
    static void ExitFileExecute(QObject* sender);
    static void TaxReturnViewExecute(QObject* sender);
    static void RetrunToInterviewExecute(QObject* sender);
    static void TaxEstimateExecute(QObject* sender);
    static void CalculatorExecute(QObject* sender);
    static void NotesExecute(QObject* sender);
    static void AdditionalInfoExecute(QObject* sender);
    static void PellinorVolunteerExecute(QObject* sender);
    static void ToggleVIExecute(QObject* sender);
    static void MinExecute(QObject* sender);
    static void MaxExecute(QObject* sender);
    static void ShowExecute(QObject* sender);
    static void HelpCurScreenExecute(QObject* sender);
    static void qarnHelpExecute(QObject* sender);
    static void ContactUsExecute(QObject* sender);
    static void AmendmentsExecute(QObject* sender);
    static void MyGovExecute(QObject* sender);
    static void CheckForUpdatesExecute(QObject* sender);
    static void AboutqarnExecute(QObject* sender);

    // Switches between the interview and the tax return view.
    static void ToggleTaxReturnView(bool toReturnView);
};

// The desktop's calculator, started without a shell; false when none is installed.
bool StartDesktopCalculator();
