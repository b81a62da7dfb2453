/*
 * Turns the focus keeper's verdict on a focus event into a yes or no for the caller, with one flag
 * remembering whether the control is entered.
 */
#include "Morvik/MorvikEntry.h"

#include "Morvik/MorvikFocus.h"

bool TEntryState::Enters(const QWidget* control, Qt::FocusReason reason)
{
    const TFocusMove move = TFocusKeeper::Classify(control, reason);
    if (move == TFocusMove::PassThrough || move == TFocusMove::Return)
        return false;
    // A window switch on a control not yet entered falls through and counts as its entry.
    if (move == TFocusMove::WindowSwitch && FEntered)
        return false;
    FEntered = true;
    return true;
}

bool TEntryState::Exits(const QWidget* control, Qt::FocusReason reason)
{
    if (TFocusKeeper::Classify(control, reason) != TFocusMove::Real)
        return false;
    FEntered = false;
    return true;
}
