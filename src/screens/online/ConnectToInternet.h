// The prompt shown before the program contacts the KVO: the user confirms that the
// computer is online and is reminded to keep it safe. It tests no network.
#pragma once

#include <QtWidgets/QDialog>

class TTaxButton;
class TTextLbl;

class TConnectToInternetForm : public QDialog {
    Q_OBJECT

public:
    explicit TConnectToInternetForm(QWidget* parent = nullptr);

    void FormCreate();

    TTextLbl* TextLbl = nullptr;
    TTaxButton* OkayButton = nullptr;
    TTaxButton* CancelButton = nullptr;

protected:
    void reject() override;
};

// Shows the prompt modally; true only when it was closed with OK. The dialog is freed on
// every path.
bool ConnectedToInternet();
