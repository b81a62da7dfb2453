// The prompt for the tax file number that unlocks a return file being opened.
#pragma once

#include <QtCore/QString>

// Asks in the program's input box, which takes only digits and blanks as typed; a text
// without 7 to 9 digits is refused with a message and asked again. True with the text
// typed, false when cancelled.
bool AskTaxFileNumber(QString& text);
// Puts the prompt behind the Open command; run once at start-up.
void InstallTFNPrompt();
