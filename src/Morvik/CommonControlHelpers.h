// The shared helpers that take a control: the edit form of the e-mail check, enabling
// a typed edit so that a screen reader still reaches it, the selected grid row, and the
// interview buttons' permission to act.
#pragma once

class QAbstractButton;
class QLineEdit;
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
