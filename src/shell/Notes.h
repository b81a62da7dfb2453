// The user's notes: a notepad kept inside the return (field 399, one list entry per
// line) that is never sent to the agency.
#pragma once

#include <QtWidgets/QDialog>

class QPlainTextEdit;
class TQarnPanel;
class TTaxButton;
class TTextLbl;

class TNotesForm : public QDialog {
    Q_OBJECT

public:
    static constexpr int NotesField = 399;

    explicit TNotesForm(QWidget* parent = nullptr);

    // The notes command: shows the notes modally.
    static void Execute(QWidget* parent);

    // Loads the memo from the field; nothing counts as changed yet.
    void FormShow();
    // Writes the memo back into the field; a change marks the return as changed.
    void FormClose();

    bool Modified() const { return modified; }

    TQarnPanel* TopPanel = nullptr;
    TTextLbl* TextLbl1 = nullptr;
    TTaxButton* BtnCancel = nullptr;
    QPlainTextEdit* Notes = nullptr;

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool modified = false;
    bool fLoading = false;
};
