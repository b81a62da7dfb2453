// The taxpayer's identity, addresses, bank account and declaration in the snapshot, and
// the two spouse tests its personal details answer the spouse question from.
#pragma once

#include <QtCore/QString>

class TQarnSection;

// The full title for the abbreviation in field 6, compared exactly; empty when unknown.
QString GetFullTitle();
// The spouse's sex, family name and date of birth, and the full year or its dates.
bool IsSpouseDetailsComplete();
// Any of the return items that need the spouse's details.
bool IsSpouseItemCompleted();
// Writes a TPersonalDetails's values back into their fields, whatever their null marks.
void SavePersonalDetails(const TQarnSection& details);
