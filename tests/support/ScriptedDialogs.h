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
    int PendingAnswers() const { return int(answers_.size()); }
    void Reset();

private:
    QList<int> answers_;
    QList<MessageBoxRequest> shown_;
    bool showing_ = false;
};

// The responder installed for the running test.
ScriptedDialogs& Dialogs();

} // namespace qarn::test
