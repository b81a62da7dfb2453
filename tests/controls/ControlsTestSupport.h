// A shown, active form for tests that move the focus between controls.
#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>
#include <QtGui/QAccessible>
#include <QtGui/QAction>
#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include "../support/TextEntry.h"

namespace qarn::test {

class ShownForm {
public:
    ShownForm() { window.resize(480, 320); }

    // Shows and activates the window so that focus changes send their events.
    void Show()
    {
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        Spin();
    }

    // Runs the queued calls (a refused exit takes the focus back through one).
    static void Spin() { QCoreApplication::processEvents(); }

    // Moves the focus as a Tab key would.
    static void FocusOn(QWidget* control)
    {
        control->setFocus(Qt::TabFocusReason);
        Spin();
    }

    QWidget window;
};

// Every object of a table or tree, itself (as `self`) and its children, that says it has
// the focus.
inline QStringList FocusedParts(QAccessibleInterface* whole, const QString& self)
{
    QStringList focused;
    if (whole->state().focused)
        focused << self;
    for (int i = 0; i < whole->childCount(); ++i)
        if (QAccessibleInterface* child = whole->child(i); child && child->state().focused)
            focused << child->text(QAccessible::Name);
    return focused;
}

} // namespace qarn::test
