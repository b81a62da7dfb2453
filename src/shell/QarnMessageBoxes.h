// The program's message boxes: the dialog service that the core's qarnMessageDlg shows
// its boxes through, on the platform's modal message box.
#pragma once

#include "core/MessageDlg.h"

class QMessageBox;

class TQarnMessageBoxes final : public IDialogService {
public:
    int MessageDlg(const MessageBoxRequest& request) override;
    bool IsShowingMessageDialog() const override { return fShowing; }
    bool FileDialog(const FileDialogRequest& request, QString& fileName) override;

    // The box of a request, with the modal result of each of its buttons as the
    // property "ModalResult"; the caller owns it.
    static QMessageBox* CreateBox(const MessageBoxRequest& request);
    // The title a box of that kind carries (the request's caption is not shown).
    static QString TitleOf(TMsgDlgType type);

private:
    bool fShowing = false;
};

// Puts the program's message boxes behind qarnMessageDlg; run once at start-up.
void InstallQarnMessageBoxes();
