// The platform's file dialogs behind the dialog service's file requests.
#pragma once

#include "core/MessageDlg.h"

class QFileDialog;
class QWidget;

// The dialog of a request, ready to run; the caller owns it.
QFileDialog* CreateQarnFileDialog(const FileDialogRequest& request, QWidget* parent = nullptr);
// Runs it modally: true with the chosen full name, false when cancelled.
bool ShowQarnFileDialog(const FileDialogRequest& request, QString& fileName);
