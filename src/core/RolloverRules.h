// The rules by which last year's return, loaded into the field store, becomes this
// year's: which single fields survive and carry forward, which kept data raises a
// review label, and how each worksheet kind (depreciating assets, rental properties,
// pools, income streams, deferred losses, family details) is rolled. The driver
// (RolloverDriver.h) runs them in its order; recomputations go through CalcHooks().
#pragma once

#include "core/WorksheetKinds.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <functional>

// What RolloverDepreciation puts in front of a rolled asset's title (every year again).
extern const QString RolloverTitlePrefix; // "(ROLLOVER) "
extern const QString RolloverMark;        // "(ROLLOVER)"

// Single fields --------------------------------------------------------------------

// False for the fields a rollover keeps, true for every other field number.
bool AllowToClear(uint16_t field);
// Fields 1429 to 1431 and 1314 to 1317 from last year's figures.
void RolloverCarriedForwardAmounts();
// Every field 1..3045: list fields go to rollGrid, worksheet lists are left alone, the
// rest is cleared unless kept; kept fields with data raise their screens' labels.
void RolloverFieldPass(const std::function<void(int listField)>& rollGrid);
// Field 35 "099111" drops the bank details.
void RolloverBankDetails();
// The spouse of last year: kept, kept without its part-year details, or dropped (always
// when this year's spouse came from pre-fill).
void RolloverSpouse(bool spousePrefilled);
// 1083 and 1084 into 1448 and 1449, then cleared.
void RolloverFields1083();

// Worksheets -------------------------------------------------------------------------
// Each routine opens one worksheet at a time in the scratch fields and stores it again;
// at the end no worksheet is open.

// Rolls every worksheet of the kind; false when the kind has none.
bool RolloverWorksheet(int kind);
// Rolls the open worksheet (kind, number) by its kind; true asks the caller to delete it.
bool ClearWorksheetFields(int kind, int number);
// Deletes the worksheet and numbers the later ones of the kind a place lower.
void RemoveUnwantedWsheet(int kind, int number);

// Depreciating assets, rental properties, low-value pool ----------------------------------

// Rolls every asset of the kind (title prefix, mark, RollDepreciation); false when none.
bool RolloverDepreciation(int kind);
// Rolls the open asset; true when it was disposed of before this year.
bool RollDepreciation(int kind, int number);
// The open asset's decline in value for the year and its closing values.
void DepCalculate();
// Rolls every rental property with its assets; false when kind 4 has none.
bool RolloverRental(int kind = RentalPropertyWorksheetKind);
// Moves the properties' asset kinds 180-199 to 1725-1744 (the old kinds stay).
void UpdateRentalDepreciation();
// The asset kinds of the properties rolled since the list was last freed.
QStringList& RentalKindList();
// After the rental roll: clears the lists of the kinds 180-199 that no rolled property
// names (only when some property was rolled), then frees the list.
void ClearUnreferencedLegacyRentalKinds();
// Rolls the open low-value pool worksheet and recomputes it.
void RolloverLowValuePool();
// The open pool's decline in value and closing balance.
void CalcLVPDepreciation();
