// Small helpers for starting programs, sounding the bell and copying files.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

// How DoShellExecute starts a command that is no web address.
struct TCommandLine {
    QString program;
    QStringList arguments;
    bool wait = true;
};

// The command's and the parameters' words (quotes honoured, nothing else interpreted);
// a lone "&" at the end of the parameters means: do not wait.
TCommandLine ParseCommandLine(const QString& command, const QString& parameters);

// An http:// or https:// command is opened with the desktop's opener (parameters are
// not used); any other command is started as a program with the parameters as its
// arguments, never through a shell. True when it was opened or ran successfully.
bool DoShellExecute(const QString& command, const QString& parameters);

// The bell character to standard error when that is a terminal, else to standard
// output when that is one, else nothing.
void MessageBeep();

// Copies the file's bytes into destination, created or replaced. Copying a file onto
// itself does nothing and answers false.
bool CopyFile(const QString& source, const QString& destination);
