// A stand-in program that appends its argument list to a file, so a test sees exactly
// what was started (and that nothing else ran). Installed as the desktop's opener.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace qarn::test {

class ProgramRecorder {
public:
    // Writes the script into the test's home folder and installs it as the opener.
    ProgramRecorder();
    // Puts the real opener back.
    ~ProgramRecorder();
    ProgramRecorder(const ProgramRecorder&) = delete;
    ProgramRecorder& operator=(const ProgramRecorder&) = delete;

    const QString& Path() const { return script_; }
    // The argument lists of every run, oldest first.
    QList<QStringList> Calls() const;

private:
    QString script_;
    QString calls_;
};

} // namespace qarn::test
