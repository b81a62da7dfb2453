// The log viewer of the about box: the log file's name, a button that shows its folder
// and the log, read-only.
#pragma once

#include <QtWidgets/QDialog>

class QAction;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TLogViewerForm : public QDialog {
    Q_OBJECT

public:
    // Builds the viewer and loads the log into it.
    explicit TLogViewerForm(QWidget* owner = nullptr);

    // The log file's full name and the whole log text (empty without a log); of a log
    // larger than is read, its last lines under a note that earlier ones are left out.
    void LoadData();
    // Opens the log's folder in the desktop's file browser.
    void btnShowFolderClick();

    QLineEdit* txtFilePath = nullptr;
    QPushButton* btnShowFolder = nullptr;
    QPlainTextEdit* memLogMessages = nullptr;
    QAction* actShowInFolder = nullptr;
};
