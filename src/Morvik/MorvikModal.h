// The controls' own modal dialogs (the shortcut help, the input box) run through one
// runner. The program's runner is the dialog's own event loop; tests install one that
// drives the dialog and answers, so that no test blocks on a modal window.
#pragma once

#include <functional>

class QDialog;

// Runs the dialog modally and answers its result (a TModalResult).
using TModalRunner = std::function<int(QDialog& dialog)>;

// An empty runner puts back the dialog's own event loop.
void InstallModalRunner(TModalRunner runner);
int RunModal(QDialog& dialog);
