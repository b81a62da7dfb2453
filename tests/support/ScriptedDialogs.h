// A dialog service for tests: answers boxes from a queue and records every box shown.
// A box with no queued answer fails the test (no test may block on a modal window).
#pragma once

#include "core/MessageDlg.h"

#include <QtCore/QList>

namespace qarn::test {

class ScriptedDialogs final : public IDialogService {
public:
    // Queue the answer for the next box.
    void Answer(int modalResult) { answers_.append(modalResult); }
    int MessageDlg(const MessageBoxRequest& request) override;
    bool IsShowingMessageDialog() const override { return showing_; }
    // Tests may pretend a box is open to check callers that must then do nothing.
    void SetShowing(bool showing) { showing_ = showing; }

    const QList<MessageBoxRequest>& Shown() const { return shown_; }
    int PendingAnswers() const { return int(answers_.size() + fileAnswers_.size()); }
    void Reset();

    // File dialogs: queue the full name the next one answers, or its cancellation.
    void AnswerFile(const QString& fileName) { fileAnswers_.append(fileName); }
    void CancelFile() { fileAnswers_.append(QString()); }
    bool FileDialog(const FileDialogRequest& request, QString& fileName) override;
    const QList<FileDialogRequest>& FileDialogsShown() const { return fileDialogs_; }

private:
    QList<int> answers_;
    QList<MessageBoxRequest> shown_;
    bool showing_ = false;
    // An empty entry cancels.
    QList<QString> fileAnswers_;
    QList<FileDialogRequest> fileDialogs_;
};

// The responder installed for the running test.
ScriptedDialogs& Dialogs();

} // namespace qarn::test
