// The new-file screens (pages 1 and 2): the check that names and saves a new return
// file when the page is left forward. The two screens differ only in their texts and
// in the characters their file name takes.
#pragma once

#include "screens/common/QuestionScreen.h"
#include "shell/ScreenClasses.h"

class TNewFileScreen : public TQuestionScreen {
    Q_OBJECT

public:
    static constexpr int FileNameField = 930;

    // intro: the first paragraph; fileNameChars: what the file name edit takes.
    TNewFileScreen(QWidget* owner, const char* intro, const char* fileNameChars);

    // Next: the history is cleared, so Back cannot return here; the leave check then
    // names and saves the file.
    void UserYesNo(QObject* sender);
    void CheckValid(QObject* sender, TCloseAction& action);

private:
    // Stores the nine digits and the name, saves, and reads the file back.
    void SaveNewFile(const QString& fullName, const QString& digits);
};
