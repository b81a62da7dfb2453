// The shared helpers that take a control: the edit form of the e-mail check, enabling
// a typed edit so that a screen reader still reaches it, the selected grid row, the
// interview buttons' permission to act, and the question before a changed tax file
// number or date of birth deletes a downloaded Medicare statement, and pasting into an
// edit as if typed.
#pragma once

#include <QtCore/QChar>
#include <QtCore/QString>

#include <functional>

class QAbstractButton;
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

// Types the text into the edit one character at a time through typeOne, which answers
// false for a character it refuses: the edit then gets back its text, selection and caret,
// and the answer is false. A paste so ends as if typed, or not at all.
bool TypeInWhole(QLineEdit* edit, const QString& text, const std::function<bool(QChar)>& typeOne);

// Points the Paste of a line edit's standard context menu at paste, in place of the
// platform's, which would take the clipboard in past the control's own checks.
void RedirectMenuPaste(QMenu* menu, QLineEdit* edit, const std::function<void()>& paste);
