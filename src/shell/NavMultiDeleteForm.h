// The multi-delete navigator pane, shown beside a grid whose ticked rows can be deleted
// at once. The pane has no behaviour of its own: the host connects the delete button to
// the shown screen's row deletion.
#pragma once

#include <QtWidgets/QWidget>

class TQarnPanel;
class TTaxButton;
class TTextLbl;

class TNavMultiDeleteForm : public QWidget {
    Q_OBJECT

public:
    explicit TNavMultiDeleteForm(QWidget* owner);

    TQarnPanel* Panel1 = nullptr;
    QWidget* Layout1 = nullptr;
    TTextLbl* lblGridInformation = nullptr;
    QWidget* lytButton = nullptr;
    TTaxButton* bMultiDelete = nullptr;
};
