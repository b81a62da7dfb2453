// How the controls read a key event: the character it types and the modifiers held.
#pragma once

#include <QtCore/QChar>
#include <QtCore/Qt>

class QKeyEvent;

namespace MorvikKeys {

// The character the key types; none for keys without a printable character and for
// shortcuts with Ctrl or Command.
QChar TypedChar(const QKeyEvent* event);
// The modifiers held, without the keypad flag (which says where a key sits).
Qt::KeyboardModifiers ShiftState(const QKeyEvent* event);
bool IsEnter(int key);
// Control characters (Tab, Enter, Ctrl+letter) are keys, not typing.
bool CarriesCharacter(QChar c);
// The key that types the character, as the key filters see it (the upper-case letter's).
int KeyOf(QChar c);
// True for the describe-yourself key (Ctrl+T or Cmd+T alone).
bool IsSpeechKey(const QKeyEvent* event);

} // namespace MorvikKeys
