/*
 * Builds a dialog around the program's log and fills it as the last step of construction. LoadData
 * may be called again to read the log afresh, since it replaces both the path and the text. The
 * button and the Alt+S action lead to the same handler. The widgets belong to the dialog through
 * their Qt parents, so nothing here deletes them.
 */
#include "shell/LogViewer.h"

#include "core/LogManager.h"

#include <QtGui/QAction>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

// CustomizeWindowHint drops the default title bar buttons, leaving the title and the close button
// named here.
TLogViewerForm::TLogViewerForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("LogViewerForm"));
    setWindowTitle(QStringLiteral("Qarn log viewer"));
    resize(600, 400);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* top = new QWidget(this);
    top->setFixedHeight(30);
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(6, 2, 6, 2);
    auto* pathLabel = new QLabel(QStringLiteral("Log file path"), top);
    topLayout->addWidget(pathLabel);
    txtFilePath = new QLineEdit(top);
    txtFilePath->setObjectName(QStringLiteral("txtFilePath"));
    // The label names the path for a screen reader too.
    pathLabel->setBuddy(txtFilePath);
    txtFilePath->setAccessibleName(pathLabel->text());
    txtFilePath->setReadOnly(true);
    topLayout->addWidget(txtFilePath, 1);
    btnShowFolder = new QPushButton(QStringLiteral("Show in folder"), top);
    btnShowFolder->setObjectName(QStringLiteral("btnShowFolder"));
    // Push buttons in a QDialog are auto-default, so without this Return in the path field would
    // open the folder.
    btnShowFolder->setAutoDefault(false);
    topLayout->addWidget(btnShowFolder);
    layout->addWidget(top);

    memLogMessages = new QPlainTextEdit(this);
    memLogMessages->setObjectName(QStringLiteral("memLogMessages"));
    memLogMessages->setAccessibleName(QStringLiteral("Log messages"));
    memLogMessages->setReadOnly(true);
    memLogMessages->setFont(QFont(QStringLiteral("Arial")));
    memLogMessages->setPlainText(QStringLiteral("Loading Log ..."));
    layout->addWidget(memLogMessages, 1);

    actShowInFolder = new QAction(this);
    actShowInFolder->setShortcut(QKeySequence(Qt::ALT | Qt::Key_S));
    // The action sits in no menu; adding it to the dialog is what makes its shortcut work.
    addAction(actShowInFolder);
    connect(actShowInFolder, &QAction::triggered, this, &TLogViewerForm::btnShowFolderClick);
    connect(btnShowFolder, &QPushButton::clicked, this, &TLogViewerForm::btnShowFolderClick);

    txtFilePath->setFocus(Qt::OtherFocusReason);
    // Comes last because it writes into the path field and the message box made above.
    LoadData();
}

void TLogViewerForm::LoadData()
{
    txtFilePath->setText(GetLogFilePathAndName());
    // The log's lines are joined by CR LF; the viewer shows plain line breaks.
    bool earlierLinesLeftOut = false;
    QString log = ReadLog(&earlierLinesLeftOut);
    // Replaced before the note is added, so the note's own line break is already in the plain
    // form.
    log.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A log grown past what is read shows its latest lines, under a line that says so.
    if (earlierLinesLeftOut)
        log.prepend(QStringLiteral("Earlier lines of the log are not shown. The whole log is in the file named above.\n"));
    memLogMessages->setPlainText(log);
}

void TLogViewerForm::btnShowFolderClick()
{
    // Takes the folder, whereas the path field shows the file's full name.
    ShowFolder(GetLogFilePath());
}
