// What the forestry scheme pages share: the list texts, the Yes test of a stored
// answer and the worksheet the amount pages work on.
#pragma once

#include "screens/common/QuestionScreen.h"

#include <array>

class TQarnComboBox;

constexpr int FMISAnotherInterestPage = 3005;

// The list emptied and the texts added in order.
void InitialiseCombobox(TQarnComboBox* list, const std::array<const char*, 2>& texts);
// "Yes", letter case ignored.
bool IsYesText(const QString& text);
bool FieldIsYes(int field);
// The amount pages open the worksheet chosen on the interest page.
void OpenFMISWorksheetLeftFrom();
// Stores the open worksheet under the worksheet last left (after the screen's controls),
// then works out the participant type's total. The total opens and frees every interest:
// the one the page shows is opened again, so that the page, left later or checked again,
// stores all of it and not only its own amounts.
void StoreFMISWorksheetAndTotal(void (*total)());
// A whole-dollar value of a field for the screens' labels.
QString FMISWholeDollars(int field);
// Shows or hides a control of the screen's table together with its caption.
void ShowWithCaption(QWidget* control, bool visible);
