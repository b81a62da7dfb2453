// Drives the interview as a user would: shows a page in the real host, finds a bound
// control by its tag, types into it and clicks it with QTest, presses the host's
// buttons, and reads the current page. The field store is read with its own routines.
//
// The driver reaches the host through the core's host seam and the host's widget tree
// only, so it links against the core alone; the test creates the host (from the shell)
// and hands it over.
#pragma once

#include <QtCore/QString>

class QTimer;
class QWidget;

namespace qarn::test {

class PageDriver {
public:
    // host: the interview host, already created inside its window.
    explicit PageDriver(QWidget* host);

    // Makes the page current and has the host show it; answers the page now current
    // (another one when the page was redirected or refused).
    int Show(int pageIndex);
    int Page() const;

    // The shown screen (the host's screen area's screen); nullptr when none is shown.
    QWidget* Screen() const;
    // The first control of the shown screen bound to the field, depth-first; nullptr
    // when none is.
    QWidget* Control(int tag) const;
    template <class T>
    T* ControlAs(int tag) const
    {
        return qobject_cast<T*>(Control(tag));
    }

    // Focuses the bound control, selects what it holds and types the text.
    void Type(int tag, const QString& text);
    // A left click in the middle of the bound control.
    void Click(int tag);
    // Clicks one of the host's buttons: "btnNext", "btnPrev", "btnYes", "btnNo", "btnHelp".
    void Press(const QString& buttonName);

    // Runs the host's after-show step when it is due (see HeldTimers).
    void WaitForAfterShow();
    QTimer* AfterShowTimer() const;
    // Shows the page a screen asked for on the host's timer (ShowNewScreenFromChild with
    // the timer), running first what was due before it (see HeldTimers).
    void WaitForNewScreen();

private:
    QWidget* host_;
};

} // namespace qarn::test
