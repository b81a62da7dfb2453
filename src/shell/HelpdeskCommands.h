// The commands of the Helpdesk menu, for support staff assisting a taxpayer. The menu is
// shown only in helpdesk mode, which this program never turns on; the navigation
// commands also test the mode themselves.
#pragma once

#include <QtCore/QSize>
#include <QtCore/QString>

class QObject;

class THelpdeskCommands {
public:
    THelpdeskCommands() = delete;

    // Asks for a page number and shows that page.
    static void JumpExecute(QObject* sender);
    // Lists the ten newest pages of the history, newest first.
    static void Last10ScreensExecute(QObject* sender);
    static void LoadNextScreenExecute(QObject* sender);
    static void LoadPrevScreenExecute(QObject* sender);
    static void ScreenDumpExecute(QObject* sender);
    static void PrintScreenExecute(QObject* sender);
    static void ToggleScreenDataLogExecute(QObject* sender);
    // The lodgment text of the return, rebuilt and shown in a modal window.
    static void CreateZLTExecute(QObject* sender);
    // The window that reads and writes one field; one for the whole run, not modal.
    static void ShowTagsExecute(QObject* sender);
    // The Internals window, modal; no menu item runs it.
    static void InternalsExecute(QObject* sender);
    // Switches the display of text variables on the main window's labels.
    static void ToggleSystemParamExecute(QObject* sender);
    // Removes the lodgment record, so that the return can be changed and lodged again,
    // and rewrites a saved return.
    static void ClearLodgDetailsExecute(QObject* sender);

    // Save As without the embedded rollover block.
    static void SaveWithoutRolloverXMLExecute(QObject* sender);
    // Gives the main window its default size for the screen.
    static void ResetAppSizeExecute(QObject* sender);

    // The size ResetAppSizeExecute gives on a screen of that size.
    static QSize ResetSizeFor(const QSize& screen);
    // The text Last10ScreensExecute shows.
    static QString Last10ScreensText();
};
