/*
 * Writes a shell script that appends its arguments to a calls file, keeps it installed as the
 * desktop opener while the object lives, and parses the file back into one list per run.
 */
#include "ProgramRecorder.h"
#include "TestSupport.h"

#include "platform/Shell.h"

#include <QtCore/QFile>

namespace qarn::test {

ProgramRecorder::ProgramRecorder()
    : script_(HomeDir() + "/recorder.sh")
    , calls_(HomeDir() + "/recorder.calls")
{
    // The script only appends, so calls left by an earlier recorder in the same home would be
    // counted as new.
    QFile::remove(calls_);
    QFile file(script_);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // NUL-separated: the count, then each argument as it arrived.
        file.write("#!/bin/sh\nprintf '%s\\0' \"$#\" \"$@\" >> '" + calls_.toUtf8() + "'\n");
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    qarn::platform::SetDesktopOpener(script_, true);
}

ProgramRecorder::~ProgramRecorder()
{
    qarn::platform::SetDesktopOpener(QString());
}

QList<QStringList> ProgramRecorder::Calls() const
{
    QList<QStringList> calls;
    QFile file(calls_);
    if (!file.open(QIODevice::ReadOnly))
        return calls;
    QList<QByteArray> parts = file.readAll().split('\0');
    // Each record ends in a NUL, so the split leaves one empty piece at the end. A run with a and
    // b reads as 2, a, b.
    parts.removeLast();
    for (qsizetype i = 0; i < parts.size();) {
        const int count = parts[i++].toInt();
        QStringList args;
        for (int k = 0; k < count && i < parts.size(); ++k)
            args.append(QString::fromUtf8(parts[i++]));
        calls.append(args);
    }
    return calls;
}

} // namespace qarn::test
