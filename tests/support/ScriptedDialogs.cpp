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

void ScriptedDialogs::Reset()
{
    answers_.clear();
    shown_.clear();
    showing_ = false;
}

ScriptedDialogs& Dialogs()
{
    static ScriptedDialogs dialogs;
    return dialogs;
}

} // namespace qarn::test
