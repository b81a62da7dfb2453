// The program's own input box: one line of text with an optional filter of allowed
// characters, shown modally.
#pragma once

#include <QtCore/Qt>
#include <QtWidgets/QDialog>

class TTaxButton;
class TTaxEdit;
class TTextLbl;

class TfInputBox : public QDialog {
    Q_OBJECT

public:
    // The entered text when the user confirms with OK; empty text otherwise.
    static QString InputBox(const QString& caption, const QString& question, const QString& defaultText,
                            const QString& validChars);
    // True when the user confirms with OK; value then receives the entered text and is
    // left alone otherwise. The box starts empty.
    static bool InputQuery(const QString& caption, const QString& question, QString& value,
                           const QString& validChars);
    static bool ShowForm(const QString& caption, const QString& question, const QString& defaultText,
                         QString& value, const QString& validChars);

    explicit TfInputBox(QWidget* parent = nullptr);

    // Lets through the allowed characters, Backspace, Escape and Enter; swallows every
    // other key, also keys without a character.
    void eInputKeyDown(QObject* sender, int& key, QChar& keyChar, Qt::KeyboardModifiers shift);
    void FormShow();
    void FormKeyUp(int key);

    TTaxButton* bOK = nullptr;
    TTaxButton* bCancel = nullptr;
    TTaxEdit* eInput = nullptr;
    TTextLbl* lWhatToEnter = nullptr;
    QWidget* lytMain = nullptr;

public slots:
    // Cancel, Escape and closing the window all answer Cancel.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab, which move the focus before any key handling, are swallowed with
    // the other keys while a filter is set.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString fValidChars;
};
