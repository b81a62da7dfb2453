// The first validation pass: the cover page of the return (agent number, tax file
// number, residency, names, addresses, date of birth, phones, e-mail, spouse, date of
// death and bank details), one error-list line per failed test.
#pragma once

#include <QtCore/QString>

// Runs every test in its order; writes only the scratch address fields 1495..1500 (they
// hold the home address afterwards) and makes the global rule set when missing.
void PassValidationCoverItems();

// Adds message 5359 when the field's upper-cased text contains "UNKNOWN".
void CheckForUnknownAddress(int field, int helpContext, int pageIndex, const QString& label);
