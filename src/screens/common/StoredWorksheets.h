// Reading the stored worksheets of a kind without opening them: the open worksheet
// keeps the scratch fields while a screen looks at its siblings.
#pragma once

#include <QtCore/QString>

// How many worksheets of the kind are stored.
int StoredWorksheetCount(int kind);
// The text of a field of stored worksheet number (from 1); empty when it has none.
QString StoredWorksheetText(int kind, int number, int field);
// Whether stored worksheet number holds the field at all.
bool StoredWorksheetHas(int kind, int number, int field);
// Whether stored worksheet number holds the field as a ticked box.
bool StoredWorksheetChecked(int kind, int number, int field);
