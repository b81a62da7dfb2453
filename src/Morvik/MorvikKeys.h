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
// True for the describe-yourself key (Ctrl+T or Cmd+T alone).
bool IsSpeechKey(const QKeyEvent* event);

} // namespace MorvikKeys
