// When a focus event starts or ends a control's enter and exit handling. A control is
// entered once until it is really left: a window switch or a pop-up taking the focus
// for a while neither leaves it nor enters it again, and the first focus a window
// gives a control on showing enters it.
#pragma once

#include <QtCore/Qt>

class QWidget;

class TEntryState {
public:
    bool Enters(const QWidget* control, Qt::FocusReason reason);
    bool Exits(const QWidget* control, Qt::FocusReason reason);
    bool Entered() const { return FEntered; }

private:
    bool FEntered = false;
};
