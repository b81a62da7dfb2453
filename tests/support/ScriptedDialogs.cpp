/*
 * Records each request before answering it from the front of its queue; an empty queue adds a test
 * failure and returns at once.
 */
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace qarn::test {

int ScriptedDialogs::MessageDlg(const MessageBoxRequest& request)
{
    shown_.append(request);
    if (answers_.isEmpty()) {
        ADD_FAILURE() << "unexpected message box: " << request.text.toStdString();
        return mrNone;
    }
    return answers_.takeFirst();
}

bool ScriptedDialogs::FileDialog(const FileDialogRequest& request, QString& fileName)
{
    fileDialogs_.append(request);
    if (fileAnswers_.isEmpty()) {
        ADD_FAILURE() << "unexpected file dialog: " << request.title.toStdString();
        return false;
    }
    const QString answer = fileAnswers_.takeFirst();
    // An empty entry means cancelled, so fileName keeps what the caller passed in.
    if (answer.isEmpty())
        return false;
    fileName = answer;
    return true;
}

void ScriptedDialogs::Reset()
{
    answers_.clear();
    shown_.clear();
    showing_ = false;
    fileAnswers_.clear();
    fileDialogs_.clear();
}

ScriptedDialogs& Dialogs()
{
    // One object serves the whole process, so queued answers last until Reset.
    static ScriptedDialogs dialogs;
    return dialogs;
}

} // namespace qarn::test
