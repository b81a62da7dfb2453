// Qt cannot veto a focus change. A control that refuses to be left (a failed exit
// check) has already lost the focus when it finds out; it asks the keeper to give the
// focus back through a queued call. Until that call has run, the control that received
// the focus in between is only passing through: it must run neither its enter nor its
// exit handling (else two refusing controls would pull the focus to and fro).
#pragma once

#include <QtCore/Qt>

class QWidget;

// How a focus change concerns the control's enter and exit handling.
enum class TFocusMove {
    Real,         // the user or the program moved the focus between controls
    WindowSwitch, // the window, a menu or a pop-up took the focus for a while
    PassThrough,  // the focus is on its way back to a control that refused its exit
    Return,       // the focus came back to this control after its refused exit
};

class TFocusKeeper {
public:
    TFocusKeeper() = delete;

    // Queues the return of the focus to the control. The first request of a focus
    // change wins; later ones wait for it.
    static void KeepFocus(QWidget* control);
    // True while the focus is on its way back to another control.
    static bool IsPassingThrough(const QWidget* control);
    // True while the focus is on its way back to this control.
    static bool IsReturning(const QWidget* control);
    // The control the focus is on its way back to; nullptr when none.
    static QWidget* Returning();
    // The focus just given to the control (by the click that presses it, or by the key
    // that presses it) did not stay there: a control that refused to be left, in the
    // exit handling of that focus change, kept it or is taking it back. A message box
    // shown by the refusal may already have run the return, so the focus itself is asked
    // as well (of a control a click focuses).
    static bool FocusKeptFrom(const QWidget* control);
    // Marks an exit handling under way (the span of a control's focus-out handling):
    // a refusal raised inside it must take the focus back.
    class TExitScope {
    public:
        TExitScope();
        ~TExitScope();
        TExitScope(const TExitScope&) = delete;
        TExitScope& operator=(const TExitScope&) = delete;
    };
    static bool ExitUnderWay();

    // What a focus event of the control means for its enter and exit handling.
    static TFocusMove Classify(const QWidget* control, Qt::FocusReason reason);
};

