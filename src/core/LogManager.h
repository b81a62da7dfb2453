// The program's log: one line per event appended to the log file of the income year.
// Writing never raises and never disturbs the caller.
#pragma once

#include <QtCore/QString>

class QObject;

enum class TLogMessageType { INFO, ERROR, DEBUG };
enum class TLogFunctionalArea { ALERTS, LODGMENT, PREFILLING, PRINTING, ROLLOVER, VERIFICATION, GENERAL, MYGOV };

void WriteLog(TLogMessageType type, TLogFunctionalArea area, const QString& text);
void WriteGeneralInfoLog(const QString& text);
void WriteDebugInfoLog(const QString& text);
void WriteDataExists(bool confirmed);
// Logs "User selected " and the caption (without "&", trimmed) of a control with a caption.
void WriteButtonClickLog(const QObject* control);

QString GetLogFilePath();
QString GetLogFilePathAndName();
void WriteToFile(const QString& text, const QString& fileName);
// The file's lines, each ended by CR LF; empty when it is missing or unreadable. Of a
// file larger than the program reads (MaxLogFileBytes), only the last lines within that
// size, and earlierLinesLeftOut (when given) is set.
QString ReadFromFile(const QString& fileName, bool* earlierLinesLeftOut = nullptr);
QString ReadLog(bool* earlierLinesLeftOut = nullptr);
// Opens the folder in the desktop's file browser; when none can be started the user is
// told where the folder is and the log says why. True when the browser was started.
bool ShowFolder(const QString& folder);
void ShowWarningToHelpDeskUserOnce(const QString& fileName);
