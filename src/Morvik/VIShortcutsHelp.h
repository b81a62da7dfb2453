// The list of keyboard shortcuts for vision-impaired users, shown modally from the
// menus' shortcut-keys command.
#pragma once

#include <QtCore/QStringList>
#include <QtWidgets/QDialog>

class TTaxButton;
class TTextLbl;

class TfVIShortCuts : public QDialog {
    Q_OBJECT

public:
    // Shows the dialog modally and frees it when it closes.
    static void Execute();
    // The lines of the shortcut page, in order.
    static QStringList HelpLines();

    explicit TfVIShortCuts(QWidget* parent = nullptr);

    TTextLbl* lblHelpMac = nullptr;
    TTaxButton* btnClose = nullptr;
    QWidget* LayoutMac = nullptr;
};
