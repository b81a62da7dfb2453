// The key filter of the Qarn-password edits (pages 319 and 8213): hex digits only, a
// lower-case letter typed as its upper-case form.
#pragma once

#include <QtCore/QChar>

class TTaxEdit;

// From the edit's key-down handler; clears key and keyChar for what it drops or types
// itself. Keys that type no character pass.
void FilterHexPasswordKey(TTaxEdit& edit, int& key, QChar& keyChar);
