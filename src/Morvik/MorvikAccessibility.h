// How our controls speak to the screen reader: each answers a control text and a role;
// one accessibility factory hands Qt (AT-SPI on Linux) exactly that text as the
// accessible name and the role mapped to Qt's nearest role.
#pragma once

#include <QtCore/QString>
#include <QtGui/QAccessible>

class QWidget;

enum class TAccessibleRole { StaticText, Cell, Text, Button, CheckBox, RadioButton, Grid, List, Slider, ComboBox, TabGroup };

// Implemented by every own control, field-bound or not.
class IMorvikAccessible {
public:
    virtual ~IMorvikAccessible() = default;
    virtual QString GetControlText() const = 0;
    virtual TAccessibleRole GetRole() const = 0;
    // A password control: its text never leaves it.
    virtual bool IsPasswordControl() const { return false; }
};

QAccessible::Role ToQAccessibleRole(TAccessibleRole role);

// Registers the factory once; every own control calls it when it is created.
void InstallMorvikAccessibility();

// Tells the screen reader that the control has the focus now.
void AnnounceFocus(QWidget* control);
