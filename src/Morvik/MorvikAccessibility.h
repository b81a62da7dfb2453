// How our controls speak to the screen reader: each answers a control text and a role;
// one accessibility factory hands Qt (AT-SPI on Linux) the control's caption as the
// accessible name, its value and state apart, and the actions a click would do.
#pragma once

#include <QtCore/QString>
#include <QtGui/QAccessible>

class QWidget;

enum class TAccessibleRole { StaticText, Cell, Text, Button, CheckBox, RadioButton, Grid, List, Slider, ComboBox, TabGroup };

// Implemented by every own control, field-bound or not.
class IMorvikAccessible {
public:
    virtual ~IMorvikAccessible() = default;
    // The spoken description the control composes for the speech hook.
    virtual QString GetControlText() const = 0;
    virtual TAccessibleRole GetRole() const = 0;
    // A password control: its text never leaves it.
    virtual bool IsPasswordControl() const { return false; }
    // What a screen reader reads: the caption as the name (one line), the value and the
    // spoken hints apart. By default the control text on one line and nothing else.
    virtual QString AccessibleName() const;
    virtual QString AccessibleValue() const { return QString(); }
    virtual QString AccessibleDescription() const { return QString(); }
    // A control whose parts the reader meets one by one (a table and its cells) answers
    // through an interface of its own; nullptr for the common one.
    virtual QAccessibleInterface* NewAccessibleInterface() { return nullptr; }
    // A table: where one of its child controls (a cell's editor) stands, row and column
    // from 0; false when the control stands in none of its cells. The table's interface
    // has the column headers as its first children, one a column.
    virtual bool AccessibleCellOf(const QWidget* part, int& row, int& column) const
    {
        (void)part;
        (void)row;
        (void)column;
        return false;
    }
};

QAccessible::Role ToQAccessibleRole(TAccessibleRole role);

// Registers the factory once; every own control calls it when it is created.
void InstallMorvikAccessibility();

// Tells the screen reader that the control has the focus now.
void AnnounceFocus(QWidget* control);

// The text on one line: every run of line breaks one blank, no blanks at either end.
QString AccessibleLine(const QString& text);

// A box's spoken text and its own caption as one name, each said once: where one holds
// the other, the longer alone.
QString SpokenAndCaption(const QString& spoken, const QString& caption);

// The caption a label gives the control as its buddy, without its key mark; empty when
// no label names it.
QString BuddyCaption(const QWidget* control);

// The control's name for a screen reader: its own caption on one line, else the text of
// the label kept beside it, else its buddy label's caption.
QString CaptionOf(const QWidget* control, const QString& ownCaption, const QWidget* label = nullptr);
