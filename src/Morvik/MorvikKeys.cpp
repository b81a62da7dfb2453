/*
 * Reduces a Qt key event to the character, modifiers and key code that the key handlers work with.
 */
#include "Morvik/MorvikKeys.h"

#include "Morvik/MorvikInterfaces.h"

#include <QtGui/QKeyEvent>

namespace MorvikKeys {

QChar TypedChar(const QKeyEvent* event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return QChar(0);
    const QString text = event->text();
    if (text.isEmpty())
        return QChar(0);
    // Only the first UTF-16 unit of the event's text is looked at.
    const QChar c = text.at(0);
    if (c.unicode() < 0x20 || c.unicode() == 0x7F)
        return QChar(0);
    return c;
}

Qt::KeyboardModifiers ShiftState(const QKeyEvent* event)
{
    return event->modifiers() & ~Qt::KeypadModifier;
}

bool IsEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool CarriesCharacter(QChar c)
{
    return c.unicode() >= 0x20 && c.unicode() != 0x7F;
}

int KeyOf(QChar c)
{
    // 'a' (0x61) becomes 0x41, which is Qt::Key_A; 'é' (0xE9) lies outside ASCII and gives
    // Key_unknown.
    return c.unicode() < 0x80 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown);
}

bool IsSpeechKey(const QKeyEvent* event)
{
    // VIKeyDown clears what it consumes, so it gets local copies and the event stays as it was.
    int key = event->key();
    QChar keyChar = TypedChar(event);
    return IQarnCtrlCommonInterfaceMethods::VIKeyDown(key, keyChar, ShiftState(event));
}

} // namespace MorvikKeys
