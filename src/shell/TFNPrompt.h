// The prompt for the tax file number that unlocks a return file being opened.
#pragma once

#include <QtCore/QString>

// Asks in the program's input box; true with the text typed, false when cancelled.
bool AskTaxFileNumber(QString& text);
// Puts the prompt behind the Open command; run once at start-up.
void InstallTFNPrompt();
