// The key filter and text check of the Qarn-password edits (pages 319, 392 and 8213): hex
// digits only, a lower-case letter typed or pasted as its upper-case form.
#pragma once

#include <QtCore/QChar>
#include <QtCore/QString>

class TTaxEdit;

// From the edit's key-down handler; clears key and keyChar for what it drops or types
// itself. Keys that type no character pass.
void FilterHexPasswordKey(TTaxEdit& edit, int& key, QChar& keyChar);

// The edit's check of a text typed or pasted whole: hex digits only, in capitals.
bool HexPasswordText(QString& text);
