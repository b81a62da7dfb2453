// The Save, Save As and Open commands around the return file: the file dialogs and
// their name rules, the prompt for the tax file number that unlocks a file, progress,
// log lines, the recent-files list, the refusal to save a lodged or unfinished return
// and the correction of the interview position after an open. The shell's parts come
// through InterviewHost() and SaveOpenHooks(), the totals through CalcHooks().
#pragma once

#include <QtCore/QString>

#include <functional>

struct TSaveOpenHooks {
    // Asks for the tax file number of the file being opened (the shell's input box):
    // true with the text typed, false when cancelled. Until installed: cancelled.
    std::function<bool(QString& text)> AskTaxFileNumber = [](QString&) { return false; };
};

// The installed slots; assign TSaveOpenHooks() to put the defaults back.
TSaveOpenHooks& SaveOpenHooks();

extern const QString MustCompleteSectionMessage; // "You must complete this section before saving."
extern const QString NoTaxFileNumberMessage;
extern const QString BadExtensionMessage;        // "The file extension must be .TAX"
extern const QString InvalidFileNameMessage;     // "Invalid file name."

// What a checked name is for: an existing file keeps its name as it is on the disk;
// a new file gets its name in upper case unless that names another existing file.
enum class TFileNameUse { Open, SaveAs };

// Checks and normalises a return file name. Trimmed; a name without "." gets ".tax",
// one whose only "." ends it gets "tax"; the extension must then be ".TAX" in any
// letter case. Letters, digits, blank, "-", "." and "~" only, not beginning with ".".
// fullName: the folder (the Documents folder when none is given) and the name, its
// letter case by use. badExtension implies invalid.
void ValidateFileName(const QString& fileName, bool& invalid, bool& badExtension, QString& fullName,
                      TFileNameUse use);

// Saves the return under the name (the current one for a command, Save As's choice).
// Refused with a message while a worksheet panel is open; an empty name saves nothing.
// True when the file was written. A failed write is reported and raises EAbort.
bool SaveData(const QString& fileName, bool showProgress, bool includeXMLBlock);
// Opens a return file; the load result. With addToRecentFiles a completely read file
// heads the recent-files list. An error raised while reading is reported and raises
// EAbort.
int LoadData(const QString& fileName, bool addToRecentFiles = true);
// Reads last year's file for the rollover (the caller sets the rollover mode); no log,
// no recent files, errors pass through.
int LoadRolloverData(const QString& fileName);

// The Save and Save As commands; true when saved.
bool SaveReturn(bool saveAs, bool includeXMLBlock);
// The Save As dialog; true with the full name of a valid choice, false when cancelled.
bool SaveTaxFile(QString& fileName);
// The Open command: the open dialog unless a name is given, then GetTaxFile.
// True when a return was opened.
bool OpenTaxFile(const QString& fileName = QString(), bool showScreen = true);
// Opens the chosen return after asking for its tax file number; true when it is open.
// A return that stays open after a cancel or a failure keeps its state.
bool GetTaxFile(const QString& fileName, bool showScreen);

// The page a return opened on moves to the start of the flow that led to it.
void CorrectPositionAfterOpen(int& question, int& screen);
