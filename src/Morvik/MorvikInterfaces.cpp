/*
 * Reaches a control's tag through Qt's property system, so it works on a plain QObject, and passes
 * hint calls on to the shared hint panel. The describe-yourself key is recognised here as well.
 */
#include "Morvik/MorvikInterfaces.h"

#include "Morvik/HintPanelSingleton.h"

#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <QtWidgets/QWidget>

void TQarnCtrlBinding::SetKVOFieldId(int value)
{
    fKVOFieldId = IQarnCtrlCommonInterfaceMethods::SetKVOFieldIdRange(value);
}

int ControlTag(const QObject* control)
{
    // A missing property gives an invalid QVariant, whose toInt() is 0, the same answer as for a
    // null control.
    return control ? control->property("Tag").toInt() : 0;
}

void SetControlTag(QObject* control, int tag)
{
    if (control)
        control->setProperty("Tag", tag);
}

int IQarnCtrlCommonInterfaceMethods::SetKVOFieldIdRange(int value)
{
    return value;
}

void IQarnCtrlCommonInterfaceMethods::ShowHint(QWidget* sender, const QString& hintText, float x, float y)
{
    ShowHint(sender, hintText, THintPanel::DefaultMaxHintWidth, x, y);
}

void IQarnCtrlCommonInterfaceMethods::ShowHint(QWidget* sender, const QString& hintText, int maxHintWidth, float x,
                                               float y)
{
    if (!sender)
        return;
    THintPanel::NewInstance(sender)->ShowHint(sender, hintText, maxHintWidth, x, y);
}

void IQarnCtrlCommonInterfaceMethods::HideHint(QWidget* sender)
{
    // With no panel there is no hint to cancel, so nothing happens.
    if (THintPanel* panel = THintPanel::Instance())
        panel->CancelHint(sender);
}

bool IQarnCtrlCommonInterfaceMethods::VIKeyDown(int& key, QChar& keyChar, Qt::KeyboardModifiers shift)
{
    // The keypad flag says where a key sits, not which modifiers are held.
    shift &= ~Qt::KeypadModifier;
    // The modifiers are compared as a whole: Ctrl+T matches, while Ctrl+Shift+T fails and leaves
    // key and character untouched.
    if ((shift == Qt::ControlModifier || shift == Qt::MetaModifier) && key == Qt::Key_T) {
        key = 0;
        keyChar = QChar(0);
        return true;
    }
    return false;
}
