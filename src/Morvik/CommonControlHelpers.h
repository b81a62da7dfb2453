// The shared helpers that take a control: the edit form of the e-mail check, enabling
// a typed edit so that a screen reader still reaches it, the selected grid row, the
// interview buttons' permission to act, and the question before a changed tax file
// number or date of birth deletes a downloaded Medicare statement, and the parts of text
// entry that the typed edit and the grid's text cells share.
#pragma once

#include <QtCore/QChar>
#include <QtCore/QString>

#include <functional>

class QAbstractButton;
class QDropEvent;
class QLineEdit;
class QMenu;
class QarnGrid;
class TTaxEdit;

// ValidateEmail of the edit's text.
bool ValidateEmail(const QLineEdit* edit);
// Always true; the Next, Back and Yes/No buttons of the interview ask it before they act.
bool IsButtonAllowedToDoItsThing(const QAbstractButton* button);
// The grid's selected row, counted from 1.
int getSelectedCell(const QarnGrid* grid);
// enable: editable and enabled. Otherwise read-only, and enabled only in
// vision-impaired mode so that the screen reader still reaches it. With
// changeFocusColour the edit's focus-colour flag follows enable.
void EnableOrDisableField(TTaxEdit* edit, bool enable, bool changeFocusColour);

// Before a changed tax file number (or date of birth, with a DOB edit) is taken, asks
// whether the downloaded Medicare statement may go: Yes clears its fields; any other
// answer puts the old number (and date) back into the edits, focuses the edit that
// changed and turns proceed off. Nothing happens inside the capital gains module, with
// proceed already off, or without a stored number, date of birth or statement.
bool CascadeTFN_Changes(QLineEdit* tfnEdit, QLineEdit* dobEdit, bool& proceed);

// The text the edit would show with its selection (or, without one, the caret's place)
// replaced by inserted; from: where inserted goes in.
QString WithSelectionReplaced(const QLineEdit* edit, const QString& inserted, int* from = nullptr);

// Ends the edit's current undo step, as the platform's own paste does before and after it
// inserts: a paste is undone alone, not with the typing around it. Selection and caret
// stay as they were.
void EndUndoStep(QLineEdit* edit);

// Puts the control's own routines in place of the platform's Paste, Cut, Delete, Undo and
// Redo of a line edit's standard context menu: each is replaced whole by an action of the
// same caption (with its shortcut text), enabled state and place, which runs only the
// routine, so that the platform never changes the text past the control's checks. An
// empty routine keeps the platform's action.
void RedirectMenuEdits(QMenu* menu, QLineEdit* edit, const std::function<void()>& paste,
                       const std::function<void()>& cut, const std::function<void()>& erase,
                       const std::function<void()>& undo = {}, const std::function<void()>& redo = {});

// A typed, pasted or dropped text refused whole: the beep, and the box saying why where
// there is a reason (an empty reason beeps only).
void RefuseEnteredText(const QString& why);

// The text a drop brings into a line edit, with the caret put where it is dropped; empty
// when the edit takes no drop (read-only, no text, or text dragged within itself). The
// drop copies: the text dragged stays where it came from.
QString DroppedText(QLineEdit* edit, QDropEvent* event);
