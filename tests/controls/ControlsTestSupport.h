// A shown, active form for tests that move the focus between controls.
#pragma once

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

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

} // namespace qarn::test
