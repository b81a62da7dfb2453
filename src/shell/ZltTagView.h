// The lodgment tag view of the Helpdesk menu: the return's lodgment text as it would be
// lodged, rebuilt when the view opens.
#pragma once

#include <QtWidgets/QDialog>

#include <functional>

class QPlainTextEdit;

// The builder of the lodgment text lives with the online client, above the shell; the
// program installs it at start-up. The default builds nothing.
struct TZltTagViewHooks {
    std::function<void()> PrepZlt = [] {};
};
TZltTagViewHooks& ZltTagViewHooks();

class TfrmZltTag : public QDialog {
    Q_OBJECT

public:
    // Recomputes the totals of worksheet kind 1486, rebuilds field 2348 and shows it.
    explicit TfrmZltTag(QWidget* parent = nullptr);

    QPlainTextEdit* mZLTTags = nullptr;
};
