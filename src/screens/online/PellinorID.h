// The Pellinor volunteer's identifiers, asked before a volunteer lodges.
#pragma once

#include <QtWidgets/QDialog>

class TTaxButton;
class TTaxEdit;

class TPellinorIDForm : public QDialog {
    Q_OBJECT

public:
    explicit TPellinorIDForm(QWidget* parent = nullptr);

    // Shows the dialog modally; on OK true with the two identifiers, else false and both
    // left as they were. The dialog is freed on every path.
    static bool Execute(QString& volunteerId, QString& centreId);

    TTaxEdit* edtVolunteerId = nullptr;
    TTaxEdit* edtCentreId = nullptr;
    TTaxButton* btnOk = nullptr;
    TTaxButton* btnCancel = nullptr;

private:
    // OK only when both identifiers hold text.
    void edtVolunteerIdChange();
};
