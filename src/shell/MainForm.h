// The program's main window as the rest of the shell reaches it. The main window
// registers itself when it is created; until then there is none.
#pragma once

class QWidget;

// nullptr before the main window exists and after it is gone.
QWidget* ApplicationMainForm();
void SetApplicationMainForm(QWidget* form);
