// The calculations on the choice table: the net gain of every row and of the module,
// the automatic application of losses with the method choices, and the resets.
#pragma once

#include "cgt/CGTChoiceTable.h"

// Net gains of every row, list 801, the applied-loss split, the loss table, field 1578
// and the formatted net capital gain the screen shows.
void CalculateNetGains(TChoiceTable& table, bool displayMode);

// The three stages "Let Qarn make all choices" runs once the user has agreed; the
// applied columns are emptied first. The table is left sorted by "2,22".
void ProcessColLossChoices(TChoiceTable& table);
void ProcessOthLossChoices(TChoiceTable& table);
void ProcessMethodChoice(TChoiceTable& table);
void ApplyLossChoices(TChoiceTable& table);

// Rebuilds both tables from their sources, empties the method and deferral answers and
// the applied losses asked for, then recomputes the net gains.
void ResetChoices(TChoiceTable& table, bool displayMode, bool clearOther, bool clearCollectable);

// Puts the calculations, the write-back and the schedule into ChoiceTableCalcs(). The program's start-up calls it once.
void InstallChoiceTableCalcs();
