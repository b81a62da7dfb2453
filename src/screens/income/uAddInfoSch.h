// The additional information notepad: text for the KVO to consider while it processes
// the return, kept in a list field (926, or 2764 for employee share schemes when opened
// from page 3202). Opened modally by the main menu's command.
#pragma once

#include <QtWidgets/QDialog>

class QTimer;
class TTaxMemo;
class TTextLbl;

class TfrmAddInfoSch : public QDialog {
    Q_OBJECT

public:
    explicit TfrmAddInfoSch(QWidget* owner = nullptr);

    // The list field of the current page.
    static int ListField();
    // The text holds only characters the agency takes.
    static bool ValidText(const QString& text);

    TTaxMemo* Memo() const { return mAddInfo; }

    // Closing through any way (Close, Escape, the window's close box) runs the close
    // query and stores the text.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LoadText();

    TTextLbl* txtlbl1 = nullptr;
    TTaxMemo* mAddInfo = nullptr;
    QTimer* tmrLabelFocus = nullptr;
    int fListField = 0;
};
